// A chart drawing tool as the tool manager holds it: one object per tool id
// and main window, shared by every chart of that window. A tool is a painter
// and an editor; what it places on a chart is kept by the chart's pane, and
// m_rec is only the drawing under construction.
#pragma once

#include "charts/ToolPoint.h"
#include "charts/tools/ToolRecord.h"
#include "platform/mfc.h"

#include <climits>

class CToolMgr;

// What the host does after a relayed message.
enum {
    TOOL_NOTHANDLED = 0,
    TOOL_HANDLED = 1,
    TOOL_CAPTURE = 2,
    TOOL_RELEASE = 3,
};

class CTool {
public:
    static constexpr int NO_PIXEL = -32767;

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
    // A mouse message in pHost's client coordinates; a TOOL_ result code.
    virtual int OnMouseMessage(CWnd* pHost, UINT nMsg, UINT nFlags, int x, int y) { return TOOL_NOTHANDLED; }
    virtual int OnKeyMessage(CWnd* pHost, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags)
    {
        return TOOL_NOTHANDLED;
    }
    virtual void OnCancelMode(CWnd* pHost) {}
    virtual BOOL OnSetCursor(CWnd* pHost, UINT nHitTest, UINT nMsg) { return FALSE; }
    // Draws (bErase FALSE) or takes away what the tool shows in pHost.
    virtual void DrawTracking(CWnd* pHost, CDC* pDC, BOOL bErase) {}
    virtual void DrawRecord(CWnd* pHost, CDC* pDC, CToolRecord* pRec, CRgn* pClip) {}
    // The point (-1, -1) hits every record, which is then drawn again to erase it.
    virtual BOOL HitTestRecord(CWnd* pHost, CPoint* pPt, CToolRecord* pRec, BOOL bAnyFreq, BOOL bFindFlag)
    {
        return FALSE;
    }
    virtual void OnIdle(CWnd* pHost, CPoint* pPt) {}
    // The tool becomes or stops being the current tool.
    virtual void Activate(BOOL bActive) {}
    virtual void AttachWnd(CWnd* pHost, BOOL bAttach) {}
    virtual BOOL Refresh() { return TRUE; }
    virtual BOOL IsToolWnd(CWnd* pWnd);
    virtual int GetSubChart(CWnd* pHost) { return m_nSubChart; }
    virtual void GetToolPoint(CWnd* pHost, CToolPoint* pOut) {}
    // The chart moves the tool's reference point to a value of a date and
    // data index (bMove), or holds it where it is drawn while it scrolls.
    virtual void Reposition(CWnd* pHost, BOOL bMove, double dValue, int nDate, int nIndex) {}
    // The chart ends what the tool is doing.
    virtual void FinishOperation(CWnd* pHost, BOOL bMove) {}
    virtual void SetRecord(CWnd* pHost, CToolRecord* pRec) {}
    virtual void RefreshInspector(CWnd* pHost) {}
    virtual BOOL AreAnchorsVisible(CWnd* pHost, BOOL bFirstOnly) { return TRUE; }
    // The window that held the capture for the tool is let go.
    virtual void EndDrag() {}

    void SetMgr(CToolMgr* pMgr) { m_pMgr = pMgr; }
    CWnd* GetActiveWnd() const;
    void SetActiveWnd(CWnd* pWnd);
    CWnd* GetMainFrame() const;
    CPoint GetLastScreenPoint() const { return m_ptLastScreen; }
    void SetLastScreenPoint(CPoint pt) { m_ptLastScreen = pt; }
    void SetSubChart(int nSubChart) { m_nSubChart = nSubChart; }
    void ResetPoints();
    void SetHeldKey(int nKey) { m_nHeldKey = nKey; }
    int GetHeldKey() const { return m_nHeldKey; }
    const CToolRecord& GetRecord() const { return m_rec; }

protected:
    CPoint m_ptTrack = CPoint(NO_PIXEL, NO_PIXEL);
    CToolPoint m_tpTrack;
    CPoint m_ptTrackPrev = CPoint(NO_PIXEL, NO_PIXEL);
    CToolPoint m_tpTrackPrev;
    int m_nHeldKey = 0;
    BYTE m_bShowGuides = 1;
    CToolMgr* m_pMgr = NULL;
    CToolRecord m_rec;
    CPoint m_ptLastScreen = CPoint(NO_PIXEL, NO_PIXEL);
    int m_nSubChart = -1;
    int m_nFreq = INT_MIN;
    BYTE m_bSuspended = 0;
    BYTE m_bGuidesHidden = 0;
    BYTE m_bCancelled = 0;
    BYTE m_bUsePrevCache = 0;
    BYTE m_bErasing = 0;
};
