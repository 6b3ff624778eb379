/*
 * Draws the signal list as a table and handles its scrolling, hovering, clicks and tool tips.
 * m_fields maps column positions to field numbers, so the code asks FieldAt what a column holds.
 * Rows are window rows; ItemAt adds m_nFirstRow to reach the manager's item. Names, limits and
 * formatted texts are worked out when first needed and cached in the item. A tab change selects
 * the list, rebuilds the columns and reloads from the top, while AnchorAfterInsert keeps the rows
 * in view when items are added.
 */
#include "panes/signal/SignalGridWnd.h"

#include "base/SymbolInput.h"
#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "base/QuoteFieldColors.h"
#include "outside/muGraphic/DrawFunc.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "panes/PaneWnd.h"
#include "panes/signal/SignalAlertTables.h"
#include "panes/signal/SignalModeData.h"
#include "panes/signal/SignalPaneWnd.h"
#include "pages/windows/ToolTipText.h"
#include "quotedata/QuoteFieldFormat.h"
#include "quotedata/StockMgr.h"

#include <algorithm>
#include <optional>

BEGIN_MESSAGE_MAP(CSignalGridWnd, CTableWndBase)
    ON_WM_KEYDOWN()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_MOUSEWHEEL()
    ON_WM_MOUSEMOVE()
    ON_MESSAGE(WM_MOUSELEAVE, OnMouseLeave)
    ON_WM_TIMER()
    ON_COMMAND(SIGNAL_TOP_ID, OnTop)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnToolTipText)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTW, 0, 0xFFFF, OnToolTipText)
END_MESSAGE_MAP()

namespace {

// Indexed by field number, not by position; the fallback when MeasureColumn gives 0 and no width
// is saved.
const int kDefaultWidths[SIGNAL_GRID_FIELDS] = {76, 110, 72, 70, 72, 64, 80, 240};
// The hover underline goes once the cursor has left the name for this long.
const UINT_PTR kHoverTimer = 3;
const UINT kHoverMillis = 500;

// The sizing samples of each field: the digit font's, then the text font's.
struct CColumnSample {
    // Either sample may be NULL and then adds no width.
    LPCTSTR pszDigits;
    LPCTSTR pszText;
};
const CColumnSample kSamples[SIGNAL_GRID_FIELDS] = {{"99:99:990", NULL}, {NULL, "股票名.(8888)"},
    {"0000.00", "成交..."}, {"88+88.88", "漲跌..."}, {"-00.000", "漲幅%..."}, {"9999.", "單量..."},
    {"999999.", "總量..."}, {NULL, "訊息訊息"}};

// 0 for a missing font or an empty text, so the other sample decides the column's width.
int TextWidth(CDC& dc, CFont* pFont, const CString& strText)
{
    if (pFont == NULL || strText.IsEmpty())
        return 0;
    CFont* pOld = dc.SelectObject(pFont);
    const int nWidth = dc.GetTextExtent(strText).cx;
    dc.SelectObject(pOld);
    return nWidth;
}

CSymbolTableMgr* SymbolTable()
{
    return g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
}

// nDefault also replaces MU_NOVALUE, so callers never have to test for that marker.
long LookUpValue(int nField, const CString& strSymbol, long nDefault)
{
    long value = 0;
    CSymbolTableMgr* table = SymbolTable();
    if (table != NULL && table->LookUpSymbolGetValue(nField, strSymbol, "", value) && value != MU_NOVALUE)
        return value;
    return nDefault;
}

} // namespace

// Fetches the colour set on first use and keeps the pointer until DrawBackground renews it;
// crDefault serves only while there is no set.
COLORREF CSignalGridWnd::Color(int nIndex, COLORREF crDefault)
{
    if (m_pColors == NULL)
        m_pColors = GetColorSetOf(this);
    return m_pColors != NULL ? m_pColors->GetColor(nIndex) : crDefault;
}

// Name and message take font 0, the other fields font 1. NULL without settings, so callers check
// before selecting it.
CFont* CSignalGridWnd::FontOf(int nField)
{
    if (m_pSettings == NULL)
        return NULL;
    return m_pSettings->GetFont(nField == 1 || nField == 7 ? 0 : 1);
}

// Measures m_nNarrowWidth along with the height, which is why DrawCell calls this and ignores the
// result. Without a font or window it gives 0 and leaves the measured values alone.
int CSignalGridWnd::GetTextHeight()
{
    CFont* pFont = FontOf(1);
    if (pFont == NULL || GetSafeHwnd() == NULL)
        return 0;
    // Asked for every row and header placed: measured once per text font.
    if (pFont != m_pMeasuredFont) {
        CClientDC dc(this);
        CFont* pOld = dc.SelectObject(pFont);
        m_nTextHeight = dc.GetTextExtent("國").cy;
        m_nNarrowWidth = dc.GetTextExtent("國...").cx;
        dc.SelectObject(pOld);
        m_pMeasuredFont = pFont;
    }
    return m_nTextHeight;
}

