/*
 * Checks how an order is classified, labelled, priced, timed and filled from outside records,
 * mostly by running tables of inputs against expected results. A numeric kind leads to a market,
 * and market, deal and trade type together decide the lot and unit an order reports. The import
 * tests build their source as objects or as raw records written at fixed offsets, then read back
 * the order's quantities and its indexed extra slots. Several tests seed an output or an order
 * with leftover values, so that a stale result can be told from a written one. The time test
 * changes the process-wide TZ setting and puts it back before it ends.
 */
#include "outside/muTrade/Order.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/CreditRecords.h"
#include "outside/muTrade/GroupOrder.h"
#include "outside/muTrade/OrderModify.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>

TEST(OrderTest, ProductKindsMapToMarketsCodesAndLots)
{
    // The kind is followed through the whole chain: kind 9 becomes the stock market, that market
    // gives 'S', and an order set to it reports lots of 1000. Kind 3 has no market, so it falls to
    // 0, a null code and a unit of 1.
    struct {
        int nKind;
        int nMarket;
        char cCode;
        int nUnit;
    } cases[] = {
        { 0, MUT_MARKET_STOCK, 'S', 1000 },
        { 9, MUT_MARKET_STOCK, 'S', 1000 },
        { 5, MUT_MARKET_FUTOPT, 'F', 1 },
        { 6, MUT_MARKET_FUTOPT, 'F', 1 },
        { 10, MUT_MARKET_FUTOPT, 'F', 1 },
        { 199, MUT_MARKET_FOREIGN, 'H', 100 },
        { 3, 0, '\0', 1 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        int nMarket = COrderUtil::Transform(c.nKind);
        EXPECT_EQ(nMarket, c.nMarket);
        EXPECT_EQ(COrderUtil::Convert(nMarket), c.cCode);
        COrder order;
        order.SetMarket(nMarket);
        EXPECT_EQ(order.GetVolUnit(), c.nUnit);
    }
    // A unit set on the order wins over the 1000 that its stock market would give.
    COrder odd;
    odd.SetMarket(MUT_MARKET_STOCK);
    odd.SetVolUnit(1);
    EXPECT_EQ(odd.GetVolUnit(), 1);
}

TEST(OrderTest, OptionAndFuturesIdsMerge)
{
    // A null separator means "/". With no option id the futures id stands alone, without a
    // separator, while two empty ids or a market other than futures and options fail.
    struct {
        int nMarket;
        const char* pszOpt;
        const char* pszFut;
        const char* pszSeparator;
        int nCode;
        const char* pszOut;
    } cases[] = {
        { MUT_MARKET_FUTOPT, "TXO", "202701", NULL, MUT_MERGE_OK, "TXO/202701" },
        { MUT_MARKET_FUTOPT, "TXO", "202701", "-", MUT_MERGE_OK, "TXO-202701" },
        { MUT_MARKET_FUTOPT, "", "TXFA7", NULL, MUT_MERGE_OK, "TXFA7" },
        { MUT_MARKET_FUTOPT, "", "", NULL, MUT_MERGE_FAILED, "" },
        { MUT_MARKET_STOCK, "TXO", "202701", NULL, MUT_MERGE_FAILED, "" },
    };
    for (const auto& c : cases) {
        // The seeded text shows that a failed merge empties the output instead of leaving the
        // caller's old value in it.
        CString out = "stale";
        EXPECT_EQ(COrder::MergeOptFutID(c.nMarket, c.pszOpt, c.pszFut, out, c.pszSeparator), c.nCode);
        EXPECT_EQ(out, c.pszOut);
    }
}

TEST(OrderTest, TwoLegOrdersMergeTheirLegs)
{
    // Deal 6 writes the shared product once, so FITX202701.TF and FITX202702.TF give
    // FITX202701/202702.TF, and it fails if the products differ or if a leg lacks its month or
    // market. Deal 3 keeps both legs whole and appends each side's letter, so a side of 0 fails
    // there. Deal 1 has no two-leg form.
    struct {
        int nDeal;
        const char* pszLeg1;
        int nSide1;
        const char* pszLeg2;
        int nSide2;
        int nCode;
        const char* pszOut;
    } cases[] = {
        { 6, "FITX202701.TF", 'B', "FITX202702.TF", 'S', MUT_MERGE_OK, "FITX202701/202702.TF" },
        { 6, "FITX202701.TF", 'S', "FIMTX202702.TF", 'B', MUT_MERGE_FAILED, "" },
        { 6, "FITX202701.TF", 'B', "FITX202702", 'S', MUT_MERGE_FAILED, "" },
        { 6, "FITX.TF", 'B', "FITX202702.TF", 'S', MUT_MERGE_FAILED, "" },
        { 3, "TXO202701C23000.TF", 'B', "TXO202701P22000.TF", 'S', MUT_MERGE_OK,
            "TXO202701C23000B/TXO202701P22000S.TF" },
        { 3, "TXO202701C23000.TF", 'B', "TXO202701P22000.TF", 0, MUT_MERGE_FAILED, "" },
        { 3, "TXO202701C23000.TF", 'B', "", 'S', MUT_MERGE_FAILED, "" },
        { 3, "TXO202701C23000.TF", 'B', "2330.TW", 'S', MUT_MERGE_FAILED, "" },
        { 1, "FITX202701.TF", 'B', "FITX202702.TF", 'S', MUT_MERGE_FAILED, "" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszOut);
        CString out = "stale";
        // The character buffer is only passed through: it must come back untouched on success and
        // on failure, and the result is read from the string alone.
        char buffer[8] = "kept";
        EXPECT_EQ(COrder::MergeOptFutID(out, buffer, c.nDeal, c.pszLeg1, c.nSide1, c.pszLeg2, c.nSide2), c.nCode);
        EXPECT_EQ(out, c.pszOut);
        EXPECT_STREQ(buffer, "kept");
    }
}

TEST(OrderTest, SymbolsShowWithOrWithoutTheirMarket)
{
    // The last argument asks for the market suffix, which also needs a market to show. An empty
    // symbol stays empty rather than becoming ".TW".
    EXPECT_EQ(COrderUtil::FormatSymbolString("2330", "TW", 1), "2330.TW");
    EXPECT_EQ(COrderUtil::FormatSymbolString("2330", "TW", 0), "2330");
    EXPECT_EQ(COrderUtil::FormatSymbolString("2330", "", 1), "2330");
    EXPECT_EQ(COrderUtil::FormatSymbolString("", "TW", 1), "");
    // A bare code counts as a Taiwan stock, as does one with .TW or .TWO, but the letter in 00631L
    // rules that one out.
    for (const char* stock : { "2330", "2330.TW", "6488.TWO", "00631L.TW" })
        EXPECT_EQ(COrderUtil::IsTWStockSymbol(stock), strcmp(stock, "00631L.TW") != 0) << stock;
    EXPECT_FALSE(COrderUtil::IsTWStockSymbol("0700.HK"));
    EXPECT_FALSE(COrderUtil::IsTWStockSymbol(NULL));
}

TEST(OrderTest, RealPricesRoundHalfAwayFromZero)
{
    // Halves move away from zero on both sides, so -2.5 gives -3. A value beyond the 32-bit range,
    // such as 3e9 against a limit of 2147483647, gives 0 and is not held at the limit.
    const struct {
        double dValue;
        LONG nLong;
    } cases[] = {{2.5, 3}, {-2.5, -3}, {2.4999, 2}, {-0.4, 0}, {1234567.5, 1234568}, {3e9, 0}, {-3e9, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(COrderUtil::Double2Long(c.dValue), c.nLong) << c.dValue;
}

TEST(OrderTest, VolumesNameTheirUnit)
{
    // Unit type 0 covers shares, contracts and no unit at all, so the type alone can't tell them
    // apart and the string is checked as well. For deal 0, trade types 1, 9 and 11 count in
    // shares.
    struct {
        int nDeal;
        int nTradeType;
        int nUnitType;
        const char* pszUnit;
        // Shares per shown unit of a Taiwan symbol; -1 not asked.
        int nVolUnit;
    } cases[] = {
        { 0, 0, 1, "張", 1000 },
        { 0, 2, 1, "張", 1000 },
        { 0, 1, 0, "股", 1 },
        { 0, 9, 0, "股", 1 },
        { 0, 11, 0, "股", 1 },
        { 5, 9, 0, "股", 1 },
        { 5, 0, 0, "股", 1 },
        { 4, 0, 0, "股", -1 },
        { 1, 5, 0, "口", -1 },
        { 3, 8, 0, "口", -1 },
        { 7, 0, 0, "", -1 },
    };
    for (const auto& c : cases) {
        COrder order;
        order.m_nDeal = c.nDeal;
        order.m_nTradeType = c.nTradeType;
        // The stock market's own lot is 1000, so the rows expecting 1 show that the deal or trade
        // type overrides it.
        order.SetMarket(MUT_MARKET_STOCK);
        EXPECT_EQ(order.GetVolUnitType(), c.nUnitType) << c.nDeal << "/" << c.nTradeType;
        EXPECT_EQ(order.GetVolUnitTypeString(), c.pszUnit) << c.nDeal << "/" << c.nTradeType;
        if (c.nVolUnit >= 0) {
            EXPECT_EQ(order.GetVolUnit(), c.nVolUnit) << c.nDeal << "/" << c.nTradeType;
        }
    }
    // The order of precedence ends here: trade type 9 would give 1, but a unit set explicitly
    // still wins.
    COrder own;
    own.m_nTradeType = 9;
    own.SetVolUnit(100);
    EXPECT_EQ(own.GetVolUnit(), 100) << "the order's own unit";
}

TEST(OrderTest, CopiesLeaveTheServiceInformationBehind)
{
    COrder order;
    // Any non-null address will do, because the test only compares the copies' pointers with null
    // and never reads through this one.
    order.m_pServiceInfo = reinterpret_cast<RUVServiceInfo*>(&order);
    order.m_strOrderNo = "A0001";
    COrder copy(order);
    COrder assigned;
    assigned = order;
    EXPECT_EQ(copy.m_strOrderNo, "A0001");
    EXPECT_EQ(assigned.m_strOrderNo, "A0001");
    EXPECT_EQ(static_cast<RUVServiceInfo*>(copy.m_pServiceInfo), nullptr);
    EXPECT_EQ(static_cast<RUVServiceInfo*>(assigned.m_pServiceInfo), nullptr);
}

// A date and hhmmss time is the local time mktime gives, in whichever zone
// the process is in, however the times before it ran; one across a change
// of the offset too. To the millisecond it is the calendar's own time.
TEST(OrderTest, ConvertedTimesAreTheLocalTimesOfTheZone)
{
    const char* pszOld = getenv("TZ");
    // The text is copied because a later setenv may invalidate what getenv returned. After that,
    // pszOld serves only to tell an unset TZ from an empty one.
    const std::string strOld = pszOld != nullptr ? pszOld : "";
    auto expected = [](int nDate, int nTime) {
        struct tm when {};
        // The packed numbers are split by division: 20261230 gives year 126 counted from 1900,
        // month 11 counted from 0, and day 30. Likewise 91530 gives 9, 15 and 30.
        when.tm_year = nDate / 10000 - 1900;
        when.tm_mon = nDate / 100 % 100 - 1;
        when.tm_mday = nDate % 100;
        when.tm_hour = nTime / 10000;
        when.tm_min = nTime / 100 % 100;
        when.tm_sec = nTime % 100;
        // A negative value leaves it to mktime to decide whether daylight time applies on that
        // date.
        when.tm_isdst = -1;
        return mktime(&when);
    };
    // The New York rows stop just short of the skipped and the repeated hour and resume after
    // them, since a time inside either has no single right answer. In the carrying rows, 96000 is
    // 9:60:00 and 95960 is 9:59:60, and both mean 10:00:00.
    const struct {
        int nDate;
        int nTime;
    } times[] = {
        {20261230, 90000}, {20261230, 91530}, {20261230, 95959}, {20261230, 100000}, {20261231, 91530},
        // Daylight time begins at 2:00 and ends at 2:00 in New York.
        {20260308, 15959}, {20260308, 30000}, {20260308, 31000}, {20261101, 5959}, {20261101, 20000},
        {20261101, 23000},
        // Minutes and seconds beyond their range carry over.
        {20261230, 96000}, {20261230, 95960},
        // An order's date between its times, as a row is read.
        {20261229, 0}, {20261229, 93015}, {20261229, 0}, {20261229, 101500}, {20261229, 93016}, {20261229, 0},
    };
    // Taipei comes round again after other zones, so an offset or day remembered from an earlier
    // zone would show up as a wrong time.
    for (const char* pszZone : {"Asia/Taipei", "America/New_York", "", "Asia/Taipei"}) {
        SCOPED_TRACE(pszZone);
        setenv("TZ", pszZone, 1);
        // Makes the C library take up the TZ value just set.
        tzset();
        // The second round starts from the last row's date rather than from a fresh state, which
        // exposes results that depend on the call before.
        for (int nRound = 0; nRound < 2; ++nRound) {
            for (const auto& t : times) {
                // Joins date and time into one readable number, 20261230090000 for the first row.
                // The LL factor is needed because the product doesn't fit in 32 bits.
                SCOPED_TRACE(t.nDate * 1000000LL + t.nTime);
                EXPECT_EQ(COrderUtil::ConvertTime(t.nDate, t.nTime), expected(t.nDate, t.nTime));
                const CTimeMs calendar(t.nDate / 10000, t.nDate / 100 % 100, t.nDate % 100, t.nTime / 10000,
                    t.nTime / 100 % 100, t.nTime % 100, 250);
                const CTimeMs converted = COrderUtil::ConvertTimeMS(t.nDate, t.nTime, 250);
                EXPECT_EQ(converted.GetTime().GetTime(), calendar.GetTime().GetTime());
                // A FILETIME is one 64-bit count split in two, so both halves must match for the
                // milliseconds to be right.
                EXPECT_EQ(converted.GetFileTime().dwLowDateTime, calendar.GetFileTime().dwLowDateTime);
                EXPECT_EQ(converted.GetFileTime().dwHighDateTime, calendar.GetFileTime().dwHighDateTime);
            }
        }
    }
    // A zero date means no time at all, whatever the time of day says.
    EXPECT_EQ(COrderUtil::ConvertTime(0, 90000), 0);
    // Puts the zone back for the tests that follow in this process. An unset TZ is removed again,
    // not set to an empty string.
    if (pszOld != nullptr)
        setenv("TZ", strOld.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(OrderTest, TradeTypesAndProxyOrderTypesAsTheListsShowThem)
{
    // The expected names are loaded by resource number, so the check follows the string table
    // instead of repeating its wording.
    const struct {
        int nTradeType;
        UINT nName;
    } names[] = { { 0, 37145 }, { 1, 38082 }, { 2, 37147 }, { 5, 61072 }, { 6, 61074 }, { 8, 61075 }, { 9, 37199 },
        { 10, 61073 }, { 11, 38080 } };
    for (const auto& c : names) {
        SCOPED_TRACE(c.nTradeType);
        EXPECT_EQ(COrderUtil::FormatTTString(c.nTradeType), CStrUtil::LoadResourceString(c.nName));
    }
    // The gaps between the known trade types, and numbers outside them, give an empty name.
    for (int nOther : { -1, 3, 4, 7, 12, 100 })
        EXPECT_TRUE(COrderUtil::FormatTTString(nOther).IsEmpty()) << nOther;

    // 7 and 8 fold into 1 and 2, while 9, 15 and the negative value fall back to 0. The other rows
    // pass through unchanged.
    const struct {
        int nProxy;
        int nOrderType;
    } types[] = { { 0, 0 }, { 1, 1 }, { 2, 2 }, { 6, 6 }, { 7, 1 }, { 8, 2 }, { 9, 0 }, { 10, 10 }, { 15, 0 },
        { 16, 16 }, { -3, 0 } };
    for (const auto& c : types)
        EXPECT_EQ(COrderUtil::ConvertZKP_OT(c.nProxy), c.nOrderType) << c.nProxy;
}

TEST(OrderTest, AFillsNetAndItsTimeToTheMillisecond)
{
    // The sign shows the direction of the money. The buy pays 500.5 * 2000 + 1426, giving
    // -1002426, and the sell receives 1001000 less 1426 and 3003, giving 996571.
    EXPECT_DOUBLE_EQ(COrderUtil::CalculateMatchNet('B', 500.5, 2000, 1426, 0), -(500.5 * 2000 + 1426));
    EXPECT_DOUBLE_EQ(COrderUtil::CalculateMatchNet('S', 500.5, 2000, 1426, 3003), 500.5 * 2000 - 1426 - 3003);

    const CTimeMs time = COrderUtil::ConvertTimeMS(20261231, 93015, 250);
    EXPECT_EQ(time.GetTime().GetTime(), COrderUtil::ConvertTime(20261231, 93015));
    EXPECT_EQ(time.GetMillis(), 250);
    EXPECT_EQ(COrderUtil::ConvertTimeMS(0, 93015, 250).GetTime().GetTime(), 0) << "no date, no time";
}

// A futures change takes any whole number for a spread or combination,
// whose price is its legs' difference, and only one above 0 for a contract.
TEST(OrderTest, AFuturesChangeTakesThePricesItsOrderCanHave)
{
    // Deals 1 and 2 need a price above 0, while 3 and 6 also take zero or less. Blanks around the
    // number are accepted, but empty text, trailing letters, "nan" and "inf" are refused.
    const struct {
        int nDeal;
        const char* pszValue;
        BOOL bTaken;
    } cases[] = {
        { 1, "17250", TRUE }, { 2, " 35.5 ", TRUE }, { 1, "0", FALSE }, { 2, "-1", FALSE }, { 6, "-12.5", TRUE },
        { 3, "0", TRUE }, { 1, "", FALSE }, { 6, "12x", FALSE }, { 6, "nan", FALSE }, { 1, "inf", FALSE },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszValue);
        COrder order;
        order.m_nDeal = c.nDeal;
        // A recognisable old price, which a refused change must leave in place.
        order.SetPrice(99);
        EXPECT_EQ(COrderModify::ApplyPrice(c.pszValue, order), c.bTaken);
        EXPECT_DOUBLE_EQ(order.GetPrice(), c.bTaken ? std::atof(c.pszValue) : 99.0);
    }
}

TEST(OrderTest, ImportOrderTakesAPositionAnOrderWithItsFillsOrAFill)
{
    CCredit credit;
    credit.strSymbol = "2454.TW";
    credit.nKind = MUT_CREDIT_SHORTSALE;
    credit.nQuantity = 2000;
    credit.dAmount1 = 131580;
    credit.dAmount2 = 146200;
    credit.dPrice = 73.1;
    credit.nDate = 20261229;
    credit.dRatio = 190;
    COrder order;
    // A leftover quantity that the import has to clear, since an order may be reused for one
    // import after another.
    order.m_nCancelQty = 7;
    ASSERT_TRUE(order.ImportOrder(credit));
    EXPECT_EQ(order.GetOrderType(), MUT_CREDIT_SHORTSALE);
    EXPECT_EQ(order.m_nMatchQty, 2000);
    EXPECT_DOUBLE_EQ(order.m_dMatchPrice, 73.1);
    EXPECT_EQ(order.m_tOrderTime, COrderUtil::ConvertTime(20261229, 0));
    EXPECT_EQ(order.m_anExt[MUT_EXT_COLLATERAL], 131580);
    EXPECT_EQ(order.m_anExt[MUT_EXT_GUARANTEE], 146200);
    EXPECT_DOUBLE_EQ(order.m_adExt[MUT_EXTD_SERVERRATIO], 190);
    EXPECT_EQ(order.m_nCancelQty, 0) << "nothing of the order before";

    // The order still holds the first import's time, so a 0 here shows that a missing date
    // overwrites it.
    credit.nDate = 0;
    ASSERT_TRUE(order.ImportOrder(credit));
    EXPECT_EQ(order.m_tOrderTime, 0);

    CGroupOrder group;
    group.order.SetSymbol("2330.TW");
    group.order.SetOrderNo("S0001");
    group.fills.resize(2);
    group.fills[1].m_nMatchQty = 1000;
    ASSERT_TRUE(order.ImportOrder(group));
    EXPECT_STREQ(order.GetOrderNo(), "S0001");
    // Stops the test on a wrong size, because the next check indexes the second fill.
    ASSERT_EQ(order.m_arFills.size(), 2u);
    EXPECT_EQ(order.m_arFills[1].m_nMatchQty, 1000);

    // The group's fills carry no symbol of their own here, and an import without one is refused,
    // so the copy is given one first.
    COrder fill = group.fills[1];
    fill.SetSymbol("2330.TW");
    ASSERT_TRUE(order.ImportOrder(fill));
    EXPECT_TRUE(order.m_arFills.empty());
    EXPECT_EQ(order.m_nMatchQty, 1000);

    // The refusal must come before any clearing. If the import reset the order first, the 1000
    // matched shares and the symbol would be lost.
    const COrder before = order;
    EXPECT_FALSE(order.ImportOrder(CCredit()));
    EXPECT_FALSE(order.ImportOrder(CGroupOrder()));
    EXPECT_FALSE(order.ImportOrder(COrder()));
    EXPECT_EQ(order.m_nMatchQty, before.m_nMatchQty) << "unchanged without a symbol";
    EXPECT_STREQ(order.GetSymbol(), "2330.TW");
}

namespace {

// Copies the bytes instead of casting the pointer, as a field's offset need not be aligned for a
// double.
void PutDouble(BYTE* pRecord, int nOffset, double dValue)
{
    std::memcpy(pRecord + nOffset, &dValue, sizeof dValue);
}

}

TEST(OrderTest, ASettledDealGivesTheSharesTheDepositoryMovedAndItsAmounts)
{
    // The record's quantity is unsigned in sense and its side gives the direction: side 1 brings
    // 2000 shares in, side 2 takes them out as -2000.
    struct {
        int nSide;
        int nMoved;
    } cases[] = { { 1, 2000 }, { 2, -2000 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nSide);
        ZKP_QUERYTRANS_RECORD record {};
        BYTE* p = record.data;
        ZKPPutText(p, ZKP_RTT_SYMBOL_OFFSET, ZKP_RTT_SYMBOL_SIZE, "2330.TW");
        ZKPPutInt(p, ZKP_RTT_DATE_OFFSET, 20261221);
        ZKPPutInt(p, ZKP_RTT_ORDERTYPE_OFFSET, 1);
        ZKPPutInt(p, ZKP_RTT_SIDE_OFFSET, c.nSide);
        ZKPPutInt(p, ZKP_RTT_QTY_OFFSET, 2000);
        PutDouble(p, ZKP_RTT_PRICE_OFFSET, 1500);
        // Net, value, fee, tax, interest, margin, loan, collateral, deposit, lending fee.
        const double amounts[] = { -1200000.5, 3000000000.0, 4275, 9000, 12, 0, 1800000, 0, 1204275, 0 };
        // The ten amounts lie next to each other, 8 bytes apart, so their order in the array is
        // the order of the record's fields.
        for (int i = 0; i < 10; ++i)
            PutDouble(p, ZKP_RTT_AMOUNTS_OFFSET + 8 * i, amounts[i]);
        COrder order;
        ASSERT_TRUE(order.ImportBookStockResData(&record));
        EXPECT_EQ(order.GetSymbol(), "2330.TW");
        EXPECT_EQ(order.GetOrderType(), 1);
        EXPECT_EQ(order.GetQuantity(), 2000);
        EXPECT_EQ(CTime(order.m_tOrderDate).Format("%Y/%m/%d"), "2026/12/21");
        EXPECT_DOUBLE_EQ(order.m_adExt[0], -1200000.5);
        long long nValue = 0;
        // The value takes up slots 4 and 5 together as one 64-bit number, so neither slot may be
        // used for anything else in such an order.
        std::memcpy(&nValue, &order.m_anExt[4], sizeof nValue);
        EXPECT_EQ(nValue, 3000000000LL) << "a value past 32 bits";
        EXPECT_EQ(order.m_anExt[2], 4275);
        EXPECT_EQ(order.m_anExt[7], 9000);
        EXPECT_EQ(order.m_anExt[10], 1800000);
        EXPECT_EQ(order.m_anExt[9], 1204275);
        EXPECT_EQ(order.m_anExt[6], c.nMoved);
    }
    ZKP_QUERYTRANS_RECORD empty {};
    COrder order;
    EXPECT_FALSE(order.ImportBookStockResData(&empty));
    EXPECT_FALSE(order.ImportBookStockResData(nullptr));
}

TEST(OrderTest, ACreditPositionKeepsEachAmountOpenedAndStillOpen)
{
    // The kind picks the pair of slots: kind 5 puts the opened and still open amounts in 1 and 2,
    // kind 6 in 3 and 4. Only kind 6 fills slot 12.
    struct {
        int nKind;
        int nOrderType;
        int nOpened;
        int nOpen;
        int nProceedsOpen;
    } cases[] = {
        { 5, 1, 1, 2, 0 },
        { 6, 2, 3, 4, 12 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nKind);
        ZKP_QUERYCREDIT_REC record {};
        BYTE* p = record.data;
        ZKPPutInt(p, ZKP_QC_KIND_OFFSET, c.nKind);
        ZKPPutInt(p, ZKP_QC_DATE_OFFSET, 20261221);
        ZKPPutText(p, ZKP_QC_SYMBOL_OFFSET, ZKP_QC_SYMBOL_SIZE, "2330.TW");
        ZKPPutInt(p, ZKP_QC_QTY_OFFSET, 4000);
        ZKPPutInt(p, ZKP_QC_OPENQTY_OFFSET, 3000);
        PutDouble(p, ZKP_QC_PRICE_OFFSET, 1000);
        PutDouble(p, ZKP_QC_AMOUNT_OFFSET, 2400000);
        PutDouble(p, ZKP_QC_DEPOSIT_OFFSET, 1600000);
        PutDouble(p, ZKP_QC_PROCEEDS_OFFSET, 4000000);
        PutDouble(p, ZKP_QC_INTEREST_OFFSET, 321.5);
        COrder order;
        ASSERT_TRUE(order.ImportBookCreditResData(&record));
        EXPECT_EQ(order.GetOrderType(), c.nOrderType);
        EXPECT_EQ(order.GetQuantity(), 4000);
        EXPECT_DOUBLE_EQ(order.GetPrice(), 1000);
        // 4000 opened less 3000 still open leaves 1000. The same 3000 / 4000 share scales the open
        // amounts, so 2400000 becomes 1800000 and 1600000 becomes 1200000.
        EXPECT_EQ(order.m_anExt[0], 1000) << "the shares repaid";
        EXPECT_EQ(order.m_anExt[c.nOpened], 2400000);
        EXPECT_EQ(order.m_anExt[c.nOpen], 1800000) << "three quarters still open";
        EXPECT_EQ(order.m_anExt[c.nOpened == 1 ? 3 : 1], 0) << "the other kind's amount";
        EXPECT_EQ(order.m_anExt[5], 1600000);
        EXPECT_EQ(order.m_anExt[6], 1200000);
        // For kind 6 both sums are added before scaling: (2400000 + 4000000) * 3 / 4 = 4800000.
        if (c.nProceedsOpen != 0)
            EXPECT_EQ(order.m_anExt[c.nProceedsOpen], 4800000) << "collateral and proceeds still open";
        else
            EXPECT_EQ(order.m_anExt[12], 0);
        // The interest is kept whole, not scaled to the part still open.
        EXPECT_DOUBLE_EQ(order.m_adExt[5], 321.5);
    }
    // With both quantities at 0 there is no ratio to take, and the open amount must come out as 0.
    // Unlike the price rounding, which gives 0 when out of range, this import holds 1e12 at
    // INT_MAX.
    ZKP_QUERYCREDIT_REC record {};
    ZKPPutText(record.data, ZKP_QC_SYMBOL_OFFSET, ZKP_QC_SYMBOL_SIZE, "2330.TW");
    PutDouble(record.data, ZKP_QC_AMOUNT_OFFSET, 1e12);
    COrder order;
    ASSERT_TRUE(order.ImportBookCreditResData(&record));
    EXPECT_EQ(order.m_anExt[1], INT_MAX) << "an amount past 32 bits is held at the bound";
    EXPECT_EQ(order.m_anExt[2], 0) << "no shares, nothing open";
}
