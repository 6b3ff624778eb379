/*
 * Lists stock orders in a virtual grid, whose rows are produced on request from the proxy's answer
 * and not stored as report records. m_pAnswer holds the raw records, m_shown the positions of
 * those that pass the filters with each row's check, and m_sortIndex the display order. A grid row
 * is resolved through the sort index to m_shown, from there to the record, and is then imported
 * into a COrder. A new answer or filter rebuilds m_shown, while order and fill notices merge
 * single records. As m_shown refers to records by position, it has to be dropped together with the
 * answer.
 */
#include "trade/queryviews/ViewRAVStockQueryOrder.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/TradeMessages.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/queryviews/StockTradeTypes.h"
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/workspace/MutView.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVStockQueryOrder, COrderQueryListView)

namespace {

// The record's state of an order the service accepted.
const int kAccepted = 1;
const DWORD kCancellable = 0x1;
// All four state entries, the unfilled one too.
const int kStateEntries = 4;
// Sides as the raw record stores them, in numbers; an imported COrder uses letters instead.
const int kBuy = 1;
const int kSell = 2;
// The detail link's flag: an accepted order.
const int kDetailFlag = 0x100;
// Consecutive ids, which RunSelection's range check depends on.
const UINT kCheckBuy = 58230;
const UINT kCheckSell = 58231;
const UINT kCheckAll = 58232;
const UINT kUncheckAll = 58233;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const int kLeft = DT_LEFT | DT_VCENTER;

// Supplies the settings the ordinary columns share. The check column is written out below because
// its class and several of its settings differ.
#define ORDER_COLUMN(item, caption, width, sortable, align, resizable) \
    { RUNTIME_CLASS(CMutReportCol), item, caption, width, -1, sortable, align, false, true, resizable }

const COLUMNDESC kColumns[] = {
    ORDER_COLUMN(RAVQO_ROW, 61002, 36, false, kCentre, false),
    { RUNTIME_CLASS(CMutRepColCheck), RAVQO_CHECK, 61000, 36, 0, false, kLeft, true, true, false },
    ORDER_COLUMN(RAVQO_BUTTONS, 61025, 114, false, kCentre, false),
    ORDER_COLUMN(RAVQO_ACCOUNT, 61020, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_ORDERNO, 61004, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_TRADETYPE, 61005, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_KIND, 61006, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_SYMBOL, 61007, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_TIMEINFORCE, 61040, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_QTY, 61103, 180, true, kRight, true),
    ORDER_COLUMN(RAVQO_PRICE, 61010, 180, true, kRight, true),
    ORDER_COLUMN(RAVQO_CANCELLED, 61023, 180, true, kRight, true),
    ORDER_COLUMN(RAVQO_MATCHED, 61014, 180, true, kRight, true),
    ORDER_COLUMN(RAVQO_OPEN, 61026, 180, true, kRight, true),
    ORDER_COLUMN(RAVQO_TIME, 61028, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_DATE, 61015, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_SOURCE, 61030, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_REPLY, 61016, 180, true, kCentre, true),
    ORDER_COLUMN(RAVQO_DETAIL, 61031, 38, false, kCentre, false),
};

#undef ORDER_COLUMN


BOOL IsCancellable(const ZKP_QUERYORDER_RECORD& record)
{
    // Tests one bit of the flags: 0x5 is cancellable, 0x4 is not.
    return (ZKPGetInt(record.data, ZKP_QO_FLAGS_OFFSET) & kCancellable) != 0;
}

BOOL IsSimulated()
{
    return DealMgr()->IsTradeSimType(1) || DealMgr()->IsTradeSimType(2);
}

}

CViewRAVStockQueryOrder::CViewRAVStockQueryOrder()
    : COrderQueryListView(RAVQUERYORDER_TEMPLATE_ID, kColumns, static_cast<int>(std::size(kColumns)), kStateEntries, TRUE, 0)
{
}

CViewRAVStockQueryOrder::~CViewRAVStockQueryOrder() = default;

void CViewRAVStockQueryOrder::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    DropAnswer();
    if (CWnd* pSymbol = GetDlgItem(RAVQUERYORDER_SYMBOL_ID))
        pSymbol->SetWindowText("");
    // Taken over only if the form has the combo and it is not attached yet.
    if (m_cbTradeType.m_hWnd == NULL && ::GetDlgItem(m_hWnd, STOCK_TRADETYPE_COMBO_ID) != NULL)
        m_cbTradeType.SubclassDlgItem(STOCK_TRADETYPE_COMBO_ID, this);
    // The owner's trade group can change the selection here, so this comes before the kept state
    // is restored.
    FillStockTradeTypeCombo(m_cbTradeType, GetOwner());
    InitFilterControls();
    ApplyDefaultColumnStates();
    // Follows the filling of the combos, since an entry can be selected only once it exists.
    RestoreQueryState();
    RefitView();
}

