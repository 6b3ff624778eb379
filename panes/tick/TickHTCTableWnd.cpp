/*
 * Shows one of four tick tables for the current stock key, picking the series and columns by the
 * table type held in the mode data. Rows are read from the key into m_rows in tick order, and
 * display order is applied only when the visible range is worked out. A change of symbol, font,
 * data or size then runs layout, scroll range and column widths in that sequence, because each
 * step reads what the one before it stored. Types 2 and 4 can be flipped between ascending and
 * descending and take new ticks incrementally, while types 1 and 3 stay ascending and are reread
 * in full.
 */
#include "panes/tick/TickHTCTableWnd.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/ModeData.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickNotifyRecord.h"
#include "panes/tick/TickPaneWnd.h"
#include "panes/tick/TickTSColumns.h"
#include "outside/muStock/StaticKey.h"
#include "outside/muSymbol/muSymbolConstants.h"
#include "quotedata/StockMgr.h"
#include "quotedata/SymbolTextUtil.h"

#include <algorithm>
#include <cstdlib>

IMPLEMENT_DYNCREATE(CTickHTCTableWnd, CTickChildWnd)

BEGIN_MESSAGE_MAP(CTickHTCTableWnd, CTickChildWnd)
    ON_WM_CREATE()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_KEYDOWN()
    ON_WM_CTLCOLOR()
    ON_WM_ERASEBKGND()
    ON_BN_CLICKED(HTC_ORDER_ID, OnOrderToggle)
END_MESSAGE_MAP()

namespace {

const int kBackColor = 20;
// ReadRows compares this field from row to row and flips bGroup where its integer value changes.
const int kGroupField = 417;
const UINT kDescendingTip = 39149;
const UINT kAscendingTip = 39150;
const UINT kOrderBitmap = 7656;

// nCode is the series code handed to the stock key. Only the first nColumns entries of anColumn
// are column ids; the zeros after them are padding and must not be looked up.
struct CTableKind {
    int nCode;
    int nColumns;
    int anColumn[HTC_COLUMNS];
};

// Table types 1 to 4: the series and its columns.
const CTableKind kTables[4] = {
    {'5', 5, {1, 49, 101, 50, 102, 0}},
    {'\'', 6, {47, 1, 49, 50, 48, 51}},
    {'+', 4, {1, 71, 48, 51, 0, 0}},
    {'*', 4, {47, 1, 48, 51, 0, 0}},
};

// Types count from 1, so type 2 selects kTables[1]. Type 0, which GetTableType gives without mode
// data, yields NULL, and the getters below turn that into neutral values.
const CTableKind* TableOf(int nType)
{
    return nType >= 1 && nType <= 4 ? &kTables[nType - 1] : NULL;
}

BOOL IsGroupedCode(int nCode)
{
    return nCode == '*' || nCode == '+';
}

BOOL IsToggleType(int nType)
{
    return nType == 2 || nType == 4;
}

} // namespace

CTickHTCTableWnd::CTickHTCTableWnd() = default;

CTickHTCTableWnd::~CTickHTCTableWnd()
{
    if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
        m_pToolTip->DestroyWindow();
}

int CTickHTCTableWnd::GetSeriesCode(int nType)
{
    const CTableKind* pKind = TableOf(nType);
    return pKind != NULL ? pKind->nCode : 0;
}

int CTickHTCTableWnd::GetColumnCount(int nType)
{
    const CTableKind* pKind = TableOf(nType);
    return pKind != NULL ? pKind->nColumns : 0;
}

// An out-of-range type or column gives 1, which is also a real column id, so the result cannot be
// used to detect a bad index. Bound the loop with GetColumnCount instead.
int CTickHTCTableWnd::GetColumnId(int nType, int nColumn)
{
    const CTableKind* pKind = TableOf(nType);
    if (pKind == NULL || nColumn < 0 || nColumn >= pKind->nColumns)
        return 1;
    return pKind->anColumn[nColumn];
}

