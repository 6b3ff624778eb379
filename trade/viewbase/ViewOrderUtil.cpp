/*
 * Helper functions that the order views use between their grids, their host and the order data.
 * Checked rows yield borrowed order pointers, CopyOrderArray makes owned copies, and
 * ApplyOrdersToRecords writes results back into the rows through the m_pGridRecord link and can
 * free the copies. Other helpers fill the filter box, switch the host's tabs, and check an order's
 * price, session and open quantity before or after it is sent.
 */
#include "trade/viewbase/ViewOrderUtil.h"

#include "base/AppContext.h"
#include "base/MainWindow.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kit.h"
#include "trade/workspace/MutView.h"
#include "trade/records/StockTradeRec.h"

#include <algorithm>
#include <cmath>
#include <new>

namespace {
// Added to the group index in the message SwitchTradeTab posts.
const int kGroupCommandBase = 500;

struct FilterEntry {
    UINT nText;
    DWORD_PTR nData;
};

// Each entry pairs a text resource with the filter value kept as item data. Handlers should read
// the item data, since the position in the box differs from it.
const FilterEntry kFuturesFilters[] = {{37293, 4}, {37287, 0}, {37289, 2}, {37288, 1}};
const FilterEntry kStockFilters[] = {{37293, 7}, {37290, 5}, {37370, 10}, {37291, 6}, {37292, 8}};

CString LoadText(UINT nID)
{
    return CStrUtil::LoadResourceString(nID);
}

CMutView* HostTradeView(CWnd* pView)
{
    CWnd* pOwner = pView != nullptr ? pView->GetOwner() : nullptr;
    if (auto* pMutView = dynamic_cast<CMutView*>(pOwner))
        return pMutView;
    return pOwner != nullptr ? dynamic_cast<CMutView*>(pOwner->GetOwner()) : nullptr;
}
}

BOOL FillFilterCombo(CWnd* pParent, CComboBox* pCombo, BOOL bFutures, BOOL bAltTexts)
{
    if (pCombo == nullptr || pCombo->GetSafeHwnd() == nullptr)
        return FALSE;
    pCombo->ResetContent();
    if (bFutures) {
        for (const FilterEntry& entry : kFuturesFilters)
            pCombo->SetItemData(pCombo->AddString(LoadText(entry.nText)), entry.nData);
    } else {
        for (const FilterEntry& entry : kStockFilters) {
            UINT nText = entry.nText;
            // The alternative texts replace two captions only; the item data stays the same, so
            // filtering does not change.
            if (bAltTexts && nText == 37290)
                nText = 59595;
            else if (bAltTexts && nText == 37291)
                nText = 59596;
            pCombo->SetItemData(pCombo->AddString(LoadText(nText)), entry.nData);
        }
    }
    pCombo->SetCurSel(0);
    // Selecting by code sends no CBN_SELCHANGE, so one is posted to make the parent apply the
    // first filter. It arrives after this call has returned, from the message loop.
    if (pParent != nullptr && pParent->GetSafeHwnd() != nullptr)
        pParent->PostMessage(WM_COMMAND, MAKEWPARAM(pCombo->GetDlgCtrlID(), CBN_SELCHANGE),
            reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    return TRUE;
}

CString GetTimeInForceText(char cCode)
{
    switch (cCode) {
    case 'F':
        return LoadText(37282);
    case 'I':
        return LoadText(37283);
    case 'R':
        return LoadText(37279);
    default:
        return CString();
    }
}

CString GetPositionCodeText(char cCode)
{
    switch (cCode) {
    case 'O':
        return LoadText(37295);
    case 'T':
        return LoadText(37294);
    case 'U':
        return LoadText(37296);
    default:
        return CString();
    }
}

// Appends the checked rows' own orders to the array without copying. They still belong to the
// records, so the array must not go to DeleteOrderArray. Rows without an order or without a cell
// in nColumn are passed over.
BOOL CollectCheckedOrders(CXTPReportControl* pReport, CPtrArray& orders, int nColumn)
{
    CXTPReportRecords* pRecords = pReport != nullptr ? pReport->GetRecords() : nullptr;
    if (pRecords == nullptr)
        return FALSE;
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRecord = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        CXTPReportRecordItem* pItem = pRecord != nullptr ? pRecord->GetItem(nColumn) : nullptr;
        COrder* pOrder = pRecord != nullptr ? pRecord->GetOrder() : nullptr;
        if (pItem == nullptr || pOrder == nullptr || !pItem->IsChecked())
            continue;
        // Remembers the row, so that ApplyOrdersToRecords can find it again.
        pOrder->m_pGridRecord = pRecord;
        orders.Add(pOrder);
    }
    return TRUE;
}