void CViewRAVStockQueryOrder::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    CComboBox* pAccounts = GetAccountCombo();
    // Without an account combo the column is shown, as if there were several accounts.
    states.emplace_back(RAVQO_ACCOUNT, pAccounts == nullptr || pAccounts->GetCount() > 1);
    states.emplace_back(RAVQO_ROW, FALSE);
    states.emplace_back(RAVQO_DATE, FALSE);
    states.emplace_back(RAVQO_TIMEINFORCE, !IsSimulated());
}

BOOL CViewRAVStockQueryOrder::AcceptAccount(const TSAccountRecord* pAccount)
{
    return IsSecuritiesAccount(pAccount);
}

BOOL CViewRAVStockQueryOrder::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    // A form without the combo counts as index 0 and goes on with all trade types. CB_ERR can come
    // only from an existing combo without a selection, and then no request is made.
    const int nTradeType = m_cbTradeType.m_hWnd != NULL ? m_cbTradeType.GetCurSel() : 0;
    if (!object || nTradeType == CB_ERR)
        return FALSE;
    ZKP_QUERY_INFO info;
    // The selected type decides only which trade date is asked for.
    info.nDate = GetActiveTradeDate(CDealMgr::ConvertTT2TDateType(
        m_cbTradeType.m_hWnd != NULL ? static_cast<int>(m_cbTradeType.GetItemData(nTradeType)) : STOCK_ALL_TRADETYPES));
    // All types are requested whatever the combo shows, so another choice there can be filtered
    // from the held answer without asking again.
    info.nTradeType = STOCK_ALL_TRADETYPES;
    info.nFlag = IsUserQuery() ? 0 : 1;
    CTSPtr<ITSRequest> request;
    return ZKPRequest_QueryAll(object.Get(), &request, &info) != 0 && SendForAccounts(object.Get(), request);
}

