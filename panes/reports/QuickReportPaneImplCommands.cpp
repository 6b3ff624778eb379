// The quick report's order commands: the check menu and the check column's
// header, the row buttons and the batch button. A command runs as a
// pipeline of steps, each ending it with its status, and the run is logged
// and followed by a new query.
#include "panes/reports/QuickReportPaneImpl.h"

#include "base/AppContext.h"
#include "frame/MainFrame.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderModifyStock.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "panes/reports/QuickReportPane.h"
#include "panes/reports/QuickReportProvider.h"
#include "panes/reports/QuickReportRow.h"
#include "platform/kit/XTPReportNotify.h"
#include "trade/records/StockTradeRec.h"
#include "trade/views/ViewErrMsgBox.h"
#include "trade/views/ViewRAVDetailDlg.h"

namespace {
// These four ids do double duty: each names a menu command and the string resource that holds its
// caption.
const UINT kCheckBuy = 58230;
const UINT kCheckSell = 58231;
const UINT kCheckAll = 58232;
const UINT kUncheckAll = 58233;
// The string resource shown when a command that needs orders was given an empty list.
const UINT kNothingChecked = 37462;
const UINT kCmdCancel = QUICKREPORT_CMD_CANCEL;
const UINT kCmdModifyPrice = QUICKREPORT_CMD_MODIFYPRICE;
const UINT kCmdModifyQty = QUICKREPORT_CMD_MODIFYQTY;
const UINT kCmdCancelLeft = QUICKREPORT_CMD_CANCELLEFT;
const UINT kCmdDetail = QUICKREPORT_CMD_DETAIL;
const UINT kCmdCheck = 6952;

// Returns string literals, so CLoggedRun may keep the bare pointer for its whole life without
// copying or freeing it.
LPCTSTR LogLabel(UINT nCmd)
{
    switch (nCmd) {
    case kCmdCancel:
    case kCmdCancelLeft:
    case 6905:
        return "Cancel";
    case kCmdModifyPrice:
        return "Modify";
    case 6904:
    case 6907:
    case 6908:
        return "Order";
    default:
        return "Unknow Trade";
    }
}

// Futures and options kinds, whose quantity is not changed from the list.
bool IsFutOptDeal(int nDeal)
{
    return nDeal == 1 || nDeal == 2 || nDeal == 3 || nDeal == 6;
}

// Judged by the second order type, not by m_nDeal as in IsFutOptDeal, so the two tests can differ:
// an order with deal 1 and type 0 passes that one but not this one.
bool IsFutOptOrder(const COrder& order)
{
    const int nType = order.GetOrderType2();
    return nType == 8 || nType == 10;
}

// The side an order is judged by: a futures or options order's second one.
char JudgedSide(const COrder& order)
{
    return IsFutOptOrder(order) ? order.m_cSide2 : order.GetSide();
}

// A futures or options order goes out on its second side, its first kept.
void TakeSecondSide(COrder& working, const COrder& collected)
{
    // Other orders stay as they are. For type 8 with side 'B' and m_cSide2 'S', the working order
    // ends with m_cSide1 'B' and side 'S'. Both values are read from the collected order, so
    // earlier changes to the working copy do not matter.
    if (!IsFutOptOrder(collected))
        return;
    working.m_cSide1 = collected.GetSide();
    working.SetSide(collected.m_cSide2);
}

// Logs the start of a run and, however it ends, its end.
class CLoggedRun {
public:
    // The end is written by the destructor, so an early return from a run still closes its log
    // entry. Copying is deleted because a copy would write a second end.
    explicit CLoggedRun(UINT nCmd) : m_pszLabel(LogLabel(nCmd)) { CMuLogMgr::WriteProcStart(m_pszLabel); }
    ~CLoggedRun() { CMuLogMgr::WriteProcEnd(m_pszLabel); }
    CLoggedRun(const CLoggedRun&) = delete;
    CLoggedRun& operator=(const CLoggedRun&) = delete;

private:
    LPCTSTR m_pszLabel;
};
}

// The callbacks capture this, which holds because the button is a member of the pane. Without a
// window for the button nothing is built.
void CQuickReportPaneImpl::BuildCheckMenu()
{
    if (m_wndCheckMenu.GetSafeHwnd() == NULL)
        return;
    m_wndCheckMenu.ResetCommands();
    m_wndCheckMenu.AddCommand(kCheckBuy, CStrUtil::LoadResourceString(kCheckBuy), [this] { CheckBuyOrders(); });
    m_wndCheckMenu.AddCommand(kCheckSell, CStrUtil::LoadResourceString(kCheckSell), [this] { CheckSellOrders(); });
    m_wndCheckMenu.AddCommand(kCheckAll, CStrUtil::LoadResourceString(kCheckAll), [this] { CheckAllOrders(); });
    m_wndCheckMenu.AddCommand(kUncheckAll, CStrUtil::LoadResourceString(kUncheckAll), [this] { UncheckAllOrders(); });
}

