/*
 * Orders the pane's rows by one field and keeps that order in the mode data. SortByField settles
 * field and direction and asks the server for the items of all rows; when no job starts,
 * BuildSortKeys runs at once. That method subscribes the quotes, fills a text or number key per
 * row through GetSortKey, puts the rows back in list order, sorts them within their sections,
 * stores the result and moves the cursor along with its row. A row's nListPos is its lasting
 * identity throughout, because its place in m_rows changes.
 */
#include "panes/quote/QuotePaneWnd.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "panes/option/calc/TurnoverShare.h"
#include "panes/quote/QuoteModeData.h"
#include "quotedata/StockList.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kNoValue = QUOTE_NOVALUE;

BOOL IsOneOf(int nValue, std::initializer_list<int> values)
{
    return std::find(values.begin(), values.end(), nValue) != values.end();
}

BOOL IsInRange(int nValue, int nFirst, int nLast)
{
    return nValue >= nFirst && nValue <= nLast;
}

// The fields whose value stands as it is, not read back from its text.
BOOL IsPlainValueField(int nField)
{
    return IsOneOf(nField, {3, 47, 80, 144, 269, 299, 389, 390, 467, 847, 862, 976}) || IsInRange(nField, 137, 141)
        || IsInRange(nField, 358, 360);
}

// These stocks have odd shares beside board lots, so their depth volumes are compared as share
// counts.
BOOL IsOddLotStock(const CStockKey* pKey)
{
    const int nType = pKey->GetSymbolType();
    return nType == 12 || (nType == 16 && pKey->GetExchID() == 12);
}

// Factor that makes volumes of different symbol types comparable. Types 2, 3, 4 and 11 count 10000
// each, so a value of 3 becomes 30000; other types read their multiplier field.
double UnitOf(const CStockKey* pKey)
{
    const int nType = pKey->GetSymbolType();
    if (IsOneOf(nType, {2, 3, 4, 11}))
        return 10000.0;
    return pKey->GetField(MU_FIELD_MULTIPLIER);
}

// Type 12 keeps its lot size in field 176, the other types in the multiplier field.
double LotSizeOf(const CStockKey* pKey)
{
    return pKey->GetField(pKey->GetSymbolType() == 12 ? 176 : MU_FIELD_MULTIPLIER);
}

// Board lots of one field and odd shares of another as one share count.
BOOL SharesOf(const CStockKey* pKey, int nLots, int nOdd, double* pShares)
{
    const int nLotCount = pKey->GetField(nLots);
    const int nOddCount = pKey->GetField(nOdd);
    // Both parts must be present, as half a count would sort wrongly. Five lots of 1000 with 230
    // odd shares give 5230.
    if (nLotCount == kNoValue || nOddCount == kNoValue)
        return FALSE;
    *pShares = static_cast<double>(nLotCount) * LotSizeOf(pKey) + nOddCount;
    return TRUE;
}

// The bid and ask volume fields and their odd-lot counterparts.
BOOL DepthSharesOf(const CStockKey* pKey, int nField, double* pShares)
{
    const BOOL bBid = IsInRange(nField, 22, 26) || nField == 101;
    const int nFirst = bBid ? 22 : 32;
    // Type 12 has separate lot and odd fields per depth level, found by offset: field 24 is the
    // third bid level and reads 677 and 692, field 34 the third ask level and reads 687 and 697.
    if (pKey->GetSymbolType() == 12 && nField != 101 && nField != 102)
        return SharesOf(pKey, (bBid ? 675 : 685) + nField - nFirst, (bBid ? 690 : 695) + nField - nFirst, pShares);
    // Field 101 reads 22 with 1002 here, and field 102 reads 32 with 1003.
    return SharesOf(pKey, nFirst, bBid ? 1002 : 1003, pShares);
}