// Gives -1 outside the loaded columns, which matches no field.
int CSignalGridWnd::FieldAt(int nCol) const
{
    return nCol >= 0 && static_cast<size_t>(nCol) < m_fields.size() ? m_fields[static_cast<size_t>(nCol)] : -1;
}

// Hidden columns are added too, so a column's index equals its position in the field order and its
// index in m_fields. Positions 0 and 1 are shown whatever the selection says, unless they hold the
// message field on a tab other than 0.
void CSignalGridWnd::ReloadColumns()
{
    RemoveAllColumns();
    m_fields.clear();
    if (m_pSettings == NULL)
        return;
    const std::vector<UINT>* pWidths = NULL;
    if (m_nTab >= 0 && static_cast<size_t>(m_nTab) < m_pSettings->GetColumnWidths()->size())
        pWidths = &(*m_pSettings->GetColumnWidths())[static_cast<size_t>(m_nTab)];
    // The message column shows the alert's name, which a tab of one alert id does not need.
    const BOOL bAllTab = m_nTab == 0;
    for (int nPos = 0; nPos < m_pSettings->GetAllFieldSort()->GetSize() && nPos < SIGNAL_GRID_FIELDS; ++nPos) {
        const int nField = static_cast<int>((*m_pSettings->GetAllFieldSort())[nPos]);
        BOOL bShown = nPos < 2 || m_pSettings->IsPositionSelected(nPos) || (nField == 7 && bAllTab);
        // Comes after the general rule so that it also overrides the first two positions.
        if (nField == 7 && !bAllTab)
            bShown = FALSE;
        const int nMeasured = MeasureColumn(nField);
        int nWidth = nMeasured > 0 ? nMeasured : kDefaultWidths[std::clamp(nField, 0, SIGNAL_GRID_FIELDS - 1)];
        // A saved width wins over the measured one, but only from a set with one width per field,
        // and 0 counts as not saved.
        if (pWidths != NULL && pWidths->size() == SIGNAL_GRID_FIELDS && (*pWidths)[static_cast<size_t>(nPos)] > 0)
            nWidth = static_cast<int>((*pWidths)[static_cast<size_t>(nPos)]);
        CString title;
        // The titles are consecutive string resources: field 3 loads 42054.
        title.LoadString(static_cast<UINT>(42051 + nField));
        AddColumn(title, nWidth, bShown);
        m_fields.push_back(nField);
    }
    RecalcLayout();
}

void CSignalGridWnd::SelectList(int nTab)
{
    m_nTab = nTab;
    if (m_pManager != nullptr)
        m_pManager->SelectList(nTab);
}

// The order matters: ReloadColumns reads the new m_nTab, and Reload counts the rows of the list
// just selected.
void CSignalGridWnd::OnTabChanged(int nTab)
{
    SelectList(nTab);
    ReloadColumns();
    Reload();
}

// UpdateWindow paints at once instead of leaving the invalid area to a later paint message.
void CSignalGridWnd::ReloadNow()
{
    Reload();
    if (GetSafeHwnd() != NULL)
        UpdateWindow();
}

// Unlike Reload, this keeps the first row, such as one stored by SetFirstRow. It is put back after
// the columns and the row height are set, so that UpdateScroll checks it against the current page
// size.
void CSignalGridWnd::InitialLoad()
{
    const int nFirst = m_nFirstRow;
    ReloadColumns();
    SetRowHeightFromFont();
    // AnchorAfterInsert counts added rows from this number.
    m_nKnownRows = GetRowCount();
    m_nFirstRow = nFirst;
    UpdateScroll();
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

void CSignalGridWnd::SetRowHeightFromFont()
{
    SetRowHeight(GetTextHeight());
}

// Only stores the row; UpdateScroll brings it into range later. A negative row is ignored.
void CSignalGridWnd::SetFirstRow(int nRow)
{
    if (nRow >= 0)
        m_nFirstRow = nRow;
}

// The base window comes first, as the scroll bar and the button become its children. Both are
// created without WS_VISIBLE and with an empty rectangle.
BOOL CSignalGridWnd::Create(CWnd* pParent, const RECT& rect, UINT nID)
{
    if (!CTableWndBase::Create(pParent, rect, nID))
        return FALSE;
    const CRect rcEmpty(0, 0, 0, 0);
    CColorSet* pColors = GetColorSetOf(this);
    if (!m_keptScroll.Create(NULL, NULL, WS_CHILD | SBS_VERT, rcEmpty, this, SIGNAL_SCROLL_ID, 0,
            pColors != NULL ? pColors->GetStyle() : 0))
        return FALSE;
    if (!m_top.Create("", WS_CHILD | BS_CENTER, rcEmpty, this, SIGNAL_TOP_ID))
        return FALSE;
    EnableColumnResize(TRUE);
    EnableToolTips(TRUE);
    return TRUE;
}

SCROLLINFO CSignalGridWnd::GetScrollState() const
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL;
    info.nMin = 0;
    // The range ends at the last row's index, so 100 rows give 0 to 99.
    info.nMax = std::max(GetRowCount() - 1, 0);
    info.nPage = static_cast<UINT>(std::max(GetVisibleRows(), 0));
    info.nPos = m_nFirstRow;
    // Keeps the last page full: with 100 rows, a page of 20 and first row 90, the position becomes
    // 80.
    if (info.nMax >= static_cast<int>(info.nPage) && info.nMax + 1 < info.nPos + static_cast<int>(info.nPage))
        info.nPos = info.nMax - static_cast<int>(info.nPage) + 1;
    return info;
}

