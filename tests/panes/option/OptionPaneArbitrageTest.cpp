// The option chain's arbitrage: conversions and reversals against the month's
// futures, the synthetic futures' columns, the futures combo, and the values
// of the money's strikes.
#include "panes/option/OptionPaneWnd.h"

#include "base/AppPaths.h"
#include "base/KeyPoolName.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/Order.h"
#include "outside/simmarket/SimOption.h"
#include "panes/option/OptionModeData.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/option/calc/QuoteCellFormat.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/outside/simmarket/BlackClosedForms.h"
#include "tests/panes/option/OptionPaneDesktop.h"
#include "tests/panes/option/OptionPaneFixture.h"
#include "tests/panes/option/TestOptionPane.h"
#include "tests/panes/quote/TradeRecord.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

using zultest::CTestOptionPane;
using zultest::kShippedOptionTitles;
using OptionPaneWndTest = zultest::COptionPaneFixture;

} // namespace


namespace {

// A pane whose arbitrage columns hold the values a test gives.
class CArbitragePane : public CTestOptionPane {
public:
    using CTestOptionPane::CTestOptionPane;
    // Writes straight into the pane's value map, with no calculation and no flash mark. The key is
    // the row in the chain group, not the line on screen.
    void SetArbitrage(int nRow, int nField, double dValue) { m_mapArbValues[{nRow, nField}] = dValue; }
};

// Owns the orders that BuildConversionOrders appends, and deletes them when the scope ends, also
// when a failed ASSERT leaves the test early.
struct OrderList {
    ~OrderList()
    {
        // The array stores untyped pointers; the cast is needed so that the destructor of COrder
        // runs.
        for (INT_PTR i = 0; i < orders.GetSize(); ++i)
            delete static_cast<COrder*>(orders[i]);
    }
    const COrder& operator[](int i) const { return *static_cast<const COrder*>(orders[i]); }
    CPtrArray orders;
};

} // namespace

