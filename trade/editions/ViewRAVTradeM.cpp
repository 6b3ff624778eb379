/*
 * Lets the user check, reprice and send a basket of stock orders, beside a clock label refreshed
 * by a timer. Creation starts the timer, the first update shifts the controls the base class
 * leaves behind, and destruction stops the timer. Edits to a price or quantity cell arrive through
 * OnCellChoice and OnCellValueChanged, which write them into the row's COrder; rows of other deal
 * kinds go to the base class. Cell and order hold the same figures, so a change to one must be
 * carried to the other.
 */
#include "trade/editions/ViewRAVTradeM.h"

#include "base/FrameServices.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeColor.h"
#include "trade/editions/RAVStockTradeRec.h"
#include "trade/editions/ViewRAVStockHoldingBuy.h"
#include "trade/viewbase/MutRecItemComboSpin.h"

#include <cmath>
#include "trade/viewbase/MarketClock.h"

IMPLEMENT_DYNCREATE(CViewRAVTradeM, CViewTradeM)
IMPLEMENT_DYNCREATE(CViewRAVTradeMEmerge, CViewRAVTradeM)

BEGIN_MESSAGE_MAP(CViewRAVTradeM, CViewTradeM)
    ON_WM_CREATE()
    ON_WM_DESTROY()
    ON_WM_TIMER()
END_MESSAGE_MAP()

namespace {
const int kEmergingTrade = 5;
const int kStockMarket = 0;
const int kAboveMostError = -11;
const int kFractionError = -12;
const int kNotPositiveError = -3;
const int kAnyTradeType = 999;
const int kFixedPriceTradeType = 2;
const int kMarketPrice = 4;
const UINT_PTR kClockTimer = 9237;
const UINT kClockPeriodMs = 60000;
const int kClockColor = 41;
// Shares its index with m_labels in DoDataExchange, so the clock must stay at index 1, where
// kClockLabel looks for it.
const UINT kLabelIDs[] = {RAVBASKET_CHECKLABEL_ID, RAVBASKET_CLOCK_ID, RAVBASKET_PRICELABEL_ID, RAVBASKET_ORDERLABEL_ID};
// What the basket base leaves where the template put it.
const UINT kFollowers[] = {RAVBASKET_SEND_ID, BASKET_LOAD_ID, BASKET_SAVE_ID, RAVBASKET_CHECKLABEL_ID,
    RAVBASKET_CLOCK_ID, RAVBASKET_PRICELABEL_ID, RAVBASKET_ORDERLABEL_ID};
}

CViewRAVTradeM::CViewRAVTradeM() : CViewTradeM(RAVBASKET_TEMPLATE_ID) { }

CStockTradeRec* CViewRAVTradeM::CreateOrderRow(BOOL bSelected, CRowCmdLinkArray* pButtons, COrder* pOrder,
    CRowCmdLinkArray* pButtons2)
{
    return new CRAVStockTradeRec(bSelected, pButtons, pOrder, pButtons2);
}

int CViewRAVTradeM::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CViewTradeM::OnCreate(lpCreateStruct) == -1)
        return -1;
    GetClockLabel()->SetNormalColors(GetColor(kClockColor), ::GetSysColor(COLOR_BTNFACE));
    SetTimer(kClockTimer, kClockPeriodMs, nullptr);
    return 0;
}

void CViewRAVTradeM::DoDataExchange(CDataExchange* pDX)
{
    CViewTradeM::DoDataExchange(pDX);
    for (size_t i = 0; i < m_labels.size(); ++i)
        DDX_Control(pDX, static_cast<int>(kLabelIDs[i]), m_labels[i]);
    DDX_Control(pDX, BASKET_DELETE_ID, m_btnDelete);
    DDX_Control(pDX, RAVBASKET_SEND_ID, m_btnSend);
}

void CViewRAVTradeM::OnDestroy()
{
    // Stopped while the window still exists, as the timer belongs to its handle.
    KillTimer(kClockTimer);
    CViewTradeM::OnDestroy();
}

