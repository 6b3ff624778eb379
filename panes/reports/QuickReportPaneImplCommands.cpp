// The quick report's order commands: the check menu and the check column's
// header, the row buttons and the batch button, each run logged and
// followed by a new query.
#include "panes/reports/QuickReportPaneImpl.h"

#include "app/muApp.h"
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
const UINT kCheckBuy = 58230;
const UINT kCheckSell = 58231;
const UINT kCheckAll = 58232;
const UINT kUncheckAll = 58233;
const UINT kNothingChecked = 37462;
const UINT kCmdCancel = 6901;
const UINT kCmdModifyPrice = 6902;
const UINT kCmdModifyQty = 6903;
const UINT kCmdCancelOne = 6906;

LPCTSTR LogLabel(UINT nCmd)
{
    switch (nCmd) {
    case kCmdCancel:
    case kCmdCancelOne:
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

// The side an order is judged by: a futures and options order's second one.
char JudgedSide(const COrder& order)
{
    const int nType = order.GetOrderType2();
    return nType == 8 || nType == 10 ? order.m_cSide2 : order.GetSide();
}
}

void CQuickReportPaneImpl::BuildCheckMenu()
{
    if (m_wndCheckMenu.GetSafeHwnd() == NULL)
        return;
    m_wndCheckMenu.ResetCommands();
    m_wndCheckMenu.AddCommand(kCheckBuy, CStrUtil::LoadResourceString(kCheckBuy), [this] { SetAllChecks(TRUE, FALSE); });
    m_wndCheckMenu.AddCommand(kCheckSell, CStrUtil::LoadResourceString(kCheckSell), [this] { SetAllChecks(FALSE, FALSE); });
    m_wndCheckMenu.AddCommand(kCheckAll, CStrUtil::LoadResourceString(kCheckAll), [this] { SetAllChecks(TRUE, TRUE); });
    m_wndCheckMenu.AddCommand(kUncheckAll, CStrUtil::LoadResourceString(kUncheckAll), [this] { SetAllChecks(FALSE, TRUE); });
}

BOOL CQuickReportPaneImpl::RunCheckMenu(UINT nID)
{
    return m_wndCheckMenu.RunCommand(nID);
}

void CQuickReportPaneImpl::SetAllChecks(BOOL bValue, BOOL bAll)
{
    if (bAll)
        m_bCheckAll = bValue ? 1 : 0;
    if (m_wndOrders.GetSafeHwnd() == NULL || !m_pOrderProvider)
        return;
    const int nCheck = m_pOrderProvider->GetCheckItem();
    if (m_wndOrders.IsVirtualMode()) {
        m_pOrderProvider->SetChecks(bValue, bAll);
    } else if (bAll) {
        m_wndOrders.CheckAllItems(bValue, nCheck);
    } else if (CXTPReportRecords* pRecords = m_wndOrders.GetRecords()) {
        const char cWanted = bValue ? 'B' : 'S';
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
    if (pItem->pRow != nullptr) {
        if (m_pOrderProvider->IsItemActive(pItem->pColumn->GetItemIndex(), pItem->pRow->GetIndex()))
            CViewErrMsgBox::ShowForOrder(GetActiveTSID(), OrderOfRow(pItem->pRow), GetDialog());
        return;
    }
    if (pItem->pColumn->GetItemIndex() != m_pOrderProvider->GetCheckItem())
        return;
    SetAllChecks(m_bCheckAll ? FALSE : TRUE, TRUE);
}

void CQuickReportPaneImpl::OnOrderCheck(NMHDR* pNotify)
{
    if (!m_wndOrders.IsVirtualMode() || !m_pOrderProvider)
        return;
    LRESULT nResult = 0;
    m_pOrderProvider->OnItemClick(pNotify, &nResult);
    m_wndOrders.RedrawControl();
}

void CQuickReportPaneImpl::OnRowCommand(NMHDR* pNotify)
{
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(pNotify);
    if (pItem == nullptr || pItem->pRow == nullptr)
        return;
    if (m_wndOrders.IsVirtualMode()) {
        if (!ServesOrders(GetLayout()) || !m_pOrderProvider)
            return;
        LRESULT nResult = 0;
        if (m_pOrderProvider->OnItemClick(pNotify, &nResult) == nullptr) {
            // A check click changes only the row table: show it.
            m_wndOrders.RedrawControl();
            return;
        }
    } else if (auto* pRow = dynamic_cast<CStockTradeRec*>(pItem->pRow->GetRecord()); pRow == nullptr || pRow->GetOrder() == nullptr) {
        return;
    }
    const UINT nCmd = static_cast<UINT>(pItem->pt.x);
    const COrder order = OrderOfRow(pItem->pRow);
    if (nCmd == QUICKREPORT_CMD_DETAIL) {
        if (m_nKindShown != KIND_HK) {
            CMuLogMgr::WriteProcStart("Detail");
            CViewRAVDetailDlg::ShowForOrder(m_nKindShown, order, GetDialog());
            CMuLogMgr::WriteProcEnd("Detail");
        }
        return;
    }
    if (nCmd != kCmdCancel && nCmd != kCmdCancelOne && nCmd != kCmdModifyPrice && nCmd != kCmdModifyQty)
        return;
    RunOrders(nCmd, {order});
}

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
    if (!m_pOrderProvider)
        return;
    std::vector<COrder> orders;
    if (m_wndOrders.IsVirtualMode()) {
        m_pOrderProvider->GetCheckedOrders(orders);
    } else if (CXTPReportRecords* pRecords = m_wndOrders.GetRecords()) {
        const int nCheck = m_pOrderProvider->GetCheckItem();
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
            CXTPReportRecordItem* pCheck = pRow != nullptr ? pRow->GetItem(nCheck) : nullptr;
            if (pCheck != nullptr && pCheck->IsChecked() && pRow->GetOrder() != nullptr)
                orders.push_back(*pRow->GetOrder());
        }
    }
    RunOrders(kCmdCancel, std::move(orders));
}