int CTickHTCTableWnd::GetTableType()
{
    CTickModeData* pData = GetModeData();
    return pData != NULL ? pData->GetHTType() : 0;
}

// m_bDescending mirrors the mode data and may be TRUE while type 1 or 3 is shown, so code that
// depends on row order has to ask here and not read the member.
BOOL CTickHTCTableWnd::IsDescending()
{
    const int nType = GetTableType();
    return nType != 1 && nType != 3 && m_bDescending;
}

// Returning -1 makes window creation fail. The scroll bar and button start with empty rectangles
// and get their place from Layout.
int CTickHTCTableWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CTickChildWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CColorSet* pColors = GetColorSet();
    const int nStyle = pColors != NULL ? pColors->GetStyle() : 0;
    if (!m_scrollBar.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(0, 0, 0, 0), this, HTC_SCROLLBAR_ID, 0,
            nStyle))
        return -1;
    m_brBack.CreateSolidBrush(pColors != NULL ? pColors->GetColor(kBackColor) : RGB(0, 0, 0));
    if (!m_btnOrder.Create("", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS | BS_CENTER, CRect(0, 0, 0, 0), this,
            HTC_ORDER_ID))
        return -1;
    m_btnOrder.InitBitmap(kOrderBitmap, CSize(16, 16), 0);
    m_btnOrder.SetXButtonStyle(2, TRUE);
    m_btnOrder.ShowWindow(SW_SHOW);
    m_pToolTip = std::make_unique<CToolTipCtrl>();
    if (!m_pToolTip->Create(this, 0))
        return -1;
    return 0;
}

// TRUE tells Windows the background is already handled, so it is not filled before painting and
// does not flicker.
BOOL CTickHTCTableWnd::OnEraseBkgnd(CDC*)
{
    return TRUE;
}

// The brush stays owned by m_brBack; callers only borrow its handle.
HBRUSH CTickHTCTableWnd::OnCtlColor(CDC* pDC, CWnd*, UINT)
{
    pDC->SetBkMode(TRANSPARENT);
    if (CColorSet* pColors = GetColorSet())
        pDC->SetTextColor(pColors->GetColor(21));
    return m_brBack;
}

// CalcColumnWidths only ever widens columns, so zeroing the widths here is what lets them shrink
// again. The rows go too, so a caller must load them again afterwards.
void CTickHTCTableWnd::ResetColumns()
{
    std::fill(std::begin(m_anWidth), std::end(m_anWidth), 0);
    m_rows.clear();
    m_symbolDecimals.clear();
}

// Asks the key to update the series and the quote, then copies what the key holds. Codes '\'' and
// '*' use the sequential call, '+' and '5' the other one. For any other code it returns before
// ReadRows, so m_rows stays as it was even with bReset set.
void CTickHTCTableWnd::LoadTicks(int nCode, BOOL bReset)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    if (nCode == '\'' || nCode == '*')
        pKey->UpdateTick(nCode, 0, 0);
    else if (nCode == '+' || nCode == '5')
        pKey->UpdateNotsequenceTick(nCode);
    else
        return;
    pKey->UpdateQuote();
    ReadRows(nCode, bReset);
}

