// The edition's baskets over the simulated market and the brokerage test
// service: a strategy's price from its legs, the account choice of each
// basket's rows, and the buttons and labels of the edition's basket.
#include "trade/editions/ViewRAVTradeMFutOpt.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeBarFutOpt.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/editions/RAVStockTradeRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/ReportRecordItemProdID.h"
#include "trade/viewbase/MarketClock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

// The near month is the first leg of every strategy here and the next month the second. Both carry
// the ".TF" suffix that the symbol cell and the bar's typed text leave out.
const char kNear[] = "FITX202406.TF";
const char kNext[] = "FITX202407.TF";

// Each test gets one futures basket window of its own, created after login and destroyed before
// the base fixture shuts down. Tests reach the basket through m_pBasket and feed it with Add.
class ViewRAVTradeMFutOptTest : public CHoldingViewTest {
protected:
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        // The clock is set before login, so that login, the quotes and the basket's clock label
        // all work from the same fixed day. The second argument is ten hours in milliseconds,
        // 36,000,000.
        m_session.Sim().Market().SetClock(SimUtcMillis(20240614, 10 * 3600000LL), 0);
        LogIn();
        m_pBasket = CHoldingViewTest::CreateView<CViewRAVTradeMFutOpt>();
    }
    void TearDown() override
    {
        // The pointer is still null when setup stops before the basket is created, so teardown has
        // to allow for that. The window goes first because it works on the session that the base
        // teardown ends.
        if (m_pBasket != nullptr)
            m_pBasket->DestroyWindow();
        CHoldingViewTest::TearDown();
    }
    // A two-leg order of the two months, the first leg bought.
    static COrder Strategy(int nTradeType, char cSide1, char cSide2)
    {
        COrder order;
        // The deal kind is 6 whatever trade type is passed in, so a test can vary the trade type
        // alone. An order has one symbol and one side of its own: the second leg's symbol goes
        // through SetSymbol2 and its side into the m_anExt slot. No price is set, so the prices a
        // row shows later come from the basket.
        order.m_nDeal = 6;
        order.SetTradeType(nTradeType);
        order.SetSymbol(kNear);
        order.SetSymbol2(kNext);
        order.SetSide(cSide1);
        order.m_anExt[MUT_OI_LEG_SIDE] = cSide2;
        order.SetQuantity(1);
        return order;
    }
    static COrder Future(const char* pszSymbol)
    {
        COrder order;
        order.m_nDeal = 1;
        order.SetTradeType(MUT_TT_FUTURES);
        order.SetSymbol(pszSymbol);
        order.SetSide('B');
        order.SetQuantity(1);
        return order;
    }
    // The order is taken by value and the array holds the address of that copy, which ends with
    // this call. Tests therefore read a row's order back through GetOrderAt and never through what
    // they passed in.
    BOOL Add(COrder order)
    {
        CPtrArray orders;
        orders.Add(&order);
        return m_pBasket->AddOrders(&orders);
    }
    static double PriceNow(const char* pszSymbol)
    {
        // A key is taken from the pool only for the length of this call and given back below. The
        // pairing matters: the strategy test expects the pool to hold neither month once the
        // basket's rows are gone, and a key left here would break that.
        StockMgr()->AddPoolStockKey(pszSymbol, 0);
        CStockKey* pKey = StockMgr()->GetPoolStockKey(pszSymbol);
        if (pKey != nullptr)
            pKey->UpdateQuote();
        // The price is read only after the key's quote has been refreshed, so it can be compared
        // with what the basket shows for the same symbol.
        const double dPrice = CStockMgr2::GetPriceNow(pKey, nullptr, "");
        StockMgr()->DelPoolStockKey(pszSymbol);
        return dPrice;
    }
    double QuoteCell(int nRow)
    {
        // The cell is checked for its class before it is read; one that is not a number cell gives
        // -1 instead of a null dereference.
        auto* pCell = dynamic_cast<CXTPReportRecordItemNumber*>(m_pBasket->GetRecordAt(nRow)->GetItem(FUTBASKET_COL_QUOTE));
        return pCell != nullptr ? pCell->GetValue() : -1;
    }

    CViewRAVTradeMFutOpt* m_pBasket = nullptr;
};

