// A strip of named tabs: the page tabs of a page view (vertical) or the mode
// tabs of a pane frame (horizontal). Choosing a tab tells the parent with
// 0x65D (vertical) or 0x65C (horizontal). The bar starts with its menu
// button; tabs that do not fit scroll with two buttons, and each tab tells
// its full text as a tip. Frames, tabs and buttons are stretched cells of
// sprite bitmaps, one set per colour style.
#pragma once

#include "pages/windows/TabBarItem.h"
#include "platform/mfc.h"

#include <vector>

class CColorSet;
class CPageSet;

#define WM_TABBAR_PANE_SELECTED 0x65C
#define WM_TABBAR_PAGE_SELECTED 0x65D
// Posted to the parent just before the bar's menu opens.
#define WM_TABBAR_MENU 0x660
// A tip's tool id: the tab times this, plus the point's x.
#define TABBAR_TIP_STEP 10000

class CTabBarWnd : public CWnd {
public:
    explicit CTabBarWnd(BOOL bVertical) : m_bVertical(bVertical) {}

    BOOL Create(CWnd* pParent, const CRect& rect, UINT nID);
    void InsertTab(int nAt, const CString& strText);
    // The active tab stays where it was; the owner selects one afterwards.
    BOOL RemoveTab(int nTab);
    int GetTabCount() const { return static_cast<int>(m_tabs.size()); }
    CString GetTabText(int nTab) const;
    void SetTabText(int nTab, const CString& strText);
    // Taken out of the texts shown on the tabs but the active one, from the
    // next layout on.
    void SetTabPrefix(const CString& strPrefix);
    // The bar draws with its own copy of pFont; NULL changes nothing.
    void SetTabFont(CFont* pFont, BOOL bRedraw);
    // The text a tab shows as laid out last.
    CString GetDisplayText(int nTab) const;
    int GetActiveTab() const { return m_nActive; }
    // With bNotify the parent hears of it as if the tab were clicked.
    void SetActiveTab(int nTab, BOOL bNotify);
    BOOL IsHorizontal() const { return !m_bVertical; }
    void RecalcLayout();
    void SetColorSet(CColorSet* pColors);
    // The whole bar, for printing as well as painting.
    void DrawTo(CDC* pDC);
    // Draws the bar at the DC's origin, enlarged nScale times for a printer.
    void Print(CDC* pDC, int nScale);
    // The tab under a client point; -1 for none, and for the buttons.
    int HitTest(CPoint pt) const;
    // The layout: the first tab shown, how many show, and whether the
    // scroll buttons show.
    int GetFirstVisible() const { return m_nFirst; }
    int GetVisibleCount() const { return m_nCount; }
    BOOL HasScrollButtons() const { return m_bScroll; }
    // The buttons: 0 the menu, 1 previous, 2 next.
    CRect GetButtonRect(int nButton) const;
    // The menu of the tabs and the host's commands, at a client point.
    void TrackTabMenu(CPoint point);
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg BOOL OnToolTipText(UINT nID, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // A shown tab: the edge cell before it and its body.
    struct TabCells {
        int nTab;
        CRect rcEdge;
        CRect rcBody;
    };

    void Layout();
    int GetEdgeLength() const;
    int GetBarLength() const;
    // A rectangle across the bar from nFrom to nTo along it.
    CRect AlongBar(int nFrom, int nTo) const;
    // Where the tabs go, after the menu and previous buttons and before the
    // next one.
    CRect GetTabArea() const;
    // The shown tabs in order; *pTrailing the cell after the last, empty
    // when the tabs ran out of room first.
    std::vector<TabCells> GetTabCells(CRect* pTrailing) const;
    // The tab an edge cell's point belongs to: its two halves are the tab
    // before's and its own, after which tab is active.
    int HitEdge(const CRect& rc, int i, CPoint pt) const;
    // The tab (its body or trailing cell in *pRect) under a point past the
    // buttons.
    int HitTabs(CPoint pt, CRect* pRect) const;
    void DrawCell(CDC* pDC, CDC* pSprites, const CRect& rcTo, int nOffset, int nLength) const;
    // The commands of the page view (vertical) or the pane frame that the
    // menu offers, in their state; only under a frame manager of version type
    // 0. FALSE when none were added.
    BOOL AppendHostCommands(CMenu* pMenu, const CPageSet& set) const;

    BOOL m_bVertical;
    std::vector<CTabBarItem> m_tabs;
    // The tab count of the last layout: tabs inserted or removed since show
    // their own texts.
    int m_nLaidOutCount = 0;
    CString m_strPrefix;
    CFont m_font;
    int m_nActive = -1;
    int m_nFirst = 0;
    int m_nCount = 0;
    BOOL m_bScroll = FALSE;
    // The bar's thickness: the side of each button.
    int m_nButton = 0;
    // Texts changed since the last layout.
    BOOL m_bStale = FALSE;
    int m_nStyle = 0;
    COLORREF m_crBack = RGB(48, 48, 48);
    COLORREF m_crActiveBack = RGB(96, 96, 96);
    COLORREF m_crActiveText = RGB(224, 224, 224);
    COLORREF m_crText = RGB(224, 224, 224);
};
