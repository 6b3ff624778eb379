// Kind 28 of the tick pane's sub-windows: a future's derived orders, one row
// under its captions: the derived bid's volume and price, then the derived
// ask's price and volume (fields 194, 193, 195, 196). Other symbol types
// show no columns. It carries a list's scroll bar and keys, but its one row
// never scrolls, so the bar stays hidden.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "panes/tick/TickChildWnd.h"

#define TICK_KIND_TICKDERIVEDORDERSWND 28
#define DERIVED_SCROLLBAR_ID 7610
#define DERIVED_MAX_COLUMNS 7

class CTickDerivedOrdersWnd : public CTickChildWnd {
    DECLARE_DYNCREATE(CTickDerivedOrdersWnd)
public:
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnZNDataNotify(int nKind, void* pData, BOOL bRedraw) override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnWindowStatus(BOOL bShown) override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;
    void SetWindowStatus(BOOL bShown) override;

    // The caption row (bTitle) or the value row; bScrollBar leaves the bar's room.
    CRect GetRowRect(CDC* pDC, BOOL bTitle, BOOL bScrollBar);
    CRect GetScrollBarRect();
    // TRUE when it measured anything; widths only grow until cleared.
    BOOL RecalcColumnWidths(BOOL bTitles, BOOL bValues);
    void UpdateScrollBar(int nMode);
    BOOL IsMyNotify(int nKind, const char* pData);

    int GetColumnCount() const { return m_nColumnCount; }
    int GetColumnField(int nColumn) const;
    const int* GetColumnWidths() const { return m_aColumnWidths; }
    // A value cell's text and colour slots.
    CString GetValueText(int nField, int* pnText, int* pnBack);
    // The gap between columns and how far both rows move in to centre the table.
    void CalcGap(const CRect& rcTitle, int* pnGap, int* pnIndent);
    CFlatScrollbar* GetScrollBar() { return &m_ScrollBar; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);
    DECLARE_MESSAGE_MAP()

    void ClearWidths();
    void TakeKeyClass();
    void PaintTable(CDC* pDC, const CRect& rcClip);

    int m_nRowCount = -1;
    int m_nClass = 0;
    int m_nColumnCount = 0;
    int m_nColorStyle = 0;
    int m_aColumnWidths[DERIVED_MAX_COLUMNS] = {};
    CTickModeData* m_pModeData = NULL;
    CColorSet* m_pColorSet = NULL;
    CStockKey* m_pStockKey = NULL;
    CFlatScrollbar m_ScrollBar;
};
