/*
 * Fills one report list, orders or fills as m_bMatches says, for futures and options or for Hong
 * Kong. Query prepares and sends a request that the pane holds, and OnQueryResult turns its reply
 * into COrder objects and rebuilds the list. Incoming reports take one of two paths: Hong Kong
 * queries the whole list again, while futures and options fetch the reported order and merge it
 * into the rows. On both paths the pane completes an order before NewRow hands it, with its
 * ownership, to a row.
 */
#include "panes/reports/QuickReportProviders.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportRow.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/records/QuickFutOptAuthQuery.h"
#include "trade/records/QuickFutOptMatchQuery.h"
#include "trade/records/QuickOverseasAuthQuery.h"
#include "trade/records/QuickOverseasMatchQuery.h"
#include "trade/records/StockTradeRec.h"

namespace {
const int kFutOptQueryKind = 8;
const int kFutOptTradeType = 7;
const int kHKQueryKind = 99;
const int kHKTradeType = 199;
const int kOrderList = 0;
const int kMatchList = 1;
// Hong Kong order rows: the cells a new row's place is read from.
const int kHKOrderTimeItem = 10;
// This column starts hidden in the Hong Kong order table, yet InsertByTime reads its cell to tell
// the top rows from the others.
const int kHKPriceTypeItem = 13;
const int kHKTopPriceType = 5;
const int kHKMatchTimeItem = 6;

// The button strip of an order row: cancel, cancel what is left, change
// the price, each as the order's actions allow.
std::unique_ptr<CRowCmdLinkArray> OrderRowButtons(const COrder& order)
{
    const DWORD kCancelLeft = 0x8;
    auto pButtons = std::make_unique<CRowCmdLinkArray>();
    // The three tests are independent, so an order may get several buttons, added in this
    // sequence. An order that allows none of them gets an empty array, not a null one.
    if ((order.m_dwFlags2 & MUT_OA_CANCEL) != 0)
        pButtons->Add(new CRowCmdLink(QUICKREPORT_CMD_CANCEL, 4, TRUE));
    if ((order.m_dwFlags2 & kCancelLeft) != 0)
        pButtons->Add(new CRowCmdLink(QUICKREPORT_CMD_CANCELLEFT, 4, TRUE));
    if ((order.m_dwFlags2 & MUT_OA_MODIFY) != 0)
        pButtons->Add(new CRowCmdLink(QUICKREPORT_CMD_MODIFYPRICE, 5, TRUE));
    return pButtons;
}

// The orders a kind's typed result imports, appended; FALSE when the
// result is not the kind's, or when bNeedRecords and it has none.
template <class Typed, class Record>
BOOL ImportTyped(ITSResult* pResult, int (*pTyped)(ITSResult*, Typed**, const ZKP_FILTER_INFO*),
    BOOL (COrder::*pImport)(const Record*), BOOL bNeedRecords, std::vector<COrder*>& orders)
{
    CTSPtr<Typed> typed;
    // With bNeedRecords an empty reply counts as a failure, which makes OnQueryResult return
    // before it clears the list. FALSE is returned only here, before anything is appended, so a
    // failed call leaves the caller no orders to free.
    if (pTyped(pResult, &typed, NULL) == 0 || !typed || (bNeedRecords && typed->GetCount() == 0))
        return FALSE;
    // A record that fails to import is dropped and its order freed. The others are released into
    // the vector as raw pointers, which the caller must pass on or delete.
    for (int i = 0; i < typed->GetCount(); ++i)
        if (auto order = std::make_unique<COrder>(); (order.get()->*pImport)(typed->GetRecord(i)))
            orders.push_back(order.release());
    return TRUE;
}

} // namespace

int CQuickRecordListProvider::GetCheckItem()
{
    // The fills tables have no check column, so the number returned is one past their last item: 7
    // for items 0 to 6, 11 for items 0 to 10. The order tables have theirs at 1 and 0.
    if (m_bMatches)
        return m_nKind == CQuickReportPaneImpl::KIND_HK ? 11 : 7;
    return m_nKind == CQuickReportPaneImpl::KIND_HK ? 0 : 1;
}

