/*
 * Checks the texts that CActReportBuilder::Build writes into a CActReportContent for an order: the
 * headline, the second and third lines and the time. Most expected strings are put together from
 * the language pack through Res and Fmt, so the cases pin which pack text is chosen and where it
 * stands, not its wording. StockOrder and FuturesOrder give a complete order, and a case changes a
 * few fields before Build sees it. The formats of the packs are tested on their own, because the
 * arguments are right only while a format keeps its conversions in the same order.
 */
#include "frame/ActReportBuilder.h"

#include "base/TextUtil.h"
#include "outside/muTrade/Order.h"
#include "trade/RUVServiceInfo.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstdarg>
#include <functional>
#include <string>

namespace {

class ActReportBuilderTest : public CLanguagePackDesktop { };

// Nothing checks the arguments against the pack's format, as they pass through C varargs. A
// CString must therefore be cast to LPCTSTR, and the order must be that of the conversions: 58104
// takes a number and then three texts.
CString Fmt(UINT nID, ...)
{
    va_list args;
    va_start(args, nID);
    CString strText;
    strText.FormatV(LoadResString(nID), args);
    va_end(args);
    return strText;
}

CString Res(UINT nID)
{
    return LoadResString(nID);
}

// A board-lot order of 1000 shares of 2330 at 580.5.
COrder StockOrder(int nFlags)
{
    COrder order;
    // The deal number decides which layout Build uses: 0 here, 1 for the futures order and 4 for
    // the second display, while 7 is refused.
    order.m_nDeal = 0;
    order.m_nReportFlags = nFlags;
    order.SetAccount("9801234");
    order.m_strTSID = "SIM1";
    order.m_strOrderNo = "A0001";
    order.m_strSymbol = "2330";
    order.m_strSymbolSuffix = "TW";
    order.m_nBS = 'B';
    order.m_nQty = 1000;
    order.m_dPrice = 580.5;
    // The 120 milliseconds appear in the time text as 09:30:05.120.
    order.m_tmReport = CTimeMs(2026, 12, 18, 9, 30, 5, 120);
    return order;
}

COrder FuturesOrder(int nFlags)
{
    // Account, order number, side, price and time carry over from the stock order, so just the
    // fields set below tell the two apart.
    COrder order = StockOrder(nFlags);
    order.m_nDeal = 1;
    order.m_strSymbol = "FITX202701";
    order.m_strSymbolSuffix = "TF";
    order.m_nQty = 3;
    order.SetTimeInForce('R');
    return order;
}

// What the server's and the branches' texts give, with an empty status text.
TEST_F(ActReportBuilderTest, HeadlinesAndQuantitiesFollowTheFirstMatchingFlag)
{
    const CString strLots = "張";
    // These two texts stand before the symbol in the stock lines; the futures line puts 50355 in
    // front of them.
    const CString strKind = Res(37201) + Res(37279);
    // An empty head or line3 marks a part that the loop does not compare. It does not mean that
    // Build must leave that part empty.
    struct Case {
        const char* name;
        std::function<COrder()> order;
        CString head;
        CString line3;
    };
    const Case cases[] = {
        {"a full fill", [] {
             COrder o = StockOrder(MUT_RPT_FILL);
             o.m_nMatchQty = 1000;
             return o;
         },
            Res(37256), "\n" + strKind + " 2330.TW " + Fmt(58104, 1000, (LPCTSTR)strLots, "580.5", (LPCTSTR)Res(41055))},
        {"a part fill", [] {
             // With 400 of 1000 matched the headline is 37257 instead of 37256, and the line shows
             // the 400 matched, not the 1000 ordered.
             COrder o = StockOrder(MUT_RPT_FILL);
             o.m_nMatchQty = 400;
             return o;
         },
            Res(37257), "\n" + strKind + " 2330.TW " + Fmt(58104, 400, (LPCTSTR)strLots, "580.5", (LPCTSTR)Res(41055))},
        {"a status text wins", [] {
             // Flags and quantities equal those of the full fill, so the status text alone
             // accounts for the other headline.
             COrder o = StockOrder(MUT_RPT_FILL);
             o.m_nMatchQty = 1000;
             o.m_strStatusName = "交易所回覆";
             return o;
         },
            "交易所回覆", CString()},
        {"-200 failed shows the decrease", [] {
             // The change of -200 is written as 200 after the word 37244, followed by the order's
             // own quantity of 1000.
             COrder o = StockOrder(MUT_RPT_ORDER | MUT_RPT_QTYCHANGE | MUT_RPT_FAILED);
             o.m_nChangeQty = -200;
             return o;
         },
            Res(37251) + Res(37169),
            "\n" + strKind + " 2330.TW "
                + Fmt(58106, (LPCTSTR)Res(37244), 200, (LPCTSTR)strLots, 1000, (LPCTSTR)strLots)},
        {"+200 failed shows no quantity", [] {
             // The flags are those of the case before and only the sign differs. The line then
             // stops after the symbol, with its blank still there.
             COrder o = StockOrder(MUT_RPT_ORDER | MUT_RPT_QTYCHANGE | MUT_RPT_FAILED);
             o.m_nChangeQty = 200;
             return o;
         },
            CString(), "\n" + strKind + " 2330.TW "},
        {"a futures cancel of nothing keeps its blanks", [] {
             // The symbol appears without its TF suffix, and the blank at the end belongs to the
             // expected text, so trimming the line would fail here.
             COrder o = FuturesOrder(MUT_RPT_ORDER | MUT_RPT_CANCEL);
             o.SetCondition(0);
             return o;
         },
            Res(37250) + Res(37168), "\n" + Res(50355) + Res(37201) + Res(37279) + " FITX202701 "},
        {"a quantity change with a fill is a quantity change", [] {
             // Both flags are set, and the headline 37251 shows that the quantity change is looked
             // at before the fill. Without the failed flag its second half is 37168, not 37169.
             COrder o = StockOrder(MUT_RPT_QTYCHANGE | MUT_RPT_FILL);
             o.m_nChangeQty = 100;
             return o;
         },
            Res(37251) + Res(37168), CString()},
        {"a market order at 0 shows the market price", [] {
             // Price 0 with price type 4 puts the text 37229 where the number would be, and the
             // last argument becomes empty instead of 41055.
             COrder o = StockOrder(MUT_RPT_ORDER | MUT_RPT_NEW | MUT_RPT_FAILED);
             o.m_dPrice = 0.0;
             o.m_nPriceType = 4;
             return o;
         },
            Res(37254) + Res(37169), "\n" + strKind + " 2330.TW " + Fmt(58104, 1000, (LPCTSTR)strLots, (LPCTSTR)Res(37229), "")},
        {"a second display's new order ends with a line break", [] {
             // This layout has no line break in front. It puts the quantity on a line of its own
             // through 37266, with the price unit as the last argument.
             COrder o = StockOrder(MUT_RPT_ORDER | MUT_RPT_NEW);
             o.m_nDeal = 4;
             o.m_vDisplay = false;
             o.m_strPriceUnit = "HKD";
             return o;
         },
            Res(37254) + Res(37168),
            Res(37143) + "    2330.TW\n" + Fmt(37266, 1000, "580.5", "HKD") + "\n"},
    };
    for (const Case& c : cases) {
        // A new content for each case keeps a text left by the case before from passing as this
        // one's.
        CActReportContent content;
        ASSERT_TRUE(CActReportBuilder::Build(c.order(), content)) << c.name;
        if (!c.head.IsEmpty()) {
            EXPECT_EQ(content.m_strHead, c.head) << c.name;
        }
        if (!c.line3.IsEmpty()) {
            EXPECT_EQ(content.m_strLine3, c.line3) << c.name;
        }
    }
}

TEST_F(ActReportBuilderTest, LineBreaksTimeAndUnknownTypes)
{
    CActReportContent content;
    ASSERT_TRUE(CActReportBuilder::Build(StockOrder(MUT_RPT_ORDER | MUT_RPT_CANCEL), content));
    EXPECT_EQ(content.m_strLine2, "\n9801234 A0001");
    EXPECT_EQ(content.m_strTime, "09:30:05.120");

    COrder twoLegs = FuturesOrder(MUT_RPT_ORDER | MUT_RPT_CANCEL);
    twoLegs.m_nTradeType = 8;
    // The content of the first report is passed in again, so Build has to replace the second line,
    // not add to it.
    ASSERT_TRUE(CActReportBuilder::Build(twoLegs, content));
    EXPECT_EQ(content.m_strLine2, "9801234 A0001") << "trade type 8 has the shorter line";

    // The order still carries A0001, but the second line of a failed new order gives the account
    // alone.
    COrder failedNew = StockOrder(MUT_RPT_ORDER | MUT_RPT_NEW | MUT_RPT_FAILED);
    ASSERT_TRUE(CActReportBuilder::Build(failedNew, content));
    EXPECT_EQ(content.m_strLine2, "\n9801234");

    COrder unknown = StockOrder(MUT_RPT_FILL);
    unknown.m_nDeal = 7;
    unknown.m_tmReport = CTimeMs(2026, 12, 18, 13, 1, 2, 0);
    CActReportContent none;
    // A refused order still gets its time, so a caller must go by the return value and not by
    // whether the content is empty.
    EXPECT_FALSE(CActReportBuilder::Build(unknown, none));
    EXPECT_EQ(none.m_strTime, "13:01:02") << "no milliseconds when there are none";
    EXPECT_TRUE(none.m_strHead.IsEmpty());
}

// The conversions of a pack text, in order: "d" for %d, "s" for %s.
std::string Conversions(const std::string& text)
{
    std::string conversions;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%')
            continue;
        // Flags, width and precision are skipped, so "%-5d" and "%d" both give "d". Length
        // modifiers are not: "%ld" would give "l".
        size_t j = text.find_first_not_of("-+ #0123456789.", i + 1);
        if (j == std::string::npos)
            break;
        // A doubled percent sign prints itself and takes no argument, so it adds nothing.
        if (text[j] != '%')
            conversions += text[j];
        // Going on from the conversion character keeps the second sign of "%%" from being read as
        // the start of another conversion.
        i = j;
    }
    return conversions;
}

