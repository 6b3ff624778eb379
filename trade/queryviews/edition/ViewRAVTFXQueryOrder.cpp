/*
 * Lists the day's futures and options orders from a query answer, one row per order or two for a
 * two-leg one, with check boxes, sorting and live updates. The answer holds the raw records;
 * m_shown holds the index and check mark of those that pass the filters, m_sortIndex orders
 * m_shown, and m_rows turns that order into legs on screen. Each layer stores positions in the one
 * below, so a change low down must rebuild or clear what lies above it. Query results and filter
 * changes go through RefillRows, while order and fill notices go through MergeOrderRecord and then
 * ShowMerged.
 */
#include "trade/queryviews/edition/ViewRAVTFXQueryOrder.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderModify.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/queryviews/TFXProductFilter.h"
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"
#include "trade/queryviews/edition/RAVTFXQueryOrderRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/ViewOrderUtil.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVTFXQueryOrder, COrderQueryListView)

namespace {

const int kAccepted = 1;
// A mask tested against the record's flags field, so other bits set there do not matter.
const DWORD kCancellable = 0x1;
const int kDetailFlag = 0x100;
const int kBuy = 1;
const int kSell = 2;
// Every futures and options kind.
const int kAllProducts = 7;
// The four command ids must stay consecutive with this one lowest, because RunSelection accepts
// them as a range.
const UINT kCheckBuy = 58230;
const UINT kCheckSell = 58231;
const UINT kCheckAll = 58232;
const UINT kUncheckAll = 58233;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const int kLeft = DT_LEFT | DT_VCENTER;

// The sortable argument fills two fields of the descriptor, so one flag sets both alike.
#define TFX_COLUMN(item, caption, width, align, sortable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, sortable }

// The constructor takes the column count from this table. A new sortable column also needs a case
// in GetSortKey, or its rows have no value to be ordered by.
const COLUMNDESC kColumns[] = {
    TFX_COLUMN(TFXQO_ROW, 61002, 36, kCentre, true),
    { RUNTIME_CLASS(CMutRepColCheck), TFXQO_CHECK, 61000, 36, 0, false, kLeft, true, true, false },
    TFX_COLUMN(TFXQO_BUTTONS, 61025, 76, kCentre, false),
    TFX_COLUMN(TFXQO_ACCOUNT, 61020, 70, kCentre, true),
    TFX_COLUMN(TFXQO_SUBACCOUNT, 61037, 70, kCentre, true),
    TFX_COLUMN(TFXQO_ORDERNO, 61004, 70, kCentre, true),
    TFX_COLUMN(TFXQO_SIDE, 61022, 70, kCentre, true),
    TFX_COLUMN(TFXQO_SYMBOL, 61034, 70, kCentre, true),
    TFX_COLUMN(TFXQO_KIND, 61038, 70, kCentre, true),
    TFX_COLUMN(TFXQO_PRICE, 61039, 70, kRight, true),
    TFX_COLUMN(TFXQO_TIMEINFORCE, 61040, 70, kCentre, true),
    TFX_COLUMN(TFXQO_QTY, 61103, 70, kRight, true),
    TFX_COLUMN(TFXQO_CANCELLED, 61043, 70, kRight, true),
    TFX_COLUMN(TFXQO_MATCHED, 61035, 70, kRight, true),
    TFX_COLUMN(TFXQO_OPEN, 61045, 70, kRight, true),
    TFX_COLUMN(TFXQO_TIME, 61003, 70, kCentre, true),
    TFX_COLUMN(TFXQO_SOURCE, 61030, 70, kCentre, true),
    TFX_COLUMN(TFXQO_REPLY, 61016, 70, kCentre, true),
    TFX_COLUMN(TFXQO_DETAIL, 61031, 38, kCentre, false),
};

#undef TFX_COLUMN

// No unfilled entry for futures and options.
const int kStateEntries = 3;

int TradeCode(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    return ZKPGetInt(record.data, ZKP_TFO_TRADETYPE_OFFSET);
}

// Decides which orders can carry a check mark: ToggleRowCheck and RunSelection both pass over a
// record without this bit.
BOOL IsCancellable(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    return (ZKPGetInt(record.data, ZKP_TFO_FLAGS_OFFSET) & kCancellable) != 0;
}

// Single-leg codes keep the side in their own field.
int RecordSide(const ZKP_TFX_QUERYORDER_RECORD& record)
{
    const int nCode = TradeCode(record);
    return ZKPGetInt(record.data, nCode == 5 || nCode == 6 ? ZKP_TFO_SIDE_OFFSET : ZKP_TFO_SIDE1_OFFSET);
}

}