BOOL CQuickRecordListProvider::Query(BOOL bAuto)
{
    // SendQuery runs only if the preparation succeeded.
    return PrepareQuery(m_nKind, m_bMatches ? m_pPane->MatchRequest() : m_pPane->OrderRequest()) && SendQuery(bAuto);
}

BOOL CQuickRecordListProvider::SendQuery(BOOL bAuto)
{
    CTSPtr<ITSRequest>& request = m_bMatches ? m_pPane->MatchRequest() : m_pPane->OrderRequest();
    const int nList = m_bMatches ? kMatchList : kOrderList;
    if (m_nKind == CQuickReportPaneImpl::KIND_FUTOPT) {
        ZKP_TFX_QUERY_INFO info;
        info.nDate = m_bMatches ? 0 : 1;
        info.nTradeType = m_bMatches ? COrderUtil::Transform(kFutOptTradeType) : kFutOptQueryKind;
        info.nFlag = bAuto ? 1 : 0;
        // The lambda holds info by reference, so it has to run before this function returns; the
        // same goes for the Hong Kong query below.
        return SendListQuery(request, nList, [this, &info](ITSObject* pObject, ITSRequest** ppRequest) {
            return m_bMatches ? ZKPRequest_TFXQueryMatch(pObject, ppRequest, &info) : ZKPRequest_TFXQueryAll(pObject, ppRequest, &info);
        });
    }
    ZKP_QUERY_INFO info;
    // The orders ask for the server's day, the fills for the Hong Kong trade date.
    info.nDate = m_bMatches ? GetActiveTradeDate(CDealMgr::ConvertTT2TDateType(kHKTradeType)) : ZNGetServerDate();
    info.nTradeType = kHKQueryKind;
    info.nFlag = bAuto ? 1 : 0;
    return SendListQuery(request, nList, [this, &info](ITSObject* pObject, ITSRequest** ppRequest) {
        return m_bMatches ? ZKPRequest_HKQueryMatch(pObject, ppRequest, &info) : ZKPRequest_HKQueryMergeOrder(pObject, ppRequest, &info);
    });
}

void CQuickRecordListProvider::AddRow(COrder* pOrder, BOOL bFront)
{
    // The three pane calls write to the order, so they come before NewRow, which takes ownership
    // of it.
    m_pPane->FillServiceTSID(pOrder);
    m_pPane->ApplyServiceInfo(pOrder);
    m_pPane->FillAccountName(pOrder);
    CXTPReportRecord* pRow = NewRow(pOrder);
    // Hong Kong orders are placed by price type and time, so bFront has no effect on them.
    if (m_nKind == CQuickReportPaneImpl::KIND_HK && !m_bMatches) {
        InsertByTime(m_pReport->GetRecords(), pRow, *pOrder, pOrder->m_nPriceType == kHKTopPriceType);
        return;
    }
    if (bFront)
        m_pReport->GetRecords()->InsertAt(0, pRow);
    else
        m_pReport->AddRecord(pRow);
}