TEST_F(ViewRAVTradeMFutOptTest, AStrategysPriceJoinsItsLegsBySide)
{
    struct Case {
        int nTradeType;
        char cSide1;
        char cSide2;
        double dLeg1;
        double dLeg2;
        double dCurrent;
        double dExpected;
    };
    // Legs on the same side add up: 100 and 30 give 130. Legs on opposite sides give the second
    // less the first, whichever is bought: 30 - 100 = -70 for B/S and 50 - 20 = 30 for S/B. A
    // futures combination ignores its legs and keeps its current price, 45 here where the legs
    // would give -70. A single future gives 0 even with a current price set.
    const Case cases[] = {
        {MUT_TT_OPTION_COMBO, 'B', 'B', 100, 30, 0, 130},
        {MUT_TT_OPTION_COMBO, 'B', 'S', 100, 30, 0, -70},
        {MUT_TT_OPTION_COMBO, 'S', 'B', 20, 50, 0, 30},
        {MUT_TT_FUTURES_COMBO, 'B', 'S', 100, 30, 45, 45},
        {MUT_TT_FUTURES, 'B', 'S', 100, 30, 45, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "trade type " << c.nTradeType << " " << c.cSide1 << c.cSide2);
        COrder order = Strategy(c.nTradeType, c.cSide1, c.cSide2);
        // The three inputs sit in different places: the first leg's price in m_dPrice1, the
        // second's in the m_adExt slot, and the strategy's own current price in m_dPrice2.
        order.m_dPrice1 = c.dLeg1;
        order.m_adExt[MUT_OI_LEG_PRICE] = c.dLeg2;
        order.m_dPrice2 = c.dCurrent;
        EXPECT_EQ(CViewTradeM::GetSpreadValue(order), c.dExpected);
    }
}

TEST_F(ViewRAVTradeMFutOptTest, ASpreadsLimitFitsEachLegsQuoteForItsSide)
{
    // Both keys have to be in the pool before GetPoolStockKey can find them; the two
    // DelPoolStockKey calls at the end match these.
    StockMgr()->AddPoolStockKey(kNear, 0);
    StockMgr()->AddPoolStockKey(kNext, 0);
    CStockKey* pNear = StockMgr()->GetPoolStockKey(kNear);
    CStockKey* pNext = StockMgr()->GetPoolStockKey(kNext);
    ASSERT_NE(pNear, nullptr);
    ASSERT_NE(pNext, nullptr);
    const double dNearBuy = COrderUtil::GetFitPrice(pNear, 'B');
    const double dNextSell = COrderUtil::GetFitPrice(pNext, 'S');
    const double dNextBuy = COrderUtil::GetFitPrice(pNext, 'B');
    // With prices of zero the sums and differences below would agree trivially, so the test needs
    // a real price first.
    ASSERT_GT(dNearBuy, 0);

    // The rule is the one GetSpreadValue follows: opposite sides give second less first, equal
    // sides the sum. Each leg is priced for its own side, so the next month's sell price and buy
    // price are read separately. Deal kinds 6 and 3 both count as two-leg orders.
    EXPECT_EQ(CViewTradeM::TwoLegFitPrice(6, pNear, pNext, 'B', 'S'), dNextSell - dNearBuy);
    EXPECT_EQ(CViewTradeM::TwoLegFitPrice(3, pNear, pNext, 'B', 'B'), dNextBuy + dNearBuy);
    EXPECT_EQ(CViewTradeM::TwoLegFitPrice(3, pNear, pNext, 'B', 'S'), dNextSell - dNearBuy);
    EXPECT_EQ(CViewTradeM::TwoLegFitPrice(1, pNear, pNext, 'B', 'S'), 0) << "a single leg is no spread";
    // With one key missing the answer is 0, not a price made from the leg that is left.
    EXPECT_EQ(CViewTradeM::TwoLegFitPrice(6, pNear, nullptr, 'B', 'S'), 0);
    StockMgr()->DelPoolStockKey(kNear);
    StockMgr()->DelPoolStockKey(kNext);
}

TEST_F(ViewRAVTradeMFutOptTest, AStrategyRowShowsItsLegsPriceAndFollowsTheirQuotes)
{
    ASSERT_TRUE(Add(Strategy(MUT_TT_OPTION_COMBO, 'B', 'S')));
    // The future shares the near month with the strategy's first leg, so two rows depend on the
    // same symbol while each shows its own price.
    ASSERT_TRUE(Add(Future(kNear)));
    ASSERT_EQ(m_pBasket->GetOrderCount(), 2);
    // New rows go first: the strategy is the second row.
    const COrder& strategy = *m_pBasket->GetOrderAt(1);
    // The expected prices are read separately from the pool, after the rows exist. For legs at 100
    // and 30 the strategy row would show 30 - 100 = -70, since its first leg is bought and its
    // second sold.
    const double dNear = PriceNow(kNear);
    const double dNext = PriceNow(kNext);
    ASSERT_GT(dNear, 0);
    EXPECT_EQ(strategy.m_dPrice1, dNear);
    EXPECT_EQ(strategy.m_adExt[MUT_OI_LEG_PRICE], dNext);
    EXPECT_EQ(QuoteCell(1), dNext - dNear);
    EXPECT_EQ(strategy.m_dPrice2, dNext - dNear) << "the order's current price is the strategy's";
    EXPECT_EQ(QuoteCell(0), dNear) << "a single future shows its own price";

    // A quote of a symbol neither leg is leaves the strategy alone.
    COrder& edited = *m_pBasket->GetOrderAt(1);
    // Zero serves as a marker: the near price was checked to be above 0, so the field can only
    // change from 0 if the basket reads the legs again.
    edited.m_dPrice1 = 0;
    // SendMessage returns after the basket has handled the quote, so the effect can be checked on
    // the next line. The symbol travels as a plain char pointer in lParam.
    m_pBasket->SendMessage(BASKET_WM_QUOTE, 3, reinterpret_cast<LPARAM>("2330.TW"));
    EXPECT_EQ(edited.m_dPrice1, 0);
    // The quote names only the second leg, yet the field checked is the first leg's price. That
    // shows the whole strategy is refreshed, not just the leg that moved.
    m_pBasket->SendMessage(BASKET_WM_QUOTE, 3, reinterpret_cast<LPARAM>(kNext));
    EXPECT_EQ(edited.m_dPrice1, dNear) << "either leg's quote reads both legs again";

    // Removing the rows gives back every key they took.
    m_pBasket->RemoveAllRows();
    // PriceNow has given back its own keys by now, so a key still found here would be one that a
    // row failed to release.
    EXPECT_EQ(StockMgr()->GetPoolStockKey(kNear), nullptr);
    EXPECT_EQ(StockMgr()->GetPoolStockKey(kNext), nullptr);
}

