/*
 * Tests order and trade helpers against small tables of inputs and expected results: lots, code
 * mappings, month arithmetic, bar setup, prices and order texts. The lot, credit and price tables
 * build new objects for each row, so nothing carries over between rows. The date test pins the
 * process clock instead of relying on today's date. The side text test loads an application first
 * and then compares texts by resource ID, not by wording.
 */
#include "base/MuAgent.h"
#include "base/TextUtil.h"
#include "base/OrderKindText.h"
#include "base/OrderTradeUtil.h"
#include "base/TAIndicatorDefaults.h"
#include "base/TradeLayoutKeys.h"
#include "tests/app/TestApp.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeBar.h"
#include "outside/muTrade/TradeBarStock.h"
#include "platform/core/Clock.h"
#include "platform/mfc.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// Pins the process clock for one scope. The destructor resets it, so a failed ASSERT that returns
// early still restores the clock.
struct WallClock {
    explicit WallClock(int y, int m, int d)
    {
        // CTime counts seconds and the factor turns them into microseconds. Noon keeps the date
        // clear of midnight, so a shift of an hour could not change the day.
        CProcessClock::SetWall(static_cast<LONGLONG>(CTime(y, m, d, 12, 0, 0).GetTime()) * 1000000);
    }
    ~WallClock() { CProcessClock::Reset(); }
};

}

TEST(OrderTradeUtil, LotsAndOddSharesEvenWithoutALot)
{
    // With a unit of 1000, 2500 shares split into 2 lots and 500 odd, and 999 shares are all odd.
    // A unit of 1 leaves nothing odd, so 7 shares are 7 lots.
    struct {
        int unit;
        int type;
        int quantity;
        int odd;
        int lots;
    } cases[] = {{1000, 0, 2500, 500, 2}, {1000, 0, 999, 999, 0}, {1000, 0, 3000, 0, 3}, {1, 0, 7, 0, 7},
        // The trade manager has no lot for this symbol: everything is odd,
        // and nothing divides by the 0.
        {1000, 9, 2500, 2500, 0}};
    for (const auto& c : cases) {
        COrder order;
        order.SetVolUnit(c.unit);
        order.SetOrderType(c.type);
        order.SetMarket(99);
        order.SetSymbol("XYZ");
        EXPECT_EQ(GetOddQuantity(&order, c.quantity), c.odd) << c.unit << " " << c.quantity;
        EXPECT_EQ(GetLotCount(&order, c.quantity), c.lots) << c.unit << " " << c.quantity;
    }
    EXPECT_EQ(GetOddQuantity(NULL, 10), 0);
    EXPECT_EQ(GetLotCount(NULL, 10), 0);
    CString strOut;
    EXPECT_EQ(MergeOrderOptFutID(NULL, strOut, "/"), 105);
}

TEST(OrderTradeUtil, CodeTables)
{
    const int a[][2] = {{0, 1}, {5, 1}, {4, 3}, {1, 2}, {6, 2}, {7, -1}, {-1, -1}};
    for (const auto& c : a)
        EXPECT_EQ(MapOrderTypeCodeA(c[0]), c[1]) << c[0];
    // The two mappings differ in what they give for codes without a match: the first returns -1
    // for 7, this one returns 0 for 3.
    const int b[][2] = {{6, 1}, {7, 14}, {10, 16}, {11, 32}, {12, 64}, {3, 0}};
    for (const auto& c : b)
        EXPECT_EQ(MapOrderTypeCodeB(c[0]), c[1]) << c[0];
    // Columns are the code, the second argument, then the results of MapSymbolTradeCode and
    // MapSymbolTradeCodeEx. For code 6 the second argument decides: 1 gives 6 and 10, 2 gives 1
    // and 5.
    const int s[][4] = {{1, 0, 0, 0}, {6, 1, 6, 10}, {6, 2, 1, 5}, {9, 0, 2, 6}, {12, 0, 5, 9}, {16, 0, 4, 100},
        {3, 0, 99, 999}};
    for (const auto& c : s) {
        EXPECT_EQ(MapSymbolTradeCode(c[0], c[1]), c[2]) << c[0];
        EXPECT_EQ(MapSymbolTradeCodeEx(c[0], c[1]), c[3]) << c[0];
    }
}

TEST(OrderTradeUtil, MonthsBackKeepTheDayWhereTheMonthHasIt)
{
    // A day the target month lacks becomes that month's last day: one month back from 31 March is
    // 29 February in 2024 but 28 February in 2023. Fourteen months back from 31 January 2024
    // crosses two year ends and lands on 30 November 2022.
    struct {
        int y, m, d, months;
        int ey, em, ed;
    } cases[] = {{2024, 3, 31, 1, 2024, 2, 29}, {2023, 3, 31, 1, 2023, 2, 28}, {2024, 3, 15, 3, 2023, 12, 15},
        {2024, 5, 20, 12, 2023, 5, 20}, {2024, 1, 31, 14, 2022, 11, 30}};
    for (const auto& c : cases) {
        // Must be set before the call, which gets no start date and counts back from the process
        // clock.
        WallClock clock(c.y, c.m, c.d);
        COleDateTime date;
        ASSERT_TRUE(GetDateMonthsBack(c.months, date)) << c.months;
        EXPECT_EQ(date.GetYear(), c.ey) << c.y << "-" << c.m << " " << c.months;
        EXPECT_EQ(date.GetMonth(), c.em) << c.y << "-" << c.m << " " << c.months;
        EXPECT_EQ(date.GetDay(), c.ed) << c.y << "-" << c.m << " " << c.months;
    }
}