TEST(OptionQuoteTableTradeTest, TheLegRatioIsTheFuturesPointValueOverTheOptions)
{
    struct Case {
        const char* pszFutures;
        const char* pszOption;
        const char* pszPrefix;
        int nRatio;
    };
    // The prefix is what stands before the first '0' or '1' of the option symbol: "TXO18000C4"
    // gives "TXO", "TXO24000R4" gives "TXO24". The ratio is a whole-number division of point
    // values, 200 over 50 for FITX against TXO, and 50 over 50 for FIMTX. Products that are not
    // found, or a result below one, give 0.
    const Case cases[] = {
        {"FITX*1.TF", "TXO18000C4.TF", "TXO", 4},
        {"fitx*1", "TXO10100P4", "TXO", 4},
        {"FIMTX*1.TF", "TXO18000C4", "TXO", 1},
        // A symbol whose strike keeps a digit before its first '0' names a product of its own.
        {"FITX*1.TF", "TXO24000R4", "TXO24", 0},
        {"FITX*1.TF", "TX218000C4", "TX2", 0},
        // Without a '*' the futures names no product; an option without a 0 or 1 neither.
        {"FITX202701.TF", "TXO18000C4", "TXO", 0},
        {"FITX*1.TF", "TXO", "", 0},
        {"FITX*1.TF", "XYZ18000C4", "XYZ", 0},
        // An option product the table gives a bigger point value than the futures: no whole lot.
        {"FIMTX*1", "FITX1", "FITX", 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(COptionQuoteTableWnd::GetProductPrefix(c.pszOption), c.pszPrefix) << c.pszOption;
        EXPECT_EQ(COptionQuoteTableWnd::GetLegRatio(c.pszFutures, c.pszOption), c.nRatio)
            << c.pszFutures << " " << c.pszOption;
    }
    CStockKey::FreeInfoData();
}

TEST_F(OptionPaneWndTest, AConversionIsTheCallBoughtThePutSoldAndTheMonthsFuturesSold)
{
    CArbitragePane* pPane = Open<CArbitragePane>();
    ASSERT_NE(pPane, nullptr);
    // FALSE asks for the put table, the one whose lines can make conversion orders.
    COptionQuoteTableWnd* pPuts = pPane->GetTable(FALSE);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    const int nRow = pPane->FindAtTheMoneyRow();
    const int nLine = nRow - pPane->GetFirstLine();
    ASSERT_GE(nLine, 0);
    const SERIESREC* pCall = pGroup->calls[nRow];
    const SERIESREC* pPut = pGroup->puts[nRow];
    ASSERT_FALSE(pPut->strFutureID.IsEmpty());
    for (const SERIESREC* pSeries : {pCall, pPut}) {
        CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pSeries->szSymbol);
        ASSERT_NE(pKey, nullptr);
        // The market quotes both sides of the two series.
        const int nLast = pKey->GetField(MU_FIELD_LAST);
        ZNSymbolNotify record = zultest::TradeRecord(pSeries->szSymbol, nLast);
        // The mask tells which values the record brings, so the bits for bid and ask are set
        // together with the values.
        record.m_dwMask |= ZNFieldBit(ZNF_BID1) | ZNFieldBit(ZNF_ASK1);
        record.m_nValues[ZNF_BID1] = nLast - 10;
        record.m_nValues[ZNF_ASK1] = nLast + 10;
        // SendMessage returns after the hub has handled the record, so the record can live on the
        // stack and the keys can be read right away.
        m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
        CString strBid, strAsk;
        // Fields 49 and 50 are bid and ask. Both must hold a price here, or the orders below would
        // be refused.
        pKey->GetFieldString(49, strBid);
        pKey->GetFieldString(50, strAsk);
        ASSERT_NE(strBid, "--") << pSeries->szSymbol;
        ASSERT_NE(strAsk, "--") << pSeries->szSymbol;
    }

    struct Case {
        int nField;
        char cCall, cPut, cFutures;
    };
    // Field 1001 buys the call and sells the put and the futures; field 1003 turns all three sides
    // round.
    for (const Case& c : {Case {1001, 'B', 'S', 'S'}, Case {1003, 'S', 'B', 'B'}}) {
        SCOPED_TRACE(c.nField);
        OrderList list;
        ASSERT_TRUE(pPuts->BuildConversionOrders(c.nField, nLine, &list.orders));
        ASSERT_EQ(list.orders.GetSize(), 3);
        const struct {
            const char* pszSymbol;
            char cSide;
            int nQty;
            // Four lots of each option stand against one of the futures, since one FITX point is
            // worth four TXO points.
            int nDeal;
        } legs[] = {{pCall->szSymbol, c.cCall, 4, 2}, {pPut->szSymbol, c.cPut, 4, 2},
            {pPut->strFutureID, c.cFutures, 1, 1}};
        // The order of the legs is fixed: call, put, futures. They go out with price 0 and share
        // one price type and time in force, so no leg carries a limit.
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(list[i].GetSymbol(), legs[i].pszSymbol) << i;
            EXPECT_EQ(list[i].GetSide(), legs[i].cSide) << i;
            EXPECT_EQ(list[i].GetQuantity(), legs[i].nQty) << i;
            EXPECT_EQ(list[i].m_nDeal, legs[i].nDeal) << i;
            EXPECT_EQ(list[i].m_nOpenClose, 0) << i;
            EXPECT_EQ(list[i].GetPrice(), 0.0) << i;
            EXPECT_EQ(list[i].GetPriceType(), 4) << i;
            EXPECT_EQ(list[i].GetTimeInForce(), 'I') << i;
        }
        EXPECT_EQ(list[0].GetTradeType(), 6);
        EXPECT_EQ(list[2].GetTradeType(), 5);
    }

    // Only the two differences make orders, and only the put table has them.
    OrderList none;
    EXPECT_FALSE(pPuts->BuildConversionOrders(1002, nLine, &none.orders));
    EXPECT_FALSE(pPane->GetTable(TRUE)->BuildConversionOrders(1001, nLine, &none.orders));
    // The number of puts is one past the last row, so this line has no series behind it.
    EXPECT_FALSE(pPuts->BuildConversionOrders(1001, static_cast<int>(pGroup->puts.size()), &none.orders));
    // A leg nobody quotes cannot be bought or sold at market.
    CStockKey unquoted;
    // A key with an option's type and code but no quotes: type 9 is the one that gives deal kind 2
    // and trade type 6.
    BaseAttr attr {};
    attr.m_nSymbolType = 9;
    strcpy(attr.m_info.m_szCode, pCall->szSymbol);
    unquoted.SetAttr(attr);
    COrder call, put;
    // Calls the leg builder directly with the ratio 4 and a quoted put, so the missing quotes of
    // the call are the reason for the refusal.
    EXPECT_FALSE(pPuts->BuildOptionLegs(&unquoted, pPane->GetSeriesPool()->GetPoolStockKey(pPut->szSymbol), call,
        put, 1001, 4));
    EXPECT_EQ(none.orders.GetSize(), 0);
}

TEST_F(OptionPaneWndTest, ADifferenceWithoutAValueIsRefused)
{
    CArbitragePane* pPane = Open<CArbitragePane>();
    ASSERT_NE(pPane, nullptr);
    COptionQuoteTableWnd* pPuts = pPane->GetTable(FALSE);
    const int nFirst = pPane->GetFirstLine();
    ASSERT_GE(nFirst, 0);
    pPane->SetArbitrage(nFirst, 1001, 12.345);
    // This number marks a value that could not be worked out; it must come out as "--", not as a
    // number.
    pPane->SetArbitrage(nFirst + 1, 1001, -2147483648.0);
    pPane->SetArbitrage(nFirst + 2, 1003, -3.0);
    struct Case {
        int nLine;
        int nField;
        const char* pszText;
    };
    for (const Case& c : {Case {0, 1001, "12.3"}, Case {0, 1003, "--"}, Case {1, 1001, "--"}, Case {2, 1003, "-3.0"},
             Case {3, 1001, "--"}, Case {0, 1002, "--"}}) {
        // The text starts as "x", so a "--" must have been written by the call.
        CString str = "x";
        pPuts->GetArbitrageText(c.nLine, c.nField, str);
        EXPECT_EQ(str, c.pszText) << c.nLine << " " << c.nField;
    }
    // Outside a main window nothing is handed over.
    EXPECT_FALSE(pPuts->SendCellToTrade(0, 0, TRUE));
    // A line before the first one is refused as well.
    EXPECT_FALSE(pPuts->SendCellToTrade(-1, 0, FALSE));
}

