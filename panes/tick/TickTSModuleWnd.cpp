/*
 * Turns the base trade list into a framed, filterable table for symbols of type MM_SYMBOL_TYPE,
 * with seven columns of its own. RebuildRows applies the filters and splits the trades into shown
 * rows and a side list of paired ticks that carry the same deal number. While drawing,
 * ResolveRowMatch looks up the pair of each row and leaves it in m_nMatchedTick and m_nRowStatus,
 * which CellText and the colour methods then read, so it must run before the row's cells. Filters
 * arrive as window messages or as a saved state text, and each accepted change ends in Reload.
 */
#include "panes/tick/TickTSModuleWnd.h"

#include "base/TextUtil.h"
#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/tick/MoneyMarketFilter.h"
#include "panes/tick/TickChartChequeRateModuleWnd.h"
#include "panes/tick/TickModeData.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CTickTSModuleWnd, RUVBaseWnd)

BEGIN_MESSAGE_MAP(CTickTSModuleWnd, RUVBaseWnd)
    ON_MESSAGE(WM_MM_FILTER_TEXT, OnSetFilterText)
    ON_MESSAGE(WM_MM_RELOAD_ROWS, OnReloadRows)
    ON_MESSAGE(WM_MM_SELECT_KIND, OnSelectKind)
END_MESSAGE_MAP()

namespace {
// The four extra fields directly follow the deal number. DrawCell relies on this when it tests the
// range from MU_FIELD_DEALID to kStatus, so a new field in between would also count as one drawn
// here.
const int kCategory = MU_FIELD_DEALID + 1;
const int kKind = MU_FIELD_DEALID + 2;
const int kTerm = MU_FIELD_DEALID + 3;
const int kStatus = MU_FIELD_DEALID + 4;
const int kMoneyColumns[] = {MU_FIELD_TIME, kCategory, kKind, kTerm, MU_FIELD_TICKVOL, MU_FIELD_LAST, kStatus};
// Category and kind values start at 1 and are added to these bases, so category 1 loads 60170.
// Status starts at 0, so status 0 loads 60190 itself.
const UINT kFirstCategoryText = 60169;
const UINT kFirstKindText = 60179;
const UINT kFirstStatusText = 60190;
const UINT kOutOfRangeText = 39128;
const UINT kWidestCategoryText = 60174;
const UINT kWidestKindText = 60181;
const UINT kRateTitle = 39024;
const UINT kVolumeTitle = 39023;
// The title row is this much taller than the plain lists'.
const int kTitleExtra = 6;
const int kMinGap = 10;
const int kMaxGap = 70;
const double kMillion = 1000000.0;

// A result of 0 tells GetColumnTitle that the field has no fixed title here and that it should
// look further.
int FieldTitleID(int nField)
{
    switch (nField) {
    case MU_FIELD_DEALID: return 39019;
    case kCategory: return 39020;
    case kKind: return 39021;
    case kTerm: return 39022;
    case kStatus: return 39025;
    default: return 0;
    }
}

BOOL IsLeftAligned(int nField)
{
    return nField == MU_FIELD_TIME || nField == MU_FIELD_DEALID || nField == kCategory || nField == kKind
        || nField == kStatus;
}
} // namespace

CTickTSModuleWnd::CTickTSModuleWnd()
{
    // The column list must fit a layout row, and its class must be a valid row number. Both are
    // checked when compiling, so a longer list cannot write past the table.
    static_assert(std::size(kMoneyColumns) <= RUV_MAX_COLUMNS && MM_COLUMN_CLASS < TS_LAYOUT_COUNT);
    // The row is cleared first, so places after the last column hold 0 and no field from the
    // base's layout.
    std::fill(std::begin(m_aColumnIds[MM_COLUMN_CLASS]), std::end(m_aColumnIds[MM_COLUMN_CLASS]), 0);
    std::copy(std::begin(kMoneyColumns), std::end(kMoneyColumns), m_aColumnIds[MM_COLUMN_CLASS]);
    m_anColumnCount[MM_COLUMN_CLASS] = static_cast<int>(std::size(kMoneyColumns));
}

int CTickTSModuleWnd::GetLayoutIndex(int nSymbolType)
{
    return nSymbolType == MM_SYMBOL_TYPE ? MM_COLUMN_CLASS : RUVBaseWnd::GetLayoutIndex(nSymbolType);
}