BOOL CViewRAVStockQueryOrder::HandleResult(ITSResult* pResult)
{
    // The old rows go first, so a failed answer leaves the grid empty and not out of date.
    DropAnswer();
    if (CWnd* pSymbol = GetDlgItem(RAVQUERYORDER_SYMBOL_ID))
        pSymbol->GetWindowText(m_strSymbolFilter);
    // The symbol is read once per answer and kept. AddOrderRecord compares reported orders with
    // this kept text, so later typing in the box has no effect until the next answer.
    m_strSymbolFilter.Trim();
    ZKP_FILTER_INFO filter;
    ZKPPutText(filter.szText1, sizeof filter.szText1, m_strSymbolFilter);
    // An empty symbol passes NULL in place of the filter, so the answer is not narrowed.
    if (ZKPResult_QueryAll(pResult, &m_pAnswer, m_strSymbolFilter.IsEmpty() ? NULL : &filter) == 0 || !m_pAnswer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    TellOtherViews(QUERYLIST_STOCK_DATA);
    RefillRows();
    return TRUE;
}

void CViewRAVStockQueryOrder::DropAnswer()
{
    // The positions in m_shown mean nothing without the answer they point into, so all of it is
    // cleared in one place.
    m_shown.clear();
    m_sortIndex.clear();
    m_pAnswer = CTSPtr<ITSResultQueryOrder>();
    ClearVirtualRows();
}

const ZKP_QUERYORDER_RECORD* CViewRAVStockQueryOrder::RecordAt(size_t nRecord) const
{
    // Gives null without an answer or past its end, which the callers treat as a row that is not
    // there.
    return m_pAnswer && nRecord < static_cast<size_t>(m_pAnswer->GetCount()) ? m_pAnswer->GetRecord(static_cast<int>(nRecord))
                                                                               : nullptr;
}

BOOL CViewRAVStockQueryOrder::PassesFilters(const ZKP_QUERYORDER_RECORD& record, BOOL bReported)
{
    const BYTE* p = record.data;
    if (!PassesStockTradeType(m_cbTradeType, ZKPGetInt(p, ZKP_QO_TRADETYPE_OFFSET)))
        return FALSE;
    const int nFilter = GetStateFilter();
    const int nQty = ZKPGetInt(p, ZKP_QO_QTY_OFFSET);
    const int nMatched = ZKPGetInt(p, ZKP_QO_QTYMATCHED_OFFSET);
    const int nState = ZKPGetInt(p, ZKP_QO_STATE_OFFSET);
    // An order a report completes leaves the unfilled list, with the rows
    // that the list showed before it.
    if (bReported && nFilter == ORDERSTATE_UNFILLED && nState == kAccepted && nMatched == nQty) {
        // The nested call passes FALSE for bReported, so it cannot come back to this branch. With
        // a quantity of 5 and 5 matched, the whole list is filtered again and the order drops out
        // of it.
        RefillRows();
        return FALSE;
    }
    return PassesOrderStateFilter(nFilter, nQty, ZKPGetInt(p, ZKP_QO_QTYCANCEL_OFFSET), nMatched, nState);
}

void CViewRAVStockQueryOrder::RefillRows()
{
    m_shown.clear();
    m_sortIndex.clear();
    // Walks the whole answer, so records hidden by an earlier filter can return. Each rebuilt row
    // starts unchecked.
    for (int i = 0; m_pAnswer && i < m_pAnswer->GetCount(); ++i)
        if (const ZKP_QUERYORDER_RECORD* pRecord = m_pAnswer->GetRecord(i); pRecord != nullptr && PassesFilters(*pRecord, FALSE))
            m_shown.push_back({ FALSE, static_cast<size_t>(i) });
    ShowRows();
    RefitView();
}

void CViewRAVStockQueryOrder::ShowRows()
{
    if (m_pReport == nullptr || m_pReport->GetSafeHwnd() == NULL)
        return;
    // The grid gets a single record to draw with and the number of rows. A changed row count
    // therefore has to come through here to be seen.
    m_pReport->SetVirtualMode(new CRAVStockQueryOrderRec(new COrder, m_hWnd), GetVirtualRowCount());
    m_pReport->Populate();
}

BOOL CViewRAVStockQueryOrder::ImportRecord(const ZKP_QUERYORDER_RECORD& record, COrder& order) const
{
    if (!order.ImportQueryResData(&record))
        return FALSE;
    order.SetTSID(DealMgr()->GetActServiceTSID());
    // Emptied so that no earlier name is left when FillOrderAccount looks up the account. That
    // method is not const, hence the cast.
    order.m_strAccountName.Empty();
    const_cast<CViewRAVStockQueryOrder*>(this)->FillOrderAccount(&order);
    return TRUE;
}

const CViewRAVStockQueryOrder::ShownRow* CViewRAVStockQueryOrder::ShownAt(int nRow) const
{
    // A virtual grid asks for rows while it is refilled: past the shown rows is none.
    size_t nShown = 0;
    return ShownRowOf(m_sortIndex, nRow, nShown) && nShown < m_shown.size() ? &m_shown[nShown] : nullptr;
}

BOOL CViewRAVStockQueryOrder::GetRowOrder(int nRow, COrder& order) const
{
    const ShownRow* pShown = ShownAt(nRow);
    const ZKP_QUERYORDER_RECORD* pRecord = pShown != nullptr ? RecordAt(pShown->nRecord) : nullptr;
    // Fails for a row past the end, a record that is gone and a record that cannot be imported
    // alike.
    return pRecord != nullptr && ImportRecord(*pRecord, order);
}

BOOL CViewRAVStockQueryOrder::GetActingOrder(int nRow, COrder& order)
{
    return GetRowOrder(nRow, order);
}

CViewRowData CViewRAVStockQueryOrder::GetRowData(int nRow)
{
    COrder order;
    // A row that cannot be resolved gives empty row data, not an error.
    if (!GetRowOrder(nRow, order))
        return CViewRowData();
    return CViewRowData(std::move(order));
}

BOOL CViewRAVStockQueryOrder::IsRowChecked(int nRow)
{
    const ShownRow* pShown = ShownAt(nRow);
    return pShown != nullptr && RecordAt(pShown->nRecord) != nullptr && pShown->bChecked;
}

void CViewRAVStockQueryOrder::ToggleRowCheck(int nRow)
{
    // ShownAt is shared with const callers; the row belongs to this non-const view, so casting the
    // const away to change it is legal.
    auto* pShown = const_cast<ShownRow*>(ShownAt(nRow));
    const ZKP_QUERYORDER_RECORD* pRecord = pShown != nullptr ? RecordAt(pShown->nRecord) : nullptr;
    // A click on an order that cannot be cancelled leaves its check as it is.
    if (pRecord != nullptr && IsCancellable(*pRecord))
        pShown->bChecked = !pShown->bChecked;
}

void CViewRAVStockQueryOrder::RunSelection(UINT nCmd)
{
    if (nCmd < kCheckBuy || nCmd > kUncheckAll)
        return;
    for (ShownRow& row : m_shown) {
        const ZKP_QUERYORDER_RECORD* pRecord = RecordAt(row.nRecord);
        // Orders that cannot be cancelled are passed over, so no command here gives them a check.
        if (pRecord == nullptr || !IsCancellable(*pRecord))
            continue;
        const int nSide = ZKPGetInt(pRecord->data, ZKP_QO_SIDE_OFFSET);
        // Sides exclude each other: the buy command unchecks cancellable sells. The uncheck
        // command fits no term and clears them all.
        row.bChecked = nCmd == kCheckAll || (nCmd == kCheckBuy && nSide == kBuy) || (nCmd == kCheckSell && nSide == kSell);
    }
    // Only checks changed and not the number of rows, so a redraw is enough.
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->RedrawControl();
}

CString CViewRAVStockQueryOrder::FormatCell(const COrder& order, int nColumn, int nNumber, int)
{
    return CRAVStockQueryOrderRec::CellText(order, nColumn, nNumber);
}

int CViewRAVStockQueryOrder::IsLinkCell(int nItemIndex, int nRow)
{
    COrder order;
    // The reply cell is a link for every result other than accepted. The cheap column test comes
    // first, so other cells do not import the order.
    return nItemIndex == RAVQO_REPLY && GetRowOrder(nRow, order) && order.m_nResult != kAccepted ? 1 : 0;
}

int CViewRAVStockQueryOrder::QueryButtonState(int nItemIndex, int nEntry, CRowCmdLink*, int nArg)
{
    // The detail column has the single entry 0, which depends on bit 0x100 of nArg.
    if (nItemIndex == RAVQO_DETAIL)
        return nEntry == 0 && (nArg & kDetailFlag) != 0 ? 1 : -1;
    // Bits 0 to 2 of nArg stand for entries 0 to 2: with 0x5 the entries 0 and 2 pass this test
    // and entry 1 gets -1.
    if (nItemIndex != RAVQO_BUTTONS || nEntry < 0 || nEntry > 2 || (nArg & (1 << nEntry)) == 0)
        return -1;
    // Entry 2 is withheld on a simulated service even when its bit is set.
    return nEntry == 2 && IsSimulated() ? -1 : 1;
}

BOOL CViewRAVStockQueryOrder::AddOrderRecord(const ZKP_QUERYORDER_RECORD* pRecord)
{
    if (pRecord == nullptr || !m_pAnswer)
        return FALSE;
    BOOL bNew = FALSE;
    // Merged before the filters are asked, so a record they reject is still held and can appear
    // after the filter changes. A FALSE further down concerns the rows, not the answer.
    const int nIndex = m_pAnswer->MergeRecord(pRecord, &bNew);
    if (nIndex < 0)
        return FALSE;
    // The merge does not look at the symbol, so the kept filter is applied here by exact
    // comparison.
    if (!m_strSymbolFilter.IsEmpty()
        && m_strSymbolFilter != ZKPGetText(pRecord->data, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE))
        return FALSE;
    // TRUE marks the record as reported, which lets a completed order leave the unfilled list.
    if (!PassesFilters(*pRecord, TRUE))
        return FALSE;
    COrder order;
    // The import is only a test that the record can be shown; the order itself is discarded.
    if (!ImportRecord(*pRecord, order))
        return FALSE;
    // A new record goes in front, unchecked. One already shown keeps its row and check, because
    // the row refers to it by position and draws its merged content.
    if (bNew)
        m_shown.insert(m_shown.begin(), { FALSE, static_cast<size_t>(nIndex) });
    return TRUE;
}

void CViewRAVStockQueryOrder::ShowMerged()
{
    // The grid has to learn the new row count before it is scrolled to the top.
    ShowRows();
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->SetTopRow(0);
    RefitView();
    // Inserting in front shifts the positions the sort index refers to, so it is rebuilt after a
    // merge.
    SortRows();
}

BOOL CViewRAVStockQueryOrder::OnOrderNotify(const void* pNotice)
{
    if (!MergeReportedOrders<ITSResultQueryOrderMatch, ZKP_QUERYORDER_RECORD>(pNotice, &ZKPGet_QueryOrderMatch,
            [this](const ZKP_QUERYORDER_RECORD* pRecord) { return AddOrderRecord(pRecord); }))
        return FALSE;
    ShowMerged();
    return TRUE;
}

BOOL CViewRAVStockQueryOrder::OnMatchNotify(const void* pNotice)
{
    // A fill is handled by fetching its order again, with the same getter and merge as an order
    // report.
    if (!MergeReportedFill<ITSResultQueryOrderMatch, ZKP_QUERYORDER_RECORD>(pNotice, &ZKPGet_QueryOrderMatch,
            [this](const ZKP_QUERYORDER_RECORD* pRecord) { return AddOrderRecord(pRecord); }))
        return FALSE;
    ShowMerged();
    return TRUE;
}

void CViewRAVStockQueryOrder::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    // The check column's header is tried first; a click it takes does not sort.
    if (!OnCheckHeader(pColumn))
        ChooseSortColumns(pColumn, RAVQO_ITEMS, RAVQO_KIND);
}

