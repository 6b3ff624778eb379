/*
 * Arranges the control row, the two lists and their columns for three layouts. The base style
 * class here holds the common sequence, and each derived style supplies its number, its control
 * table and the split of the room between the lists. Column methods choose by GetLayout and work
 * on the order list alone. The lists must have their windows before columns are applied, as the
 * column methods return at once without one.
 */
#include "panes/reports/TradeReportLayoutStyles.h"

#include "outside/muTrade/DealMgr.h"
#include "panes/reports/QuickReportColumns.h"
#include "panes/reports/TradeReportPaneImpl.h"

#include <algorithm>

namespace {
// The column order of the order list in layout 0, as indexes into the column table. All 19 indexes
// from 0 to 18 appear once, so a column added to the table needs a place here too.
const std::vector<int> kStockList = {2, 3, 13, 0, 1, 4, 5, 6, 8, 9, 7, 14, 10, 11, 12, 15, 16, 17, 18};
// The same for the futures and options table, with 17 indexes from 0 to 16.
const std::vector<int> kFutOptList = {1, 2, 11, 0, 3, 4, 6, 7, 5, 12, 8, 9, 10, 13, 14, 15, 16};

typedef CQuickReportLayoutStyle::Entry Entry;

// The row of the single-list and side-by-side styles.
std::vector<Entry> WideRow(const CQuickReportPaneImpl* pImpl, bool bMatches)
{
    // The two styles that share this row differ in the last entry alone, where bMatches sets both
    // flags of the match list.
    return {{650, false, false}, pImpl->GetKindButtonEntry(CQuickReportPaneImpl::KIND_STOCK),
        pImpl->GetKindButtonEntry(CQuickReportPaneImpl::KIND_FUTOPT),
        pImpl->GetKindButtonEntry(CQuickReportPaneImpl::KIND_HK), {651, false, false}, {QUICKREPORT_ID_ACCOUNT, true, true},
        {QUICKREPORT_ID_QUERY, true, true}, {QUICKREPORT_ID_CHECKMENU, true, true}, {QUICKREPORT_ID_BATCH, true, true},
        {QUICKREPORT_ID_NOTICE, true, true}, {TRADEREPORT_ID_TOGGLE, true, true}, {TRADEREPORT_ID_CLOSE, true, true, true},
        {QUICKREPORT_ID_ORDERS, true, true}, {QUICKREPORT_ID_MATCHES, bMatches, bMatches}};
}

void AllInTableOrder(CXTPReportControl* pReport, int nKind)
{
    // Builds the list 0, 1, 2 and so on up to nCount - 1, so a table of 3 columns gives {0, 1, 2}
    // and the table's own order is kept.
    const CQuickReportColumnTable table = QuickReportColumns(nKind, FALSE);
    std::vector<int> all(static_cast<size_t>(table.nCount));
    for (int i = 0; i < table.nCount; ++i)
        all[static_cast<size_t>(i)] = i;
    ArrangeColumnsByList(pReport, all, table.pColumns, table.nCount, FALSE);
}
}

CTradeReportModeData* CTradeReportLayoutStyle::GetModeData() const
{
    // The cast gives null when the implementation object is of another class, so callers must be
    // ready for a null result.
    auto* pImpl = dynamic_cast<CTradeReportPaneImpl*>(m_pImpl);
    return pImpl != nullptr ? pImpl->GetTradeModeData() : nullptr;
}

void CTradeReportLayoutStyle::Apply()
{
    // The row comes first, then the lists, and after them the columns and number format that need
    // the lists to exist.
    BuildControlRows();
    InitControls();
    ApplyColumns();
    ApplyNumberFormat();
}

void CTradeReportLayoutStyle::BuildControlRows()
{
    ShowControls(ControlTable());
}

void CTradeReportLayoutStyle::InitControls()
{
    CreateLists();
    // Columns are set up only while the order list has none, so a repeated call keeps those
    // already there and merely arranges them again.
    if (m_pImpl->GetOrderList().GetColumns()->GetCount() == 0)
        m_pImpl->SetupKind(m_pImpl->GetKindShown());
    ApplyColumns();
}

void CTradeReportLayoutStyle::LayoutControls(CRect* pRect)
{
    if (pRect == nullptr)
        return;
    // The row is placed first because its bottom edge is where the room for the lists begins.
    const int nBottom = PlaceControlRow(ControlTable(), *pRect);
    m_rcRowFrame = CRect(pRect->left, pRect->top, pRect->right, nBottom);
    // The larger bottom keeps the height from going negative. With the pane ending at 20 and the
    // row at 30, the room runs from 30 to 30, every split of it is empty, and both lists are
    // hidden.
    const CRect rcRoom(pRect->left, nBottom, pRect->right, std::max(pRect->bottom, nBottom));
    SplitLists(rcRoom, m_rcOrders, m_rcMatches);
    const auto place = [](CMutReportCtrl& list, const CRect& rc) {
        if (list.GetSafeHwnd() == NULL)
            return;
        // A list with an empty rectangle is hidden and keeps its former position, since MoveWindow
        // is skipped for it.
        list.ShowWindow(rc.IsRectEmpty() ? SW_HIDE : SW_SHOW);
        if (!rc.IsRectEmpty())
            list.MoveWindow(&rc);
    };
    place(m_pImpl->GetOrderList(), m_rcOrders);
    place(m_pImpl->GetMatchList(), m_rcMatches);
}

