// The emerging and the futures baskets over the simulated market and the
// brokerage test service: their columns, the emerging basket's shares, the
// futures basket's price types, conditions and two-leg prices and quotes,
// and a spread sent as one order.
#include "trade/views/ViewTradeMEmerge.h"
#include "trade/views/ViewTradeMFutOpt.h"

#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/TradeBar.h"
#include "tests/trade/views/BasketVariantsFixture.h"
#include "trade/queryviews/ViewRAVStockQueryOrder.h"
#include "trade/queryviews/edition/RAVStockQueryOrderRec.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"

#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Both tables are compared in one test because the two baskets share most of their columns. They
// part in a few places: the futures table puts its two CMutRepColOT columns behind the price
// instead of before the side, and it has no 61038 column. The row order matters, since the other
// tests reach cells through column constants such as EMERGE_COL_QUANTITY and FUTOPTM_COL_PRICE.
TEST_F(ViewTradeMVariantsTest, TheEmergingAndFuturesBasketsHaveTheColumnsOfTheirTables)
{
    {
        SCOPED_TRACE("emerging");
        ExpectColumns<CViewTradeMEmerge>({
            {COL(CMutRepColCheck), 37500, 36, 0, true, 1, true, true, false},
            {COL(CMutReportCol), 37508, 38, -1, false, 1, false, true, false},
            {COL(CMutReportCol), 37502, 170, -1, true, 1, false, true, true},
            {COL(CMutRepColOT), 37517, 80, -1, true, 1, true, true, false},
            {COL(CMutRepColOT), 37503, 80, -1, true, 1, true, true, false},
            {COL(CMutRepColBS), 37504, 100, -1, true, 1, true, true, false},
            {COL(CMutReportCol), 37505, 180, -1, true, 1, false, true, true},
            {COL(CMutReportCol), 37519, 64, -1, true, 2, false, true, true},
            {COL(CMutRepColVol), 59107, 170, 10, true, 2, true, true, false},
            {COL(CMutRepColPrice), 37520, 110, 10, true, 2, true, true, false},
            {COL(CMutReportCol), 61038, 240, -1, false, 1, true, false, false},
            {COL(CMutReportCol), 37518, 38, -1, false, 1, false, true, false},
        });
    }
    {
        SCOPED_TRACE("futures and options");
        ExpectColumns<CViewTradeMFutOpt>({
            {COL(CMutRepColCheck), 37500, 36, 0, true, 1, true, true, false},
            {COL(CMutReportCol), 37508, 38, -1, false, 1, false, true, false},
            {COL(CMutReportCol), 37502, 170, -1, true, 1, false, true, true},
            {COL(CMutRepColBS), 37504, 100, -1, true, 1, true, true, false},
            {COL(CMutReportCol), 37515, 216, -1, true, 1, false, true, true},
            {COL(CMutReportCol), 37519, 64, -1, true, 2, false, true, true},
            {COL(CMutRepColVol), 37512, 96, 10, true, 2, true, true, false},
            {COL(CMutRepColPrice), 37520, 164, 10, true, 2, true, true, false},
            {COL(CMutRepColOT), 37513, 70, -1, true, 1, true, true, false},
            {COL(CMutRepColOT), 37514, 60, -1, true, 1, true, true, false},
            {COL(CMutReportCol), 37518, 38, -1, false, 1, false, true, false},
        });
    }
}

