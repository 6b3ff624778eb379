// The Hong Kong broker queue of the pane's symbol: the bid side's brokers in
// the left half, the ask side's in the right, level after level from the
// best price with the spread markers between. The button at the top right
// opens the menu of its two displays: the grid of broker numbers, up to four
// columns a side, with the firm's name as a tip, and the list (the default)
// of one broker a row with the firm's name beside it.
#pragma once

#include "outside/muUI/FlatScrollbar.h"
#include "outside/muUI/MUIconButton.h"
#include "panes/tick/TickBATableHKDataWnd.h"

#include <array>
#include <vector>

#define TICK_HKBROKER_SCROLL_ID 9683
#define TICK_HKBROKER_BUTTON_ID 8998
#define TICK_HKBROKER_MENU 8640
#define TICK_HKBROKER_GRID_ID 8641
#define TICK_HKBROKER_LIST_ID 8642

// A broker cell of the last grid drawing, for its tip.
struct BrokerTipRecord {
    CRect m_rcCell;
    int m_nIndex = 0;
    int m_nSide = 0;
    int m_nBroker = 0;
    char m_szName[260] = {};
    // Spread markers keep a record but never show a tip.
    BOOL m_bMarker = FALSE;
};

class CTickHKBrokerWnd : public CTickBATableHKDataWnd {
    DECLARE_DYNCREATE(CTickHKBrokerWnd)
public:
    static constexpr int kRows = 10;
    static constexpr int kColumns = 4;
    static constexpr int kGridDisplay = 1;
    static constexpr int kListDisplay = 2;
    static constexpr int kScrollWidth = 16;
    // The button's pictures, idle and active, 16 by 16.
    static constexpr UINT kButtonBitmap = 9564;
    static constexpr int kIconSize = 16;

    CTickHKBrokerWnd();
    ~CTickHKBrokerWnd() override;

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;
    void DrawContent(CDC* pDC) override;
    void OnSymbolChange() override;
    void OnChangeFontSize() override;
    void OnColorSetChange() override;
    void OnRefresh() override;
    void Print(CDC* pDC, int nScale) override;

    // Geometry and scrolling.
    void MoveControls(const CRect& rc);
    void PositionButton();
    void GetSideRects(CDC* pDC, CRect* pBid, CRect* pAsk);
    void CalcRowMetrics(CDC* pDC);
    void CalcGridColumns(CDC* pDC);
    void LayoutGridCells(CDC* pDC);
    void SetListColumns() { m_nColumns = 2; }
    void LayoutListCells(CDC* pDC);
    BOOL HasEmptyCell() const;
    BOOL NeedScrollBar() const;
    int GetScrollLineCount() const;
    void UpdateScrollBar();
    void SetScrollBarInfo(int nMin, int nMax, int nPos, int nPage);

    // Drawing and tips.
    void DrawHeader(CDC* pDC);
    void DrawTitleCell(CDC* pDC, const CString& strText, const CRect& rc, COLORREF crText, COLORREF crBack,
        UINT nFormat);
    void DrawData(CDC* pDC);
    void DrawListData(CDC* pDC);
    CRect HitTestCell(CPoint point, const CRect& rcClient) const;
    CString GetTipText(const CRect& rc) const;
    int GetTipId(const CRect& rc) const;
    BOOL IsTipShown(const BrokerTipRecord& record) const;

    int GetDisplayMode() const { return m_nDisplayMode; }
    int GetShownRows() const { return m_nShownRows; }
    int GetColumns() const { return m_nColumns; }
    int GetExtraRowHeight() const { return m_nExtraRowHeight; }
    int GetScrollPosition() const { return m_nScrollPos; }
    const CRect& GetCell(int nSide, int nRow, int nColumn) const
    {
        return (nSide == 0 ? m_aBidCells : m_aAskCells)[nRow][nColumn];
    }
    const std::vector<BrokerTipRecord>& GetTips() const { return m_tips; }
    CFlatScrollbar& GetScrollBar() { return m_wndScrollBar; }
    CMUIconButton& GetButton() { return m_btnMenu; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnMouseMove(UINT nFlags, CPoint point);
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar* pScrollBar);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnBrokerMenu();
    afx_msg void OnGridDisplay();
    afx_msg void OnListDisplay();
    afx_msg void OnUpdateGridDisplay(CCmdUI* pCmdUI);
    afx_msg void OnUpdateListDisplay(CCmdUI* pCmdUI);
    DECLARE_MESSAGE_MAP()

private:
    typedef std::array<std::array<CRect, kColumns>, kRows> CCellGrid;

    void LayoutCells(CDC* pDC, int nColumnsLaidOut);
    // Row metrics, columns and cells of the display in use.
    void LayoutForDisplay();
    void SetDisplayMode(int nMode);
    void DrawSide(CDC* pDC, int nSide, int nLines);
    void DrawListSide(CDC* pDC, int nSide, CFont* pDigitFont, CFont* pTextFont);

    void DrawWindow(CDC* pDC);

    CCellGrid m_aBidCells;
    CCellGrid m_aAskCells;
    int m_nShownRows = 0;
    int m_nColumns = 0;
    int m_nExtraRowHeight = 0;
    CFlatScrollbar m_wndScrollBar;
    int m_nScrollPos = 0;
    std::vector<BrokerTipRecord> m_tips;
    CMUIconButton m_btnMenu;
    std::array<CImageList, 2> m_images;
    CRect m_rcButton;
    int m_nDisplayMode = kListDisplay;
};
