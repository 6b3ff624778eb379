/*
 * Lists a symbol's news as rows of marker, time and title, and opens a picked row in the frame's
 * news popup. SetQuery fills two stores: category news in one list and stock headlines in one
 * cache per day. Item indices run across both, and GetItem resolves an index for painting, tips
 * and opening. A screen row is an item index less m_nTopRow. DrawCell records in m_rcHit where
 * each cell answers the mouse, and the mouse and tip code tests against those rectangles, so
 * painting has to come first.
 */
#include "charts/ChartNewsList.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/ChartDates.h"
#include "charts/ChartNewsPanel.h"
#include "charts/settings/KChartModeData.h"
#include "frame/MainFrame.h"
#include "html/NewsMessageBar.h"
#include "outside/muStock/StockKey.h"
#include "panes/news/NewsHtml.h"
#include "panes/news/NewsItemList.h"
#include "panes/news/NewsListWndBase.h"
#include "panes/news/NewsProviderList.h"
#include "quotedata/StockMgr.h"
#include "quotedata/StockNewsHeadlines.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

const UINT kHoverMs = 300;
// szText in both TOOLTIPTEXT structures has room for 80 characters with the terminator, so a tip
// shows 79 at most.
const int kTipLength = 80;

// "MM/DD hh:mm" from a yyyymmdd date and an hhmm... time.
CString TimeText(const char* pDate, const char* pTime)
{
    CString str;
    // Each place reads at most two characters, so neither field needs a terminator: 20240305 and
    // 093000 give 03/05 09:30.
    str.Format("%.2s/%.2s %.2s:%.2s", pDate + 4, pDate + 6, pTime, pTime + 2);
    return str;
}

BOOL IsFullScreen(CWnd* pWnd)
{
    CMainFrame* pFrame = GetMainFrameOf(pWnd);
    return pFrame != NULL && pFrame->IsBorderlessFullScreen();
}

} // namespace

BEGIN_MESSAGE_MAP(CChartNewsList, CTableWndBase)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONDOWN()
    ON_WM_RBUTTONDOWN()
    ON_WM_TIMER()
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

CChartNewsList::CChartNewsList() = default;

CChartNewsList::~CChartNewsList() = default;

BOOL CChartNewsList::Create(CWnd* pParent)
{
    if (!CTableWndBase::Create(pParent, CRect(), ID))
        return FALSE;
    ShowHeader(FALSE);
    return TRUE;
}

int CChartNewsList::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    SetTimer(HOVER_TIMER, kHoverMs, NULL);
    if (CTableWndBase::OnCreate(lpCreateStruct) == -1)
        return -1;
    EnableToolTips(TRUE);
    SetRowHeightFromFont();
    return 0;
}

void CChartNewsList::OnDestroy()
{
    KillTimer(HOVER_TIMER);
    CTableWndBase::OnDestroy();
}

CKChartModeData* CChartNewsList::GetChartSettings() const
{
    auto* pPanel = dynamic_cast<CChartNewsPanel*>(GetParent());
    return pPanel != NULL ? pPanel->GetChartSettings() : NULL;
}

CFont* CChartNewsList::GetListFont() const
{
    return CNewsListWndBase::TextFontOf(GetChartSettings(), FALSE);
}

COLORREF CChartNewsList::GetColor(int nIndex, COLORREF crDefault) const
{
    CColorSet* pColors = GetColorSetOf(const_cast<CChartNewsList*>(this));
    return pColors != NULL ? pColors->GetColor(nIndex) : crDefault;
}

int CChartNewsList::GetTextHeight()
{
    CFont* pFont = GetListFont();
    if (pFont == NULL || GetSafeHwnd() == NULL)
        return 12;
    CClientDC dc(this);
    CFont* pOld = dc.SelectObject(pFont);
    const int nHeight = dc.GetTextExtent("國").cy;
    dc.SelectObject(pOld);
    return nHeight;
}

void CChartNewsList::SetRowHeightFromFont()
{
    // Two pixels more than a table row of the font.
    SetRowHeight(GetTextHeight() + 2);
}

