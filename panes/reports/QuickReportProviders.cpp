#include "panes/reports/QuickReportProviders.h"

#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "panes/reports/QuickReportColumns.h"
#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportRow.h"
#include "panes/reports/QuickReportRowTexts.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportNotify.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/records/QuickFutOptAuthQuery.h"
#include "trade/records/QuickFutOptMatchQuery.h"
#include "trade/records/QuickOverseasAuthQuery.h"
#include "trade/records/QuickOverseasMatchQuery.h"
#include "trade/records/QuickStockAuthQuery.h"
#include "trade/records/QuickStockMatchQuery.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/viewbase/CustomReportHeader.h"
#include "trade/viewbase/MutRecItemTextButtons.h"

#include <algorithm>
#include <cstring>

namespace {
const int kStockQueryKind = 4;
const int kStockTradeType = 4;
const int kFutOptQueryKind = 8;
const int kFutOptTradeType = 7;
const int kHKQueryKind = 99;
const int kOrderList = 0;
const int kMatchList = 1;
// Hong Kong order rows: the cells a new row's place is read from.
const int kHKOrderTimeItem = 10;
const int kHKPriceTypeItem = 13;
const int kHKTopPriceType = 5;
const int kHKMatchTimeItem = 6;

CQuickReportSortValue Nothing()
{
    return {};
}
CQuickReportSortValue Text(const CString& strText)
{
    return {1, strText, 0};
}
CQuickReportSortValue Number(double dValue)
{
    return {2, CString(), dValue};
}

// The order time with its milliseconds; nothing without a time.
CQuickReportSortValue TimeValue(const COrder& order)
{
    const time_t tTime = order.m_tmTime3.GetTime().GetTime();
    return tTime > 0 ? Number(static_cast<double>(tTime) * 1000 + order.m_tmTime3.GetMillis()) : Nothing();
}

CString AccountText(const COrder& order)
{
    return order.m_strAccountName.IsEmpty() ? order.GetAccount() : order.m_strAccountName;
}

// The button strip of an order row: cancel, cancel what is left, change
// the price, each as the order's actions allow.
std::unique_ptr<CRowCmdLinkArray> OrderRowButtons(const COrder& order)
{
    const DWORD kCancelLeft = 0x8;
    auto pButtons = std::make_unique<CRowCmdLinkArray>();
    if ((order.m_dwFlags2 & MUT_OA_CANCEL) != 0)
        pButtons->Add(new CRowCmdLink(QUICKREPORT_CMD_CANCEL, 4, TRUE));
    if ((order.m_dwFlags2 & kCancelLeft) != 0)
        pButtons->Add(new CRowCmdLink(QUICKREPORT_CMD_CANCELLEFT, 4, TRUE));
    if ((order.m_dwFlags2 & MUT_OA_MODIFY) != 0)
        pButtons->Add(new CRowCmdLink(QUICKREPORT_CMD_MODIFYPRICE, 5, TRUE));
    return pButtons;
}


}

bool CQuickReportSortValue::operator<(const CQuickReportSortValue& other) const
{
    if (nKind != other.nKind)
        return nKind < other.nKind;
    if (nKind == 1)
        return strText.Compare(other.strText) < 0;
    return dValue < other.dValue;
}

void SortQuickReportEntries(std::vector<std::pair<CQuickReportSortKey, int>>& entries, int nDirection)
{
    if (nDirection < 0)
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return b.first < a.first; });
    else
        std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
}

namespace {
template <class StockAuth, class StockMatch, class FutOptAuth, class FutOptMatch, class HKAuth, class HKMatch>
std::shared_ptr<CQuickReportProvider> MakeProvider(
    int nKind, BOOL bMatches, CXTPReportControl* pReport, CQuickReportPaneImpl* pPane)
{
    switch (nKind) {
    case CQuickReportPaneImpl::KIND_FUTOPT:
        if (bMatches)
            return std::make_shared<FutOptMatch>(pReport, pPane);
        return std::make_shared<FutOptAuth>(pReport, pPane);
    case CQuickReportPaneImpl::KIND_HK:
        if (bMatches)
            return std::make_shared<HKMatch>(pReport, pPane);
        return std::make_shared<HKAuth>(pReport, pPane);
    default:
        if (bMatches)
            return std::make_shared<StockMatch>(pReport, pPane);
        return std::make_shared<StockAuth>(pReport, pPane);
    }
}
}

