#include "trade/queryviews/ViewRAVStockQueryOrder.h"

#include "app/muApp.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderModifyStock.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "trade/TradeMessages.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/editions/ViewNotices.h"
#include "trade/queryviews/OrderStateFilter.h"
#include "trade/queryviews/ReportFetches.h"
#include "trade/queryviews/StockTradeTypes.h"
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/RecordItemVirtualButtons.h"
#include "trade/viewbase/RecordItemVirtualCheck.h"
#include "trade/viewbase/RecordItemVirtualText.h"
#include "trade/views/ViewErrMsgBox.h"
#include "trade/views/ViewRAVDetailDlg.h"
#include "trade/workspace/MutView.h"

#include <algorithm>
#include <iterator>

IMPLEMENT_DYNCREATE(CViewRAVStockQueryOrder, CQueryListView)

BEGIN_MESSAGE_MAP(CViewRAVStockQueryOrder, CQueryListView)
    ON_WM_CREATE()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

namespace {

const int kOrderDataKind = 1;
const UINT kTitle = 37299;
const UINT kNothingChecked = 37462;
// The record's state of an order the service accepted.
const int kAccepted = 1;
const DWORD kCancellable = 0x1;
const int kBuy = 1;
const int kSell = 2;
// The detail link's flag: an accepted order.
const int kDetailFlag = 0x100;
const int kSent = 1;
const int kNothingSent = 3;
const int kNoOrders = 2;
const UINT kCheckBuy = 58230;
const UINT kCheckSell = 58231;
const UINT kCheckAll = 58232;
const UINT kUncheckAll = 58233;
const UINT kMenuFlags = TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON;
const int kCentre = DT_CENTER | DT_VCENTER;
const int kRight = DT_RIGHT | DT_VCENTER;
const int kLeft = DT_LEFT | DT_VCENTER;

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

const std::pair<UINT, int> kStates[] = { { 37285, ORDERSTATE_ALL }, { 37286, ORDERSTATE_OPEN },
    { 61115, ORDERSTATE_REFUSED }, { 41416, ORDERSTATE_UNFILLED } };

BOOL IsCancellable(const ZKP_QUERYORDER_RECORD& record)
{
    return (ZKPGetInt(record.data, ZKP_QO_FLAGS_OFFSET) & kCancellable) != 0;
}

BOOL IsSimulated()
{
    return DealMgr()->IsTradeSimType(1) || DealMgr()->IsTradeSimType(2);
}

}

CViewRAVStockQueryOrder::CViewRAVStockQueryOrder() : CQueryListView(RAVQUERYORDER_TEMPLATE_ID)
{
    m_bPooledKeys = TRUE;
}

CViewRAVStockQueryOrder::~CViewRAVStockQueryOrder() = default;

int CViewRAVStockQueryOrder::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CQueryListView::OnCreate(lpCreateStruct) == -1)
        return -1;
    StockMgr()->AddNotifyWnd(m_hWnd);
    ClearContent();
    InitReportColumns(m_pReport, kColumns, static_cast<int>(std::size(kColumns)));
    m_pReport->Populate();
    return 0;
}

void CViewRAVStockQueryOrder::OnDestroy()
{
    StockMgr()->RemoveNotifyWnd(m_hWnd);
    DropAnswer();
    CQueryListView::OnDestroy();
}

void CViewRAVStockQueryOrder::OnInitialUpdate()
{
    CViewTitleReport::OnInitialUpdate();
    DropAnswer();
    if (CWnd* pSymbol = GetDlgItem(RAVQUERYORDER_SYMBOL_ID))
        pSymbol->SetWindowText("");
    if (m_cbTradeType.m_hWnd == NULL && ::GetDlgItem(m_hWnd, STOCK_TRADETYPE_COMBO_ID) != NULL)
        m_cbTradeType.SubclassDlgItem(STOCK_TRADETYPE_COMBO_ID, this);
    FillStockTradeTypeCombo(m_cbTradeType, GetOwner());
    FillStateCombo();
    if (m_btnSelect.m_hWnd == NULL && ::GetDlgItem(m_hWnd, QUERYVIEW_SELECTMENU_ID) != NULL)
        m_btnSelect.SubclassDlgItem(QUERYVIEW_SELECTMENU_ID, this);
    ApplyDefaultColumnStates();
    RefitView();
}