// The number a number field sorts by, from its raw value and its text.
BOOL NumberKeyOf(const CStockKey* pKey, int nField, int nValue, const CString& strText, double* pSortKey)
{
    if (IsPlainValueField(nField) || nField == 158) {
        *pSortKey = nValue;
        return TRUE;
    }
    // Other types simply scale by their unit. Type 12 sorts by lots with the odd shares as a
    // fraction, each of the three fields having its own odd-share field.
    if (IsOneOf(nField, {13, 51, 52})) {
        if (pKey->GetSymbolType() != 12) {
            *pSortKey = UnitOf(pKey) * nValue;
            return TRUE;
        }
        const int nOdd = nField == 13 ? 1004 : nField == 51 ? 229 : 1001;
        double dShares = 0;
        const double dLot = LotSizeOf(pKey);
        // A lot size of 0 gives no key instead of a division by zero. With a lot of 1000, 5230
        // shares become a key of 5.23.
        if (!SharesOf(pKey, nField, nOdd, &dShares) || dLot == 0)
            return FALSE;
        *pSortKey = dShares / dLot;
        return TRUE;
    }
    if (IsOneOf(nField, {14, 15, 16, 63, 64, 65})) {
        *pSortKey = UnitOf(pKey) * nValue;
        return TRUE;
    }
    if (IsInRange(nField, 22, 26) || IsInRange(nField, 32, 36) || nField == 101 || nField == 102) {
        if (IsOddLotStock(pKey))
            return DepthSharesOf(pKey, nField, pSortKey);
        *pSortKey = UnitOf(pKey) * nValue;
        return TRUE;
    }
    // Odd-lot stocks skip this case and fall through to the number read from their text.
    if ((nField == 72 || nField == 74) && !IsOddLotStock(pKey)) {
        *pSortKey = UnitOf(pKey) * nValue;
        return TRUE;
    }
    *pSortKey = std::atof(strText);
    // Text that does not begin with a number has given a key of 0 here, not a failure.
    return TRUE;
}

// With a quote-state mark the price and volume fields read their marked twins.
int MarkedField(CStockKey* pKey, int nField)
{
    // The two tables pair by index, so they must keep the same length and order: field 51 is third
    // and becomes 469, field 78 is fifth and becomes 479.
    static const int kPlain[] = {47, 48, 51, 52, 78, 79};
    static const int kMarked[] = {467, 468, 469, 470, 479, 480};
    for (size_t i = 0; i < std::size(kPlain); ++i) {
        if (kPlain[i] == nField)
            return HasQuoteStateMark(pKey) ? kMarked[i] : nField;
    }
    return nField;
}

} // namespace

// For these fields BuildSortKeys fills the row's text instead of its number, and the sort is told
// to compare texts.
BOOL CQuotePaneWnd::IsTextSortField(int nField)
{
    return IsOneOf(nField, {1, 2, 81, 99, 100, 134, 135, 155, 156, 157, 164, 207, 208, 211, 212, 393, 1000});
}

