/*
 * Merges two news sources, the providers' items and the stock's daily headlines, into
 * m_pHeadlines, and shows them in m_list beside a scroll bar of its own. Reload is the full path:
 * it settles the symbol and date, fetches both sources, merges them, then brings the list, the
 * layout and the scroll bar into line, in that order. Notifications refresh one source and merge
 * again, redrawing only if the number of headlines changed. While the window is hidden, symbol
 * changes, refreshes and notifications are ignored, and showing it reloads everything.
 */
#include "panes/tick/TickNewsWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/FontRef.h"
#include "charts/ChartDates.h"
#include "charts/ChartNewsList.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/news/NewsItemList.h"
#include "panes/news/NewsProviderList.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockMgr.h"
#include "quotedata/StockNewsHeadlines.h"

#include <algorithm>
#include <functional>

IMPLEMENT_DYNCREATE(CTickNewsWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickNewsWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_MOUSEWHEEL()
END_MESSAGE_MAP()

namespace {

constexpr int kBackColor = 20;
constexpr short kWheelNotch = 120;

CString DateText(int nDate)
{
    CString str;
    str.Format("%d", nDate);
    return str;
}

} // namespace

CTickNewsWnd::CTickNewsWnd() = default;

CTickNewsWnd::~CTickNewsWnd() = default;

BOOL CTickNewsWnd::PreCreateWindow(CREATESTRUCT& cs)
{
    // Without this style the background fill in DrawContent would paint over the list and the
    // scroll bar.
    cs.style |= WS_CLIPCHILDREN;
    return CTickChildWnd::PreCreateWindow(cs);
}

int CTickNewsWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (!m_wndScrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(), this, TICK_NEWS_SCROLL_ID))
        return -1;
    if (CColorSet* pColors = GetHeadlineColors())
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    m_wndScrollBar.ShowWindow(SW_HIDE);
    // The list's Create returns 0 for success, the reverse of the scroll bar's above. Returning -1
    // from here makes the window's creation fail.
    if (m_list.Create(this, CRect(), TICK_HEADLINE_LIST_ID) != 0)
        return -1;
    CUIntArray widths;
    // The widths can't be worked out without mode data and a font, so 10 pixels each stand in
    // until ApplyColumnWidths succeeds.
    if (!CalcColumnWidths(&widths, -1)) {
        widths.SetSize(3);
        for (INT_PTR i = 0; i < widths.GetSize(); ++i)
            widths[i] = 10;
    }
    m_list.AddColumn("", static_cast<int>(widths[0]));
    m_list.AddColumn("時間", static_cast<int>(widths[1]));
    m_list.AddColumn("標題", static_cast<int>(widths[2]));
    m_list.SetFixedColumnCount(3);
    m_list.EnableColumnResize(FALSE);
    m_list.ResetPosition();
    return CTickChildWnd::OnCreate(lpCreateStruct);
}

CModeData* CTickNewsWnd::GetHeadlineModeData()
{
    return GetModeData();
}

CColorSet* CTickNewsWnd::GetHeadlineColors()
{
    return GetColorSet() != NULL ? GetColorSet() : GetColorSetOf(this);
}

// Treats the days as one run of headlines. With days of 3 and 5 headlines, index 4 passes the
// first day, becomes 1 and gives the second day's headline 1. Past the last day it returns FALSE,
// which ends the loop in Merge.
BOOL CTickNewsWnd::GetStockNewsItem(int nIndex, ZNStockNewsHeadline* pItem) const
{
    if (pItem == NULL || nIndex < 0)
        return FALSE;
    for (const auto& pDay : m_stockNews) {
        if (nIndex < pDay->GetCount())
            return pDay->GetHeadline(nIndex, pItem);
        nIndex -= pDay->GetCount();
    }
    return FALSE;
}