void CViewRAVStockQueryOrder::FillStateCombo()
{
    if (m_cbState.m_hWnd == NULL && ::GetDlgItem(m_hWnd, ORDERSTATE_FILTER_COMBO_ID) != NULL)
        m_cbState.SubclassDlgItem(ORDERSTATE_FILTER_COMBO_ID, this);
    if (m_cbState.m_hWnd == NULL)
        return;
    const int nKept = std::max(m_cbState.GetCurSel(), 0);
    FillComboEntries(m_cbState, kStates, std::size(kStates));
    m_cbState.SetCurSel(nKept < m_cbState.GetCount() ? nKept : 0);
}

int CViewRAVStockQueryOrder::GetStateFilter() const
{
    const int nIndex = m_cbState.m_hWnd != NULL ? m_cbState.GetCurSel() : CB_ERR;
    return nIndex == CB_ERR ? ORDERSTATE_ALL : static_cast<int>(m_cbState.GetItemData(nIndex));
}

void CViewRAVStockQueryOrder::GetColumnStates(std::vector<std::pair<int, BOOL>>& states)
{
    CComboBox* pAccounts = GetAccountCombo();
    states.emplace_back(RAVQO_ACCOUNT, pAccounts == nullptr || pAccounts->GetCount() > 1);
    states.emplace_back(RAVQO_ROW, FALSE);
    states.emplace_back(RAVQO_DATE, FALSE);
    states.emplace_back(RAVQO_TIMEINFORCE, !IsSimulated());
}

BOOL CViewRAVStockQueryOrder::HasAllAccountsEntry()
{
    return TRUE;
}

BOOL CViewRAVStockQueryOrder::RefitView()
{
    FitColumnsToReport(RAVQO_ACCOUNT);
    return TRUE;
}

BOOL CViewRAVStockQueryOrder::AcceptAccount(const TSAccountRecord* pAccount)
{
    return IsSecuritiesAccount(pAccount);
}

void CViewRAVStockQueryOrder::OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected)
{
    CQueryListView::OnTradeConnChanged(pszTSID, bConnected);
    if (!bConnected)
        DropAnswer();
    ApplyDefaultColumnStates();
}

void CViewRAVStockQueryOrder::SetTradeType(int nTradeType)
{
    CViewTitleReport::SetTradeType(nTradeType);
    m_strTitle = CStrUtil::LoadResourceString(kTitle);
}

BOOL CViewRAVStockQueryOrder::MakeRequest()
{
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    if (!object || (m_cbTradeType.m_hWnd != NULL && m_cbTradeType.GetCurSel() == CB_ERR))
        return FALSE;
    ZKP_QUERY_INFO info;
    info.nDate = GetActiveTradeDate(0);
    info.nTradeType = STOCK_ALL_TRADETYPES;
    info.nFlag = IsUserQuery() ? 0 : 1;
    CTSPtr<ITSRequest> request;
    return ZKPRequest_QueryAll(object.Get(), &request, &info) != 0 && SendForAccounts(object.Get(), request);
}

BOOL CViewRAVStockQueryOrder::HandleResult(ITSResult* pResult)
{
    DropAnswer();
    if (CWnd* pSymbol = GetDlgItem(RAVQUERYORDER_SYMBOL_ID))
        pSymbol->GetWindowText(m_strSymbolFilter);
    m_strSymbolFilter.Trim();
    ZKP_FILTER_INFO filter;
    ZKPPutText(filter.szText1, sizeof filter.szText1, m_strSymbolFilter);
    if (ZKPResult_QueryAll(pResult, &m_pAnswer, m_strSymbolFilter.IsEmpty() ? NULL : &filter) == 0 || !m_pAnswer)
        return FALSE;
    SetTitleWithTime(pResult->GetTime());
    Refill();
    return TRUE;
}

void CViewRAVStockQueryOrder::DropAnswer()
{
    m_shown.clear();
    m_sortIndex.clear();
    m_pAnswer = CTSPtr<ITSResultQueryOrder>();
    ClearVirtualRows();
}

const ZKP_QUERYORDER_RECORD* CViewRAVStockQueryOrder::RecordAt(size_t nRecord) const
{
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
        Refill();
        return FALSE;
    }
    return PassesOrderStateFilter(nFilter, nQty, ZKPGetInt(p, ZKP_QO_QTYCANCEL_OFFSET), nMatched, nState);
}

