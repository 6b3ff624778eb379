/*
 * Carries the feed's notices to the cells they touch and keeps the sort order of the tables.
 * OnZNDataNotify lets the key pools take a record first; then the rows that depend on it are
 * worked out again through the calc service and repainted. The row methods work on the shown part
 * of m_pCurGroup, where one index stands for a call and a put side by side. Sorting fills that
 * group again from the selected month or strike and reorders both sides alike. While a menu or a
 * drag holds the screen, a pending mark stands in for the repaint.
 */
#include "panes/option/OptionPaneWnd.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyRecord.h"
#include "outside/muStock/StockkeyStore.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/QuoteCellFormat.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <string_view>

namespace {

const int kKindQuote = 3;
const int kKindListChange = 6;
// Stands for an absent value. It equals the lowest int, which GetSeriesFieldValue returns for the
// same case, so SortRows can hold both kinds of result in one list of doubles.
const double kNoValue = -2147483648.0;

} // namespace

// Sends one notice down its path by kind: exchange changes reload the chain, an info notice
// refreshes computed columns, and kinds 3 to 6 carry a record for one symbol. The paths that touch
// data end in FinishNotice, which settles centring and the notice strip.
LRESULT COptionPaneWnd::OnZNDataNotify(WPARAM wParam, LPARAM lParam)
{
    if (!IsReady())
        return 0;
    ForwardDataNotify(wParam, lParam, 0);
    const int nKind = static_cast<int>(wParam);
    const void* pRecord = reinterpret_cast<const void*>(lParam);
    if (nKind == ZNS_ExchChange || nKind == ZNS_ExchSymbolChage) {
        // A hidden pane does not load the chain for nobody to see: it sets m_bReloadPending
        // instead.
        if (IsWindowVisible())
            ReloadChain(TRUE, TRUE, TRUE, TRUE, TRUE);
        else
            m_bReloadPending = TRUE;
        return 0;
    }
    if (nKind == ZNS_InfoDataChange && pRecord != NULL) {
        OnInfoDataNotice(*static_cast<const short*>(pRecord));
        FinishNotice();
        return 0;
    }
    // Kinds such as 2 or 7 end here, before their data could be read as a symbol record.
    if (nKind < kKindQuote || nKind > kKindListChange)
        return 0;
    std::string_view code;
    if (!CStockkeyStore::RecordCode(nKind, pRecord, code))
        return 0;
    // A string_view need not end in a zero, so the length goes along with the pointer.
    const CString strCode(code.data(), static_cast<int>(code.size()));
    // The pools have to take the record before any row is worked out below, because the rows look
    // up their underlying and spot keys in them.
    const BOOL bUnderlying = m_poolUnderlying.DoZNSDataNotify(nKind, pRecord) != 0;
    // A spot the shown series alone hold; pools that share a key apply a record once.
    const BOOL bSpot = m_poolSpots.DoZNSDataNotify(nKind, pRecord) != 0;
    if (bUnderlying) {
        const BOOL bFutures = IsFuturesSymbol(strCode);
        // A line's width follows its texts.
        if (strCode.CompareNoCase(m_strRefSymbolID) == 0 || bFutures) {
            LayoutSpotLine(NULL);
            InvalidateRect(&m_rcTopLine, FALSE);
        }
        if (bFutures) {
            // The differences are taken against the futures' price.
            UpdateVisibleSeriesKeys();
        }
    }
    // The symbol may be what shown series are priced on, so their computed cells follow it even
    // though the series themselves had no record.
    if (bUnderlying || bSpot)
        RefreshSeriesOfUnderlying(strCode);
    // The key always takes the record, which holds only what changed; a
    // record that changed nothing redraws nothing.
    const BOOL bChanged = m_poolSeries.DoZNSDataNotify(nKind, pRecord) != 0 || nKind == kKindQuote;
    // The spread grid shows legs and not chain rows, so type 4 leaves before the search for a row.
    if (bChanged && m_nShowType == 4) {
        OnSpreadLegQuote(strCode);
        FinishNotice();
        return 0;
    }
    BOOL bCall = TRUE;
    // A series that is not in the shown rows gives -1 and no row work; its key in the pool has
    // taken the record all the same.
    const int nSeries = bChanged && IsChainSeries(strCode) ? FindShownSeries(strCode, &bCall) : -1;
    // While a split bar of the page is dragged the rows' work waits.
    if (nSeries >= 0 && nKind != kKindQuote && IsPageSplitTracking())
        SetRedrawPending(TRUE);
    else if (nSeries >= 0)
        UpdateOptionRow(bCall, nSeries, HasChangedField(nKind, pRecord, MU_FIELD_LAST), nKind != kKindQuote);
    FinishNotice();
    return 0;
}