// Takes over pRow and keeps two groups, top rows first, each with the newest order at the front.
// Take a top row of 10:00 followed by ordinary rows of 11:00 and 09:30. A new ordinary row of
// 10:15 passes the first two and goes in at index 2; a new top row of 09:00 passes the first and
// goes in at index 1, before the ordinary rows begin.
BOOL CQuickRecordListProvider::InsertByTime(CXTPReportRecords* pRecords, CXTPReportRecord* pRow, const COrder& order, BOOL bTop)
{
    // With no collection to take the row, it is deleted here, as the caller keeps no claim on it.
    if (pRecords == nullptr) {
        delete pRow;
        return FALSE;
    }
    const COleDateTime tmOrder(order.m_tOrderTime);
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pOther = pRecords->GetAt(i);
        // Hidden rows and rows without the two cells give no position to compare with, so they are
        // passed over.
        if (pOther == nullptr || !pOther->IsVisible())
            continue;
        auto* pKind = dynamic_cast<CXTPReportRecordItemNumber*>(pOther->GetItem(kHKPriceTypeItem));
        CXTPReportRecordItem* pTimeItem = pOther->GetItem(kHKOrderTimeItem);
        if (pKind == nullptr || pTimeItem == nullptr)
            continue;
        const BOOL bOtherTop = static_cast<int>(pKind->GetValue()) == kHKTopPriceType;
        // The first ordinary row ends the top group, so a top row older than the rest of its group
        // goes right before it.
        if (bTop && !bOtherTop) {
            pRecords->InsertAt(i, pRow);
            return TRUE;
        }
        // Only an ordinary row facing a top one gets here with unequal flags. Both flags come from
        // a comparison, so they are 0 or 1 and can be compared directly.
        if (bTop != bOtherTop)
            continue;
        auto* pTime = dynamic_cast<CXTPReportRecordItemDateTime*>(pTimeItem);
        // A row whose time can't be read counts as older. The comparison is strict, so an order
        // with the same time goes behind the one already there.
        if (pTime == nullptr || pTime->GetValue().GetStatus() != COleDateTime::valid || pTime->GetValue() < tmOrder) {
            pRecords->InsertAt(i, pRow);
            return TRUE;
        }
    }
    pRecords->Add(pRow);
    return TRUE;
}

void CQuickRecordListProvider::ApplyDefaultSort()
{
    if (m_nKind != CQuickReportPaneImpl::KIND_HK)
        return;
    CXTPReportColumns* pColumns = m_pReport->GetColumns();
    if (!m_bMatches) {
        // A sort column would override the places InsertByTime chose, so the order list is left
        // unsorted.
        pColumns->ResetSortOrder();
        return;
    }
    // FALSE asks for descending order, which puts the latest fill first.
    if (CXTPReportColumn* pColumn = pColumns->Find(kHKMatchTimeItem))
        pColumns->SetSortColumn(pColumn, FALSE);
}

CXTPReportRecord* CQuickRecordListProvider::NewRow(COrder* pOrder) const
{
    return m_bMatches ? NewMatchRow(pOrder) : NewOrderRow(pOrder);
}

CXTPReportRecord* CQuickRecordListProvider::NewMatchRow(COrder* pOrder) const
{
    if (m_nKind == CQuickReportPaneImpl::KIND_FUTOPT)
        return new CQuickFutOptMatchQuery(std::unique_ptr<COrder>(pOrder), GetRowFlag());
    return new CQuickOverseasMatchQuery(std::unique_ptr<COrder>(pOrder), GetRowFlag());
}

CXTPReportRecord* CQuickRecordListProvider::NewOrderRow(COrder* pOrder) const
{
    // The buttons are read from the order while this method still holds it, before the row's
    // unique_ptr takes it over.
    std::unique_ptr<CRowCmdLinkArray> pButtons = OrderRowButtons(*pOrder);
    if (m_nKind == CQuickReportPaneImpl::KIND_FUTOPT)
        return new CQuickFutOptAuthQuery(FALSE, std::move(pButtons), std::unique_ptr<COrder>(pOrder), GetRowFlag());
    return new CQuickOverseasAuthQuery(FALSE, std::move(pButtons), std::unique_ptr<COrder>(pOrder), GetRowFlag());
}

