/*
 * Routes what reaches the basket view: button clicks, notices of the grid, quote messages and
 * orders sent as commands. OnCommand and OnNotify turn the events they know into calls on the row
 * methods and leave the rest to CViewTrade. OnTradeCommand copies an incoming order, has
 * AcceptIncomingOrder give it an account and a trade date and check it, and passes the copy to
 * AddOrderRow, which takes it over.
 */
#include "trade/views/ViewTradeM.h"

#include "base/AppContext.h"
#include "base/FileUtil.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/MuLogMgr.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/kernel/AppPaths.h"
#include "platform/kit.h"
#include "trade/views/ViewTradeMPrivate.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"
#include "trade/workspace/TradeLayout.h"
#include "trade/TradeMessages.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCol.h"

#include <memory>

namespace {

// The check result of a symbol the quote service does not know.
const int kUnknownSymbolCheck = -2;

} // namespace

BOOL CViewTradeM::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) != BN_CLICKED)
        return CViewTrade::OnCommand(wParam, lParam);
    switch (LOWORD(wParam)) {
    case BASKET_SELECTALL_ID:
    case BASKET_UNSELECTALL_ID:
        SetAllChecks(LOWORD(wParam) == BASKET_SELECTALL_ID);
        return TRUE;
    case BASKET_LIMITPRICE_ID:
        // Fixed-price rows are left out because OnTradeTypeChanged holds them at price type 0.
        // Another row gets type 1 when its side is 'B' and 2 otherwise, so a sell order of type 0
        // goes to 2.
        for (int i = 0; i < GetOrderCount(); ++i)
            if (COrder* pOrder = GetOrderAt(i); pOrder != nullptr && pOrder->m_nTradeType != kFixedPriceTradeType)
                SetPriceType(GetRecordAt(i), BASKET_COL_PRICE, pOrder->m_nBS == 'B');
        m_wndReport.Populate();
        return TRUE;
    case BASKET_SEND_ID:
        SendCheckedOrders();
        return TRUE;
    case BASKET_DELETE_ID:
        DeleteCheckedRows();
        return TRUE;
    case BASKET_LOAD_ID:
        LoadFromDialog();
        return TRUE;
    case BASKET_SAVE_ID:
        SaveFromDialog();
        return TRUE;
    default:
        return CViewTrade::OnCommand(wParam, lParam);
    }
}

BOOL CViewTradeM::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
    if (pHeader == nullptr || pHeader->idFrom != BASKET_GRID_ID)
        return CViewTrade::OnNotify(wParam, lParam, pResult);
    const int nCode = static_cast<int>(pHeader->code);
    if (nCode == static_cast<int>(NM_KEYDOWN)) {
        OnGridKey(reinterpret_cast<NMKEY*>(lParam)->nVKey);
        return CViewTrade::OnNotify(wParam, lParam, pResult);
    }
    // Only for these codes is lParam read as XTP_NM_REPORTRECORDITEM. A code added here must carry
    // that structure and needs its own branch below, since the last else takes whatever is left.
    const bool bItemNotice = nCode == static_cast<int>(NM_CLICK) || nCode == NM_ITEMBUTTONCLICK
        || nCode == NM_ITEMCHOICECLICK || nCode == XTP_NM_REPORT_VALUECHANGED || nCode == XTP_NM_REPORT_SORTORDERCHANGED;
    if (!bItemNotice)
        return CViewTrade::OnNotify(wParam, lParam, pResult);
    auto* pItem = reinterpret_cast<XTP_NM_REPORTRECORDITEM*>(lParam);
    // A notice may come without a row or a column; the record is then null or the index -1, and
    // the branches allow for that.
    CXTPReportRecord* pRecord = pItem->pRow != nullptr ? pItem->pRow->GetRecord() : nullptr;
    const int nItem = pItem->pColumn != nullptr ? pItem->pColumn->GetItemIndex() : -1;
    if (nCode == static_cast<int>(NM_CLICK)) {
        OnReportHeaderClick(pHeader, pResult);
        if (pRecord != nullptr && nItem >= 0)
            OnGridClick(pRecord, nItem);
    } else if (nCode == NM_ITEMBUTTONCLICK) {
        // For this notice pt.x holds the button's command id and is no coordinate.
        if (pRecord != nullptr)
            OnRowButton(pRecord, static_cast<UINT>(pItem->pt.x));
        *pResult = 1;
    } else if (nCode == NM_ITEMCHOICECLICK) {
        *pResult = pRecord != nullptr ? OnCellChoice(pRecord, nItem) : 0;
    } else if (nCode == XTP_NM_REPORT_VALUECHANGED) {
        if (pRecord != nullptr && nItem >= 0)
            OnCellValueChanged(pRecord, nItem);
    } else {
        FitColumns(-1, 10);
    }
    return TRUE;
}