void CChartNewsList::SetupColumns()
{
    RemoveAllColumns();
    for (const char* pszTitle : {"符號", "時間", "標題"})
        AddColumn(pszTitle, 0, TRUE);
    SetFixedColumnCount(3);
    RefreshColumns();
}

// Gives marker and time the width of their text and the title the rest: 400 pixels less 14 and 90
// leave 296, though never under kMinColumnWidth. Does nothing until SetupColumns has added the
// three columns.
void CChartNewsList::RefreshColumns()
{
    if (GetSafeHwnd() == NULL || GetColumnCount() < 3)
        return;
    CClientDC dc(this);
    CFont* pFont = GetListFont();
    CFont* pOld = pFont != NULL ? dc.SelectObject(pFont) : NULL;
    // DrawCell leaves the marker out in borderless full screen, so its column gets no width there.
    const int nMarker = IsFullScreen(this) ? 0 : dc.GetTextExtent(">>").cx;
    const int nTime = dc.GetTextExtent("00/00 00:00").cx + dc.GetTextExtent("國").cx;
    if (pOld != NULL)
        dc.SelectObject(pOld);
    CRect rc;
    GetClientRect(&rc);
    SetColumnWidth(0, nMarker, FALSE);
    SetColumnWidth(1, nTime, FALSE);
    SetColumnWidth(2, std::max(kMinColumnWidth, rc.Width() - nMarker - nTime), FALSE);
    RecalcLayout();
    Invalidate(FALSE);
}

int CChartNewsList::GetCategoryCount() const
{
    return m_pNewsItems != NULL ? m_pNewsItems->GetCount() : 0;
}

int CChartNewsList::GetHeadlineCount() const
{
    int n = 0;
    for (const auto& pDay : m_stockNews)
        n += pDay->GetCount();
    return n;
}

// Walks the days, taking each day's count off the index: with days of 3 and 4 headlines, index 5
// becomes index 2 of the second day. A negative index stops at the first day and is refused.
BOOL CChartNewsList::GetHeadline(int i, ZNStockNewsHeadline* pHeadline) const
{
    for (const auto& pDay : m_stockNews) {
        if (i < pDay->GetCount())
            return i >= 0 && pDay->GetHeadline(i, pHeadline);
        i -= pDay->GetCount();
    }
    return FALSE;
}

int CChartNewsList::FindHeadline(const ZNStockNewsHeadline& headline) const
{
    int nBefore = 0;
    for (const auto& pDay : m_stockNews) {
        const int n = pDay->FindHeadline(&headline);
        if (n >= 0)
            return nBefore + n;
        nBefore += pDay->GetCount();
    }
    return -1;
}

// Mode 0 lists category news, mode 1 stock headlines and mode 2 both; another mode has no items,
// which makes GetItem refuse every index.
int CChartNewsList::GetItemCount() const
{
    switch (m_nMode) {
    case 0: return GetCategoryCount();
    case 1: return GetHeadlineCount();
    case 2: return GetCategoryCount() + GetHeadlineCount();
    default: return 0;
    }
}

// Turns an item index into a record of one of the two stores. In mode 2 category news comes first,
// so with 3 of them index 5 is headline 2. Either pointer may be NULL, and a record is written
// only when the item was read.
CChartNewsList::ItemKind CChartNewsList::GetItem(int i, NewsHeadline* pCategory, ZNStockNewsHeadline* pHeadline) const
{
    NewsHeadline category {};
    ZNStockNewsHeadline headline {};
    if (i < 0 || i >= GetItemCount())
        return ITEM_NONE;
    if (m_nMode != 1 && i < GetCategoryCount()) {
        if (!m_pNewsItems->GetAt(i, &category))
            return ITEM_NONE;
        if (pCategory != NULL)
            *pCategory = category;
        return ITEM_CATEGORY;
    }
    if (!GetHeadline(m_nMode == 1 ? i : i - GetCategoryCount(), &headline))
        return ITEM_NONE;
    if (pHeadline != NULL)
        *pHeadline = headline;
    return ITEM_HEADLINE;
}