// Brings the rows up to date from one fetched reply, which gives any number of fills for a fills
// list but a single order for an order list. A record that fails to import changes nothing.
void CQuickRecordListProvider::MergeFetched(ITSResultTFXQueryOrderMatch* pFetched)
{
    std::vector<std::unique_ptr<COrder>> orders;
    if (m_bMatches) {
        for (int i = 0; i < pFetched->GetMatchCount(); ++i)
            if (auto order = std::make_unique<COrder>(); order->ImportFutOptQueryMatchData(pFetched->GetMatchRecord(i)))
                orders.push_back(std::move(order));
    } else if (auto order = std::make_unique<COrder>(); order->ImportQueryFutOptData(pFetched->GetOrderRecord())) {
        orders.push_back(std::move(order));
    }
    for (std::unique_ptr<COrder>& pOrder : orders) {
        // A known order is replaced where it stands; a negative index means it is new, and it goes
        // to the front.
        const int nRow = FindRow(*pOrder);
        if (nRow < 0) {
            AddRow(pOrder.release(), TRUE);
            continue;
        }
        ReplaceRow(nRow, pOrder.release());
    }
}

BOOL CQuickRecordListProvider::IsItemActive(int nItem, int nRow)
{
    const int nStateItem = m_nKind == CQuickReportPaneImpl::KIND_FUTOPT ? 10 : 12;
    CXTPReportRows* pRows = m_pReport->GetRows();
    // nRow counts displayed rows here, while ReplaceRow indexes the records; the two differ once
    // the list is sorted. The bounds test comes before GetAt for that reason too.
    if (m_bMatches || nItem != nStateItem || pRows == nullptr || nRow < 0 || nRow >= pRows->GetCount())
        return FALSE;
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRows->GetAt(nRow)->GetRecord());
    // A row without a trade record, or with its order already detached, is not active.
    return pRow != nullptr && pRow->GetOrder() != nullptr && pRow->GetOrder()->m_nResult == 0;
}

void CQuickRecordListProvider::ReplaceRow(int nRow, COrder* pOrder)
{
    CXTPReportRecords* pRecords = m_pReport->GetRecords();
    auto* pOld = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(nRow));
    if (pOld != nullptr) {
        delete pOld->GetOrder();
        pOld->SetOrder(nullptr);
    }
    pRecords->RemoveAt(nRow);
    m_pPane->FillServiceTSID(pOrder);
    m_pPane->ApplyServiceInfo(pOrder);
    m_pPane->FillAccountName(pOrder);
    // Inserting at the index just removed keeps the row's place among its neighbours.
    pRecords->InsertAt(nRow, NewRow(pOrder));
}

// The key decides whether MergeFetched replaces a row or adds one. Fills are told apart by client
// ID where orders use the order number; the other parts are the same.
int CQuickRecordListProvider::FindRow(const COrder& order) const
{
    if (m_bMatches)
        return m_pPane->FindMatchRow(
            m_pReport, order.GetSymbol(), order.GetSymbol2(), order.GetOrderType2(), order.m_strOrderSeq, order.GetClientID());
    return m_pPane->FindOrderRow(
        m_pReport, order.GetSymbol(), order.GetSymbol2(), order.GetOrderType2(), order.m_strOrderSeq, order.GetOrderNo());
}