void CViewRAVStockQueryOrder::Refill()
{
    m_shown.clear();
    m_sortIndex.clear();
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
    m_pReport->SetVirtualMode(new CRAVStockQueryOrderRec(new COrder, m_hWnd), GetVirtualRowCount());
    m_pReport->Populate();
}

BOOL CViewRAVStockQueryOrder::ImportRecord(const ZKP_QUERYORDER_RECORD& record, COrder& order) const
{
    if (!order.ImportQueryResData(&record))
        return FALSE;
    order.SetTSID(DealMgr()->GetActServiceTSID());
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
    return pRecord != nullptr && ImportRecord(*pRecord, order);
}

CViewRowData CViewRAVStockQueryOrder::GetRowData(int nRow)
{
    COrder order;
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
    auto* pShown = const_cast<ShownRow*>(ShownAt(nRow));
    const ZKP_QUERYORDER_RECORD* pRecord = pShown != nullptr ? RecordAt(pShown->nRecord) : nullptr;
    if (pRecord != nullptr && IsCancellable(*pRecord))
        pShown->bChecked = !pShown->bChecked;
}

void CViewRAVStockQueryOrder::RunSelection(UINT nCmd)
{
    if (nCmd < kCheckBuy || nCmd > kUncheckAll)
        return;
    for (ShownRow& row : m_shown) {
        const ZKP_QUERYORDER_RECORD* pRecord = RecordAt(row.nRecord);
        if (pRecord == nullptr || !IsCancellable(*pRecord))
            continue;
        const int nSide = ZKPGetInt(pRecord->data, ZKP_QO_SIDE_OFFSET);
        row.bChecked = nCmd == kCheckAll || (nCmd == kCheckBuy && nSide == kBuy) || (nCmd == kCheckSell && nSide == kSell);
    }
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->RedrawControl();
}

void CViewRAVStockQueryOrder::OnSelectionMenu()
{
    if (m_btnSelect.m_hWnd == NULL)
        return;
    m_btnSelect.Reset();
    for (UINT nID : { kCheckBuy, kCheckSell, kCheckAll, kUncheckAll })
        m_btnSelect.AppendItem(MF_STRING, nID, CStrUtil::LoadResourceString(nID));
    CRect rc;
    m_btnSelect.GetWindowRect(&rc);
    if (const UINT nCmd = m_btnSelect.TrackMenu(this, kMenuFlags, rc.left, rc.bottom))
        RunSelection(nCmd);
}

CString CViewRAVStockQueryOrder::FormatCell(const COrder& order, int nColumn, int nNumber, int)
{
    return CRAVStockQueryOrderRec::CellText(order, nColumn, nNumber);
}

int CViewRAVStockQueryOrder::IsLinkCell(int nItemIndex, int nRow)
{
    COrder order;
    return nItemIndex == RAVQO_REPLY && GetRowOrder(nRow, order) && order.m_nResult != kAccepted ? 1 : 0;
}

int CViewRAVStockQueryOrder::QueryButtonState(int nItemIndex, int nEntry, CRowCmdLink*, int nArg)
{
    if (nItemIndex == RAVQO_DETAIL)
        return nEntry == 0 && (nArg & kDetailFlag) != 0 ? 1 : -1;
    if (nItemIndex != RAVQO_BUTTONS || nEntry < 0 || nEntry > 2 || (nArg & (1 << nEntry)) == 0)
        return -1;
    return nEntry == 2 && IsSimulated() ? -1 : 1;
}