std::shared_ptr<CQuickReportProvider> CreateQuickReportProvider(
    int nKind, BOOL bMatches, CXTPReportControl* pReport, CQuickReportPaneImpl* pPane)
{
    return MakeProvider<CQuickStockAuthProvider, CQuickStockMatchProvider, CQuickFutOptAuthProvider,
        CQuickFutOptMatchProvider, CQuickOverseasAuthProvider, CQuickOverseasMatchProvider>(nKind, bMatches, pReport, pPane);
}

std::shared_ptr<CTradeReportProvider> CreateTradeReportProvider(
    int nKind, BOOL bMatches, CXTPReportControl* pReport, CQuickReportPaneImpl* pPane)
{
    return MakeProvider<CTradeStockAuthProvider, CTradeStockMatchProvider, CTradeFutOptAuthProvider,
        CTradeFutOptMatchProvider, CTradeOverseasAuthProvider, CTradeOverseasMatchProvider>(nKind, bMatches, pReport, pPane);
}

BOOL CQuickStockListProvider::ImportRecord(const BYTE* pRecord, COrder& order) const
{
    if (!ImportRaw(pRecord, order))
        return FALSE;
    m_pPane->FillServiceTSID(&order);
    m_pPane->ApplyServiceInfo(&order);
    m_pPane->FillAccountName(&order);
    return TRUE;
}

int CQuickStockListProvider::DataRowOf(int nRow) const
{
    if (nRow < 0)
        return -1;
    const int nData = nRow < static_cast<int>(m_order.size()) ? m_order[static_cast<size_t>(nRow)].second : nRow;
    return nData < static_cast<int>(m_rows.size()) ? nData : -1;
}

const BYTE* CQuickStockListProvider::RowRecord(int nData) const
{
    return nData >= 0 && nData < static_cast<int>(m_rows.size()) ? RecordAt(m_rows[static_cast<size_t>(nData)].nRecord) : nullptr;
}

int CQuickStockListProvider::RowSequence(int nRow) const
{
    const int nData = DataRowOf(nRow);
    const BYTE* pRecord = RowRecord(nData);
    if (pRecord == nullptr)
        return 0;
    const Row& row = m_rows[static_cast<size_t>(nData)];
    if (row.nSeq != kUnknownSequence)
        return row.nSeq;
    int nSeq = 0;
    if (!GetRecordSequence(pRecord, nSeq)) {
        COrder order;
        nSeq = ImportRaw(pRecord, order) ? QuickRowSequence(order) : 0;
    }
    row.nSeq = nSeq;
    return nSeq;
}

void CQuickStockListProvider::ForgetSequences(int nRecord)
{
    for (Row& row : m_rows)
        if (row.nRecord == nRecord)
            row.nSeq = kUnknownSequence;
}

COrder CQuickStockListProvider::GetOrder(int nRow)
{
    unsigned long long nStamp = 0;
    return HeldOrder(nRow, nStamp);
}

const COrder& CQuickStockListProvider::HeldOrder(int nRow, unsigned long long& nStamp)
{
    // Two pages of rows.
    const size_t kHeldRecords = 64;
    const int nData = DataRowOf(nRow);
    const BYTE* pRecord = RowRecord(nData);
    if (pRecord == nullptr) {
        nStamp = 0;
        return m_noOrder;
    }
    const int nRecord = m_rows[static_cast<size_t>(nData)].nRecord;
    m_held.resize(kHeldRecords);
    Held& held = m_held[static_cast<size_t>(static_cast<unsigned>(nRecord)) % kHeldRecords];
    const size_t nSize = RecordSize();
    if (!held.bHeld || held.nRecord != nRecord || held.record.size() != nSize
        || std::memcmp(held.record.data(), pRecord, nSize) != 0) {
        COrder order;
        ImportRecord(pRecord, order);
        held.order = std::move(order);
        held.nRecord = nRecord;
        held.bHeld = true;
        held.record.assign(pRecord, pRecord + nSize);
        held.order.m_nGridRow = -1;
    }
    if (held.order.m_nGridRow != nRow) {
        held.order.m_nGridRow = nRow;
        held.nStamp = NewStamp();
    }
    nStamp = held.nStamp;
    return held.order;
}