TEST_F(OptionPaneWndTest, AnOrdersDealKindAndTradeTypeFollowTheSymbolType)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    COptionQuoteTableWnd* pTable = pPane->GetTable(TRUE);
    struct Case {
        int nType;
        int nSubType;
        char cSide;
        BOOL bFilled;
        int nDeal;
        int nTradeType;
    };
    // Type 6 depends on the subtype: 0 gives deal kind 1 and trade type 5, while 1 gives deal kind
    // 6 and trade type -1. A type the method does not handle, such as 2, or a side other than 'B'
    // and 'S' is refused.
    const Case cases[] = {{1, 0, 'B', TRUE, 0, -1}, {6, 0, 'S', TRUE, 1, 5}, {6, 1, 'B', TRUE, 6, -1},
        {9, 0, 'S', TRUE, 2, 6}, {12, 0, 'B', TRUE, 5, -1}, {16, 0, 'S', TRUE, 4, -1}, {2, 0, 'B', FALSE, 7, 3},
        {1, 0, 'X', FALSE, 7, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nType << "/" << c.nSubType << " " << c.cSide);
        CStockKey key;
        BaseAttr attr {};
        attr.m_nSymbolType = c.nType;
        attr.m_nSubType = c.nSubType;
        strcpy(attr.m_info.m_szCode, "TXO202701C23000.TF");
        key.SetAttr(attr);
        COrder order;
        // No filled case expects 7 or 3, so finding them afterwards shows that a refused call
        // wrote nothing to the order.
        order.m_nDeal = 7;
        order.SetTradeType(3);
        EXPECT_EQ(pTable->FillOrderFromKey(&key, c.cSide, 2, order), c.bFilled);
        EXPECT_EQ(order.m_nDeal, c.nDeal);
        EXPECT_EQ(order.GetTradeType(), c.nTradeType);
        if (c.bFilled) {
            EXPECT_EQ(order.GetSymbol(), "TXO202701C23000.TF");
            EXPECT_EQ(order.GetSide(), c.cSide);
            EXPECT_EQ(order.GetQuantity(), 2);
        }
    }
}

TEST(OptionPaneArbitrageTest, TheMonthsFuturesTakeTheFirstCallsCodeBeforeTheDot)
{
    struct Case {
        const char* pszFutures;
        const char* pszCode;
        const char* pszMonth;
    };
    // The two characters before the first dot are replaced: "FXX00.TF" with "12" gives "FXX12.TF",
    // and "FITX00.TF.B" keeps both parts after the dot. With no dot, or with fewer than two
    // characters before it as in "X.TF", the result is empty.
    for (const Case& c : {Case {"FXX00.TF", "12", "FXX12.TF"}, Case {"FITX00.TF.B", "A7", "FITXA7.TF.B"},
             Case {"X.TF", "12", ""}, Case {"FITX", "12", ""}, Case {"FXX00.TF", "", ""}})
        EXPECT_EQ(COptionPaneWnd::DeriveMonthFuturesID(c.pszFutures, c.pszCode), c.pszMonth) << c.pszFutures;
}