TEST_F(ActReportBuilderTest, EveryPackFormatTakesItsArgumentsInOrder)
{
    struct Format {
        UINT id;
        const char* arguments;
    };
    // One letter stands for each argument, in the order a caller has to pass them. An entry must
    // change together with the calls that use its format.
    const Format formats[] = {
        {37044, "s"}, {37265, "dssdd"}, {37266, "dss"}, {37267, "dss"}, {37268, "ds"}, {58104, "dsss"},
        {58105, "ds"}, {58106, "sdsds"}, {58107, "dss"}, {58108, "d"}, {58109, "dd"}, {58111, "dss"},
        {58112, "dss"}, {58113, "dss"}, {58114, "d"}, {58116, "sss"},
    };
    for (const char* pszPack : {"muVersion", "muVersionTWCN"}) {
        HMODULE hPack = ::LoadLibrary(pszPack);
        ASSERT_NE(hPack, nullptr) << pszPack;
        for (const Format& format : formats) {
            char szFormat[256] = {};
            // LoadString returns the number of characters copied, so 0 means that the pack lacks
            // the text.
            ASSERT_GT(::LoadString(hPack, format.id, szFormat, sizeof(szFormat)), 0) << pszPack << " " << format.id;
            EXPECT_EQ(Conversions(szFormat), format.arguments) << pszPack << " " << format.id;
        }
        ::FreeLibrary(hPack);
    }
}