CViewRAVTFXQueryOrder::CViewRAVTFXQueryOrder() : CViewRAVTFXQueryOrder(RAVTFXQUERYORDER_TEMPLATE_ID) { }

// Both sort columns start at -1, so no column is chosen until a header is clicked.
CViewRAVTFXQueryOrder::CViewRAVTFXQueryOrder(UINT nIDTemplate)
    : COrderQueryListView(nIDTemplate, kColumns, static_cast<int>(std::size(kColumns)), kStateEntries, FALSE, 1)
{
    m_nSortColumn = -1;
    m_nSecondSortColumn = -1;
}

CViewRAVTFXQueryOrder::~CViewRAVTFXQueryOrder() = default;

void CViewRAVTFXQueryOrder::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    DropAnswer();
    // The combo is attached once and only if the template has it. The m_hWnd test keeps a repeated
    // initial update from subclassing the same control twice.
    if (m_cbProduct.m_hWnd == NULL && ::GetDlgItem(m_hWnd, TFXPRODUCT_COMBO_ID) != NULL)
        m_cbProduct.SubclassDlgItem(TFXPRODUCT_COMBO_ID, this);
    if (m_cbProduct.m_hWnd != NULL)
        FillProductCombo(m_cbProduct);
    InitFilterControls();
    ApplyDefaultColumnStates();
    // Runs after the combo is filled and the filters and default columns are set, so that restored
    // choices are not overwritten by those defaults.
    RestoreQueryState();
    RefitView();
}

void CViewRAVTFXQueryOrder::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    CComboBox* pAccounts = GetAccountCombo();
    // With a single entry in the account picker the column would repeat one value on every row, so
    // it is on only for several entries or when there is no picker.
    states.emplace_back(TFXQO_ACCOUNT, pAccounts == nullptr || pAccounts->GetCount() > 1);
    states.emplace_back(TFXQO_ROW, FALSE);
    states.emplace_back(TFXQO_SUBACCOUNT, FALSE);
    states.emplace_back(TFXQO_DETAIL, FALSE);
}

// Only account types 0 and 2 are taken; a null account is refused.
BOOL CViewRAVTFXQueryOrder::AcceptAccount(const TSAccountRecord* pAccount)
{
    return pAccount != nullptr && (pAccount->m_nType == 0 || pAccount->m_nType == 2);
}

BOOL CViewRAVTFXQueryOrder::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    // A product combo that exists but has no selection stops the request; a template without the
    // combo still queries.
    if (!object || (m_cbProduct.m_hWnd != NULL && m_cbProduct.GetCurSel() == CB_ERR))
        return FALSE;
    ZKP_TFX_QUERY_INFO info;
    info.nDate = 1;
    // The request starts from the code for all products. The combo's choice is applied to the
    // answer in RefillRows, so changing it needs no new query.
    info.nTradeType = TransformTradeType(kAllProducts);
    info.nFlag = IsUserQuery() ? 0 : 1;
    CTSPtr<ITSRequest> request;
    return ZKPRequest_TFXQueryAll(object.Get(), &request, &info) != 0 && SendForAccounts(object.Get(), request);
}