// Runs the callback that BuildCheckMenu registered under nID.
BOOL CQuickReportPaneImpl::RunCheckMenu(UINT nID)
{
    return m_wndCheckMenu.RunCommand(nID);
}

// The flag is set for the header click, which reads it to choose between checking and unchecking.
// The buy and sell commands leave it alone.
void CQuickReportPaneImpl::CheckAllOrders()
{
    m_bCheckAll = 1;
    CheckBySide(TRUE, TRUE);
}

void CQuickReportPaneImpl::UncheckAllOrders()
{
    m_bCheckAll = 0;
    CheckBySide(FALSE, TRUE);
}

void CQuickReportPaneImpl::CheckBuyOrders()
{
    CheckBySide(TRUE, FALSE);
}

void CQuickReportPaneImpl::CheckSellOrders()
{
    CheckBySide(FALSE, FALSE);
}

// With bAll, bBuy is not a side but the check state itself: (TRUE, TRUE) checks every row and
// (FALSE, TRUE) unchecks every row. Without bAll it picks the side, TRUE for 'B' and FALSE for
// 'S'.
void CQuickReportPaneImpl::CheckBySide(BOOL bBuy, BOOL bAll)
{
    if (m_wndOrders.GetSafeHwnd() == NULL || !m_pOrderProvider)
        return;
    const int nCheck = m_pOrderProvider->GetCheckItem();
    if (m_wndOrders.IsVirtualMode()) {
        // A virtual list has no check of its own per row, so the provider must hold the checks.
        m_pOrderProvider->SetChecks(bBuy, bAll);
    } else if (bAll) {
        m_wndOrders.CheckAllItems(bBuy, nCheck);
    } else if (CXTPReportRecords* pRecords = m_wndOrders.GetRecords()) {
        const char cWanted = bBuy ? 'B' : 'S';
        // Each row with an order is set either way, not just the matching ones, so choosing buy
        // also clears sell rows checked before. A type 10 order with side 'B' and second side 'S'
        // counts as a sell.
        for (int i = 0; i < pRecords->GetCount(); ++i)
            if (auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i)); pRow != nullptr && pRow->GetOrder() != nullptr)
                m_wndOrders.SetItemCheck(pRow, nCheck, JudgedSide(*pRow->GetOrder()) == cWanted);
    }
    m_wndOrders.Populate();
}

void CQuickReportPaneImpl::OnOrderListClick(NMHDR* pNotify)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    if (pItem == nullptr || pItem->pColumn == nullptr || !m_pOrderProvider)
        return;
    // A click with a row is on a cell and ends here. One with a column but no row is on the
    // header, and only the check column's header goes on to toggle all rows.
    if (pItem->pRow != nullptr) {
        if (m_pOrderProvider->IsItemActive(pItem->pColumn->GetItemIndex(), pItem->pRow->GetIndex()))
            CViewErrMsgBox::ShowForOrder(GetActiveTSID(), OrderOfRow(pItem->pRow), GetDialog());
        return;
    }
    if (pItem->pColumn->GetItemIndex() != m_pOrderProvider->GetCheckItem())
        return;
    // The flag starts at 0, so the first header click checks all rows and the next one unchecks
    // them.
    if (m_bCheckAll)
        UncheckAllOrders();
    else
        CheckAllOrders();
}

void CQuickReportPaneImpl::OnOrderCheck(NMHDR* pNotify)
{
    // A list with its own records keeps the check in the record item, where CollectCheckedRows
    // reads it, so there is nothing to do for it here.
    if (!m_wndOrders.IsVirtualMode() || !m_pOrderProvider)
        return;
    LRESULT nResult = 0;
    m_pOrderProvider->OnItemClick(pNotify, &nResult);
    m_wndOrders.RedrawControl();
}