// ScrollRows does not touch m_keptScroll, so UpdateScroll has to bring it in line.
void CSignalGridWnd::OnTop()
{
    ScrollRows(11);
    UpdateScroll();
}

// Brings m_nFirstRow into range first, then copies the state to m_keptScroll and calls
// m_onScrolled, so both see the corrected row. The row goes to 0 when all rows fit or in
// borderless full screen.
void CSignalGridWnd::UpdateScroll()
{
    const int nRows = GetRowCount();
    const int nPage = GetVisibleRows();
    if (!RowsOverflow() || IsBorderlessFullScreenOf(this))
        m_nFirstRow = 0;
    else if (nRows - 1 >= nPage && nRows < m_nFirstRow + nPage)
        m_nFirstRow = nRows - nPage;
    if (m_keptScroll.GetSafeHwnd() != NULL) {
        SCROLLINFO info = GetScrollState();
        m_keptScroll.SetScrollInfo(&info, FALSE);
    }
    if (m_onScrolled)
        m_onScrolled();
}

// Gives up the reading position. The row count is taken afresh, or AnchorAfterInsert would take
// the difference between two lists for added rows.
void CSignalGridWnd::Reload()
{
    m_nFirstRow = 0;
    m_nPageKeyRow = 0;
    m_nKnownRows = GetRowCount();
    UpdateScroll();
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
}

// Added items push the shown ones down, so the first row moves by as many: with row 30 first and
// 100 rows growing to 105 it becomes 35, at most the start of the last page. At row 0 nothing
// moves and the new items come into view.
void CSignalGridWnd::AnchorAfterInsert()
{
    const int nRows = GetRowCount();
    const int nAdded = nRows - m_nKnownRows;
    m_nKnownRows = nRows;
    if (nAdded > 0 && m_nFirstRow > 0) {
        m_nFirstRow = std::min(m_nFirstRow + nAdded, std::max(nRows - GetVisibleRows(), 0));
        m_nPageKeyRow = std::min(m_nPageKeyRow + nAdded, std::max(nRows - 1, 0));
    }
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
    if (m_onScrolled)
        m_onScrolled();
}

int CSignalGridWnd::GetRowCount() const
{
    return m_pManager != nullptr ? m_pManager->GetItemCount() : 0;
}

int CSignalGridWnd::GetVisibleRows() const
{
    return GetSafeHwnd() != NULL ? RowFromY(0) : 0;
}

BOOL CSignalGridWnd::RowsOverflow() const
{
    return GetRowCount() > GetVisibleRows();
}

// Hidden columns do not count, and a total equal to the client width still fits.
BOOL CSignalGridWnd::ColumnsOverflow() const
{
    if (GetSafeHwnd() == NULL)
        return FALSE;
    int nWidth = 0;
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        const CTableColumn* pColumn = GetColumn(nCol);
        if (pColumn != NULL && pColumn->bShown)
            nWidth += pColumn->nWidth;
    }
    CRect rc;
    GetClientRect(&rc);
    return nWidth > rc.Width();
}

// Kinds 1 and 7 go up a row, 2 and 8 down a row; 3 and 4 serve the page keys, 5 and 6 the wheel, 9
// goes to a position, 11 to the top and 12 to the end. f and c are references, so the cases change
// the members directly.
void CSignalGridWnd::ScrollRows(int nKind, int nPos)
{
    const int v = GetVisibleRows();
    const int N = GetRowCount();
    int& f = m_nFirstRow;
    int& c = m_nPageKeyRow;
    switch (nKind) {
    case 1:
    case 7:
        if (f > 0)
            --f;
        break;
    case 2:
    case 8:
        if (f + v < N)
            ++f;
        break;
    case 3:
        // The page keys step from m_nPageKeyRow and set the first row from it, not the other way
        // round.
        c = std::max(c - v, 0);
        f = c;
        break;
    case 4: {
        int b = c + v;
        // Less than a page is left. With 50 rows, 20 visible and key row 20, b is 40: the first
        // row stops at 30 while the key row becomes 40, so the next page up shows row 20 first.
        if (N - b < v) {
            if (N < v) {
                f = 0;
                b = N - 1;
            } else {
                f = N - v;
                b = std::min(b, N - 1);
            }
        } else {
            f = b;
        }
        c = b;
        break;
    }
    case 5:
        f = std::max(f - v, 0);
        break;
    case 6:
        // The last page stays full: from row 15 of 50 with 20 visible, the first row becomes 30
        // and not 35. The key row is not moved.
        if (N - f - v < v)
            f = N < v ? 0 : N - v;
        else
            f += v;
        break;
    case 9:
        if (nPos >= 0) {
            int n = nPos > N ? N - c : nPos;
            n = std::max(n, 0);
            if (N > v)
                n = std::min(n, N - v);
            f = n;
        }
        break;
    case 11:
        f = 0;
        break;
    case 12:
        if (N > 0)
            f = N <= v ? 0 : N - v;
        break;
    default:
        break;
    }
    if (GetSafeHwnd() != NULL)
        Invalidate(FALSE);
    if (m_onScrolled)
        m_onScrolled();
}

