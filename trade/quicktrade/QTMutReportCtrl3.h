// CQTMutReportCtrl3: the grid of the variant-3 price ladder. Its footer's
// first row holds cancel buys, market buy, the two-state lock, market sell
// and cancel sells; its rows share the height left evenly; a hand scroll
// while locked turns the lock off first; a press on a row puts its price in
// the typed-price box; a font given to it sets the height of its strips.
#pragma once

#include "trade/quicktrade/QTMutReportCtrl.h"

// To the ladder: a footer command (also the lock, sent, when a scroll ends
// it), a refresh after a scroll, and a typed price.
#define WM_QT_LADDER_COMMAND WM_QT_FOOTERCMD
#define WM_QT_LADDER_REFRESH WM_QT_SCROLLOVERFLOW
#define WM_QT_PRICE_ORDER WM_QT_PRICEORDER
#define WM_QT_TIMER_TICK WM_QT_FLASHTICK
#define QT_IDC_LOCK 25109

class CStockkeyPoolMgr;

class CQTMutReportCtrl3 : public CQTMutReportCtrl {
    DECLARE_DYNCREATE(CQTMutReportCtrl3)
public:
    CQTMutReportCtrl3() = default;

    void SetStripHeight(int nHeight) { SetFooterRowHeight(nHeight); }
    void SetPool(CStockkeyPoolMgr* pPool) { m_pPool = pPool; }
    void SetSymbol(const CString& strSymbol) { m_strSymbol = strSymbol; }
    void SetClickMode(int nMode) { SetDblClickMode(nMode != 0); }
    void SetRightClickCancel(int nCancel) { SetRightClick(nCancel != 0); }
    void SetMultiStep(int nStep) { SetLevelStep(nStep); }
    void SetMultiCount(int nCount) { SetLevelCount(nCount); }
    void SetMultiMode(int nMode) { SetMultiLevel(nMode != 0); }
    void EnableWheel() { SetScrollEnabled(TRUE); }
    BOOL IsWheelEnabled() const { return m_bScrollEnabled; }
    void SetLockButton(int nState);
    void ResetPointerState() { ClearMarks(); }
    // Rows wholly inside the rows area from nFirst down (bDown) or up.
    int CountFittingRows(int nFirst, BOOL bDown);
    // The ladder's seven columns at their base widths.
    static const COLUMNDESC* GetColumnTable();

protected:
    int FooterButtons(const QTFOOTERBUTTON** ppButtons) const override;
    void FooterCellRights(int* pRights) override;
    void FitColumns(int nWidth) override;
    BOOL SpreadsRowsEvenly() const override { return TRUE; }
    BOOL EditTakesStripRest() const override { return TRUE; }
    int RowAtPlace(int nPlace, int nTop, int k) override;
    int LevelStep(int nColumn) const override;
    int PageUpTop(int t) override;
    int PageDownTop(int t) override;

    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint pt);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonUp(UINT nFlags, CPoint point);
    afx_msg void OnSetFocus(CWnd* pOldWnd);
    afx_msg void OnKillFocus(CWnd* pNewWnd);
    afx_msg void OnLock();
    afx_msg void OnTypedPrice(UINT nID);
    // The font becomes the header's and the rows', and the strips are as
    // high as the header it gives.
    afx_msg LRESULT OnSetFont(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsParentLocked();
    // A scroll step; a wheel step posts no refresh of its own.
    void Scroll(UINT nSBCode, BOOL bWheel);

    CStockkeyPoolMgr* m_pPool = nullptr;
    CString m_strSymbol;
    BOOL m_bButtonDown = FALSE;
};