void CTickNewsWnd::DrawContent(CDC* pDC)
{
    CColorSet* pColors = GetHeadlineColors();
    if (GetModeData() == NULL || pColors == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    pDC->FillSolidRect(&rc, pColors->GetColor(kBackColor));
}

// Takes the later of the quote's trading date and the latest news date; without a valid quote the
// trading date counts as 0. With no stock key it returns FALSE and leaves the symbol and date as
// they were.
BOOL CTickNewsWnd::SetupDates()
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    int nDate = pKey->IsQuoteValid() ? pKey->GetTradingDate() : 0;
    CString strLatest;
    if (g_pStockMgr != NULL && g_pStockMgr->GetLatestNewsDate(strLatest) && atoi(strLatest) > nDate)
        nDate = atoi(strLatest);
    pKey->GetID(m_strSymbol, 0);
    m_nNewsDate = nDate;
    return TRUE;
}

BOOL CTickNewsWnd::FetchProviderNews(const CString& strFrom, const CString& strTo)
{
    // The old items go first, so a failure further down leaves no provider news rather than that
    // of an earlier symbol or range.
    m_pProviderNews.reset();
    CNewsProviderList providers;
    CNewsItemList* pMade = NULL;
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || g_pStockMgr == NULL || !g_pStockMgr->GetNewsProviders(&providers)
        || !g_pStockMgr->CreateNewsItemList(&pMade))
        return FALSE;
    // Owned from here on, so the list is freed if the filter or the fill fails.
    std::unique_ptr<CNewsItemList> pItems(pMade);
    CStringArray ids;
    CStringArray work;
    if (!pItems->CollectSymbolFilter(NULL, pKey, &ids) || !pItems->Fill(&providers, &ids, &work, strFrom, strTo, -1))
        return FALSE;
    m_pProviderNews = std::move(pItems);
    return TRUE;
}

// A day the server does not answer is left out; the others still come.
void CTickNewsWnd::FetchStockNews(const CString& strFrom, int nDays)
{
    m_stockNews.clear();
    const int nFrom = atoi(strFrom);
    // Walks backwards from strFrom: nDays of 3 asks for that day, the day before and the one
    // before that. A start that reads as 0 asks for nothing. The symbol is the one SetupDates
    // stored, so that must run first.
    for (int d = 0; g_pStockMgr != NULL && nFrom > 0 && d < nDays; ++d) {
        CStockNewsHeadlines* pDay = NULL;
        if (g_pStockMgr->CreateStockNewsHeadlines(m_strSymbol, DateText(ChartAddDays(nFrom, -d)), 1, &pDay))
            m_stockNews.emplace_back(pDay);
    }
}

// Builds the new list aside, provider items before stock headlines, dropping incomplete records.
// The current list is replaced only at the end, and the return value says whether it was.
BOOL CTickNewsWnd::Merge(BOOL bKeepSameCount)
{
    auto pMerged = std::make_unique<CHeadlineList>();
    NewsHeadline item;
    const auto add = [&](const HeadlineRecord& record) {
        if (CHeadlineList::IsComplete(record))
            pMerged->Add(record);
    };
    for (int i = 0; m_pProviderNews != NULL && m_pProviderNews->GetAt(i, &item); ++i)
        add(CHeadlineList::FromProvider(item));
    ZNStockNewsHeadline headline;
    for (int i = 0; GetStockNewsItem(i, &headline); ++i)
        add(CHeadlineList::FromStockNews(headline));
    // Equal counts are taken as no change: 12 headlines before and 12 after keep the old list and
    // return FALSE. Reload passes FALSE to replace it regardless.
    if (bKeepSameCount && m_pHeadlines != NULL && m_pHeadlines->GetCount() == pMerged->GetCount())
        return FALSE;
    m_pHeadlines = std::move(pMerged);
    return TRUE;
}

