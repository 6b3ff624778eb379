// A window that can host the chart drawing tools: the tick pane's
// sub-windows and the chart windows. The tools themselves come with the
// charts' drawing windows; a host that takes none keeps these answers.
#pragma once

#include "platform/mfc.h"

class CToolPaneBase : public CWnd {
public:
    CToolPaneBase() = default;
    ~CToolPaneBase() override = default;

    // 0x1008 marks a tick sub-window; 0 a plain host.
    virtual int GetWndType();
    // -1: the point lies in no sub-chart.
    virtual int HitTestSubChart(CPoint point);
    virtual void SetToolOption(int nValue);
    virtual void ActivateForTool(BOOL bActive);
    virtual BOOL SelectTool(int nToolID);
    virtual void ReleaseTool();
    virtual void AttachTool();
    virtual void SetToolAnchor(BOOL bAnchor);
    virtual CWnd* GetOwnerPane();

    BOOL IsToolActive() const { return m_bToolActive; }
    // The host lies in the active pane of its page.
    static BOOL IsInActivePane(CToolPaneBase* pHost);

protected:
    BOOL m_bToolActive = FALSE;
};