BOOL CViewRAVTFXQueryOrder::HandleResult(ITSResult* pResult)
{
    // The old answer goes before the new one is read, so a result that cannot be read leaves the
    // list empty instead of showing stale orders.
    DropAnswer();
    if (ZKPResult_TFXQueryAll(pResult, &m_pAnswer) == 0 || !m_pAnswer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    TellOtherViews(QUERYLIST_FUTOPT_DATA);
    RefillRows();
    return TRUE;
}

// The index lists are cleared together with the answer, since their positions mean nothing without
// its records.
void CViewRAVTFXQueryOrder::DropAnswer()
{
    m_shown.clear();
    m_rows.clear();
    m_sortIndex.clear();
    m_pAnswer = CTSPtr<ITSResultTFXQueryOrder>();
    ClearVirtualRows();
}

// Returns null without an answer or for an index past its end, so callers test the pointer and
// need no range check of their own.
const ZKP_TFX_QUERYORDER_RECORD* CViewRAVTFXQueryOrder::RecordAt(size_t nRecord) const
{
    return m_pAnswer && nRecord < static_cast<size_t>(m_pAnswer->GetCount())
        ? m_pAnswer->GetRecord(static_cast<int>(nRecord)) : nullptr;
}

// Shared by RefillRows and MergeOrderRecord, so a record from a notice is judged by the same
// quantities and state as one from a query.
BOOL CViewRAVTFXQueryOrder::PassesState(const ZKP_TFX_QUERYORDER_RECORD& record) const
{
    const BYTE* p = record.data;
    return PassesOrderStateFilter(GetStateFilter(), ZKPGetInt(p, ZKP_TFO_QTY_OFFSET), ZKPGetInt(p, ZKP_TFO_QTYCANCEL_OFFSET),
        ZKPGetInt(p, ZKP_TFO_QTYMATCHED_OFFSET), ZKPGetInt(p, ZKP_TFO_STATE_OFFSET));
}

// Rebuilds the shown list from the held answer without asking the server. Entries are made anew,
// so check marks are lost and the rows return to the answer's order.
void CViewRAVTFXQueryOrder::RefillRows()
{
    if (!m_pAnswer)
        return;
    m_shown.clear();
    m_sortIndex.clear();
    for (int i = 0; i < m_pAnswer->GetCount(); ++i)
        if (const ZKP_TFX_QUERYORDER_RECORD* pRecord = m_pAnswer->GetRecord(i);
            pRecord != nullptr && IsProductSelected(m_cbProduct, TradeCode(*pRecord)) && PassesState(*pRecord))
            m_shown.push_back({ FALSE, static_cast<size_t>(i) });
    LayRows();
    ShowRows();
    RefitView();
}

// Expands the shown orders into rows, with a second leg directly below its first. With three
// unsorted orders of which the second has two legs, the rows as leg and order are 0/0, 0/1, 1/1,
// 0/2.
void CViewRAVTFXQueryOrder::LayRows()
{
    m_rows.clear();
    for (size_t k = 0; k < m_shown.size(); ++k) {
        // The sort index maps a display place to a position in m_shown. Where it has no entry, as
        // when it is empty, the place itself is used.
        const size_t nShown = k < m_sortIndex.size() ? static_cast<size_t>(m_sortIndex[k].second) : k;
        const ZKP_TFX_QUERYORDER_RECORD* pRecord = RecordAt(m_shown[nShown].nRecord);
        m_rows.push_back({ 0, nShown });
        if (pRecord != nullptr && IsTwoLegCode(TradeCode(*pRecord)))
            m_rows.push_back({ 1, nShown });
    }
}

void CViewRAVTFXQueryOrder::ShowRows()
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return;
    // The grid keeps no record per row: one virtual record serves them all, and the row count is
    // handed over again whenever m_rows changes.
    m_pReport->SetVirtualMode(new CRAVTFXQueryOrderRec(new COrder, m_hWnd), GetVirtualRowCount());
    m_pReport->Populate();
}