void CQuickStockListProvider::DropHeldOrders()
{
    m_held.clear();
}

int CQuickStockListProvider::SetSortItem(CXTPReportColumn* pColumn, LPARAM)
{
    m_nSortItem = pColumn != nullptr ? pColumn->GetItemIndex() : -1;
    return 1;
}

void CQuickStockListProvider::SortRows(NMHDR* pNotify, LRESULT*)
{
    if (pNotify == nullptr || m_pReport == nullptr)
        return;
    m_order.clear();
    m_order.reserve(m_rows.size());
    // Only the account column sorts by what the pane adds to an order. One
    // scratch order takes every record in turn: each import sets the fields
    // the keys read.
    const BOOL bComplete = m_nSortItem == 0;
    const COrder empty;
    COrder scratch;
    for (int i = 0; i < static_cast<int>(m_rows.size()); ++i) {
        const BYTE* pRecord = RowRecord(i);
        CQuickReportSortKey raw;
        if (pRecord != nullptr && GetRecordSortKey(pRecord, m_nSortItem, raw)) {
            m_order.emplace_back(raw, i);
            continue;
        }
        const bool bRead = pRecord != nullptr && ImportRaw(pRecord, scratch);
        if (bRead && bComplete) {
            scratch.m_strAccountName.Empty();
            m_pPane->FillAccountName(&scratch);
        }
        const COrder& order = bRead ? scratch : empty;
        const CQuickReportSortKey key = m_nSortItem == GetSideItem()
            ? CQuickReportSortKey(Number(order.GetTradeType()), Number(order.GetSide()))
            : CQuickReportSortKey(GetSortKey(order, m_nSortItem), Number(0));
        m_order.emplace_back(key, i);
    }
    auto* pHeader = dynamic_cast<CCustomReportHeader*>(m_pReport->GetReportHeader());
    const int nDirection = pHeader != nullptr ? pHeader->GetSortDirection() : 0;
    if (nDirection == 0)
        m_order.clear();
    else
        SortQuickReportEntries(m_order, nDirection);
    m_pReport->Populate();
}

void CQuickStockListProvider::EnterVirtualMode(BOOL bOrders)
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return;
    CXTPReportRecord* pTemplate = nullptr;
    if (bOrders)
        pTemplate = new CQuickStockAuthQuery(std::make_unique<COrder>(), m_pPane->GetDialog()->GetSafeHwnd(), GetRowFlag());
    else
        pTemplate = new CQuickStockMatchQuery(std::make_unique<COrder>(), GetRowFlag());
    m_pReport->SetVirtualMode(pTemplate, static_cast<int>(m_rows.size()));
}

// Stock orders.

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
    return PrepareQuery(CQuickReportPaneImpl::KIND_STOCK, m_pPane->OrderRequest()) && SendQuery(bAuto);
}

BOOL CQuickStockAuthProvider::SendQuery(BOOL bAuto)
{
    ZKP_QUERY_INFO info;
    info.nDate = GetActiveTradeDate(0);
    info.nTradeType = kStockQueryKind;
    info.nFlag = bAuto ? 1 : 0;
    return SendListQuery(m_pPane->OrderRequest(), kOrderList,
        [&info](ITSObject* pObject, ITSRequest** ppRequest) { return ZKPRequest_QueryAll(pObject, ppRequest, &info); });
}

void CQuickStockAuthProvider::ResetList()
{
    DropHeldOrders();
    m_result = CTSPtr<ITSResultQueryOrder>();
    m_order.clear();
    m_rows.clear();
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->SetVirtualMode(nullptr, 0);
        m_pReport->Populate();
    }
}