// A conversion's legs as the option chain hands them over: market orders,
// immediate or cancel, the options four lots each, the future one.
TEST_F(ViewRAVTradeMFutOptTest, AConversionsLegsFillTheirOwnColumns)
{
    const struct {
        const char* pszSymbol;
        int nDeal;
        int nTradeType;
        char cSide;
        int nQty;
    } legs[] = {{"TXO202406C20000.TF", 2, 6, 'B', 4}, {"TXO202406P20000.TF", 2, 6, 'S', 4}, {kNear, 1, 5, 'S', 1}};
    CPtrArray orders;
    // The vector gets its full size at once and does not grow afterwards. The array keeps raw
    // pointers to its elements, and a reallocation would leave them dangling.
    std::vector<COrder> made(std::size(legs));
    for (size_t i = 0; i < made.size(); ++i) {
        made[i].m_nDeal = legs[i].nDeal;
        made[i].SetTradeType(legs[i].nTradeType);
        made[i].SetSymbol(legs[i].pszSymbol);
        made[i].SetSide(legs[i].cSide);
        made[i].SetQuantity(legs[i].nQty);
        made[i].SetPriceType(4);
        made[i].SetTimeInForce('I');
        made[i].m_nOpenClose = 0;
        orders.Add(&made[i]);
    }
    ASSERT_TRUE(m_pBasket->AddOrders(&orders));
    ASSERT_EQ(m_pBasket->GetOrderCount(), 3);
    // All three legs go in with one call and end up in reverse: leg 0 is row 2, leg 1 is row 1 and
    // leg 2 is row 0.
    for (size_t i = 0; i < made.size(); ++i) {
        SCOPED_TRACE(legs[i].pszSymbol);
        // New rows go first.
        CXTPReportRecord* pRow = m_pBasket->GetRecordAt(static_cast<int>(made.size() - 1 - i));
        // Each cast checks that the column holds the expected class of cell. A row laid out under
        // the wrong columns gives a null here, and the test stops before using it.
        auto* pSide = dynamic_cast<CMutRecItemBS*>(pRow->GetItem(FUTBASKET_COL_SIDE));
        auto* pSymbol = dynamic_cast<CReportRecordItemProdID*>(pRow->GetItem(FUTBASKET_COL_SYMBOL));
        auto* pQty = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(FUTBASKET_COL_QUANTITY));
        auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(FUTBASKET_COL_PRICE));
        ASSERT_NE(pSide, nullptr);
        ASSERT_NE(pSymbol, nullptr);
        ASSERT_NE(pQty, nullptr);
        ASSERT_NE(pPrice, nullptr);
        EXPECT_EQ(pSide->GetSelected(), CMutRecItemBS::SideIndex(legs[i].cSide));
        // The cell shows the symbol up to the dot, so "TXO202406C20000.TF" is expected as
        // "TXO202406C20000".
        EXPECT_EQ(pSymbol->GetValue(), CString(legs[i].pszSymbol).Left(CString(legs[i].pszSymbol).Find('.')));
        EXPECT_EQ(pQty->GetNumber(), legs[i].nQty);
        EXPECT_EQ(pPrice->GetOption(), 4) << "at the market";
    }

    // A securities order has no place among the futures columns.
    COrder stock;
    stock.SetSymbol("2330.TW");
    stock.SetSide('B');
    stock.SetQuantity(1000);
    // The refusal must show in the return value and must also leave no row behind, hence the count
    // of three below.
    EXPECT_FALSE(Add(stock));
    EXPECT_EQ(m_pBasket->GetOrderCount(), 3);
}