BOOL CQuickRecordListProvider::OnQueryResult()
{
    CTSPtr<ITSRequest>& request = m_bMatches ? m_pPane->MatchRequest() : m_pPane->OrderRequest();
    CTSPtr<ITSResult> result;
    const BOOL bHK = m_nKind == CQuickReportPaneImpl::KIND_HK;
    if ((m_nKind != CQuickReportPaneImpl::KIND_FUTOPT && !bHK) || !m_pPane->CheckResult(request.Get(), result))
        return FALSE;
    // Owns nothing by itself: the raw pointers belong to this method until AddRow takes them
    // below.
    std::vector<COrder*> orders;
    const BOOL bRead = bHK ? (m_bMatches
            ? ImportTyped(result.Get(), &ZKPResult_HKQueryMatch, &COrder::ImportHKQueryMatchData, FALSE, orders)
            : ImportTyped(result.Get(), &ZKPResult_HKQueryMergeOrder, &COrder::ImportHKQueryResData, FALSE, orders))
        : m_bMatches ? ImportTyped(result.Get(), &ZKPResult_TFXQueryMatch, &COrder::ImportFutOptQueryMatchData, TRUE, orders)
                     : ImportTyped(result.Get(), &ZKPResult_TFXQueryAll, &COrder::ImportQueryFutOptData, FALSE, orders);
    // Returning before ClearReport keeps the rows already shown when the reply can't be read.
    if (!bRead)
        return FALSE;
    // Only a query that was not automatic is announced, with the code of the kind.
    if (!m_pPane->IsAutoQuery())
        m_pPane->BroadcastDataChanged(m_pPane->GetDialog()->GetSafeHwnd(), bHK ? QUICKREPORT_KINDCODE_HK : QUICKREPORT_KINDCODE_FUTOPT);
    m_pPane->ClearReport(m_pReport);
    // FALSE appends, so futures rows and Hong Kong fills keep the order of the reply.
    for (COrder* pOrder : orders)
        AddRow(pOrder, FALSE);
    return TRUE;
}

BOOL CQuickRecordListProvider::OnOrderReport(const BYTE* pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
    // Three cases leave here: Hong Kong queries again, another kind does nothing, and a futures
    // fills list ignores a report whose fills field is 0.
    if (m_nKind != CQuickReportPaneImpl::KIND_FUTOPT || (m_bMatches && ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_FILLS_OFFSET) == 0))
        return m_nKind == CQuickReportPaneImpl::KIND_HK ? Query(TRUE) : FALSE;
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO info {};
    if (!ReportAccount(pRecord, object, info))
        return FALSE;
    ZKP_TFX_QUERYORDERNO_INFO fetch;
    fetch.nCode = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_MARKET_OFFSET);
    ZKPPutText(fetch.szID1, sizeof(fetch.szID1), ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ID1_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE));
    ZKPPutText(fetch.szID2, sizeof(fetch.szID2), ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ID2_OFFSET, ZK_NOTIFY_MATCH_ID_SIZE));
    ZKPPutText(fetch.szOrderNo, sizeof(fetch.szOrderNo), ZKPGetText(pRecord, ZK_NOTIFY_MATCH_ORDERNO_OFFSET, ZK_NOTIFY_MATCH_ORDERNO_SIZE));
    fetch.nMode = m_bMatches ? ZKP_FETCH_MATCHES : ZKP_FETCH_ORDER;
    // A fills fetch is narrowed by the two integers that follow the fills field, 4 and 8 bytes on;
    // an order fetch leaves both selectors alone.
    if (m_bMatches) {
        fetch.nSelector1 = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_FILLS_OFFSET + 4);
        fetch.nSelector2 = ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_FILLS_OFFSET + 8);
    }
    CTSPtr<ITSResultTFXQueryOrderMatch> fetched;
    if (ZKPGet_TFXQueryOrderMatch2(object.Get(), &info, &fetch, &fetched) == 0 || !fetched)
        return FALSE;
    MergeFetched(fetched.Get());
    return TRUE;
}

BOOL CQuickRecordListProvider::OnMatchReport(const BYTE* pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
    if (m_nKind == CQuickReportPaneImpl::KIND_HK)
        return Query(TRUE);
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO info {};
    if (!ReportAccount(pRecord, object, info))
        return FALSE;
    // One report may call for several fetches. A failed one is skipped so that the rest still
    // reach the list, and the result is TRUE even if none succeeded.
    for (const ZKP_TFX_QUERYOID_INFO& fetch : IdFetches(pRecord, m_bMatches ? ZKP_FETCH_MATCHES : ZKP_FETCH_ORDER)) {
        CTSPtr<ITSResultTFXQueryOrderMatch> fetched;
        if (ZKPGet_TFXQueryOrderMatch(object.Get(), &info, &fetch, &fetched) == 0 || !fetched)
            continue;
        MergeFetched(fetched.Get());
    }
    return TRUE;
}