// Follows one row from being added, through a quantity that is accepted, to one that is refused. A
// refused number must change neither the order nor what the cell shows, and the user is told once.
TEST_F(ViewTradeMVariantsTest, TheEmergingBasketKeepsSharesAndHidesThePriceButton)
{
    LogIn();
    auto* pBasket = CreateView<CViewTradeMEmerge>();
    EXPECT_FALSE(pBasket->GetDlgItem(BASKET_LIMITPRICE_ID)->IsWindowVisible());
    COrder order = Order(5, 5, "2330.TW", 1000);
    order.SetAccount(kAccount);
    ASSERT_TRUE(Add(pBasket, order));
    // The same order goes in a second time on purpose: the basket must end with one row, not two.
    ASSERT_TRUE(Add(pBasket, order));
    ASSERT_EQ(pBasket->GetOrderCount(), 1) << "a new list empties the basket";
    EXPECT_EQ(pBasket->GetOrderAt(0)->GetAccount(), kAccount) << "no account given";
    CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
    auto* pQuantity = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(EMERGE_COL_QUANTITY));
    ASSERT_NE(pQuantity, nullptr);
    // The cases build on each other. 1500 replaces the 1000 the row came with and raises no box;
    // 2.5 is then refused, so the expected 1500 is the value left by the first case. Swapping the
    // cases would break the second expectation.
    for (const auto& [dTyped, nStored, nBoxes] : {std::tuple {1500.0, 1500, 0u}, std::tuple {2.5, 1500, 1u}}) {
        SCOPED_TRACE(dTyped);
        // The boxes are kept in one static list, so it is emptied before each case; otherwise
        // nBoxes would also count earlier messages.
        CBrokerSimTradeSession::Boxes().clear();
        pQuantity->SetNumber(dTyped);
        pBasket->OnCellValueChanged(pRow, EMERGE_COL_QUANTITY);
        EXPECT_EQ(pBasket->GetOrderAt(0)->m_nQty, nStored);
        // The cell must agree with the order again: after 2.5 is refused it shows 1500, not the
        // typed number.
        EXPECT_EQ(pQuantity->GetNumber(), nStored);
        ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), nBoxes);
        if (nBoxes > 0) {
            // The expected text comes from OrderCheckErrorString itself, so the test pins which
            // error is reported (-12) and not its wording.
            EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(COrderUtil::OrderCheckErrorString(-12, "", 999)));
        }
    }
    pBasket->DestroyWindow();
}

// A new trade type keeps the number shown and changes its unit: shares to
// at most 499 of the symbol's lots and back; the price stays.
TEST_F(ViewTradeMVariantsTest, TheEmergingTradeTypeTurnsSharesIntoTheSymbolsLots)
{
    LogIn();
    auto* pBasket = CreateView<CViewTradeMEmerge>();
    COrder order = Order(5, 9, "6588.TW", 600);
    order.SetPrice(38.5);
    order.SetAccount(kAccount);
    ASSERT_TRUE(Add(pBasket, order));
    CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
    auto* pType = dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(EMERGE_COL_TRADETYPE));
    auto* pQuantity = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(EMERGE_COL_QUANTITY));
    ASSERT_NE(pType, nullptr) << "the trade type is a choice";
    ASSERT_NE(pQuantity, nullptr);
    // The lot size is asked for at run time. It must exceed 1, because with a lot of 1 the lots
    // and the shares would store the same number and the cases could not tell the units apart.
    const int nLot = DealMgr()->GetLotSize("6588.TW", nullptr);
    ASSERT_GT(nLot, 1);
    struct Case {
        DWORD nType;
        int nStored;
        double dShown;
    };
    // One row runs through all three types, each case starting from the last. Type 0 finds 600
    // shares, cuts the number to 499 and stores 499 * nLot; type 1 keeps 499 on show and stores
    // 499 shares; type 2 stores 499 * nLot again. The cut happens in the first case only, as 499
    // already fits later.
    for (const Case& c : {Case {0, 499 * nLot, 499}, Case {1, 499, 499}, Case {2, 499 * nLot, 499}}) {
        SCOPED_TRACE(c.nType);
        pType->SetValue(c.nType);
        pBasket->OnCellValueChanged(pRow, EMERGE_COL_TRADETYPE);
        const COrder& rowOrder = *pBasket->GetOrderAt(0);
        EXPECT_EQ(rowOrder.GetTradeType(), static_cast<int>(c.nType));
        EXPECT_EQ(rowOrder.m_nQty, c.nStored);
        EXPECT_EQ(pQuantity->GetNumber(), c.dShown);
        EXPECT_EQ(rowOrder.m_dPrice, 38.5) << "no fitting price";
    }
    pBasket->DestroyWindow();
}