// Without bReset only the rows past those already held are added: with 100 rows held and a count
// of 103, rows 100 to 102 are appended. With a count of 5 the list is cleared and rows 0 to 4 are
// read.
void CTickHTCTableWnd::ReadRows(int nCode, BOOL bReset)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || nCode == 0)
        return;
    if (bReset)
        m_rows.clear();
    const int n = std::max(0, pKey->GetTickCurrentIndex(nCode));
    // A series that restarted shorter is read again from its start.
    if (static_cast<int>(m_rows.size()) > n)
        m_rows.clear();
    const int b = static_cast<int>(m_rows.size());
    m_rows.reserve(static_cast<size_t>(n));
    const BOOL bGrouped = IsGroupedCode(nCode);
    // An append has to continue the alternation where the last held row left it, so both its flag
    // and its group number are picked up again. Group numbers 7, 7, 8, 8, 9 give flags off, off,
    // on, on, off. On a fresh read the comparison starts from row 0 itself, so the first row never
    // flips.
    bool bFlag = b > 0 && m_rows.back().bGroup;
    CString strText;
    int nPrevious = 0;
    if (bGrouped && n > 0) {
        pKey->GetTickFieldString(nCode, b > 0 ? b - 1 : 0, kGroupField, strText, 0);
        nPrevious = atoi(strText);
    }
    for (int i = b; i < n; ++i) {
        TickTableRow row;
        row.nTick = i;
        if (bGrouped) {
            pKey->GetTickFieldString(nCode, i, kGroupField, strText, 0);
            const int nGroup = atoi(strText);
            if (nGroup != nPrevious)
                bFlag = !bFlag;
            nPrevious = nGroup;
            row.bGroup = bFlag;
        }
        m_rows.push_back(row);
    }
}

// Type 1 keeps a 32 pixel strip free above the table. For type 2 at 200 by 300 the area is 1,1 to
// 199,299, the bar spans x 183 to 199 down to y 283, and the order button fills the 16 pixels
// below it. The maximum in the bar's bottom edge keeps its height from going negative in a very
// low window.
void CTickHTCTableWnd::Layout(int cx, int cy)
{
    const int nType = GetTableType();
    m_rcArea = CRect(0, nType == 1 ? 32 : 0, cx, cy);
    m_rcArea.DeflateRect(1, 1);
    const int nButton = IsToggleType(nType) ? 16 : 0;
    const CRect rcBar(m_rcArea.right - 16, m_rcArea.top, m_rcArea.right,
        std::max(m_rcArea.top, m_rcArea.bottom - nButton));
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.MoveWindow(&rcBar, TRUE);
    if (m_btnOrder.GetSafeHwnd() != NULL) {
        if (IsToggleType(nType)) {
            m_btnOrder.MoveWindow(rcBar.left, rcBar.bottom, m_rcArea.right - rcBar.left, m_rcArea.bottom - rcBar.bottom,
                TRUE);
            m_btnOrder.ShowWindow(SW_SHOW);
        } else {
            m_btnOrder.ShowWindow(SW_HIDE);
        }
    }
    m_rcTitle = m_rcArea;
    m_rcTitle.bottom = m_rcTitle.top + m_nTitleHeight;
    m_rcRows = m_rcArea;
    m_rcRows.top = m_rcTitle.bottom;
    // NeedsScroll divides the height of m_rcRows, so it can only be asked once that rectangle is
    // set. The trimming below changes widths alone and leaves the answer valid.
    const BOOL bShow = NeedsScroll();
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.ShowWindow(bShow ? SW_SHOWNA : SW_HIDE);
    if (bShow) {
        m_rcTitle.right = rcBar.left;
        m_rcRows.right = rcBar.left;
    }
}

// Needed after the row count changes even at the same window size, since the count decides whether
// the bar takes its 16 pixels.
void CTickHTCTableWnd::RelayoutToClient()
{
    CRect rc;
    GetClientRect(&rc);
    Layout(rc.Width(), rc.Height());
}

// Counts whole rows only: 100 pixels at a row height of 18 give 5. The result is 0 until the fonts
// have been measured.
int CTickHTCTableWnd::GetPageRows()
{
    return m_nRowHeight > 0 ? std::max(0, m_rcRows.Height() / m_nRowHeight) : 0;
}

// A borderless full-screen window never scrolls, however many rows there are. Elsewhere a page of
// 0 makes any held row count as overflow, which is why UpdateScroll tests the page separately.
BOOL CTickHTCTableWnd::NeedsScroll()
{
    if (GetModeData() != NULL && IsBorderlessFullScreenOf(this))
        return FALSE;
    return static_cast<int>(m_rows.size()) > GetPageRows();
}

