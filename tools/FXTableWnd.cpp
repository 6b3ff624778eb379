/*
 * Keeps a grid of cross rates current as quotes arrive. LoadSymbols turns the configured list into
 * key slots and one quote subscription, RebuildTable computes the rates from those keys, and
 * OnQuoteNotify passes each notification to the keys before it updates the table and invalidates
 * the strips concerned; OnTimerTick later takes the change marks off. The layout follows from
 * m_sizeLast, the column width, the row height and the first shown row and column. After a change
 * to one of these RecalcGridRect must run before the next paint, since cell positions and drawing
 * read m_rcGrid.
 */
#include "tools/FXTableWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "frame/FrameMgr.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "pages/ZULXML.h"
#include "pages/document/muDoc.h"
#include "pages/views/ChildViewWnd.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <cstring>

IMPLEMENT_DYNAMIC(CFXTableWnd, CWnd)

namespace {
const UINT kMsgStockNotify = 0x464;
const UINT kMsgColorSetChanged = 0x604;
const UINT kMsgRefresh = 0x605;
const UINT kMsgRelayout = 0x609;
const UINT kCmdFontLarger = 6105;
const UINT kCmdFontSmaller = 6106;
const UINT kCmdFontDefault = 6107;
const UINT kCmdAlwaysEnabled = 6203;
const int kMargin = 8;
const int kColorBack = 20;
const int kQuoteList = 2;
const int kTickList = 1;
const char kWidestCell[] = "0000000000";
const char kHeaderAir[] = "00";

int ColorStyleOf(CWnd* pWnd)
{
    CColorSet* pColors = GetColorSetOf(pWnd);
    return pColors != NULL ? pColors->GetStyle() : 0;
}

// Kind 5 concerns a key when it names the tick list, or no list at all.
BOOL NamesTickList(const ZNSymbolNotify* pRecord)
{
    int nCount = pRecord->m_lists.m_nCount;
    if (nCount == 0)
        return TRUE;
    // The count comes with the record, so it is capped before it indexes m_nLists.
    nCount = std::min(nCount, static_cast<int>(ZN_TICKLIST_MAX));
    for (int i = 0; i < nCount; ++i) {
        if (pRecord->m_lists.m_nLists[i] == kTickList)
            return TRUE;
    }
    return FALSE;
}

// Matches either the key's ID or its read ID, ignoring case.
BOOL IsKeySymbol(CStockKey* pKey, const CString& strSymbol)
{
    CString strID;
    CString strReadID;
    pKey->GetID(strID, 0);
    pKey->GetReadID(strReadID, 0);
    return strSymbol.CompareNoCase(strID) == 0 || strSymbol.CompareNoCase(strReadID) == 0;
}
} // namespace

BEGIN_MESSAGE_MAP(CFXTableWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_SIZE()
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_DRAWITEM()
    ON_MESSAGE(kMsgStockNotify, OnStockNotify)
    ON_MESSAGE(kMsgColorSetChanged, OnColorSetChanged)
    ON_MESSAGE(kMsgRefresh, OnRefresh)
    ON_MESSAGE(kMsgRelayout, OnRelayout)
    ON_COMMAND_RANGE(kCmdFontLarger, kCmdFontDefault, OnFontSize)
    ON_UPDATE_COMMAND_UI_RANGE(kCmdFontLarger, kCmdFontSmaller, OnUpdateFontSize)
    ON_UPDATE_COMMAND_UI(kCmdAlwaysEnabled, OnUpdateAlwaysEnabled)
END_MESSAGE_MAP()

CFXTableWnd::CFXTableWnd() : m_sink(this), m_clock([] { return CTime::GetCurrentTime(); }) {}

// After OnDestroy the handle is 0 and the array empty, so ReleaseKeys does nothing here; keys
// loaded without a created window are freed at this point.
CFXTableWnd::~CFXTableWnd()
{
    ReleaseKeys();
    if (m_pTable != NULL)
        m_pTable->Clear();
}

int CFXTableWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    if (g_pStockMgr == NULL || !g_pStockMgr->AddNotifyWnd(m_hWnd))
        return -1;
    const int nStyle = ColorStyleOf(this);
    const CRect rcEmpty(0, 0, 0, 0);
    if (!m_wndVScroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_VERT, rcEmpty, this,
            FXTABLE_VSCROLL_ID, 0, nStyle)
        || !m_wndHScroll.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | SBS_HORZ, rcEmpty, this,
            FXTABLE_HSCROLL_ID, 0, nStyle)
        || !m_btnCorner.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_OWNERDRAW, rcEmpty, this,
            FXTABLE_CORNER_ID))
        return -1;
    // The order counts: LoadSymbols fills the count, keys and flags that RebuildTable reads, and
    // the column width is measured with this font on the header names those keys give.
    m_font.ResetFontSize();
    LoadSymbols();
    RebuildTable();
    RecalcColumnWidth();
    // The sink is added last, once the table and its measures exist.
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->AddTimerSink(&m_sink);
    return 0;
}