TEST_F(OptionPaneWndTest, TheArbitrageColumnsAreTheSyntheticFuturesAndTheirDifferences)
{
    auto showArbitrage = [](CTestOptionPane* p) { p->m_data.SetShowArbitrage(1); };
    // Only both sides side by side take the columns.
    CTestOptionPane* pPuts = Open(1, 3, 800, showArbitrage);
    ASSERT_NE(pPuts, nullptr);
    // Show type 3 keeps the plain column count although the switch is on.
    EXPECT_EQ(pPuts->GetColumnCount(), static_cast<int>(std::size(kShippedOptionTitles)));
    // The settings sheet's edited copy switches them on.
    CTestOptionPane* pSwitched = Open();
    ASSERT_NE(pSwitched, nullptr);
    EXPECT_EQ(pSwitched->GetColumnCount(), static_cast<int>(std::size(kShippedOptionTitles)));
    COptionModeData edited;
    // The copy starts out equal to the pane's settings, so the switch is the one difference that
    // ApplyModeData finds.
    edited.CopyFrom(&pSwitched->m_data);
    edited.SetShowArbitrage(1);
    pSwitched->ApplyModeData(&edited);
    EXPECT_EQ(pSwitched->m_data.GetShowArbitrage(), 1);
    EXPECT_EQ(pSwitched->GetColumnCount(), static_cast<int>(std::size(kShippedOptionTitles)) + 4);

    CArbitragePane* pPane = Open<CArbitragePane>(1, 1, 800, showArbitrage);
    ASSERT_NE(pPane, nullptr);
    const int nQuoteColumns = static_cast<int>(std::size(kShippedOptionTitles));
    ASSERT_EQ(pPane->GetColumnCount(), nQuoteColumns + 4);
    // The four columns follow the quote columns in field order, 1000 to 1003: each synthetic price
    // with its difference after it.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(pPane->GetColumnField(nQuoteColumns + i), 1000 + i);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    const int nRow = pPane->FindAtTheMoneyRow();
    const int nLine = nRow - pPane->GetFirstLine();
    ASSERT_GE(nLine, 0);
    const SERIESREC* pCall = pGroup->calls[nRow];
    const SERIESREC* pPut = pGroup->puts[nRow];
    const CString strFutures = pPut->strFutureID;
    ASSERT_FALSE(strFutures.IsEmpty());

    // Sends one tick with last, bid and ask in the market's whole-number price units. The hub has
    // passed it on by the time the lambda returns.
    auto quote = [&](const char* pszSymbol, int nLast, int nBid, int nAsk) {
        ZNSymbolNotify record = zultest::TradeRecord(pszSymbol, nLast);
        record.m_dwMask |= ZNFieldBit(ZNF_BID1) | ZNFieldBit(ZNF_ASK1);
        record.m_nValues[ZNF_BID1] = nBid;
        record.m_nValues[ZNF_ASK1] = nAsk;
        m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    };
    // Reads a field as its printed text, so the expected values have the precision of the display.
    // A "--" would turn into 0.
    auto text = [](CStockKey* pKey, int nField) {
        CString str;
        pKey->GetFieldString(nField, str);
        return atof(str);
    };
    CStockKey* pCallKey = pPane->GetSeriesPool()->GetPoolStockKey(pCall->szSymbol);
    CStockKey* pPutKey = pPane->GetSeriesPool()->GetPoolStockKey(pPut->szSymbol);
    ASSERT_NE(pCallKey, nullptr);
    ASSERT_NE(pPutKey, nullptr);
    const int nCallLast = pCallKey->GetField(MU_FIELD_LAST);
    const int nPutLast = pPutKey->GetField(MU_FIELD_LAST);
    // The call's quotes lie 20 units from its last price and the put's 10, so the long synthetic
    // price comes out 30 units above the difference of the last prices plus the strike, and the
    // short one 30 below.
    quote(pCall->szSymbol, nCallLast, nCallLast - 20, nCallLast + 20);
    quote(pPut->szSymbol, nPutLast, nPutLast - 10, nPutLast + 10);
    EXPECT_EQ(pPane->GetMonthFuturesSymbol(), strFutures);
    // A key without any quotes, used below as the put that has no bid.
    CStockKey probe;
    const double dStrike = atof(pCall->terms.szStrike);
    // Buying the futures synthetically means buying the call at its ask and selling the put at its
    // bid: 120 - 80 + 18000 gives 18040. The short side takes the call's bid and the put's ask
    // instead.
    const double dLong = text(pCallKey, 50) - text(pPutKey, 49) + dStrike;
    const double dShort = text(pCallKey, 49) - text(pPutKey, 50) + dStrike;
    EXPECT_DOUBLE_EQ(pPane->GetSyntheticPrice(1000, pCallKey, pPutKey, dStrike), dLong);
    EXPECT_DOUBLE_EQ(pPane->GetSyntheticPrice(1002, pCallKey, pPutKey, dStrike), dShort);
    // A side without a quote has no synthetic price.
    EXPECT_EQ(pPane->GetSyntheticPrice(1000, pCallKey, &probe, dStrike), -2147483648.0);
    EXPECT_EQ(pPane->GetSyntheticPrice(1000, pCallKey, NULL, dStrike), -2147483648.0);

    // The futures move: the differences follow them, and the put table shows them.
    pPane->RecalcArbitrage(TRUE, FALSE);
    // A reference to the pane's own map, so it shows the results of later calculations without
    // being fetched again.
    const COptionPaneWnd::CArbValueMap& values = *pPane->GetArbitrageValueMap();
    // A cell with no entry gives 12345, which differs from the no-value marker, so a column that
    // was not calculated fails the comparison.
    auto value = [&](int nField) {
        auto found = values.find({nRow, nField});
        return found != values.end() ? found->second : 12345.0;
    };
    EXPECT_DOUBLE_EQ(value(1000), dLong);
    EXPECT_DOUBLE_EQ(value(1002), dShort);
    // The pane holds the month's futures; a pool of the same store reads its quote.
    quote(strFutures, 2300000, 2299000, 2301000);
    pPane->RecalcArbitrage(TRUE, FALSE);
    CStockkeyPoolMgr pool {0};
    pool.Init(ZUL_KEYPOOL_NAME);
    // The key has to be added to this pool before it can be asked for.
    pool.AddPoolStockKey(strFutures, FALSE, TRUE, TRUE);
    CStockKey* pFuturesKey = pool.GetPoolStockKey(strFutures);
    ASSERT_NE(pFuturesKey, nullptr);
    // The futures are sold at their bid against the long synthetic price: a bid of 18050 against
    // 18040 gives 10. Field 1003 is the reverse, the short synthetic price less the futures' ask.
    EXPECT_DOUBLE_EQ(value(1001), text(pFuturesKey, 49) - dLong);
    EXPECT_DOUBLE_EQ(value(1003), dShort - text(pFuturesKey, 50));
    CString str;
    // The table takes the line on screen, while the map above is keyed by the row in the group.
    pPane->GetTable(FALSE)->GetArbitrageText(nLine, 1001, str);
    CString strExpected;
    strExpected.Format("%.1f", value(1001));
    EXPECT_EQ(str, strExpected);

    // A value worked out again unchanged does not flash; a change does.
    const int nPos = nQuoteColumns + 1;
    EXPECT_FALSE(pPane->CalcArbitrageCell(0, nRow, 1001, nPos, TRUE));
    // The put's bid drops by 20 units, which raises the long synthetic price and lowers the
    // difference in field 1001. The tick alone makes the pane recalculate; no RecalcArbitrage call
    // stands between it and the mark.
    quote(pPut->szSymbol, nPutLast, nPutLast - 30, nPutLast + 10);
    EXPECT_EQ(pPut->nArbFlash[nPos], 1);
    // The mark outlives the first timer tick and goes out at the second.
    pPane->OnTimerTick();
    EXPECT_EQ(pPut->nArbFlash[nPos], 1);
    pPane->OnTimerTick();
    EXPECT_EQ(pPut->nArbFlash[nPos], 0);

    // A row whose put has no bid shows no synthetic price and no difference:
    // the market quotes every traded series, so one put's bid is taken away.
    int nUnquoted = -1;
    // Takes the first row other than the one at the money whose call and put are both real series
    // and whose put has a key in the pool. A placeholder has no symbol to send a quote for.
    for (int nOther = 0; nOther < static_cast<int>(pGroup->puts.size()) && nUnquoted < 0; ++nOther) {
        if (nOther != nRow && !pGroup->puts[nOther]->IsPlaceholder() && !pGroup->calls[nOther]->IsPlaceholder()
            && pPane->GetSeriesPool()->GetPoolStockKey(pGroup->puts[nOther]->szSymbol) != NULL)
            nUnquoted = nOther;
    }
    ASSERT_GE(nUnquoted, 0);
    CStockKey* pUnquoted = pPane->GetSeriesPool()->GetPoolStockKey(pGroup->puts[nUnquoted]->szSymbol);
    const int nUnquotedLast = pUnquoted->GetField(MU_FIELD_LAST);
    // The bid's mask bit is set along with ZN_NOVALUE, so the record takes the earlier bid away;
    // leaving the bit out would say nothing about the bid.
    quote(pGroup->puts[nUnquoted]->szSymbol, nUnquotedLast, ZN_NOVALUE, nUnquotedLast + 10);
    CString strBid;
    pUnquoted->GetFieldString(49, strBid);
    EXPECT_EQ(strBid, "--");
    pPane->RecalcArbitrage(FALSE, FALSE);
    for (int nField : {1000, 1001})
        EXPECT_EQ(values.at({nUnquoted, nField}), -2147483648.0) << nField;
}

