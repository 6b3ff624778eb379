// The drawing-tool manager of one main window: one object per tool id, which
// tool is current and which chart window the current tool works in. Charts
// reach the tools only through it.
#pragma once

#include "platform/mfc.h"

#include <map>
#include <memory>

class CTool;
struct CToolRecord;

class CToolMgr {
public:
    CToolMgr() = default;
    virtual ~CToolMgr();
    CToolMgr(const CToolMgr&) = delete;
    CToolMgr& operator=(const CToolMgr&) = delete;

    // Creates the tools of ids 0 to 20; FALSE without a live window to serve,
    // or at the first tool that fails to start.
    BOOL Init(CWnd* pFrame);
    // 0 when no tool is in use.
    int GetCurrentToolID();
    // Always TRUE; a changed id deactivates the old tool and activates the new.
    BOOL SetCurrentTool(int nToolID);
    // Only tool 13 (the inspector's) and 0 are chosen from outside a chart.
    void SelectTool(int nToolID);
    std::shared_ptr<CTool> GetCurrentTool() const;
    std::shared_ptr<CTool> GetTool(int nToolID) const;

    // The current tool's answers; 0 or FALSE without one.
    int OnMouseMessage(CWnd* pWnd, UINT nMsg, UINT nFlags, int x, int y);
    int OnKeyMessage(CWnd* pWnd, UINT nMsg, UINT nChar, UINT nRepCnt, UINT nFlags);
    void OnCancelMode(CWnd* pWnd);
    BOOL OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT nMsg);

    // The current tool works in pWnd from now on, unless another window has it.
    void AttachToolWnd(CWnd* pWnd);
    void SetToolWnd(CWnd* pWnd, BOOL bAttach);
    void DetachWnd(CWnd* pWnd);
    BOOL IsToolWnd(CWnd* pWnd);
    // After pWnd painted into pDC (bErase FALSE), or to take the tool away.
    void DrawTool(CWnd* pWnd, CDC* pDC, BOOL bErase);
    // A placed record, by the tool of its id.
    void DrawToolRecord(int nToolID, CWnd* pWnd, CDC* pDC, CToolRecord* pRec, CRgn* pClip);
    void RepositionTool(CWnd* pWnd, BOOL bMove, double dValue, int nDate, int nIndex);
    void FinishToolOperation(CWnd* pWnd, BOOL bMove);
    // -1 without a current tool.
    int GetToolSubChart(CWnd* pWnd);

    // From the main window's idle time: a tool whose window went is no
    // longer in use, and the current tool hears where the cursor hovers.
    void IdleStep();
    CWnd* GetMainFrame() const { return m_pFrame; }
    // NULL once that window is gone.
    CWnd* GetActiveWnd() const;
    void SetActiveWnd(CWnd* pWnd) { m_hActiveWnd = pWnd != NULL ? pWnd->GetSafeHwnd() : NULL; }

private:
    void OnIdle();

    int m_nCurToolID = 0;
    std::map<int, std::shared_ptr<CTool>> m_mapTools;
    // A handle, so that a window destroyed without letting the tool go is
    // never reached.
    HWND m_hActiveWnd = NULL;
    CWnd* m_pFrame = NULL;
};