void CViewRAVStockQueryOrder::PrepareItem(XTP_NM_REPORTRECORDITEM* pItem)
{
    if (pItem->pItem == nullptr || pItem->pColumn == nullptr)
        return;
    const int nRow = pItem->pRow->GetIndex();
    COrder order;
    const BOOL bOrder = GetRowOrder(nRow, order);
    switch (pItem->pColumn->GetItemIndex()) {
    case RAVQO_CHECK:
        if (auto* pCheck = dynamic_cast<CRecordItemVirtualCheck*>(pItem->pItem)) {
            const BOOL bCancellable = bOrder && (order.m_dwFlags2 & kCancellable) != 0;
            pCheck->SetEditable(bCancellable);
            pCheck->SetChecked(bCancellable && IsRowChecked(nRow));
        }
        break;
    case RAVQO_BUTTONS:
        if (auto* pButtons = dynamic_cast<CMutRecItemTextButtons*>(pItem->pItem))
            HitRowButton(pItem, pButtons->GetLinks(), bOrder ? static_cast<int>(order.m_dwFlags2) : 0);
        break;
    case RAVQO_DETAIL:
        if (auto* pLink = dynamic_cast<CRecordItemVirtualButtons*>(pItem->pItem))
            HitRowButton(pItem, pLink->GetLinks(), bOrder && order.m_nResult == kAccepted ? kDetailFlag : 0);
        break;
    case RAVQO_REPLY:
        if (auto* pReply = dynamic_cast<CRecordItemVirtualText*>(pItem->pItem))
            pReply->SetUnderline(bOrder && order.m_nResult != kAccepted);
        break;
    default:
        break;
    }
}

void CViewRAVStockQueryOrder::OnItemClick(XTP_NM_REPORTRECORDITEM* pItem)
{
    if (pItem->pColumn == nullptr)
        return;
    const int nRow = pItem->pRow->GetIndex();
    COrder order;
    if (!GetRowOrder(nRow, order))
        return;
    switch (pItem->pColumn->GetItemIndex()) {
    case RAVQO_CHECK:
        ToggleRowCheck(nRow);
        m_pReport->RedrawControl();
        break;
    case RAVQO_BUTTONS:
        if (auto* pButtons = dynamic_cast<CMutRecItemTextButtons*>(pItem->pItem))
            if (HitRowButton(pItem, pButtons->GetLinks(), static_cast<int>(order.m_dwFlags2)) != nullptr)
                RunNotifyAction(pItem);
        break;
    case RAVQO_DETAIL:
        if (auto* pLink = dynamic_cast<CRecordItemVirtualButtons*>(pItem->pItem))
            if (HitRowButton(pItem, pLink->GetLinks(), order.m_nResult == kAccepted ? kDetailFlag : 0) != nullptr)
                CViewRAVDetailDlg::ShowForOrder(0, order, this);
        break;
    default:
        break;
    }
}

void CViewRAVStockQueryOrder::OnReplyLink(XTP_NM_REPORTRECORDITEM* pItem)
{
    COrder order;
    if (pItem->pColumn == nullptr || pItem->pColumn->GetItemIndex() != RAVQO_REPLY
        || !IsLinkCell(RAVQO_REPLY, pItem->pRow->GetIndex()) || !GetRowOrder(pItem->pRow->GetIndex(), order))
        return;
    CViewErrMsgBox::ShowForOrder(DealMgr()->GetActServiceTSID(), order, this);
}

CViewActionKey CViewRAVStockQueryOrder::GetCommandActionKey()
{
    return { RAVQO_CMD_CANCEL, TRUE };
}

int CViewRAVStockQueryOrder::ConfirmAction(int nActionID, CViewOrderSet& set)
{
    if (nActionID < RAVQO_CMD_CANCEL || nActionID > RAVQO_CMD_MODIFYQTY)
        return 0;
    if (!set.orders.empty())
        return VIEWACTION_CONFIRMED;
    ShowMessageStr(this, CStrUtil::LoadResourceString(kNothingChecked), MB_OK);
    return VIEWACTION_NOTHING_SELECTED;
}

CViewBuildResult CViewRAVStockQueryOrder::BuildOrders(int nActionID, CViewOrderSet& set)
{
    CViewBuildResult built;
    built.orders = set.orders;
    built.nCode = VIEWACTION_BUILT;
    if (nActionID == RAVQO_CMD_CANCEL)
        return built;
    // A change is of one order.
    if (built.orders.size() != 1 || (nActionID != RAVQO_CMD_MODIFYPRICE && nActionID != RAVQO_CMD_MODIFYQTY)) {
        built.nCode = VIEWACTION_NOT_BUILT;
        return built;
    }
    if (COrderModifyStock::RunOn(built.orders.front(), nActionID == RAVQO_CMD_MODIFYPRICE ? 1 : 0, this) != IDOK)
        built.nCode = kNothingSent;
    return built;
}