namespace {

// Both sides of a series quoted around its last price.
void QuoteBothSides(CStockMgr& hub, CStockkeyPoolMgr* pPool, const char* pszSymbol, int nSpread)
{
    CStockKey* pKey = pPool->GetPoolStockKey(pszSymbol);
    // A symbol the pool does not hold is still sent, with a last price of 0 and quotes at minus
    // and plus the spread. Callers that need real prices must have its key in the pool.
    const int nLast = pKey != nullptr ? pKey->GetField(MU_FIELD_LAST) : 0;
    ZNSymbolNotify record = zultest::TradeRecord(pszSymbol, nLast);
    record.m_dwMask |= ZNFieldBit(ZNF_BID1) | ZNFieldBit(ZNF_ASK1);
    record.m_nValues[ZNF_BID1] = nLast - nSpread;
    record.m_nValues[ZNF_ASK1] = nLast + nSpread;
    hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
}

} // namespace

TEST_F(OptionPaneWndTest, TheFuturesComboChoosesTheFuturesTheDifferencesAndTheConversionsTake)
{
    // Without the columns there is nothing to choose.
    CTestOptionPane* pPlain = Open();
    ASSERT_NE(pPlain, nullptr);
    EXPECT_FALSE(pPlain->GetFuturesCombo()->IsWindowVisible());
    EXPECT_EQ(pPlain->GetArbitrageFutures().GetSize(), 0);

    CArbitragePane* pPane = Open<CArbitragePane>(1, 1, 800, [](CTestOptionPane* p) { p->m_data.SetShowArbitrage(1); });
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    const int nRow = pPane->FindAtTheMoneyRow();
    const SERIESREC* pCall = pGroup->calls[nRow];
    const SERIESREC* pPut = pGroup->puts[nRow];
    const CString strNear = pPut->strFutureID;
    ASSERT_EQ(strNear.Left(4), "FITX");
    // Puts another product in front of the same month and suffix: "FITX202701.TF" would become
    // "FIMTX202701.TF". The check above makes sure that the four characters cut off are the
    // product.
    const CString strMini = "FIMTX" + strNear.Mid(4);

    // The futures on the index in the series' month, the underlying's own first.
    const CStringArray& futures = pPane->GetArbitrageFutures();
    ASSERT_EQ(futures.GetSize(), 2);
    EXPECT_EQ(futures[0], pPane->GetFuturesID());
    EXPECT_EQ(futures[1], strMini);
    CMUCustomizeComboBox* pCombo = pPane->GetFuturesCombo();
    ASSERT_EQ(pCombo->GetCount(), 2);
    EXPECT_TRUE(pCombo->IsWindowVisible());
    EXPECT_EQ(pCombo->GetCurSel(), 0);
    // Combo entries and the futures array run in the same order, so the selected index picks the
    // symbol; the entry itself shows the name the hub knows it by.
    for (int i = 0; i < 2; ++i) {
        CString strName;
        ASSERT_TRUE(m_hub.LookUpSymbolString(2, futures[i], "", strName));
        EXPECT_EQ(ComboText(pCombo, i), strName);
    }
    CRect rcCombo;
    // The window rectangle is in screen coordinates and must be converted to the pane's before it
    // is compared with the strike column.
    pCombo->GetWindowRect(&rcCombo);
    pPane->ScreenToClient(&rcCombo);
    EXPECT_GE(rcCombo.left, pPane->GetStrikeColumnRect().right) << "after the middle column";

    // The mini futures: the differences and a conversion's futures leg take
    // it, and its point value sizes the option legs (50 over 50).
    pCombo->SetCurSel(1);
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(OPTION_FUTURES_COMBO_ID, CBN_SELENDOK),
        reinterpret_cast<LPARAM>(pCombo->GetSafeHwnd()));
    EXPECT_EQ(pPane->GetFuturesID(), strMini);
    EXPECT_EQ(pPane->GetMonthFuturesSymbol(), strMini);
    EXPECT_TRUE(pPane->IsFuturesSymbol(strMini));
    EXPECT_FALSE(pPane->IsFuturesSymbol(strNear));
    // Quotes on both option legs are needed for a synthetic price, and the futures get theirs
    // through a pool of the test's own below.
    for (const char* pszSymbol : {pCall->szSymbol, pPut->szSymbol})
        QuoteBothSides(m_hub, pPane->GetSeriesPool(), pszSymbol, 10);
    CStockkeyPoolMgr pool {0};
    pool.Init(ZUL_KEYPOOL_NAME);
    ASSERT_TRUE(pool.AddPoolStockKey(strMini, FALSE, TRUE, TRUE));
    QuoteBothSides(m_hub, &pool, strMini, 20);
    pPane->RecalcArbitrage(TRUE, FALSE);
    CString strBid;
    pool.GetPoolStockKey(strMini)->GetFieldString(49, strBid);
    const double dSynthetic = pPane->GetArbitrageValueMap()->at({nRow, 1000});
    // If a quote had been missing, the marker would stand here and the subtraction below would
    // compare nothing useful.
    ASSERT_NE(dSynthetic, -2147483648.0);
    EXPECT_DOUBLE_EQ(pPane->GetArbitrageValueMap()->at({nRow, 1001}), atof(strBid) - dSynthetic);
    OrderList list;
    ASSERT_TRUE(pPane->GetTable(FALSE)->BuildConversionOrders(1001, nRow - pPane->GetFirstLine(), &list.orders));
    ASSERT_EQ(list.orders.GetSize(), 3);
    EXPECT_EQ(list[2].GetSymbol(), strMini);
    // One lot each, where the same conversion against FITX takes four: the mini futures and the
    // option have the same point value.
    EXPECT_EQ(list[0].GetQuantity(), 1);
    EXPECT_EQ(list[1].GetQuantity(), 1);
}

