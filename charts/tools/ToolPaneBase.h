// A window that can host the chart drawing tools: the tick pane's
// sub-windows and the chart windows, drawn into by the tool manager of their
// main window. A host that takes no tools keeps these answers.
#pragma once

#include "platform/mfc.h"

class CToolMgr;

class CToolPaneBase : public CWnd {
    DECLARE_DYNCREATE(CToolPaneBase)
public:
    CToolPaneBase() = default;
    ~CToolPaneBase() override = default;

    // The tool manager of the main window that holds this window; NULL
    // outside one.
    CToolMgr* GetToolMgr();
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
    // Leaving drawing-tool mode.
    virtual void OnDrawToolDisabled() {}
    // nIndex -1 the whole chart, else one area; FALSE without one.
    virtual BOOL GetChartRect(CRect* pRect, int nIndex);
    virtual int GetSubChartCount() { return 0; }

    BOOL IsToolActive() const { return m_bToolActive; }
    // The host lies in the active pane of its page.
    static BOOL IsInActivePane(CToolPaneBase* pHost);

protected:
    BOOL m_bToolActive = FALSE;
};