// Returns FALSE when the row has no key, with the outputs usually still at their "no value"
// defaults. Text fields answer in *pText, number fields in *pValue. Some cases return their number
// directly; the rest leave a raw value and text for the checks and NumberKeyOf below.
BOOL CQuotePaneWnd::GetSortKey(const CQuoteRow& row, CStockKey* pKey, int nField, double* pValue, CString* pText)
{
    *pText = "--";
    *pValue = QUOTE_NO_SORT_VALUE;
    const int nType = pKey->GetSymbolType();
    int nValue = kNoValue;
    switch (nField) {
    case 80:
        // Type 15 passes only with subtype 1, types 13, 14 and 18 not at all, and the other types
        // need a time field of at least 1.
        if ((nType == 15 && pKey->GetSubType() != 1) || IsOneOf(nType, {13, 14, 18})
            || pKey->GetField(MU_FIELD_TIME) < 1)
            return FALSE;
        nValue = pKey->GetFieldString(nField, *pText);
        break;
    case 103:
    case 104:
        if (nType != 17)
            return FALSE;
        // The two columns borrow other fields: 103 reads the bid and 104 the previous last price.
        nValue = pKey->GetFieldString(nField == 103 ? MU_FIELD_BID : MU_FIELD_PREVLAST, *pText);
        break;
    case 158: {
        double dStock = 0;
        if (!pKey->GetStockValue(dStock))
            return FALSE;
        // This factor table differs from UnitOf: type 8 counts 10000 as well, and types without an
        // entry count 1 instead of their multiplier.
        const double dMultiplier = IsOneOf(nType, {2, 3, 4, 8, 11}) ? 10000.0
            : nType == 15                                          ? pKey->GetField(MU_FIELD_MULTIPLIER)
                                                                   : 1.0;
        pText->Empty();
        *pValue = dMultiplier * dStock;
        return TRUE;
    }
    case 976: {
        // This field is read as a double and returns directly, so it does not pass through the
        // integer value used below.
        CString strIgnored;
        *pValue = pKey->GetDoubleFieldString(nField, strIgnored);
        pText->Empty();
        return *pValue != QUOTE_NO_SORT_VALUE;
    }
    case 159:
    case 160:
        nValue = GetTurnoverShare(m_pUnderlyingList, &m_mapUnderlyingSymbols, pKey, *pText);
        break;
    case 161:
        nValue = pKey->GetFieldString(MU_FIELD_CHANGEPCT, *pText);
        break;
    case QUOTE_KBAR_FIELD: {
        auto it = m_mapLastValues.find(row.nIndex);
        CString strLast;
        CString strOpen;
        // An entry for the row in m_mapLastValues is required, but only its presence counts; the
        // prices themselves come from the stock key.
        if (it == m_mapLastValues.end() || pKey->GetFieldString(MU_FIELD_LAST, strLast) == kNoValue
            || pKey->GetFieldString(MU_FIELD_OPEN, strOpen) == kNoValue)
            return FALSE;
        // The key is last minus open, rounded to four decimals by the trip through text: 101.5 and
        // 100 give 1.5. Differences beyond that precision therefore tie.
        pText->Format("%.4f", std::atof(strLast) - std::atof(strOpen));
        *pValue = std::atof(*pText);
        return TRUE;
    }
    case 302:
        if (nType == 13 || nType == 14)
            return FALSE;
        nValue = pKey->GetFieldString(nField, *pText);
        break;
    case QUOTE_SIGNAL_FIELD:
        // No signal data runs here, so no row has a message.
        return FALSE;
    default:
        // Derived fields have no figures of their own yet; they read "--".
        if (IsOneOf(nField, {66, 217}) || IsInRange(nField, 137, 144) || IsInRange(nField, 265, 271))
            return FALSE;
        // Only the reading goes to the marked twin; the rules below still follow the field that
        // was asked for.
        nValue = pKey->GetFieldString(MarkedField(pKey, nField), *pText);
        break;
    }
    // A text field succeeds even with an empty text, so this must come before the test for missing
    // numbers.
    if (IsTextSortField(nField))
        return TRUE;
    // A missing number can show as dashes, as empty text or as the no-value mark; any of them
    // leaves the row without a key.
    if (*pText == "--" || pText->IsEmpty() || nValue == kNoValue)
        return FALSE;
    double dKey = QUOTE_NO_SORT_VALUE;
    if (!NumberKeyOf(pKey, nField, nValue, *pText, &dKey))
        return FALSE;
    *pValue = dKey;
    return TRUE;
}

void CQuotePaneWnd::RestoreListOrder()
{
    CQuoteModeData* pData = GetModeData();
    // The partial-sort flag takes effect only while subtitles are shown.
    RestoreQuoteRowOrder(m_rows, m_nSortOrder == 1, m_bShowSubTitle && pData != NULL && pData->m_bPartialSort);
}

// Saves two parallel arrays by screen row: the row's list position and its item index. Rows with
// positions 2, 0, 1 are saved in just that order, which lets ApplySavedOrder repeat it.
void CQuotePaneWnd::StoreSortOrder(CQuoteModeData* pData)
{
    pData->m_arrSortIdxInList.resize(m_rows.size());
    pData->m_arrSortIdx.resize(m_rows.size());
    for (size_t i = 0; i < m_rows.size(); ++i) {
        pData->m_arrSortIdxInList[i] = static_cast<UINT>(m_rows[i].nListPos);
        pData->m_arrSortIdx[i] = static_cast<UINT>(m_rows[i].nIndex);
    }
}

// Works on a copy and swaps it in at the end, so a saved order that does not fit leaves m_rows as
// it was. Sizes, positions and item indexes must all agree.
BOOL CQuotePaneWnd::ApplySavedOrder(CQuoteModeData* pData)
{
    const std::vector<UINT>& positions = pData->m_arrSortIdxInList;
    const std::vector<UINT>& items = pData->m_arrSortIdx;
    if (positions.size() != m_rows.size() || items.size() != m_rows.size())
        return FALSE;
    // An order saved for another list must not move rows it does not know.
    std::vector<CQuoteRow> rows(m_rows.size());
    // Marks the positions already used, so a repeated one is refused: with three rows, 0, 0, 2
    // fails at the second 0.
    std::vector<bool> taken(m_rows.size(), false);
    for (size_t i = 0; i < positions.size(); ++i) {
        const size_t nPos = positions[i];
        if (nPos >= m_rows.size())
            return FALSE;
        // The rows may already be in another order, so the position is searched for and not used
        // as an index.
        auto it = std::find_if(m_rows.begin(), m_rows.end(),
            [nPos](const CQuoteRow& row) { return row.nListPos == static_cast<int>(nPos); });
        if (it == m_rows.end() || taken[nPos] || it->nIndex != static_cast<int>(items[i]))
            return FALSE;
        taken[nPos] = true;
        rows[i] = *it;
    }
    m_rows.swap(rows);
    return TRUE;
}