// Runs at the end of a notice. The test below finds the two states at odds: the at-the-money state
// is set while the notice has no rectangle, or it is gone while the rectangle still has a size.
// When they agree, the layout is left alone.
void COptionPaneWnd::FinishNotice()
{
    // A chain loaded before its spot had a price is centred once it has one.
    CentreAtTheMoney();
    // The notice comes and goes with the at-the-money series' state.
    if (IsAtTheMoneyStateSet() == m_rcNotice.IsRectEmpty()) {
        // The strip is joined with the notice's rectangle before and after RecalcLayout, so that
        // both the place the notice leaves and the place it takes are repainted. An empty
        // rectangle adds nothing to the union.
        CRect rcStrip = m_rcTopLine;
        rcStrip.UnionRect(&rcStrip, &m_rcNotice);
        RecalcLayout();
        rcStrip.UnionRect(&rcStrip, &m_rcNotice);
        InvalidateRect(&rcStrip, TRUE);
        InvalidateSelectors();
    }
}

// Tick records alone are searched for the field; another kind, or no data, answers FALSE.
BOOL COptionPaneWnd::HasChangedField(int nKind, const void* pData, int nField)
{
    return nKind == ZNS_SymbolTick && pData != NULL && MuRecordChangesField(pData, nField);
}

void COptionPaneWnd::OnInfoDataNotice(int nInfoID)
{
    if (nInfoID >= OPTION_INFO_FIRST && nInfoID <= OPTION_INFO_LAST)
        RequestComputedColumns();
}

// Works out the computed fields one by one for the shown rows of both sides, then marks their
// cells for repaint. Unlike UpdateOptionRow it leaves the row's other cells alone. Without a chain
// or a computed column there is nothing to do.
void COptionPaneWnd::RequestComputedColumns()
{
    CUIntArray fields;
    CUIntArray columns;
    if (m_pCurGroup == NULL || !CollectComputedFields(&fields, &columns, TRUE))
        return;
    int nBegin = 0;
    int nEnd = 0;
    GetShownSeries(&nBegin, &nEnd);
    for (int i = nBegin; i < nEnd; ++i) {
        for (BOOL bCall : {TRUE, FALSE}) {
            const std::vector<SERIESREC*>& list = bCall ? m_pCurGroup->calls : m_pCurGroup->puts;
            // The sides may differ in length, so a row can have a call and no put, or the other
            // way round.
            if (i >= static_cast<int>(list.size()))
                continue;
            const SERIESREC* pSeries = list[static_cast<size_t>(i)];
            CCalcFieldService* pService = GetFieldService(bCall);
            // A placeholder fills a row without a series, so no key is looked up for it.
            CStockKey* pKey = pSeries->IsPlaceholder() ? NULL : m_poolSeries.GetPoolStockKey(pSeries->szSymbol);
            if (pService != NULL && pKey != NULL && pService->FindRow(i) != NULL) {
                CString strSpot;
                pKey->GetSpotID(strSpot, 0);
                CStockKey* pSpot = strSpot.IsEmpty() ? NULL : m_poolSpots.GetPoolStockKey(strSpot);
                // The service prices the formulas on the underlying the caller gives.
                CInnerTimeValues values;
                const double dUnderlying = GetValueTexts(pSeries, &values);
                for (INT_PTR f = 0; f < fields.GetSize(); ++f)
                    pService->UpdateOptionRow(pKey, pSpot, i, NULL, values.nNum114, values.nNum151, values.strText114,
                        values.strText151, FALSE, static_cast<int>(fields[f]), dUnderlying);
            }
            // The service has its new values by now and just the painting waits. The loop goes on
            // rather than return, so that the remaining rows are worked out too.
            if (IsBusy() || m_bHoldRefresh) {
                SetRedrawPending(TRUE);
                continue;
            }
            for (INT_PTR c = 0; c < columns.GetSize(); ++c) {
                int nLine = -1;
                int nCol = -1;
                // GetSeriesCell may find no cell for the pair, and a column beyond the table's
                // count is passed over as well.
                if (GetSeriesCell(i, static_cast<int>(columns[c]), &nLine, &nCol) && nCol < GetTable(bCall)->GetColumnCount())
                    GetTable(bCall)->InvalidateCellArea(nLine, nCol);
            }
        }
    }
}