BOOL CViewRAVTFXQueryOrder::ImportRecord(const ZKP_TFX_QUERYORDER_RECORD& record, COrder& order) const
{
    if (!order.ImportQueryFutOptData(&record))
        return FALSE;
    order.SetTSID(DealMgr()->GetActServiceTSID());
    // Emptied before the account is filled in, so a COrder reused for several rows cannot carry
    // over the name from an earlier one.
    order.m_strAccountName.Empty();
    const_cast<CViewRAVTFXQueryOrder*>(this)->FillOrderAccount(&order);
    return TRUE;
}

BOOL CViewRAVTFXQueryOrder::GetRowOrder(int nRow, COrder& order, int& nLeg) const
{
    // A virtual grid asks for rows while it is refilled: past the rows is none.
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_rows.size())
        return FALSE;
    const Row& row = m_rows[static_cast<size_t>(nRow)];
    const ZKP_TFX_QUERYORDER_RECORD* pRecord = row.nShown < m_shown.size() ? RecordAt(m_shown[row.nShown].nRecord) : nullptr;
    nLeg = row.nLeg;
    return pRecord != nullptr && ImportRecord(*pRecord, order);
}

// Numbers orders, not rows, so both legs of an order get the same zero-based number. If the index
// entries point to orders 2, 0, 1, then order 0 is found at place 1. Returns -1 for a row out of
// range or an order not in the index.
int CViewRAVTFXQueryOrder::GetRowNumber(int nRow)
{
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_rows.size())
        return -1;
    const size_t nShown = m_rows[static_cast<size_t>(nRow)].nShown;
    if (m_sortIndex.empty())
        return static_cast<int>(nShown);
    auto found = std::find_if(m_sortIndex.begin(), m_sortIndex.end(),
        [nShown](const auto& entry) { return static_cast<size_t>(entry.second) == nShown; });
    return found != m_sortIndex.end() ? static_cast<int>(found - m_sortIndex.begin()) : -1;
}

// Only the first leg's row acts for an order; a second leg's row gives FALSE, though the order has
// been filled in by then.
BOOL CViewRAVTFXQueryOrder::GetActingOrder(int nRow, COrder& order)
{
    int nLeg = 0;
    return GetRowOrder(nRow, order, nLeg) && nLeg == 0;
}

CViewRowData CViewRAVTFXQueryOrder::GetRowData(int nRow)
{
    COrder order;
    if (!GetActingOrder(nRow, order))
        return CViewRowData();
    return CViewRowData(std::move(order));
}

// The check mark belongs to the shown order, not to the row, so it stays with its order when
// sorting lays the rows again. The pointer goes into m_shown and must not be kept across an insert
// or a refill.
CViewRAVTFXQueryOrder::ShownRecord* CViewRAVTFXQueryOrder::FirstLegAt(int nRow)
{
    if (nRow < 0 || static_cast<size_t>(nRow) >= m_rows.size() || m_rows[static_cast<size_t>(nRow)].nLeg != 0)
        return nullptr;
    const size_t nShown = m_rows[static_cast<size_t>(nRow)].nShown;
    return nShown < m_shown.size() && RecordAt(m_shown[nShown].nRecord) != nullptr ? &m_shown[nShown] : nullptr;
}

BOOL CViewRAVTFXQueryOrder::IsRowChecked(int nRow)
{
    const ShownRecord* pShown = FirstLegAt(nRow);
    return pShown != nullptr && pShown->bChecked;
}

void CViewRAVTFXQueryOrder::ToggleRowCheck(int nRow)
{
    ShownRecord* pShown = FirstLegAt(nRow);
    if (pShown != nullptr && IsCancellable(*RecordAt(pShown->nRecord)))
        pShown->bChecked = !pShown->bChecked;
}