CString CTickTSModuleWnd::GetColumnTitle(int nColumnId)
{
    if (const int nID = FieldTitleID(nColumnId))
        return LoadResString(static_cast<UINT>(nID));
    CStockKey* pKey = GetStockKey();
    // Price and volume have other titles for this symbol type only; other symbols keep the base's
    // wording.
    if (pKey != NULL && pKey->GetSymbolType() == MM_SYMBOL_TYPE) {
        if (nColumnId == MU_FIELD_LAST)
            return LoadResString(kRateTitle);
        if (nColumnId == MU_FIELD_TICKVOL)
            return LoadResString(kVolumeTitle);
    }
    return RUVBaseWnd::GetColumnTitle(nColumnId);
}

CRect CTickTSModuleWnd::GetHeaderRect(CDC* pDC, BOOL bReserve)
{
    CRect rc = RUVBaseWnd::GetHeaderRect(pDC, bReserve);
    rc.bottom += kTitleExtra;
    return rc;
}

// Divides by the number of columns, not by the gaps between them. With a header of 800, widths
// adding up to 450 and seven columns, each column gets 50 more.
int CTickTSModuleWnd::GetColumnGap(CRect rcHeader, CRect, int nColumns)
{
    if (nColumns <= 0)
        return kMinGap;
    int nSum = 0;
    for (int w : m_anColumnWidth)
        nSum += w;
    // Every column, the last too, gets its share: the table's right edge stays off the frame.
    return std::clamp((rcHeader.Width() - nSum) / nColumns, kMinGap, kMaxGap);
}

// A rate of 0 or below is treated as no rate and shows the out-of-range text.
CString CTickTSModuleWnd::RateText(CStockAttr* pAttr, int nRate)
{
    return nRate > 0 ? CTickChartChequeRateModuleWnd::RateText(pAttr, nRate) : LoadResString(kOutOfRangeText);
}

// Shows the amount in millions with two decimals: a volume of 2500 with a multiplier of 1000 gives
// "2.50".
CString CTickTSModuleWnd::VolumeText(CStockKey* pKey, int nVolume)
{
    if (pKey == NULL || nVolume == 0 || nVolume == MU_NOVALUE)
        return LoadResString(kOutOfRangeText);
    const int nUnit = pKey->GetField(MU_FIELD_MULTIPLIER);
    CString strText;
    // The cast makes the product a double, so a large volume times the multiplier does not
    // overflow an int. A multiplier without a value counts as 0.
    strText.Format("%.*f", 2, (nUnit == MU_NOVALUE ? 0.0 : nUnit) * static_cast<double>(nVolume) / kMillion);
    return strText;
}

CString CTickTSModuleWnd::FieldText(int nField, int nValue)
{
    if (nField == kCategory && nValue >= 1 && nValue <= MM_CATEGORIES)
        return LoadResString(kFirstCategoryText + static_cast<UINT>(nValue));
    if (nField == kKind && nValue >= 1 && nValue <= MM_KINDS)
        return LoadResString(kFirstKindText + static_cast<UINT>(nValue));
    if (nField == kStatus && nValue >= 0 && nValue <= 2)
        return LoadResString(kFirstStatusText + static_cast<UINT>(nValue));
    return LoadResString(kOutOfRangeText);
}

// Gives the tick whose fields a row displays: the match while one is set, else the row's own. The
// index is checked first, so a bad row yields -1 even during a match.
int CTickTSModuleWnd::ShownTick(int nRowIndex) const
{
    if (nRowIndex < 0 || nRowIndex >= static_cast<int>(m_aryDisplayRows.size()))
        return -1;
    return m_nMatchedTick != -1 ? m_nMatchedTick : m_aryDisplayRows[static_cast<size_t>(nRowIndex)];
}