// m_nLastRow is an index, so it is -1 for an empty table. It is stored before the window check
// because ShowAppendedRows reads it afterwards.
void CTickHTCTableWnd::UpdateScroll(int nReason)
{
    m_nLastRow = static_cast<int>(m_rows.size()) - 1;
    const int nPage = GetPageRows();
    if (m_scrollBar.GetSafeHwnd() == NULL)
        return;
    if (!NeedsScroll() || nPage == 0) {
        SCROLLINFO zero = {sizeof(zero), 0, 0, 0, 0, 0, 0};
        m_scrollBar.SetScrollInfo(&zero, TRUE);
        m_scrollBar.ShowWindow(NeedsScroll() ? SW_SHOWNA : SW_HIDE);
        return;
    }
    CTickTSColumns::SetFollowingRange(&m_scrollBar, nReason, m_nLastRow, nPage, IsDescending());
    m_scrollBar.ShowWindow(SW_SHOWNA);
}

// Both ends are inclusive and nFirst is the row at the top, so nFirst is the larger one in
// descending order; an empty table gives -1 for both. With 100 rows, a page of 10 and position 20,
// ascending gives 20 to 29 and descending gives 79 down to 70. At the far end of descending order
// the lower bound of nPage - 1 keeps the page full, ending at row 0.
void CTickHTCTableWnd::GetVisibleRange(int& nFirst, int& nLast)
{
    nFirst = nLast = -1;
    if (m_rows.empty())
        return;
    const int nLastRow = static_cast<int>(m_rows.size()) - 1;
    const BOOL bDescending = IsDescending();
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    if (NeedsScroll() && m_scrollBar.GetSafeHwnd() != NULL && m_scrollBar.GetScrollInfo(&si, SIF_ALL)
        && si.fMask != 0 && si.nPage > 0) {
        const int nPage = static_cast<int>(si.nPage);
        if (!bDescending) {
            nFirst = std::min(std::max(0, si.nPos), nLastRow);
            nLast = std::min(nLastRow, nFirst + nPage - 1);
        } else {
            nFirst = std::min(nLastRow, std::max(nLastRow - si.nPos, nPage - 1));
            nLast = std::max(nFirst - nPage + 1, 0);
        }
        return;
    }
    // Without a usable scroll range the whole list counts as visible.
    nFirst = bDescending ? nLastRow : 0;
    nLast = bDescending ? 0 : nLastRow;
}

// Lookups are cached by the row's symbol text, including failures, which are stored as -1 so they
// are not repeated for each row. The cache lives until ResetColumns. pCode is filled even when the
// symbol is not found and FALSE is returned.
BOOL CTickHTCTableWnd::FindRowSymbol(int nTick, CString* pCode, int* pnDecimals)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return FALSE;
    pKey->GetTickFieldString(GetSeriesCode(GetTableType()), nTick, 1, *pCode, 0);
    auto it = m_symbolDecimals.find(*pCode);
    if (it == m_symbolDecimals.end()) {
        CString strFound;
        int nDecimals = -1;
        if (g_pStockMgr != NULL && g_pStockMgr->LookUpSymbolString(MU_LOOKUP_SYMBOLID, *pCode, CString(), strFound)
            && !strFound.IsEmpty()) {
            CStaticKey key;
            CString strText;
            key.GetFieldString(strFound, 110, strText, 0);
            nDecimals = key.GetDecimalPt();
        }
        it = m_symbolDecimals.emplace(*pCode, nDecimals).first;
    }
    if (pnDecimals != NULL)
        *pnDecimals = it->second;
    return it->second >= 0;
}

