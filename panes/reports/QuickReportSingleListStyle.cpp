/*
 * Arranges the quick report when it shows a single list: a row of controls on top and the order or
 * match list filling the rest. Apply runs the whole setup in order: control rows, lists, columns,
 * number format. LayoutControls then places the windows whenever it is given a rectangle. The
 * layout number decides throughout: 1 shows the matches, 0 and 2 the orders, and 2 has its own
 * column lists.
 */
#include "panes/reports/QuickReportSingleListStyle.h"

#include "outside/muTrade/DealMgr.h"
#include "panes/reports/QuickReportColumns.h"
#include "panes/reports/QuickReportPaneImpl.h"

#include <algorithm>

namespace {
// Column items in display order. The two lists for layout 2 leave out the order date, which is
// item 16 for stocks and 14 for futures and options.
const std::vector<int> kStockList = {2, 3, 13, 0, 1, 4, 5, 6, 8, 9, 7, 14, 10, 11, 12, 15, 16, 17, 18};
const std::vector<int> kStockListBoth = {2, 3, 13, 0, 1, 4, 5, 6, 8, 9, 7, 14, 10, 11, 12, 15, 17, 18};
const std::vector<int> kFutOptListBoth = {1, 2, 11, 0, 3, 4, 6, 7, 5, 12, 8, 9, 10, 13, 15, 16};

void ShowStockSimColumn(CXTPReportControl* pReport)
{
    ShowColumns(pReport, {6}, !DealMgr()->IsTradeSimType(0));
}
}

std::vector<CQuickReportSingleListStyle::Entry> CQuickReportSingleListStyle::ControlTable(int nLayout)
{
    // Exactly one of the two list entries is switched on. The check menu and batch entries go with
    // the order list, so layout 1 has neither.
    const bool bOrders = nLayout != 1;
    return {{650, false, false}, {QUICKREPORT_ID_STOCK, false, true}, {QUICKREPORT_ID_FUTOPT, false, true},
        {QUICKREPORT_ID_HK, false, false}, {651, false, false}, {QUICKREPORT_ID_ACCOUNT, true, true},
        {QUICKREPORT_ID_QUERY, true, true}, {QUICKREPORT_ID_CHECKMENU, bOrders, bOrders},
        {QUICKREPORT_ID_BATCH, bOrders, bOrders}, {QUICKREPORT_ID_NOTICE, true, true},
        {QUICKREPORT_ID_ORDERS, bOrders, bOrders}, {QUICKREPORT_ID_MATCHES, !bOrders, !bOrders}};
}

void CQuickReportSingleListStyle::BuildControlRows()
{
    ShowControls(ControlTable(m_nLayout));
}

void CQuickReportSingleListStyle::InitControls()
{
    CWnd* pDialog = GetDialog();
    // The lists are created on the dialog, so nothing can be set up before its window exists.
    if (pDialog == nullptr || pDialog->GetSafeHwnd() == NULL)
        return;
    CreateLists();
    CMutReportCtrl& orders = m_pImpl->GetOrderList();
    CMutReportCtrl& matches = m_pImpl->GetMatchList();
    orders.ShowWindow(m_nLayout != 1 ? SW_SHOW : SW_HIDE);
    matches.ShowWindow(m_nLayout == 1 ? SW_SHOW : SW_HIDE);
    // The lists take the columns and providers of the kind they show.
    m_pImpl->SetupKind(m_pImpl->GetKindShown());
    ApplyColumns();
}

void CQuickReportSingleListStyle::Apply()
{
    BuildControlRows();
    InitControls();
    ApplyColumns();
    ApplyNumberFormat();
}

void CQuickReportSingleListStyle::LayoutControls(CRect* pRect)
{
    if (pRect == nullptr)
        return;
    const int nBottom = PlaceControlRow(ControlTable(m_nLayout), *pRect);
    m_rcRowFrame = CRect(pRect->left, pRect->top, pRect->right, nBottom);
    // If the controls reach below the rectangle, the list gets zero height, not a negative one:
    // with a bottom of 200 and controls ending at 210, it spans 210 to 210.
    m_rcList = CRect(pRect->left, nBottom, pRect->right, std::max(pRect->bottom, nBottom));
    // Only the list this layout shows is moved; the hidden one keeps its old place.
    CMutReportCtrl& list = m_nLayout == 1 ? m_pImpl->GetMatchList() : m_pImpl->GetOrderList();
    if (list.GetSafeHwnd() != NULL)
        list.MoveWindow(&m_rcList);
}

void CQuickReportSingleListStyle::ApplyStockColumns()
{
    CMutReportCtrl& orders = m_pImpl->GetOrderList();
    if (orders.GetSafeHwnd() == NULL)
        return;
    const CQuickReportColumnTable table = QuickReportColumns(CQuickReportPaneImpl::KIND_STOCK, FALSE);
    if (m_nLayout == 2) {
        ArrangeColumnsByList(&orders, kStockListBoth, table.pColumns, table.nCount, FALSE);
        ShowColumns(&orders, {1, 9, 18}, FALSE);
    } else {
        ArrangeColumnsByList(&orders, kStockList, table.pColumns, table.nCount, TRUE);
        // Item 11 is the fill price. Column 6, the time in force, depends on the trade type and is
        // settled below for every layout.
        ShowColumns(&orders, {11}, FALSE);
    }
    ShowStockSimColumn(&orders);
}

void CQuickReportSingleListStyle::ApplyFutOptColumns()
{
    CMutReportCtrl& orders = m_pImpl->GetOrderList();
    if (orders.GetSafeHwnd() == NULL)
        return;
    const CQuickReportColumnTable table = QuickReportColumns(CQuickReportPaneImpl::KIND_FUTOPT, FALSE);
    if (m_nLayout == 2) {
        ArrangeColumnsByList(&orders, kFutOptListBoth, table.pColumns, table.nCount, FALSE);
        ShowColumns(&orders, {7}, FALSE);
    } else {
        // Item 9 here is the fill price, the column the stock list has as item 11.
        ArrangeColumnsByTable(&orders, table.pColumns, table.nCount, {9});
    }
}

void CQuickReportSingleListStyle::ApplyHKColumns()
{
    CMutReportCtrl& orders = m_pImpl->GetOrderList();
    if (orders.GetSafeHwnd() == NULL)
        return;
    const CQuickReportColumnTable table = QuickReportColumns(CQuickReportPaneImpl::KIND_HK, FALSE);
    if (m_nLayout != 2) {
        ArrangeColumnsByTable(&orders, table.pColumns, table.nCount, {});
        return;
    }
    std::vector<int> all(static_cast<size_t>(table.nCount));
    // Lists every item in table order, so layout 2 goes through the same list call as the other
    // kinds without reordering anything.
    for (int i = 0; i < table.nCount; ++i)
        all[static_cast<size_t>(i)] = i;
    ArrangeColumnsByList(&orders, all, table.pColumns, table.nCount, FALSE);
    ShowColumns(&orders, {13}, FALSE);
}