TEST(OrderTradeUtil, OrderTextsWithoutAnOrderAreEmpty)
{
    EXPECT_TRUE(FormatStockOrderText(NULL, 15).IsEmpty());
    EXPECT_TRUE(FormatFutOptOrderText(NULL, 15).IsEmpty());
    EXPECT_TRUE(FormatFutOptOrderTextEx(NULL, 15).IsEmpty());
    EXPECT_TRUE(FormatOrderConditionText(NULL, 'B', 15).IsEmpty());
    // A code without a name yields an empty text, just as a missing order does.
    EXPECT_TRUE(GetOrderKindName(4).IsEmpty());
    EXPECT_TRUE(GetTimeInForceName('X').IsEmpty());
}

TEST(SharedConstants, KeysMessageNamesAndIndicatorBounds)
{
    CString strView;
    strView.Format("%s%d", KEY_ViewPrefix, 3);
    EXPECT_STREQ(strView, "View-3");
    EXPECT_STREQ(KEY_YQConfig, "YQConfig");
    EXPECT_STREQ(KEY_TaxRate, "TaxRate");
    EXPECT_STREQ(REGMSG_AlertListGroup, "VELMORA_AlertListGrou");
    EXPECT_EQ(std::strlen(REGMSG_AlertListGroup), 21u);

    for (UINT nID : {3001u, 3002u, 3003u, 3004u, 3005u, 3006u}) {
        const IndicatorParamDef* pDef = FindIndicatorParamDef(nID, 1);
        ASSERT_NE(pDef, nullptr) << nID;
        EXPECT_EQ(pDef->nMin, 1);
        EXPECT_EQ(pDef->nMax, 720);
    }
    const IndicatorParamDef* pDef = FindIndicatorParamDef(3009, 2);
    ASSERT_NE(pDef, nullptr);
    EXPECT_EQ(pDef->nDefault, 200);
    EXPECT_EQ(pDef->nMax, 1000);
    // Null is the answer both for an indicator without this parameter and for a parameter number
    // past the defined ones.
    EXPECT_EQ(FindIndicatorParamDef(1028, 1), nullptr);
    EXPECT_EQ(FindIndicatorParamDef(1001, 3), nullptr);
    // The table's defaults are the records'.
    for (const TA_INDICATOR_DEFAULT& row : TAIndicatorDefaults)
        for (int i = 0; i < 4; ++i) {
            // Parameter numbers start at 1 while nParam starts at 0, hence i + 1. A slot with no
            // definition must hold 0 in the table.
            const IndicatorParamDef* pParam = FindIndicatorParamDef(row.nID, i + 1);
            EXPECT_EQ(row.nParam[i], pParam != nullptr ? pParam->nDefault : 0) << row.nID << " " << i;
        }
}

TEST(OrderTradeUtil, TheTradeBarIsSetUpForItsService)
{
    CTradeBar bar;
    // No window is created for the parent; the test compares its address only.
    CWnd parent;
    EXPECT_FALSE(SetupTradeBar("T1", NULL, &parent, 1, TRUE, "CTradeBarLayout"));
    ASSERT_TRUE(SetupTradeBar("T1", &bar, &parent, 2, TRUE, "CTradeBarLayout"));
    EXPECT_NE(bar.GetLayoutHandler(), nullptr);
    EXPECT_EQ(bar.GetBarMode(), 2);
    EXPECT_TRUE(bar.IsQuoteEnabled());
    EXPECT_FALSE(bar.IsIndicatorEnabled());
    EXPECT_EQ(bar.GetParent(), &parent);
    EXPECT_STREQ(bar.GetActiveTradeDlg()->GetTSID(), "T1");
    // A class that is no layout handler is not handed to the bar.
    ASSERT_NE(RUNTIME_CLASS(CMuAgent), nullptr);
    CTradeBar other;
    // The setup still succeeds here, leaving the layout handler null.
    ASSERT_TRUE(SetupTradeBar("T1", &other, &parent, 1, FALSE, "CMuAgent"));
    EXPECT_EQ(other.GetLayoutHandler(), nullptr);
}