// Callers set m_nSortField and m_nSortOrder beforehand. Without mode data, a stock list or title
// columns nothing happens.
void CQuotePaneWnd::BuildSortKeys(int nField, CQuoteModeData* pData)
{
    if (pData == NULL || m_pStockList == NULL || m_pTitle->GetColumnCount() == 0)
        return;
    m_nLastSortField = m_nSortField;
    m_nRowCount = static_cast<int>(m_rows.size());
    CRect rect;
    GetClientRect(&rect);
    // Every row needs its quote for the order, not only the three screens. A
    // shown pane subscribes its screens again below, with their own table.
    const CString strAll = BuildSymbolText(0, m_nRowCount, rect.IsRectEmpty() ? &m_mapShownSymbols : NULL);
    // An existing subscription is updated under its handle; 0 means none has been made yet.
    if (m_dwQuoteList != 0)
        m_keyPool.UpdateQuoteListWithData(m_dwQuoteList, strAll, TRUE, FALSE);
    else
        m_dwQuoteList = m_keyPool.AddQuoteListWithData(strAll, TRUE, FALSE, TRUE);
    SubscribeSpots(FALSE);
    LoadSpotValues();
    RefreshLastValues(FALSE);
    SubscribeRelated(FALSE);

    const BOOL bText = IsTextSortField(nField);
    for (CQuoteRow& row : m_rows) {
        // Keys are reset before they are read, so a row whose value has gone does not sort by its
        // former one. Rows that are no symbol rows keep just this reset.
        row.dSortValue = QUOTE_NO_SORT_VALUE;
        if (!row.IsSymbolRow())
            continue;
        row.strText = "--";
        CStockKey* pKey = m_keyPool.GetPoolStockKey(row.strSymbol);
        if (pKey == NULL)
            continue;
        double dValue = QUOTE_NO_SORT_VALUE;
        CString strText;
        const BOOL bValue = GetSortKey(row, pKey, nField, &dValue, &strText);
        if (bText)
            row.strText = bValue ? strText : CString("--");
        else if (bValue)
            row.dSortValue = dValue;
    }

    int nCursorPos = -1;
    // The cursor is remembered by list position because its row number loses its meaning once the
    // rows move.
    if (m_nCurRow >= 0 && m_nCurRow < m_nRowCount)
        nCursorPos = m_rows[static_cast<size_t>(m_nCurRow)].nListPos;
    // Starting from list order makes the outcome independent of the previous sort; with order 0
    // this is already the final order.
    RestoreListOrder();
    if (m_nSortOrder == 1 || m_nSortOrder == 2)
        SortSegments(m_nSortOrder, bText);
    StoreSortOrder(pData);
    // The cursor follows its row: if the row with position 7 moves from row 3 to row 0, m_nCurRow
    // becomes 0.
    for (int i = 0; i < m_nRowCount; ++i) {
        if (m_rows[static_cast<size_t>(i)].nListPos == nCursorPos) {
            m_nCurRow = i;
            break;
        }
    }
    m_nPrevRow = m_nCurRow;

    // Order 0 means unsorted, so the field is dropped too, and TogglePartialSort then has nothing
    // to sort again.
    if (m_nSortOrder == 0)
        m_nSortField = -1;
    pData->SetSort(m_nSortField, m_nSortOrder);
    // A pane without a visible area has its order stored by now and needs no screen work.
    if (rect.IsRectEmpty())
        return;
    // Shows the page that holds the cursor: page 2 with 20 rows per screen starts at row 40,
    // before clamping.
    pData->m_nScreenStart = ClampScreenStart(GetRowsPerScreen() * std::max(GetPageOfRow(m_nCurRow), 0));
    m_nFocusGrid = GetFocusGridForRow(GetTableHeight());
    SetScrollState(-1, -1, pData->m_nScreenStart, 0);
    SubscribeRows(pData->m_nScreenStart, FALSE);
    UpdateGridRows(GetModeData());
    for (int i = 0; i < static_cast<int>(m_grids.size()); ++i)
        UpdateGrid(i, TRUE);
    SetPageModified(2);
}