LRESULT CQuickReportPaneImpl::OnRowCommand(NMHDR* pNotify)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    if (pItem == nullptr || pItem->pRow == nullptr)
        return 0;
    if (m_wndOrders.IsVirtualMode()) {
        if (!ServesOrders(GetLayout()) || !m_pOrderProvider)
            return 0;
        LRESULT nResult = 0;
        // The provider sees the click first. A null answer means there is no command to run, and
        // the click ends with the redraw.
        if (m_pOrderProvider->OnItemClick(pNotify, &nResult) == nullptr) {
            // A check click changes only the row table: show it.
            m_wndOrders.RedrawControl();
            return 0;
        }
        const UINT nCmd = GetRowCommand(pNotify).first;
        if (nCmd == kCmdCancel || nCmd == kCmdModifyPrice || nCmd == kCmdModifyQty)
            RunRowCommand(pNotify, &nResult);
        else if (nCmd == kCmdDetail)
            ShowOrderDetail(pNotify);
        return 0;
    }
    const UINT nCmd = GetRowCommand(pNotify).first;
    LRESULT nResult = 0;
    if (nCmd == kCmdCancel || nCmd == kCmdModifyPrice || nCmd == kCmdCancelLeft)
        RunRowCommand(pNotify, &nResult);
    else if (nCmd == kCmdDetail)
        ShowOrderDetail(pNotify);
    else
        return 0;
    // Reached only after a command or the detail view was run from a list with its own records.
    // The virtual branch above returns 0 in each case.
    return 1;
}

void CQuickReportPaneImpl::ShowOrderDetail(NMHDR* pNotify)
{
    // The Hong Kong kind opens no detail view. For the other kinds a notification without an order
    // passes an empty one on.
    if (m_nKindChosen == KIND_HK)
        return;
    CViewRAVDetailDlg::ShowForOrder(m_nKindChosen, GetRowOrder(pNotify), GetDialog());
}

// Gives a copy, so changing it leaves the list's order alone, while m_pGridRecord still refers to
// the list's own record. pRow must not be null; a missing provider, record or order gives an empty
// COrder.
COrder CQuickReportPaneImpl::OrderOfRow(CXTPReportRow* pRow) const
{
    if (m_wndOrders.IsVirtualMode())
        return m_pOrderProvider ? m_pOrderProvider->GetOrder(pRow->GetIndex()) : COrder();
    auto* pRecord = dynamic_cast<CStockTradeRec*>(pRow->GetRecord());
    if (pRecord == nullptr || pRecord->GetOrder() == nullptr)
        return COrder();
    COrder order = *pRecord->GetOrder();
    order.m_pGridRecord = pRecord;
    return order;
}

void CQuickReportPaneImpl::OnBatchCommand()
{
    if (m_pOrderProvider)
        RunListCommand(m_pOrderProvider->GetCheckItem());
}

int CQuickReportPaneImpl::RunRowCommand(NMHDR* pNotify, LRESULT*)
{
    const auto [nCmd, bHandled] = GetRowCommand(pNotify);
    const CLoggedRun run(nCmd);
    const OrderList list = CollectRowOrder(pNotify);
    // Tested before bHandled, so a notification with neither an order nor a known command ends
    // with CMD_NO_ORDER.
    if (!list.bFound)
        return CMD_NO_ORDER;
    if (!bHandled)
        return CMD_UNHANDLED;
    return RunCommandSteps(nCmd, list);
}

int CQuickReportPaneImpl::RunListCommand(int nCheckItem)
{
    const UINT nCmd = GetListCommand().first;
    const CLoggedRun run(nCmd);
    const OrderList list = CollectCheckedOrders(nCheckItem);
    // bFound tells whether there was a list to read, not whether a row was checked. With nothing
    // checked it is still TRUE, and the count check then tells the user.
    if (!list.bFound)
        return CMD_NO_ORDER;
    return RunCommandSteps(nCmd, list);
}

// Only CMD_HAS_ORDERS and CMD_CONFIRMED let the run go on; any other status is its result. From
// the confirmation on, the confirmed orders are used instead of the collected ones, as that step
// may have changed their side, price or quantity.
int CQuickReportPaneImpl::RunCommandSteps(UINT nCmd, const OrderList& list)
{
    const int nCount = CheckOrderCount(nCmd, list);
    if (nCount != CMD_HAS_ORDERS)
        return nCount;
    const OrderResult confirmed = ConfirmOrders(nCmd, list);
    if (confirmed.nStatus != CMD_CONFIRMED)
        return confirmed.nStatus;
    const SendResult sent = SendOrders(nCmd, confirmed.orders);
    return AfterSend(nCmd, confirmed.orders, sent);
}