// A price type chosen in the price cell decides the condition list: 4 (market) offers IOC and FOK,
// 0 (limit) offers ROD as well. A condition the new list lacks must be replaced, while FOK is in
// both lists and stays.
TEST_F(ViewTradeMVariantsTest, TheFuturesPriceTypeDecidesTheConditionsOffered)
{
    LogIn();
    auto* pBasket = CreateView<CViewTradeMFutOpt>();
    struct Case {
        const char* name;
        int nOption;
        char cBefore;
        char cAfter;
        std::vector<DWORD_PTR> choices;
    };
    // The third case shows that the way back is not symmetric: IOC would still be allowed under a
    // limit price, yet it becomes ROD.
    const Case cases[] = {
        {"market: no ROD, ROD becomes IOC", 4, 'R', 'I', {'I', 'F'}},
        {"market keeps FOK", 4, 'F', 'F', {'I', 'F'}},
        {"limit: ROD back, IOC becomes ROD", 0, 'I', 'R', {'R', 'I', 'F'}},
        {"limit keeps FOK", 0, 'F', 'F', {'R', 'I', 'F'}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COrder order = Order(1, MUT_TT_FUTURES, kNear, 1);
        order.m_nCondition = c.cBefore;
        // The order starts with the opposite price type, so picking nOption is a real change in
        // each case.
        order.m_nPriceType = c.nOption == 4 ? 0 : 4;
        // Emptying the basket first makes record 0 the row of this case.
        pBasket->RemoveAllRows();
        ASSERT_TRUE(Add(pBasket, order));
        CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
        auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(FUTOPTM_COL_PRICE));
        ASSERT_NE(pPrice, nullptr);
        pPrice->SetOption(c.nOption);
        // The handler's return value is checked too: 1 for the market choice, 0 for the limit one.
        EXPECT_EQ(pBasket->OnCellChoice(pRow, FUTOPTM_COL_PRICE), c.nOption == 4 ? 1 : 0);
        const COrder& rowOrder = *pBasket->GetOrderAt(0);
        EXPECT_EQ(rowOrder.m_nPriceType, c.nOption);
        EXPECT_EQ(rowOrder.m_nCondition, c.cAfter);
        EXPECT_EQ(Choices(pRow->GetItem(FUTOPTM_COL_CONDITION)), c.choices);
        if (c.nOption == 4) {
            EXPECT_EQ(rowOrder.m_dPrice, 0);
        } else {
            EXPECT_GT(rowOrder.m_dPrice, 0) << "the limit the quote fits";
        }
    }
    // A typed price after the market brings ROD back.
    pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(BASKET_LIMITPRICE_ID, BN_CLICKED), 0);
    // This is still the row of the last case, a limit order with FOK, which the button has just
    // turned into a market order. Typing 21000 must therefore both store the price and set the
    // type back from 4 to 0.
    CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
    ASSERT_EQ(pBasket->GetOrderAt(0)->m_nPriceType, 4);
    static_cast<CMutRecItemComboSpin*>(pRow->GetItem(FUTOPTM_COL_PRICE))->SetNumber(21000);
    pBasket->OnCellValueChanged(pRow, FUTOPTM_COL_PRICE);
    EXPECT_EQ(pBasket->GetOrderAt(0)->m_nPriceType, 0);
    EXPECT_EQ(pBasket->GetOrderAt(0)->m_dPrice, 21000);
    EXPECT_EQ(Choices(pRow->GetItem(FUTOPTM_COL_CONDITION)), (std::vector<DWORD_PTR> {'R', 'I', 'F'}));
    pBasket->DestroyWindow();
}