// Returns TRUE when a column grew, which callers take as the sign that the whole window must be
// repainted. Only visible rows are measured, so scrolling can widen a column later. If a column
// stands at 75 and a visible cell needs 90, it becomes 90; a later cell of 80 leaves it there and
// gives FALSE.
BOOL CTickHTCTableWnd::CalcColumnWidths()
{
    CStockKey* pKey = GetStockKey();
    const int nType = GetTableType();
    const int nCount = GetColumnCount(nType);
    if (pKey == NULL || nCount == 0)
        return FALSE;
    CClientDC dc(this);
    // An equal share is the minimum for each column, so narrow text still fills the width: 300
    // pixels over 4 columns give at least 75 each.
    const int nShare = m_rcRows.Width() / nCount;
    int titles[HTC_COLUMNS] = {};
    int cells[HTC_COLUMNS] = {};
    for (int c = 0; c < nCount; ++c)
        titles[c] = std::max(GetTextWidthCached(&dc, 0, GetColumnTitle(GetColumnId(nType, c)), FALSE), nShare);
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRange(nFirst, nLast);
    const BOOL bRows = nFirst >= 0;
    if (bRows) {
        const int nFrom = std::min(nFirst, nLast);
        const int nTo = std::max(nFirst, nLast);
        for (int c = 0; c < nCount; ++c) {
            const int nId = GetColumnId(nType, c);
            for (int r = nFrom; r <= nTo; ++r) {
                int nColor = 0;
                const CString strText = GetCellText(r, nId, &nColor);
                // These columns are measured in font 0 and the others in font 1; a mismatch with
                // the font used for drawing would give wrong widths.
                const BOOL bText = nId == 1 || nId == 2 || nId == 53 || nId == 71;
                cells[c] = std::max(cells[c], GetTextWidthCached(&dc, bText ? 0 : 1, strText, TRUE));
            }
            cells[c] = std::max(cells[c], nShare);
        }
    }
    const BOOL bTitlesDiffer = !std::equal(titles, titles + HTC_COLUMNS, m_anWidth);
    const BOOL bCellsDiffer = bRows && !std::equal(cells, cells + HTC_COLUMNS, m_anWidth);
    if (!bTitlesDiffer && !bCellsDiffer)
        return FALSE;
    BOOL bChanged = FALSE;
    for (int c = 0; c < HTC_COLUMNS; ++c) {
        int nWant = m_anWidth[c];
        if (bTitlesDiffer)
            nWant = std::max(nWant, titles[c]);
        if (bCellsDiffer)
            nWant = std::max(nWant, cells[c]);
        if (nWant != m_anWidth[c]) {
            m_anWidth[c] = nWant;
            bChanged = TRUE;
        }
    }
    return bChanged;
}

// While redraw is deferred the owner pane is marked dirty instead of this window being
// invalidated.
void CTickHTCTableWnd::DirtyOrInvalidate()
{
    if (IsRedrawDeferred())
        SetOwnerPaneDirty(TRUE);
    else
        Invalidate(FALSE);
}

void CTickHTCTableWnd::PrepareBuffer()
{
    CRect rc;
    GetClientRect(&rc);
    if (!rc.IsRectEmpty())
        GetBufferDC(rc.Width(), rc.Height(), FALSE);
}

void CTickHTCTableWnd::Reload()
{
    // What the key holds: asking again would be answered by the same notice.
    ReadRows(GetSeriesCode(GetTableType()), TRUE);
    // Layout needs the new row count, UpdateScroll needs the page height from Layout, and
    // CalcColumnWidths needs the visible range from the bar. Swapping these calls would work with
    // stale values.
    RelayoutToClient();
    UpdateScroll(3);
    CalcColumnWidths();
    DirtyOrInvalidate();
}

