/*
 * Runs the stock order list of a quick report pane: it sends the query, turns the answer into rows
 * and fills the grid cells as they are drawn. Query leads to SendQuery; once an answer arrives,
 * OnQueryResult stores it in m_result and RebuildList makes the rows. Later reports are merged
 * into that same m_result, and a row refers to its record by index, so rows and result have to be
 * dropped together. Drawing and clicks work on imported orders, while sorting and check marks read
 * the raw record bytes where they can.
 */
#include "panes/reports/QuickReportProviders.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickSortColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportNotify.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualText.h"

#include <cstring>

namespace {
const int kStockQueryKind = 4;
const int kOrderList = 0;
}

size_t CQuickStockAuthProvider::RecordSize() const
{
    return sizeof(ZKP_QUERYORDER_RECORD::data);
}

const BYTE* CQuickStockAuthProvider::RecordAt(int nRecord) const
{
    if (!m_result || nRecord < 0 || nRecord >= m_result->GetCount())
        return nullptr;
    const ZKP_QUERYORDER_RECORD* pRecord = m_result->GetRecord(nRecord);
    return pRecord != nullptr ? pRecord->data : nullptr;
}

BOOL CQuickStockAuthProvider::ImportRaw(const BYTE* pRecord, COrder& order) const
{
    return order.ImportQueryResData(reinterpret_cast<const ZKP_QUERYORDER_RECORD*>(pRecord));
}

BOOL CQuickStockAuthProvider::Query(BOOL bAuto)
{
    // SendQuery runs only if PrepareQuery succeeds. The present rows are not cleared here but in
    // OnQueryResult, once an answer has passed its check.
    return PrepareQuery(CQuickReportPaneImpl::KIND_STOCK, m_pPane->OrderRequest()) && SendQuery(bAuto);
}

BOOL CQuickStockAuthProvider::SendQuery(BOOL bAuto)
{
    ZKP_QUERY_INFO info;
    info.nDate = GetActiveTradeDate(0);
    info.nTradeType = kStockQueryKind;
    info.nFlag = bAuto ? 1 : 0;
    // The callback holds info by reference, so it has to run before this method returns.
    return SendListQuery(m_pPane->OrderRequest(), kOrderList,
        [&info](ITSObject* pObject, ITSRequest** ppRequest) { return ZKPRequest_QueryAll(pObject, ppRequest, &info); });
}

void CQuickStockAuthProvider::ResetList()
{
    // With m_result empty, RebuildList and MergeRecord return FALSE until OnQueryResult stores a
    // new answer.
    m_result = CTSPtr<ITSResultQueryOrder>();
    ClearRows();
}

BOOL CQuickStockAuthProvider::OnQueryResult()
{
    CTSPtr<ITSResult> result;
    if (!m_pPane->CheckResult(m_pPane->OrderRequest().Get(), result))
        return FALSE;
    // The old list goes only after CheckResult accepts the answer; a refused answer leaves it in
    // place. If the typed result cannot be had after this point, the list stays empty.
    ResetList();
    if (ZKPResult_QueryAll(result.Get(), &m_result) == 0 || !m_result)
        return FALSE;
    // An automatic query is not announced to the other panes. The dialog's own window goes along
    // as the sender, so that a receiver can recognise its own message.
    if (!m_pPane->IsAutoQuery())
        m_pPane->BroadcastDataChanged(m_pPane->GetDialog()->GetSafeHwnd(), QUICKREPORT_KINDCODE_STOCK);
    return RebuildList();
}

BOOL CQuickStockAuthProvider::RebuildList()
{
    if (!m_result)
        return FALSE;
    ListRecords(m_result->GetCount(), TRUE);
    return TRUE;
}