TEST(OrderTradeUtil, SetUpBarOffersTheOrderTypesOfItsCredit)
{
    CWnd parent;
    struct {
        int credit;
        std::vector<int> choices;
    } cases[] = {
        { 0, { MUT_OT_CASH } },
        { MUT_CREDIT_MARGIN, { MUT_OT_CASH, MUT_OT_MARGIN } },
        { MUT_CREDIT_MARGIN | MUT_CREDIT_SHORT, { MUT_OT_CASH, MUT_OT_MARGIN, MUT_OT_SHORT } },
    };
    for (const auto& c : cases) {
        CTradeBar bar;
        auto* pStock = dynamic_cast<CTradeBarStock*>(bar.GetActiveTradeDlg());
        ASSERT_NE(pStock, nullptr);
        // Runs before the setup and passes MUT_OT_SHORT, yet cash is selected afterwards in every
        // row, even the third, where short is among the choices.
        pStock->SetupOTSelection(c.credit, MUT_OT_SHORT);
        ASSERT_TRUE(SetupTradeBar("T1", &bar, &parent, 2, FALSE, ""));
        // Cash is offered without any credit flag; the margin and short flags each add one type
        // behind it.
        EXPECT_EQ(pStock->GetOrderTypeChoices(), c.choices) << c.credit;
        EXPECT_EQ(pStock->GetSelectedOrderType(), MUT_OT_CASH) << c.credit;
        EXPECT_EQ(pStock->GetWndMode(), 2);
    }
}

TEST(OrderTradeUtil, OrderPriceOfZeroGoesAtTheMarketOnMarketOrderPages)
{
    // The flag comes out TRUE for market 1 with price 0 in mode 2 or 3. Changing one of these, to
    // mode 1, price 12.5 or market 3, gives FALSE. MUT_NO_PRICE is turned into 0 but does not make
    // a market order, so a missing price stays distinct from a price of zero.
    struct {
        int market;
        double price;
        int mode;
        BOOL market_out;
        double price_after;
    } cases[] = {
        { 1, 0.0, 2, TRUE, 0.0 },
        { 1, 0.0, 3, TRUE, 0.0 },
        { 1, 0.0, 1, FALSE, 0.0 },
        { 1, 12.5, 2, FALSE, 12.5 },
        { 3, 0.0, 2, FALSE, 0.0 },
        { 6, 0.0, 3, FALSE, 0.0 },
        { 1, MUT_NO_PRICE, 2, FALSE, 0.0 },
    };
    for (const auto& c : cases) {
        COrder order;
        order.SetMarket(c.market);
        order.SetPrice(c.price);
        CTradeBarCtxBase page;
        page.SetWndMode(c.mode);
        // -1 is neither TRUE nor FALSE, so a call that leaves the flag unwritten fails the
        // comparison.
        BOOL bMarket = -1;
        ASSERT_TRUE(NormalizeOrderPrice(&order, &page, &bMarket));
        EXPECT_EQ(bMarket, c.market_out) << c.market << " " << c.price << " " << c.mode;
        EXPECT_EQ(order.GetPrice(), c.price_after);
    }
    // Starts TRUE to show that the flag is cleared even when the call refuses a null order.
    BOOL bMarket = TRUE;
    CTradeBarCtxBase page;
    EXPECT_FALSE(NormalizeOrderPrice(NULL, &page, &bMarket));
    EXPECT_FALSE(bMarket);
    COrder order;
    EXPECT_FALSE(NormalizeOrderPrice(&order, NULL, &bMarket));
}

TEST(OrderTradeUtil, ReportRowSideTextsJoinTheWordsTheirPartsAsk)
{
    auto pApp = zultest::MakeLoadedApp();
    // The string resources must be loaded first: if every lookup came back empty, the rows below
    // would compare empty texts and prove nothing.
    ASSERT_FALSE(LoadResString(37201).IsEmpty());
    COrder margin;
    margin.SetOrderType(5);
    margin.SetSide('S');
    margin.SetTradeType(11);
    margin.SetTimeInForce('I');
    COrder dayTrade;
    dayTrade.SetOrderType(16);
    dayTrade.SetSide('B');
    // No side is set on the leg, because GetLegSideText takes it as an argument: 'B' and 'S' give
    // different words for the same leg.
    COrder leg;
    leg.m_nOpenClose = 1;
    leg.SetTimeInForce('F');
    // The last argument chooses the parts. For the margin order, 7 gives the word before the side,
    // the side word 37202 and the bracketed text, while 2 leaves the side word alone.
    const struct {
        CString text;
        CString expected;
    } cases[] = {
        { GetOrderSideText(&margin, 7), LoadResString(37204) + LoadResString(37202) + "(" + LoadResString(38085) + ")" },
        { GetOrderSideText(&margin, 2), LoadResString(37202) },
        { GetOrderSideText(&dayTrade, 7), LoadResString(48009) + LoadResString(48008) },
        { GetLegSideText(&leg, 'B', 7), LoadResString(50356) + LoadResString(37201) + LoadResString(37282) },
        { GetLegSideText(&leg, 'S', 2), LoadResString(37202) },
        { GetConditionName('R'), LoadResString(37279) },
        { GetConditionName(0), CString() },
        { GetOrderSideText(NULL, 15), CString() },
        { GetLegSideText(NULL, 'B', 7), CString() },
    };
    // The row index is printed on failure, since the rows carry no name of their own.
    for (size_t i = 0; i < sizeof cases / sizeof cases[0]; ++i)
        EXPECT_EQ(std::string(cases[i].text), std::string(cases[i].expected)) << i;
}