// Checks the two-leg price first as a plain function of deal, keys and sides, then the quotes as
// they arrive at a basket row.
TEST_F(ViewTradeMVariantsTest, TwoLegsArePricedBySideAndFollowEachLegsQuote)
{
    for (const char* pszSymbol : {kNear, kNext})
        ASSERT_TRUE(StockMgr()->AddPoolStockKey(pszSymbol, 0));
    CStockKey* pNear = StockMgr()->GetPoolStockKey(kNear);
    CStockKey* pNext = StockMgr()->GetPoolStockKey(kNext);
    ASSERT_NE(pNear, nullptr);
    ASSERT_NE(pNext, nullptr);
    auto fit = [](CStockKey* pKey, char cSide) { return COrderUtil::GetFitPrice(pKey, cSide); };
    struct Case {
        int nDeal;
        char cA;
        char cB;
        double dExpected;
    };
    // Deal 3 adds the legs when the sides are equal and otherwise takes the near price from the
    // next one; deal 6 subtracts for equal sides too. With a near buy price of 21000 and a next
    // sell price of 21050, 'B' with 'S' gives 50. Deal 1 has no second leg to price and gives 0.
    const Case cases[] = {
        {3, 'B', 'B', fit(pNext, 'B') + fit(pNear, 'B')},
        {3, 'B', 'S', fit(pNext, 'S') - fit(pNear, 'B')},
        {6, 'S', 'S', fit(pNext, 'S') - fit(pNear, 'S')},
        {6, 'B', 'S', fit(pNext, 'S') - fit(pNear, 'B')},
        {1, 'B', 'B', 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CViewTradeM::TwoLegFitPrice(c.nDeal, pNear, pNext, c.cA, c.cB), c.dExpected) << c.nDeal << c.cA << c.cB;
    EXPECT_EQ(CViewTradeM::TwoLegFitPrice(3, pNear, nullptr, 'B', 'B'), 0) << "a missing key";

    LogIn();
    auto* pBasket = CreateView<CViewTradeMFutOpt>();
    COrder spread = Order(3, 8, kNear, 1);
    spread.SetSymbol2(kNext);
    spread.m_anExt[MUT_OI_LEG_SIDE] = 'B';
    ASSERT_TRUE(Add(pBasket, spread));
    // A reference to the basket's own order, not to the local spread, so the zeroes below are set
    // in the row under test.
    COrder& order = *pBasket->GetOrderAt(0);
    // Both leg prices are cleared so that a value found afterwards can only come from the quote
    // update.
    order.m_dPrice1 = 0;
    order.m_adExt[MUT_OI_LEG_PRICE] = 0;
    pNext->UpdateQuote();
    EXPECT_TRUE(pBasket->UpdateLegQuote(pNext, pBasket->GetRecordAt(0)));
    EXPECT_EQ(order.m_dPrice1, 0) << "the first leg's quote did not come";
    EXPECT_EQ(order.m_adExt[MUT_OI_LEG_PRICE], CStockMgr2::GetPriceNow(pNext, nullptr, ""));
    auto* pQuote = dynamic_cast<CXTPReportRecordItemNumber*>(pBasket->GetRecordAt(0)->GetItem(FUTOPTM_COL_QUOTE));
    ASSERT_NE(pQuote, nullptr);
    // The first leg is still 0, so the sum shown equals the second leg's price alone.
    EXPECT_EQ(pQuote->GetValue(), order.m_adExt[MUT_OI_LEG_PRICE]) << "equal sides add up";
    StockMgr()->AddPoolStockKey("2330.TW", 0);
    // A key that is neither leg of the row must be turned away with FALSE.
    EXPECT_FALSE(pBasket->UpdateLegQuote(StockMgr()->GetPoolStockKey("2330.TW"), pBasket->GetRecordAt(0)));
    StockMgr()->DelPoolStockKey("2330.TW");
    pBasket->DestroyWindow();
    // Takes back the two keys added at the start; pNear and pNext are not to be used after this.
    for (const char* pszSymbol : {kNear, kNext})
        StockMgr()->DelPoolStockKey(pszSymbol);
}

TEST_F(ViewTradeMVariantsTest, AFuturesSpreadRowIsSentAsOneOrder)
{
    LogIn();
    auto* pBasket = CreateView<CViewTradeMFutOpt>();
    COrder spread = Order(6, 8, kNear, 1);
    spread.SetSymbol2(kNext);
    spread.m_anExt[MUT_OI_LEG_SIDE] = 'S';
    spread.m_nPriceType = 4;
    spread.m_nCondition = 'I';
    spread.m_nOpenClose = 1;
    ASSERT_TRUE(Add(pBasket, spread));
    ASSERT_TRUE(Add(pBasket, Order(1, MUT_TT_FUTURES, kNear, 1)));
    pBasket->GetReport()->CheckAllItems(FALSE, FUTOPTM_COL_CHECK);
    // With all checks cleared, this toggle leaves one row checked. Record 1 is the spread, since
    // the order added last stands at row 0; the row remaining after the send has deal 1.
    pBasket->GetReport()->ToggleItemCheck(pBasket->GetRecordAt(1), FUTOPTM_COL_CHECK);
    // Counted right before sending, so requests made by the login or by filling the basket do not
    // matter.
    const size_t nBefore = m_session.Sim().GetRequestCount();
    EXPECT_TRUE(pBasket->SendCheckedOrders());
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nBefore + 1) << "one request for both legs";
    ASSERT_EQ(pBasket->GetOrderCount(), 1) << "the accepted spread left";
    EXPECT_EQ(pBasket->GetOrderAt(0)->m_nDeal, 1);
    // A row the basket was handed with its deal alone is booked as the
    // futures order it is, closing as its row says.
    const auto desk = m_session.Sim().GetDeskOrders(std::string(pBasket->GetOrderAt(0)->GetAccount()));
    ASSERT_FALSE(desk.empty());
    EXPECT_TRUE(desk.back().bContract);
    EXPECT_EQ(desk.back().strOrderNo.substr(0, 1), "F");
    // The "1" is the m_nOpenClose set on the spread above.
    EXPECT_EQ(desk.back().strOffset, "1");
    pBasket->DestroyWindow();
}