BOOL CQuickStockAuthProvider::MergeRecord(const ZKP_QUERYORDER_RECORD* pRecord)
{
    if (pRecord == nullptr || !m_result)
        return FALSE;
    BOOL bNew = FALSE;
    // The result decides whether the record is new. A new one gets a row at the top; a known one
    // keeps its row and check mark but loses its cached sequence, since its time may have changed.
    // HeldOrder notices the changed bytes by itself.
    const int nIndex = m_result->MergeRecord(pRecord, &bNew);
    if (nIndex < 0)
        return FALSE;
    if (bNew)
        m_rows.insert(m_rows.begin(), Row {0, nIndex});
    else
        ForgetSequences(nIndex);
    return TRUE;
}

BOOL CQuickStockAuthProvider::OnOrderReport(const BYTE* pRecord)
{
    const CTSPtr<ITSResultQueryOrderMatch> fetched = FetchReportedOrder(pRecord, ZKP_FETCH_ORDER);
    if (!fetched || !MergeRecord(fetched->GetOrderRecord()))
        return FALSE;
    // Virtual mode is entered again because the grid has to be told the new row count before it is
    // repopulated.
    EnterVirtualMode(TRUE);
    m_pReport->Populate();
    m_pReport->SetTopRow(0);
    return TRUE;
}

BOOL CQuickStockAuthProvider::OnMatchReport(const BYTE* pRecord)
{
    // The result is TRUE whenever the ids could be asked for, even if no order was merged; only
    // -1, for a null record or an unresolved account, gives FALSE. The grid is refreshed after
    // each merged order.
    return FetchReportedIds(pRecord, ZKP_FETCH_ORDER, [this](ITSResultQueryOrderMatch* pFetched) {
        if (!MergeRecord(pFetched->GetOrderRecord()))
            return;
        EnterVirtualMode(TRUE);
        ShowReportedOrders();
    }) >= 0;
}

void CQuickStockAuthProvider::ShowReportedOrders()
{
    m_pReport->Populate();
    m_pReport->SetTopRow(0);
}

CQuickReportSortValue CQuickStockAuthProvider::GetSortKey(const COrder& order, int nItem) const
{
    // Maps a column's item index to its sort value. Item 9 sorts by the open quantity: 10 ordered
    // with 4 matched counts as 6. Items 2, 3 and 18, the check box and the button cells, have no
    // entry.
    static const CQuickSortColumn kColumns[] = {
        {0, SortAccount},
        {1, SortOrderType},
        {4, SortSymbol},
        {5, SortTradeType},
        {6, [](const COrder& o) { return SortNumber(o.GetTimeInForce()); }},
        {7, SortPrice},
        {8, SortQty},
        {9, [](const COrder& o) { return SortNumber(o.m_nQty - o.m_nMatchQty); }},
        {10, [](const COrder& o) { return SortNumber(o.m_nQty2); }},
        {11, [](const COrder& o) { return SortNumber(o.m_dMatchPrice); }},
        {12, [](const COrder& o) { return SortText(o.GetReplyText()); }},
        {13, SortTime},
        {14, [](const COrder& o) { return SortNumber(o.m_nMatchQty); }},
        {15, [](const COrder& o) { return SortNumber(static_cast<double>(o.m_tTime2)); }},
        {17, [](const COrder& o) { return SortText(o.GetOrderNo()); }},
        {-2, SortSide},
    };
    return SortKeyOf(kColumns, order, nItem);
}