CString CChartNewsList::GetItemTime(int i) const
{
    NewsHeadline category;
    ZNStockNewsHeadline headline;
    switch (GetItem(i, &category, &headline)) {
    case ITEM_CATEGORY: return TimeText(category.m_szDate, category.m_szTime);
    case ITEM_HEADLINE: return TimeText(headline.m_szText2, headline.m_szText3);
    default: return CString();
    }
}

CString CChartNewsList::GetItemTitle(int i) const
{
    NewsHeadline category;
    ZNStockNewsHeadline headline;
    CString strTitle;
    switch (GetItem(i, &category, &headline)) {
    case ITEM_CATEGORY: strTitle = NewsFieldText(category.m_szTitle, sizeof(category.m_szTitle)); break;
    case ITEM_HEADLINE: strTitle = NewsFieldText(headline.m_szTitle, sizeof(headline.m_szTitle)); break;
    default: break;
    }
    strTitle.TrimRight();
    return strTitle;
}

// Copies the selected item itself and not its row, so that it can be found again after the lists
// change.
CChartNewsList::Remembered CChartNewsList::Remember() const
{
    Remembered item;
    item.kind = GetItem(m_nSelRow, &item.category, &item.headline);
    return item;
}

// Looks the remembered item up in the current lists and selects its new row, or -1 when it is
// gone. Row 0 is left alone, so a selection at the top stays there when other items move in.
void CChartNewsList::RestoreSelection(const Remembered& item)
{
    if (m_nSelRow == 0)
        return;
    int nIndex = -1;
    if (item.kind == ITEM_HEADLINE) {
        nIndex = FindHeadline(item.headline);
        if (nIndex >= 0 && m_nMode != 1)
            nIndex += GetCategoryCount();
    } else if (item.kind == ITEM_CATEGORY && m_pNewsItems != NULL) {
        nIndex = m_pNewsItems->Find(&item.category);
    }
    m_nSelRow = nIndex;
}

// Answers whether a fetch brought something new. bCategory and bStock are looked at only in mode
// 2. Each call scrolls back to the top; the selection goes to row 0 when the query differs and
// otherwise follows its item.
BOOL CChartNewsList::SetQuery(LPCSTR pszSymbol, LPCSTR pszDate, int nDays, int nMode, BOOL bCategory, BOOL bStock)
{
    // Must come before the members below change, because GetItem resolves the selected row under
    // the old mode.
    const Remembered selected = Remember();
    const CString strSymbol(pszSymbol != NULL ? pszSymbol : "");
    const CString strDate(pszDate != NULL ? pszDate : "");
    const BOOL bChanged = strSymbol != m_strSymbol || strDate != m_strDate || nDays != m_nDays || nMode != m_nMode;
    m_nTopRow = 0;
    if (bChanged)
        m_nSelRow = 0;
    m_strSymbol = strSymbol;
    m_strDate = strDate;
    m_nDays = nDays;
    m_nMode = nMode;
    m_strStockFrom = strDate;
    m_nStockDays = nDays;
    m_strNewsFrom = m_strNewsTo = strDate;
    BOOL bResult = FALSE;
    switch (nMode) {
    case 0:
        bResult = FetchCategory(bChanged, m_strNewsFrom, m_strNewsTo);
        break;
    case 1:
        m_strNewsFrom.Empty();
        m_strNewsTo.Empty();
        bResult = FetchStock(strSymbol, strDate, nDays, bChanged);
        break;
    case 2: {
        // CalcDateWindow splits the span at the earliest news date. For 20240310, 5 days and an
        // earliest date of 20240308, category news covers the 8th to the 10th and stock headlines
        // the 7th and 6th. When category news reaches back nDays or more, strStockFrom stays empty
        // and FetchStock is not called.
        CString strStart;
        DateWindow window;
        if (g_pStockMgr != NULL)
            g_pStockMgr->GetEarliestNewsDate(strStart);
        if (CalcDateWindow(atoi(strDate), nDays, atoi(strStart), &window)) {
            m_strStockFrom = window.strStockFrom;
            m_nStockDays = window.nStockDays;
            m_strNewsFrom = window.strNewsFrom;
            m_strNewsTo = window.strNewsTo;
        }
        if (!m_strStockFrom.IsEmpty() && bStock)
            bResult |= FetchStock(strSymbol, m_strStockFrom, m_nStockDays, bChanged);
        if (bCategory)
            bResult |= FetchCategory(bChanged, m_strNewsFrom, m_strNewsTo);
        break;
    }
    default:
        break;
    }
    if (bResult)
        RestoreSelection(selected);
    // Repaints whatever the result, since a failed fetch can answer FALSE and still have emptied a
    // list.
    if (GetSafeHwnd() != NULL) {
        Invalidate(FALSE);
        if (auto* pPanel = dynamic_cast<CChartNewsPanel*>(GetParent()))
            pPanel->LayOut();
    }
    return bResult;
}

