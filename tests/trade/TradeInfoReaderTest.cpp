/*
 * Feeds short XML texts to the row readers and single values to the converters, and compares the
 * results exactly. Rows come back as pointers to heap-allocated string arrays in a list the caller
 * owns, so a read that yields rows is followed by TakeRows, which copies the texts, frees the
 * arrays and empties the list for the next read.
 */
#include "trade/TradeInfoReader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// OID differs from the other named entries only in its last number, 0; its value 9 in the first
// row below reaches no expected row, so a row has three texts, not four.
const INFO_FIELD kFields[] = {
    {0, "OrderNo", 1, 1},
    {1, "OID", 1, 0},
    {2, "Code", 1, 1},
    {3, "CodeMsg", 1, 1},
    {4, "", 0, 0},
};

std::vector<std::vector<std::string>> TakeRows(CPtrArray& rows)
{
    std::vector<std::vector<std::string>> texts;
    for (INT_PTR i = 0; i < rows.GetSize(); ++i) {
        // The list holds untyped pointers and RemoveAll does not delete them, so each array is
        // taken over here.
        std::unique_ptr<CStringArray> pRow(static_cast<CStringArray*>(rows[i]));
        std::vector<std::string> row;
        for (INT_PTR j = 0; j < pRow->GetSize(); ++j)
            row.emplace_back(static_cast<LPCTSTR>((*pRow)[j]));
        texts.push_back(row);
    }
    rows.RemoveAll();
    return texts;
}

} // namespace

// A disabled entry leaves no gap; a missing attribute is an empty text.
TEST(TradeInfoReaderTest, RowsTakeTheEnabledFieldsInOrder)
{
    CPtrArray rows;
    ASSERT_TRUE(ReadInfoData("<Info><Data><Row OrderNo='A1' OID='9' Code='0' CodeMsg='ok'/>"
                             "<Row OrderNo='A2' CodeMsg='x'/></Data></Info>",
        kFields, rows));
    EXPECT_EQ(TakeRows(rows), (std::vector<std::vector<std::string>>{{"A1", "0", "ok"}, {"A2", "", "x"}}));

    // TakeRows left the list empty, so the size check after these three calls shows that none of
    // them added a row.
    EXPECT_TRUE(ReadInfoData("<Info><Data/></Info>", kFields, rows)) << "no row is still an answer";
    EXPECT_FALSE(ReadInfoData("<Info/>", kFields, rows));
    EXPECT_FALSE(ReadInfoData("not <xml", kFields, rows));
    EXPECT_EQ(rows.GetSize(), 0);

    ASSERT_TRUE(ReadInfoDataSection("<Info><Data><Fills><F OrderNo='B1'/></Fills></Data></Info>", kFields, rows,
        "Fills"));
    EXPECT_EQ(TakeRows(rows), (std::vector<std::vector<std::string>>{{"B1", "", ""}}));
    EXPECT_FALSE(ReadInfoDataSection("<Info><Data/></Info>", kFields, rows, "Fills"));
    // This text cannot be an element name; the call must still answer false.
    EXPECT_FALSE(ReadInfoDataSection("<Info><Data/></Info>", kFields, rows, "]["));
}

TEST(TradeInfoReaderTest, ConversionsMapTheBrokeragesValues)
{
    const std::pair<const char*, int> markets[] = {{"", 0}, {"0", 0}, {"2", 2}, {"3", 999}, {"5", 9}, {"7", 11}};
    for (const auto& [pszText, nMarket] : markets)
        EXPECT_EQ(InfoMarketNo(pszText), nMarket) << pszText;
    EXPECT_EQ(InfoSmallCode("16"), 16);
    EXPECT_EQ(InfoSmallCode("17"), 0);
    EXPECT_EQ(InfoSide("B"), 'B');
    EXPECT_EQ(InfoSide("S"), 'S');
    // Case counts: a lower-case b is no buy and falls to 'N'.
    EXPECT_EQ(InfoSide("b"), 'N');
    EXPECT_TRUE(InfoIsValidDate(20261230));
    EXPECT_FALSE(InfoIsValidDate(0));
    EXPECT_EQ(InfoSymbolID("NOSUCH", 0), "NOSUCH") << "without the market the code stays";
    EXPECT_EQ(InfoSymbolID("2330", 99), "2330");
}
