/*
 * Feeds fixed-width report texts to a report line and checks the account, time, side, market,
 * quantity, price and key read back from them. Two builders lay out a securities text and a
 * futures text, so a test varies just the fields it is about. The parse call comes first, since
 * the getters answer from what it read; several return a number and fill a string passed in, so
 * both are checked in turn. The last test stands apart and checks text colours by style, column
 * and side.
 */
#include "panes/reports/MatchReportLine.h"

#include "base/TextUtil.h"
#include "panes/reports/MatchReportColor.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using MatchReportLineTest = CLanguagePackDesktop;

// A securities fill text of 77 characters.
std::string StockText(const char* pszKind, const char* pszAccount, char cMarket, char cCondition, char cSide,
    const char* pszPrice, const char* pszTime)
{
    // The text has no separators, so the widths alone place the fields:
    // 2+2+7+5+1+1+1+6+8+8+14+8+6+8 = 77. An argument of another width would shift the fields
    // behind it.
    std::string text = std::string("10") + pszKind + pszAccount + "Y1111" + cMarket + cCondition + cSide + "2330  "
        + pszPrice + "00001000" + std::string(14, ' ') + "20260105" + pszTime + "00000007";
    // EXPECT rather than ASSERT, because a fatal assertion needs a function returning void.
    EXPECT_EQ(text.size(), 77u);
    return text;
}

// A futures and options fill of 94 characters; leg 2 blank for one leg.
std::string FutOptText(const char* pszKind, const char* pszAccount, const char* pszLeg2, char cSide2,
    const char* pszPrice1, const char* pszPrice2, const char* pszTime)
{
    // The first leg is fixed as a B of TXFA6. The second symbol, side and price follow the first
    // price, and the quantity 0002 stands once for both legs.
    std::string text = std::string("11F") + pszKind + pszAccount + "F0001" + "B" + "0" + "R" + "0" + "TXFA6     "
        + "B" + pszPrice1 + pszLeg2 + cSide2 + pszPrice2 + "0002" + "     " + "20260105" + pszTime + "00000009";
    EXPECT_EQ(text.size(), 94u);
    return text;
}

TEST_F(MatchReportLineTest, ASecuritiesFillGivesItsTextsAndClasses)
{
    CMatchReportLine line;
    ASSERT_TRUE(line.ParseStockReport(StockText("00", "1111111", '0', '0', 'B', "00000000", "104702").c_str(), 0,
        "5650"));
    CString text;
    EXPECT_EQ(line.GetAccount(text), 1111111);
    EXPECT_EQ(text, "1111111");
    EXPECT_EQ(line.GetOrderNo(), "Y1111");
    EXPECT_EQ(line.GetTime(text), 104702);
    EXPECT_EQ(text, "10:47:02");
    EXPECT_EQ(line.GetKind(text), 0);
    EXPECT_TRUE(text.IsEmpty());
    EXPECT_EQ(line.GetLotKind(), 1);
    EXPECT_EQ(line.GetSide(text), 3);
    // Comparing with the string resources by number keeps the test independent of their wording.
    EXPECT_EQ(text, LoadResString(47473) + LoadResString(47475));
    EXPECT_EQ(line.GetMarket(), 3);
    EXPECT_EQ(line.GetQty(), 1000);
    EXPECT_EQ(line.GetSymbol(), "2330.TW");
    EXPECT_EQ(line.GetPriceText(), LoadResString(37229)) << "a zero price is the market price";
    EXPECT_EQ(line.GetSerial(), 7);
    // The key starts with the name given to the parse call and ends with the quantity 1000; the
    // serial 7 is not part of it.
    EXPECT_EQ(line.GetDedupKey(), "5650 1111111 Y1111 2330.TW 1 1000");
    EXPECT_TRUE(line.HasDedupKey("5650 1111111 Y1111 2330.TW 1 1000"));
}

TEST_F(MatchReportLineTest, EdgesOfTheSecuritiesLayout)
{
    CMatchReportLine line;
    // An account and a time of zeros give empty texts here, while the futures layout keeps them as
    // 0000000 and 00:00:00.
    ASSERT_TRUE(line.ParseStockReport(StockText("01", "0000000", '2', '3', 'S', "00061250", "000000").c_str(), 2,
        "RPT"));
    CString text;
    line.GetAccount(text);
    EXPECT_TRUE(text.IsEmpty()) << "account 0";
    line.GetTime(text);
    EXPECT_TRUE(text.IsEmpty()) << "time 0";
    EXPECT_EQ(line.GetMarket(), 1);
    EXPECT_EQ(line.GetQtyText().Left(1), "@") << "the odd-lot market";
    EXPECT_EQ(line.GetKind(text), 1);
    EXPECT_EQ(text, LoadResString(47456));
    EXPECT_EQ(line.GetSide(text), 4);
    EXPECT_EQ(text, LoadResString(47474) + LoadResString(47476));
    EXPECT_EQ(line.GetIndex(), 2);
    // A short text reads as padded with zero bytes.
    CMatchReportLine shortLine;
    // The text stops after its first four characters. The missing market character gives -1, not
    // the 3 that a '0' gives.
    ASSERT_TRUE(shortLine.ParseStockReport("1001", 0, "RPT"));
    EXPECT_EQ(shortLine.GetQty(), 0);
    EXPECT_EQ(shortLine.GetMarket(), -1);
    EXPECT_FALSE(shortLine.ParseFutOptReport(nullptr, 0, 0, "RPT"));
}