void CTradeReportLayoutStyle::ApplyStockColumns()
{
    CMutReportCtrl& orders = m_pImpl->GetOrderList();
    if (orders.GetSafeHwnd() == NULL)
        return;
    const CQuickReportColumnTable table = QuickReportColumns(CQuickReportPaneImpl::KIND_STOCK, FALSE);
    // The layout number selects the arrangement: 0 follows kStockList and then shows or hides
    // single columns, while 1 and 2 follow the table itself.
    switch (GetLayout()) {
    case 0:
        ArrangeColumnsByList(&orders, kStockList, table.pColumns, table.nCount, FALSE);
        ShowColumns(&orders, {1, 15, 9, 11}, FALSE);
        ShowColumns(&orders, {16, 17, 18}, TRUE);
        // Column 6 is hidden while the deal manager reports the simulated trade type, so this is
        // settled anew each time the columns are applied.
        ShowColumns(&orders, {6}, !DealMgr()->IsTradeSimType(0));
        break;
    case 1:
        ArrangeColumnsByTable(&orders, table.pColumns, table.nCount, {});
        break;
    default:
        ArrangeColumnsByTable(&orders, table.pColumns, table.nCount, {11});
        break;
    }
}

void CTradeReportLayoutStyle::ApplyFutOptColumns()
{
    CMutReportCtrl& orders = m_pImpl->GetOrderList();
    if (orders.GetSafeHwnd() == NULL)
        return;
    const CQuickReportColumnTable table = QuickReportColumns(CQuickReportPaneImpl::KIND_FUTOPT, FALSE);
    // Works as in ApplyStockColumns, with kFutOptList giving the order in layout 0. The visibility
    // calls come after the arrangement because they adjust its result.
    switch (GetLayout()) {
    case 0:
        ArrangeColumnsByList(&orders, kFutOptList, table.pColumns, table.nCount, FALSE);
        ShowColumns(&orders, {7, 13, 9}, FALSE);
        ShowColumns(&orders, {15}, TRUE);
        ShowColumns(&orders, {16}, FALSE);
        ShowColumns(&orders, {14, 12}, TRUE);
        break;
    case 1:
        ArrangeColumnsByTable(&orders, table.pColumns, table.nCount, {});
        break;
    default:
        ArrangeColumnsByTable(&orders, table.pColumns, table.nCount, {9});
        break;
    }
}

void CTradeReportLayoutStyle::ApplyHKColumns()
{
    CMutReportCtrl& orders = m_pImpl->GetOrderList();
    if (orders.GetSafeHwnd() == NULL)
        return;
    const CQuickReportColumnTable table = QuickReportColumns(CQuickReportPaneImpl::KIND_HK, FALSE);
    // Layouts 0 and 1 both keep the table's order and differ in the columns they hide; here no
    // list of indexes is needed.
    switch (GetLayout()) {
    case 0:
        AllInTableOrder(&orders, CQuickReportPaneImpl::KIND_HK);
        ShowColumns(&orders, {13}, FALSE);
        break;
    case 1:
        AllInTableOrder(&orders, CQuickReportPaneImpl::KIND_HK);
        ShowColumns(&orders, {14, 15, 7, 8}, FALSE);
        break;
    default:
        ArrangeColumnsByTable(&orders, table.pColumns, table.nCount, {});
        break;
    }
}

std::vector<Entry> CTradeReportSingleListStyle::ControlTable() const
{
    return WideRow(m_pImpl, false);
}

void CTradeReportSingleListStyle::SplitLists(const CRect& rcRoom, CRect& rcOrders, CRect& rcMatches) const
{
    rcOrders = rcRoom;
    // The empty rectangle makes LayoutControls hide the match list.
    rcMatches.SetRectEmpty();
}

std::vector<Entry> CTradeReportStackedStyle::ControlTable() const
{
    return {{650, true, true}, m_pImpl->GetKindButtonEntry(CQuickReportPaneImpl::KIND_STOCK),
        m_pImpl->GetKindButtonEntry(CQuickReportPaneImpl::KIND_FUTOPT),
        m_pImpl->GetKindButtonEntry(CQuickReportPaneImpl::KIND_HK), {QUICKREPORT_ID_NOTICE, true, true, true}, {TRADEREPORT_ID_CLOSE, false, false, true},
        {QUICKREPORT_ID_ACCOUNT, true, true}, {QUICKREPORT_ID_QUERY, true, true}, {QUICKREPORT_ID_CHECKMENU, true, true},
        {QUICKREPORT_ID_BATCH, true, true}, {TRADEREPORT_ID_TOGGLE, false, false}, {QUICKREPORT_ID_ORDERS, true, true},
        {QUICKREPORT_ID_MATCHES, true, true}};
}

void CTradeReportStackedStyle::SplitLists(const CRect& rcRoom, CRect& rcOrders, CRect& rcMatches) const
{
    rcOrders = rcRoom;
    // Integer division leaves the odd pixel to the match list: a height of 101 gives the orders 50
    // and the matches 51. The shared edge means no gap and no overlap.
    rcOrders.bottom = rcRoom.top + rcRoom.Height() / 2;
    rcMatches = rcRoom;
    rcMatches.top = rcOrders.bottom;
}

std::vector<Entry> CTradeReportSideBySideStyle::ControlTable() const
{
    return WideRow(m_pImpl, true);
}

void CTradeReportSideBySideStyle::SplitLists(const CRect& rcRoom, CRect& rcOrders, CRect& rcMatches) const
{
    rcOrders = rcRoom;
    // The same halving across the width. A room from 10 to 311 is 301 wide, so the orders run from
    // 10 to 160 and the matches from 160 to 311.
    rcOrders.right = rcRoom.left + rcRoom.Width() / 2;
    rcMatches = rcRoom;
    rcMatches.left = rcOrders.right;
}