void CFXTableWnd::OnDestroy()
{
    ReleaseKeys();
    if (g_pStockMgr != NULL)
        g_pStockMgr->RemoveNotifyWnd(m_hWnd);
    // The frame manager was given the address of a member, so the sink must be taken out before
    // this object goes.
    if (CFrameMgr* pFrameMgr = GetFrameMgr())
        pFrameMgr->RemoveTimerSink(&m_sink);
    CWnd::OnDestroy();
}

BOOL CFXTableWnd::GetCurrencyList(CStringArray& symbols, CStringArray& flags)
{
    // Emptied first, so that a failure further down leaves no currencies rather than the old ones.
    symbols.RemoveAll();
    flags.RemoveAll();
    auto* pView = dynamic_cast<CChildViewWnd*>(GetParent());
    CmuDoc* pDoc = pView != NULL ? pView->GetDocument() : NULL;
    CZULXML* pXml = GetZULXML();
    if (pDoc == NULL || pXml == NULL)
        return FALSE;
    // A query that does not start with a number gives 0. The same number picks the menu set and
    // then the menu within it.
    const int nID = atoi(pDoc->GetUrlQuery());
    CMenuSet* pSet = pXml->GetMenuSet(nID);
    CMenuMap map;
    if (pSet == NULL || !pSet->GetMap(nID, map))
        return FALSE;
    // Name and flag are added in step, so that flags[i] belongs to symbols[i].
    for (const CMenuNode& node : map.m_nodes) {
        symbols.Add(node.m_strName);
        flags.Add(node.m_strUrl);
    }
    return TRUE;
}

// m_keys owns its keys. With the handle back at 0 and the array empty, a second call does nothing.
// m_symbols, m_flags and m_nCount stay, so the layout is kept and the headers fall back to the
// symbols.
void CFXTableWnd::ReleaseKeys()
{
    if (m_hQuote != 0)
        ZNRemoveQuote(m_hQuote, 1, 1);
    m_hQuote = 0;
    for (INT_PTR i = 0; i < m_keys.GetSize(); ++i)
        delete static_cast<CStockKey*>(m_keys.GetAt(i));
    m_keys.RemoveAll();
}

// Replaces the keys and the subscription but leaves m_pTable alone; OnCreate and OnRefresh call
// RebuildTable afterwards. If GetCurrencyList leaves the arrays empty, the count is 0 and nothing
// is subscribed.
void CFXTableWnd::LoadSymbols()
{
    GetCurrencyList(m_symbols, m_flags);
    m_nCount = static_cast<int>(m_symbols.GetSize());
    ReleaseKeys();
    // A currency without a key keeps its slot, so that every later one stays
    // under its own header and flag.
    for (int i = 0; i < m_nCount; ++i) {
        CStockKey* pKey = NULL;
        if (g_pStockMgr == NULL || !g_pStockMgr->CreateStockKey(m_symbols[i], &pKey, TRUE))
            pKey = NULL;
        m_keys.Add(pKey);
    }
    CString strCodes;
    for (INT_PTR i = 0; i < m_keys.GetSize(); ++i) {
        auto* pKey = static_cast<CStockKey*>(m_keys.GetAt(i));
        if (pKey == NULL)
            continue;
        // Slots without a key are left out: symbols A, B and C with no key for B subscribe to
        // "A,C".
        strCodes += (strCodes.IsEmpty() ? "" : ",") + m_symbols[i];
        pKey->UpdateTick(kQuoteList, 0, 0);
        // A key of its own holds no quote until the next record.
        if (!pKey->IsQuoteValid())
            pKey->LoadSnapshot();
    }
    if (!strCodes.IsEmpty())
        m_hQuote = ZNAddQuote(strCodes, 1, 1);
}