// Builds the text for both measuring and drawing, so column widths agree with what is painted. It
// reads the current match, so outside DrawRows it describes the row's own tick.
CString CTickTSModuleWnd::CellText(int nRowIndex, int nField)
{
    CStockKey* pKey = GetStockKey();
    const int nTick = ShownTick(nRowIndex);
    if (pKey == NULL || nTick < 0)
        return CString();
    CString strText;
    switch (nField) {
    case MU_FIELD_TIME:
        // The time stays that of the row's own trade, even when the other columns come from its
        // match.
        GetRowFieldString(m_aryDisplayRows[static_cast<size_t>(nRowIndex)], nField, strText, 0);
        return strText;
    case MU_FIELD_LAST: return RateText(pKey, GetRowField(nTick, nField));
    case MU_FIELD_TICKVOL: return VolumeText(pKey, GetRowField(nTick, nField));
    case kCategory:
    case kKind: return FieldText(nField, GetRowField(nTick, nField));
    case kStatus:
        strText = FieldText(nField, m_nRowStatus);
        // For status 2 with a match, the matched trade's time is added in brackets, as in
        // "(10:15:30)" after the status text.
        if (m_nRowStatus == 2 && m_nMatchedTick != -1) {
            CString strTime;
            GetRowFieldString(m_nMatchedTick, MU_FIELD_TIME, strTime, 0);
            strText += "(" + strTime + ")";
        }
        return strText;
    default:
        GetRowFieldString(nTick, nField, strText, 0);
        return strText;
    }
}

// Starts from the base's widths and replaces those whose text this class makes differently. Time
// and term keep the base's result.
std::pair<std::vector<int>, BOOL> CTickTSModuleWnd::CalcRowWidths()
{
    std::pair<std::vector<int>, BOOL> widths = RUVBaseWnd::CalcRowWidths();
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL || GetLayoutIndex(pKey->GetSymbolType()) != MM_COLUMN_CLASS)
        return widths;
    int nFirst = -1;
    int nLast = -1;
    GetVisibleRowRange(TRUE, nFirst, nLast);
    CClientDC dc(this);
    for (size_t c = 0; c < std::size(kMoneyColumns); ++c) {
        const int nField = kMoneyColumns[c];
        if (nField == kCategory || nField == kKind || nField == kStatus) {
            // These columns are sized by a fixed sample instead of their contents, so they keep
            // their width while scrolling. The status sample includes the bracketed time that
            // CellText may add.
            const CString strProbe = nField == kCategory ? LoadResString(kWidestCategoryText)
                : nField == kKind                        ? LoadResString(kWidestKindText)
                                                         : LoadResString(kFirstStatusText) + "(99:99:99)";
            widths.first[c] = GetTextWidthCached(&dc, 0, strProbe, TRUE);
            continue;
        }
        if (nField != MU_FIELD_LAST && nField != MU_FIELD_TICKVOL)
            continue;
        int nWidest = 0;
        // Measures only the visible rows. With no visible row nFirst is -1, the loop does not run
        // and the width is 0.
        for (int i = nFirst; i >= 0 && i <= nLast && i < GetRowCount(); ++i)
            nWidest = std::max(nWidest, GetTextWidthCached(&dc, 1, CellText(i, nField), TRUE));
        widths.first[c] = nWidest;
    }
    // The flag must be worked out again, since the base compared its own widths before they were
    // replaced here.
    widths.second = widths.first != m_anColumnWidth;
    return widths;
}

// Status 0 alternates by row number, so rows 0, 2 and 4 share one colour and 1, 3 and 5 the other.
// A result of 0 means that the status has no colour of its own.
int CTickTSModuleWnd::RowColorIndex(int nStatus, int nRow)
{
    switch (nStatus) {
    case 0: return nRow % 2 == 0 ? MM_COLOR_ROW_EVEN : MM_COLOR_ROW_ODD;
    case 1: return MM_COLOR_REVISED;
    case 2: return MM_COLOR_CANCELLED;
    default: return 0;
    }
}

// Writes *pColor even when it returns FALSE for an unknown status, using the list background. It
// is left alone only when the colour set or the pointer is missing, which is why callers fill in a
// colour beforehand.
BOOL CTickTSModuleWnd::GetRowColor(int nStatus, int nRow, COLORREF* pColor) const
{
    CColorSet* pColors = GetColorSet();
    if (pColors == NULL || pColor == NULL)
        return FALSE;
    const int nIndex = RowColorIndex(nStatus, nRow);
    *pColor = pColors->GetColor(nIndex != 0 ? nIndex : TS_COLOR_BACK);
    return nIndex != 0;
}