TEST_F(MatchReportLineTest, FuturesFillsGiveOneOrTwoLegs)
{
    const std::string one = FutOptText("01", "0000000", "          ", ' ', "0000012345", "          ", "000000");
    CMatchReportLine leg0;
    ASSERT_TRUE(leg0.ParseFutOptReport(one.c_str(), 0, 0, "RPTF"));
    CString text;
    leg0.GetAccount(text);
    EXPECT_EQ(text, "0000000");
    leg0.GetTime(text);
    EXPECT_EQ(text, "00:00:00");
    EXPECT_EQ(leg0.GetPrice(), 12345);
    EXPECT_EQ(leg0.GetQty(), 2);
    EXPECT_EQ(leg0.GetMarket(), 5);
    EXPECT_EQ(leg0.GetSide(text), 3);
    EXPECT_EQ(text, LoadResString(47473) + "(" + LoadResString(47461) + " " + LoadResString(47480) + ")");

    const std::string two = FutOptText("88", "0000001", "TXFB6     ", 'S', "0000001000", "0000003000", "093000");
    CMatchReportLine second;
    ASSERT_TRUE(second.ParseFutOptReport(two.c_str(), 1, 1, "RPTF"));
    EXPECT_TRUE(second.IsSecondLeg());
    EXPECT_EQ(second.GetLotKind(), 4);
    EXPECT_EQ(second.GetKind(text), 2);
    EXPECT_EQ(second.GetSide(text), 2);
    EXPECT_EQ(second.GetQty(), 2) << "kind 88 keeps both legs' quantities";
    // The futures key holds the account as the number 1 without its zeros, the symbol of the
    // parsed leg, and the serial 9 in place of a quantity.
    EXPECT_EQ(second.GetDedupKey(), "RPTF 1 F0001 TXFB6.TF 9");
    // Differs from the text above in its kind alone, 01 instead of 88. Its second leg then has no
    // price text and quantity 0, although the text holds price 3000 and quantity 2.
    const std::string plain = FutOptText("01", "0000001", "TXFB6     ", 'S', "0000001000", "0000003000", "093000");
    CMatchReportLine plainSecond;
    ASSERT_TRUE(plainSecond.ParseFutOptReport(plain.c_str(), 1, 1, "RPTF"));
    EXPECT_TRUE(plainSecond.GetPriceText().IsEmpty());
    EXPECT_EQ(plainSecond.GetQty(), 0);

    CMatchReportLine spread;
    ASSERT_TRUE(spread.ParseSpreadReport(two.c_str(), 0, "RPTF"));
    EXPECT_NE(spread.GetName().Find('/'), -1) << "both legs' names";
    EXPECT_FALSE(spread.GetPriceText().IsEmpty());
    EXPECT_EQ(spread.GetQty(), 2);
}

TEST_F(MatchReportLineTest, TextColoursFollowTheStyleTables)
{
    CMatchReportColor colors;
    struct Case {
        int nStyle, nColumn, nSide;
        COLORREF cr;
    };
    // Column 7 with side 1 appears under styles 0, 3 and 4 with three different colours. Style 6,
    // column 9 and column 0 have no entry of their own and give black.
    const Case cases[] = {
        { 0, 1, 1, RGB(255, 0, 0) }, { 0, 2, 2, RGB(0, 176, 52) }, { 0, 3, 3, RGB(235, 107, 118) },
        { 0, 5, 4, RGB(199, 225, 157) }, { 0, 4, 2, RGB(248, 244, 0) }, { 0, 7, 1, RGB(248, 244, 0) },
        { 0, 7, 2, RGB(255, 0, 255) }, { 2, 7, 3, RGB(0, 168, 235) }, { 1, 7, 4, RGB(152, 0, 52) },
        { 3, 6, 3, RGB(80, 203, 253) }, { 3, 7, 1, RGB(238, 16, 90) }, { 4, 7, 1, RGB(98, 98, 98) },
        { 5, 7, 3, RGB(255, 1, 255) }, { 5, 8, 0, RGB(0, 114, 188) }, { 6, 1, 1, RGB(0, 0, 0) },
        { 0, 9, 1, RGB(0, 0, 0) }, { 0, 0, 1, RGB(0, 0, 0) },
    };
    for (const Case& c : cases) {
        // One object serves the whole table, so a style must fully replace the one before it.
        colors.SetStyle(c.nStyle);
        EXPECT_EQ(colors.GetTextColor(c.nColumn, c.nSide), c.cr) << c.nStyle << " " << c.nColumn << " " << c.nSide;
    }
}

}