// Builds the key straight from the record bytes, sparing SortRows an import. FALSE sends the
// record down the import path, and both kinds of key can meet in one sort, so a value built here
// must compare with the one GetSortKey gives for the same column.
BOOL CQuickStockAuthProvider::GetRecordSortKey(const BYTE* pRecord, int nItem, CQuickReportSortKey& key) const
{
    // Only records the import takes: it refuses one without an order id.
    if (ZKPGetText(pRecord, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE).IsEmpty())
        return FALSE;
    double dPrice = 0;
    switch (nItem) {
    case 1:
        key = {SortNumber(ZKPGetInt(pRecord, ZKP_QO_ORDERTYPE_OFFSET)), SortNumber(0)};
        return TRUE;
    case 4:
        key = {SortText(ZKPGetText(pRecord, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE)), SortNumber(0)};
        return TRUE;
    case 5: {
        const int nSide = ZKPGetInt(pRecord, ZKP_QO_SIDE_OFFSET);
        // The side is the second key, written as the letter: within one trade type 'B' (66) comes
        // before 'S' (83) in ascending order, and any other side, as 0, before both.
        key = {SortNumber(ZKPGetInt(pRecord, ZKP_QO_TRADETYPE_OFFSET)), SortNumber(nSide == 1 ? 'B' : nSide == 2 ? 'S' : 0)};
        return TRUE;
    }
    case 7:
        // Copied bytewise because a double inside a byte record need not be aligned.
        std::memcpy(&dPrice, pRecord + ZKP_QO_PRICE_OFFSET, sizeof(dPrice));
        key = {SortNumber(dPrice), SortNumber(0)};
        return TRUE;
    case 8:
        key = {SortNumber(ZKPGetInt(pRecord, ZKP_QO_QTY_OFFSET)), SortNumber(0)};
        return TRUE;
    case 13: {
        // The written date and time order as the time they name; no date, no time.
        const int nDate = ZKPGetInt(pRecord, ZKP_QO_CREATEDATE_OFFSET);
        // The factor leaves six digits free for the time, so 93005 (9:30:05) fits below the date,
        // and the sum is small enough for a double to hold exactly. Milliseconds decide between
        // equal seconds.
        key = nDate > 0 ? CQuickReportSortKey(SortNumber(static_cast<double>(nDate) * 1000000 + ZKPGetInt(pRecord, ZKP_QO_CREATETIME_OFFSET)),
                              SortNumber(ZKPGetInt(pRecord, ZKP_QO_CREATEMS_OFFSET)))
                        : CQuickReportSortKey(SortNothing(), SortNumber(0));
        return TRUE;
    }
    default:
        return FALSE;
    }
}

BOOL CQuickStockAuthProvider::GetRecordSequence(const BYTE* pRecord, int& nSeq) const
{
    // A record without an order id does not import: its order says.
    if (pRecord[ZKP_QO_OID_OFFSET] == 0)
        return FALSE;
    // An order without a date has sequence 0; this is a valid answer, so no import follows.
    if (ZKPGetInt(pRecord, ZKP_QO_CREATEDATE_OFFSET) <= 0) {
        nSeq = 0;
        return TRUE;
    }
    const int nTime = ZKPGetInt(pRecord, ZKP_QO_CREATETIME_OFFSET);
    // Milliseconds since midnight: 93005 with 250 ms gives 9 * 60 + 30 = 570 minutes, 34205
    // seconds, and so 34205250. A whole day stays below 86400000, well within an int.
    nSeq = ((nTime / 10000 * 60 + nTime / 100 % 100) * 60 + nTime % 100) * 1000 + ZKPGetInt(pRecord, ZKP_QO_CREATEMS_OFFSET);
    return TRUE;
}

bool CQuickStockAuthProvider::IsRowChecked(int nRow)
{
    const int nData = DataRowOf(nRow);
    // The mark lives in the data row, not in the grid row or the held order, so it follows its
    // order through sorting and outlasts a fresh import.
    return m_result && nData >= 0 && m_rows[static_cast<size_t>(nData)].nChecked == 1;
}

void CQuickStockAuthProvider::ToggleCheck(int nRow)
{
    const int nData = DataRowOf(nRow);
    if (!m_result || nData < 0)
        return;
    int& nChecked = m_rows[static_cast<size_t>(nData)].nChecked;
    nChecked = nChecked == 0 ? 1 : 0;
}

// With bAll, bValue is the new mark for each cancellable row. Without it, bValue picks a side:
// TRUE checks side 1 and unchecks side 2, FALSE the reverse. Rows whose flag bit 0 is clear keep
// their mark. The return value is the number of rows, not of marks set.
int CQuickStockAuthProvider::SetChecks(BOOL bValue, BOOL bAll)
{
    for (Row& row : m_rows) {
        const BYTE* pRecord = RecordAt(row.nRecord);
        if (pRecord == nullptr || (ZKPGetInt(pRecord, ZKP_QO_FLAGS_OFFSET) & 1) == 0)
            continue;
        if (bAll) {
            row.nChecked = bValue ? 1 : 0;
            continue;
        }
        const int nSide = ZKPGetInt(pRecord, ZKP_QO_SIDE_OFFSET);
        row.nChecked = (nSide == 1 && bValue) || (nSide == 2 && !bValue) ? 1 : 0;
    }
    return static_cast<int>(m_rows.size());
}