// Takes a window row: row 2 with first row 30 is item 32.
SignalItemPtr CSignalGridWnd::ItemAt(int nRow) const
{
    return m_pManager != nullptr ? m_pManager->GetItem(nRow + m_nFirstRow) : nullptr;
}

// Only limits of the item's own trading day are taken, so value 169 must equal its trade date.
// Once both are set no look-up follows; until then each call tries again.
void CSignalGridWnd::FillLimits(CSignalItem& item)
{
    if ((item.m_nLimitUp != 0 && item.m_nLimitDown != 0) || SymbolTable() == NULL || item.m_strSymbol.IsEmpty())
        return;
    if (LookUpValue(169, item.m_strSymbol, 0) != item.m_nTradeDate)
        return;
    item.m_nLimitUp = static_cast<int>(LookUpValue(170, item.m_strSymbol, 0));
    item.m_nLimitDown = static_cast<int>(LookUpValue(171, item.m_strSymbol, 0));
}

// The text is cached in the item. -1 gives an empty text, and when FormatVolume finds no type the
// cache stays empty, so the next call tries again.
CString CSignalGridWnd::GetVolumeText(CSignalItem& item, BOOL bTotal)
{
    CString& cache = bTotal ? item.m_strTotalVolume : item.m_strVolume;
    const int nValue = bTotal ? item.m_nTotalVolume : item.m_nVolume;
    if (!cache.IsEmpty() || nValue == -1 || item.m_strSymbol.IsEmpty())
        return cache;
    // In lots, as the quote and tick panes show a trade; the trade unit (value
    // 186) only turns lots into shares for the volume alerts' thresholds.
    FormatVolume(item.m_strSymbol, bTotal ? 52 : 51, nValue, cache);
    return cache;
}

// strText is left as it is unless both type numbers of the symbol are found.
void CSignalGridWnd::FormatVolume(const CString& strSymbol, int nField, long long nValue, CString& strText)
{
    int nType = 0;
    long nSubType = 0;
    if (strSymbol.IsEmpty() || g_pStockMgr == NULL || !g_pStockMgr->LookUpSymbolInt(110, strSymbol, "", nType)
        || !g_pStockMgr->LookUpSymbolValue(111, strSymbol, "", nSubType))
        return;
    FormatQuoteFieldValue(strSymbol, nType, static_cast<int>(nSubType), &strText, static_cast<double>(nValue), nField, 0,
        1, NULL, FALSE);
}