void CTickNewsWnd::Reload()
{
    if (m_list.GetSafeHwnd() == NULL)
        return;
    m_list.UpdateRowHeight();
    // Kept for comparison because SetupDates overwrites m_strSymbol. The list's position is reset
    // only for a different symbol, so a plain refresh doesn't ask for that.
    const CString strSymbolBefore = m_strSymbol;
    SetupDates();
    if (m_strSymbol != strSymbolBefore)
        m_list.ResetPosition();
    CChartNewsList::DateWindow window;
    CString strEarliest;
    if (g_pStockMgr != NULL)
        g_pStockMgr->GetEarliestNewsDate(strEarliest);
    if (CChartNewsList::CalcDateWindow(m_nNewsDate, kNewsDays, atoi(strEarliest), &window)) {
        // Stored because OnZNDataNotify fetches provider news again over this same range.
        m_strProviderFrom = window.strNewsFrom;
        m_strProviderTo = window.strNewsTo;
        FetchProviderNews(m_strProviderFrom, m_strProviderTo);
        FetchStockNews(window.strStockFrom, window.nStockDays);
    } else {
        // With no date window both sources are emptied, so the merge below yields an empty list
        // instead of stale headlines.
        m_pProviderNews.reset();
        m_stockNews.clear();
    }
    Merge(FALSE);
    m_list.SyncWithRecords();
    CRect rc;
    GetClientRect(&rc);
    LayoutChildren(rc.Width(), rc.Height());
    // Must follow LayoutChildren: -1 measures the list's client width, which depends on whether
    // the scroll bar took its strip.
    ApplyColumnWidths(-1);
    m_list.RefreshLayout();
    UpdateScrollBar();
    Invalidate();
}

void CTickNewsWnd::OnSymbolChange()
{
    if (m_bShown)
        Reload();
}

void CTickNewsWnd::OnWindowStatus(BOOL bShown)
{
    m_bShown = bShown;
    if (!bShown)
        return;
    if (CColorSet* pColors = GetHeadlineColors())
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    Reload();
}

void CTickNewsWnd::OnRefresh()
{
    if (m_bShown)
        Reload();
}

void CTickNewsWnd::OnZNDataNotify(int nKind, void* pData, BOOL)
{
    if (!m_bShown || m_list.GetSafeHwnd() == NULL)
        return;
    switch (nKind) {
    case ZNS_NewsDayStart:
        // A new news day moves the dates.
        Reload();
        return;
    case ZNS_NewsTick:
        // Before the symbol's date is known there is no range to add to.
        if (pData == NULL || m_nNewsDate == 0)
            return;
        // The tick's data is only tested for null above; the new item arrives by fetching the
        // whole range again.
        FetchProviderNews(m_strProviderFrom, m_strProviderTo);
        break;
    case ZNS_DirectoryChange:
    case ZNS_NewsProviderChange:
    case ZNS_NewsTickList:
        FetchProviderNews(m_strProviderFrom, m_strProviderTo);
        break;
    case ZNS_StockNewsHeadline:
        // The loaded days take the notice themselves, so nothing is fetched again here.
        for (const auto& pDay : m_stockNews)
            pDay->OnNotify(pData);
        break;
    default:
        return;
    }
    if (!Merge(TRUE))
        return;
    // The same headlines stay selected and on top.
    m_list.SyncWithRecords();
    CRect rc;
    GetClientRect(&rc);
    LayoutChildren(rc.Width(), rc.Height());
    ApplyColumnWidths(-1);
    m_list.RecalcCellRects();
    UpdateScrollBar();
    m_list.Invalidate();
}

void CTickNewsWnd::OnChangeFontSize()
{
    CRect rc;
    GetClientRect(&rc);
    // The row height comes first because the layout's scroll bar decision asks the list about its
    // rows.
    m_list.UpdateRowHeight();
    ApplyColumnWidths(rc.Width());
    LayoutChildren(rc.Width(), rc.Height());
    m_list.RefreshLayout();
    UpdateScrollBar();
}