BOOL CQuickStockAuthProvider::IsItemActive(int nItem, int nRow)
{
    unsigned long long nStamp = 0;
    // The column is tested first, so other cells cost no order lookup.
    return nItem == 12 && HeldOrder(nRow, nStamp).m_nResult == 0;
}

void CQuickStockAuthProvider::PrepareItem(NMHDR* pNotify, LRESULT*)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    if (pItem == nullptr || pItem->pItem == nullptr || pItem->pRow == nullptr || pItem->pColumn == nullptr)
        return;
    const int nRow = pItem->pRow->GetIndex();
    unsigned long long nStamp = 0;
    // The reference points into the cache of held orders and may be overwritten by the next
    // HeldOrder call, so it must not be kept beyond this one.
    const COrder& order = HeldOrder(nRow, nStamp);
    switch (pItem->pColumn->GetItemIndex()) {
    case 2:
        // One template record serves all rows in virtual mode, so both states are set on each
        // draw; otherwise the cell would show those of the row drawn before.
        if (auto* pCheck = dynamic_cast<CRecordItemVirtualCheck*>(pItem->pItem)) {
            const BOOL bCancellable = (order.m_dwFlags2 & 1) != 0;
            pCheck->SetEditable(bCancellable);
            pCheck->SetChecked(bCancellable && IsRowChecked(nRow));
        }
        break;
    case 18:
        if (!HasDetailLink())
            break;
        [[fallthrough]];
    case 3:
        if (auto* pButtons = dynamic_cast<CMutRecItemButtons*>(pItem->pItem))
            PickLink(pNotify, pButtons->GetLinks(), ButtonFlags(order, pItem->pColumn->GetItemIndex()), TRUE);
        break;
    case 12:
        if (auto* pReply = dynamic_cast<CRecordItemVirtualText*>(pItem->pItem))
            pReply->SetUnderline(order.m_nResult != 1);
        break;
    default:
        break;
    }
}

UINT CQuickStockAuthProvider::ButtonFlags(const COrder& order, int nItem)
{
    // The detail button: every order the service took.
    if (nItem == 18)
        return order.m_nResult == 1 ? 0x100 : 0;
    return order.m_dwFlags2;
}

CRowCmdLink* CQuickStockAuthProvider::OnItemClick(NMHDR* pNotify, LRESULT*)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    if (pItem == nullptr || pItem->pRow == nullptr || pItem->pColumn == nullptr)
        return nullptr;
    const int nRow = pItem->pRow->GetIndex();
    const int nItem = pItem->pColumn->GetItemIndex();
    // A copy, unlike in PrepareItem, so handling the click does not depend on the cache slot
    // staying unchanged.
    const COrder order = GetOrder(nRow);
    if (nItem == 2) {
        // The same bit PrepareItem uses to make the box editable, so a click on a locked box
        // changes nothing.
        if ((order.m_dwFlags2 & 1) != 0)
            ToggleCheck(nRow);
        return nullptr;
    }
    auto* pButtons = dynamic_cast<CMutRecItemButtons*>(pItem->pItem);
    // Item 3 passes, and item 18 only with a detail link. A null cell item ends here too, since
    // dynamic_cast turns null into null.
    if ((nItem != 3 && (nItem != 18 || !HasDetailLink())) || pButtons == nullptr)
        return nullptr;
    return PickLink(pNotify, pButtons->GetLinks(), ButtonFlags(order, nItem), TRUE);
}

void CQuickStockAuthProvider::OnLinkClick(NMHDR*, LRESULT*)
{
}