int CViewRAVStockQueryOrder::AfterSend(int, const CViewBuildResult& built, std::pair<int, int> sent)
{
    if (built.orders.empty())
        return kNoOrders;
    if (!sent.first)
        return kNothingSent;
    PostSilentQuery();
    return kSent;
}

void CViewRAVStockQueryOrder::PostSilentQuery()
{
    PostMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
}

BOOL CViewRAVStockQueryOrder::AddOrderRecord(const ZKP_QUERYORDER_RECORD* pRecord)
{
    if (pRecord == nullptr || !m_pAnswer)
        return FALSE;
    BOOL bNew = FALSE;
    const int nIndex = m_pAnswer->MergeRecord(pRecord, &bNew);
    if (nIndex < 0)
        return FALSE;
    if (!m_strSymbolFilter.IsEmpty()
        && m_strSymbolFilter != ZKPGetText(pRecord->data, ZKP_QO_SYMBOL_OFFSET, ZKP_QO_SYMBOL_SIZE))
        return FALSE;
    if (!PassesFilters(*pRecord, TRUE))
        return FALSE;
    COrder order;
    if (!ImportRecord(*pRecord, order))
        return FALSE;
    if (bNew)
        m_shown.insert(m_shown.begin(), { FALSE, static_cast<size_t>(nIndex) });
    return TRUE;
}

void CViewRAVStockQueryOrder::ShowMerged()
{
    ShowRows();
    if (m_pReport->GetSafeHwnd() != NULL)
        m_pReport->SetTopRow(0);
    RefitView();
    SortRows();
}

BOOL CViewRAVStockQueryOrder::OnOrderNotify(const void* pNotice)
{
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO account {};
    if (pNotice == nullptr || !ReportAccount(pNotice, object, account))
        return FALSE;
    CString strTime;
    BOOL bRequery = FALSE;
    // An order that cannot be fetched is passed over; the others still are.
    for (const ZKP_QUERYOID_INFO& fetch : ReportOrderFetches(static_cast<const BYTE*>(pNotice), ZKP_FETCH_ORDER)) {
        CTSPtr<ITSResultQueryOrderMatch> fetched;
        if (ZKPGet_QueryOrderMatch(object.Get(), &account, &fetch, &fetched) == 0 || !fetched)
            continue;
        strTime = fetched->GetTime();
        if (!AddOrderRecord(fetched->GetOrderRecord()))
            bRequery = TRUE;
    }
    if (bRequery)
        PostSilentQuery();
    if (!strTime.IsEmpty())
        SetTitleWithTime(strTime);
    ShowMerged();
    return TRUE;
}

BOOL CViewRAVStockQueryOrder::OnMatchNotify(const void* pNotice)
{
    CTSPtr<ITSObject> object;
    ZKP_ACCOUNT_INFO account {};
    if (pNotice == nullptr || !ReportAccount(pNotice, object, account))
        return FALSE;
    const ZKP_QUERYORDERNO_INFO fetch = ReportFillFetch(static_cast<const BYTE*>(pNotice), ZKP_FETCH_ORDER);
    CTSPtr<ITSResultQueryOrderMatch> fetched;
    if (ZKPGet_QueryOrderMatch2(object.Get(), &account, &fetch, &fetched) == 0 || !fetched)
        return FALSE;
    SetTitleWithTime(fetched->GetTime());
    if (!AddOrderRecord(fetched->GetOrderRecord())) {
        PostSilentQuery();
        return FALSE;
    }
    ShowMerged();
    return TRUE;
}

void CViewRAVStockQueryOrder::OnHeaderClicked(CXTPReportColumn* pColumn)
{
    if (pColumn == nullptr)
        return;
    const int nItem = pColumn->GetItemIndex();
    if (nItem == RAVQO_CHECK) {
        const BOOL bWasChecked = m_bHeaderChecked;
        m_bHeaderChecked = !bWasChecked;
        RunSelection(bWasChecked ? kUncheckAll : kCheckAll);
        return;
    }
    ChooseSortColumns(pColumn, RAVQO_ITEMS, RAVQO_KIND);
}

