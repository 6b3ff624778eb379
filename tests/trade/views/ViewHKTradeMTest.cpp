// The Hong Kong baskets over the simulated market and the brokerage test
// service: their columns, the price button by the Hong Kong price setting,
// the accounts each basket takes, the ten-column baskets' cells, the Vosk
// basket's single orders, the HRL basket's rows, a send to the Hong Kong
// desk, and the shipped layout's groups that hold every basket variant.
#include "trade/views/ViewHKTradeM.h"
#include "trade/views/ViewHRLTradeM.h"
#include "trade/views/ViewTradeMEmerge.h"
#include "trade/views/ViewTradeMFutOpt.h"
#include "trade/views/ViewTradeMHK.h"
#include "trade/views/ViewVoskTradeMHK.h"

#include "trade/TradeMessages.h"
#include "trade/records/StockHRLTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/TradeBarStockHK.h"
#include "outside/MULog/MULog.h"
#include "outside/simmarket/SimMarketTime.h"
#include "platform/test/TempFolder.h"
#include "platform/user/ModalResponder.h"
#include "tests/trade/views/BasketVariantsFixture.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

namespace {

// The Hong Kong baskets of a service with the Hong Kong price setting and
// the Hong Kong exchange.
class ViewTradeMVariantsHKTest : public ViewTradeMVariantsTest {
protected:
    // The exchange name given here is the one the Vosk basket's rows are expected to carry in
    // m_strExchangeName.
    std::string ServiceValues() const override { return "PriceSetting=1:1:1\nExchanges=HK:香港交易所\n"; }
};

// The trace log written to a folder of its own and the futures setting's
// clear-after-send set, both as they were once it goes.
class CTradeLogAndClearType {
public:
    // The initializers read the three clear types before the body overwrites them. The setting is
    // held by reference, so it must outlive this object.
    CTradeLogAndClearType(CTradePriceSetting& setting, int nFutOptClear)
        : m_setting(setting), m_nFutOpt(setting.GetFUTOPTClearType()), m_nStock(setting.GetSTOCKClearType()),
          m_nHK(setting.GetHKClearType())
    {
        // m_logs is declared first and so is already constructed when its path is handed to the
        // log.
        MULogInit(m_logs.Path().c_str(), 0, MULOG_LEVEL_TRACE, FALSE, FALSE, 0);
        setting.SetFUTOPTClearType(nFutOptClear);
        // With the stock and Hong Kong types at 0, a clear other than 0 in the log could only stem
        // from the futures value.
        setting.SetSTOCKClearType(0);
        setting.SetHKClearType(0);
    }
    // The body runs before the members are destroyed, so the log is closed by MULogFini while its
    // folder still exists.
    ~CTradeLogAndClearType()
    {
        m_setting.SetFUTOPTClearType(m_nFutOpt);
        m_setting.SetSTOCKClearType(m_nStock);
        m_setting.SetHKClearType(m_nHK);
        MULogFini();
    }
    std::string Log() const { return m_logs.AllText(); }

private:
    zultest::CTempFolder m_logs;
    CTradePriceSetting& m_setting;
    const int m_nFutOpt;
    const int m_nStock;
    const int m_nHK;
};

// Where the basket's buttons end up, by id.
template <class TBasket>
std::vector<std::pair<UINT, int>> ButtonLefts(TBasket* pBasket)
{
    // Place and visibility share one number: a visible button gives its left, a hidden one -1
    // minus its left. A left of 200 gives 200 when shown and -201 when hidden, and the -1 keeps a
    // hidden button at 0 apart from a visible one at 0.
    std::vector<std::pair<UINT, int>> lefts;
    for (UINT nID : {BASKET_SELECTALL_ID, BASKET_UNSELECTALL_ID, BASKET_LIMITPRICE_ID, BASKET_SEND_ID, BASKET_DELETE_ID,
             BASKET_KEEPORDER_ID, BASKET_LOAD_ID, BASKET_SAVE_ID}) {
        const HWND hButton = ::GetDlgItem(pBasket->m_hWnd, static_cast<int>(nID));
        CRect rc;
        ::GetWindowRect(hButton, &rc);
        // Client coordinates make the lefts of two different baskets comparable wherever their
        // windows stand on the screen.
        pBasket->ScreenToClient(&rc);
        lefts.emplace_back(nID, hButton != nullptr && ::IsWindowVisible(hButton) ? rc.left : -1 - rc.left);
    }
    return lefts;
}

// The lefts a basket of the base shows, 752 hidden and the listed buttons
// moved left by nShift.
std::vector<std::pair<UINT, int>> Shifted(
    std::vector<std::pair<UINT, int>> lefts, const std::vector<UINT>& moved, int nShift)
{
    // The list is a copy taken by value, and the reference binding edits it in place. With the
    // price button at 300 and a moved button at 400, a shift of 80 gives -301 and 320. The price
    // button is tested first, so listing it in moved would have no effect.
    for (auto& [nID, nLeft] : lefts) {
        if (nID == BASKET_LIMITPRICE_ID)
            nLeft = -1 - nLeft;
        else if (std::find(moved.begin(), moved.end(), nID) != moved.end())
            nLeft -= nShift;
    }
    return lefts;
}

// The Hong Kong page's fields filled and its button pressed.
void PressBar(CTradeBarCtxBase* pPage, const char* pszTyped, UINT nSide, const char* pszPrice, long long nShares)
{
    // The symbol goes in before the shares because the page sets the shares to one board lot when
    // it takes a symbol, which would overwrite a number typed earlier.
    pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, pszTyped);
    // nSide is the control id of one of the two radio buttons; checking it clears the other one in
    // the range.
    pPage->CheckRadioButton(MUT_STOCKPAGE_BUY, MUT_STOCKPAGE_SELL, nSide);
    pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, pszPrice);
    pPage->SetDlgItemText(MUT_STOCKPAGE_LOTS, std::to_string(nShares).c_str());
    // SendMessage returns only after the page has handled the click, so callers can look at the
    // basket or the desk straight away.
    pPage->SendMessage(WM_COMMAND, MAKEWPARAM(MUT_STOCKPAGE_SEND, BN_CLICKED), 0);
}