// Widths and cached decimals belong to the previous symbol, so they are dropped before loading.
// Title and row heights are used as they stand; OnWindowStatus measures them before calling this.
void CTickHTCTableWnd::OnSymbolChange()
{
    ResetColumns();
    LoadTicks(GetSeriesCode(GetTableType()), TRUE);
    RelayoutToClient();
    UpdateScroll(1);
    CalcColumnWidths();
    if (GetModeData() != NULL)
        PrepareBuffer();
    if (CColorSet* pColors = GetColorSet(); pColors != NULL && m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.ColorSetChange(pColors->GetStyle());
    Invalidate(FALSE);
}

void CTickHTCTableWnd::OnChangeFontSize()
{
    // Widths measured in the old font would otherwise persist, as columns do not shrink by
    // themselves.
    ResetColumns();
    {
        CClientDC dc(this);
        m_nTitleHeight = GetTextHeight(&dc, 0, FALSE, TRUE);
        // The taller of the two fonts sets the row height, so cells in either font fit.
        m_nRowHeight = std::max(GetTextHeight(&dc, 0, TRUE, TRUE), GetTextHeight(&dc, 1, TRUE, TRUE));
    }
    LoadTicks(GetSeriesCode(GetTableType()), TRUE);
    RelayoutToClient();
    UpdateScroll(2);
    CalcColumnWidths();
    Invalidate(FALSE);
}

void CTickHTCTableWnd::OnColorSetChange()
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL || pColors->GetStyle() < 0)
        return;
    if (m_scrollBar.GetSafeHwnd() != NULL)
        m_scrollBar.ColorSetChange(pColors->GetStyle());
    // The old brush has to be deleted first, because an MFC GDI object must not hold a handle when
    // a new one is attached.
    m_brBack.DeleteObject();
    m_brBack.CreateSolidBrush(pColors->GetColor(kBackColor));
    Invalidate(FALSE);
}

void CTickHTCTableWnd::OnWindowStatus(BOOL bShown)
{
    CTickChildWnd::OnWindowStatus(bShown);
    if (!bShown)
        return;
    // The order is fetched before anything is loaded, since the scroll range and visible rows
    // further down depend on it.
    SyncOrderToggle(FALSE);
    ResetColumns();
    {
        CClientDC dc(this);
        m_nTitleHeight = GetTextHeight(&dc, 0, FALSE, TRUE);
        m_nRowHeight = std::max(GetTextHeight(&dc, 0, TRUE, TRUE), GetTextHeight(&dc, 1, TRUE, TRUE));
    }
    OnColorSetChange();
    OnSymbolChange();
}

// Column widths are kept here, so a refresh can widen columns but not narrow them.
void CTickHTCTableWnd::OnRefresh()
{
    LoadTicks(GetSeriesCode(GetTableType()), TRUE);
    RelayoutToClient();
    UpdateScroll(2);
    CalcColumnWidths();
    Invalidate(FALSE);
}

// Kinds 1 and 2 carry nothing that is read here and reload only when a redraw is wanted. Kinds 3
// and 6 reload if the record's symbol equals the pane's symbol text. Kinds 4 and 5 must match the
// stock key and pass their series codes on.
void CTickHTCTableWnd::OnZNDataNotify(int nKind, void* pData, BOOL bRedraw)
{
    if (nKind < 1 || nKind > 6)
        return;
    if (nKind == 1 || nKind == 2) {
        if (bRedraw)
            Reload();
        return;
    }
    if (pData == NULL)
        return;
    const CTickNotifyRecord record(nKind, pData);
    if (nKind == 3 || nKind == 6) {
        CTickPaneWnd* pPane = GetTickPaneOf(NULL);
        CString strSymbol;
        if (pPane != NULL && pPane->GetSymbolText(strSymbol) && strSymbol == record.GetSymbol())
            Reload();
        return;
    }
    if (!record.IsForKey(GetStockKey()))
        return;
    int anCodes[25] = {};
    for (int i = 0; i < record.GetCount(); ++i)
        anCodes[i] = record.GetID(i);
    OnSeriesUpdate(record.GetCount(), anCodes);
}