LRESULT CViewTradeM::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_TRADECOMMAND)
        return OnTradeCommand(wParam, lParam);
    if (message == BASKET_WM_QUOTE) {
        const auto* pszSymbol = reinterpret_cast<LPCTSTR>(lParam);
        // Other kinds, an empty symbol or an empty grid cause no update, but the message counts as
        // handled either way.
        if (GetOrderCount() > 0 && wParam >= 3 && wParam <= 5 && pszSymbol != nullptr && *pszSymbol != '\0')
            UpdateQuoteFor(pszSymbol);
        return 1;
    }
    return CViewTrade::WindowProc(message, wParam, lParam);
}

BOOL CViewTradeM::AcceptIncomingOrder(COrder* pOrder)
{
    if (pOrder == nullptr)
        return FALSE;
    // The account comes first: when none can be assigned, the order is refused before any question
    // is asked.
    if (!AssignOrderAccount(pOrder->m_nDeal == 4 ? kHongKongAccountKind : kStockAccountKind, pOrder))
        return FALSE;
    pOrder->m_dwFlags = kCheckFlags;
    DealMgr()->GetOrderTDate(pOrder);
    // IsValid is not asked about an unknown symbol; -2 takes the place of its result, so the
    // question below appears for that too.
    const int nCheck = IsKnownSymbol(pOrder->m_strSymbol) ? pOrder->IsValid() : kUnknownSymbolCheck;
    if (nCheck != ORDER_CHECK_OK) {
        CString strAsk;
        strAsk.Format("%s\n\n%s", (LPCTSTR)COrderUtil::OrderCheckErrorString(nCheck, pOrder->m_strSymbol, kAnyTradeType),
            (LPCTSTR)CStrUtil::LoadResourceString(37464));
        // Yes keeps the order despite the failed check, so a row in the grid may hold an order
        // that does not pass.
        if (ShowMessageStr(this, strAsk, MB_YESNO | MB_ICONQUESTION) != IDYES)
            return FALSE;
    }
    return TRUE;
}

LRESULT CViewTradeM::OnTradeCommand(WPARAM wParam, LPARAM lParam)
{
    const int nCommand = static_cast<int>(wParam);
    // 1 added, 0 refused by the checks, -1 the row could not be made.
    auto add = [this](const COrder* pOrder) {
        // The sender's order stays untouched: account, date, flags and selection are set on the
        // copy. A refusal deletes the copy, while release hands it to the view.
        auto pCopy = std::make_unique<COrder>(*pOrder);
        if (!AcceptIncomingOrder(pCopy.get()))
            return 0;
        pCopy->m_bSelected = TRUE;
        return AddOrderRow(pCopy.release()) ? 1 : -1;
    };
    if (nCommand == BASKET_TRADECMD_ADD) {
        const auto* pOrder = reinterpret_cast<const COrder*>(lParam);
        if (pOrder == nullptr || add(pOrder) != 1)
            return 0;
    } else if (nCommand == BASKET_TRADECMD_ADDLIST) {
        const auto* pOrders = reinterpret_cast<const CPtrArray*>(lParam);
        if (pOrders == nullptr)
            return 0;
        for (INT_PTR i = 0; i < pOrders->GetSize(); ++i) {
            const auto* pOrder = static_cast<const COrder*>(pOrders->GetAt(i));
            // A refused order is passed over and the walk goes on; only a row that cannot be made
            // ends it. Results of 1, 0 and 1 for three orders add two rows, and the command
            // answers 1.
            if (pOrder != nullptr && add(pOrder) < 0)
                return 0;
        }
    } else {
        return 0;
    }
    // The sort is cleared before Populate, so the rows stand in record order again.
    m_wndReport.GetColumns()->ResetSortOrder();
    m_wndReport.Populate();
    FitColumns(-1, 10);
    return 1;
}