// Makes one cache per day, going back from strFrom: 20240307 with 2 days asks for the 7th and the
// 6th. One failing day discards the whole fetch and empties the stored days too.
BOOL CChartNewsList::FetchStock(const CString& strSymbol, const CString& strFrom, int nDays, BOOL bChanged)
{
    DayCaches days;
    const int nFrom = atoi(strFrom);
    BOOL bMade = g_pStockMgr != NULL && ChartIsDate(nFrom);
    for (int d = 0; bMade && d < std::max(nDays, 1); ++d) {
        CStockNewsHeadlines* pDay = NULL;
        bMade = g_pStockMgr->CreateStockNewsHeadlines(strSymbol, ChartDateText(ChartAddDays(nFrom, -d)), 1, &pDay);
        if (bMade)
            days.emplace_back(pDay);
    }
    if (!bMade) {
        m_stockNews.clear();
        m_bStockNews = FALSE;
        return FALSE;
    }
    // The same headlines again keep the old caches and report nothing new. Days without a headline
    // never count as the same, so an empty result still replaces them.
    BOOL bSame = m_bStockNews && !bChanged && days.size() == m_stockNews.size() && GetHeadlineCount() > 0;
    for (size_t i = 0; bSame && i < days.size(); ++i)
        bSame = days[i]->IsSame(m_stockNews[i].get());
    if (bSame)
        return FALSE;
    m_stockNews = std::move(days);
    m_bStockNews = TRUE;
    return TRUE;
}

BOOL CChartNewsList::CollectFilter(CNewsItemList* pList, CStringArray* pIDs)
{
    auto* pPanel = dynamic_cast<CChartNewsPanel*>(GetParent());
    CStockKey* pKey = pPanel != NULL ? pPanel->GetChartStockKey() : NULL;
    return m_strDate != "0" && pList->CollectSymbolFilter(NULL, pKey, pIDs);
}

// A changed query drops the old list first, so a failure leaves none; with the same query a
// failure keeps it. The fresh list takes over only when its count differs or the query changed.
BOOL CChartNewsList::FetchCategory(BOOL bChanged, const CString& strFrom, const CString& strTo)
{
    if (bChanged)
        m_pNewsItems.reset();
    CNewsProviderList providers;
    CNewsItemList* pMade = NULL;
    if (g_pStockMgr == NULL || !g_pStockMgr->GetNewsProviders(&providers) || !g_pStockMgr->CreateNewsItemList(&pMade))
        return FALSE;
    std::unique_ptr<CNewsItemList> pNew(pMade);
    CStringArray ids;
    CStringArray work;
    if (!CollectFilter(pNew.get(), &ids) || !pNew->Fill(&providers, &ids, &work, strFrom, strTo, -1))
        return FALSE;
    if (pNew->GetCount() != GetCategoryCount() || bChanged) {
        m_pNewsItems = std::move(pNew);
        return TRUE;
    }
    return FALSE;
}