BOOL COptionPaneWnd::IsPageSplitTracking()
{
    return IsPageSplitterTracking();
}

void COptionPaneWnd::RedrawAll()
{
    if (GetSafeHwnd() == NULL)
        return;
    // A full repaint covers whatever was held back, so the pending mark is dropped.
    SetRedrawPending(FALSE);
    Invalidate(FALSE);
    UpdateWindow();
    InvalidateSelectors();
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut}) {
        pTable->Invalidate(FALSE);
        pTable->UpdateWindow();
    }
}

// Repaints the strike column and both tables at once. Unlike RedrawAll it leaves the pending mark,
// the selectors and the rest of the pane as they are.
void COptionPaneWnd::RedrawGrids()
{
    if (GetSafeHwnd() == NULL)
        return;
    InvalidateRect(&m_rcStrikeCol, TRUE);
    UpdateWindow();
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut}) {
        pTable->Invalidate(FALSE);
        pTable->UpdateWindow();
    }
}

// Two tests are used: the underlying and month combos are repainted while enabled, the side and
// futures combos while visible, since the show type hides the side combos at times.
void COptionPaneWnd::InvalidateSelectors()
{
    for (CMUCustomizeComboBox* pCombo : {&m_cboUnderlying, &m_cboMonth}) {
        if (pCombo->GetSafeHwnd() != NULL && pCombo->IsWindowEnabled())
            pCombo->Invalidate(FALSE);
    }
    for (CMUCustomizeComboBox* pCombo : {&m_cboSideChoice[0], &m_cboSideChoice[1], &m_cboFutures}) {
        if (pCombo->GetSafeHwnd() != NULL && pCombo->IsWindowVisible())
            pCombo->Invalidate(TRUE);
    }
}

// Finds the shown series that hang on the symbol, as their underlying or as their spot, and works
// out their rows again. If no computed column is on the page, nothing depends on that price and it
// returns at once.
void COptionPaneWnd::RefreshSeriesOfUnderlying(const CString& strSymbol)
{
    CUIntArray fields;
    CUIntArray columns;
    if (strSymbol.IsEmpty() || m_pCurGroup == NULL || !CollectComputedFields(&fields, &columns, FALSE))
        return;
    int nBegin = 0;
    int nShownEnd = 0;
    GetShownSeries(&nBegin, &nShownEnd);
    for (BOOL bCall : {TRUE, FALSE}) {
        const std::vector<SERIESREC*>& list = bCall ? m_pCurGroup->calls : m_pCurGroup->puts;
        // The shown range counts rows of the page and may pass the end of the shorter side: for
        // rows 10 to 30 and 25 puts the loop stops at 25.
        const int nEnd = std::min(nShownEnd, static_cast<int>(list.size()));
        for (int i = nBegin; i < nEnd; ++i) {
            const SERIESREC* pSeries = list[static_cast<size_t>(i)];
            if (!pSeries->IsPlaceholder()
                && (UnderlyingSymbolOf(pSeries).CompareNoCase(strSymbol) == 0
                    || pSeries->strSpotID.CompareNoCase(strSymbol) == 0))
                UpdateOptionRow(bCall, i, FALSE, FALSE);
        }
    }
}