// Category and kind filters apply to one symbol type, the term range to all. Both ends of the
// range are included.
BOOL CTickTSModuleWnd::IsDealSelected(CStockKey* pKey, int nTick)
{
    if (pKey->GetSymbolType() == MM_SYMBOL_TYPE) {
        const int nCategory = GetRowField(nTick, kCategory);
        // The range test comes before the shift, as shifting by a negative or too large count is
        // undefined. With m_nCategories 10, bits 1 and 3 are set, so categories 1 and 3 pass and 2
        // does not.
        if (nCategory < 0 || nCategory >= MM_CATEGORY_BITS || (m_nCategories & (1u << nCategory)) == 0)
            return FALSE;
        if (m_nKindFilter != 0 && GetRowField(nTick, kKind) != m_nKindFilter)
            return FALSE;
    }
    const int nTerm = GetRowField(nTick, kTerm);
    return nTerm >= m_nMinTerm && nTerm <= m_nMaxTerm;
}

// Fills the rows in tick order. Normally status 0 trades become rows and the others go to the
// paired list. With m_bPairedOnly, status 2 trades form the paired list, and the rest become rows
// only if they share a deal number with one of them. Without a symbol the old rows stay.
void CTickTSModuleWnd::RebuildRows(BOOL)
{
    CStockKey* pKey = GetStockKey();
    if (pKey == NULL)
        return;
    m_aryDisplayRows.clear();
    m_aPairedTicks.clear();
    const int n = std::max(pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES), 0);
    m_aryDisplayRows.reserve(static_cast<size_t>(n));
    std::vector<int> candidates;
    for (int i = 0; i < n; ++i) {
        if (!IsDealSelected(pKey, i))
            continue;
        const int nStatus = GetRowField(i, kStatus);
        if (m_bPairedOnly)
            (nStatus == 2 ? m_aPairedTicks : candidates).push_back(i);
        else
            (nStatus != 0 ? m_aPairedTicks : m_aryDisplayRows).push_back(i);
    }
    // Runs after the first loop because a trade's pair may come later in the list. When
    // m_bPairedOnly is off there are no candidates and nothing is added.
    for (int nCandidate : candidates) {
        const int nID = GetRowField(nCandidate, MU_FIELD_DEALID);
        for (int nPaired : m_aPairedTicks)
            if (GetRowField(nPaired, MU_FIELD_DEALID) == nID)
                m_aryDisplayRows.push_back(nCandidate);
    }
}

// Sets the state that the row's cells are drawn from. Say row tick 4 has deal number 77 and status
// 0, and paired tick 9 has number 77 and status 2: the row then shows tick 9's values and status
// 2.
void CTickTSModuleWnd::ResolveRowMatch(int nTick)
{
    // Cleared first, so a row without a pair does not inherit the match of the row before.
    m_nMatchedTick = -1;
    if (GetStockKey() == NULL)
        return;
    m_nRowStatus = GetRowField(nTick, kStatus);
    const int nID = GetRowField(nTick, MU_FIELD_DEALID);
    const auto it = std::find_if(m_aPairedTicks.begin(), m_aPairedTicks.end(),
        [&](int nPaired) { return GetRowField(nPaired, MU_FIELD_DEALID) == nID; });
    if (it != m_aPairedTicks.end()) {
        m_nMatchedTick = *it;
        m_nRowStatus = GetRowField(*it, kStatus);
    }
}

// Centres the table when the capped gap leaves room over. With a header of 800 and seven widths
// adding up to 200, the gap stops at 70, the total is 690 and both sides move in by 55. Header and
// body get the same offset, so titles stay above their columns.
void CTickTSModuleWnd::DrawTable(CDC* pDC, CRect rcClip, CRect rcHeader, CRect rcBody, int nColumns,
    const int* pColumnIds, int nFirstRow, int nLastRow)
{
    if (pDC == NULL || GetModeData() == NULL)
        return;
    const int nGap = GetColumnGap(rcHeader, rcBody, nColumns);
    int nTotal = nGap * nColumns;
    for (int c = 0; c < nColumns; ++c)
        nTotal += m_anColumnWidth[static_cast<size_t>(c)];
    if (rcHeader.Width() > nTotal) {
        const int nOff = (rcHeader.Width() - nTotal) / 2;
        rcHeader.DeflateRect(nOff, 0);
        rcBody.DeflateRect(nOff, 0);
    }
    DrawHeader(pDC, rcClip, rcHeader, rcBody, nColumns, pColumnIds, nFirstRow, nLastRow, nGap);
    DrawRows(pDC, rcClip, rcHeader, rcBody, nColumns, pColumnIds, nFirstRow, nLastRow, nGap);
}