// Merges a notice into the existing category list, within the dates SetQuery stored. Rows may
// shift, so the selection is remembered first and looked up again afterwards.
BOOL CChartNewsList::MergeNews(const void* pNotify)
{
    if (m_pNewsItems == NULL)
        return FALSE;
    const Remembered selected = Remember();
    CNewsProviderList providers;
    CStringArray ids;
    CStringArray work;
    BOOL bChanged = FALSE;
    if (g_pStockMgr != NULL && g_pStockMgr->GetNewsProviders(&providers) && CollectFilter(m_pNewsItems.get(), &ids))
        bChanged = m_pNewsItems->Merge(pNotify, &providers, &ids, &work, m_strNewsFrom, m_strNewsTo, -1);
    RestoreSelection(selected);
    return bChanged;
}

void CChartNewsList::DeleteLists()
{
    m_stockNews.clear();
    m_bStockNews = FALSE;
    m_pNewsItems.reset();
}

// Unlike DeleteLists, empties each list through its own call before dropping it, and sends view
// and selection back to row 0.
void CChartNewsList::ClearNews()
{
    for (const auto& pDay : m_stockNews)
        pDay->Clear();
    m_stockNews.clear();
    m_bStockNews = FALSE;
    if (m_pNewsItems != NULL)
        m_pNewsItems->Reset(NULL);
    m_pNewsItems.reset();
    m_nTopRow = 0;
    m_nSelRow = 0;
}

// Acts only while m_bStockNews is set, which a successful FetchStock does and a failed one undoes;
// fetching category news leaves it alone.
void CChartNewsList::OpenSelected()
{
    if (m_bStockNews && HasData())
        OpenItem(m_nSelRow);
}

void CChartNewsList::OpenItem(int nIndex)
{
    NewsHeadline category {};
    ZNStockNewsHeadline headline {};
    const ItemKind kind = GetItem(nIndex, &category, &headline);
    CMainFrame* pFrame = GetMainFrameOf(this);
    CNewsMessageBar* pBar = pFrame != NULL ? pFrame->GetNewsPopup() : NULL;
    if (pBar == NULL || kind == ITEM_NONE)
        return;
    CString strSymbols;
    if (kind == ITEM_CATEGORY) {
        // Category news comes first in the list, so the item index also serves for m_pNewsItems.
        const CNewsItem* pItem = m_pNewsItems->GetItem(nIndex);
        strSymbols = pItem != NULL ? pItem->m_strSymbols : CString();
    }
    const BOOL bShown = kind == ITEM_CATEGORY ? pBar->ShowNewsItem(category, BuildNewsSymbolLinks(strSymbols))
                                              : pBar->ShowStockNews(&headline);
    if (bShown)
        pFrame->ShowBar(pBar, TRUE);
}

// Judges by the top row as AdjustTop would leave it: 8 items in 10 rows, scrolled to row 3, go
// back to 0 and need no bar.
BOOL CChartNewsList::NeedsScrollBar(int cx, int cy)
{
    if (!HasData())
        return FALSE;
    int nTop = m_nTopRow;
    AdjustTop(cx, cy, &nTop);
    return nTop > 0 || GetItemCount() > RowsFit(cy);
}

// Finds a top row that leaves no blank rows at the bottom: 12 items, 10 rows and top 5 fill only 7
// rows, so the top becomes 2. Only *pTop is written, and FALSE leaves it untouched; storing it is
// up to the caller.
BOOL CChartNewsList::AdjustTop(int, int cy, int* pTop)
{
    const int nRows = RowsFit(cy);
    if (!HasData() || m_nTopRow <= 0 || GetItemCount() - m_nTopRow >= nRows)
        return FALSE;
    *pTop = std::max(0, GetItemCount() - nRows);
    return TRUE;
}

CRect CChartNewsList::GetHitRect(int nCol, int nRow) const
{
    if (nCol < 0 || nCol >= 3 || nRow < 0 || nRow >= MAX_ROWS)
        return CRect();
    return m_rcHit[static_cast<size_t>(nCol)][static_cast<size_t>(nRow)];
}

void CChartNewsList::DrawBackground(CDC* pDC, const RECT* pRect)
{
    pDC->FillSolidRect(pRect, GetColor(20, RGB(0, 0, 0)));
}