// Each basket's account cell offers the active service's accounts of its
// kind; a choice moves the row's order to that account.
class BasketAccountChoiceTest : public CHoldingViewTest {
protected:
    // No basket is made here because the tests use different basket classes. Each test creates its
    // own and destroys the window when it is done.
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        m_session.Sim().Market().SetClock(SimUtcMillis(20240614, 10 * 3600000LL), 0);
        LogIn();
    }
    // The quantity is in the order's own unit: shares for a stock, so 1000 is one lot, and
    // contracts for a future.
    static COrder Order(int nDeal, int nTradeType, const char* pszSymbol, int nQuantity)
    {
        COrder order;
        order.m_nDeal = nDeal;
        order.SetTradeType(nTradeType);
        order.SetSymbol(pszSymbol);
        order.SetSide('B');
        order.SetQuantity(nQuantity);
        return order;
    }
    // A basket of the class holding one row of the order; NULL when the
    // basket refused it.
    template <class TBasket>
    TBasket* BasketWith(COrder order)
    {
        TBasket* pBasket = CreateView<TBasket>();
        CPtrArray orders;
        orders.Add(&order);
        return pBasket->AddOrders(&orders) ? pBasket : nullptr;
    }
    template <class TBasket>
    void ExpectAccountChoice(COrder order, int nColumn, int nKind)
    {
        TBasket* pBasket = BasketWith<TBasket>(order);
        // A fatal assertion returns from this helper only, so the caller goes on to its next
        // basket.
        ASSERT_NE(pBasket, nullptr);
        CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
        // This refers to the order inside the basket, so it shows what the handler changes later
        // on.
        COrder& rowOrder = *pBasket->GetOrderAt(0);
        auto* pCell = dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(nColumn));
        ASSERT_NE(pCell, nullptr);
        CXTPReportColumn* pColumn = pBasket->GetReport()->GetColumns()->Find(nColumn);
        ASSERT_NE(pColumn, nullptr);
        EXPECT_TRUE(pColumn->IsEditable()) << "the user can open the choice";
        CTradeServiceMut* pService = DealMgr()->GetTradeService(DealMgr()->GetActServiceTSID());
        ASSERT_NE(pService, nullptr);
        const std::vector<TSAccountRecord>& accounts = pService->GetAccounts();
        std::vector<CString> offered;
        // The list's size stands for "none found" in both indexes. After the loop nLast is the
        // last account of the wanted kind and nOther the last of a different kind, if there is
        // one.
        size_t nLast = accounts.size();
        size_t nOther = accounts.size();
        for (size_t i = 0; i < accounts.size(); ++i)
            if (accounts[i].m_nType == nKind) {
                offered.push_back(accounts[i].GetDisplayName());
                nLast = i;
            } else {
                nOther = i;
            }
        ASSERT_FALSE(offered.empty());
        CXTPReportRecordItemConstraints* pChoices = pCell->GetEditOptions(nullptr)->GetConstraints();
        // The counts are compared first, so the loop below cannot index past the offered names.
        ASSERT_EQ(pChoices->GetCount(), static_cast<int>(offered.size()));
        for (int i = 0; i < pChoices->GetCount(); ++i)
            EXPECT_EQ(pChoices->GetAt(i)->m_strConstraint, offered[static_cast<size_t>(i)]);
        EXPECT_EQ(pCell->GetCaption(nullptr), rowOrder.m_strAccountName) << "the row shows the order's account";

        // The cell's value is an index into the service's whole account list, not a position among
        // the offered names. With accounts of kinds 1, 2, 1 and kind 1 wanted, two names are
        // offered, but choosing the second one means value 2.
        pCell->SetValue(static_cast<DWORD>(nLast));
        // The handler is called directly after the cell is set, and it has to bring the order's
        // account, its account name and the cell's caption into step.
        pBasket->OnCellValueChanged(pRow, nColumn);
        EXPECT_EQ(rowOrder.GetAccount(), accounts[nLast].m_strID);
        EXPECT_EQ(rowOrder.m_strAccountName, accounts[nLast].GetDisplayName());
        EXPECT_EQ(pCell->GetCaption(nullptr), accounts[nLast].GetDisplayName());

        // Past the service's list, or an account of another kind: nothing changes.
        std::vector<size_t> refused {accounts.size() + 3};
        if (nOther < accounts.size())
            refused.push_back(nOther);
        for (size_t nChoice : refused) {
            pCell->SetValue(static_cast<DWORD>(nChoice));
            pBasket->OnCellValueChanged(pRow, nColumn);
            // The order must still be on the last accepted account after each refusal.
            EXPECT_EQ(rowOrder.GetAccount(), accounts[nLast].m_strID) << nChoice;
        }
        pBasket->DestroyWindow();
    }
};