// The expected places are worked out from a plain CViewTradeM measured in the same run, not from
// fixed coordinates, so they hold when the button widths or gaps change.
TEST_F(ViewTradeMVariantsTest, WithoutTheHongKongPriceSettingThePriceButtonGoes)
{
    LogIn();
    auto* pBase = CreateView<CViewTradeM>();
    const auto base = ButtonLefts(pBase);
    CRect rcLimit;
    CRect rcDelete;
    ::GetWindowRect(::GetDlgItem(pBase->m_hWnd, BASKET_LIMITPRICE_ID), &rcLimit);
    ::GetWindowRect(::GetDlgItem(pBase->m_hWnd, BASKET_DELETE_ID), &rcDelete);
    // The rectangles and lefts are already copied out, so the base basket can go before the others
    // are created.
    pBase->DestroyWindow();

    auto* pHK = CreateView<CViewHKTradeM>();
    // This basket moves three buttons by the price button's width alone; the load and save buttons
    // stay where the base has them.
    EXPECT_EQ(ButtonLefts(pHK), Shifted(base, {BASKET_SEND_ID, BASKET_DELETE_ID, BASKET_KEEPORDER_ID}, rcLimit.Width()));
    pHK->DestroyWindow();
    // The sum is the width plus the gap up to the delete button, which equals the distance between
    // the two left edges. A price button from 300 to 380 and a delete button at 390 give 80 + 10 =
    // 90, so the delete button lands at 300, where the price button was.
    const int nClosed = rcLimit.Width() + rcDelete.left - rcLimit.right;
    const std::vector<UINT> walked = {BASKET_DELETE_ID, BASKET_SEND_ID, BASKET_KEEPORDER_ID, BASKET_LOAD_ID, BASKET_SAVE_ID};
    auto* pTen = CreateView<CViewTradeMHK>();
    EXPECT_EQ(ButtonLefts(pTen), Shifted(base, walked, nClosed));
    pTen->DestroyWindow();
    auto* pVosk = CreateView<CViewVoskTradeMHK>();
    EXPECT_EQ(ButtonLefts(pVosk), Shifted(base, walked, nClosed)) << "Vosk closes up without the setting";
    pVosk->DestroyWindow();
}

// An equal list means equal places and equal visibility, since a hidden button would show up as a
// negative number.
TEST_F(ViewTradeMVariantsHKTest, WithTheHongKongPriceSettingOnlyTheTenColumnBasketHidesIt)
{
    LogIn();
    auto* pBase = CreateView<CViewTradeM>();
    const auto base = ButtonLefts(pBase);
    pBase->DestroyWindow();
    for (int i = 0; i < 2; ++i) {
        // The casts bring both view types to their common base, so that one check serves the two.
        CViewTradeM* pBasket = i == 0 ? static_cast<CViewTradeM*>(CreateView<CViewHKTradeM>())
                                      : static_cast<CViewTradeM*>(CreateView<CViewVoskTradeMHK>());
        EXPECT_EQ(ButtonLefts(pBasket), base) << i;
        pBasket->DestroyWindow();
    }
}

TEST_F(ViewTradeMVariantsTest, EachBasketTakesTheAccountsOfItsMarket)
{
    // These baskets are made without a login; AcceptAccount is asked with nothing but an account
    // kind filled in.
    auto* pEmerging = Made<CViewTradeMEmerge>();
    auto* pFutures = Made<CViewTradeMFutOpt>();
    auto* pHK = Made<CViewTradeMHK>();
    auto* pVosk = Made<CViewVoskTradeMHK>();
    // Kind 0 is taken by the emerging and the futures basket alike, while kind 3 is taken by the
    // two Hong Kong ones only. The comparison with FALSE turns the BOOL into a bool that can be
    // compared with the condition.
    for (int nType = 0; nType <= 4; ++nType) {
        SCOPED_TRACE(nType);
        TSAccountRecord account;
        account.m_nType = nType;
        EXPECT_EQ(pEmerging->AcceptAccount(&account) != FALSE, nType == 0 || nType == 1 || nType == 4);
        EXPECT_EQ(pFutures->AcceptAccount(&account) != FALSE, nType == 0 || nType == 2);
        EXPECT_EQ(pHK->AcceptAccount(&account) != FALSE, nType == 3);
        EXPECT_EQ(pVosk->AcceptAccount(&account) != FALSE, nType == 3);
    }
    EXPECT_FALSE(pHK->AcceptAccount(nullptr));
    // A braced list in a range loop needs one element type, hence the casts to the base class.
    for (CViewTradeM* pBasket : {static_cast<CViewTradeM*>(pEmerging), static_cast<CViewTradeM*>(pFutures),
             static_cast<CViewTradeM*>(pHK), static_cast<CViewTradeM*>(pVosk)})
        pBasket->DestroyWindow();
}

