/*
 * Checks the basket's rows, sends their orders and settles the rows afterwards. A send of the
 * checked rows runs in passes: gather, check, confirm prices, send, settle; a failure in the check
 * or confirm pass ends it before anything goes out. SendRows gives the deal manager copies of the
 * orders and writes them back into the rows that are still in the report. SettleRow then reads the
 * flags written back to decide whether a row goes or stays. The message ids and log tags of a
 * refusal come from CheckOrder, while the single-row send picks its messages itself.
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
#include "trade/viewbase/ViewOrderUtil.h"

#include <memory>

namespace {

// A price of 0 is wanted only where the price type names the price.
BOOL LacksPrice(const COrder& order)
{
    // Any price other than 0 passes, a negative one included, so the cases below deal with a price
    // of exactly 0.
    if (order.m_dPrice != 0)
        return FALSE;
    switch (order.m_nDeal) {
    case 5:
        return TRUE;
    case 0:
        return order.m_nPriceType == 0 && order.m_nTradeType != kFixedPriceTradeType;
    case 1:
    case 2:
        return order.m_nPriceType == 0;
    // With equal sides a price of 0 is refused. With different sides it passes, since the price of
    // two legs is then a difference and may really be 0, as when both legs stand at 50.
    case 3:
        return order.m_nBS == order.m_anExt[5] && order.m_nPriceType == 0;
    default:
        return FALSE;
    }
}

const char kLogModule[] = "CViewTradeM";
// SendRows tests both bits at once: a setting with 0x1, with 0x400 or with both asks for clearing
// all the same.
const int kClearBits = 0x400 | 0x1;

// The clear-after-send setting a row's market kind reads: the stock one for
// listed and emerging stocks, the futures one for futures, options and
// their combinations; a Hong Kong or foreign row reads none.
int ClearTypeOf(const CTradePriceSetting& setting, int nDeal)
{
    switch (nDeal) {
    case 0:
    case 5:
        return setting.GetSTOCKClearType();
    case 1:
    case 2:
    case 3:
    case 6:
        return setting.GetFUTOPTClearType();
    default:
        return 0;
    }
}

} // namespace

// Returns the message of the first failing check and its log tag in strTag, or 0 with strTag left
// as it was.
UINT CViewTradeM::CheckOrder(COrder& order, CString& strTag)
{
    const UINT nRefusal = OrderSessionRefusal(order);
    struct Check {
        bool bFails;
        UINT nMessage;
        const char* pszTag;
    };
    // The whole table is worked out before the walk, so a condition must hold up even when an
    // earlier one fails; the order of the entries decides which message wins. The last entry wants
    // whole lots from 1000 shares up: 2000 passes, 2500 leaves 500 and is refused, and 999 passes
    // as less than a lot.
    const Check checks[] = {
        {nRefusal != 0, nRefusal, "CHECK_STOP"},
        {order.m_nBS != 'B' && order.m_nBS != 'S', 37453, "CHECK_BS"},
        {LacksPrice(order) != FALSE, 37452, "CHECK_PRICE"},
        {order.m_nQty == 0, 37460, "CHECK_VOL"},
        {order.CheckVolValid(nullptr) != ORDER_CHECK_OK, 59590, "CHECK_VOL"},
        {order.m_nDeal == 5 && order.m_nQty >= kSharesPerLot && order.m_nQty % kSharesPerLot != 0, 59590, "CHECK_ZERO"},
    };
    for (const Check& check : checks) {
        if (check.bFails) {
            strTag = check.pszTag;
            return check.nMessage;
        }
    }
    return 0;
}

void CViewTradeM::ReportCheck(UINT nMessage, LPCTSTR pszTag, CXTPReportRecord* pRecord)
{
    const CString strText = CStrUtil::LoadResourceString(nMessage);
    CMuLogMgr::WriteLog(kLogModule, pszTag, strText);
    // The tag is wrapped in a CString so that characters are compared; two bare pointers would be
    // compared by address. A session refusal leaves the focus where it is, as no cell of the row
    // would mend it.
    if (pRecord != nullptr && CString(pszTag) != "CHECK_STOP") {
        m_wndReport.FocusRecordRow(pRecord);
        m_wndReport.SetFocus();
    }
    ShowTopMessageStr(strText, this, MB_OK | MB_ICONEXCLAMATION);
}

BOOL CViewTradeM::SendCheckedOrders()
{
    CXTPReportRecords* pRecords = m_wndReport.GetRecords();
    if (pRecords == nullptr || pRecords->GetCount() == 0) {
        const CString strText = CStrUtil::LoadResourceString(37462);
        CMuLogMgr::WriteLog(kLogModule, "CHECK_SEL", strText);
        ShowMessageStr(this, strText, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    // The later passes work on this list and not on the report, so they all see the same rows in
    // the same order.
    std::vector<CStockTradeRec*> rows;
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
        CXTPReportRecordItem* pCheck = pRow != nullptr ? pRow->GetItem(BASKET_COL_CHECK) : nullptr;
        if (pCheck != nullptr && pCheck->IsChecked() && pRow->GetOrder() != nullptr)
            rows.push_back(pRow);
    }
    if (rows.empty()) {
        ReportCheck(37462, "CHECK_SEL", nullptr);
        return FALSE;
    }
    for (CStockTradeRec* pRow : rows) {
        // Assigned and not or-ed in: other bits left by an earlier send must go before SettleRow
        // tests the flags.
        pRow->GetOrder()->m_dwFlags = kCheckFlags;
        CString strTag;
        if (UINT nMessage = CheckOrder(*pRow->GetOrder(), strTag)) {
            ReportCheck(nMessage, strTag, pRow);
            return FALSE;
        }
    }
    // A loop of its own, after the checks: no price is confirmed until every row has passed, and
    // nothing is sent until every price is confirmed.
    for (CStockTradeRec* pRow : rows)
        if (!ConfirmOrderPrice(pRow->GetOrder()))
            return FALSE;
    BOOL bSent = FALSE;
    if (!SendRows(rows, bSent))
        return FALSE;
    // Walks the gathered rows, since SettleRow may remove records and so shift the report's
    // indices.
    for (CStockTradeRec* pRow : rows)
        SettleRow(pRow);
    FitColumns(-1, 10);
    m_wndReport.Populate();
    return TRUE;
}

// Checks one row in its own order, side, quantity, volume, price and then the session, and shows a
// refusal without logging it. The result is the send's own, not just that the row was settled.
BOOL CViewTradeM::SendRowOrder(CXTPReportRecord* pRecord)
{
    auto* pRow = dynamic_cast<CStockTradeRec*>(pRecord);
    COrder* pOrder = pRow != nullptr ? pRow->GetOrder() : nullptr;
    if (pOrder == nullptr)
        return FALSE;
    const COrder& order = *pOrder;
    // LacksPrice answers FALSE for m_nDeal 4, so a price of 0 on order type 12 is caught here;
    // price type 4 may go without one.
    const BOOL bNoMarketPrice = order.m_nDeal == 4 && order.m_nOrderType == 12 && order.m_nPriceType != 4
        && order.m_dPrice == 0;
    UINT nMessage = 0;
    if (order.m_nBS != 'B' && order.m_nBS != 'S')
        nMessage = 37453;
    else if (order.m_nQty == 0)
        nMessage = 37460;
    else if (order.CheckVolValid(nullptr) != ORDER_CHECK_OK)
        nMessage = 59590;
    else if (LacksPrice(order) || bNoMarketPrice)
        nMessage = 37452;
    if (nMessage != 0) {
        ShowTopMessageStr(CStrUtil::LoadResourceString(nMessage), this, MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    pOrder->m_dwFlags = kCheckFlags;
    if (const UINT nRefusal = OrderSessionRefusal(*pOrder)) {
        ShowMessageStr(this, CStrUtil::LoadResourceString(nRefusal), MB_OK | MB_ICONEXCLAMATION);
        return FALSE;
    }
    if (!ConfirmOrderPrice(pOrder))
        return FALSE;
    BOOL bSent = FALSE;
    if (!SendRows({pRow}, bSent))
        return FALSE;
    SettleRow(pRow);
    FitColumns(-1, 10);
    m_wndReport.Populate();
    return bSent;
}

// Returns whether a row was left to write back to; whether the orders went is told by bSent. Copy
// i belongs to rows[i], which the write-back below counts on.
BOOL CViewTradeM::SendRows(const std::vector<CStockTradeRec*>& rows, BOOL& bSent)
{
    CPtrArray copies;
    BOOL bClear = FALSE;
    const CTradePriceSetting* pSetting = DealMgr()->GetTradeSetting();
    for (CStockTradeRec* pRow : rows) {
        const COrder& order = *pRow->GetOrder();
        copies.Add(new COrder(order));
        // One flag serves the whole send: a single row whose setting has a clear bit turns it on
        // for all of them.
        bClear = bClear || (ClearTypeOf(*pSetting, order.m_nDeal) & kClearBits) != 0;
    }
    int nFollowUp = 0;
    bSent = DealMgr()->SendOrder(copies, MUT_AUTH_NEW, &nFollowUp, GetMainFrameWndOf(this), GetFrameMgrWnd(), bClear);
    // Has to come before the loop below, which frees the copies.
    if (bSent && nFollowUp != 0)
        PostFollowUp(*static_cast<COrder*>(copies[0]));
    // Rows may have gone while the send's boxes were up.
    BOOL bAnyRow = FALSE;
    // Runs after a failed send too, because the copies have to be freed either way. Each copy is
    // taken into the unique_ptr before the row is looked at, so it is freed even when its row is
    // skipped.
    for (size_t i = 0; i < rows.size(); ++i) {
        std::unique_ptr<COrder> pCopy(static_cast<COrder*>(copies[static_cast<INT_PTR>(i)]));
        if (!HasRecord(rows[i]) || rows[i]->GetOrder() == nullptr)
            continue;
        *rows[i]->GetOrder() = *pCopy;
        bAnyRow = TRUE;
    }
    return bAnyRow;
}

// Being in the report is the proof that a row pointer kept across a message box still stands for a
// row.
BOOL CViewTradeM::HasRecord(const CXTPReportRecord* pRecord) const
{
    return pRecord != nullptr && m_wndReport.GetRecords()->IndexOf(pRecord) >= 0;
}

// Membership is tested before the row's order is read. A row stays when the basket keeps its
// orders or the order was not accepted, and its result data are then reset for another send.
void CViewTradeM::SettleRow(CXTPReportRecord* pRecord)
{
    COrder* pOrder = HasRecord(pRecord) ? RowOrder(pRecord) : nullptr;
    if (pOrder == nullptr)
        return;
    if (!IsKeepOrders() && (pOrder->m_dwFlags & MUT_ORDER_ACCEPTED) != 0)
        RemoveRow(pRecord);
    else
        pOrder->ResetNewOrderResData();
}

// The tick is held twice, in the order and in the check cell, and both must agree; the sends read
// the cell.
void CViewTradeM::SetAllChecks(BOOL bCheck)
{
    for (int i = 0; i < GetOrderCount(); ++i)
        if (COrder* pOrder = GetOrderAt(i))
            pOrder->m_bSelected = bCheck;
    m_wndReport.CheckAllItems(bCheck, BASKET_COL_CHECK);
    m_wndReport.RedrawControl();
}

void CViewTradeM::DeleteCheckedRows()
{
    if (m_wndReport.FindFirstChecked(BASKET_COL_CHECK) == nullptr) {
        ShowTopMessageStr(CStrUtil::LoadResourceString(37462), this, MB_OK | MB_ICONEXCLAMATION);
        return;
    }
    if (!AskDeleteRow())
        return;
    // The search starts afresh after each removal, so no index or neighbour has to stay valid.
    // Without the break a row that cannot be removed would be found again forever.
    while (CXTPReportRecord* pRecord = m_wndReport.FindFirstChecked(BASKET_COL_CHECK))
        if (!RemoveRow(pRecord))
            break;
    FitColumns(-1, 10);
    m_wndReport.Populate();
}