// Serves both DrawCell and the tool tip. FALSE when the row has no item or the column no known
// field; the outputs then hold only their starting values.
BOOL CSignalGridWnd::GetCellText(int nRow, int nCol, CString& strText, COLORREF& crText, COLORREF& crBack,
    BOOL& bOpaque)
{
    strText.Empty();
    bOpaque = FALSE;
    crText = Color(21, RGB(220, 220, 220));
    crBack = 0;
    SignalItemPtr pItem = ItemAt(nRow);
    if (!pItem)
        return FALSE;
    CSignalItem& item = *pItem;
    const COLORREF crFlat = Color(27, RGB(230, 230, 230));
    const COLORREF crUp = Color(28, RGB(255, 64, 64));
    const COLORREF crDown = Color(29, RGB(0, 200, 0));
    auto byRef = [&](int nPrice) { return nPrice > item.m_nRefPrice ? crUp : nPrice < item.m_nRefPrice ? crDown : crFlat; };
    // A key only for a text not yet cached in the item.
    std::optional<CStockKey> key;
    auto keyReady = [&]() {
        key.emplace();
        return key->Setup(item.m_strSymbol, 0, nullptr, "", 1, FALSE);
    };
    switch (FieldAt(nCol)) {
    case 0:
        strText = item.m_strTime;
        break;
    case 1:
        FillName(item);
        strText = item.m_strName;
        // The Color calls above have already loaded m_pColors if the window has a colour set.
        crText = m_pColors != NULL ? GetSymbolColor2(item.m_strSymbol, m_pColors) : Color(25, RGB(255, 255, 0));
        // MeasureColumn sizes the name column by the longest name reported here.
        if (m_pManager != nullptr)
            m_pManager->UpdateLongestName(strText);
        break;
    case 2:
        if (item.m_strPrice.IsEmpty() && keyReady())
            key->GetPriceString(item.m_nPrice, item.m_strPrice, 0);
        strText = item.m_strPrice;
        FillLimits(item);
        // Tested first, because a missing price or reference gives no direction to colour.
        if (item.m_nPrice == 0 || item.m_nRefPrice == 0) {
            crText = crFlat;
        } else if (item.m_nLimitUp != 0 && item.m_nPrice == item.m_nLimitUp) {
            // At a limit the whole cell is filled with the direction's colour and the text takes a
            // colour of its own.
            bOpaque = TRUE;
            crBack = crUp;
            crText = Color(347, RGB(255, 255, 255));
        } else if (item.m_nLimitDown != 0 && item.m_nPrice == item.m_nLimitDown) {
            bOpaque = TRUE;
            crBack = crDown;
            crText = Color(348, RGB(255, 255, 255));
        } else {
            crText = byRef(item.m_nPrice);
        }
        break;
    case 3:
        if (item.m_strChange.IsEmpty() && keyReady())
            key->GetPriceChangeString(item.m_nPrice - item.m_nRefPrice, item.m_strChange);
        strText = item.m_strChange;
        crText = byRef(item.m_nPrice);
        break;
    case 4:
        // The smallest int marks an item without a ratio, so it must not reach the formatting
        // below.
        if (item.m_nChangeRatio == static_cast<int>(0x80000000)) {
            strText = "--";
            crText = crFlat;
            break;
        }
        if (item.m_strChangeRatio.IsEmpty() && keyReady())
            key->GetPriceChangeRatioString(item.m_nPrice, item.m_nRefPrice, item.m_strChangeRatio, 2);
        strText = item.m_strChangeRatio;
        crText = byRef(item.m_nPrice);
        break;
    case 5:
        strText = GetVolumeText(item, FALSE);
        crText = item.m_nFlag == '1' ? crDown : item.m_nFlag == '2' ? crUp : crFlat;
        break;
    case 6:
        strText = GetVolumeText(item, TRUE);
        break;
    case 7:
        strText = item.m_strAlertName;
        // Tab 0 mixes alerts and markets, so only there the values are filled in and the market is
        // added.
        if (m_nTab == 0 && m_pManager != nullptr) {
            m_pManager->FormatMessage(&item, strText);
            // Format must not read the string it is writing, hence the temporary copy.
            strText.Format("%s(%s)", (LPCTSTR)CString(strText), (LPCTSTR)item.m_strMarketName);
        }
        if (m_pAlertTables != nullptr)
            crText = Color(m_pAlertTables->GetMessageColorIndex(item.m_strAlertID), crText);
        break;
    default:
        return FALSE;
    }
    return TRUE;
}

void CSignalGridWnd::DrawBackground(CDC* pDC, const RECT* pRect)
{
    // Each paint starts here: it takes the colour set in use now.
    m_pColors = GetColorSetOf(this);
    pDC->FillSolidRect(pRect, Color(20, RGB(0, 0, 0)));
}

void CSignalGridWnd::DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC)
{
    CRect fill = *pRect;
    fill.DeflateRect(1, 1);
    pDC->FillSolidRect(&fill, Color(50, RGB(48, 48, 48)));
    pDC->Draw3dRect(pRect, Color(52, RGB(96, 96, 96)), Color(53, RGB(16, 16, 16)));
    const CTableColumn* pColumn = GetColumn(nCol);
    if (pColumn == NULL)
        return;
    fill.DeflateRect(3, 0);
    const int nField = FieldAt(nCol);
    // Splits the fields as DrawCell does, so that each title is placed like its values.
    const UINT nFormat = nField == 0 || nField == 1 || nField == 7 ? 0x8024 : 0x8026;
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(Color(56, RGB(255, 255, 160)));
    CFont* pFont = FontOf(1);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    pDC->DrawText(pColumn->strTitle, &fill, nFormat);
    if (pOld != NULL)
        pDC->SelectObject(pOld);
}