// Both baskets go through the same steps because the Vosk basket derives from the ten-column one;
// the bVosk branches mark where their results differ.
TEST_F(ViewTradeMVariantsHKTest, TheTenColumnBasketsRowsTakeSharesOrderTypesAndMarketPrices)
{
    LogIn();
    for (bool bVosk : {false, true}) {
        SCOPED_TRACE(bVosk ? "Vosk" : "ten columns");
        CViewTradeMHK* pBasket = bVosk ? CreateView<CViewVoskTradeMHK>() : CreateView<CViewTradeMHK>();
        COrder order = Order(4, 0, "0700.HK", 1000);
        order.SetTSID(DealMgr()->GetActServiceTSID());
        order.m_nOrderType = 12;
        order.SetPrice(300);
        // The same order is added twice and both rows stay: equal orders are not merged. The
        // checks then work on the second row, index 1.
        ASSERT_TRUE(Add(pBasket, order));
        ASSERT_TRUE(Add(pBasket, order));
        ASSERT_EQ(pBasket->GetOrderCount(), 2);
        CXTPReportRecord* pRow = Row(pBasket, TRUE);
        // This is a reference to the basket's own order and not a copy, so the later checks see
        // what the cell handlers write into it.
        COrder& rowOrder = *pBasket->GetOrderAt(1);
        EXPECT_EQ(rowOrder.m_nCondition, 'R') << "a blank condition";
        EXPECT_EQ(dynamic_cast<CMutRecItemButtons*>(pRow->GetItem(HKM_COL_DELETE))->GetLinks()->GetSize(), 2);
        EXPECT_EQ(pRow->GetItemCount(), 10);
        if (bVosk) {
            EXPECT_EQ(rowOrder.m_strExchangeName, "香港交易所");
        }

        auto* pVolume = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(HKM_COL_QUANTITY));
        ASSERT_NE(pVolume, nullptr);
        // The sequence matters. 1500 is stored first, 1500.5 ends as 1500 whole shares, and -2.5
        // is refused, so the expected 1500 is the number left from the step before.
        for (const auto& [dTyped, nStored] : {std::pair {1500.0, 1500}, std::pair {1500.5, 1500}, std::pair {-2.5, 1500}}) {
            pVolume->SetNumber(dTyped);
            // The test calls the handler itself after filling the cell, in place of the notice the
            // grid gives after an edit.
            pBasket->OnCellValueChanged(pRow, HKM_COL_QUANTITY);
            EXPECT_EQ(rowOrder.m_nQty, nStored) << dTyped;
        }

        // 301 differs from the 300 the row came with and from the 0 of a cleared price, so the
        // check can tell a kept price from a reset one.
        rowOrder.m_dPrice = 301;
        pBasket->SetMarketPrice(pRow, TRUE);
        EXPECT_EQ(rowOrder.m_nPriceType, 4);
        EXPECT_EQ(rowOrder.m_dPrice, bVosk ? 301 : 0) << "Vosk keeps the typed price";

        if (!bVosk) {
            auto* pType = dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(HKM_COL_ORDERTYPE));
            auto* pPrice = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(HKM_COL_PRICE));
            ASSERT_NE(pType, nullptr);
            ASSERT_NE(pPrice, nullptr);
            // 302 occurs nowhere else in the row. When it turns up in m_dPrice after the change
            // back to type 12, it can only have come from m_dPrice2.
            rowOrder.m_dPrice2 = 302;
            // Type 10 has to come first: it locks the price cell and sets the price to 0. Type 12
            // then unlocks the cell and brings the price back, which would prove nothing on a row
            // whose price had never been cleared.
            for (const auto& [nType, bEditable, dPrice] : {std::tuple {10, false, 0.0}, std::tuple {12, true, 302.0}}) {
                pType->SetValue(static_cast<DWORD>(nType));
                pBasket->OnCellValueChanged(pRow, HKM_COL_ORDERTYPE);
                EXPECT_EQ(rowOrder.m_nOrderType, nType);
                EXPECT_EQ(pPrice->IsComboEditable() != FALSE, bEditable) << nType;
                EXPECT_EQ(rowOrder.m_dPrice, dPrice) << nType;
            }
        }
        pBasket->DestroyWindow();
    }
}