void CFXTableWnd::RebuildTable()
{
    if (m_pTable != NULL)
        m_pTable->Clear();
    m_pTable = std::make_unique<CFXRateTable>();
    // One more than the currencies, because index 0 is the base currency. Build computes the cells
    // at once, so the keys must be loaded before.
    m_pTable->Build(&m_keys, &m_flags, m_nCount + 1);
}

void CFXTableWnd::OnShowView(BOOL bShow)
{
    if (bShow)
        LoadSymbols();
    else
        ReleaseKeys();
}

LRESULT CFXTableWnd::OnStockNotify(WPARAM wParam, LPARAM lParam)
{
    return OnQuoteNotify(wParam, lParam);
}

LRESULT CFXTableWnd::OnQuoteNotify(WPARAM wParam, LPARAM lParam)
{
    const int nKind = static_cast<int>(wParam);
    const void* pData = reinterpret_cast<const void*>(lParam);
    for (INT_PTR i = 0; i < m_keys.GetSize(); ++i) {
        auto* pKey = static_cast<CStockKey*>(m_keys.GetAt(i));
        if (pKey == NULL)
            continue;
        // The key takes the record first, because UpdateCurrency works out the rates from the
        // keys. Notifications without data, and kinds other than day start and tick, go no further
        // than this.
        pKey->OnZNSDataNotify(nKind, pData);
        if (pData == NULL || (nKind != ZNS_SymbolDayStart && nKind != ZNS_SymbolTick))
            continue;
        const auto* pRecord = static_cast<const ZNSymbolNotify*>(pData);
        // The length is bounded by the buffer, so a code that fills it without a closing zero is
        // read correctly.
        const CString strSymbol(pRecord->m_szCode, static_cast<int>(strnlen(pRecord->m_szCode, sizeof(pRecord->m_szCode))));
        BOOL bConcerns = IsKeySymbol(pKey, strSymbol) && (nKind == ZNS_SymbolDayStart || NamesTickList(pRecord));
        // Slot i is table index i + 1, index 0 being the base currency.
        const int k = static_cast<int>(i) + 1;
        if (bConcerns && m_pTable != NULL && k < m_nCount + 2) {
            m_pTable->UpdateCurrency(&m_keys, k, &m_flags, m_clock());
            InvalidateCurrency(k);
        }
    }
    return 0;
}

// Turns a table index into a grid position, where 1 is the first shown body row and 0 the header:
// with m_nFirstRow 3, index 5 is at position 3 and index 2 gives -1. Callers test for a position
// above 0.
int CFXTableWnd::RowPosOf(int i) const
{
    return i >= m_nFirstRow && i <= GetLastShownRow() ? i - m_nFirstRow + 1 : -1;
}

int CFXTableWnd::ColumnPosOf(int i) const
{
    return i >= m_nFirstColumn && i <= GetLastShownColumn() ? i - m_nFirstColumn + 1 : -1;
}

// A new rate touches the currency's whole row and column, cross rates included, so both strips are
// repainted from body position 1 to the grid's edge; the headers are left out.
void CFXTableWnd::InvalidateCurrency(int k)
{
    if (GetSafeHwnd() == NULL)
        return;
    const int nRow = RowPosOf(k);
    if (nRow > 0) {
        CRect rc = GetCellRect(nRow, 1);
        rc.right = m_rcGrid.right;
        InvalidateRect(&rc, TRUE);
    }
    const int nColumn = ColumnPosOf(k);
    if (nColumn > 0) {
        CRect rc = GetCellRect(1, nColumn);
        rc.bottom = m_rcGrid.bottom;
        InvalidateRect(&rc, TRUE);
    }
}

void CFXTableWnd::OnTimerTick()
{
    if (m_pTable == NULL)
        return;
    // A mark set at second 10 expires at 11. The test is strict and runs one second behind the
    // clock: at 12 it asks 11 < 11 and keeps the mark, at 13 it asks 11 < 12 and clears it.
    const CTime now = m_clock() - CTimeSpan(0, 0, 0, 1);
    const int n = m_pTable->GetSize();
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            if (!m_pTable->IsCellChanged(r, c) || !(m_pTable->GetCellExpiry(r, c) < now))
                continue;
            // The mark goes even if the cell is scrolled out of view; the repaint below is for
            // shown cells.
            m_pTable->ClearCellChanged(r, c);
            const int nRow = RowPosOf(r);
            const int nColumn = ColumnPosOf(c);
            if (GetSafeHwnd() != NULL && nRow > 0 && nColumn > 0) {
                CRect rc = GetCellRect(nRow, nColumn);
                InvalidateRect(&rc, TRUE);
            }
        }
    }
}