// Draws nothing when GetCellText fails, which leaves the background showing. Text colour,
// background mode and font are put back for whatever is drawn next on the same device context.
void CSignalGridWnd::DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC)
{
    CString text;
    COLORREF crText = 0;
    COLORREF crBack = 0;
    BOOL bOpaque = FALSE;
    if (pDC == NULL || !GetCellText(nRow, nCol, text, crText, crBack, bOpaque))
        return;
    CRect rc = *pRect;
    const int nField = FieldAt(nCol);
    if (nField >= 2 && nField <= 6) {
        // 1 and 2 pixels, the 3 that MeasureColumn adds to a column's width.
        rc.left += 1;
        rc.right -= 2;
    }
    if (bOpaque)
        pDC->FillSolidRect(&rc, crBack);
    const int nOldMode = pDC->SetBkMode(TRANSPARENT);
    const COLORREF crOld = pDC->SetTextColor(crText);
    CFont* pFont = FontOf(nField);
    CFont* pOld = pFont != NULL ? pDC->SelectObject(pFont) : NULL;
    // Too narrow for one letter and the ellipsis: the ellipsis alone.
    GetTextHeight();
    const BOOL bNarrow = !text.IsEmpty() && rc.Width() < m_nNarrowWidth;
    pDC->DrawText(bNarrow ? CString("...") : text, &rc, nField >= 2 && nField <= 6 ? 0x8026 : 0x8024);
    // No triangle for an unchanged price, or when the price or its reference is 0 and the
    // difference means nothing.
    if (nField == 3 && !bNarrow) {
        SignalItemPtr pItem = ItemAt(nRow);
        if (pItem && pItem->m_nPrice != pItem->m_nRefPrice && pItem->m_nPrice != 0 && pItem->m_nRefPrice != 0)
            CDrawFunc::DrawTriangle(pDC, GetTriangleRect(pDC, rc, text), crText, pItem->m_nPrice > pItem->m_nRefPrice);
    }
    // Must come before the font is put back, as the underline is as long as the name measured in
    // it, at most up to the cell's edge.
    if (nField == 1 && nRow == m_nHoverRow) {
        const int nRight = std::min<int>(rc.left + pDC->GetTextExtent(text).cx, rc.right);
        pDC->FillSolidRect(CRect(rc.left, rc.bottom - 2, nRight, rc.bottom - 1), crText);
    }
    if (pOld != NULL)
        pDC->SelectObject(pOld);
    pDC->SetTextColor(crOld);
    pDC->SetBkMode(nOldMode);
}

// Places the mark left of the change text with two digits' width to spare. With digits 16 pixels
// high it starts 4 below the cell's top and is 9 high. An empty rectangle comes back without a
// font.
CRect CSignalGridWnd::GetTriangleRect(CDC* pDC, const CRect& cell, const CString& strChange)
{
    CFont* pDigits = FontOf(3);
    if (pDC == NULL || pDigits == NULL)
        return CRect();
    CFont* pOld = pDC->SelectObject(pDigits);
    const int nDigitHeight = pDC->GetTextExtent("8").cy;
    CRect rc;
    rc.left = cell.right - pDC->GetTextExtent(strChange + "88").cx;
    rc.top = cell.top + nDigitHeight / 4;
    rc.bottom = rc.top + nDigitHeight * 3 / 5;
    rc.right = rc.left + pDC->GetTextExtent("W").cx;
    pDC->SelectObject(pOld);
    return rc;
}

// The wider of the two samples decides, each measured in its own font. The longest name and the
// manager's message sample replace the fixed texts once there are any. 0 means it could not
// measure, and ReloadColumns then takes the default.
int CSignalGridWnd::MeasureColumn(int nField)
{
    if (m_pSettings == NULL || nField < 0 || nField >= SIGNAL_GRID_FIELDS || GetSafeHwnd() == NULL)
        return 0;
    CClientDC dc(this);
    CString text = kSamples[nField].pszText != NULL ? kSamples[nField].pszText : "";
    if (nField == 1 && m_pManager != nullptr && !m_pManager->GetLongestName().IsEmpty())
        text = m_pManager->GetLongestName();
    if (nField == 7 && m_pManager != nullptr && !m_pManager->GetMessageSample().IsEmpty())
        text = m_pManager->GetMessageSample();
    const int nDigits = kSamples[nField].pszDigits != NULL ? TextWidth(dc, m_pSettings->GetFont(1), kSamples[nField].pszDigits) : 0;
    // The sample fits inside the cell's margins and the value cells' narrowing.
    return std::max(nDigits, TextWidth(dc, m_pSettings->GetFont(0), text)) + 2 * kCellMargin + 3;
}

// Hidden columns stay 0, which ReloadColumns reads as no saved width, so such a column is measured
// when it is shown again.
std::vector<UINT> CSignalGridWnd::GetPositionWidths() const
{
    std::vector<UINT> widths(SIGNAL_GRID_FIELDS, 0);
    for (int nCol = 0; nCol < GetColumnCount() && nCol < SIGNAL_GRID_FIELDS; ++nCol) {
        const CTableColumn* pColumn = GetColumn(nCol);
        if (pColumn != NULL && pColumn->bShown)
            widths[static_cast<size_t>(nCol)] = static_cast<UINT>(std::max(pColumn->nWidth, 0));
    }
    return widths;
}

