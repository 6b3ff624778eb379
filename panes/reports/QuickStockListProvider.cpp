/*
 * Holds what the stock order list and the stock match list share: rows over raw records, sorting,
 * a small cache of imported orders and the fetching of reported orders. A grid row is translated
 * twice, through m_order to a data row and through that row's nRecord to the record bytes, which
 * the derived class supplies by RecordAt. An empty m_order means the rows stand in their own
 * order. After m_rows changes, EnterVirtualMode has to pass the new count to the grid.
 */
#include "panes/reports/QuickReportProviders.h"

#include "panes/reports/QuickReportPaneImpl.h"
#include "panes/reports/QuickReportRowTexts.h"
#include "panes/reports/QuickSortColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "trade/records/QuickStockAuthQuery.h"
#include "trade/records/QuickStockMatchQuery.h"
#include "trade/viewbase/CustomReportHeader.h"

#include <cstring>

// ImportRaw reads the record alone; the pane then adds service and account details that the record
// bytes do not carry. SortRows calls ImportRaw directly to avoid that extra work.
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
    // If the sorted entries name data rows 2, 0, 1, grid row 0 shows data row 2. A row beyond
    // m_order stands for itself, and one beyond m_rows gives -1.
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
    // Worked out once per row and then kept; ForgetSequences must clear it when the record
    // changes.
    if (row.nSeq != kUnknownSequence)
        return row.nSeq;
    int nSeq = 0;
    // The bytes are tried first and the import is the slower way. A record that does not import
    // gets 0, which is cached as well.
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

// Returns the imported order of a grid row from a cache with one slot per remainder of 64. The
// reference holds its content only until another record takes the slot or the cache is dropped:
// records 6 and 70 share slot 6. The stamp changes with the order's bytes or its grid row, and 0
// means there is no order.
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
    // Pushed matches have negative record numbers; the cast to unsigned keeps the remainder
    // positive, so -1 lands in slot 63.
    Held& held = m_held[static_cast<size_t>(static_cast<unsigned>(nRecord)) % kHeldRecords];
    const size_t nSize = RecordSize();
    // Comparing the whole record catches one that was merged anew under the same number.
    if (!held.bHeld || held.nRecord != nRecord || held.record.size() != nSize
        || std::memcmp(held.record.data(), pRecord, nSize) != 0) {
        COrder order;
        ImportRecord(pRecord, order);
        held.order = std::move(order);
        held.nRecord = nRecord;
        held.bHeld = true;
        held.record.assign(pRecord, pRecord + nSize);
        // No grid row is -1, so the test below always gives a freshly imported order a new stamp.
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
    // HeldOrder compares record bytes only and would not notice a change in what the pane adds,
    // such as the account name; clearing forces a new import.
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
        // The raw key is tried first; only records it declines are imported.
        if (pRecord != nullptr && GetRecordSortKey(pRecord, m_nSortItem, raw)) {
            m_order.emplace_back(raw, i);
            continue;
        }
        const bool bRead = pRecord != nullptr && ImportRaw(pRecord, scratch);
        if (bRead && bComplete) {
            // The scratch order still carries the name filled in for an earlier record, which must
            // not pass to this one.
            scratch.m_strAccountName.Empty();
            m_pPane->FillAccountName(&scratch);
        }
        // A row that cannot be read sorts as an empty order instead of being left out, so m_order
        // has one entry for each data row.
        const COrder& order = bRead ? scratch : empty;
        const CQuickReportSortKey key = m_nSortItem == GetSideItem()
            ? CQuickReportSortKey(SortNumber(order.GetTradeType()), SortNumber(order.GetSide()))
            : CQuickReportSortKey(GetSortKey(order, m_nSortItem), SortNumber(0));
        m_order.emplace_back(key, i);
    }
    auto* pHeader = dynamic_cast<CCustomReportHeader*>(m_pReport->GetReportHeader());
    const int nDirection = pHeader != nullptr ? pHeader->GetSortDirection() : 0;
    // Without a direction, or with a header of another class, the empty m_order brings back the
    // rows' own order.
    if (nDirection == 0)
        m_order.clear();
    else
        SortQuickReportEntries(m_order, nDirection);
    m_pReport->Populate();
}

void CQuickStockListProvider::ClearRows()
{
    DropHeldOrders();
    m_order.clear();
    m_rows.clear();
    if (m_pReport != nullptr && m_pReport->GetSafeHwnd() != NULL) {
        // The grid must leave virtual mode here, or it would go on asking for rows that are gone.
        m_pReport->SetVirtualMode(nullptr, 0);
        m_pReport->Populate();
    }
}

void CQuickStockListProvider::ListRecords(int nCount, BOOL bOrders)
{
    DropHeldOrders();
    m_pPane->ClearReport(m_pReport);
    m_rows.clear();
    // Null records get no row, but the others keep their numbers: if record 1 of three is null,
    // the rows refer to 0 and 2. All rows start unchecked.
    for (int i = 0; i < nCount; ++i)
        if (RecordAt(i) != nullptr)
            m_rows.push_back({0, i});
    m_order.clear();
    EnterVirtualMode(bOrders);
}

CTSPtr<ITSResultQueryOrderMatch> CQuickStockListProvider::FetchReportedOrder(const BYTE* pRecord, int nMode) const
{
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO info {};
    if (pRecord == nullptr || !ReportAccount(pRecord, object, info))
        return {};
    const ZKP_QUERYORDERNO_INFO fetch = OrderNoFetch(pRecord, nMode);
    CTSPtr<ITSResultQueryOrderMatch> fetched;
    if (ZKPGet_QueryOrderMatch2(object.Get(), &info, &fetch, &fetched) == 0 || !fetched)
        return {};
    return fetched;
}

// Returns the number of ids asked for, not of answers, and -1 if nothing could be asked. With
// three ids and one failed fetch, pTake runs twice and the result is 3. The fetched object is
// released after each turn, so pTake must not keep the bare pointer.
int CQuickStockListProvider::FetchReportedIds(
    const BYTE* pRecord, int nMode, const std::function<void(ITSResultQueryOrderMatch*)>& pTake) const
{
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO info {};
    if (pRecord == nullptr || !ReportAccount(pRecord, object, info))
        return -1;
    const std::vector<ZKP_QUERYOID_INFO> fetches = IdFetches(pRecord, nMode);
    for (const ZKP_QUERYOID_INFO& fetch : fetches) {
        CTSPtr<ITSResultQueryOrderMatch> fetched;
        if (ZKPGet_QueryOrderMatch(object.Get(), &info, &fetch, &fetched) != 0 && fetched)
            pTake(fetched.Get());
    }
    return static_cast<int>(fetches.size());
}

void CQuickStockListProvider::EnterVirtualMode(BOOL bOrders)
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return;
    // The record is only a template for drawing, hence the empty order in it. Nothing here deletes
    // it; it is left to the grid.
    CXTPReportRecord* pTemplate = nullptr;
    if (bOrders)
        pTemplate = new CQuickStockAuthQuery(std::make_unique<COrder>(), m_pPane->GetDialog()->GetSafeHwnd(), GetRowFlag());
    else
        pTemplate = new CQuickStockMatchQuery(std::make_unique<COrder>(), GetRowFlag());
    m_pReport->SetVirtualMode(pTemplate, static_cast<int>(m_rows.size()));
}
