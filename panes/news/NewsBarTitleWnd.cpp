/*
 * Shows the bar's headline list with a scroll bar beside it and turns keys and scrolling into
 * moves of the list. The list holds the top row and the selection; after a key or scroll message
 * SyncScrollBar makes the scroll bar follow them. Headlines and settings are looked up through the
 * parent window at each use, so the code copes with NULL for both. Layout places the children, and
 * the columns exist only once InitialSetup has run.
 */
#include "panes/news/NewsBarTitleWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "panes/ModeData.h"
#include "panes/news/NewsBarWnd.h"
#include "panes/news/NewsList.h"
#include "panes/PrintOriginShift.h"

#include <algorithm>

IMPLEMENT_DYNCREATE(CNewsBarTitleWnd, CWnd)

BEGIN_MESSAGE_MAP(CNewsBarTitleWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
    ON_COMMAND(9073, OnBackToNewest)
END_MESSAGE_MAP()

namespace {

const int kBarWidth = 16;
const UINT kNewestBitmap = 57;
const UINT kNewestTip = 43690;
// The time column's width when there is no font to measure with.
const int kNoFontTimeWidth = 50;

} // namespace

BOOL CNewsBarTitleWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // OnPaint fills the whole client area; without this style it would paint over the list and the
    // scroll bar.
    cs.style |= WS_CLIPCHILDREN;
    return CWnd::PreCreateWindow(cs);
}

CNewsBarWnd* CNewsBarTitleWnd::GetBar()
{
    return dynamic_cast<CNewsBarWnd*>(GetParent());
}

CNewsList* CNewsBarTitleWnd::GetBarList()
{
    CNewsBarWnd* pBar = GetBar();
    return pBar != NULL ? pBar->GetNewsList() : NULL;
}

int CNewsBarTitleWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    const CRect rcEmpty(0, 0, 0, 0);
    // The children start with no size and are placed later by Layout. If one of the three cannot
    // be made, -1 makes the creation of this window fail as well; a missing tooltip does not.
    if (!m_scroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT | 0x300, rcEmpty, this, 9074, 0,
            CNewsListWndBase::ColorStyleOf(this))
        || m_list.Create(this, rcEmpty, CNewsListWndBase::ID) == -1
        || !m_btnNewest.Create("", WS_CHILD | WS_VISIBLE | BS_CENTER, rcEmpty, this, 9073))
        return -1;
    m_btnNewest.SetBitmap(kNewestBitmap, kBarWidth, kBarWidth, 9, RGB(192, 192, 192));
    m_btnNewest.SetStyle(MUUI_ICONBUTTON_FLAT, TRUE);
    if (m_tooltip.Create(this, 0))
        m_tooltip.AddTool(&m_btnNewest, LoadResString(kNewestTip));
    m_list.UpdateRowHeight();
    return 0;
}

void CNewsBarTitleWnd::OnDestroy()
{
    // OnCreate may have stopped before this child was made, hence the checks on the handles.
    if (m_scroll.GetSafeHwnd() != NULL)
        m_scroll.DestroyWindow();
    if (m_list.GetSafeHwnd() != NULL)
        m_list.DestroyWindow();
    CWnd::OnDestroy();
}

void CNewsBarTitleWnd::InitialSetup()
{
    SetupColumns();
    CRect rc;
    GetClientRect(&rc);
    Layout(rc.Width(), rc.Height());
    if (GetBarList() != NULL)
        UpdateScrollBar();
}

void CNewsBarTitleWnd::SetupColumns()
{
    CUIntArray arWidth;
    CalcColumnWidths(arWidth, -1);
    // Clears the columns first, so that a second call does not add them twice.
    m_list.RemoveAllColumns();
    m_list.AddColumn("", static_cast<int>(arWidth[0]));
    m_list.AddColumn("時間", static_cast<int>(arWidth[1]));
    m_list.AddColumn("標題", static_cast<int>(arWidth[2]));
    m_list.SetFixedColumnCount(3);
    m_list.ScrollToColumn(3);
}