CQuickReportSortValue CViewRAVStockQueryOrder::GetSortKey(const COrder& order, int nColumn)
{
    CQuickReportSortValue key;
    auto text = [&key](const CString& strText) { key.nKind = 1; key.strText = strText; };
    auto number = [&key](double dValue) { key.nKind = 2; key.dValue = dValue; };
    switch (nColumn) {
    case RAVQO_ACCOUNT: text(order.m_strAccountName); break;
    case RAVQO_ORDERNO: text(order.GetOrderNo()); break;
    case RAVQO_TRADETYPE: number(order.GetTradeType()); break;
    case RAVQO_KIND: number(order.GetSide()); break;
    case RAVQO_SYMBOL: text(order.GetSymbol()); break;
    case RAVQO_TIMEINFORCE: number(order.GetTimeInForce()); break;
    case RAVQO_QTY: number(order.GetQuantity()); break;
    case RAVQO_PRICE: number(order.GetPrice()); break;
    case RAVQO_CANCELLED: number(order.m_nCancelQty); break;
    case RAVQO_MATCHED: number(order.m_nMatchQty); break;
    case RAVQO_OPEN: number(order.m_nQty2 - order.m_nMatchQty); break;
    case RAVQO_TIME: number(static_cast<double>(order.m_tOrderTime)); break;
    case RAVQO_DATE: number(static_cast<double>(order.m_tOrderDate)); break;
    case RAVQO_SOURCE: text(order.m_strSourceText); break;
    case RAVQO_REPLY: text(order.GetReplyText()); break;
    case QUERYLIST_ORDERTYPE_KEY: number(order.GetOrderType()); break;
    default: break;
    }
    return key;
}

void CViewRAVStockQueryOrder::SortRows()
{
    RebuildSortIndex(m_sortIndex, m_shown.size(),
        [this](size_t i, COrder& order) {
            const ZKP_QUERYORDER_RECORD* pRecord = RecordAt(m_shown[i].nRecord);
            return pRecord != nullptr && ImportRecord(*pRecord, order);
        },
        &GetSortKey);
}

BOOL CViewRAVStockQueryOrder::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != VIEWREPORT_GRID_ID || !m_pReport->IsVirtualMode())
        return CQueryListView::OnNotify(wParam, lParam, pResult);
    const int nCode = static_cast<int>(pHeader->code);
    if ((nCode == NM_ITEMPREDRAW || nCode == NM_ITEMBUTTONCLICK || nCode == XTP_NM_REPORT_HYPERLINK)
        && pItem->pRow == nullptr)
        return TRUE;
    if (nCode == NM_ITEMPREDRAW) {
        PrepareItem(pItem);
        return TRUE;
    }
    if (nCode == NM_ITEMBUTTONCLICK) {
        OnItemClick(pItem);
        *pResult = 1;
        return TRUE;
    }
    if (nCode == XTP_NM_REPORT_HYPERLINK) {
        OnReplyLink(pItem);
        return TRUE;
    }
    return CQueryListView::OnNotify(wParam, lParam, pResult);
}

BOOL CViewRAVStockQueryOrder::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT nID = LOWORD(wParam);
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == STOCK_TRADETYPE_COMBO_ID) {
        if (m_cbTradeType.GetCurSel() != CB_ERR)
            Refill();
        return TRUE;
    }
    if (HIWORD(wParam) == CBN_SELCHANGE && nID == ORDERSTATE_FILTER_COMBO_ID) {
        Refill();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && nID == QUERYVIEW_SELECTMENU_ID) {
        OnSelectionMenu();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && nID == QUERYVIEW_ACTION_ID) {
        RunCommandAction(RAVQO_CHECK);
        return TRUE;
    }
    return CQueryListView::OnCommand(wParam, lParam);
}

LRESULT CViewRAVStockQueryOrder::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_GROUPCHANGED) {
        if (const auto* pOwner = dynamic_cast<CMutView*>(GetOwner()); pOwner != nullptr && m_cbTradeType.m_hWnd != NULL) {
            SelectComboData(m_cbTradeType,
                pOwner->GetGroupDocIndex() == STOCK_EMERGING_GROUP ? STOCK_EMERGING_TRADETYPE : STOCK_ALL_TRADETYPES);
            Refill();
        }
        return 1;
    }
    const AccountViewNotices notices { kOrderDataKind, [this] { Query(); }, [](LPCTSTR) {} };
    LRESULT lResult = 0;
    if (HandleAccountViewNotice(this, notices, message, wParam, lParam, lResult))
        return lResult;
    return CQueryListView::WindowProc(message, wParam, lParam);
}