BOOL CQuickReportPaneImpl::ChangeInDialog(UINT nCmd, std::vector<COrder>& orders)
{
    // A change is of one order; a futures or options quantity is not changed here.
    if (orders.size() != 1 || (nCmd == kCmdModifyQty && IsFutOptDeal(orders.front().m_nDeal)))
        return FALSE;
    return COrderModifyStock::RunOn(orders.front(), nCmd == kCmdModifyPrice ? 1 : 0, m_pDialog) == IDOK;
}

void CQuickReportPaneImpl::RunOrders(UINT nCmd, std::vector<COrder> orders)
{
    CMuLogMgr::WriteProcStart(LogLabel(nCmd));
    if (orders.empty()) {
        ShowMessageStr(m_pDialog, CStrUtil::LoadResourceString(kNothingChecked), MB_OK);
        CMuLogMgr::WriteProcEnd(LogLabel(nCmd));
        return;
    }
    AUTH_OPTION nAuth = MUT_AUTH_CANCEL;
    if (nCmd == kCmdModifyPrice || nCmd == kCmdModifyQty) {
        if (!ChangeInDialog(nCmd, orders)) {
            CMuLogMgr::WriteProcEnd(LogLabel(nCmd));
            return;
        }
        nAuth = MUT_AUTH_MODIFY;
    }
    CPtrArray copies;
    copies.SetSize(static_cast<INT_PTR>(orders.size()));
    for (size_t i = 0; i < orders.size(); ++i) {
        COrder& order = orders[i];
        const int nType = order.GetOrderType2();
        if (nType == 8 || nType == 10) {
            order.m_cSide1 = order.GetSide();
            order.SetSide(order.m_cSide2);
        }
        copies.SetAt(static_cast<INT_PTR>(i), new COrder(order));
    }
    int nLink = 0;
    DealMgr()->SendOrder(copies, nAuth, &nLink, m_pDialog);
    for (INT_PTR i = 0; i < copies.GetSize(); ++i)
        delete static_cast<COrder*>(copies.GetAt(i));
    m_pDialog->PostMessage(QUICKREPORT_WM_ACCOUNT_CHANGED, 0, 0);
    CMuLogMgr::WriteProcEnd(LogLabel(nCmd));
}