TEST_F(OptionPaneWndTest, TheAtTheMoneyStrikeIsTheNearestToTheSpotAndItsSeriesTradesFreely)
{
    CTestOptionPane* pPane = Open(1, 1, 800, [](CTestOptionPane* p) { p->m_data.SetShowArbitrage(1); });
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    const int nRow = pPane->FindAtTheMoneyRow();
    ASSERT_GE(nRow, 0);
    // The strike is kept as the text of the call's terms, so the two are compared as strings.
    EXPECT_EQ(pPane->GetAtTheMoneyStrike(), pGroup->calls[nRow]->terms.szStrike);
    // The simulated market holds no series back: the differences have values.
    EXPECT_FALSE(pPane->IsAtTheMoneyStateSet());
    // The strike type shows months in its rows: no strike is nearest.
    CTestOptionPane* pByStrike = Open(2, 1);
    ASSERT_NE(pByStrike, nullptr);
    EXPECT_EQ(pByStrike->GetAtTheMoneyStrike(), "");
    EXPECT_FALSE(pByStrike->IsAtTheMoneyStateSet());
}

TEST_F(OptionPaneWndTest, AChangedDifferenceIsMarkedByItsBackColourOrByAFrame)
{
    CArbitragePane* pPane = Open<CArbitragePane>(1, 1, 800, [](CTestOptionPane* p) { p->m_data.SetShowArbitrage(1); });
    ASSERT_NE(pPane, nullptr);
    COptionQuoteTableWnd* pPuts = pPane->GetTable(FALSE);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    // An odd line: the even lines' stripe is the mark's colour in this style.
    const int nLine = 1;
    const int nRow = pPane->GetFirstLine() + nLine;
    // The first column after the quote columns, field 1000.
    const int nPos = static_cast<int>(std::size(kShippedOptionTitles));
    SERIESREC* pPut = pGroup->puts[nRow];
    ASSERT_FALSE(pPut->IsPlaceholder());
    // Gives the cell a known value to draw, so the cases differ in mark and setting alone.
    pPane->SetArbitrage(nRow, 1000, 5.0);
    // Scrolling comes before the rectangle is read, so that the rectangle is the place where the
    // cell is then drawn.
    pPuts->ScrollToColumn(nPos);
    CRect rcCell;
    ASSERT_TRUE(pPuts->GetCellRect(nLine, nPos, &rcCell));
    CRect rcClient;
    pPuts->GetClientRect(&rcClient);

    CDC dc;
    CBitmap bits;
    CDC* pScreen = CDC::FromHandle(::GetDC(nullptr));
    ASSERT_TRUE(dc.CreateCompatibleDC(pScreen));
    // The bitmap is made compatible with the screen. A new memory context holds a monochrome
    // bitmap, and one made to match it would lose the colours tested here.
    ASSERT_TRUE(bits.CreateCompatibleBitmap(pScreen, rcClient.Width(), rcClient.Height()));
    ::ReleaseDC(nullptr, pScreen->GetSafeHdc());
    CBitmap* pOld = dc.SelectObject(&bits);
    // A pixel left of the value text, inside the cell.
    const CPoint inside(rcCell.left + 3, rcCell.CenterPoint().y);
    const COLORREF crBack = pPane->GetColorSet()->GetColor(35);
    CSysParam* pParam = GetSysParam();
    // The setting belongs to the whole program, so its old value is put back after the loop.
    const BYTE bKept = pParam->GetShowDataUpdateBkClr();
    struct Case {
        int nFlash;
        BYTE bBackColour;
        BOOL bFilled;
    };
    // The cell is filled when it is marked and the back colour setting is on. Marked with the
    // setting off, or not marked at all, the pixel keeps another colour.
    for (const Case& c : {Case {1, 1, TRUE}, Case {1, 0, FALSE}, Case {0, 1, FALSE}}) {
        SCOPED_TRACE(testing::Message() << c.nFlash << "/" << static_cast<int>(c.bBackColour));
        pPut->nArbFlash[nPos] = c.nFlash;
        pParam->SetShowDataUpdateBkClr(c.bBackColour);
        pPuts->DrawTable(&dc);
        EXPECT_EQ(dc.GetPixel(inside.x, inside.y) == crBack, c.bFilled);
    }
    pParam->SetShowDataUpdateBkClr(bKept);
    // The bitmap is declared after the context and so destroyed before it; it must no longer be
    // selected by then.
    dc.SelectObject(pOld);
}