void CTickTSModuleWnd::DrawHeader(CDC* pDC, CRect rcClip, CRect rcHeader, CRect, int nColumns,
    const int* pColumnIds, int, int, int nGap)
{
    CTickModeData* pData = GetModeData();
    CRect rcMeet;
    if (pData == NULL || !rcMeet.IntersectRect(&rcClip, &rcHeader))
        return;
    int x = rcHeader.left;
    for (int c = 0; c < nColumns; ++c) {
        // Each cell takes its column's width and the gap, so the frames touch without empty strips
        // between them.
        const CRect rcCell(x, rcHeader.top, x + m_anColumnWidth[static_cast<size_t>(c)] + nGap, rcHeader.bottom);
        if (!rcMeet.IntersectRect(&rcCell, &rcClip))
            break;
        DrawTitleCellFrame(pDC, rcCell, pColumnIds[c], rcHeader.right);
        DrawHeaderCell(pDC, pData->GetFont(0), rcCell, pColumnIds[c], rcHeader.right);
        x = rcCell.right;
    }
}

void CTickTSModuleWnd::DrawRows(CDC* pDC, CRect rcClip, CRect, CRect rcBody, int nColumns, const int* pColumnIds,
    int nFirstRow, int nLastRow, int nGap)
{
    RowPaint paint;
    if (!BeginRows(rcClip, rcBody, nFirstRow, nLastRow, paint))
        return;
    CRect rcMeet;
    const int h = m_nRowHeight;
    int nTop = rcBody.top;
    for (int i = nFirstRow; i <= nLastRow && i < GetRowCount(); ++i, nTop += h) {
        // Must come before the row's cells, since the frame colour and each text depend on the
        // status and match found here.
        ResolveRowMatch(m_aryDisplayRows[static_cast<size_t>(i)]);
        int x = rcBody.left;
        for (int c = 0; c < nColumns; ++c) {
            const CRect rcCell(x, nTop, x + m_anColumnWidth[static_cast<size_t>(c)] + nGap, nTop + h);
            if (!rcMeet.IntersectRect(&rcCell, &rcClip))
                break;
            // The frame goes first because its rectangle is filled and would cover the text.
            DrawCellFrame(pDC, rcCell, i, pColumnIds[c], rcBody.right);
            DrawCell(pDC, paint.pDigit, paint.pText, rcCell, i, pColumnIds[c], rcBody.right, paint.nType);
            x = rcCell.right;
        }
    }
    // A match left behind would make ShownTick return that one tick for each row when widths are
    // measured next.
    m_nMatchedTick = -1;
}

void CTickTSModuleWnd::DrawFramedCell(CDC* pDC, CRect rcCell, int nRight, COLORREF crFill)
{
    // Neighbours share their lines; only a row's last cell reaches the right edge.
    rcCell.top -= 1;
    if (rcCell.right < nRight)
        rcCell.right = nRight;
    CPen pen(PS_SOLID, 1, GetSetColor(MM_COLOR_CELL_FRAME));
    CBrush brush(crFill);
    CPen* pOldPen = pDC->SelectObject(&pen);
    CBrush* pOldBrush = pDC->SelectObject(&brush);
    pDC->Rectangle(&rcCell);
    // The old pen and brush must be selected back before the local ones are destroyed, since GDI
    // objects should not be deleted while selected into a DC.
    pDC->SelectObject(pOldBrush);
    pDC->SelectObject(pOldPen);
}

void CTickTSModuleWnd::DrawTitleCellFrame(CDC* pDC, CRect rcCell, int, int nRight)
{
    if (pDC == NULL || rcCell.left > nRight)
        return;
    DrawFramedCell(pDC, rcCell, nRight, GetSetColor(MM_COLOR_TITLE_BACK));
}

void CTickTSModuleWnd::DrawCellFrame(CDC* pDC, CRect rcCell, int nRow, int, int nRight)
{
    if (pDC == NULL || rcCell.left > nRight)
        return;
    // This colour remains only when GetRowColor finds no colour set; otherwise it is overwritten.
    COLORREF crFill = GetSetColor(MM_COLOR_REVISED);
    GetRowColor(m_nRowStatus, nRow, &crFill);
    DrawFramedCell(pDC, rcCell, nRight, crFill);
}