void CTickHTCTableWnd::OnSeriesUpdate(int nCount, const int* pnCodes)
{
    CStockKey* pKey = GetStockKey();
    const int nType = GetTableType();
    const int nCode = GetSeriesCode(nType);
    if (pKey == NULL || GetModeData() == NULL || nCode == 0)
        return;
    // A count of 0 is taken as concerning every series. Otherwise the shown table's code must be
    // listed: for type 4, a list of '+' and '*' matches on '*'.
    const BOOL bConcerns = nCount == 0 || std::find(pnCodes, pnCodes + nCount, nCode) != pnCodes + nCount;
    if (bConcerns) {
        if (IsToggleType(nType)) {
            // Taken before ReadRows appends, as ShowAppendedRows needs the last index from before
            // the update.
            const int nOldLast = static_cast<int>(m_rows.size()) - 1;
            ReadRows(nCode, FALSE);
            ShowAppendedRows(nOldLast);
        } else {
            Reload();
        }
    } else if (nType == 1 && pKey->IsQuoteUpdated()) {
        // Only the quote changed, so just the strip above the table is repainted, here the 33
        // pixels down to the top of m_rcArea.
        CRect rc;
        GetClientRect(&rc);
        rc.bottom = m_rcArea.top;
        InvalidateOrDefer(&rc);
    }
}

// The mode data holds the order and m_bDescending is a copy of it. With bFlip FALSE the copy,
// button and tooltip are brought in line; with TRUE the stored order is reversed first and the
// page is marked modified. A checked button means ascending.
void CTickHTCTableWnd::SyncOrderToggle(BOOL bFlip)
{
    CTickModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    if (bFlip)
        pData->SetSeriesDescending(!pData->GetSeriesDescending());
    m_bDescending = pData->GetSeriesDescending();
    if (m_btnOrder.GetSafeHwnd() != NULL) {
        m_btnOrder.SetCheck(m_bDescending ? 0 : 1);
        if (m_pToolTip != NULL && m_pToolTip->GetSafeHwnd() != NULL)
            AddCtrlToolTip(m_pToolTip.get(), &m_btnOrder, LoadResString(m_bDescending ? kDescendingTip : kAscendingTip));
    }
    if (bFlip) {
        if (CTickPaneWnd* pPane = GetTickPaneOf(NULL))
            pPane->SetPageModified(1);
    }
}

void CTickHTCTableWnd::OnOrderToggle()
{
    if (!IsToggleType(GetTableType()))
        return;
    SyncOrderToggle(TRUE);
    // The rows stay in tick order, so flipping needs no reload, only a new scroll range and a new
    // measurement of the rows now visible.
    UpdateScroll(6);
    CalcColumnWidths();
    Invalidate(FALSE);
}

void CTickHTCTableWnd::OnSize(UINT nType, int cx, int cy)
{
    CTickChildWnd::OnSize(nType, cx, cy);
    // Minimized or empty sizes leave the last layout untouched and only hide the bar; UpdateScroll
    // shows it again at the next real size if it is needed.
    if (nType != SIZE_MINIMIZED && cx != 0 && cy != 0) {
        Layout(cx, cy);
        UpdateScroll(4);
        CalcColumnWidths();
        PrepareBuffer();
        Invalidate(FALSE);
    } else if (m_scrollBar.GetSafeHwnd() != NULL) {
        m_scrollBar.ShowWindow(SW_HIDE);
    }
}

void CTickHTCTableWnd::OnVScroll(UINT nSBCode, UINT, CScrollBar*)
{
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    if (!m_scrollBar.GetScrollInfo(&si, SIF_ALL) || si.fMask == 0)
        return;
    const int nPos = CTickTSColumns::ScrolledPos(si, nSBCode);
    if (nPos == si.nPos)
        return;
    // The position must be set before measuring, because the visible rows are derived from the
    // bar. If a column grew, the titles move as well and the whole window is redrawn; otherwise
    // the rows area is enough.
    m_scrollBar.SetScrollPos(nPos, TRUE);
    if (CalcColumnWidths())
        Invalidate(FALSE);
    else
        PaintNow(m_rcRows);
}

void CTickHTCTableWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    UINT nCode = 0;
    if (CTickTSColumns::ScrollCodeOfKey(nChar, &nCode)) {
        // Scrolling keys are sent as scroll messages, so keyboard and mouse share the position and
        // repaint logic in OnVScroll.
        SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, 0), reinterpret_cast<LPARAM>(m_scrollBar.GetSafeHwnd()));
        return;
    }
    CTickChildWnd::OnKeyDown(nChar, nRepCnt, nFlags);
}