// Gives the series' index in the group, or -1 if it is not among the shown rows. pCall is written
// on a hit and otherwise keeps the caller's value.
int COptionPaneWnd::FindShownSeries(const CString& strSymbol, BOOL* pCall) const
{
    if (m_pCurGroup == NULL)
        return -1;
    int nBegin = 0;
    int nShownEnd = 0;
    GetShownSeries(&nBegin, &nShownEnd);
    for (BOOL bCall : {TRUE, FALSE}) {
        const std::vector<SERIESREC*>& list = bCall ? m_pCurGroup->calls : m_pCurGroup->puts;
        const int nEnd = std::min(nShownEnd, static_cast<int>(list.size()));
        for (int i = nBegin; i < nEnd; ++i) {
            const SERIESREC* pSeries = list[static_cast<size_t>(i)];
            if (!pSeries->IsPlaceholder() && strSymbol.CompareNoCase(pSeries->szSymbol) == 0) {
                *pCall = bCall;
                return i;
            }
        }
    }
    return -1;
}

// Works out one row of one side and repaints what changed. bTick says that the record changed the
// last price. bHeldByDrag is TRUE for the feed's changes of the series itself, which also wait for
// a column drag; the refresh for an underlying passes FALSE.
void COptionPaneWnd::UpdateOptionRow(BOOL bCall, int nSeries, BOOL bTick, BOOL bHeldByDrag)
{
    // Done before the checks, so that the arbitrage cells follow even if this side has no service
    // or no series in the row.
    UpdateArbitrageCells(nSeries);
    CCalcFieldService* pService = GetFieldService(bCall);
    if (pService == NULL || m_pCurGroup == NULL)
        return;
    const std::vector<SERIESREC*>& list = bCall ? m_pCurGroup->calls : m_pCurGroup->puts;
    const int nRowKey = nSeries;
    const SERIESREC* pSeries = nRowKey < static_cast<int>(list.size()) ? list[static_cast<size_t>(nRowKey)] : NULL;
    CStockKey* pKey = pSeries != NULL && !pSeries->IsPlaceholder() ? m_poolSeries.GetPoolStockKey(pSeries->szSymbol) : NULL;
    if (pKey == NULL || pService->FindRow(nRowKey) == NULL)
        return;
    CInnerTimeValues values;
    const double dUnderlying = GetValueTexts(pSeries, &values);
    CString strSpot;
    pKey->GetSpotID(strSpot, 0);
    pService->UpdateOptionRow(pKey, strSpot.IsEmpty() ? NULL : m_poolSpots.GetPoolStockKey(strSpot), nRowKey, NULL,
        values.nNum114, values.nNum151, values.strText114, values.strText151, bTick, 0, dUnderlying);
    // A menu, or for the feed's changes a column border drag, holds the redraw.
    if (IsBusy() || (bHeldByDrag && m_bHoldRefresh)) {
        // The service already holds the new values; the mark records that the screen is still
        // behind.
        SetRedrawPending(TRUE);
        return;
    }
    // Widths come before the redraw, so that the changed cells are drawn in columns that fit their
    // new texts.
    WidenColumnsFor(pSeries, pKey);
    GetTable(bCall)->RedrawChangedCells(pService, nSeries);
    // A put's change of the feed repaints all its cells.
    if (!bCall && bHeldByDrag)
        RedrawSeries(FALSE, nSeries);
}

// Repeated clicks on one column go through order 2, then 1, then 0, which is the natural order. A
// click on another column, or on the same column of the other table, starts again at 2.
void COptionPaneWnd::ToggleSortColumn(BOOL bCall, int nColPos)
{
    const int nField = GetColumnField(nColPos);
    if (nField < 0 || m_pCurGroup == NULL)
        return;
    if (m_nSortColumn != nField || m_nSortTable != (bCall ? 1 : 0) || m_nSortOrder == 0)
        m_nSortOrder = 2;
    else
        m_nSortOrder = m_nSortOrder == 2 ? 1 : 0;
    // For order 0 the column is still set here, while the settings below receive -1; the member is
    // cleared further down, before the natural order is restored.
    m_nSortColumn = nField;
    m_nSortTable = bCall ? 1 : 0;
    if (COptionModeData* pData = GetOptionModeData()) {
        pData->SetSort(m_nSortTable, m_nSortOrder != 0 ? m_nSortColumn : -1, m_nSortOrder);
        SetPageModified(2);
    }
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut})
        pTable->InvalidateHeader(FALSE);
    if (m_nSortOrder != 0) {
        SortRows();
    } else {
        m_nSortColumn = -1;
        RestoreNaturalOrder();
    }
    // The calc service finds its rows by their index in the group, so a new order calls for the
    // lists and the computed fields to be set up again before the repaint.
    RefreshSeriesQuoteList();
    SubscribeSeriesSpots();
    RegisterComputedFields();
    RecalcLayout();
    RedrawAll();
}