void CChartNewsList::DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC)
{
    // The stripe follows the item and not the screen row, so rows moved by ScrollWindow keep the
    // right colour: with top 3, the first row is item 3 and takes colour 59.
    pDC->FillSolidRect(pRowRect, GetColor((m_nTopRow + nRow) % 2 == 0 ? 58 : 59, RGB(0, 0, 0)));
    CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
}

// Paints one cell and records the area that answers the mouse. Font, text colour and background
// mode are put back, since the DC is the caller's.
void CChartNewsList::DrawCell(int nRow, int nCol, CRect* pCell, CDC* pDC)
{
    const int nIndex = m_nTopRow + nRow;
    if (!HasData() || nIndex >= GetItemCount() || nCol < 0 || nCol > 2)
        return;
    CString strText;
    if (nCol == 0)
        strText = nIndex == m_nSelRow ? ">>" : "  ";
    else
        strText = nCol == 1 ? GetItemTime(nIndex) : GetItemTitle(nIndex);
    CFont* pFont = GetListFont();
    CFont* pOldFont = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    const BOOL bHover = nRow == m_nHoverRow;
    const COLORREF crOld = pDC->SetTextColor(GetColor(bHover ? 202 : 21, RGB(192, 192, 192)));
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    if (nCol != 0 || !IsFullScreen(this))
        pDC->DrawText(strText, pCell, DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    const CSize size = pDC->GetTextExtent(strText);
    CRect rcHit(pCell->TopLeft(), size);
    // Marker and time answer over the whole cell, a title only over its text unless that is wider
    // than the cell.
    if (nCol < 2 || size.cx > pCell->Width())
        rcHit = *pCell;
    if (nRow >= 0 && nRow < MAX_ROWS)
        m_rcHit[static_cast<size_t>(nCol)][static_cast<size_t>(nRow)] = rcHit;
    if (bHover && nCol > 0)
        pDC->FillSolidRect(pCell->left, pCell->bottom - 1, rcHit.Width(), 1, GetColor(21, RGB(192, 192, 192)));
    pDC->SetBkMode(nOldMode);
    pDC->SetTextColor(crOld);
    if (pOldFont != NULL)
        pDC->SelectObject(pOldFont);
}

// Finds the row by height and the column by the recorded areas; the width test passes over a
// marker column of no width. On a miss pRow and pCol stay untouched, so callers preset them to -1.
BOOL CChartNewsList::HitTest(CPoint point, int* pRow, int* pCol) const
{
    const int h = GetRowHeight();
    const int nRow = h > 0 && point.y >= 0 ? point.y / h : -1;
    if (nRow < 0 || nRow >= RowsFit(0) || nRow >= MAX_ROWS)
        return FALSE;
    for (int c = 0; c < 3; ++c) {
        const CRect rc = GetHitRect(c, nRow);
        if (rc.Width() > 0 && rc.PtInRect(point)) {
            *pRow = nRow;
            *pCol = c;
            return TRUE;
        }
    }
    return FALSE;
}

void CChartNewsList::InvalidateFullRow(int nRow)
{
    if (nRow < 0 || GetSafeHwnd() == NULL)
        return;
    CRect rc;
    GetClientRect(&rc);
    const int h = GetRowHeight();
    InvalidateRect(CRect(0, nRow * h, rc.right, (nRow + 1) * h), FALSE);
}

// Repaints the old and the new row only when the hover moves to another one. Off the items, the
// preset -1 clears the hover.
void CChartNewsList::OnMouseMove(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    if (HitTest(point, &nRow, &nCol)) {
        if (nRow != m_nHoverRow) {
            InvalidateFullRow(m_nHoverRow);
            InvalidateFullRow(nRow);
        }
    } else {
        InvalidateFullRow(m_nHoverRow);
    }
    m_nHoverRow = nRow;
    m_nHoverCol = nCol;
    CTableWndBase::OnMouseMove(nFlags, point);
}

// Hands a click to the chart, which is the panel's parent, converting the point by way of the
// screen into the chart's client coordinates. The message is posted, so the chart handles it
// later.
void CChartNewsList::PostToChart(UINT nMessage, UINT nFlags, CPoint point)
{
    CWnd* pPanel = GetParent();
    CWnd* pChart = pPanel != NULL ? pPanel->GetParent() : NULL;
    if (pChart == NULL)
        return;
    ClientToScreen(&point);
    pChart->ScreenToClient(&point);
    pChart->PostMessage(nMessage, nFlags, MAKELPARAM(point.x, point.y));
}

void CChartNewsList::OnLButtonDown(UINT nFlags, CPoint point)
{
    int nRow = -1;
    int nCol = -1;
    if (HitTest(point, &nRow, &nCol)) {
        m_nSelRow = m_nTopRow + nRow;
        m_nHoverRow = nRow;
        m_nHoverCol = nCol;
        if (HasData())
            OpenItem(m_nSelRow);
        Invalidate(FALSE);
    }
    PostToChart(WM_LBUTTONDOWN, nFlags, point);
    Default();
}

void CChartNewsList::OnRButtonDown(UINT nFlags, CPoint point)
{
    PostToChart(WM_LBUTTONDOWN, nFlags, point);
}

void CChartNewsList::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != HOVER_TIMER) {
        CTableWndBase::OnTimer(nIDEvent);
        return;
    }
    CPoint point;
    ::GetCursorPos(&point);
    // Once the mouse has left, no WM_MOUSEMOVE arrives here to clear the highlight, so the timer
    // checks for it.
    if (::WindowFromPoint(point) != m_hWnd && m_nHoverRow >= 0) {
        InvalidateFullRow(m_nHoverRow);
        m_nHoverRow = -1;
    }
}