void CFXTableWnd::RecalcColumnWidth()
{
    if (GetSafeHwnd() == NULL)
        return;
    CClientDC dc(this);
    if (CFontRef* pDigits = m_font.GetFont(2, FALSE)) {
        // Ten digits, or a header's whole name with a digit's air each side:
        // the names ("美元兌新台幣") are wider than the rates.
        int nWidth = static_cast<int>(pDigits->CalcTextSizeCached(&dc, kWidestCell).cx);
        const int nAir = static_cast<int>(pDigits->CalcTextSizeCached(&dc, kHeaderAir).cx);
        for (int h = 1; h <= m_nCount + 1; ++h)
            nWidth = std::max(nWidth, static_cast<int>(pDigits->CalcTextSizeCached(&dc, GetHeaderText(h)).cx) + nAir);
        // At least 1, since GetVisibleColumns and OnSize divide by it. Without a font the previous
        // width stays.
        m_nColumnWidth = std::max(1, nWidth);
    }
    if (CFontRef* pText = m_font.GetFont(0, FALSE))
        m_nRowHeight = std::max(1, 2 * static_cast<int>(pText->CalcTextSizeCached(&dc, "國").cy));
}

// Counts whole columns between the left margin and the scroll bar, less one for the header column.
// An exact fit counts one fewer: at column width 80, w = 424 leaves 400, which gives 5, then 4,
// and returns 3, while w = 425 returns 4.
int CFXTableWnd::GetVisibleColumns(int w) const
{
    const int b = w - kMargin - kBarSize;
    int q = b / m_nColumnWidth;
    if (b > 0 && b % m_nColumnWidth == 0)
        --q;
    return q >= 2 ? q - 1 : 0;
}

// Works like GetVisibleColumns, but takes off two lines, the title and the header row: at row
// height 24, h = 265 leaves 241, which gives 10 and returns 8.
int CFXTableWnd::GetVisibleRows(int h) const
{
    const int b = h - kMargin - kBarSize;
    int q = b / m_nRowHeight;
    if (b > 0 && b % m_nRowHeight == 0)
        --q;
    return q >= 3 ? q - 2 : 0;
}

// The full height is the title, the header row, the base row and m_nCount currency rows, hence the
// 3; columns have no title, hence the 2 in NeedsHScroll.
BOOL CFXTableWnd::NeedsVScroll() const
{
    return kMargin + m_nRowHeight * (m_nCount + 3) > m_sizeLast.cy - kBarSize;
}

BOOL CFXTableWnd::NeedsHScroll() const
{
    return kMargin + m_nColumnWidth * (m_nCount + 2) > m_sizeLast.cx - kBarSize;
}

// The first column whose right edge passes the scroll bar, so one that is cut still counts as
// shown. At width 80, cx = 400 and first column 0 the limit is 384: column 2 ends at 328, column 3
// at 408, so 3 is returned. If none passes, it is the last currency.
int CFXTableWnd::GetLastShownColumn() const
{
    for (int i = m_nFirstColumn; i <= m_nCount; ++i) {
        if (kMargin + m_nColumnWidth * (i - m_nFirstColumn + 2) > m_sizeLast.cx - kBarSize)
            return i;
    }
    return m_nCount;
}

int CFXTableWnd::GetLastShownRow() const
{
    for (int i = m_nFirstRow; i <= m_nCount; ++i) {
        if (kMargin + m_nRowHeight * (i - m_nFirstRow + 3) > m_sizeLast.cy - kBarSize)
            return i;
    }
    return m_nCount;
}

// Covers the shown part of the table, cut cells included, so it may reach under the scroll bars.
// The 2 is one for counting both ends and one for the header column; rows add the title line. The
// full table size is the upper limit.
void CFXTableWnd::RecalcGridRect()
{
    const int nColumns = std::min(m_nCount + 2, GetLastShownColumn() - m_nFirstColumn + 2);
    const int nRows = std::min(m_nCount + 3, GetLastShownRow() - m_nFirstRow + 3);
    m_rcGrid.SetRect(kMargin, kMargin, kMargin + m_nColumnWidth * nColumns, kMargin + m_nRowHeight * nRows);
}