CQuickReportSortValue CViewRAVStockQueryOrder::GetSortKey(const COrder& order, int nColumn)
{
    CQuickReportSortValue key;
    // Kind 1 compares as text, kind 2 as a number. Quantities go in as numbers so that 9 sorts
    // before 10.
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nColumn) {
    case RAVQO_ACCOUNT: text(order.m_strAccountName); break;
    case RAVQO_ORDERNO: text(order.GetOrderNo()); break;
    case RAVQO_TRADETYPE: number(order.GetTradeType()); break;
    // The side sorts by its character code, which puts B before S.
    case RAVQO_KIND: number(order.GetSide()); break;
    case RAVQO_SYMBOL: text(order.GetSymbol()); break;
    case RAVQO_TIMEINFORCE: number(order.GetTimeInForce()); break;
    case RAVQO_QTY: number(order.GetQuantity()); break;
    case RAVQO_PRICE: number(order.GetPrice()); break;
    case RAVQO_CANCELLED: number(order.m_nCancelQty); break;
    case RAVQO_MATCHED: number(order.m_nMatchQty); break;
    // Computed, not stored: m_nQty2 of 10 with 4 matched sorts as 6.
    case RAVQO_OPEN: number(order.m_nQty2 - order.m_nMatchQty); break;
    case RAVQO_TIME: number(static_cast<double>(order.m_tOrderTime)); break;
    case RAVQO_DATE: number(static_cast<double>(order.m_tOrderDate)); break;
    case RAVQO_SOURCE: text(order.m_strSourceText); break;
    case RAVQO_REPLY: text(order.GetReplyText()); break;
    // A key with an id of its own, not one of the columns in kColumns.
    case QUERYLIST_ORDERTYPE_KEY: number(order.GetOrderType()); break;
    // Columns without a case, such as the check and the buttons, get a key left as constructed.
    default: break;
    }
    return key;
}

