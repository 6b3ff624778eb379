// The orders waiting at the best bid and the best ask of the pane's symbol,
// one cell per order in queue order (at most 50 a side, "..." after them),
// from tick arrays 30 and 31. A changed queue marks for a second which
// orders joined, which changed (with a bubble showing the decrease) and
// which left from the head or from inside; then the marks settle. Two
// buttons switch side by side against stacked and show or hide a nine-level
// book under each side; both choices live in the tick settings.
#pragma once

#include "base/TimerThread.h"
#include "outside/muUI/MUTwoStateBtn.h"
#include "panes/level2/OrderQueueData.h"
#include "panes/level2/VSContainer.h"
#include "panes/tick/TickChildWnd.h"

#include <vector>

#define WM_ORDERQUEUE_TIMER 0x41F
#define WM_ORDERQUEUE_SETTLE 0x420
#define ORDERQUEUE_VERTICAL_ID 8987
#define ORDERQUEUE_BOOK_ID 8988

struct COrderQueueCell {
    int nVol = 0;
    // 0 plain, 1 joined, 2 volume changed (nExtra the decrease), 3 left from
    // the head, 4 removed from inside.
    int nKind = 0;
    int nExtra = 0;
};

typedef std::vector<COrderQueueCell> COrderQueueCells;

class CTickModeData;

class CTickBAOrderQueueWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickBAOrderQueueWnd)
public:
    static constexpr int kMaxCells = 50;
    static constexpr int kBookRows = 9;
    static constexpr int kStripWidth = 16;
    static constexpr DWORD kSettleMs = 1000;

    CTickBAOrderQueueWnd();
    ~CTickBAOrderQueueWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bForKey) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    BOOL IsRotationCandidate() override { return FALSE; }
    // Never rotated to, but shown wherever a page names it.
    BOOL IsAvailable() override { return TRUE; }
    virtual CRect GetScrollStripRect();
    virtual BOOL IsTickUpdated(int nKind);
    virtual int GetVisibleRowCount(CDC* pDC, int nHeight);

    BOOL BuildCells(COrderQueueData& q, COrderQueueCells& cells, int* pPending, DWORD* pTime, int* pTotal);
    void CheckBestPrices();
    void CheckSettleDue(int nCode);
    int LoadVertical();
    void SaveVertical(int nVertical);
    int LoadShowBook();
    void SaveShowBook(int nShow);

    // Layout and scrolling.
    void CalcLayout(const CRect& rc);
    BOOL UpdateScrollRanges(int nReason);
    BOOL UpdateAskScroll(int nReason);
    BOOL UpdateBidScroll(int nReason, BOOL bAskNeeds);
    int GetRowsNeeded(const COrderQueueCells& cells, int nWidth);
    BOOL NeedScroll(CDC* pDC, int nRows, int nHeight);
    int GetMaxVolWidth(const COrderQueueCells& cells);
    int GetBaseRowHeight(int nFontType);
    int GetCellRowHeight(int nFontType);
    int GetTitleRowHeight(int nFontType);
    int GetInfoRowHeight(int nFontType);
    void PlaceAskContainer(BOOL bShow);
    void PlaceBidContainer(BOOL bShow);
    // Where the pane's time strip leaves RC's bottom in layouts 3 and 4.
    static int TimeStripBottom(CTickModeData* pData, CDC* pDC, const CRect& rc);

    // Drawing.
    void DrawAll(CDC* pDC);
    void DrawBidHeader(CDC* pDC, CColorSet* pColors, CRect side);
    void DrawAskHeader(CDC* pDC, CColorSet* pColors, CRect side);
    void DrawBidCells(CDC* pDC, CColorSet* pColors, CRect area);
    void DrawAskCells(CDC* pDC, CColorSet* pColors, CRect area);
    void DrawBidBook(CDC* pDC, CColorSet* pColors, CRect area);
    void DrawAskBook(CDC* pDC, CColorSet* pColors, CRect area);
    int GetBookColumnWidth(CDC* pDC);
    void DrawGridLines(CDC* pDC, CColorSet* pColors);
    void DrawCell(CDC* pDC, LPCTSTR pszText, COLORREF crText, COLORREF crHighlight, COLORREF crStrike, CRect* pRect,
        UINT nFormat, BOOL bBold, BOOL bStrike);
    void DrawBubble(CDC* pDC, CColorSet* pColors, int x, int y, int nLeftLimit, int nRightLimit, CString strLabel,
        CString strValue);
    void DrawMoreMark(CDC* pDC, CRect rc, COLORREF crText);
    BOOL FitText(CDC* pDC, CString& strText, CRect* pRect, BOOL bDigits);
    void DrawTextVCenter(CDC* pDC, LPCTSTR pszText, CRect* pRect, UINT nFormat);
    void DrawHLine(CDC* pDC, CColorSet* pColors, CPoint* pFrom, CPoint* pTo);
    static void FormatVolume(int v, CString& strOut);

    const COrderQueueCells& GetBidCells() const { return m_bidCells; }
    const COrderQueueCells& GetAskCells() const { return m_askCells; }
    const CString& GetBidPriceText() const { return m_strBidPrice; }
    const CString& GetAskPriceText() const { return m_strAskPrice; }
    int GetBidTotal() const { return m_nBidTotal; }
    int GetAskTotal() const { return m_nAskTotal; }
    BOOL IsBidPending() const { return m_nBidPending != 0; }
    BOOL IsAskPending() const { return m_nAskPending != 0; }
    int IsStacked() const { return m_nStacked; }
    int IsBookShown() const { return m_nShowBook; }
    BOOL IsWaiting() const { return m_nWaiting != 0; }
    BOOL IsTimerRunning() const { return m_timer.IsRunning(); }
    const CRect& GetBidRect() const { return m_rcBid; }
    const CRect& GetAskRect() const { return m_rcAsk; }
    const CRect& GetAskBookRect() const { return m_rcAskBook; }
    CVSContainer& GetContainerA() { return m_containerA; }
    CVSContainer& GetContainerB() { return m_containerB; }
    CMUTwoStateBtn& GetVerticalButton() { return m_btnVertical; }
    CMUTwoStateBtn& GetBookButton() { return m_btnBook; }