// The service's price format and source names; without the service's
// information the price stays empty.
TEST_F(ActReportBuilderTest, PricesAndSourcesComeFromTheOrdersService)
{
    RUVServiceInfo* pInfo = GetTSServiceInfo("SIM1");
    ASSERT_NE(pInfo, nullptr);
    EXPECT_EQ(GetTSServiceInfo(""), nullptr);
    // Format 3 gets one decimal, which turns 580.46 into 580.5 in the first case below.
    pInfo->SetPriceDecimals(3, 1);
    pInfo->SetSourceName(1, 'W', "Web");
    // The same letter has another name in list 2, so a lookup in the wrong list would show "App"
    // instead of "Web".
    pInfo->SetSourceName(2, 'W', "App");
    const CString strKind = Res(37201) + Res(37279);
    const CString strQty = Fmt(58104, 1000, "張", "580.5", (LPCTSTR)Res(41055));
    struct Case {
        const char* name;
        const char* tsid;
        int nFormat;
        double dPrice;
        char cSource;
        CString line3;
    };
    const Case cases[] = {
        {"format 3, one decimal", "SIM1", 3, 580.46, '\0', "\n" + strKind + " 2330.TW " + strQty},
        {"a source of list 1", "SIM1", 0, 580.5, 'W', "\n" + strKind + " 2330.TW " + strQty + " Web"},
        {"a source not listed", "SIM1", 0, 580.5, 'X', "\n" + strKind + " 2330.TW " + strQty},
        {"no service", "", 0, 580.5, 'W',
            "\n" + strKind + " 2330.TW " + Fmt(58104, 1000, "張", "", (LPCTSTR)Res(41055))},
    };
    for (const Case& c : cases) {
        COrder order = StockOrder(MUT_RPT_FILL);
        order.m_nMatchQty = 1000;
        order.m_strTSID = c.tsid;
        order.m_nPriceFormat = c.nFormat;
        order.m_dPrice = c.dPrice;
        order.m_chSource = c.cSource;
        CActReportContent content;
        ASSERT_TRUE(CActReportBuilder::Build(order, content)) << c.name;
        EXPECT_EQ(content.m_strLine3, c.line3) << c.name;
    }
    // The decimals and source names were set on information held outside the fixture, so they are
    // cleared before another test runs.
    ResetTSServiceInfo();
}

} // namespace
