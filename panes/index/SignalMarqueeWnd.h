// The signal pane's marquee (display type 2): the pane's signals one after
// another, the newest first, each signal once per round; with none, the
// time and whether the user is logged in. A click on a name hands the
// symbol to the page, a right click opens its symbol menu.
#pragma once

#include "panes/index/MarqueeWnd.h"
#include "panes/index/SignalMarqueeItem.h"

class CSignalUIDataManager;

class CSignalMarqueeWnd : public CMarqueeWnd {
public:
    void SetDataManager(CSignalUIDataManager* pManager) { m_pDataMgr = pManager; }
    // Starts again from the newest signal.
    void ResetAll();
    void RemeasureAll();
    void SuspendScrolling(BOOL bSuspend) { Pause(bSuspend); }
    BOOL IsStarted() const { return m_bStarted; }
    void SetStarted(BOOL bStarted) { m_bStarted = bStarted; }
    // Speeds 1, 2 and 3 step by 0, 3 and 6; others change nothing.
    void ApplySpeed(int nSpeed);
    // The next signal, or the placeholder, into the first item.
    void FillItems(CMarqueeItemArray& arr);
    // Row and index of the item whose name is under the point.
    BOOL GetItemAt(CPoint point, int* pRow, int* pIndex);

protected:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    BOOL CreateItems(CMarqueeItemArray& arr, int nCount) override;
    BOOL InitItems(CMarqueeItemArray& arr) override;
    void AppendItems(CMarqueeItemArray& arr) override;
    void OnBarContextMenu(CWnd* pWnd, int x, int y) override;
    CFont* GetFont(int nType) override;
    CFontRef* GetFontRef(int nType) override;
    HCURSOR LoadCursor(UINT nID) override;
    void DrawBackground(CDC* pDC) override;

    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    CSignalMarqueeItem* ItemAt(CPoint point);
    BOOL BroadcastAt(CPoint point, int nClick);

    CSignalUIDataManager* m_pDataMgr = nullptr;
    BOOL m_bStarted = FALSE;
};