void CTickNewsWnd::OnColorSetChange()
{
    CTickChildWnd::OnColorSetChange();
    if (CColorSet* pColors = GetHeadlineColors())
        m_wndScrollBar.ColorSetChange(pColors->GetStyle());
    m_list.Invalidate();
    Invalidate();
}

void CTickNewsWnd::OnShowView(BOOL bShow)
{
    m_list.OnShowView(bShow);
}

// Draws the list, then the scroll bar, each only if visible, by moving the viewport origin to the
// child's place and restoring it afterwards. At a scale of 4, a scroll bar at x 184 is drawn 736
// device units to the right of the caller's origin.
void CTickNewsWnd::Print(CDC* pDC, int nScale)
{
    if (pDC == NULL || m_list.GetSafeHwnd() == NULL)
        return;
    const auto printAt = [&](CWnd& wnd, const std::function<void()>& draw) {
        if (!wnd.IsWindowVisible())
            return;
        CRect rc;
        wnd.GetWindowRect(&rc);
        ScreenToClient(&rc);
        CPoint ptOld;
        ::GetViewportOrgEx(pDC->GetSafeHdc(), &ptOld);
        ::SetViewportOrgEx(pDC->GetSafeHdc(), ptOld.x + rc.left * nScale, ptOld.y + rc.top * nScale, NULL);
        draw();
        ::SetViewportOrgEx(pDC->GetSafeHdc(), ptOld.x, ptOld.y, NULL);
    };
    printAt(m_list, [&]() { m_list.DrawTable(pDC); });
    printAt(m_wndScrollBar, [&]() { m_wndScrollBar.Printing(pDC); });
}

// The marker and time columns are as wide as their sample texts, and the title takes the rest,
// never less than 0. For a width of 400 with 20 and 90 taken, the title gets 290. It fails without
// mode data or a font.
BOOL CTickNewsWnd::CalcColumnWidths(CUIntArray* pWidths, int cx)
{
    CModeData* pData = GetModeData();
    CFontRef* pFont = pData != NULL ? CFontRef::FromFont(pData->GetFont(0)) : NULL;
    if (pWidths == NULL || pFont == NULL)
        return FALSE;
    if (cx == -1) {
        CRect rc;
        // Before the list exists, as in OnCreate, the window's own client stands in for it.
        m_list.GetSafeHwnd() != NULL ? m_list.GetClientRect(&rc) : GetClientRect(&rc);
        cx = rc.Width();
    }
    const int nMarker = pFont->CalcTextSizeCached(NULL, ">> ").cx;
    const int nTime = pFont->CalcTextSizeCached(NULL, "00/00 00:000").cx;
    pWidths->SetSize(3);
    pWidths->SetAt(0, static_cast<UINT>(nMarker));
    pWidths->SetAt(1, static_cast<UINT>(nTime));
    pWidths->SetAt(2, static_cast<UINT>(std::max(cx - nMarker - nTime, 0)));
    return TRUE;
}

void CTickNewsWnd::ApplyColumnWidths(int cx)
{
    CUIntArray widths;
    if (CalcColumnWidths(&widths, cx))
        m_list.SetColumnWidths(&widths);
}

// RowFromY(0) is used as the number of rows that fit: compared with the headline count here, and
// given as the page size in UpdateScrollBar.
BOOL CTickNewsWnd::NeedsScrollBar() const
{
    const int nCount = m_pHeadlines != NULL ? m_pHeadlines->GetCount() : 0;
    return m_list.GetSafeHwnd() != NULL && m_list.RowFromY(0) < nCount;
}