// The sort reorders the group's own lists and leaves those of the month or strike untouched, so
// copying them again brings the natural order back.
void COptionPaneWnd::RestoreNaturalOrder()
{
    if (m_pCurGroup == NULL || m_pCurGroup->calls.empty())
        return;
    CopySelectedIntoGroup();
}

// Fills the group from the selected month or, failing that, from the selected strike. The lists
// hold pointers, so the group shares the series records with the selection and does not own
// copies. With neither selected it returns FALSE and the group stays as it was.
BOOL COptionPaneWnd::CopySelectedIntoGroup()
{
    if (m_pCurGroup == NULL)
        return FALSE;
    int nIndex = -1;
    if (const MONTHREC* pMonth = FindSelectedMonth(&nIndex)) {
        m_pCurGroup->strTitle = FormatMonthLabel(pMonth->szLabel, pMonth->szKind);
        m_pCurGroup->calls = pMonth->calls;
        m_pCurGroup->puts = pMonth->puts;
        return TRUE;
    }
    if (const STRIKEREC* pStrike = FindSelectedStrike(&nIndex)) {
        m_pCurGroup->strTitle = pStrike->szStrike;
        m_pCurGroup->calls = pStrike->calls;
        m_pCurGroup->puts = pStrike->puts;
        return TRUE;
    }
    return FALSE;
}

double COptionPaneWnd::GetArbitrageValue(int nRow, int nField) const
{
    const auto it = m_mapArbValues.find({nRow, nField});
    // The marker is tested before the scaling: multiplied by 1000 it would no longer compare equal
    // to kNoValue. A stored 1.25 is returned as 1250.
    if (it == m_mapArbValues.end() || it->second == kNoValue)
        return kNoValue;
    return it->second * 1000;
}

// Turns a field into a whole number that can be sorted, or the lowest int where there is none.
// Formula fields are worked out against the underlying; other fields are read from the key.
// nRowKey matters for the formula fields alone.
int COptionPaneWnd::GetSeriesFieldValue(CStockKey* pKey, int nRowKey, int nField)
{
    const int kNoNumber = static_cast<int>(0x80000000);
    if (pKey == NULL)
        return kNoNumber;
    CString strText;
    if (IsOptionFormulaField(nField)) {
        // The row key is the series' row in its natural order.
        const std::vector<SERIESREC*>* pList = NULL;
        int nIndex = -1;
        // The lists of the selection are used and not the group's, because those keep the natural
        // order that nRowKey counts in. m_nSortTable picks the side, so the key has to belong to
        // the table being sorted.
        if (const MONTHREC* pMonth = FindSelectedMonth(&nIndex))
            pList = m_nSortTable ? &pMonth->calls : &pMonth->puts;
        else if (const STRIKEREC* pStrike = FindSelectedStrike(&nIndex))
            pList = m_nSortTable ? &pStrike->calls : &pStrike->puts;
        if (pList == NULL || nRowKey < 0 || nRowKey >= static_cast<int>(pList->size()))
            return kNoNumber;
        const SERIESREC* pSeries = (*pList)[static_cast<size_t>(nRowKey)];
        const double d = pKey->GetOptFieldString(
            nField, m_poolUnderlying.GetPoolStockKey(UnderlyingSymbolOf(pSeries)), kNoValue, strText);
        if (d == kNoValue || strText.IsEmpty() || strText == "--")
            return kNoNumber;
        // Rounded and not cut off: 0.29 at a scale of 100 comes out just below 29 in binary, and a
        // plain cast would give 28. A scale of 0 counts as 1.
        return static_cast<int>(std::lround(d * std::max(pKey->GetScale(), 1)));
    }
    if (nField == 80) {
        const int nType = pKey->GetSymbolType();
        // Field 80 returns its number without the tests on text and zero further down, so its own
        // conditions are checked first.
        if ((nType == 15 && pKey->GetSubType() != 1) || nType == 18 || pKey->GetField(47) <= 0)
            return kNoNumber;
        return pKey->GetFieldString(80, strText, 0);
    }
    const int nValue = pKey->GetFieldString(nField, strText, 0);
    if (strText.IsEmpty() || strText == "--")
        return kNoNumber;
    // A price or a size of 0 is no trade yet.
    static const int kZeroIsNone[] = {7, 8, 9, 48, 49, 50, 77, 142, 148};
    // A 0 in field 7 is therefore treated as absent, while a 0 in a field outside the list sorts
    // as a number.
    if (nValue == 0 && std::find(std::begin(kZeroIsNone), std::end(kZeroIsNone), nField) != std::end(kZeroIsNone))
        return kNoNumber;
    return nValue;
}