TEST_F(BasketAccountChoiceTest, EachBasketOffersTheAccountsOfItsKind)
{
    {
        // Each basket has its own block so that its trace ends with it and a failure names only
        // the basket it belongs to. Securities and emerging stocks both draw on accounts of kind
        // 1; futures use kind 2 and a column constant of their own.
        SCOPED_TRACE("securities");
        ExpectAccountChoice<CViewRAVTradeM>(Order(0, 0, "2330.TW", 1000), BASKET_COL_ACCOUNT, 1);
    }
    {
        SCOPED_TRACE("emerging");
        ExpectAccountChoice<CViewRAVTradeMEmerge>(Order(5, 5, "2330.TW", 1000), BASKET_COL_ACCOUNT, 1);
    }
    {
        SCOPED_TRACE("futures");
        ExpectAccountChoice<CViewRAVTradeMFutOpt>(Order(1, MUT_TT_FUTURES, kNear, 1), FUTBASKET_COL_ACCOUNT, 2);
    }
}

// The edition's rows lay their cells out under the basket's columns: an
// emerging stock as a stock (its symbol under the symbol column, a limit
// price only, cash only), a future in the futures layout.
TEST_F(BasketAccountChoiceTest, EachBasketsRowIsTheEditionsRowInItsMarketsLayout)
{
    // 1500 is not a whole number of thousand-share lots, so it tells a quantity shown in shares
    // from one shown in lots. The securities basket's cell counts in lots.
    CViewRAVTradeMEmerge* pEmerging = BasketWith<CViewRAVTradeMEmerge>(Order(5, 5, "2330.TW", 1500));
    ASSERT_NE(pEmerging, nullptr);
    CXTPReportRecord* pRow = pEmerging->GetRecordAt(0);
    // Both baskets build their rows from the same class; what differs is which cell sits under
    // which column.
    ASSERT_NE(dynamic_cast<CRAVStockTradeRec*>(pRow), nullptr);
    auto* pSymbol = dynamic_cast<CReportRecordItemProdID*>(pRow->GetItem(BASKET_COL_SYMBOL));
    ASSERT_NE(pSymbol, nullptr) << "the symbol under its column";
    // The code is looked for anywhere in the caption, so other text beside it is allowed.
    EXPECT_NE(pSymbol->GetCaption(nullptr).Find("2330"), -1);
    // A null is the wanted result here. In the securities basket the same column holds this class,
    // with its choice of price kinds.
    EXPECT_EQ(dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(BASKET_COL_PRICE)), nullptr) << "no price kinds";
    auto* pQuantity = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(BASKET_COL_QUANTITY));
    ASSERT_NE(pQuantity, nullptr);
    EXPECT_EQ(pQuantity->GetNumber(), 1500) << "in shares";
    auto* pCondition = dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(BASKET_COL_ORDERTYPE));
    ASSERT_NE(pCondition, nullptr);
    EXPECT_FALSE(pCondition->IsComboEditable()) << "cash only";
    pEmerging->DestroyWindow();

    CViewRAVTradeMFutOpt* pFutures = BasketWith<CViewRAVTradeMFutOpt>(Order(1, MUT_TT_FUTURES, kNear, 1));
    ASSERT_NE(pFutures, nullptr);
    pRow = pFutures->GetRecordAt(0);
    ASSERT_NE(dynamic_cast<CRAVStockTradeRec*>(pRow), nullptr);
    EXPECT_NE(dynamic_cast<CReportRecordItemProdID*>(pRow->GetItem(FUTBASKET_COL_SYMBOL)), nullptr);
    pFutures->DestroyWindow();
}

TEST_F(ViewRAVTradeMFutOptTest, TheButtonsFillMarketPricesAndSendTheCheckedRows)
{
    ASSERT_TRUE(Add(Future(kNear)));
    ASSERT_TRUE(Add(Future(kNext)));
    // This is the message a click on the button sends to its parent, so the basket's own command
    // handling is tested. Future sets neither price type nor time in force, so the values checked
    // below come from the button.
    m_pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(RAVBASKET_MARKETPRICE_ID, BN_CLICKED), 0);
    for (int i = 0; i < m_pBasket->GetOrderCount(); ++i) {
        EXPECT_EQ(m_pBasket->GetOrderAt(i)->m_nPriceType, 4);
        EXPECT_EQ(m_pBasket->GetOrderAt(i)->GetTimeInForce(), 'I');
    }

    m_pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(BASKET_UNSELECTALL_ID, BN_CLICKED), 0);
    // Boxes recorded earlier are dropped, so the one found below must come from this attempt to
    // send.
    CBrokerSimTradeSession::Boxes().clear();
    m_pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(RAVBASKET_SEND_ID, BN_CLICKED), 0);
    EXPECT_EQ(m_pBasket->GetOrderCount(), 2) << "nothing checked, nothing sent";
    EXPECT_FALSE(CBrokerSimTradeSession::Boxes().empty());

    m_pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(BASKET_SELECTALL_ID, BN_CLICKED), 0);
    m_pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(RAVBASKET_SEND_ID, BN_CLICKED), 0);
    // Rows leave the basket once their orders are taken, so an empty basket shows that both went
    // through.
    EXPECT_EQ(m_pBasket->GetOrderCount(), 0) << "the desk took both market orders";
}