void CChartNewsList::OnSize(UINT nType, int cx, int cy)
{
    CTableWndBase::OnSize(nType, cx, cy);
    RefreshColumns();
    const int h = GetRowHeight();
    if (cx != m_szLast.cx) {
        for (int c = 0; c < 3; ++c)
            for (int r = 0; r < MAX_ROWS; ++r)
                if (GetHitRect(c, r).right >= m_szLast.cx)
                    InvalidateRect(GetHitRect(c, r), FALSE);
    }
    if (cy != m_szLast.cy && h > 0) {
        const int nOld = m_szLast.cy / h;
        const int nNew = cy / h;
        InvalidateRect(CRect(0, std::min(nOld, nNew) * h, cx, (std::max(nOld, nNew) + 1) * h), FALSE);
    }
    int nTop = m_nTopRow;
    // A taller window can leave blank rows under the last item, so the top row is pulled back.
    if (AdjustTop(cx, cy, &nTop))
        m_nTopRow = nTop;
    Invalidate(FALSE);
    // Stored last, because the steps above compare against the former size.
    m_szLast = CSize(cx, cy);
}

// Moves the top row and stops at 0; the far end is not checked here, so callers must limit nRows.
// Up to 3 rows shift the pixels and paint just the uncovered strip, more repaint everything.
// Moving down the list shifts the picture up, hence the minus.
void CChartNewsList::ScrollBy(int nRows)
{
    const int nOld = m_nTopRow;
    m_nTopRow = std::max(0, m_nTopRow + nRows);
    const int nMoved = m_nTopRow - nOld;
    if (nMoved == 0 || GetSafeHwnd() == NULL)
        return;
    if (std::abs(nMoved) < 4) {
        ScrollWindow(0, -nMoved * GetRowHeight());
        UpdateWindow();
    } else {
        Invalidate(FALSE);
    }
}

// Scrolls just far enough to show nSel: with top 0 and 10 rows, item 10 scrolls by 1. The old row
// is marked for repaint before the top row moves, the new one after.
void CChartNewsList::MoveSelection(int nSel, int nRows)
{
    InvalidateFullRow(m_nSelRow - m_nTopRow);
    m_nSelRow = nSel;
    if (m_nSelRow < m_nTopRow)
        ScrollBy(m_nSelRow - m_nTopRow);
    else if (m_nSelRow >= m_nTopRow + nRows)
        ScrollBy(m_nSelRow - nRows + 1 - m_nTopRow);
    InvalidateFullRow(m_nSelRow - m_nTopRow);
}