// Fits one column and keeps the tab's other saved widths. A saved set needs a width for each
// field, so a tab without one gets the measured widths of all its shown columns.
void CSignalGridWnd::FitColumn(int nPos)
{
    if (m_pSettings == NULL || nPos < 0 || nPos >= SIGNAL_GRID_FIELDS || nPos >= GetColumnCount())
        return;
    std::vector<UINT> measured(SIGNAL_GRID_FIELDS, 0);
    for (int nCol = 0; nCol < GetColumnCount() && nCol < SIGNAL_GRID_FIELDS; ++nCol) {
        const CTableColumn* pColumn = GetColumn(nCol);
        if (pColumn != NULL && pColumn->bShown)
            measured[static_cast<size_t>(nCol)] = static_cast<UINT>(MeasureColumn(FieldAt(nCol)));
    }
    std::vector<UINT> widths = measured;
    if (m_nTab >= 0 && static_cast<size_t>(m_nTab) < m_pSettings->GetColumnWidths()->size()
        && (*m_pSettings->GetColumnWidths())[static_cast<size_t>(m_nTab)].size() == SIGNAL_GRID_FIELDS) {
        widths = (*m_pSettings->GetColumnWidths())[static_cast<size_t>(m_nTab)];
        widths[static_cast<size_t>(nPos)] = measured[static_cast<size_t>(nPos)];
    }
    m_pSettings->SetColumnWidths(m_nTab, widths);
    // The new width takes effect here, as ReloadColumns reads it back from the settings.
    ReloadColumns();
}

// Only the name's text counts, not the whole cell: a name of 60 pixels in a cell of 110 leaves the
// right 50 without effect.
BOOL CSignalGridWnd::IsOverName(int nRow, const CRect& cell, CPoint point)
{
    SignalItemPtr pItem = ItemAt(nRow);
    CFont* pFont = FontOf(1);
    if (m_pManager == nullptr || m_pSettings == NULL || !pItem || pFont == NULL || GetSafeHwnd() == NULL)
        return FALSE;
    // The name may not have been painted yet, and an empty one would have no width to hit.
    FillName(*pItem);
    CClientDC dc(this);
    CRect name = cell;
    name.right = std::min<int>(cell.left + TextWidth(dc, pFont, pItem->m_strName), cell.right);
    return name.PtInRect(point);
}

// Falls back to the symbol itself, so a row without a known name can still be read and clicked.
void CSignalGridWnd::FillName(CSignalItem& item)
{
    if (item.m_strName.IsEmpty())
        item.m_strName = GetSymbolDisplayNameEx(item.m_strSymbol, "", TRUE, TRUE);
    if (item.m_strName.IsEmpty())
        item.m_strName = item.m_strSymbol;
}

// The name column can stand at any position, so the columns are searched for it.
void CSignalGridWnd::InvalidateNameCell(int nRow)
{
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        CRect cell;
        if (FieldAt(nCol) == 1 && GetCellRect(nRow, nCol, &cell))
            InvalidateRect(&cell, FALSE);
    }
}

// Repaints just the old and the new name cell. The timer runs only while a row is underlined; a
// call for the same row returns early and leaves it running.
void CSignalGridWnd::SetHoverRow(int nRow)
{
    if (nRow == m_nHoverRow)
        return;
    if (m_nHoverRow >= 0)
        InvalidateNameCell(m_nHoverRow);
    m_nHoverRow = nRow;
    KillTimer(kHoverTimer);
    if (nRow >= 0) {
        InvalidateNameCell(nRow);
        SetTimer(kHoverTimer, kHoverMillis, NULL);
    }
    UpdateWindow();
}

// Both the mouse and the timer end up here, so they judge by the same hit test.
void CSignalGridWnd::UpdateHover(CPoint point)
{
    int nRow = -1;
    CRect cell;
    const BOOL bOnName = HitName(point, nRow, cell);
    SetHoverRow(bOnName ? nRow : -1);
}

void CSignalGridWnd::OnMouseMove(UINT nFlags, CPoint point)
{
    // Windows drops the tracking once it has sent WM_MOUSELEAVE, so each move asks for it again.
    TRACKMOUSEEVENT track = {sizeof(TRACKMOUSEEVENT), TME_LEAVE, GetSafeHwnd(), 1};
    ::TrackMouseEvent(&track);
    UpdateHover(point);
    CTableWndBase::OnMouseMove(nFlags, point);
}

LRESULT CSignalGridWnd::OnMouseLeave(WPARAM, LPARAM)
{
    SetHoverRow(-1);
    return 0;
}

void CSignalGridWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kHoverTimer) {
        CTableWndBase::OnTimer(nIDEvent);
        return;
    }
    // Reads where the cursor is now, since rows can change under a resting cursor that sends no
    // mouse message.
    CPoint point;
    ::GetCursorPos(&point);
    ScreenToClient(&point);
    UpdateHover(point);
}

void CSignalGridWnd::OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags)
{
    // The keys scroll only when there is something to scroll to, but each key press still goes on
    // to the base class.
    if (RowsOverflow()) {
        const std::pair<UINT, int> keys[] = {
            {VK_PRIOR, 3}, {VK_NEXT, 4}, {VK_END, 12}, {VK_HOME, 11}, {VK_UP, 1}, {VK_DOWN, 2}};
        for (const auto& [nKey, nKind] : keys)
            if (nChar == nKey)
                ScrollRows(nKind);
    }
    CTableWndBase::OnKeyDown(nChar, nRepCnt, nFlags);
}