void CTickNewsWnd::LayoutChildren(int cx, int cy)
{
    if (m_list.GetSafeHwnd() == NULL || cx <= 0 || cy <= 0)
        return;
    // The list gets the full area first, unpainted, so that NeedsScrollBar judges by that size and
    // not by the one left from the previous layout.
    m_list.MoveWindow(0, 0, cx, cy, FALSE);
    if (NeedsScrollBar()) {
        const BOOL bFull = IsBorderlessFullScreenOf(this);
        // In borderless full screen the list keeps the whole width and the bar is placed at x =
        // cx, just outside the client area, so it isn't seen.
        m_list.MoveWindow(0, 0, bFull ? cx : cx - kScrollWidth, cy, TRUE);
        m_wndScrollBar.MoveWindow(bFull ? cx : cx - kScrollWidth, 0, kScrollWidth, cy, TRUE);
        m_wndScrollBar.ShowWindow(SW_SHOWNA);
    } else {
        m_list.MoveWindow(0, 0, cx, cy, TRUE);
        m_wndScrollBar.ShowWindow(SW_HIDE);
    }
    UpdateScrollBar();
}

void CTickNewsWnd::UpdateScrollBar()
{
    if (m_wndScrollBar.GetSafeHwnd() == NULL)
        return;
    const int nCount = m_pHeadlines != NULL ? m_pHeadlines->GetCount() : 0;
    // The range is 0 to count - 1 and the page is the rows that fit. With 50 headlines and 20 rows
    // the maximum is 49, and by the usual scroll bar rule the last position is 49 - 20 + 1 = 30,
    // showing rows 30 to 49.
    SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, std::max(nCount - 1, 0),
        static_cast<UINT>(m_list.GetSafeHwnd() != NULL ? m_list.RowFromY(0) : 0), m_list.GetTopRow(), 0};
    m_wndScrollBar.SetScrollInfo(&info, TRUE);
}

void CTickNewsWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // A minimized or empty window keeps its last layout.
    if (nType == SIZE_MINIMIZED || cx == 0 || cy == 0)
        return;
    LayoutChildren(cx, cy);
    ApplyColumnWidths(-1);
}

// Scroll bar, wheel and keys all end here, so the thumb follows the list whichever of them moved
// it.
void CTickNewsWnd::Navigate(int nCmd, int nPos)
{
    m_list.Navigate(nCmd, nPos);
    if (m_pHeadlines != NULL && m_pHeadlines->GetCount() > 0)
        UpdateScrollBar();
}

void CTickNewsWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    switch (nSBCode) {
    case SB_LINEUP: Navigate(HEADLINE_NAV_SCROLLLINEUP, 0); break;
    case SB_LINEDOWN: Navigate(HEADLINE_NAV_SCROLLLINEDOWN, 0); break;
    case SB_PAGEUP: Navigate(HEADLINE_NAV_SCROLLPAGEUP, 0); break;
    case SB_PAGEDOWN: Navigate(HEADLINE_NAV_SCROLLPAGEDOWN, 0); break;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK: Navigate(HEADLINE_NAV_SCROLLTO, static_cast<int>(nPos)); break;
    default: break;
    }
}

BOOL CTickNewsWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One message moves one line whatever its size, so 120 and 240 both go up by one; a delta that
    // isn't a whole number of notches, such as 60, does nothing.
    if (zDelta != 0 && zDelta % kWheelNotch == 0)
        OnVScroll(zDelta > 0 ? SB_LINEUP : SB_LINEDOWN, 0, NULL);
    return TRUE;
}

void CTickNewsWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    int nCmd = 0;
    switch (nChar) {
    case VK_RETURN: nCmd = HEADLINE_NAV_ENTER; break;
    case VK_PRIOR: nCmd = HEADLINE_NAV_PAGEUP; break;
    case VK_NEXT: nCmd = HEADLINE_NAV_PAGEDOWN; break;
    case VK_END: nCmd = HEADLINE_NAV_END; break;
    case VK_HOME: nCmd = HEADLINE_NAV_HOME; break;
    case VK_UP: nCmd = HEADLINE_NAV_UP; break;
    case VK_DOWN: nCmd = HEADLINE_NAV_DOWN; break;
    default:
        // Other keys go to the base and return here, so Navigate never runs with the initial
        // command of 0.
        CTickChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
        return;
    }
    Navigate(nCmd, 0);
}
