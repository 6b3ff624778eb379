#include "panes/quote/QuoteRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

CQuoteRow Row(int nIndex, double dValue, const char* pszText = "")
{
    CQuoteRow row;
    row.nIndex = nIndex;
    row.nListPos = nIndex;
    row.dSortValue = dValue;
    row.strText = pszText;
    return row;
}

std::vector<int> Indexes(const std::vector<CQuoteRow>& rows)
{
    std::vector<int> indexes;
    for (const CQuoteRow& row : rows)
        indexes.push_back(row.nIndex);
    return indexes;
}

} // namespace

// A NaN among the values sorts as a row without a value.
TEST(QuoteRowTest, AValueSortTreatsNaNAsNoValue)
{
    std::vector<CQuoteRow> rows;
    for (int i = 0; i < 40; ++i)
        rows.push_back(Row(i, i % 3 == 0 ? std::nan("") : i));
    std::sort(rows.begin(), rows.end(), CQuoteRowLess(TRUE, 3));
    const std::vector<int> indexes = Indexes(rows);
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        const double a = std::isnan(rows[i].dSortValue) ? QUOTE_NO_SORT_VALUE : rows[i].dSortValue;
        const double b = std::isnan(rows[i + 1].dSortValue) ? QUOTE_NO_SORT_VALUE : rows[i + 1].dSortValue;
        EXPECT_GE(a, b) << i;
    }
    EXPECT_EQ(indexes.front(), 38);
}

TEST(QuoteRowTest, OrdersByKind)
{
    const CQuoteRow fresh;
    const CQuoteRow real = Row(1, -5.0, "abc");
    // A new row comes after every real value when descending.
    EXPECT_TRUE(CQuoteRowLess(TRUE, 3)(real, fresh));
    EXPECT_FALSE(CQuoteRowLess(TRUE, 3)(fresh, real));
    // Texts that differ only in case keep neither first.
    const CQuoteRow upper = Row(2, 0, "ABC");
    EXPECT_FALSE(CQuoteRowLess(FALSE, 2)(real, upper));
    EXPECT_FALSE(CQuoteRowLess(FALSE, 2)(upper, real));
    EXPECT_TRUE(CQuoteRowLess(FALSE, 2)(real, Row(3, 0, "abd")));
    EXPECT_TRUE(CQuoteRowLess(TRUE, 2)(Row(3, 0, "abd"), real));
    // List index and list position ignore the direction.
    EXPECT_TRUE(CQuoteRowLess(TRUE, 0)(real, upper));
    EXPECT_TRUE(CQuoteRowLess(TRUE, 1)(real, upper));
}