// The orders arrive by window message here, and the reply is part of the check: 0 for an order not
// taken, 1 for one added.
TEST_F(ViewTradeMVariantsHKTest, TheVoskBasketTakesSingleOrdersOnly)
{
    LogIn();
    auto* pVosk = CreateView<CViewVoskTradeMHK>();
    COrder order = Order(4, 0, "0700.HK", 1000);
    // The array holds only the address of the local order, which is enough because SendMessage
    // returns before the order goes out of scope.
    CPtrArray orders;
    orders.Add(&order);
    EXPECT_EQ(pVosk->SendMessage(WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(BASKET_TRADECMD_ADDLIST), reinterpret_cast<LPARAM>(&orders)), 0);
    EXPECT_EQ(pVosk->GetOrderCount(), 0) << "a list is not taken";
    // Cleared here so that the single box counted below belongs to the add without a price.
    CBrokerSimTradeSession::Boxes().clear();
    EXPECT_EQ(pVosk->SendMessage(WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(BASKET_TRADECMD_ADD), reinterpret_cast<LPARAM>(&order)), 0);
    EXPECT_EQ(CBrokerSimTradeSession::Boxes().size(), 1u) << "a limit order without a price is asked about";
    EXPECT_EQ(pVosk->GetOrderCount(), 0) << "and dropped unless the answer is yes";
    // The same order object is sent again with nothing but the price changed, so the price alone
    // decides between being dropped and being added.
    order.SetPrice(300);
    EXPECT_EQ(pVosk->SendMessage(WM_ZUL_TRADECOMMAND, static_cast<WPARAM>(BASKET_TRADECMD_ADD), reinterpret_cast<LPARAM>(&order)), 1);
    ASSERT_EQ(pVosk->GetOrderCount(), 1);
    EXPECT_TRUE(pVosk->GetOrderAt(0)->m_bSelected);
    EXPECT_TRUE(pVosk->GetOrderAt(0)->GetAccount().IsEmpty()) << "no account given";
    pVosk->DestroyWindow();
}

TEST_F(ViewTradeMVariantsHKTest, TheHRLBasketsRowsComeCheckedInOrderAndItsPriceButtonDoesNothing)
{
    LogIn();
    auto* pHRL = CreateView<CViewHRLTradeM>();
    COrder order = Order(4, 0, "0700.HK", 1000);
    order.SetPrice(300);
    // The order says unselected, yet its row is expected to come checked: the basket sets the
    // check itself and does not follow the order's flag.
    order.m_bSelected = FALSE;
    // Each row gets a heap copy that the test does not delete, so the local order is free to take
    // another price for the next row.
    ASSERT_TRUE(pHRL->AddOrderRow(new COrder(order)));
    order.SetPrice(310);
    ASSERT_TRUE(pHRL->AddOrderRow(new COrder(order)));
    ASSERT_EQ(pHRL->GetOrderCount(), 2);
    CXTPReportRecord* pLast = pHRL->GetRecordAt(1);
    // The record's class is checked as well, since a row made by the base basket's own means could
    // pass the order checks and still be of another type.
    ASSERT_NE(dynamic_cast<CStockHRLTradeRec*>(pLast), nullptr);
    EXPECT_EQ(pHRL->GetOrderAt(1)->m_dPrice, 310) << "the row goes last";
    EXPECT_TRUE(pLast->GetItem(HRLM_COL_CHECK)->IsChecked());
    EXPECT_EQ(dynamic_cast<CMutRecItemButtons*>(pLast->GetItem(HRLM_COL_DELETE))->GetLinks()->GetSize(), 2);

    // A price of 310 and a price type of 0 must both survive the click; a basket acting on the
    // button would change at least one of them.
    pHRL->SendMessage(WM_COMMAND, MAKEWPARAM(BASKET_LIMITPRICE_ID, BN_CLICKED), 0);
    EXPECT_EQ(pHRL->GetOrderAt(1)->m_nPriceType, 0);
    EXPECT_EQ(pHRL->GetOrderAt(1)->m_dPrice, 310);

    // Checking the cell is only the first half; OnCellChoice is what reacts to it, and its 0 goes
    // with a price type that stays 0.
    pLast->GetItem(HRLM_COL_PRICECHECK)->SetChecked(TRUE);
    EXPECT_EQ(pHRL->OnCellChoice(pLast, HRLM_COL_PRICECHECK), 0) << "the defaults do not mark rows for price type 5";
    EXPECT_EQ(pHRL->GetOrderAt(1)->m_nPriceType, 0);
    // 305 is new to the row, so finding it in the order shows that the cell's number was carried
    // over.
    static_cast<CMutRecItemComboSpin*>(pLast->GetItem(HRLM_COL_PRICE))->SetNumber(305);
    pHRL->OnCellValueChanged(pLast, HRLM_COL_PRICE);
    EXPECT_EQ(pHRL->GetOrderAt(1)->m_dPrice, 305);
    pHRL->DestroyWindow();
}