BOOL CQuickStockAuthProvider::OnQueryResult()
{
    CTSPtr<ITSResult> result;
    if (!m_pPane->CheckResult(m_pPane->OrderRequest().Get(), result))
        return FALSE;
    ResetList();
    if (ZKPResult_QueryAll(result.Get(), &m_result) == 0 || !m_result)
        return FALSE;
    if (!m_pPane->IsAutoQuery())
        m_pPane->BroadcastDataChanged(m_pPane->GetDialog()->GetSafeHwnd(), QUICKREPORT_KINDCODE_STOCK);
    return RebuildList();
}

BOOL CQuickStockAuthProvider::RebuildList()
{
    if (!m_result)
        return FALSE;
    DropHeldOrders();
    m_pPane->ClearReport(m_pReport);
    m_rows.clear();
    for (int i = 0; i < m_result->GetCount(); ++i)
        if (m_result->GetRecord(i) != nullptr)
            m_rows.push_back({0, i});
    m_order.clear();
    EnterVirtualMode(TRUE);
    return TRUE;
}

BOOL CQuickStockAuthProvider::MergeRecord(const ZKP_QUERYORDER_RECORD* pRecord)
{
    if (pRecord == nullptr || !m_result)
        return FALSE;
    BOOL bNew = FALSE;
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
    if (pRecord == nullptr)
        return FALSE;
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO info {};
    if (!ReportAccount(pRecord, object, info))
        return FALSE;
    const ZKP_QUERYORDERNO_INFO fetch = OrderNoFetch(pRecord, ZKP_FETCH_ORDER);
    CTSPtr<ITSResultQueryOrderMatch> fetched;
    if (ZKPGet_QueryOrderMatch2(object.Get(), &info, &fetch, &fetched) == 0 || !fetched)
        return FALSE;
    if (!MergeRecord(fetched->GetOrderRecord()))
        return FALSE;
    EnterVirtualMode(TRUE);
    m_pReport->Populate();
    m_pReport->SetTopRow(0);
    return TRUE;
}

BOOL CQuickStockAuthProvider::OnMatchReport(const BYTE* pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO info {};
    if (!ReportAccount(pRecord, object, info))
        return FALSE;
    for (const ZKP_QUERYOID_INFO& fetch : IdFetches(pRecord, ZKP_FETCH_ORDER)) {
        CTSPtr<ITSResultQueryOrderMatch> fetched;
        if (ZKPGet_QueryOrderMatch(object.Get(), &info, &fetch, &fetched) == 0 || !fetched)
            continue;
        if (!MergeRecord(fetched->GetOrderRecord()))
            continue;
        EnterVirtualMode(TRUE);
        ShowReportedOrders();
    }
    return TRUE;
}

void CQuickStockAuthProvider::ShowReportedOrders()
{
    m_pReport->Populate();
    m_pReport->SetTopRow(0);
}

CQuickReportSortValue CQuickStockAuthProvider::GetSortKey(const COrder& order, int nItem) const
{
    switch (nItem) {
    case 0:
        return Text(AccountText(order));
    case 1:
        return Number(order.GetOrderType());
    case 4:
        return Text(order.GetSymbol());
    case 5:
        return Number(order.GetTradeType());
    case 6:
        return Number(order.GetTimeInForce());
    case 7:
        return Number(order.m_dPrice);
    case 8:
        return Number(order.m_nQty);
    case 9:
        return Number(order.m_nQty - order.m_nMatchQty);
    case 10:
        return Number(order.m_nQty2);
    case 11:
        return Number(order.m_dMatchPrice);
    case 12:
        return Text(order.GetReplyText());
    case 13:
        return TimeValue(order);
    case 14:
        return Number(order.m_nMatchQty);
    case 15:
        return Number(static_cast<double>(order.m_tTime2));
    case 17:
        return Text(order.GetOrderNo());
    case -2:
        return Number(order.GetSide());
    default:
        return Nothing();
    }
}

