// Kind 6 of the tick pane's sub-windows: the symbol's named price levels
// (previous close, averages, recent highs and lows, limits) with the
// current price placed among them, highest first, each price coloured
// against the reference and the limits. The follow button keeps the
// current price's row in the middle until the user scrolls.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKRSINFOWND 6
#define RSINFO_SCROLLBAR_ID 7607
#define RSINFO_FOLLOW_ID 7608
#define RSINFO_MAX_ITEMS 30
#define RSINFO_LAST_LABEL 39290
#define RSINFO_REF_LABEL 40008

// One row: a price in the symbol's units and a level code or a current-price label.
class CPriceLevelItem {
public:
    virtual ~CPriceLevelItem() = default;
    void Reset()
    {
        m_nValue = 0;
        m_strText.Empty();
    }
    void Set(long nValue, const CString& strText)
    {
        m_nValue = nValue;
        m_strText = strText;
    }
    void SetValue(long nValue) { m_nValue = nValue; }
    const CString& GetText() const { return m_strText; }
    long GetValue() const { return m_nValue; }

private:
    long m_nValue = 0;
    CString m_strText;
};

class CTickRSInfoWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickRSInfoWnd)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    virtual CRect GetListRect(CDC* pDC, BOOL bHeader);
    virtual CRect GetSideStripRect();

    void DrawList(CDC* pDC, CRect rcPaint);
    void DrawHeader(CDC* pDC, CFont* pFont, CRect rcHeader);
    void CalcColumnWidths();
    void ClearItems();
    int LoadItems();
    BOOL UpdateCurrentPriceItem();
    // 1 follow button, 2 symbol change or reload, 3 font change, 4 data, 5 resize, 6 refresh.
    BOOL UpdateScroll(int nReason);

    int GetItemCount() const { return m_nLastItem + 1; }
    const CPriceLevelItem& GetItem(int i) const { return m_items[i]; }
    BOOL IsFollowing() const { return m_bFollowPrice; }
    int FindItem(const CString& strText) const;
    // The row's price text and colour slots against the row above it (nAbove; the no-value mark for none).
    CString GetRowPrice(long nValue, long nAbove, int* pnText, int* pnBack);
    int GetPriceWidth() const { return m_nPriceWidth; }
    CFlatScrollbar* GetScrollBar() { return &m_scrollBar; }
    CMUIconButton* GetFollowButton() { return &m_btnFollow; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnFollow();
    DECLARE_MESSAGE_MAP()

    // The list, the header row left out without bHeader, nBarRoom pixels
    // at the right for the bar.
    CRect ListRect(CDC* pDC, BOOL bHeader, int nBarRoom);
    void Reload(BOOL bFollow, int nReason);
    void SortItems();
    BOOL AddItem(long nValue, const CString& strText);
    // The current price and its label: the last trade's, else the reference's.
    long GetCurrentPrice(CString* pLabel);
    CString GetCurrentPriceText();
    CString PriceText(long nValue);
    CString GetLevelName(const CString& strCode);
    int GetRowHeight(CDC* pDC);
    void DrawRow(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcRow, int nItem, long nAbove);
    void LayoutControls();
    void ClearScrollBar();
    void ShowFollow();
    void RedrawAfterData(BOOL bRowsOnly);

    CFlatScrollbar m_scrollBar;
    CToolTipCtrl m_toolTip;
    BOOL m_bFollowPrice = FALSE;
    CMUIconButton m_btnFollow;
    CPriceLevelItem m_items[RSINFO_MAX_ITEMS];
    int m_nLastItem = -1;
    int m_nPriceWidth = 0;
    int m_nNameLeft = 0;
};