void CQuotePaneWnd::SortByField(int nField, BOOL bToggle)
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL || m_pStockList == NULL || m_pTitle->GetColumnCount() == 0)
        return;
    // Repeated choices of one field step the order through 1, 2 and 0. Another field resets it to
    // 0 first and so starts at 1.
    if (bToggle) {
        if (nField != m_nSortField)
            m_nSortOrder = 0;
        m_nSortOrder = (m_nSortOrder + 1) % 3;
    }
    m_nSortField = nField;
    CString strText = BuildSymbolText(0, m_nRowCount, NULL);
    CollectUnderlyingSymbols(strText);
    if (ShowsSpotColumns())
        strText += GetUnderlyingSymbolsText(FALSE);
    // Reset before the request, so that a state left by an earlier job cannot be taken for this
    // one's.
    s_nBackProcState = QUOTE_BACKPROC_IDLE;
    s_bBackProcComplete = FALSE;
    // The rows sort once the server has every item; without it, at once.
    m_nBackProcJob = ZNBackProcAllItems(strText);
    // With a job running the rows keep their present order; field and direction are already set
    // for the sort that follows.
    if (m_nBackProcJob != 0)
        return;
    BuildSortKeys(nField, pData);
    InvalidateRows(FALSE);
}

void CQuotePaneWnd::TogglePartialSort()
{
    CQuoteModeData* pData = GetModeData();
    if (pData == NULL)
        return;
    pData->m_bPartialSort = !pData->m_bPartialSort;
    RestoreListOrder();
    SelectActiveSymbolRow();
    // Without a sort field the restored list order stands; otherwise the rows are sorted again
    // directly, without a new server job.
    if (m_nSortField >= 0)
        BuildSortKeys(m_nSortField, pData);
    UpdateGridRows(GetModeData());
    InvalidateRows(FALSE);
    SetPageModified(2);
}

void CQuotePaneWnd::SortSegments(int nOrder, BOOL bText)
{
    SortQuoteRowSections(m_rows, nOrder, bText);
}

void CQuotePaneWnd::GetSortSegments(std::vector<std::pair<int, int>>& segments) const
{
    GetQuoteRowSections(m_rows, segments);
}

BOOL CQuotePaneWnd::GetDividerRows(std::vector<int>& rows) const
{
    GetQuoteRowDividers(m_rows, rows);
    return !rows.empty();
}

// Collects the underlying symbols of the rows as a comma-separated text without repeats or a
// trailing comma. A failed lookup gives an empty text.
CString CQuotePaneWnd::GetUnderlyingSymbolsText(BOOL bScreenOnly)
{
    CQuoteModeData* pData = GetModeData();
    CString strSpots;
    if (pData == NULL || m_pStockList == NULL)
        return strSpots;
    const CString strRows = bScreenOnly ? BuildSymbolText(pData->m_nScreenStart, GetRowsPerScreen(), NULL)
                                        : BuildSymbolText(0, m_nRowCount, NULL);
    char* pRecords = NULL;
    int nRecords = 0;
    if (strRows.IsEmpty() || !ZNGetBaseAttrs(strRows, &pRecords, &nRecords, FALSE))
        return strSpots;
    const auto* pAttrs = reinterpret_cast<const ZNBaseAttr*>(pRecords);
    for (int i = 0; i < nRecords; ++i) {
        const char* pszSpot = pAttrs[i].m_szUnderlying;
        // The field has a fixed size and may be filled to its end without a terminator, so the
        // length is bounded.
        const CString strSpot(pszSpot, static_cast<int>(strnlen(pszSpot, sizeof(pAttrs[i].m_szUnderlying))));
        // Commas on both sides make whole symbols match: with "ABC," collected, ",AB," is not
        // found and AB is still added.
        if (!strSpot.IsEmpty() && ("," + strSpots).Find("," + strSpot + ",") < 0)
            strSpots += strSpot + ",";
    }
    // The lookup's buffer is released here, after the last symbol has been copied out of it.
    ZNFreeBuffer(pRecords);
    strSpots.TrimRight(',');
    return strSpots;
}