// Appends copies that the caller owns and frees with DeleteOrderArray. When memory runs out, the
// copies made so far are deleted, but their slots stay as null entries; entries that were there
// before are untouched.
BOOL CopyOrderArray(const CPtrArray& source, CPtrArray& destination)
{
    const INT_PTR nFirst = destination.GetSize();
    try {
        for (INT_PTR i = 0; i < source.GetSize(); ++i)
            destination.Add(new COrder(*static_cast<const COrder*>(source[i])));
    } catch (const std::bad_alloc&) {
        for (INT_PTR i = nFirst; i < destination.GetSize(); ++i) {
            delete static_cast<COrder*>(destination[i]);
            destination[i] = nullptr;
        }
        return FALSE;
    }
    return TRUE;
}

BOOL DeleteOrderArray(CPtrArray& orders)
{
    for (INT_PTR i = 0; i < orders.GetSize(); ++i)
        delete static_cast<COrder*>(orders[i]);
    orders.RemoveAll();
    return TRUE;
}

// The result says whether the grid has any rows, not whether an order found its row. With bDelete
// the orders are freed even when there are no rows, so they must be copies, not the records' own.
BOOL ApplyOrdersToRecords(CXTPReportControl* pReport, CPtrArray& orders, BOOL bDelete)
{
    CXTPReportRecords* pRecords = pReport != nullptr ? pReport->GetRecords() : nullptr;
    const BOOL bHasRows = pRecords != nullptr && pRecords->GetCount() > 0;
    for (INT_PTR i = 0; bHasRows && i < orders.GetSize(); ++i) {
        const auto* pSent = static_cast<const COrder*>(orders[i]);
        if (pSent == nullptr || pSent->m_pGridRecord == nullptr)
            continue;
        for (int r = 0; r < pRecords->GetCount(); ++r) {
            // The remembered row is only compared as a pointer, never followed, so an order whose
            // row has left the grid is simply skipped.
            if (pRecords->GetAt(r) != pSent->m_pGridRecord)
                continue;
            auto* pRecord = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(r));
            // The content is assigned into the record's existing order, so pointers to that object
            // stay valid. An order that is the record's own needs no copy.
            if (pRecord != nullptr && pRecord->GetOrder() != nullptr && pRecord->GetOrder() != pSent)
                *pRecord->GetOrder() = *pSent;
            break;
        }
    }
    if (bDelete)
        DeleteOrderArray(orders);
    return bHasRows;
}

// Takes ownership of pOrder and deletes it, whether or not a row matched.
BOOL ApplyOrderToRecord(CXTPReportControl* pReport, COrder* pOrder)
{
    CPtrArray orders;
    orders.Add(pOrder);
    return ApplyOrdersToRecords(pReport, orders, TRUE);
}

void SwitchTradeTab(CWnd* pView, int nGroupKind, int nTab, int nValue, int nSubTab)
{
    CMutView* pMutView = HostTradeView(pView);
    if (pMutView == nullptr)
        return;
    const int nCurrent = pMutView->GetGroupDocIndex();
    // Kind 0 leads to group 0 and kind 5 to group 11; any other kind stays in the current group.
    const int nWanted = nGroupKind == 0 ? 0 : nGroupKind == 5 ? 11 : nCurrent;
    pMutView->SetTabSwitchValue(nValue);
    if (nWanted != nCurrent) {
        // Changing the group is left to the frame by a posted message: kind 5 seen from group 0
        // posts 11 + 500 = 511, with both tab numbers in lParam. The switch value is already
        // stored by then.
        if (IMainWindow* pFrame = GetMainWindowOf(pView))
            pFrame->GetFrameWnd()->PostMessage(VIEW_WM_SWITCH_TRADE_TAB, static_cast<WPARAM>(nWanted + kGroupCommandBase),
                MAKELPARAM(nTab, nSubTab));
        return;
    }
    if (pMutView->GetActiveTab() != nTab)
        pMutView->SelectTab(nTab);
    pMutView->SelectSubTab(nSubTab);
}