TEST_F(ViewTradeMVariantsHKTest, TheHongKongBasketSendsItsCheckedRowsToTheDesk)
{
    ASSERT_EQ(m_session.Login("HK98012", "pw1234"), ZKP_LOGIN_OK);
    DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
    auto* pHK = CreateView<CViewHKTradeM>();
    StockMgr()->AddPoolStockKey("0700.HK", 0);
    CStockKey* pKey = StockMgr()->GetPoolStockKey("0700.HK");
    ASSERT_NE(pKey, nullptr);
    // The quote is updated before the price is read, and the price is copied into dPrice before
    // the key leaves the pool, so pKey is not used after DelPoolStockKey.
    pKey->UpdateQuote();
    const double dPrice = CStockMgr2::GetPriceNow(pKey, nullptr, "");
    StockMgr()->DelPoolStockKey("0700.HK");
    // Without a positive price the orders below would be limit orders at nothing, so the test
    // stops here.
    ASSERT_GT(dPrice, 0);
    for (int i = 0; i < 3; ++i) {
        COrder order = Order(4, 0, "0700.HK", 100, 'B');
        order.SetPrice(dPrice);
        order.SetAccount("HHK98012");
        order.SetTSID(DealMgr()->GetActServiceTSID());
        ASSERT_TRUE(Add(pHK, order));
    }
    // Rows arrive checked, so one toggle unchecks the third. Of three rows two are sent, which is
    // the "basket of 2" in the log, and one stays.
    pHK->GetReport()->ToggleItemCheck(pHK->GetRecordAt(2), BASKET_COL_CHECK);
    CBrokerSimTradeSession::Boxes().clear();
    // The futures setting's clear-after-send is no Hong Kong row's.
    CTradePriceSetting* pSetting = DealMgr()->GetTradeSetting();
    // It has to exist before the send, so that the trace line lands in its folder, and it lives to
    // the end of the test, so the old clear types return only after the basket is destroyed.
    const CTradeLogAndClearType kept(*pSetting, 0x1);
    EXPECT_TRUE(pHK->SendCheckedOrders());
    // The futures type is 1 while the logged clear is 0, which shows that the rows followed the
    // Hong Kong type.
    EXPECT_NE(kept.Log().find("basket of 2: 2 taken, clear 0"), std::string::npos) << kept.Log();
    EXPECT_EQ(pHK->GetOrderCount(), 1) << "both accepted rows left";
    EXPECT_EQ(m_session.Sim().GetHKOrders("HHK98012").size(), 2u) << "booked at the Hong Kong desk";
    EXPECT_TRUE(m_session.Sim().GetDeskOrders("HHK98012").empty()) << "not as stock orders";
    // The row left is the one unchecked earlier; it has moved from index 2 to index 0 now that the
    // two before it are gone.
    EXPECT_FALSE(pHK->GetRecordAt(0)->GetItem(BASKET_COL_CHECK)->IsChecked());
    pHK->DestroyWindow();
}