CQuickReportPaneImpl::OrderList CQuickReportPaneImpl::CollectRowOrder(NMHDR* pNotify)
{
    OrderList list;
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    if (pItem == nullptr)
        return list;
    // The row's record is preferred; the clicked item's record serves when the notification has no
    // row.
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord()
        : pItem->pItem != nullptr                      ? pItem->pItem->GetRecord()
                                                       : nullptr;
    auto* pTrade = dynamic_cast<CStockTradeRec*>(pRecord);
    if (pTrade == nullptr)
        return list;
    // The NULL test matters because a match list without a window also has a NULL handle, and a
    // notification without a sender would otherwise be taken for its own.
    const BOOL bMatches = pNotify->hwndFrom != NULL && pNotify->hwndFrom == m_wndMatches.GetSafeHwnd();
    const CMutReportCtrl& from = bMatches ? m_wndMatches : m_wndOrders;
    CQuickReportProvider* pProvider = bMatches ? m_pMatchProvider.get() : m_pOrderProvider.get();
    COrder order;
    if (from.IsVirtualMode()) {
        // A provider's order of a row it has carries the row.
        if (pProvider == nullptr || pItem->pRow == nullptr)
            return list;
        order = pProvider->GetOrder(pItem->pRow->GetIndex());
        if (order.m_nGridRow < 0)
            return list;
    } else {
        if (pTrade->GetOrder() == nullptr)
            return list;
        order = *pTrade->GetOrder();
        order.m_pGridRecord = pTrade;
    }
    list.orders.push_back(order);
    list.bFound = TRUE;
    return list;
}

COrder CQuickReportPaneImpl::GetRowOrder(NMHDR* pNotify)
{
    const OrderList list = CollectRowOrder(pNotify);
    return list.bFound ? list.orders.front() : COrder();
}

CQuickReportPaneImpl::OrderList CQuickReportPaneImpl::CollectCheckedOrders(int nCheckItem)
{
    return m_wndOrders.IsVirtualMode() ? CollectCheckedRowsVirtual() : CollectCheckedRows(nCheckItem);
}

CQuickReportPaneImpl::OrderList CQuickReportPaneImpl::CollectCheckedRowsVirtual()
{
    OrderList list;
    // A layout that does not serve orders gives an empty list that still counts as found, so the
    // run ends with the nothing-checked message.
    if (ServesOrders(GetLayout()) && m_pOrderProvider)
        m_pOrderProvider->GetCheckedOrders(list.orders);
    list.bFound = TRUE;
    return list;
}

CQuickReportPaneImpl::OrderList CQuickReportPaneImpl::CollectCheckedRows(int nCheckItem)
{
    OrderList list;
    CXTPReportRecords* pRecords = m_wndOrders.GetSafeHwnd() != NULL ? m_wndOrders.GetRecords() : nullptr;
    if (pRecords == nullptr)
        return list;
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        CXTPReportRecordItem* pCheck = pRow != nullptr ? pRow->GetItem(nCheckItem) : nullptr;
        // Rows that are not trade records, have no item in the check column or carry no order are
        // passed over without ending the collection.
        if (pCheck == nullptr || !pCheck->IsChecked() || pRow->GetOrder() == nullptr)
            continue;
        COrder order = *pRow->GetOrder();
        order.m_pGridRecord = pRow;
        list.orders.push_back(order);
    }
    list.bFound = TRUE;
    return list;
}

std::pair<UINT, BOOL> CQuickReportPaneImpl::GetRowCommand(NMHDR* pNotify)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    // A picked link leaves its command where the click point was.
    const UINT nCmd = pItem != nullptr ? static_cast<UINT>(pItem->pt.x) : 0;
    const BOOL bHandled = (nCmd >= kCmdCancel && nCmd <= 6909) || nCmd == kCmdDetail || nCmd == kCmdCheck;
    return {nCmd, bHandled};
}

// The batch button has no choice of command: it cancels the checked orders.
std::pair<UINT, BOOL> CQuickReportPaneImpl::GetListCommand()
{
    return {kCmdCancel, TRUE};
}

int CQuickReportPaneImpl::CheckOrderCount(UINT nCmd, const OrderList& list)
{
    // Commands other than these four end here without a message, so the confirmation and sending
    // steps see only these.
    if (nCmd != kCmdCancel && nCmd != kCmdModifyPrice && nCmd != kCmdModifyQty && nCmd != kCmdCancelLeft)
        return CMD_NO_ORDER_STEP;
    if (!list.orders.empty())
        return CMD_HAS_ORDERS;
    ShowMessageStr(m_pDialog, CStrUtil::LoadResourceString(kNothingChecked), MB_OK);
    return CMD_NOTHING_CHECKED;
}

