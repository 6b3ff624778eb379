/*
 * Lists the stock matches of a quick report pane from two stores: the queried answer in m_result
 * and the matches that reports bring later, kept in m_pushed. Record numbers tell them apart, from
 * 0 upward for the answer and negative for pushed ones, and RecordAt resolves both. Reports are
 * fetched, passed through TakeMatches to MergeRecords, and then shown by entering virtual mode
 * again. A new answer or a rebuild discards the pushed matches.
 */
#include "panes/reports/QuickReportProviders.h"

#include "outside/muTrade/OrderUtil.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickSortColumn.h"
#include "trade/editions/HoldingQuery.h"

#include <cstring>

namespace {
const int kStockTradeType = 4;
const int kMatchList = 1;
}

size_t CQuickStockMatchProvider::RecordSize() const
{
    return sizeof(ZKP_QUERYMATCH_RECORD::data);
}

const BYTE* CQuickStockMatchProvider::RecordAt(int nRecord) const
{
    if (nRecord < 0) {
        // Pushed records count down from -1, so -1 is m_pushed[0] and -3 is m_pushed[2]; 0 stays
        // free for the first queried record.
        const size_t nPushed = static_cast<size_t>(-nRecord - 1);
        return nPushed < m_pushed.size() ? m_pushed[nPushed].data : nullptr;
    }
    if (!m_result || nRecord >= m_result->GetCount())
        return nullptr;
    const ZKP_QUERYMATCH_RECORD* pRecord = m_result->GetRecord(nRecord);
    return pRecord != nullptr ? pRecord->data : nullptr;
}

BOOL CQuickStockMatchProvider::ImportRaw(const BYTE* pRecord, COrder& order) const
{
    return order.ImportMatchResData(reinterpret_cast<const ZKP_QUERYMATCH_RECORD*>(pRecord));
}

BOOL CQuickStockMatchProvider::Query(BOOL bAuto)
{
    // The list is emptied before the query is prepared, so it is empty even if nothing can be
    // sent. m_result stays, and RebuildList can still list it again.
    ResetList();
    return PrepareQuery(CQuickReportPaneImpl::KIND_STOCK, m_pPane->MatchRequest()) && SendQuery(bAuto);
}

BOOL CQuickStockMatchProvider::SendQuery(BOOL bAuto)
{
    ZKP_QUERY_INFO info;
    info.nDate = GetActiveTradeDate(0);
    info.nTradeType = COrderUtil::Transform(kStockTradeType);
    info.nFlag = bAuto ? 1 : 0;
    return SendListQuery(m_pPane->MatchRequest(), kMatchList,
        [&info](ITSObject* pObject, ITSRequest** ppRequest) { return ZKPRequest_QueryMatch(pObject, ppRequest, &info); });
}

void CQuickStockMatchProvider::ResetList()
{
    // Rows with negative numbers refer to this vector, so the two are always cleared together.
    m_pushed.clear();
    ClearRows();
}

BOOL CQuickStockMatchProvider::OnQueryResult()
{
    CTSPtr<ITSResult> result;
    if (!m_pPane->CheckResult(m_pPane->MatchRequest().Get(), result))
        return FALSE;
    // Emptied first so that a failed conversion cannot leave the previous answer behind for
    // RebuildList.
    m_result = CTSPtr<ITSResultQueryMatch>();
    // Without a typed answer the list is left empty, not at the old count.
    if (ZKPResult_QueryMatch(result.Get(), &m_result) == 0 || !m_result) {
        ResetList();
        return FALSE;
    }
    if (!m_pPane->IsAutoQuery())
        m_pPane->BroadcastDataChanged(m_pPane->GetDialog()->GetSafeHwnd(), QUICKREPORT_KINDCODE_STOCK);
    return RebuildList();
}

BOOL CQuickStockMatchProvider::RebuildList()
{
    if (!m_result)
        return FALSE;
    ResetList();
    ListRecords(m_result->GetCount(), FALSE);
    return TRUE;
}

BOOL CQuickStockMatchProvider::MergeRecords(const ZKP_QUERYMATCH_RECORD* pRecord)
{
    if (pRecord == nullptr || !m_result)
        return FALSE;
    // Two records are the same match if both the match id and the order number agree over their
    // full width; one order can have several matches, so its number alone would not do.
    const auto sameFill = [pRecord](const BYTE* pOther) {
        return pOther != nullptr
            && std::memcmp(pOther + ZKP_QM_OMID_OFFSET, pRecord->data + ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE) == 0
            && std::memcmp(pOther + ZKP_QM_ORDERNO_OFFSET, pRecord->data + ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE) == 0;
    };
    for (const Row& row : m_rows)
        if (sameFill(RecordAt(row.nRecord)))
            return TRUE;
    m_pushed.push_back(*pRecord);
    // The number is read after the append: the first pushed match gets -1, the second -2.
    // Appending never renumbers earlier ones, though it may move their bytes, so a pointer from
    // RecordAt must not be held across it.
    m_rows.insert(m_rows.begin(), Row {0, -static_cast<int>(m_pushed.size())});
    return TRUE;
}

BOOL CQuickStockMatchProvider::TakeMatches(ITSResultQueryOrderMatch* pFetched)
{
    BOOL bTaken = FALSE;
    // The null test comes before the count is read. The operator |= lets every record be merged,
    // even after one was taken.
    for (int i = 0; pFetched != nullptr && i < pFetched->GetMatchCount(); ++i)
        bTaken |= MergeRecords(pFetched->GetMatchRecord(i));
    return bTaken;
}

BOOL CQuickStockMatchProvider::OnOrderReport(const BYTE* pRecord)
{
    // A report that counts no fills has nothing to fetch.
    if (pRecord == nullptr || ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_FILLS_OFFSET) == 0)
        return FALSE;
    const CTSPtr<ITSResultQueryOrderMatch> fetched = FetchReportedOrder(pRecord, ZKP_FETCH_MATCHES);
    if (!fetched)
        return FALSE;
    TakeMatches(fetched.Get());
    EnterVirtualMode(FALSE);
    m_pReport->Populate();
    m_pReport->SetTopRow(0);
    return TRUE;
}

BOOL CQuickStockMatchProvider::OnMatchReport(const BYTE* pRecord)
{
    const int nIds = FetchReportedIds(pRecord, ZKP_FETCH_MATCHES, [this](ITSResultQueryOrderMatch* pFetched) { TakeMatches(pFetched); });
    if (nIds < 0)
        return FALSE;
    // With no ids the report still counts as handled, but the grid is left alone. Otherwise it is
    // refreshed once after all ids, and the scroll position is not reset as it is in
    // OnOrderReport.
    if (nIds > 0) {
        EnterVirtualMode(FALSE);
        m_pReport->Populate();
    }
    return TRUE;
}

CQuickReportSortValue CQuickStockMatchProvider::GetSortKey(const COrder& order, int nItem) const
{
    // Item numbers follow this list's own columns: the symbol is 2 here but 4 in the order list.
    static const CQuickSortColumn kColumns[] = {
        {0, SortAccount},
        {1, SortOrderType},
        {2, SortSymbol},
        {3, SortTradeType},
        {4, SortPrice},
        {5, SortQty},
        {6, SortTime},
        {-2, SortSide},
    };
    return SortKeyOf(kColumns, order, nItem);
}