void CTickTSModuleWnd::DrawHeaderCell(CDC* pDC, CFont* pFont, CRect rcCell, int nColumnId, int nRightLimit)
{
    if (rcCell.left > nRightLimit || pDC == NULL || pFont == NULL)
        return;
    // Cut to the limit before fitting, so the title is shortened to the part of the cell that can
    // be seen.
    rcCell.right = std::min(rcCell.right, nRightLimit);
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crText = pDC->SetTextColor(GetSetColor(MM_COLOR_TITLE_TEXT));
    const COLORREF crBack = pDC->SetBkColor(GetSetColor(MM_COLOR_TITLE_BACK));
    CString strText = GetColumnTitle(nColumnId);
    FitTextToCell(pDC, strText, rcCell, FALSE);
    pDC->DrawText(strText, &rcCell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkColor(crBack);
    pDC->SetTextColor(crText);
    pDC->SelectObject(pOld);
}

// Draws the text inside a frame that is already painted. Fields that the money table shows are
// handled here, and the rest go to the base with the smaller cell.
void CTickTSModuleWnd::DrawCell(CDC* pDC, CFont* pDigitFont, CFont* pTextFont, CRect rcCell, int nRowIndex,
    int nColumnId, int nRightLimit, int nSymbolType)
{
    // Takes one pixel off each side to keep text and its background away from the frame lines.
    rcCell.DeflateRect(1, 1);
    const BOOL bOwn = nColumnId == MU_FIELD_TIME || nColumnId == MU_FIELD_LAST || nColumnId == MU_FIELD_TICKVOL
        || (nColumnId >= MU_FIELD_DEALID && nColumnId <= kStatus);
    if (!bOwn) {
        RUVBaseWnd::DrawCell(pDC, pDigitFont, pTextFont, rcCell, nRowIndex, nColumnId, nRightLimit, nSymbolType);
        return;
    }
    const BOOL bText = nColumnId == kCategory || nColumnId == kKind || nColumnId == kStatus;
    CFont* pFont = bText ? pTextFont : pDigitFont;
    if (rcCell.left > nRightLimit || pDC == NULL || pFont == NULL || GetStockKey() == NULL)
        return;
    rcCell.right = std::min(rcCell.right, nRightLimit);
    COLORREF crBack = GetSetColor(MM_COLOR_REVISED);
    // Uses the same status and row number as DrawCellFrame, so the background behind the letters
    // matches the cell's fill.
    GetRowColor(m_nRowStatus, nRowIndex, &crBack);
    CFont* pOld = pDC->SelectObject(pFont);
    const COLORREF crOldText = pDC->SetTextColor(GetSetColor(TS_COLOR_EVEN));
    const COLORREF crOldBack = pDC->SetBkColor(crBack);
    CString strText = CellText(nRowIndex, nColumnId);
    FitTextToCell(pDC, strText, rcCell, TRUE);
    pDC->DrawText(strText, &rcCell,
        (IsLeftAligned(nColumnId) ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS);
    pDC->SetBkColor(crOldBack);
    pDC->SetTextColor(crOldText);
    pDC->SelectObject(pOld);
}

// Reads up to three parts parted by '-'. With "0,30,90-1,3-2,0" the term range becomes 30 to 90,
// categories 1 and 3 set the bits worth 2 and 8, the kind is 2 and m_bPairedOnly is turned on.
// Parts that are absent leave their filters as they were. The list itself is not rebuilt here; the
// message handler does that.
BOOL CTickTSModuleWnd::SetFilterText(const CString& strText)
{
    if (strText.IsEmpty())
        return FALSE;
    CStringArray parts;
    // Empty parts count: "a--c" is three parts.
    for (int nStart = 0;;) {
        const int nEnd = strText.Find('-', nStart);
        parts.Add(strText.Mid(nStart, (nEnd < 0 ? strText.GetLength() : nEnd) - nStart));
        if (nEnd < 0)
            break;
        nStart = nEnd + 1;
    }
    CUIntArray numbers;
    // A range needs its two bounds; without them the range before stays.
    if (CMoneyMarketFilter::SplitNumberList(parts[0], &numbers, ',') && numbers.GetSize() >= 3) {
        m_nMinTerm = static_cast<int>(numbers[1]);
        m_nMaxTerm = static_cast<int>(numbers[2]);
    }
    if (parts.GetSize() < 2)
        return TRUE;
    m_nCategories = 0;
    CMoneyMarketFilter::SplitNumberList(parts[1], &numbers, ',');
    // Numbers outside 1 to MM_CATEGORIES are passed over, which also keeps the shift within range.
    for (INT_PTR i = 0; i < numbers.GetSize(); ++i)
        if (numbers[i] >= 1 && numbers[i] <= static_cast<UINT>(MM_CATEGORIES))
            m_nCategories |= 1u << numbers[i];
    if (parts.GetSize() < 3)
        return TRUE;
    const CString& strKind = parts[2];
    // The last comma parts the kind from the paired flag. Without a comma the whole part is read
    // as the flag and the kind filter is lifted.
    const int nComma = strKind.ReverseFind(',');
    CUIntArray paired;
    // The flag is reversed: 0 turns m_bPairedOnly on and another number turns it off. A part that
    // is not a single number leaves it unchanged.
    if (CMoneyMarketFilter::SplitNumberList(strKind.Mid(nComma + 1), &paired, ',') && paired.GetSize() == 1)
        m_bPairedOnly = paired[0] == 0;
    CUIntArray kind;
    const BOOL bOne = nComma > 0 && CMoneyMarketFilter::SplitNumberList(strKind.Left(nComma), &kind, ',')
        && kind.GetSize() == 1;
    SetKindFilter(bOne ? static_cast<int>(kind[0]) : 0);
    return TRUE;
}

// An unknown kind lifts the filter, as 0 does, and the result tells the caller that it was not
// accepted.
BOOL CTickTSModuleWnd::SetKindFilter(int n)
{
    const BOOL bKnown = n >= 0 && n <= MM_KINDS;
    m_nKindFilter = bKnown ? n : 0;
    return bKnown;
}

// Categories 1 and 3 with kind 2 give "10&2", the form that SetListStateText reads back. The term
// range and m_bPairedOnly are not part of it.
CString CTickTSModuleWnd::GetListStateText() const
{
    CString strState;
    strState.Format("%u&%d", m_nCategories, m_nKindFilter);
    return strState;
}

// Checks the whole text before it changes a member, so a rejected state leaves filters and rows as
// they were.
BOOL CTickTSModuleWnd::SetListStateText(const CString& strState)
{
    const int nAmp = strState.Find('&');
    // There must be at least one character on each side of the '&'.
    if (nAmp <= 0 || nAmp == strState.GetLength() - 1)
        return FALSE;
    CUIntArray bits;
    CUIntArray kind;
    if (!CMoneyMarketFilter::SplitNumberList(strState.Left(nAmp), &bits, ',') || bits.GetSize() != 1
        || !CMoneyMarketFilter::SplitNumberList(strState.Mid(nAmp + 1), &kind, ',') || kind.GetSize() != 1
        || bits[0] >= (1u << MM_CATEGORY_BITS) || kind[0] > static_cast<UINT>(MM_KINDS))
        return FALSE;
    m_nCategories = bits[0];
    m_nKindFilter = static_cast<int>(kind[0]);
    Reload();
    return TRUE;
}

void CTickTSModuleWnd::Reload()
{
    // The rows come first, because the scroll bar and the paint after it both depend on the new
    // row count.
    RebuildRows(FALSE);
    UpdateScrollBar(3);
    Invalidate(FALSE);
    UpdateWindow();
}

// lParam points to the sender's CString, which is read during the call, so the string must live
// until the message returns. The result is 1 when the filter was taken and the list reloaded, else
// 0.
LRESULT CTickTSModuleWnd::OnSetFilterText(WPARAM, LPARAM lParam)
{
    const auto* pText = reinterpret_cast<const CString*>(lParam);
    if (pText == NULL || !SetFilterText(*pText))
        return 0;
    Reload();
    return 1;
}

LRESULT CTickTSModuleWnd::OnReloadRows(WPARAM, LPARAM)
{
    Reload();
    return 1;
}

// The kind is in the low word of wParam, and 0 shows all kinds. Unlike SetKindFilter, an unknown
// kind is refused and the present filter stays.
LRESULT CTickTSModuleWnd::OnSelectKind(WPARAM wParam, LPARAM)
{
    // A kind the market does not have would empty the list and its kept state.
    const int nKind = LOWORD(wParam);
    if (nKind > MM_KINDS)
        return 0;
    m_nKindFilter = nKind;
    Reload();
    return 1;
}