// On the trade page each basket's bar is the page's own: with the basket in
// front its button adds the order it makes, with an account of the
// basket's kind, and the basket's 送出 sends it to the desk.
TEST_F(ViewRAVTradeMFutOptTest, EachBasketTakesItsPagesBarOrderWithItsAccountAndSendsIt)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulBasketBarTest");
    ASSERT_NE(pTradeView, nullptr);
    // The view gets its initial update by hand before any group or tab is selected.
    pTradeView->SendMessage(WM_INITIALUPDATE);
    // The typed text is the symbol without its market suffix. The lots typed become the order's
    // quantity by market: 2 lots of the stock are 2000 shares, while 3 lots of the future stay 3.
    // The last case uses a different send button from the first two.
    const struct {
        int nGroup;
        int nTab;
        UINT nSendID;
        const char* pszTyped;
        const char* pszSymbol;
        const char* pszAccount;
        int nLots;
        int nQuantity;
        int nDeal;
    } cases[] = {
        {0, 2, RAVBASKET_SEND_ID, "2330", "2330.TW", kAccount, 2, 2000, 0},
        {1, 2, RAVBASKET_SEND_ID, "FITX202406", kNear, "F9801234", 3, 3, 1},
        {1, 6, BASKET_SEND_ID, "FITX202407", kNext, "F9801234", 1, 1, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszSymbol);
        ASSERT_TRUE(pTradeView->SetGroupDoc(c.nGroup));
        pTradeView->SelectTab(c.nTab);
        // The tabs hold different basket classes, so the active window is cast to their common
        // base. FromHandlePermanent gives null for a window with no lasting C++ object, and the
        // cast passes that null on to the assertion.
        auto* pBasket = dynamic_cast<CViewTradeM*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
        ASSERT_NE(pBasket, nullptr);
        // The basket is emptied first, so the single row expected below can only be the bar's
        // order.
        pBasket->RemoveAllRows();
        CTradeBarCtxBase* pPage = pTradeView->GetTradeBar()->GetActiveTradeDlg();
        ASSERT_NE(pPage->GetSafeHwnd(), nullptr);
        ASSERT_NE(pPage->GetDlgItem(MUT_STOCKPAGE_SYMBOL), nullptr) << "the page takes orders";
        CString strSend;
        pPage->GetDlgItemText(MUT_STOCKPAGE_SEND, strSend);
        // The caption means "add": with a basket in front, the bar's button puts the order into
        // the basket and does not send it.
        EXPECT_EQ(strSend, CString("加入"));
        CString strPrice;
        strPrice.Format("%g", PriceNow(c.pszSymbol));
        pPage->SetDlgItemText(MUT_STOCKPAGE_SYMBOL, c.pszTyped);
        pPage->SetDlgItemText(MUT_STOCKPAGE_PRICE, strPrice);
        pPage->SetDlgItemText(MUT_STOCKPAGE_LOTS, std::to_string(c.nLots).c_str());
        CBrokerSimTradeSession::Boxes().clear();
        // The two futures cases share an account, so the third case finds the second's order
        // already on the desk. The checks therefore compare with this count and not with a fixed
        // number.
        const size_t nBooked = m_session.Sim().GetDeskOrders(c.pszAccount).size();
        pPage->SendMessage(WM_COMMAND, MAKEWPARAM(MUT_STOCKPAGE_SEND, BN_CLICKED), 0);
        ASSERT_EQ(pBasket->GetOrderCount(), 1) << "the bar's order is the basket's row";
        // This refers to the order held by the basket. It is read only before the send below,
        // which removes the row.
        const COrder& row = *pBasket->GetOrderAt(0);
        EXPECT_EQ(row.GetSymbol(), CString(c.pszSymbol));
        EXPECT_EQ(row.GetAccount(), CString(c.pszAccount));
        EXPECT_EQ(row.GetQuantity(), c.nQuantity);
        EXPECT_EQ(row.m_nDeal, c.nDeal);

        EXPECT_EQ(m_session.Sim().GetDeskOrders(c.pszAccount).size(), nBooked) << "adding sends nothing";
        pBasket->SendMessage(WM_COMMAND, MAKEWPARAM(c.nSendID, BN_CLICKED), 0);
        const std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(c.pszAccount);
        ASSERT_EQ(desk.size(), nBooked + 1) << "the basket's 送出 sends its row";
        // Only the start of the desk's symbol is compared, so it may carry a suffix after the
        // typed text.
        EXPECT_EQ(desk.back().strSymbol.find(c.pszTyped), 0u);
        EXPECT_EQ(pBasket->GetOrderCount(), 0);
    }
}

