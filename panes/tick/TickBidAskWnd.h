// The bid/ask ladder of a Hong Kong symbol: two title cells, the best bid
// and ask under them, and five level rows of bid and ask volumes with the
// level's count in parentheses. A window too short for five rows gets a
// flat scroll bar at its right edge that steps through the levels.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "panes/tick/TickBATableHKDataWnd.h"

#define TICK_BIDASK_SCROLL_ID 9686

class CTickBidAskWnd : public CTickBATableHKDataWnd {
    DECLARE_DYNCREATE(CTickBidAskWnd)
public:
    static constexpr int kLevels = 5;
    static constexpr int kScrollWidth = 16;

    CTickBidAskWnd();
    ~CTickBidAskWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void DrawContent(CDC* pDC) override;
    void OnColorSetChange() override;
    void Print(CDC* pDC, int nScale) override;

    void CalcTitleRects(CDC* pDC, CRect* pLeft, CRect* pRight);
    void CalcPriceRects(CDC* pDC, CRect* pLeft, CRect* pRight);
    void CalcVisibleLevels();
    void CalcLevelRects(CDC* pDC);
    BOOL HasScrollBar();
    BOOL IsLayoutEmpty() const;
    void UpdateScrollBar();
    void SetScrollBarInfo(int nMin, int nMax, int nPos, int nPage);
    void DrawHeader(CDC* pDC);
    void DrawLevels(CDC* pDC);
    int GetMaxVolumeWidth(CDC* pDC, BOOL bBid);
    // "..." for a text the cell cannot show even cut short.
    void FitText(CDC* pDC, CString* pText, const CRect& rc, BOOL bDigits) const;

    int GetFirstLevel() const { return m_nFirstLevel; }
    int GetVisibleRows() const { return m_nVisibleRows; }
    const CRect& GetLevelCell(int nSide, int nRow) const { return (nSide == 0 ? m_aBidCells : m_aAskCells)[nRow]; }
    CFlatScrollbar& GetScrollBar() { return m_wndScrollBar; }

protected:
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    DECLARE_MESSAGE_MAP()

private:
    // The level's volume as the formatter shows it; "--" without one.
    CString GetVolumeText(CStockKey* pKey, int nLevel, int nSide);
    void DrawLevelCell(CDC* pDC, CStockKey* pKey, int nLevel, int nSide, const CRect& rcCell, int nVolumeWidth,
        int nCountWidth);

    CRect m_aBidCells[kLevels];
    CRect m_aAskCells[kLevels];
    CFlatScrollbar m_wndScrollBar;
    int m_nFirstLevel = 0;
    int m_nVisibleRows = 0;
};