CQuickReportPaneImpl::OrderResult CQuickReportPaneImpl::ConfirmOrders(UINT nCmd, const OrderList& list)
{
    OrderResult result;
    result.orders = list.orders;
    // The status starts as CMD_NOT_APPLICABLE, and a break that does not set it leaves the run to
    // end with that.
    switch (nCmd) {
    case kCmdCancel:
    case kCmdCancelLeft:
        // The two vectors have the same size and order, so index i is the working copy and the
        // untouched original of one order.
        for (size_t i = 0; i < result.orders.size(); ++i)
            TakeSecondSide(result.orders[i], list.orders[i]);
        result.nStatus = CMD_CONFIRMED;
        break;
    case kCmdModifyPrice:
    case kCmdModifyQty: {
        const BOOL bPrice = nCmd == kCmdModifyPrice;
        // A change is of one order; a futures or options quantity is not changed here.
        if (result.orders.size() != 1 || DealMgr() == nullptr || (!bPrice && IsFutOptDeal(result.orders.front().m_nDeal)))
            break;
        // The dialog works on the order to be sent: 1 asks for a new price, 0 for a new quantity.
        // Closing it with anything but IDOK ends the run before sending.
        if (COrderModifyStock::RunOn(result.orders.front(), bPrice ? 1 : 0, m_pDialog) != IDOK) {
            result.nStatus = CMD_CANCELLED;
            break;
        }
        if (bPrice)
            TakeSecondSide(result.orders.front(), list.orders.front());
        result.nStatus = CMD_CONFIRMED;
        break;
    }
    default:
        break;
    }
    return result;
}

int CQuickReportPaneImpl::GetAuthOption(UINT nCmd, const std::vector<COrder>&)
{
    // The trade manager sends a change of price and one of quantity alike,
    // and a cancel of what is left as a cancel.
    return nCmd == kCmdModifyPrice || nCmd == kCmdModifyQty ? MUT_AUTH_MODIFY : MUT_AUTH_CANCEL;
}

// The copies belong to the caller, who must pass the array to FreeOrderArray. An empty list gives
// FALSE and leaves the array untouched.
BOOL CQuickReportPaneImpl::CopyOrdersToArray(const std::vector<COrder>& orders, CPtrArray& copies)
{
    if (orders.empty())
        return FALSE;
    // SetAt does not grow the array, so its size must be set first.
    copies.SetSize(static_cast<INT_PTR>(orders.size()));
    for (size_t i = 0; i < orders.size(); ++i)
        copies.SetAt(static_cast<INT_PTR>(i), new COrder(orders[i]));
    return TRUE;
}

void CQuickReportPaneImpl::FreeOrderArray(CPtrArray& copies)
{
    for (INT_PTR i = 0; i < copies.GetSize(); ++i)
        delete static_cast<COrder*>(copies.GetAt(i));
    copies.RemoveAll();
}

CQuickReportPaneImpl::SendResult CQuickReportPaneImpl::SendOrders(UINT nCmd, const std::vector<COrder>& orders)
{
    SendResult result;
    CPtrArray copies;
    // With no orders the trade manager is not called, and the zero result asks for no link.
    if (!CopyOrdersToArray(orders, copies))
        return result;
    result.nResult = DealMgr()->SendOrder(copies, GetAuthOption(nCmd, orders), &result.nLink, m_pDialog);
    FreeOrderArray(copies);
    return result;
}

int CQuickReportPaneImpl::AfterSend(UINT, const std::vector<COrder>& orders, SendResult result)
{
    if (orders.empty())
        return CMD_NOTHING_WORKING;
    // The brokerage's refusal reaches the person through the trade
    // manager's own message and the new query.
    m_pDialog->PostMessage(QUICKREPORT_WM_ACCOUNT_CHANGED, 0, 0);
    if (result.nLink != 0) {
        CMainFrame* pFrame = GetMainFrameOf(m_pDialog);
        if (pFrame == nullptr)
            return CMD_NO_MAINFRAME;
        // However many orders were sent, the link is built from the first one only.
        pFrame->OpenTradeLink(TradeLinkText(orders.front()));
    }
    return CMD_DONE;
}

CString CQuickReportPaneImpl::TradeLinkText(const COrder& order)
{
    CString strLink;
    // For service T1, deal 2, type 8, account A1 and record 5 the text is "Q:T1:2:8:A1:5".
    // GetString is needed because a variable argument list wants a plain pointer for %s, not a
    // CString object.
    strLink.Format("%s:%s:%d:%d:%s:%d", "Q", order.GetTSID().GetString(), order.m_nDeal, order.GetOrderType2(),
        order.GetAccount().GetString(), order.GetRecord());
    return strLink;
}