// Sets each cancellable order's mark outright instead of adding to the marks already there:
// checking the buys also clears the sells. The uncheck command matches none of the three
// conditions, so every mark it reaches becomes FALSE.
void CViewRAVTFXQueryOrder::RunSelection(UINT nCmd)
{
    if (nCmd < kCheckBuy || nCmd > kUncheckAll)
        return;
    for (ShownRecord& shown : m_shown) {
        const ZKP_TFX_QUERYORDER_RECORD* pRecord = RecordAt(shown.nRecord);
        if (pRecord == nullptr || !IsCancellable(*pRecord))
            continue;
        const int nSide = RecordSide(*pRecord);
        shown.bChecked = nCmd == kCheckAll || (nCmd == kCheckBuy && nSide == kBuy) || (nCmd == kCheckSell && nSide == kSell);
    }
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->RedrawControl();
}

CString CViewRAVTFXQueryOrder::FormatCell(const COrder& order, int nColumn, int nNumber, int nLeg)
{
    return CRAVTFXQueryOrderRec::CellText(order, nColumn, nNumber, nLeg);
}

// The reply cell is a link only on the first leg of an order whose result is not the accepted
// code.
int CViewRAVTFXQueryOrder::IsLinkCell(int nItemIndex, int nRow)
{
    COrder order;
    int nLeg = 0;
    return nItemIndex == TFXQO_REPLY && GetRowOrder(nRow, order, nLeg) && nLeg == 0 && order.m_nResult != kAccepted ? 1 : 0;
}

// Returns 1 for a button to show and -1 for none. In the buttons column entry 0 needs bit 1 of
// nArg and entry 1 needs bit 2, so an nArg of 2 shows only the second; the detail column has a
// single entry with its own flag.
int CViewRAVTFXQueryOrder::QueryButtonState(int nItemIndex, int nEntry, CRowCmdLink*, int nArg)
{
    if (nItemIndex == TFXQO_DETAIL)
        return nEntry == 0 && (nArg & kDetailFlag) != 0 ? 1 : -1;
    return nItemIndex == TFXQO_BUTTONS && nEntry >= 0 && nEntry <= 1 && (nArg & (1 << nEntry)) != 0 ? 1 : -1;
}

// Puts one reported record into the held answer and lays the rows again without drawing them;
// ShowMerged does that afterwards. FALSE means that the list has nothing to update for this
// record, for instance because its product is not selected.
BOOL CViewRAVTFXQueryOrder::MergeOrderRecord(const ZKP_TFX_QUERYORDER_RECORD* pRecord)
{
    if (pRecord == nullptr || !m_pAnswer)
        return FALSE;
    BOOL bNew = FALSE;
    const int nIndex = m_pAnswer->MergeRecord(pRecord, &bNew);
    if (nIndex < 0 || !IsProductSelected(m_cbProduct, TradeCode(*pRecord)))
        return FALSE;
    const BOOL bPasses = PassesState(*pRecord);
    COrder order;
    if (!ImportRecord(*pRecord, order))
        return FALSE;
    // A known order that no longer passes the state filter is not taken out here; a silent query
    // is posted to bring the list up to date.
    if (!bNew && !bPasses) {
        PostSilentQuery();
        return TRUE;
    }
    if (bNew)
        m_shown.insert(m_shown.begin(), { FALSE, static_cast<size_t>(nIndex) });
    // An insert at the front moves every position in m_shown up by one, so the old sort index
    // would point to the wrong orders. ShowMerged sorts again.
    m_sortIndex.clear();
    LayRows();
    return TRUE;
}

BOOL CViewRAVTFXQueryOrder::OnOrderNotify(const void* pNotice)
{
    if (!MergeReportedOrders<ITSResultTFXQueryOrderMatch, ZKP_TFX_QUERYORDER_RECORD>(pNotice, &ZKPGet_TFXQueryOrderMatch,
            [this](const ZKP_TFX_QUERYORDER_RECORD* pRecord) { return MergeOrderRecord(pRecord); }))
        return FALSE;
    ShowMerged();
    return TRUE;
}