void CChartNewsList::ScrollRows(int nOp, int nPos)
{
    const int R = RowsFit(0);
    const int C = GetItemCount();
    switch (nOp) {
    case LINE_UP:
        if (m_nTopRow > 0)
            ScrollBy(-1);
        break;
    case LINE_DOWN:
        if (R < C - m_nTopRow)
            ScrollBy(1);
        break;
    case PAGE_UP:
        if (m_nTopRow > 0) {
            m_nTopRow -= std::min(m_nTopRow, R);
            Invalidate(FALSE);
        }
        break;
    case PAGE_DOWN:
        if (R < C - m_nTopRow) {
            // The step is cut so that the page ends on the last item: 25 items, 10 rows and top 10
            // move by 5 to 15.
            m_nTopRow += std::min(R, C - m_nTopRow - R);
            Invalidate(FALSE);
        }
        break;
    case SCROLL_TO:
        if (nPos >= 0 && nPos < C)
            ScrollBy(nPos - m_nTopRow);
        break;
    case SELECT_UP:
        // At the first item, or with no selection, only the view moves, back to the top.
        if (m_nSelRow <= 0) {
            if (m_nTopRow > 0) {
                m_nTopRow = 0;
                Invalidate(FALSE);
            }
            break;
        }
        MoveSelection(m_nSelRow - 1, R);
        break;
    case SELECT_DOWN:
        // At the last item the selection stays, and the view jumps to the final page if that item
        // lies below it. With items present, a lost selection of -1 moves on to item 0.
        if (m_nSelRow >= C - 1) {
            if (m_nSelRow >= m_nTopRow + R)
                ScrollBy(C - R - m_nTopRow);
            break;
        }
        MoveSelection(m_nSelRow + 1, R);
        break;
    default:
        break;
    }
}

// Gives each row one tip id, its screen row plus 1, shared by its three cells, so moving along a
// row stays on the same tip. LPSTR_TEXTCALLBACK makes the tip ask for its text later, through
// OnToolTipText.
INT_PTR CChartNewsList::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    const int h = GetRowHeight();
    for (int r = 0; r < std::min(RowsFit(0), MAX_ROWS) && h > 0; ++r) {
        // Recorded areas can outlast their items, so rows past the last item are not tested.
        if (m_nTopRow + r >= GetItemCount())
            break;
        BOOL bHit = FALSE;
        for (int c = 0; c < 3 && !bHit; ++c)
            bHit = GetHitRect(c, r).PtInRect(point);
        if (!bHit)
            continue;
        if (pTI != NULL) {
            pTI->hwnd = m_hWnd;
            pTI->uId = static_cast<UINT_PTR>(r + 1);
            pTI->lpszText = LPSTR_TEXTCALLBACK;
            pTI->rect = CRect(GetColumnRect(0).left, r * h, GetHitRect(2, r).right, (r + 1) * h);
        }
        return r + 1;
    }
    return -1;
}

BOOL CChartNewsList::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    // Undoes the numbering of OnToolHitTest: id 3 with top 5 is item 7.
    const int nIndex = m_nTopRow + static_cast<int>(pNMHDR->idFrom) - 1;
    CString strTip;
    if (HasData())
        strTip = GetItemTime(nIndex) + "  " + GetItemTitle(nIndex);
    strTip = strTip.Left(kTipLength - 1);
    if (pNMHDR->code == TTN_NEEDTEXTW) {
        auto* pInfo = reinterpret_cast<TOOLTIPTEXTW*>(pNMHDR);
        ::MultiByteToWideChar(CP_ACP, 0, strTip, -1, pInfo->szText, kTipLength);
    } else {
        auto* pInfo = reinterpret_cast<TOOLTIPTEXTA*>(pNMHDR);
        // strncpy adds no terminator when the text fills the count, so the last place is set
        // separately.
        strncpy(pInfo->szText, strTip, kTipLength - 1);
        pInfo->szText[kTipLength - 1] = '\0';
    }
    *pResult = 0;
    ::SetWindowPos(pNMHDR->hwndFrom, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    return TRUE;
}