// Expects m_rows to hold the new ticks already while the bar still has the old range. It repaints
// as little as it can, from a single row up to the full client area.
void CTickHTCTableWnd::ShowAppendedRows(int nOldLast)
{
    const int nPage = GetPageRows();
    if (!NeedsScroll()) {
        UpdateScroll(3);
        RelayoutToClient();
        if (IsRedrawDeferred()) {
            SetOwnerPaneDirty(TRUE);
        } else if (CalcColumnWidths()) {
            Invalidate(FALSE);
        } else {
            CRect rc = m_rcRows;
            // In ascending order painting starts at the old last row, so that row is refreshed
            // too: index 4 at height 18 starts 72 pixels down. In descending order new rows push
            // the others down, so the full area is painted.
            if (!IsDescending())
                rc.top += std::max(0, nOldLast) * m_nRowHeight;
            PaintNow(rc);
        }
        return;
    }
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    // The old range has to be read here, before the relayout and UpdateScroll below replace it.
    m_scrollBar.GetScrollInfo(&si, SIF_ALL);
    const BOOL bDescending = IsDescending();
    // With position 20 and a page of 10 the last visible row is 29, so the view was at the end if
    // nOldLast is 29. In descending order the newest row is at the top, at position 0.
    const BOOL bAtEnd = nOldLast == si.nPos + static_cast<int>(si.nPage) - 1 || (bDescending && si.nPos == 0);
    // An empty old range means the bar was not in use until now, so everything is repainted.
    const BOOL bFresh = !bAtEnd && si.nPos == 0 && si.nPage == 0;
    const int nOldPage = static_cast<int>(si.nPage);
    RelayoutToClient();
    UpdateScroll(3);
    if (IsRedrawDeferred()) {
        SetOwnerPaneDirty(TRUE);
        return;
    }
    CRect rcClient;
    GetClientRect(&rcClient);
    if (CalcColumnWidths() || bFresh) {
        PaintNow(rcClient);
        return;
    }
    // Away from the newest end nothing is painted; only the layout and bar have been updated.
    if (!bAtEnd)
        return;
    const int nAdded = m_nLastRow - nOldLast;
    // Too few old rows would remain to be worth moving: with an old page of 10, 9 new rows
    // invalidate the whole area, while 8 are still scrolled.
    if (nAdded >= nOldPage - 1) {
        InvalidateRect(&m_rcRows, FALSE);
        return;
    }
    CRect rcBand = m_rcRows;
    // The band covers whole rows only, so a partial strip at the bottom is not shifted into view:
    // 5 rows of 18 use 90 of 100 pixels.
    rcBand.bottom = rcBand.top + nPage * m_nRowHeight;
    const int nShift = nAdded * m_nRowHeight;
    if (nShift > 0) {
        // Existing pixels are moved and the gap is then painted. Three new rows of 18 move the
        // band 54 pixels, up in ascending order, where only the bottom 54 are painted, or down in
        // descending order, where the whole band is.
        ScrollWindow(0, bDescending ? nShift : -nShift, &rcBand, &rcBand);
        if (bDescending) {
            PaintNow(rcBand);
        } else {
            CRect rcNew = rcBand;
            rcNew.top = rcBand.bottom - nShift;
            PaintNow(rcNew);
        }
        return;
    }
    // No row was added, but the newest one may have changed in place, so its slot alone is
    // painted: the top one in descending order, otherwise the last, which for 5 rows of 18 is 72
    // to 90 within the band.
    CRect rcSlot = rcBand;
    const int nSlot = bDescending ? 0 : nPage - 1;
    rcSlot.top = rcBand.top + nSlot * m_nRowHeight;
    rcSlot.bottom = rcSlot.top + m_nRowHeight;
    PaintNow(rcSlot);
}