// Takes the place of the message box: it records the text like any other box, then answers yes at
// once so the test does not wait for a user.
int AnswerYesToAll(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    CBrokerSimTradeSession::Boxes().push_back(lpszText);
    return IDYES;
}

// The keys on the focused row: Space checks and unchecks it; Delete asks
// first, and only a yes takes the row.
TEST_F(ViewRAVTradeMFutOptTest, SpaceTogglesTheFocusedRowAndDeleteAsksBeforeItGoes)
{
    ASSERT_TRUE(Add(Future(kNear)));
    ASSERT_TRUE(Add(Future(kNext)));
    CMutReportCtrl* pGrid = m_pBasket->GetReport();
    // New rows go first, so the focused row is the next month's, the one added last.
    pGrid->SetFocusedRow(pGrid->GetRows()->GetAt(0));
    CXTPReportRecord* pFocused = pGrid->GetFocusedRow()->GetRecord();
    // Builds the key notification the grid sends to its parent and delivers it to the basket. The
    // structure is local to the call, which is enough because SendMessage returns only after it
    // has been handled.
    const auto press = [this, pGrid](UINT nKey) {
        NMKEY key {};
        key.hdr.hwndFrom = pGrid->GetSafeHwnd();
        key.hdr.idFrom = BASKET_GRID_ID;
        key.hdr.code = static_cast<UINT>(NM_KEYDOWN);
        key.nVKey = nKey;
        m_pBasket->SendMessage(WM_NOTIFY, BASKET_GRID_ID, reinterpret_cast<LPARAM>(&key));
    };
    // The starting state is read, not assumed, so the test holds whether new rows begin checked or
    // not.
    const BOOL bChecked = pFocused->GetItem(FUTBASKET_COL_CHECK)->IsChecked();
    press(VK_SPACE);
    EXPECT_NE(pFocused->GetItem(FUTBASKET_COL_CHECK)->IsChecked(), bChecked);
    press(VK_SPACE);
    EXPECT_EQ(pFocused->GetItem(FUTBASKET_COL_CHECK)->IsChecked(), bChecked);

    const std::string strAsk = CStrUtil::LoadResourceString(37463).GetString();
    CBrokerSimTradeSession::Boxes().clear();
    press(VK_DELETE);
    // The whole list is compared, so exactly one question must have been asked, with the text of
    // that resource.
    EXPECT_EQ(CBrokerSimTradeSession::Boxes(), std::vector<std::string> {strAsk});
    EXPECT_EQ(m_pBasket->GetOrderCount(), 2) << "anything but yes keeps the row";

    // The table is local to this test, so the yes answers are ended by RecordBoxes below before it
    // goes out of scope.
    MU_WINDOW_CALLS calls = {AnswerYesToAll, nullptr, nullptr};
    muSetWindowCalls(&calls);
    // The row is focused again so that the second Delete surely has one to act on.
    pGrid->SetFocusedRow(pGrid->GetRows()->GetAt(0));
    press(VK_DELETE);
    CBrokerSimTradeSession::RecordBoxes();
    EXPECT_EQ(m_pBasket->GetOrderCount(), 1) << "a yes takes the focused row";
}

TEST_F(ViewRAVTradeMFutOptTest, TheLabelsTakeTheirOwnFontAndTheClockItsTradeColour)
{
    for (int i = 0; i < 4; ++i) {
        CColorLabel* pLabel = m_pBasket->GetLabel(i);
        ASSERT_NE(pLabel->GetSafeHwnd(), nullptr) << "label " << i << " is the template's";
        ASSERT_NE(pLabel->GetOwnFont(), nullptr);
        LOGFONT lf {};
        pLabel->GetOwnFont()->GetLogFont(&lf);
        // A positive lfHeight is the height of the character cell; a negative one would mean the
        // height of the characters themselves.
        EXPECT_EQ(lf.lfHeight, 15);
    }
    EXPECT_EQ(m_pBasket->GetClockLabel()->GetStateColors().first, GetColor(41));
    CString strClock;
    m_pBasket->GetClockLabel()->GetWindowText(strClock);
    // The text stops at the minute and both sides use the market's clock, so the day set in SetUp
    // is what shows, not the computer's date.
    EXPECT_EQ(strClock, MarketNow().Format("[%Y-%m-%d %H:%M]")) << "the market's time";
    // Every button of the row sits below the order bar.
    CRect rcSelectAll;
    CRect rcSend;
    m_pBasket->GetDlgItem(BASKET_SELECTALL_ID)->GetWindowRect(&rcSelectAll);
    m_pBasket->GetDlgItem(RAVBASKET_SEND_ID)->GetWindowRect(&rcSend);
    // Equal top edges in screen coordinates put the two buttons on one line.
    EXPECT_EQ(rcSend.top, rcSelectAll.top);
}

}