BOOL CSignalGridWnd::OnMouseWheel(UINT, short zDelta, CPoint)
{
    // One page a turn, whatever the number of notches.
    if (RowsOverflow() && zDelta / 120 != 0)
        ScrollRows(zDelta > 0 ? 5 : 6);
    // A delta of 60 divides to 0 and scrolls nothing, yet the message counts as handled.
    return TRUE;
}

// The order of the tests matters: HitTestCell fills the row, column and cell that the later ones
// read. The cell's left and right edges do not count as a hit.
BOOL CSignalGridWnd::HitName(CPoint point, int& nRow, CRect& cell)
{
    int nCol = -1;
    return HitTestCell(point.x, point.y, &nRow, &nCol, &cell) && FieldAt(nCol) == 1 && point.x > cell.left
        && point.x < cell.right && IsOverName(nRow, cell, point);
}

SignalItemPtr CSignalGridWnd::ItemOnName(CPoint point)
{
    int nRow = -1;
    CRect cell;
    return HitName(point, nRow, cell) ? ItemAt(nRow) : nullptr;
}

void CSignalGridWnd::OnLButtonDown(UINT nFlags, CPoint point)
{
    auto* pPane = dynamic_cast<CPaneWnd*>(GetParent());
    // pItem shares ownership, so the symbol stays valid during the call even if the list changes
    // meanwhile.
    if (SignalItemPtr pItem = ItemOnName(point); pItem && pPane != NULL)
        pPane->BroadcastSymbol(&pItem->m_strSymbol, 0, TRUE, CString(), TRUE, 0);
    CTableWndBase::OnLButtonDown(nFlags, point);
}

// Windows sends a button-down before the double click, so OnLButtonDown has already handled the
// first press by now.
void CSignalGridWnd::OnLButtonDblClk(UINT nFlags, CPoint point)
{
    auto* pPane = dynamic_cast<CSignalPaneWnd*>(GetParent());
    if (SignalItemPtr pItem = ItemOnName(point); pItem && pPane != NULL)
        pPane->OpenSymbolLink(pItem->m_strSymbol);
    CTableWndBase::OnLButtonDblClk(nFlags, point);
}

// Packs the cell into the id: row 12, column 3 gives 12003, and OnToolTipText gets row 12 back by
// dividing by 1000. Cells thus have different ids. -1, no tip, also covers rows below the last
// item.
INT_PTR CSignalGridWnd::OnToolHitTest(CPoint point, TOOLINFO* pTI) const
{
    int nRow = -1;
    int nCol = -1;
    CRect cell;
    if (m_pManager == nullptr || pTI == NULL || !HitTestCell(point.x, point.y, &nRow, &nCol, &cell)
        || nRow + m_nFirstRow >= GetRowCount())
        return -1;
    pTI->hwnd = GetSafeHwnd();
    pTI->uId = static_cast<UINT_PTR>(nRow * 1000 + nCol);
    pTI->rect = cell;
    // The control asks for the text through TTN_NEEDTEXT, so it is built only when a tip is
    // needed.
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return static_cast<INT_PTR>(pTI->uId);
}

// Sets a maximum width on each request, because a tool tip control shows several lines only when
// it has one. Returns TRUE even without a text, which ends the handling.
BOOL CSignalGridWnd::OnToolTipText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (m_pManager == nullptr || m_pSettings == nullptr)
        return TRUE;
    ::SendMessage(pNMHDR->hwndFrom, TTM_SETMAXTIPWIDTH, 0, 32767);
    FillToolTipText(pNMHDR, GetTooltipText(static_cast<int>(pNMHDR->idFrom / 1000)));
    return TRUE;
}

// Gives a line for each shown column except the message. GetCellText supplies the whole text, also
// where the cell is so narrow that it shows only an ellipsis.
CString CSignalGridWnd::GetTooltipText(int nRow)
{
    CString tip;
    SignalItemPtr pItem = ItemAt(nRow);
    if (!pItem)
        return tip;
    for (int nCol = 0; nCol < GetColumnCount(); ++nCol) {
        const CTableColumn* pColumn = GetColumn(nCol);
        const int nField = FieldAt(nCol);
        if (pColumn == NULL || !pColumn->bShown || nField == 7)
            continue;
        CString text;
        COLORREF crText = 0;
        COLORREF crBack = 0;
        BOOL bOpaque = FALSE;
        GetCellText(nRow, nCol, text, crText, crBack, bOpaque);
        CString title = pColumn->strTitle;
        // Drops the bracketed part of the name: "ABC(1234)" becomes "ABC".
        if (nField == 1 && text.Find('(') >= 0)
            text = text.Left(text.Find('('));
        // The percent sign moves from the title to the value: "Chg%" with 1.25 gives "Chg :
        // 1.25%".
        if (nField == 4) {
            title.Remove('%');
            tip.AppendFormat("%s :  %s%%\r", (LPCTSTR)title, (LPCTSTR)text);
        } else {
            tip.AppendFormat("%s :  %s\r", (LPCTSTR)title, (LPCTSTR)text);
        }
    }
    return tip;
}