namespace {

// A quote field, 0 for none.
int KeyField(CStockKey* pKey, int nField)
{
    const int nValue = pKey->GetField(nField);
    return nValue == MU_NOVALUE ? 0 : nValue;
}

} // namespace

// Limits count only when both are present and in order; a missing field reads as 0 and so means no
// limits.
BOOL HasDayLimits(CStockKey* pKey)
{
    if (pKey == NULL)
        return FALSE;
    const int nUp = KeyField(pKey, MU_FIELD_LIMITUP);
    const int nDown = KeyField(pKey, MU_FIELD_LIMITDOWN);
    return nUp != 0 && nDown != 0 && nUp >= nDown;
}

BOOL IsValidOrderPrice(CStockKey* pKey, double dPrice)
{
    if (!HasDayLimits(pKey))
        return FALSE;
    const double x = dPrice * CStockMgr2::GetDecimalBase(pKey, 0);
    // Written as a negated test so that a price that is not a number is refused too.
    if (!(x <= KeyField(pKey, MU_FIELD_LIMITUP) && x >= KeyField(pKey, MU_FIELD_LIMITDOWN)))
        return FALSE;
    // With a base of 100, 1000.004 scales to 100000.4 and rounds to 100000; the gap of 0.4 exceeds
    // the tolerance of about 0.1, so it is refused.
    const int n = static_cast<int>(x + 0.5);
    // Rounding alone would put 1000.004 on the grid of a symbol of two decimals.
    if (std::fabs(x - n) > 1e-6 * std::max(1.0, x))
        return FALSE;
    // The price passes only if CheckUpperPrice hands it back unchanged.
    return pKey->CheckUpperPrice(n) == n;
}

BOOL ConfirmOrderPrice(CWnd* pOwner, const COrder& order)
{
    const int kLimitPrice = 0;
    const UINT kOffGridQuestion = 60519;
    // Other price types and orders with a second symbol go through without a question.
    if (order.GetPriceType() != kLimitPrice || order.GetSymbol().IsEmpty() || !order.GetSymbol2().IsEmpty())
        return TRUE;
    CStockMgr2* pStocks = StockMgr();
    // The key is held in the pool for the check and released below, so pKey must not be used after
    // DelPoolStockKey. If it cannot be added, the order passes unchecked.
    if (!pStocks->AddPoolStockKey(order.GetSymbol(), 0))
        return TRUE;
    CStockKey* pKey = pStocks->GetPoolStockKey(order.GetSymbol());
    const BOOL bValid = !HasDayLimits(pKey) || IsValidOrderPrice(pKey, order.GetPrice());
    pStocks->DelPoolStockKey(order.GetSymbol());
    return bValid
        || ShowMessageStr(pOwner, CStrUtil::LoadResourceString(kOffGridQuestion), MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Returns the text resource of the reason for refusal, or 0 when the order may go. The date lookup
// comes before the flag test, which reads the order after that call.
UINT OrderSessionRefusal(COrder& order)
{
    const UINT kNoTradeDay = 37021;
    const UINT kOutsideSession = 60527;
    DealMgr()->GetOrderTDate(&order);
    if ((order.m_dwFlags & MUT_ORDER_NOTDATE) != 0)
        return kNoTradeDay;
    return CDealMgr::IsOrderInSession(order) ? 0 : kOutsideSession;
}

BOOL IsRefusedOrder(const COrder& order)
{
    const int kRefusedState = 90;
    return order.m_nStatusCode == kRefusedState;
}

// A quantity of 10 with 4 matched leaves 6; a match above the quantity gives 0, not a negative
// number.
int OutstandingQuantity(const COrder& order)
{
    return IsRefusedOrder(order) ? 0 : std::max(order.m_nQty2 - order.m_nMatchQty, 0);
}