// On the 港股 group's basket the page's bar is the Hong Kong page: with the
// basket in front its button adds the order it makes, with the Hong Kong
// account; shares that are no whole board lot and a symbol of another
// market stay out; the basket's 送出 books the rows at the Hong Kong desk as
// they were made.
TEST_F(ViewTradeMVariantsHKTest, TheHongKongBarPutsItsOrdersInTheBasketWhichSendsThemToTheDesk)
{
    ASSERT_EQ(m_session.Login("HK98012", "pw1234"), ZKP_LOGIN_OK);
    DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
    CMutView* pTradeView = OpenShippedTradeView("ZulHKBarTest");
    ASSERT_NE(pTradeView, nullptr);
    pTradeView->SendMessage(WM_INITIALUPDATE);
    ASSERT_TRUE(pTradeView->SetGroupDoc(9));
    pTradeView->SelectTab(0);
    PumpUntilIdle();
    // The cast gives null both for a window without a permanent CWnd and for one of another class,
    // so a single assertion covers the two.
    auto* pBasket = dynamic_cast<CViewHKTradeM*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pBasket, nullptr);
    // The row counts below are exact, so the basket has to start empty.
    pBasket->RemoveAllRows();
    auto* pPage = dynamic_cast<CTradeBarStockHK*>(pTradeView->GetTradeBar()->GetActiveTradeDlg());
    ASSERT_NE(pPage, nullptr) << pTradeView->GetTradeBar()->GetTradeType();
    ASSERT_NE(pPage->GetSafeHwnd(), nullptr);
    CString strSend;
    pPage->GetDlgItemText(MUT_STOCKPAGE_SEND, strSend);
    EXPECT_EQ(strSend, CString("加入"));
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(m_session.Sim().Market().Find("0700.HK", &quote));
    // The lot size is read from the simulated market, so the share numbers of the cases stay right
    // if the symbol's lot changes.
    const int nLot = static_cast<int>(quote.nLotSize);
    // The arrows step the price on the Hong Kong spread table, from its place
    // there; the symbol they take makes 股數 one board lot.
    pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, "0700");
    // A negative delta is the up arrow. 405.3 counts as standing at 405.2, where a step is 0.2:
    // one up gives 405.4, one down 405.0. At 200 the step down is already the 0.1 of the band
    // below, which gives 199.9.
    for (const auto& [pszPrice, nDelta, pszStepped] :
        {std::tuple {"405.3", -1, "405.400"}, std::tuple {"405.3", 1, "405.000"}, std::tuple {"200", 1, "199.900"}}) {
        pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, pszPrice);
        // The notice is built by hand, as the spin control would send it; the id and the code are
        // what bring it to the page's handler.
        NMUPDOWN spin = {};
        spin.hdr.idFrom = MUT_STOCKPAGE_PRICESPIN;
        spin.hdr.code = UDN_DELTAPOS;
        spin.iDelta = nDelta;
        pPage->SendMessage(WM_NOTIFY, MUT_STOCKPAGE_PRICESPIN, reinterpret_cast<LPARAM>(&spin));
        CString strPrice;
        pPage->GetDlgItemText(MUT_STOCKPAGE_PRICE, strPrice);
        EXPECT_EQ(strPrice, CString(pszStepped)) << pszPrice << " " << nDelta;
    }
    CString strShares;
    pPage->GetDlgItemText(MUT_STOCKPAGE_LOTS, strShares);
    EXPECT_EQ(strShares, CString(std::to_string(nLot).c_str())) << "the symbol taken, 股數 is a board lot";
    // Prices no trade of the day reaches, so that the booked orders keep working.
    const struct {
        const char* pszTyped;
        UINT nSide;
        const char* pszPrice;
        int nShares;
        // Null means the order must be added without a box; otherwise it is text that the one box
        // shown must contain.
        const char* pszRefusal;
    } cases[] = {
        {"0700", MUT_STOCKPAGE_BUY, "100.5", 2 * nLot, nullptr},
        {"0700.HK", MUT_STOCKPAGE_SELL, "9000", nLot, nullptr},
        {"0700", MUT_STOCKPAGE_BUY, "100.5", nLot + 1, "股數須為整手"},
        {"2330.TW", MUT_STOCKPAGE_BUY, "500", 1000, "2330.TW 不是港股商品"},
    };
    // Declared before the responder, which writes to it by reference, so it is still there for as
    // long as the responder is.
    std::vector<std::string> boxes;
    // The responder notes each box's text and answers OK, since a real modal box would halt the
    // test.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        boxes.push_back(request.text.GetString());
        *pResult = IDOK;
        return true;
    });
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.pszTyped) + " " + std::to_string(c.nShares));
        // The count is taken anew for each case, so an accepted case must add one row and a
        // refused one none.
        const int nRows = pBasket->GetOrderCount();
        boxes.clear();
        PressBar(pPage, c.pszTyped, c.nSide, c.pszPrice, c.nShares);
        ASSERT_EQ(pBasket->GetOrderCount(), nRows + (c.pszRefusal == nullptr ? 1 : 0));
        if (c.pszRefusal != nullptr) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_NE(boxes[0].find(c.pszRefusal), std::string::npos) << boxes[0];
            // A refused order has no row of its own; the last row would be that of an earlier
            // case.
            continue;
        }
        // The streamed text is evaluated only when the expectation fails, so boxes[0] is not
        // touched while the list is empty.
        EXPECT_TRUE(boxes.empty()) << boxes[0];
        const COrder& row = *pBasket->GetOrderAt(pBasket->GetOrderCount() - 1);
        EXPECT_EQ(row.GetSymbol(), CString("0700.HK"));
        EXPECT_EQ(row.GetAccount(), CString("HHK98012"));
        EXPECT_EQ(row.m_nDeal, 4);
    }
    EXPECT_TRUE(m_session.Sim().GetHKOrders("HHK98012").empty()) << "adding sends nothing";
    // From here on boxes are looked up in the session's own list, which the checks after each send
    // read.
    CBrokerSimTradeSession::RecordBoxes();

    pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(BASKET_SEND_ID, BN_CLICKED), 0);
    const std::vector<CBrokerSimHKDesk::Order> desk = m_session.Sim().GetHKOrders("HHK98012");
    ASSERT_EQ(desk.size(), 2u) << "the basket's 送出 sends its rows";
    std::vector<std::tuple<std::string, std::string, double, long long>> booked;
    for (const CBrokerSimHKDesk::Order& order : desk)
        booked.emplace_back(order.strSymbol, order.strSide, order.dPrice, order.nOriginal);
    // Sorted so that the comparison does not depend on which row reached the desk first; with
    // equal symbols "B" comes before "S".
    std::sort(booked.begin(), booked.end());
    EXPECT_EQ(booked, (std::vector<std::tuple<std::string, std::string, double, long long>> {
                          {"0700.HK", "B", 100.5, 2 * nLot}, {"0700.HK", "S", 9000, nLot}}));
    EXPECT_EQ(pBasket->GetOrderCount(), 0) << "the desk took both rows";
    EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty());

    // Without a basket the bar's button sends its order at once.
    pTradeView->GetTradeBar()->SetBarMode(0);
    // The button's text follows the bar's mode: 加入 with the basket in front, 送出 in mode 0.
    pPage->GetDlgItemText(MUT_STOCKPAGE_SEND, strSend);
    EXPECT_EQ(strSend, CString("送出"));
    PressBar(pPage, "0700", MUT_STOCKPAGE_BUY, "101", 3 * nLot);
    const std::vector<CBrokerSimHKDesk::Order> sent = m_session.Sim().GetHKOrders("HHK98012");
    // The two orders from the basket are still booked, so the new one is the third, at index 2.
    // Its 101 and three lots match neither of the others.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(std::make_tuple(sent[2].strSymbol, sent[2].strSide, sent[2].dPrice, sent[2].nOriginal),
        std::make_tuple(std::string("0700.HK"), std::string("B"), 101.0, 3LL * nLot));
    EXPECT_EQ(pBasket->GetOrderCount(), 0);

    // After the day's last Hong Kong session the same send stops with the
    // day rule's message before anything leaves.
    SimPublishMarketClock(CSimClock(SimUtcMillis(20240614, 20 * 3600000LL), 0, 0));
    // The market clock now stands at 20 hours, 20 × 3,600,000 = 72,000,000 ms into the day.
    // Earlier boxes are dropped so that the day rule's message must be the only one.
    CBrokerSimTradeSession::Boxes().clear();
    PressBar(pPage, "0700", MUT_STOCKPAGE_BUY, "101", nLot);
    // The clock is withdrawn before the checks, so a failed one cannot leave it published for the
    // tests that follow.
    SimWithdrawMarketClock();
    EXPECT_EQ(CBrokerSimTradeSession::Boxes(), std::vector<std::string> {"非交易時段，不接受委託"});
    EXPECT_EQ(m_session.Sim().GetHKOrders("HHK98012").size(), 3u);
}