// Scrolls to the top, where new orders are inserted, and sorts last because merging has cleared
// the sort index.
void CViewRAVTFXQueryOrder::ShowMerged()
{
    ShowRows();
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->SetTopRow(0);
    RefitView();
    SortRows();
}

BOOL CViewRAVTFXQueryOrder::OnMatchNotify(const void* pNotice)
{
    if (!MergeReportedFill<ITSResultTFXQueryOrderMatch, ZKP_TFX_QUERYORDER_RECORD>(pNotice, &ZKPGet_TFXQueryOrderMatch,
            [this](const ZKP_TFX_QUERYORDER_RECORD* pRecord) { return MergeOrderRecord(pRecord); }))
        return FALSE;
    ShowMerged();
    return TRUE;
}

void CViewRAVTFXQueryOrder::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    // The check column's header is handled first; only a click it does not take chooses a sort
    // column.
    if (!OnCheckHeader(pColumn))
        ChooseSortColumns(pColumn, TFXQO_ITEMS, -1);
}

// Gives text or a number according to the column. A column without a case returns the key as
// constructed.
CQuickReportSortValue CViewRAVTFXQueryOrder::GetSortKey(const COrder& order, int nColumn)
{
    CQuickReportSortValue key;
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nColumn) {
    // An order without an order number yet is sorted by its sequence text instead.
    case TFXQO_ORDERNO: text(!order.GetOrderNo().IsEmpty() ? order.GetOrderNo() : order.m_strOrderSeq); break;
    case TFXQO_SIDE: number(order.m_nDeal == 3 || order.m_nDeal == 6 ? order.m_cSide2 : order.GetSide()); break;
    case TFXQO_SYMBOL: text(order.FormatSymbolString(0)); break;
    case TFXQO_KIND: number(order.GetOrderKind()); break;
    case TFXQO_PRICE: number(order.GetPrice()); break;
    case TFXQO_TIMEINFORCE: number(order.GetTimeInForce()); break;
    case TFXQO_QTY: number(order.GetQuantity()); break;
    case TFXQO_CANCELLED: number(order.m_nCancelQty); break;
    case TFXQO_MATCHED: number(order.m_nMatchQty); break;
    case TFXQO_OPEN: number(OutstandingQuantity(order)); break;
    case TFXQO_TIME: number(static_cast<double>(order.m_tOrderTime)); break;
    case TFXQO_SOURCE: number(order.m_chSource); break;
    case TFXQO_REPLY: text(CRAVStockQueryOrderRec::StateText(order)); break;
    default: break;
    }
    return key;
}

// Sorts positions in m_shown, not the entries themselves, so check marks and record indexes stay
// put. The rows must be laid again before they are shown, since they are derived from the index.
void CViewRAVTFXQueryOrder::SortRows()
{
    RebuildSortIndex(m_sortIndex, m_shown.size(),
        [this](size_t i, COrder& order) {
            const ZKP_TFX_QUERYORDER_RECORD* pRecord = RecordAt(m_shown[i].nRecord);
            return pRecord != nullptr && ImportRecord(*pRecord, order);
        },
        &GetSortKey);
    LayRows();
    ShowRows();
}

BOOL CViewRAVTFXQueryOrder::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == TFXPRODUCT_COMBO_ID) {
        if (m_cbProduct.GetCurSel() != CB_ERR)
            RefillRows();
        // The product combo's change is finished here and is not passed on to the base class.
        return TRUE;
    }
    return COrderQueryListView::OnCommand(wParam, lParam);
}

INT_PTR CViewRAVTFXQueryOrder::RunChangeDialog(COrder& order, int)
{
    return COrderModify::RunOn(order, this);
}