protected:
    // The clock the marks settle by.
    virtual DWORD Now() const;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnToggleVertical();
    afx_msg void OnToggleBook();
    afx_msg LRESULT OnQueueTimer(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSettleQueue(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void LoadSide(BOOL bBid);
    void ReloadBothSides();
    void DrawSideHeader(CDC* pDC, CColorSet* pColors, CRect side, BOOL bBid);
    void DrawSideCells(CDC* pDC, CColorSet* pColors, CRect area, BOOL bBid);
    void DrawSideBook(CDC* pDC, CColorSet* pColors, CRect area, BOOL bBid);
    // The container whose position the side's cells follow.
    CVSContainer& SideContainer(BOOL bBid);
    void PlaceContainer(CVSContainer& container, const CRect& side, BOOL bShow);
    // The container a scroll at the cursor concerns; NULL for none.
    CVSContainer* ContainerAtCursor();
    static BOOL HasExtent(CWnd& wnd);
    void SetTips();
    // Colour 28, 29 or 21 of a price against the reference price.
    COLORREF PriceColor(CColorSet* pColors, int nPrice, BOOL bCompare);

    int m_nStacked = 1;
    int m_nShowBook = 1;
    CMUTwoStateBtn m_btnVertical;
    CMUTwoStateBtn m_btnBook;
    int m_nBalloonActive = 0;
    CToolTipCtrl m_balloon;
    CToolTipCtrl m_buttonTips;
    CRect m_rcBid;
    CRect m_rcAsk;
    CRect m_rcBidBook;
    CRect m_rcAskBook;
    CVSContainer m_containerA;
    CVSContainer m_containerB;
    COrderQueueData m_askQueue;
    COrderQueueData m_bidQueue;
    COrderQueueCells m_askCells;
    COrderQueueCells m_bidCells;
    CString m_strAskPrice;
    CString m_strBidPrice;
    int m_nAskTotal = 0;
    int m_nBidTotal = 0;
    CTimerThread m_timer;
    int m_nAskPending = 0;
    int m_nBidPending = 0;
    DWORD m_dwAskBuilt = 0;
    DWORD m_dwBidBuilt = 0;
    int m_nWaiting = 0;
};