TEST_F(BasketAccountChoiceTest, AStockRowBackToLimitStartsAtItsTradeTypesPrice)
{
    COrder order = Order(0, 0, "2330.TW", 1000);
    // The row starts with price type 4, at the market, so going back to a limit is a real change.
    order.m_nPriceType = 4;
    auto* pBasket = BasketWith<CViewRAVTradeM>(order);
    ASSERT_NE(pBasket, nullptr);
    CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(BASKET_COL_PRICE));
    ASSERT_NE(pPrice, nullptr);
    // The test adds no key itself, so finding one here proves that the row has taken it. The
    // expected price is then read from that same key.
    CStockKey* pKey = StockMgr()->GetPoolStockKey("2330.TW");
    ASSERT_NE(pKey, nullptr) << "the row holds its symbol's key";
    const double dExpected = COrderUtil::GetFitPrice3(pKey, 0);
    ASSERT_GT(dExpected, 0);

    pPrice->SetOption(0);
    // The handler returns 0 for the limit choice and 1 for choices 1 to 4, as the next test shows.
    // For a limit it must also fill in a price, the same in the order and in the cell.
    EXPECT_EQ(pBasket->OnCellChoice(pRow, BASKET_COL_PRICE), 0);
    const COrder& rowOrder = *pBasket->GetOrderAt(0);
    EXPECT_EQ(rowOrder.m_nPriceType, 0);
    EXPECT_EQ(rowOrder.m_dPrice, dExpected);
    EXPECT_EQ(pPrice->GetNumber(), dExpected);
    pBasket->DestroyWindow();
}

// A price choice is the order's price kind as chosen, its price then left
// to the kind.
TEST_F(BasketAccountChoiceTest, AStockRowsPriceChoiceBecomesTheOrdersPriceKind)
{
    auto* pBasket = BasketWith<CViewRAVTradeM>(Order(0, 0, "2330.TW", 1000));
    ASSERT_NE(pBasket, nullptr);
    CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(BASKET_COL_PRICE));
    ASSERT_NE(pPrice, nullptr);
    for (int nChoice : { 1, 2, 3, 4 }) {
        // A price is put back before each choice, so the 0 found afterwards was set by this choice
        // and not left by the one before.
        pBasket->GetOrderAt(0)->m_dPrice = 10;
        pPrice->SetOption(nChoice);
        EXPECT_EQ(pBasket->OnCellChoice(pRow, BASKET_COL_PRICE), 1);
        EXPECT_EQ(pBasket->GetOrderAt(0)->m_nPriceType, nChoice);
        EXPECT_EQ(pBasket->GetOrderAt(0)->m_dPrice, 0) << nChoice;
        EXPECT_EQ(pPrice->GetOption(), nChoice);
    }
    pBasket->DestroyWindow();
}

// The cell counts lots of 1000 shares while the order holds shares, so each case is checked in
// both units.
TEST_F(BasketAccountChoiceTest, AStockQuantityAboveTheMostBecomesTheMostInTheCellAndTheOrder)
{
    auto* pBasket = BasketWith<CViewRAVTradeM>(Order(0, 0, "2330.TW", 1000));
    ASSERT_NE(pBasket, nullptr);
    CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
    auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(BASKET_COL_QUANTITY));
    ASSERT_NE(pCell, nullptr);
    const COrder& rowOrder = *pBasket->GetOrderAt(0);
    // The limit comes from the row's own order and is in lots, like the cell.
    const int nMost = rowOrder.GetMaxVol(nullptr);
    const struct {
        double dTyped;
        double dShown;
        int nQty;
        bool bMessage;
    } cases[] = {
        { 3, 3, 3000, false }, { 2.5, 3, 3000, true }, { -2, 3, 3000, true },
        { nMost + 100.0, static_cast<double>(nMost), nMost * 1000, true }, { 1, 1, 1000, false },
    };
    for (const auto& c : cases) {
        // Cleared for each case, so a message from the case before is not counted for this one.
        CBrokerSimTradeSession::Boxes().clear();
        pCell->SetNumber(c.dTyped);
        pBasket->OnCellValueChanged(pRow, BASKET_COL_QUANTITY);
        EXPECT_EQ(pCell->GetNumber(), c.dShown) << c.dTyped;
        EXPECT_EQ(rowOrder.m_nQty, c.nQty) << c.dTyped;
        EXPECT_EQ(!CBrokerSimTradeSession::Boxes().empty(), c.bMessage) << c.dTyped;
    }
    pBasket->DestroyWindow();
}