BOOL CNewsBarTitleWnd::CalcColumnWidths(CUIntArray& arWidth, int cx)
{
    // -1 stands for the present client width.
    if (cx == -1) {
        CRect rc;
        GetClientRect(&rc);
        cx = rc.Width();
    }
    CNewsBarWnd* pBar = GetBar();
    CFont* pFont = pBar != NULL ? CNewsListWndBase::TextFontOf(pBar->GetSettings(), FALSE) : NULL;
    int nTime = kNoFontTimeWidth;
    if (pFont != NULL && GetSafeHwnd() != NULL) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(pFont);
        // Measures a sample rather than the headlines, so the column keeps its width whatever the
        // list holds. The blank at the end leaves a gap before the title.
        nTime = dc.GetTextExtent("MM/DD 00:00 ").cx;
        dc.SelectObject(pOld);
    }
    arWidth.RemoveAll();
    arWidth.Add(10);
    arWidth.Add(static_cast<UINT>(nTime));
    // The title takes what is left: 400 wide with a time of 84 gives 10, 84 and 306. At 60 wide
    // the rest would be -34, which the cast to UINT would turn into a huge width, so it stops at
    // 0.
    arWidth.Add(static_cast<UINT>(std::max(0, cx - 10 - nTime)));
    return TRUE;
}

void CNewsBarTitleWnd::ApplyColumnWidths(int cx)
{
    CUIntArray arWidth;
    if (CalcColumnWidths(arWidth, cx))
        m_list.SetColumnWidths(arWidth);
}

BOOL CNewsBarTitleWnd::NeedsScrollBar(int cy)
{
    CNewsList* pList = GetBarList();
    // Compares the rows for this height with the whole count, wherever the list is scrolled to: if
    // RowFromY gives 3, then 3 headlines need no scroll bar and 4 do.
    return pList != NULL && m_list.RowFromY(cy) < pList->GetCount();
}

void CNewsBarTitleWnd::Layout(int cx, int cy)
{
    if (NeedsScrollBar(cy)) {
        // At 400 wide the list gets 384 and the scroll bar the last 16. In borderless full screen
        // the list gets all 400 and the bar is placed at 400, just past the right edge, so it is
        // out of sight though still shown.
        const int w = IsBorderlessFullScreenOf(this) ? cx : cx - kBarWidth;
        CNewsListWndBase::PlaceWindow(&m_list, 0, 0, std::max(0, w), cy);
        CNewsListWndBase::PlaceWindow(&m_scroll, w, 0, kBarWidth, cy);
        m_scroll.ShowWindow(SW_SHOW);
    } else {
        CNewsListWndBase::PlaceWindow(&m_list, 0, 0, cx, cy);
        CNewsListWndBase::PlaceWindow(&m_scroll, 0, 0, 0, 0);
        m_scroll.ShowWindow(SW_HIDE);
    }
    CNewsListWndBase::PlaceWindow(&m_btnNewest, 0, 0, 0, 0);
    m_btnNewest.ShowWindow(SW_HIDE);
}

void CNewsBarTitleWnd::SizeContents(int cx, int cy)
{
    // Too low for even one row: the three children are shrunk to nothing and hidden instead of
    // laid out.
    if (cy < m_list.GetRowHeight()) {
        for (CWnd* pWnd : {static_cast<CWnd*>(&m_btnNewest), static_cast<CWnd*>(&m_scroll), static_cast<CWnd*>(&m_list)}) {
            pWnd->MoveWindow(0, 0, 0, 0);
            pWnd->ShowWindow(SW_HIDE);
        }
        return;
    }
    // Undoes the hiding above. Layout shows and hides the scroll bar but does not show the list.
    m_list.ShowWindow(SW_SHOW);
    Layout(cx, cy);
    ApplyColumnWidths(cx);
    m_list.SyncScrollBar(m_scroll);
}

void CNewsBarTitleWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    // A minimized or empty window leaves the children as they were, ready for the next real size.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    SizeContents(cx, cy);
    Invalidate();
}

void CNewsBarTitleWnd::UpdateScrollBar()
{
    CRect rc;
    GetClientRect(&rc);
    // A changed number of headlines can make the scroll bar needed or needless, so the layout is
    // decided again before the bar is synced.
    Layout(rc.Width(), rc.Height());
    m_list.SyncScrollBar(m_scroll);
}

void CNewsBarTitleWnd::OnPaint()
{
    CPaintDC dc(this);
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    dc.FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
}

void CNewsBarTitleWnd::OnKeyDown(UINT nChar, UINT, UINT)
{
    // Kept to compare afterwards: this window is repainted only if the key moved the top row.
    const int nTop = m_list.GetTop();
    switch (nChar) {
    case VK_RETURN: m_list.OpenInPopup(m_list.GetSelected()); break;
    case VK_PRIOR: m_list.Navigate(5, 0); break;
    case VK_NEXT: m_list.Navigate(6, 0); break;
    case VK_UP: m_list.Navigate(1, 0); break;
    case VK_DOWN: m_list.Navigate(2, 0); break;
    default: break;
    }
    if (m_list.GetTop() != nTop)
        Invalidate();
    m_list.SyncScrollBar(m_scroll);
}

void CNewsBarTitleWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    const int nTop = m_list.GetTop();
    switch (nSBCode) {
    case SB_LINEUP: m_list.Navigate(7, 0); break;
    case SB_LINEDOWN: m_list.Navigate(8, 0); break;
    case SB_PAGEUP: m_list.Navigate(3, 0); break;
    case SB_PAGEDOWN: m_list.Navigate(4, 0); break;
    case SB_THUMBPOSITION:
    // The position counts for the thumb codes alone; the other commands pass 0.
    case SB_THUMBTRACK: m_list.Navigate(9, static_cast<int>(nPos)); break;
    default: break;
    }
    m_list.SyncScrollBar(m_scroll);
    if (m_list.GetTop() != nTop)
        Invalidate();
}

BOOL CNewsBarTitleWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    if (m_scroll.GetSafeHwnd() != NULL)
        m_list.WheelToLines(this, zDelta);
    return TRUE;
}

void CNewsBarTitleWnd::OnBackToNewest()
{
    m_list.Navigate(11, 0);
    Invalidate();
    // Positions are headline indexes, so the last is the count less one: 12 headlines give 0 to
    // 11.
    if (CNewsList* pList = GetBarList())
        CNewsListWndBase::SetScrollBarInfo(m_scroll, 0, pList->GetCount() - 1, 0, m_list.RowFromY(0));
}

void CNewsBarTitleWnd::OnNewsChanged(BOOL bRedraw)
{
    if (GetBarList() != NULL) {
        UpdateScrollBar();
        // Taken before Resync, to tell where the user was before the change. With top row and
        // selection both 0 the list goes on to the newest headline; with the top at 4, say, it is
        // just repainted, so new headlines do not pull the reader away.
        const BOOL bMoved = m_list.GetTop() != 0 || m_list.GetSelected() != 0;
        m_list.Resync();
        if (bRedraw && bMoved)
            m_list.Invalidate();
        else if (bRedraw)
            OnBackToNewest();
    }
    Invalidate();
}

void CNewsBarTitleWnd::OnRefresh()
{
    CNewsList* pList = GetBarList();
    if (pList == NULL)
        return;
    // An empty list is reset and laid out again, while one with headlines keeps its layout and
    // only forgets the headlines it remembered.
    if (pList->GetCount() > 0)
        m_list.ForgetHeadlines();
    else
        ResetList();
    m_list.SyncScrollBar(m_scroll);
    Invalidate();
}

void CNewsBarTitleWnd::ResetList()
{
    m_list.Reset();
    CRect rc;
    GetClientRect(&rc);
    SizeContents(rc.Width(), rc.Height());
    Invalidate();
}

void CNewsBarTitleWnd::OnFontChange()
{
    // The row height comes first, as the steps below depend on how many rows fit. The column
    // widths are worked out again because the time column is measured in the font.
    m_list.UpdateRowHeight();
    CRect rc;
    GetClientRect(&rc);
    Layout(rc.Width(), rc.Height());
    ApplyColumnWidths(rc.Width());
    m_list.FitTopToHeight(rc.Width(), rc.Height());
    m_list.ResetHitRects();
    m_list.SyncScrollBar(m_scroll);
    m_scroll.Invalidate();
    Invalidate();
}

void CNewsBarTitleWnd::OnColorSetChange()
{
    Invalidate();
    m_list.Invalidate();
    // The scroll bar has to be handed the new colour style; for the list a repaint is enough.
    m_scroll.ColorSetChange(CNewsListWndBase::ColorStyleOf(this));
}

void CNewsBarTitleWnd::Print(CDC* pDC, int nScale)
{
    CRect rc;
    GetClientRect(&rc);
    CColorSet* pColors = GetColorSetOf(this);
    pDC->FillSolidRect(&rc, pColors != NULL ? pColors->GetColor(20) : RGB(0, 0, 0));
    for (CWnd* pChild : {static_cast<CWnd*>(&m_list), static_cast<CWnd*>(&m_btnNewest), static_cast<CWnd*>(&m_scroll)}) {
        // Children that are hidden on screen are left out of the print too.
        if (pChild->GetSafeHwnd() == NULL || !pChild->IsWindowVisible())
            continue;
        // Made anew for each child and ended with the loop pass, so one child's shift does not add
        // to the next one's.
        CPrintOriginShift shift(pDC, this, pChild, nScale);
        if (pChild == &m_list)
            m_list.DrawTable(pDC);
        else if (pChild == &m_btnNewest)
            m_btnNewest.Printing(pDC, kNewestBitmap, kBarWidth, kBarWidth, 9);
        else
            m_scroll.Printing(pDC);
    }
}