// 興櫃 ▸ 興櫃暫存匣(一般) of the shipped layout: the group's bar is the
// emerging page, which sends an emerging stock in shares and refuses a
// listed one; its order in the basket goes out with 送出 and leaves, and
// the brokerage keeps both as emerging orders.
TEST_F(ViewTradeMVariantsTest, TheShippedEmergingGroupSendsEmergingStocksInShares)
{
    LogIn();
    CMutView* pTradeView = OpenShippedTradeView("ZulEmergingBasketTest");
    ASSERT_NE(pTradeView, nullptr);
    pTradeView->SendMessage(WM_INITIALUPDATE);
    ASSERT_TRUE(pTradeView->SetGroupDoc(11));
    pTradeView->SelectTab(6);
    // Lets the tab switch finish before the active window is asked for.
    PumpUntilIdle();
    // FromHandlePermanent gives null for a window without a permanent CWnd, and the cast gives
    // null for another view, so the assertion below catches both.
    auto* pBasket = dynamic_cast<CViewTradeMEmerge*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pBasket, nullptr);
    auto* pPage = dynamic_cast<CTradeBarStock*>(pTradeView->GetTradeBar()->GetActiveTradeDlg());
    ASSERT_NE(pPage, nullptr);
    ASSERT_TRUE(pPage->IsEmerging());
    // Fills in all three fields, presses the send button and returns how many orders the desk then
    // holds for the account. The count is a running total, not the result of this one send.
    auto send = [&](const char* pszSymbol) {
        pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, pszSymbol);
        pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, "38.5");
        pPage->SetDlgItemText(MUT_STOCKPAGE_LOTS, "500");
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(MUT_STOCKPAGE_SEND, BN_CLICKED), 0);
        PumpUntilIdle();
        return m_session.Sim().GetDeskOrders(kAccount).size();
    };
    // With the basket in front the bar's order goes into it, not to the desk.
    EXPECT_EQ(send("2330"), 0u) << "a listed stock is no emerging one";
    // The listed stock must reach neither the desk nor the basket.
    EXPECT_EQ(pBasket->GetOrderCount(), 0);
    EXPECT_EQ(send("6588"), 0u);
    EXPECT_EQ(pPage->GetKeptOrder().m_nDeal, 5);
    ASSERT_EQ(pBasket->GetOrderCount(), 1);
    // Read this reference only before the send below, which takes the row out of the basket.
    const COrder& row = *pBasket->GetOrderAt(0);
    EXPECT_EQ(row.GetSymbol(), "6588.TW");
    EXPECT_EQ(row.GetTradeType(), 9);
    EXPECT_EQ(row.GetQuantity(), 500) << "shares, not lots";
    PumpUntilIdle();
    SaveWindowPng(pBasket->GetSafeHwnd(), "trade/basket-emerging");
    EXPECT_TRUE(pBasket->SendCheckedOrders());
    EXPECT_EQ(pBasket->GetOrderCount(), 0) << "the accepted row left";
    const std::vector<CBrokerSimOrderDesk::Order> orders = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(orders.size(), 1u);
    for (const CBrokerSimOrderDesk::Order& order : orders) {
        EXPECT_EQ(order.strSymbol, "6588.TW");
        EXPECT_EQ(order.strTradeType, "9");
        EXPECT_EQ(order.strOriginal, "500");
        EXPECT_NE(order.strState, "90") << order.strCodeMsg;
    }
    // With another tab in front the bar sends at once; 委託查詢 of the group
    // lists both in shares, named as emerging orders.
    pTradeView->SelectTab(0);
    PumpUntilIdle();
    // One order came from the basket and this is the second, so the desk holds 2.
    EXPECT_EQ(send("6588"), 2u);
    auto* pQuery = dynamic_cast<CViewRAVStockQueryOrder*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pQuery, nullptr);
    ASSERT_TRUE(WaitForRows(pQuery, 2));
    // Both orders have the same quantity and type, so the check does not depend on the order in
    // which the list shows them.
    for (int nRow = 0; nRow < 2; ++nRow) {
        COrder listed;
        ASSERT_TRUE(pQuery->GetRowOrder(nRow, listed));
        EXPECT_EQ(CRAVStockQueryOrderRec::CellText(listed, RAVQO_QTY, nRow), "500股");
        EXPECT_EQ(CRAVStockQueryOrderRec::CellText(listed, RAVQO_TRADETYPE, nRow), "興櫃");
    }
}

}