// m_nSortTable keeps its value; with order 0 and column -1 no sort is in force.
void COptionPaneWnd::ClearSortState()
{
    m_nSortOrder = 0;
    m_nSortColumn = -1;
}

// Clears the sort in the members and the settings and repaints the headers. The rows are not put
// back here: that takes RestoreNaturalOrder or a fresh load.
void COptionPaneWnd::ResetSort()
{
    ClearSortState();
    if (COptionModeData* pData = GetOptionModeData())
        pData->SetSort(m_nSortTable, -1, 0);
    for (COptionQuoteTableWnd* pTable : {&m_tblCall, &m_tblPut})
        pTable->InvalidateHeader(FALSE);
}

// Starts from a fresh copy of the selection, so that one sort does not build on the last. The keys
// come from the side named by m_nSortTable, but the order found is applied to both lists, which
// keeps each call beside its put. That needs lists of equal length, and without it nothing is
// sorted.
void COptionPaneWnd::SortRows()
{
    if (m_pCurGroup == NULL || !CopySelectedIntoGroup() || m_pCurGroup->calls.size() != m_pCurGroup->puts.size())
        return;
    if (m_nSortOrder == 0 || m_nSortColumn < 0 || m_pCurGroup->calls.empty())
        return;
    // Copies, because the group's lists are overwritten below while their old order is still being
    // read.
    const std::vector<SERIESREC*> calls = m_pCurGroup->calls;
    const std::vector<SERIESREC*> puts = m_pCurGroup->puts;
    const std::vector<SERIESREC*>& keyList = m_nSortTable ? calls : puts;
    std::vector<double> values;
    values.reserve(keyList.size());
    for (size_t i = 0; i < keyList.size(); ++i) {
        const SERIESREC* pSeries = keyList[i];
        CStockKey* pKey = pSeries->IsPlaceholder() ? NULL : m_poolSeries.GetPoolStockKey(pSeries->szSymbol);
        // A row without a key still gets an entry, as values has to match the rows index for
        // index.
        if (pKey == NULL)
            values.push_back(kNoValue);
        else if (m_nSortColumn >= OPTION_ARB_FIRST_FIELD)
            values.push_back(GetArbitrageValue(static_cast<int>(i), m_nSortColumn));
        else
            values.push_back(GetSeriesFieldValue(pKey, pSeries->nRow, m_nSortColumn));
    }
    std::vector<size_t> order(values.size());
    std::iota(order.begin(), order.end(), 0);
    const auto compare = m_nSortOrder == 1 ? CompareSortValueAscending : CompareSortValueDescending;
    // Indexes are sorted and not the rows, and equal values keep their natural order: 5, 9, 5
    // sorted downwards gives the order 1, 0, 2.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return compare(values[a], values[b]) < 0; });
    // For that order, row 0 takes the call and the put of old row 1, and row 1 those of old row 0.
    for (size_t i = 0; i < order.size(); ++i) {
        m_pCurGroup->calls[i] = calls[order[i]];
        m_pCurGroup->puts[i] = puts[order[i]];
    }
}