void CViewRAVTradeM::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kClockTimer)
        UpdateClock();
    else
        CViewTradeM::OnTimer(nIDEvent);
}

void CViewRAVTradeM::OnInitialUpdate()
{
    auto topOf = [this](UINT nID) {
        CRect rc;
        if (CWnd* pControl = GetDlgItem(nID)) {
            pControl->GetWindowRect(&rc);
            ScreenToClient(&rc);
        }
        return static_cast<int>(rc.top);
    };
    // The template positions are read before the base class lays out the form; afterwards the
    // distance moved could no longer be worked out.
    const int nTemplateTop = topOf(BASKET_SELECTALL_ID);
    // One entry per ID in kFollowers, read by the same index here and in FollowSelectAll: a
    // control added there needs this size raised in both.
    std::array<int, 7> tops {};
    for (size_t i = 0; i < tops.size(); ++i)
        tops[i] = topOf(kFollowers[i]);
    CViewTradeM::OnInitialUpdate();
    FollowSelectAll(nTemplateTop, tops);
    // Emerging stocks get no market-price fill; the button is judged by the trade
    // CViewRAVTradeMEmerge sets in its constructor.
    if (CWnd* pMarket = GetDlgItem(RAVBASKET_MARKETPRICE_ID))
        pMarket->EnableWindow(m_wndTradeBar.GetTrade() != kEmergingTrade);
    UpdateClock();
    // The moved controls leave their former places drawn: the face is
    // painted again under everything.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void CViewRAVTradeM::FollowSelectAll(int nTemplateTop, const std::array<int, 7>& tops)
{
    CWnd* pSelectAll = GetDlgItem(BASKET_SELECTALL_ID);
    if (pSelectAll == nullptr)
        return;
    CRect rcSelectAll;
    pSelectAll->GetWindowRect(&rcSelectAll);
    ScreenToClient(&rcSelectAll);
    // How far the base class moved the button. If it went from 10 to 40, dy is 30 and a control
    // whose template top was 12 lands at 42. Counting from the template top, not the present one,
    // keeps a control from being shifted twice.
    const int dy = rcSelectAll.top - nTemplateTop;
    for (size_t i = 0; i < tops.size(); ++i) {
        CWnd* pControl = GetDlgItem(kFollowers[i]);
        if (pControl == nullptr)
            continue;
        CRect rc;
        pControl->GetWindowRect(&rc);
        ScreenToClient(&rc);
        pControl->SetWindowPos(nullptr, rc.left, tops[i] + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

BOOL CViewRAVTradeM::ConfirmKeyDelete()
{
    return AskDeleteRow();
}

void CViewRAVTradeM::UpdateClock()
{
    // The label has no window until DoDataExchange has bound it, so an earlier call does nothing.
    if (GetClockLabel()->GetSafeHwnd() == nullptr)
        return;
    GetClockLabel()->SetLabelText(MarketNow().Format("[%Y-%m-%d %H:%M]"));
}

void CViewRAVTradeM::FillMarketPrices()
{
    // Simulated trading takes a limit order at a fitting price where real trading takes price kind
    // 4.
    const BOOL bSimulated = DealMgr()->IsTradeSimType(0);
    for (int i = 0; i < GetOrderCount(); ++i) {
        COrder* pOrder = GetOrderAt(i);
        CXTPReportRecord* pRecord = GetRecordAt(i);
        if (pOrder == nullptr || pOrder->m_nTradeType == kFixedPriceTradeType)
            continue;
        if (!bSimulated) {
            SetPriceTypeEx(pRecord, BASKET_COL_PRICE, kMarketPrice);
            continue;
        }
        auto* pCell = dynamic_cast<CMutRecItemComboSpinButton*>(pRecord->GetItem(BASKET_COL_PRICE));
        CStockKey* pKey = StockMgr()->GetPoolStockKey(pOrder->m_strSymbol);
        // Without a price cell or a pooled quote the row keeps the price it had.
        if (pCell == nullptr || pKey == nullptr)
            continue;
        // Kind and price change in the order and the cell together, so that the row shows what
        // will be sent.
        pOrder->m_nPriceType = 0;
        pOrder->m_dPrice = COrderUtil::GetFitPrice(pKey, pOrder->m_nBS);
        pCell->SetOption(0);
        pCell->SetNumber(pOrder->m_dPrice);
    }
    m_wndReport.Populate();
}

// Returns 1 when a stock row's price cell holds a price kind and 0 when it is back to a limit
// price; what this class does not handle gets the base class's answer.
LRESULT CViewRAVTradeM::OnCellChoice(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(
        pRecord != nullptr && nItem == BASKET_COL_PRICE ? pRecord->GetItem(nItem) : nullptr);
    if (pOrder == nullptr || pPrice == nullptr || pOrder->m_nDeal != kStockMarket)
        return CViewTradeM::OnCellChoice(pRecord, nItem);
    if (pPrice->GetOption() != 0) {
        CViewRAVStockHoldingSell::SetOrderPriceType(pRecord, pPrice->GetOption(), nItem);
        // The cell shows the kind the order took: none is taken unquoted.
        pPrice->SetOption(pOrder->m_nPriceType);
        // A price kind carries no price of its own, so the cell is blanked rather than left with
        // the old limit.
        if (pOrder->m_dPrice == 0) {
            pPrice->SetCaption("");
            pPrice->SetNumber(0);
        }
        return 1;
    }
    pOrder->m_nPriceType = 0;
    pOrder->m_dPrice = COrderUtil::GetFitPrice3(StockMgr()->GetPoolStockKey(pOrder->m_strSymbol), pOrder->m_nTradeType);
    pPrice->SetNumber(pOrder->m_dPrice);
    return 0;
}

void CViewRAVTradeM::OnCellValueChanged(CXTPReportRecord* pRecord, int nItem)
{
    COrder* pOrder = RowOrder(pRecord);
    auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(
        pRecord != nullptr && nItem == BASKET_COL_QUANTITY ? pRecord->GetItem(nItem) : nullptr);
    if (pOrder == nullptr || pCell == nullptr || pOrder->m_nDeal != kStockMarket) {
        CViewTradeM::OnCellValueChanged(pRecord, nItem);
        return;
    }
    // The cell counts in units and the order in shares: with a unit of 1000, a typed 3 becomes
    // 3000. The most allowed is in units too.
    const int nUnit = GetQuantityUnit(*pOrder);
    const int nMost = pOrder->GetMaxVol(StockMgr()->GetPoolStockKey(pOrder->m_strSymbol));
    const double dValue = pCell->GetNumber();
    // A negative number is refused rather than made the most: a slip of
    // the sign must never become the largest order.
    if (dValue != std::floor(dValue) || dValue < 0) {
        // The sign picks the message: 2.5 is reported as a fraction, -2 and -2.5 as not positive.
        // Zero is not stopped here and makes the order's quantity 0.
        ShowTopMessageStr(COrderUtil::OrderCheckErrorString(dValue > 0 ? kFractionError : kNotPositiveError, "",
                              kAnyTradeType), this, MB_OK);
        pCell->SetNumber(pOrder->m_nQty / nUnit);
        return;
    }
    // With a most of 499, a typed 600 leaves 499 in the cell and 499 units in the order.
    if (dValue > nMost) {
        ShowTopMessageStr(COrderUtil::OrderCheckErrorString(kAboveMostError, "", kAnyTradeType), this, MB_OK);
        pCell->SetNumber(nMost);
        pOrder->m_nQty = nMost * nUnit;
        return;
    }
    pOrder->m_nQty = static_cast<int>(dValue) * nUnit;
}

BOOL CViewRAVTradeM::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == RAVBASKET_MARKETPRICE_ID) {
        FillMarketPrices();
        return TRUE;
    }
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == RAVBASKET_SEND_ID) {
        SendCheckedOrders();
        return TRUE;
    }
    // Buttons not taken above, such as those for loading and saving, stay with the base class.
    return CViewTradeM::OnCommand(wParam, lParam);
}

CViewRAVTradeMEmerge::CViewRAVTradeMEmerge()
{
    m_wndTradeBar.SetTrade(kEmergingTrade);
}