BOOL CQuickStockAuthProvider::GetRecordSortKey(const BYTE* pRecord, int nItem, CQuickReportSortKey& key) const
{
    // Only records the import takes: it refuses one without an order id.
    if (ZKPGetText(pRecord, ZKP_QO_OID_OFFSET, ZKP_QO_ID_SIZE).IsEmpty())
        return FALSE;
    double dPrice = 0;
    switch (nItem) {
    case 1:
        key = {Number(ZKPGetInt(pRecord, ZKP_QO_ORDERTYPE_OFFSET)), Number(0)};
        return TRUE;
    case 4:
        key = {Text(ZKPGetText(pRecord, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE)), Number(0)};
        return TRUE;
    case 5: {
        const int nSide = ZKPGetInt(pRecord, ZKP_QO_SIDE_OFFSET);
        key = {Number(ZKPGetInt(pRecord, ZKP_QO_TRADETYPE_OFFSET)), Number(nSide == 1 ? 'B' : nSide == 2 ? 'S' : 0)};
        return TRUE;
    }
    case 7:
        std::memcpy(&dPrice, pRecord + ZKP_QO_PRICE_OFFSET, sizeof(dPrice));
        key = {Number(dPrice), Number(0)};
        return TRUE;
    case 8:
        key = {Number(ZKPGetInt(pRecord, ZKP_QO_QTY_OFFSET)), Number(0)};
        return TRUE;
    case 13: {
        // The written date and time order as the time they name; no date, no time.
        const int nDate = ZKPGetInt(pRecord, ZKP_QO_CREATEDATE_OFFSET);
        key = nDate > 0 ? CQuickReportSortKey(Number(static_cast<double>(nDate) * 1000000 + ZKPGetInt(pRecord, ZKP_QO_CREATETIME_OFFSET)),
                              Number(ZKPGetInt(pRecord, ZKP_QO_CREATEMS_OFFSET)))
                        : CQuickReportSortKey(Nothing(), Number(0));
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
    if (ZKPGetInt(pRecord, ZKP_QO_CREATEDATE_OFFSET) <= 0) {
        nSeq = 0;
        return TRUE;
    }
    const int nTime = ZKPGetInt(pRecord, ZKP_QO_CREATETIME_OFFSET);
    nSeq = ((nTime / 10000 * 60 + nTime / 100 % 100) * 60 + nTime % 100) * 1000 + ZKPGetInt(pRecord, ZKP_QO_CREATEMS_OFFSET);
    return TRUE;
}

bool CQuickStockAuthProvider::IsRowChecked(int nRow)
{
    const int nData = DataRowOf(nRow);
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
    return nItem == 12 && HeldOrder(nRow, nStamp).m_nResult == 0;
}

void CQuickStockAuthProvider::PrepareItem(NMHDR* pNotify, LRESULT*)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    if (pItem == nullptr || pItem->pItem == nullptr || pItem->pRow == nullptr || pItem->pColumn == nullptr)
        return;
    const int nRow = pItem->pRow->GetIndex();
    unsigned long long nStamp = 0;
    const COrder& order = HeldOrder(nRow, nStamp);
    switch (pItem->pColumn->GetItemIndex()) {
    case 2:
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
    const COrder order = GetOrder(nRow);
    if (nItem == 2) {
        if ((order.m_dwFlags2 & 1) != 0)
            ToggleCheck(nRow);
        return nullptr;
    }
    auto* pButtons = dynamic_cast<CMutRecItemButtons*>(pItem->pItem);
    if ((nItem != 3 && (nItem != 18 || !HasDetailLink())) || pButtons == nullptr)
        return nullptr;
    return PickLink(pNotify, pButtons->GetLinks(), ButtonFlags(order, nItem), TRUE);
}

void CQuickStockAuthProvider::OnLinkClick(NMHDR*, LRESULT*)
{
}

// Stock fills.

size_t CQuickStockMatchProvider::RecordSize() const
{
    return sizeof(ZKP_QUERYMATCH_RECORD::data);
}

const BYTE* CQuickStockMatchProvider::RecordAt(int nRecord) const
{
    if (nRecord < 0) {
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
    DropHeldOrders();
    m_order.clear();
    m_rows.clear();
    m_pushed.clear();
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL) {
        m_pReport->SetVirtualMode(nullptr, 0);
        m_pReport->Populate();
    }
}

BOOL CQuickStockMatchProvider::OnQueryResult()
{
    CTSPtr<ITSResult> result;
    if (!m_pPane->CheckResult(m_pPane->MatchRequest().Get(), result))
        return FALSE;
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
    m_pPane->ClearReport(m_pReport);
    for (int i = 0; i < m_result->GetCount(); ++i)
        if (m_result->GetRecord(i) != nullptr)
            m_rows.push_back({0, i});
    EnterVirtualMode(FALSE);
    return TRUE;
}

BOOL CQuickStockMatchProvider::MergeRecords(const ZKP_QUERYMATCH_RECORD* pRecord)
{
    if (pRecord == nullptr || !m_result)
        return FALSE;
    const auto sameFill = [pRecord](const BYTE* pOther) {
        return pOther != nullptr
            && std::memcmp(pOther + ZKP_QM_OMID_OFFSET, pRecord->data + ZKP_QM_OMID_OFFSET, ZKP_QM_ID_SIZE) == 0
            && std::memcmp(pOther + ZKP_QM_ORDERNO_OFFSET, pRecord->data + ZKP_QM_ORDERNO_OFFSET, ZKP_QM_ID_SIZE) == 0;
    };
    for (const Row& row : m_rows)
        if (sameFill(RecordAt(row.nRecord)))
            return TRUE;
    m_pushed.push_back(*pRecord);
    m_rows.insert(m_rows.begin(), Row {0, -static_cast<int>(m_pushed.size())});
    return TRUE;
}

BOOL CQuickStockMatchProvider::TakeMatches(ITSResultQueryOrderMatch* pFetched)
{
    BOOL bTaken = FALSE;
    for (int i = 0; pFetched != nullptr && i < pFetched->GetMatchCount(); ++i)
        bTaken |= MergeRecords(pFetched->GetMatchRecord(i));
    return bTaken;
}

BOOL CQuickStockMatchProvider::OnOrderReport(const BYTE* pRecord)
{
    if (pRecord == nullptr || ZKPGetInt(pRecord, ZK_NOTIFY_MATCH_FILLS_OFFSET) == 0)
        return FALSE;
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO info {};
    if (!ReportAccount(pRecord, object, info))
        return FALSE;
    const ZKP_QUERYORDERNO_INFO fetch = OrderNoFetch(pRecord, ZKP_FETCH_MATCHES);
    CTSPtr<ITSResultQueryOrderMatch> fetched;
    if (ZKPGet_QueryOrderMatch2(object.Get(), &info, &fetch, &fetched) == 0 || !fetched)
        return FALSE;
    TakeMatches(fetched.Get());
    EnterVirtualMode(FALSE);
    m_pReport->Populate();
    m_pReport->SetTopRow(0);
    return TRUE;
}

BOOL CQuickStockMatchProvider::OnMatchReport(const BYTE* pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO info {};
    if (!ReportAccount(pRecord, object, info))
        return FALSE;
    const std::vector<ZKP_QUERYOID_INFO> fetches = IdFetches(pRecord, ZKP_FETCH_MATCHES);
    if (fetches.empty())
        return TRUE;
    for (const ZKP_QUERYOID_INFO& fetch : fetches) {
        CTSPtr<ITSResultQueryOrderMatch> fetched;
        if (ZKPGet_QueryOrderMatch(object.Get(), &info, &fetch, &fetched) != 0 && fetched)
            TakeMatches(fetched.Get());
    }
    EnterVirtualMode(FALSE);
    m_pReport->Populate();
    return TRUE;
}

CQuickReportSortValue CQuickStockMatchProvider::GetSortKey(const COrder& order, int nItem) const
{
    switch (nItem) {
    case 0:
        return Text(AccountText(order));
    case 1:
        return Number(order.GetOrderType());
    case 2:
        return Text(order.GetSymbol());
    case 3:
        return Number(order.GetTradeType());
    case 4:
        return Number(order.m_dPrice);
    case 5:
        return Number(order.m_nQty);
    case 6:
        return TimeValue(order);
    case -2:
        return Number(order.GetSide());
    default:
        return Nothing();
    }
}

// Futures and options, Hong Kong: a record per row.

int CQuickRecordListProvider::GetCheckItem()
{
    if (m_bMatches)
        return m_nKind == CQuickReportPaneImpl::KIND_HK ? 11 : 7;
    return m_nKind == CQuickReportPaneImpl::KIND_HK ? 0 : 1;
}

BOOL CQuickRecordListProvider::Query(BOOL bAuto)
{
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
        return SendListQuery(request, nList, [this, &info](ITSObject* pObject, ITSRequest** ppRequest) {
            return m_bMatches ? ZKPRequest_TFXQueryMatch(pObject, ppRequest, &info) : ZKPRequest_TFXQueryAll(pObject, ppRequest, &info);
        });
    }
    ZKP_QUERY_INFO info;
    info.nDate = GetActiveTradeDate(0);
    info.nTradeType = kHKQueryKind;
    info.nFlag = bAuto ? 1 : 0;
    return SendListQuery(request, nList, [this, &info](ITSObject* pObject, ITSRequest** ppRequest) {
        return m_bMatches ? ZKPRequest_HKQueryMatch(pObject, ppRequest, &info) : ZKPRequest_HKQueryMergeOrder(pObject, ppRequest, &info);
    });
}

void CQuickRecordListProvider::AddRow(COrder* pOrder, BOOL bFront)
{
    m_pPane->FillServiceTSID(pOrder);
    m_pPane->ApplyServiceInfo(pOrder);
    m_pPane->FillAccountName(pOrder);
    CXTPReportRecord* pRow = NewRow(pOrder);
    if (m_nKind == CQuickReportPaneImpl::KIND_HK && !m_bMatches) {
        InsertByTime(m_pReport->GetRecords(), pRow, *pOrder, pOrder->m_nPriceType == kHKTopPriceType);
        return;
    }
    if (bFront)
        m_pReport->GetRecords()->InsertAt(0, pRow);
    else
        m_pReport->AddRecord(pRow);
}

BOOL CQuickRecordListProvider::InsertByTime(CXTPReportRecords* pRecords, CXTPReportRecord* pRow, const COrder& order, BOOL bTop)
{
    if (pRecords == nullptr) {
        delete pRow;
        return FALSE;
    }
    const COleDateTime tmOrder(order.m_tOrderTime);
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        CXTPReportRecord* pOther = pRecords->GetAt(i);
        if (pOther == nullptr || !pOther->IsVisible())
            continue;
        auto* pKind = dynamic_cast<CXTPReportRecordItemNumber*>(pOther->GetItem(kHKPriceTypeItem));
        CXTPReportRecordItem* pTimeItem = pOther->GetItem(kHKOrderTimeItem);
        if (pKind == nullptr || pTimeItem == nullptr)
            continue;
        const BOOL bOtherTop = static_cast<int>(pKind->GetValue()) == kHKTopPriceType;
        if (bTop && !bOtherTop) {
            pRecords->InsertAt(i, pRow);
            return TRUE;
        }
        if (bTop != bOtherTop)
            continue;
        auto* pTime = dynamic_cast<CXTPReportRecordItemDateTime*>(pTimeItem);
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
        pColumns->ResetSortOrder();
        return;
    }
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
    std::unique_ptr<CRowCmdLinkArray> pButtons = OrderRowButtons(*pOrder);
    if (m_nKind == CQuickReportPaneImpl::KIND_FUTOPT)
        return new CQuickFutOptAuthQuery(FALSE, std::move(pButtons), std::unique_ptr<COrder>(pOrder), GetRowFlag());
    return new CQuickOverseasAuthQuery(FALSE, std::move(pButtons), std::unique_ptr<COrder>(pOrder), GetRowFlag());
}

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
    if (m_bMatches || nItem != nStateItem || pRows == nullptr || nRow < 0 || nRow >= pRows->GetCount())
        return FALSE;
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRows->GetAt(nRow)->GetRecord());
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
    pRecords->InsertAt(nRow, NewRow(pOrder));
}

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
    const BOOL bHKOrders = m_nKind == CQuickReportPaneImpl::KIND_HK && !m_bMatches;
    if ((m_nKind != CQuickReportPaneImpl::KIND_FUTOPT && !bHKOrders) || !m_pPane->CheckResult(request.Get(), result))
        return FALSE;
    std::vector<COrder*> orders;
    if (bHKOrders) {
        CTSPtr<ZKPTypedResultOf<ZKP_QUERYORDER_RECORD>::Type> typed;
        if (ZKPResult_HKQueryMergeOrder(result.Get(), &typed) == 0 || !typed)
            return FALSE;
        for (int i = 0; i < typed->GetCount(); ++i)
            if (auto order = std::make_unique<COrder>(); order->ImportHKQueryResData(typed->GetRecord(i)))
                orders.push_back(order.release());
    } else if (m_bMatches) {
        CTSPtr<ITSResultTFXQueryMatch> typed;
        if (ZKPResult_TFXQueryMatch(result.Get(), &typed) == 0 || !typed || typed->GetCount() == 0)
            return FALSE;
        for (int i = 0; i < typed->GetCount(); ++i)
            if (auto order = std::make_unique<COrder>(); order->ImportFutOptQueryMatchData(typed->GetRecord(i)))
                orders.push_back(order.release());
    } else {
        CTSPtr<ITSResultTFXQueryOrder> typed;
        if (ZKPResult_TFXQueryAll(result.Get(), &typed) == 0 || !typed)
            return FALSE;
        for (int i = 0; i < typed->GetCount(); ++i)
            if (auto order = std::make_unique<COrder>(); order->ImportQueryFutOptData(typed->GetRecord(i)))
                orders.push_back(order.release());
    }
    if (!m_pPane->IsAutoQuery())
        m_pPane->BroadcastDataChanged(m_pPane->GetDialog()->GetSafeHwnd(), bHKOrders ? QUICKREPORT_KINDCODE_HK : QUICKREPORT_KINDCODE_FUTOPT);
    m_pPane->ClearReport(m_pReport);
    for (COrder* pOrder : orders)
        AddRow(pOrder, FALSE);
    return TRUE;
}