// Every Hong Kong basket of the 港股 group takes the bar's order as its row,
// with the Hong Kong account, and its 送出 or the row's send button books it
// at the desk.
TEST_F(ViewTradeMVariantsHKTest, EachHongKongBasketTakesTheBarsOrderAndSendsIt)
{
    ASSERT_EQ(m_session.Login("HK98012", "pw1234"), ZKP_LOGIN_OK);
    DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
    CMutView* pTradeView = OpenShippedTradeView("ZulHKBasketsBarTest");
    ASSERT_NE(pTradeView, nullptr);
    pTradeView->SendMessage(WM_INITIALUPDATE);
    ASSERT_TRUE(pTradeView->SetGroupDoc(9));
    CBrokerSimMarket::Symbol quote;
    ASSERT_TRUE(m_session.Sim().Market().Find("0700.HK", &quote));
    CBrokerSimTradeSession::RecordBoxes();
    for (int nTab = 0; nTab < 4; ++nTab) {
        SCOPED_TRACE(nTab);
        pTradeView->SelectTab(nTab);
        PumpUntilIdle();
        auto* pBasket = dynamic_cast<CViewTradeM*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
        ASSERT_NE(pBasket, nullptr);
        // Emptied on every tab, so that the count of one below is the bar's order alone.
        pBasket->RemoveAllRows();
        // The page is fetched again after each tab change, because the active one belongs to the
        // tab in front.
        CTradeBarCtxBase* pPage = pTradeView->GetTradeBar()->GetActiveTradeDlg();
        ASSERT_NE(dynamic_cast<CTradeBarStockHK*>(pPage), nullptr);
        // The size grows with the tab, so that each order can be told from the others: a lot of
        // 100 would give 100, 200, 300 and 400 shares.
        PressBar(pPage, "0700", MUT_STOCKPAGE_BUY, "100.5", quote.nLotSize * (nTab + 1));
        ASSERT_EQ(pBasket->GetOrderCount(), 1);
        EXPECT_EQ(pBasket->GetOrderAt(0)->GetAccount(), CString("HHK98012"));
        // The basket's 送出, or the row's own send button.
        if (nTab % 2 == 0)
            pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(BASKET_SEND_ID, BN_CLICKED), 0);
        else
            EXPECT_TRUE(pBasket->SendRowOrder(pBasket->GetRecordAt(0)));
        // Nothing clears the desk between tabs, so it holds one order more each time and the
        // newest is the last. On tab 2 that is three orders, the last of three lots.
        const std::vector<CBrokerSimHKDesk::Order> desk = m_session.Sim().GetHKOrders("HHK98012");
        ASSERT_EQ(desk.size(), static_cast<size_t>(nTab + 1));
        EXPECT_EQ(desk.back().nOriginal, quote.nLotSize * (nTab + 1));
        EXPECT_EQ(desk.back().dPrice, 100.5);
        EXPECT_TRUE(CBrokerSimTradeSession::Boxes().empty()) << CBrokerSimTradeSession::Boxes()[0];
    }
}

// The shipped brokerage layout names the baskets in the groups a person
// opens: 期貨選擇權, 興櫃 and 港股 (the 複委託 group, 509).
TEST_F(ViewTradeMVariantsHKTest, TheShippedLayoutOffersTheBasketsInTheirGroups)
{
    ASSERT_EQ(m_session.Login("HK98012", "pw1234"), ZKP_LOGIN_OK);
    DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
    CMutView* pTradeView = OpenShippedTradeView("ZulBasketVariantsTabTest");
    ASSERT_NE(pTradeView, nullptr);
    // The cases point at these orders, so they are locals that outlive the loop; each is of a kind
    // the basket it is added to deals in.
    COrder emerging = Order(5, 9, "6588.TW", 1500);
    COrder future = Order(1, MUT_TT_FUTURES, kNear, 2);
    future.m_nCondition = 'R';
    COrder hk = Order(4, 0, "0700.HK", 200);
    hk.SetPrice(300);
    hk.SetAccount("HHK98012");
    struct Case {
        int nGroup;
        int nTab;
        CRuntimeClass* pClass;
        const COrder* pOrder;
        // Null where no picture is to be saved.
        const char* pszPicture;
    };
    const Case cases[] = {
        {1, 6, RUNTIME_CLASS(CViewTradeMFutOpt), &future, "trade/basket-futopt"},
        {11, 6, RUNTIME_CLASS(CViewTradeMEmerge), &emerging, nullptr},
        {9, 0, RUNTIME_CLASS(CViewHKTradeM), &hk, "trade/basket-hk"},
        {9, 1, RUNTIME_CLASS(CViewTradeMHK), &hk, nullptr},
        {9, 2, RUNTIME_CLASS(CViewHRLTradeM), &hk, "trade/basket-hrl"},
        {9, 3, RUNTIME_CLASS(CViewVoskTradeMHK), &hk, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pClass->m_lpszClassName);
        ASSERT_TRUE(pTradeView->SetGroupDoc(c.nGroup));
        pTradeView->SelectTab(c.nTab);
        PumpUntilIdle();
        CWnd* pWnd = CWnd::FromHandlePermanent(pTradeView->GetActiveWnd());
        ASSERT_NE(pWnd, nullptr);
        // The runtime class must be the very one named. A cast alone would let a Vosk basket pass
        // for the ten-column one it derives from.
        EXPECT_EQ(pWnd->GetRuntimeClass(), c.pClass);
        auto* pBasket = dynamic_cast<CViewTradeM*>(pWnd);
        ASSERT_NE(pBasket, nullptr);
        EXPECT_TRUE(Add(pBasket, *c.pOrder));
        // These baskets are not emptied first, so rows already there are allowed for and only a
        // minimum is asked.
        EXPECT_GE(pBasket->GetOrderCount(), 1);
        // The added row is given time to be laid out and painted before the picture is taken.
        PumpUntilIdle();
        if (c.pszPicture != nullptr)
            SaveWindowPng(pBasket->GetSafeHwnd(), c.pszPicture);
    }
}