// Five strikes about the money: the inner value is what exercise at the
// future's price gives, the time value the rest of the last price, and the
// last price is Black's price at the volatility it implies; a key with no
// price given stands on its related key's.
TEST_F(OptionPaneWndTest, InnerAndTimeValuesOfFiveStrikesFollowBlacksFormula)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    const int nAtm = pPane->FindAtTheMoneyRow();
    // Two rows are needed on either side of the money for the loop from nAtm - 2 to nAtm + 2.
    ASSERT_GE(nAtm, 2);
    ASSERT_LT(static_cast<size_t>(nAtm + 2), pGroup->calls.size());
    CStockKey* pFuture = nullptr;
    CStockkeyPoolMgr pool(0);
    pool.Init(ZUL_KEYPOOL_NAME);
    const CString strFuture = pGroup->calls[static_cast<size_t>(nAtm)]->strFutureID;
    ASSERT_TRUE(pool.AddPoolStockKey(strFuture, FALSE, TRUE, TRUE));
    pFuture = pool.GetPoolStockKey(strFuture);
    ASSERT_NE(pFuture, nullptr);
    // One forward price serves the ten series below, and it must be above zero for Black's
    // formula.
    const double dForward = UnderlyingPrice(pFuture);
    ASSERT_GT(dForward, 0);
    for (int nRow = nAtm - 2; nRow <= nAtm + 2; ++nRow) {
        for (const SERIESREC* pSeries : {pGroup->calls[static_cast<size_t>(nRow)], pGroup->puts[static_cast<size_t>(nRow)]}) {
            CStockKey* pKey = pPane->GetSeriesPool()->GetPoolStockKey(pSeries->szSymbol);
            ASSERT_NE(pKey, nullptr) << pSeries->szSymbol;
            const BOOL bCall = pSeries->terms.nCall;
            const double dStrike = pKey->GetStrike();
            // The field is a whole number in price units; divided by the scale it is a price, so
            // 5500 at a scale of 100 is 55.0.
            const double dLast = static_cast<double>(pKey->GetField(MU_FIELD_LAST)) / pKey->GetScale();
            CString strInner;
            CString strTime;
            const double dInner = pKey->GetOptFieldString(OPTFIELD_INTRINSIC, NULL, dForward, strInner);
            const double dTime = pKey->GetOptFieldString(OPTFIELD_TIME_VALUE, NULL, dForward, strTime);
            // With a forward price of 18040 and a strike of 18000 the call's inner value is 40 and
            // the put's, held at zero, is 0. A call last traded at 55 then has a time value of 15.
            EXPECT_DOUBLE_EQ(dInner, std::max(bCall ? dForward - dStrike : dStrike - dForward, 0.0)) << pSeries->szSymbol;
            EXPECT_NEAR(dTime, dLast - dInner, 1e-9) << pSeries->szSymbol;
            // The same in the option's price units, the time value from that inner value.
            CString strInnerUnits;
            CString strTimeUnits;
            const int nInner = pKey->GetOptInnerValueFieldString(NULL, dForward, strInnerUnits);
            EXPECT_EQ(nInner, std::lround(dInner * pKey->GetScale())) << pSeries->szSymbol;
            EXPECT_EQ(strInnerUnits, strInner);
            // The time value method takes the inner value in price units: at a scale of 100, a
            // last price of 5500 less 4000 leaves 1500.
            EXPECT_EQ(pKey->GetOptTimeValueFieldString(nInner, strTimeUnits), pKey->GetField(MU_FIELD_LAST) - nInner);
            EXPECT_EQ(strTimeUnits, strTime);
            CString strRelated;
            // The no-value marker in place of a price makes the method use the related key, the
            // same futures, so the result must match the one from the given price.
            EXPECT_DOUBLE_EQ(pKey->GetOptFieldString(OPTFIELD_TIME_VALUE, pFuture, kNoValueDouble, strRelated), dTime);
            EXPECT_EQ(strRelated, strTime);

            CString strDays;
            // The field counts days, while the formula takes years of 365 days.
            const double dYears = pKey->GetOptFieldString(OPTFIELD_DAYS_LEFT, NULL, dForward, strDays) / 365.0;
            double dVolatility = 0;
            // The volatility is found from the last price, and a separate closed form then turns
            // it back into a price. Getting the last price again shows that the two agree on the
            // series' terms.
            ASSERT_TRUE(SimImpliedVolatility(SimBlackInput(dForward, dStrike, dYears, 0, bCall), dLast, &dVolatility));
            EXPECT_NEAR(ForwardClosedForm(dForward, dStrike, dYears, 0, dVolatility, bCall).dPrice, dLast, 1e-6)
                << pSeries->szSymbol;
        }
    }
}