BOOL CQuickRecordListProvider::OnOrderReport(const BYTE* pRecord)
{
    if (pRecord == nullptr)
        return FALSE;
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
    for (const ZKP_TFX_QUERYOID_INFO& fetch : IdFetches(pRecord, m_bMatches ? ZKP_FETCH_MATCHES : ZKP_FETCH_ORDER)) {
        CTSPtr<ITSResultTFXQueryOrderMatch> fetched;
        if (ZKPGet_TFXQueryOrderMatch(object.Get(), &info, &fetch, &fetched) == 0 || !fetched)
            continue;
        MergeFetched(fetched.Get());
    }
    return TRUE;
}

// The trade report's stock orders.

CQuickReportSortValue CTradeStockAuthProvider::GetSortKey(const COrder& order, int nItem) const
{
    switch (nItem) {
    case 7:
        if (order.GetPrice() == 0)
            return Text(GetPriceTypeText(order.GetTradeType(), order.GetPriceType()));
        break;
    case 13:
        return Number(static_cast<double>(order.m_tOrderTime));
    case 16:
        return Number(static_cast<double>(order.m_tOrderDate));
    default:
        break;
    }
    return CQuickStockAuthProvider::GetSortKey(order, nItem);
}

BOOL CTradeStockAuthProvider::GetRecordSortKey(const BYTE* pRecord, int nItem, CQuickReportSortKey& key) const
{
    // These keys are the imported order's.
    if (nItem == 7 || nItem == 13 || nItem == 16)
        return FALSE;
    return CQuickStockAuthProvider::GetRecordSortKey(pRecord, nItem, key);
}

void CTradeStockAuthProvider::ShowReportedOrders()
{
    m_pReport->SetTopRow(0);
    m_pReport->Populate();
}