TEST_F(ViewTradeMVariantsTest, EachHongKongBasketHasTheColumnsOfItsTable)
{
    {
        // Each table has a block of its own, so that its trace label ends with it and does not
        // appear in the failures of the next.
        SCOPED_TRACE("Hong Kong");
        ExpectColumns<CViewHKTradeM>({
            {COL(CMutRepColCheck), 37500, 36, 0, true, 1, true, true, false},
            {COL(CMutReportCol), 37508, 38, -1, false, 1, false, true, false},
            {COL(CMutReportCol), 37502, 170, -1, true, 1, true, true, true},
            {COL(CMutRepColOT), 37517, 80, -1, true, 1, true, true, false},
            {COL(CMutRepColOT), 37503, 80, -1, true, 1, true, true, false},
            {COL(CMutRepColBS), 37504, 100, -1, true, 1, true, true, false},
            {COL(CMutReportCol), 37510, 96, -1, true, 1, false, true, true},
            {COL(CMutReportCol), 37505, 180, -1, true, 1, false, true, true},
            {COL(CMutReportCol), 37519, 64, -1, true, 2, false, true, true},
            {COL(CMutRepColVol), 37506, 96, 10, true, 2, true, true, false},
            {COL(CMutRepColPrice), 37520, 204, 10, true, 2, true, true, false},
            {COL(CMutReportCol), 37511, 64, -1, true, 1, false, true, true},
            {COL(CMutRepColCheck), 37516, 80, -1, true, 1, true, true, true},
            {COL(CMutReportCol), 37518, 38, -1, false, 1, false, true, false},
        });
    }
    {
        // Unlike the table above, this one has twelve columns and not fourteen: 37517 and 37518
        // are absent, and its price column is a CMutRepColPriceMK with 37507 where the other has a
        // CMutRepColPrice with 37520.
        SCOPED_TRACE("HRL");
        ExpectColumns<CViewHRLTradeM>({
            {COL(CMutRepColCheck), 37500, 36, 0, true, 1, true, true, false},
            {COL(CMutReportCol), 37508, 76, -1, false, 1, false, true, false},
            {COL(CMutReportCol), 37502, 170, -1, true, 0, false, true, true},
            {COL(CMutRepColOT), 37503, 80, -1, true, 0, true, true, false},
            {COL(CMutRepColBS), 37504, 100, -1, true, 0, true, true, false},
            {COL(CMutReportCol), 37510, 96, -1, true, 0, false, true, true},
            {COL(CMutReportCol), 37505, 180, -1, true, 0, false, true, true},
            {COL(CMutReportCol), 37509, 64, -1, true, 2, false, true, true},
            {COL(CMutRepColVol), 37506, 110, 10, true, 0, true, true, false},
            {COL(CMutRepColPriceMK), 37507, 100, 10, true, 0, true, true, false},
            {COL(CMutReportCol), 37511, 64, -1, true, 0, false, true, true},
            {COL(CMutRepColCheck), 37516, 80, -1, true, 0, true, true, true},
        });
    }
    for (bool bVosk : {false, true}) {
        SCOPED_TRACE(bVosk ? "Vosk" : "ten columns");
        // One list serves both baskets, as they differ in four of the ten places only: the fifth
        // column is of another type altogether, the sixth and eighth have other title ids, and the
        // last differs in a single flag. A column added to one basket must be added here without
        // shifting the other's.
        const std::vector<Column> columns = {
            {COL(CMutRepColCheck), 37500, 36, 0, true, 1, true, true, false},
            {COL(CMutReportCol), 37508, 76, -1, false, 1, false, true, false},
            {COL(CMutReportCol), 37502, 170, -1, true, 0, false, true, true},
            {COL(CMutRepColBS), 37504, 100, -1, true, 0, true, true, false},
            bVosk ? Column {COL(CMutReportCol), 37510, 100, -1, true, 0, false, true, true}
                  : Column {COL(CMutRepColOT), 37579, 64, -1, false, 1, true, true, false},
            {COL(CMutReportCol), bVosk ? 37505u : 37515u, 216, -1, true, 0, false, true, true},
            {COL(CMutReportCol), 37509, 64, -1, true, 2, false, true, true},
            {COL(CMutRepColVol), bVosk ? 37506u : 37553u, 96, 10, true, 2, true, true, false},
            {COL(CMutRepColPrice), 37507, 164, 10, true, 2, true, true, false},
            {COL(CMutReportCol), 37511, 70, -1, true, 0, !bVosk, true, false},
        };
        if (bVosk)
            ExpectColumns<CViewVoskTradeMHK>(columns);
        else
            ExpectColumns<CViewTradeMHK>(columns);
    }
}

}