void CViewRAVStockQueryOrder::SortRows()
{
    RebuildSortIndex(m_sortIndex, m_shown.size(),
        [this](size_t i, COrder& order) {
            // i is a position in m_shown, not in the answer, so it goes through nRecord first.
            const ZKP_QUERYORDER_RECORD* pRecord = RecordAt(m_shown[i].nRecord);
            return pRecord != nullptr && ImportRecord(*pRecord, order);
        },
        &GetSortKey);
}

BOOL CViewRAVStockQueryOrder::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // Filters the held answer again without a new request. A combo without a selection leaves the
    // rows standing.
    if (HIWORD(wParam) == CBN_SELCHANGE && LOWORD(wParam) == STOCK_TRADETYPE_COMBO_ID) {
        if (m_cbTradeType.GetCurSel() != CB_ERR)
            RefillRows();
        return TRUE;
    }
    return COrderQueryListView::OnCommand(wParam, lParam);
}

LRESULT CViewRAVStockQueryOrder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_GROUPCHANGED) {
        if (const auto* pOwner = dynamic_cast<CMutView*>(GetOwner()); pOwner != nullptr && m_cbTradeType.m_hWnd != NULL) {
            // A change of group overrides the user's choice: the emerging group selects its own
            // type, any other group selects all types.
            SelectComboData(m_cbTradeType,
                pOwner->GetGroupDocIndex() == STOCK_EMERGING_GROUP ? STOCK_EMERGING_TRADETYPE : STOCK_ALL_TRADETYPES);
            // Needed because CB_SETCURSEL sends no CBN_SELCHANGE, so OnCommand does not hear of
            // the new selection.
            RefillRows();
        }
        // The message counts as handled even if there was no owner view or combo to adjust.
        return 1;
    }
    return COrderQueryListView::WindowProc(message, wParam, lParam);
}