// The settings sheet's strike order sorts the month shown again, keeping its
// selection and its rows; with the strikes selected the chain loads anew.
TEST_F(OptionPaneWndTest, TheSettingsStrikeOrderSortsTheShownMonthAgain)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // Selection, top row and row count are noted before the change, so the test can tell sorting
    // the shown month from loading it again.
    const int nSel = pPane->GetMonthCombo()->GetCurSel();
    const int nTop = pPane->GetCurGroup()->nTopRow;
    const size_t nRows = pPane->GetCurGroup()->calls.size();
    ASSERT_GT(nRows, 1u);
    EXPECT_LT(atof(pPane->GetCurGroup()->calls[0]->terms.szStrike), atof(pPane->GetCurGroup()->calls[1]->terms.szStrike));
    COptionModeData edited;
    edited.CopyFrom(&pPane->m_data);
    // Sort type 2 puts the highest strike first; the check above made sure that the month started
    // with the lowest.
    edited.SetPriceSortType(2);
    pPane->ApplyModeData(&edited);
    // The group is asked for again after the settings are applied, not kept from before.
    const CHAINGROUP* pGroup = pPane->GetCurGroup();
    ASSERT_NE(pGroup, nullptr);
    ASSERT_EQ(pGroup->calls.size(), nRows);
    for (size_t i = 0; i + 1 < nRows; ++i)
        EXPECT_GT(atof(pGroup->calls[i]->terms.szStrike), atof(pGroup->calls[i + 1]->terms.szStrike)) << i;
    EXPECT_EQ(pPane->GetMonthCombo()->GetCurSel(), nSel);
    EXPECT_EQ(pGroup->nTopRow, nTop);

    CTestOptionPane* pStrikes = Open(2);
    ASSERT_NE(pStrikes, nullptr);
    const int nStrikes = pStrikes->GetStrikeCount();
    // CopyFrom replaces the first pane's settings, its strike order included, so the order has to
    // be set again for this pane.
    edited.CopyFrom(&pStrikes->m_data);
    edited.SetPriceSortType(2);
    pStrikes->ApplyModeData(&edited);
    // The chain comes back with as many strikes as before and with a group selected.
    EXPECT_EQ(pStrikes->GetStrikeCount(), nStrikes);
    EXPECT_NE(pStrikes->GetCurGroup(), nullptr);
}
