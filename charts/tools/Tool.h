// A chart drawing tool as the tool manager holds it: one object per tool id
// and main window, shared by every chart of that window. A tool is a painter
// and an editor; what it places on a chart is kept by the chart's pane.
#pragma once

#include "platform/mfc.h"

class CToolMgr;

class CTool {
public:
    CTool() = default;
    virtual ~CTool() = default;
    CTool(const CTool&) = delete;
    CTool& operator=(const CTool&) = delete;

    // The window kinds the tool may be used in: low byte window-kind bits,
    // 0x1000, 0x2000 and 0x400 family bits.
    virtual UINT GetToolStyle() { return 0; }
    virtual int GetToolID() { return 0; }
    // Once, after the manager is set; FALSE makes the manager fail.
    virtual BOOL Init() { return TRUE; }
    virtual void OnCancelMode(CWnd* pHost) {}
    // Draws (bErase FALSE) or takes away what the tool shows in pHost.
    virtual void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) {}
    // The tool becomes or stops being the current tool.
    virtual void Activate(BOOL bActive) {}
    virtual void AttachWnd(CWnd* pHost, BOOL bAttach) {}
    virtual BOOL IsToolWnd(CWnd* pWnd);
    virtual int GetSubChart(CWnd* pHost) { return m_nSubChart; }
    // The chart moves the tool's reference point to a value of a date and
    // data index (bMove), or holds it where it is drawn while it scrolls.
    virtual void Reposition(CWnd* pHost, BOOL bMove, double dValue, int nDate, int nIndex) {}
    // The chart ends what the tool is doing.
    virtual void FinishOperation(CWnd* pHost, BOOL bMove) {}
    // The window that held the capture for the tool is let go.
    virtual void EndDrag() {}

    void SetMgr(CToolMgr* pMgr) { m_pMgr = pMgr; }
    CWnd* GetActiveWnd() const;
    void SetActiveWnd(CWnd* pWnd);

protected:
    CToolMgr* m_pMgr = NULL;
    int m_nSubChart = -1;
};