CRect CFXTableWnd::GetCellRect(int nRowPos, int nColPos) const
{
    const int x = m_rcGrid.left + m_nColumnWidth * nColPos;
    // The extra row skips the title line: with the grid at (8, 8), width 80 and height 24,
    // position (1, 1) starts at (88, 56).
    const int y = m_rcGrid.top + m_nRowHeight * (nRowPos + 1);
    return CRect(x, y, x + m_nColumnWidth, y + m_nRowHeight);
}

void CFXTableWnd::UpdateScrollBars()
{
    if (m_wndVScroll.GetSafeHwnd() == NULL)
        return;
    struct Bar {
        CFlatScrollbar* pBar;
        BOOL bNeeded;
        int nVisible;
        int* pFirst;
    } bars[] = {
        {&m_wndVScroll, NeedsVScroll(), GetVisibleRows(m_sizeLast.cy), &m_nFirstRow},
        {&m_wndHScroll, NeedsHScroll(), GetVisibleColumns(m_sizeLast.cx), &m_nFirstColumn},
    };
    for (Bar& bar : bars) {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
        if (bar.bNeeded) {
            // Positions run over table indexes 0 to m_nCount. With the page set, the thumb stops
            // at m_nCount + 1 - page, the same end StepScroll uses: 10 currencies and a page of 4
            // end at 7.
            info.nMax = m_nCount;
            info.nPage = static_cast<UINT>(bar.nVisible < 2 ? 1 : bar.nVisible);
        } else if (*bar.pFirst != 0) {
            *bar.pFirst = 0;
            RecalcGridRect();
            Invalidate();
        }
        info.nPos = *bar.pFirst;
        bar.pBar->SetScrollInfo(&info, TRUE);
    }
}

// nLast is the number of table lines. With nLast 11 and a page of 4, page down from 2 gives 6,
// since 10 < 11, but from 3 gives 7, the last full page. Both callers return early when no bar is
// needed, which keeps the page small enough for nLast - nPage not to go below 0. The line codes
// are parameters because the two bars pass different ones.
int CFXTableWnd::StepScroll(UINT nSBCode, UINT nPos, int nFirst, int nPage, int nLast, UINT nLineBack, UINT nLineOn)
{
    if (nSBCode == nLineBack)
        return nFirst > 0 ? nFirst - 1 : nFirst;
    if (nSBCode == nLineOn)
        return nFirst + nPage < nLast ? nFirst + 1 : nFirst;
    switch (nSBCode) {
    case SB_PAGEUP:
        return std::max(0, nFirst - nPage);
    case SB_PAGEDOWN:
        return nFirst + 2 * nPage < nLast ? nFirst + nPage : nLast - nPage;
    case SB_THUMBPOSITION:
        return static_cast<int>(nPos);
    // Other codes, thumb tracking among them, leave the position as it is.
    default:
        return nFirst;
    }
}

void CFXTableWnd::AfterScroll()
{
    RecalcGridRect();
    CRect rc;
    GetClientRect(&rc);
    // The bars and the corner are child windows and did not move, so their strips are left out.
    rc.right -= kBarSize;
    rc.bottom -= kBarSize;
    InvalidateRect(&rc, TRUE);
}

void CFXTableWnd::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (!NeedsVScroll())
        return;
    const int nVisible = GetVisibleRows(m_sizeLast.cy);
    const int nFirst = StepScroll(nSBCode, nPos, m_nFirstRow, nVisible < 2 ? 1 : nVisible, m_nCount + 1,
        SB_LINEUP, SB_LINEDOWN);
    // A code that moves nothing, such as page down at the end, causes no repaint.
    if (nFirst == m_wndVScroll.GetScrollPos())
        return;
    m_nFirstRow = nFirst;
    m_wndVScroll.SetScrollPos(m_nFirstRow);
    AfterScroll();
}

void CFXTableWnd::OnHScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (!NeedsHScroll())
        return;
    const int nVisible = GetVisibleColumns(m_sizeLast.cx);
    m_nFirstColumn = StepScroll(nSBCode, nPos, m_nFirstColumn, nVisible < 2 ? 1 : nVisible, m_nCount + 1,
        SB_LEFT, SB_RIGHT);
    m_wndHScroll.SetScrollPos(m_nFirstColumn);
    AfterScroll();
}

void CFXTableWnd::OnSize(UINT nType, int cx, int cy)
{
    CWnd::OnSize(nType, cx, cy);
    if (cx == 0 || cy == 0)
        return;
    const CSize sizeOld = m_sizeLast;
    // Stored before the layout calls below, which read the client size from here.
    m_sizeLast = CSize(cx, cy);
    m_wndVScroll.MoveWindow(cx - kBarSize, 0, kBarSize, cy - kBarSize);
    m_wndHScroll.MoveWindow(0, cy - kBarSize, cx - kBarSize, kBarSize);
    m_btnCorner.MoveWindow(cx - kBarSize, cy - kBarSize, kBarSize, kBarSize);
    RecalcGridRect();
    UpdateScrollBars();
    UpdateWindow();
    // The column the narrower width cut and all right of it, and, when the
    // height changed, all below the last shown row.
    const int nNarrow = std::min(static_cast<int>(sizeOld.cx), cx);
    // With column width 80 and a width going from 600 to 400, nNarrow is 400, (400 - 8) / 80 gives
    // column 4, and the repaint starts at x = 328. A table that fits the narrower width needs
    // none.
    if (kMargin + m_nColumnWidth * (m_nCount + 2) > nNarrow - kBarSize) {
        const int nColumn = std::max(0, (nNarrow - kMargin) / m_nColumnWidth);
        CRect rc(kMargin + m_nColumnWidth * nColumn, 0, cx, cy);
        InvalidateRect(&rc, TRUE);
    }
    if (sizeOld.cy != cy) {
        CRect rc(0, GetCellRect(GetLastShownRow() - m_nFirstRow + 1, 0).top, cx, cy);
        InvalidateRect(&rc, TRUE);
    }
}

// The measures come first, as the grid rectangle is built from them and the bars' ranges and pages
// depend on them.
void CFXTableWnd::Relayout()
{
    RecalcColumnWidth();
    RecalcGridRect();
    UpdateScrollBars();
    Invalidate(TRUE);
}

LRESULT CFXTableWnd::OnColorSetChanged(WPARAM, LPARAM)
{
    // The grid looks its colours up while drawing, so a repaint is enough for it; the scroll bars
    // have to be told their new style.
    Invalidate(TRUE);
    const int nStyle = ColorStyleOf(this);
    m_wndVScroll.ColorSetChange(nStyle);
    m_wndHScroll.ColorSetChange(nStyle);
    return 0;
}

LRESULT CFXTableWnd::OnRefresh(WPARAM, LPARAM)
{
    LoadSymbols();
    // The old table is reset to "--" and painted at once, so the placeholders show until the
    // rebuilt table is painted. Here m_nCount may already differ from the old table's size, which
    // is why DrawTable checks both.
    if (m_pTable != NULL)
        m_pTable->ResetCells();
    Invalidate(TRUE);
    UpdateWindow();
    RebuildTable();
    Invalidate(TRUE);
    return 0;
}

LRESULT CFXTableWnd::OnRelayout(WPARAM, LPARAM)
{
    Relayout();
    return 0;
}

void CFXTableWnd::OnFontSize(UINT nID)
{
    if (nID == kCmdFontLarger)
        m_font.EnlargeFont();
    else if (nID == kCmdFontSmaller)
        m_font.ShrinkFont();
    else
        m_font.ResetFontSize();
    Relayout();
}

void CFXTableWnd::OnUpdateFontSize(CCmdUI* pCmdUI)
{
    m_font.OnUpdateFontSizeCmd(pCmdUI);
}

void CFXTableWnd::OnUpdateAlwaysEnabled(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(TRUE);
}

void CFXTableWnd::OnDrawItem(int nIDCtl, LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    if (nIDCtl != FXTABLE_CORNER_ID || lpDrawItemStruct == NULL) {
        CWnd::OnDrawItem(nIDCtl, lpDrawItemStruct);
        return;
    }
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    pDC->FillSolidRect(&lpDrawItemStruct->rcItem, GetSetColor(kColorBack));
}

COLORREF CFXTableWnd::GetSetColor(int nIndex) const
{
    // The cast is there because GetColorSetOf takes a non-const window. Without a colour set the
    // result is black.
    CColorSet* pColors = GetColorSetOf(const_cast<CFXTableWnd*>(this));
    return pColors != NULL ? pColors->GetColor(nIndex) : RGB(0, 0, 0);
}
