/*
 * Checks the ordering of quote rows on plain vectors, without a window: the comparison for each
 * kind of sort key, the sections between sub-title rows, and the sorting and restoring of whole
 * lists. Rows are built one at a time from a value and a text, or from a layout string with one
 * character a row, which LayoutOf writes back for comparison. RestoreQuoteRowOrder runs before
 * SortQuoteRowSections because it settles where the sub-titles stand, and the sort then works
 * within the sections this leaves.
 */
#include "panes/quote/QuoteRow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Index and list position are set alike, so sort kinds 0 and 1 must order these rows the same way.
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
    // Every third value is NaN. NaN compares false with everything, which would break the strict
    // weak ordering std::sort requires if the comparison used it raw.
    for (int i = 0; i < 40; ++i)
        rows.push_back(Row(i, i % 3 == 0 ? std::nan("") : i));
    std::sort(rows.begin(), rows.end(), CQuoteRowLess(TRUE, 3));
    const std::vector<int> indexes = Indexes(rows);
    for (size_t i = 0; i + 1 < rows.size(); ++i) {
        // The check makes the same substitution, since EXPECT_GE fails on a NaN.
        const double a = std::isnan(rows[i].dSortValue) ? QUOTE_NO_SORT_VALUE : rows[i].dSortValue;
        const double b = std::isnan(rows[i + 1].dSortValue) ? QUOTE_NO_SORT_VALUE : rows[i + 1].dSortValue;
        EXPECT_GE(a, b) << i;
    }
    // 39 is a multiple of 3 and so a NaN, which leaves 38 as the largest value.
    EXPECT_EQ(indexes.front(), 38);
}

TEST(QuoteRowTest, OrdersByKind)
{
    const CQuoteRow fresh;
    // The value is negative on purpose: a new row counted as 0 would come first in descending
    // order and fail below.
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

namespace {

// Rows in list order: "S" is a sub-title row, a digit a symbol row with
// that value.
std::vector<CQuoteRow> RowsOf(const char* pszLayout)
{
    std::vector<CQuoteRow> rows;
    int nEntry = 0;
    int nTitle = 0;
    for (const char* p = pszLayout; *p != '\0'; ++p) {
        CQuoteRow row;
        // The list position counts sub-titles too, while nIndex below counts symbols alone: "S31"
        // gives positions 0, 1, 2 and symbol indexes 0 and 1.
        row.nListPos = static_cast<int>(rows.size());
        if (*p == 'S') {
            // Each sub-title gets its own multiple of the base, which sets it apart from the
            // symbol rows counted up from 0.
            row.nIndex = QUOTE_SUBTITLE_BASE * ++nTitle;
        } else {
            row.nIndex = nEntry++;
            row.dSortValue = *p - '0';
        }
        rows.push_back(row);
    }
    return rows;
}

// The reverse of RowsOf, for values of a single digit.
std::string LayoutOf(const std::vector<CQuoteRow>& rows)
{
    std::string text;
    for (const CQuoteRow& row : rows)
        text += row.IsSymbolRow() ? static_cast<char>('0' + static_cast<int>(row.dSortValue)) : 'S';
    return text;
}

} // namespace

TEST(QuoteRowTest, SectionsLieBetweenSubTitleRowsAndHoldTwoRowsOrMore)
{
    // A section is a pair of first and last row, both included. In "S31S2S45" the 3 and 1 are rows
    // 1 and 2, the lone 2 at row 4 makes no section, and 4 and 5 are rows 6 and 7.
    struct Case {
        const char* pszLayout;
        std::vector<std::pair<int, int>> sections;
    } cases[] = {
        {"", {}},
        {"3", {}},
        {"312", {{0, 2}}},
        {"S31S2S45", {{1, 2}, {6, 7}}},
        {"SS", {}},
        {"31S", {{0, 1}}},
    };
    for (const Case& c : cases) {
        std::vector<std::pair<int, int>> sections;
        GetQuoteRowSections(RowsOf(c.pszLayout), sections);
        EXPECT_EQ(sections, c.sections) << c.pszLayout;
    }
}

TEST(QuoteRowTest, SortingKeepsSubTitleRowsInPlaceOrGathersThemBehind)
{
    // Order 1 is descending and 2 ascending. With sub-titles kept, "S31S524" has the sections 31
    // and 524; descending, the first stays and the second becomes 542.
    struct Case {
        const char* pszLayout;
        int nOrder;
        BOOL bKeepSubTitles;
        const char* pszSorted;
    } cases[] = {
        {"S31S524", 1, TRUE, "S31S542"},
        {"S31S524", 2, TRUE, "S13S245"},
        // Without partial sorting the symbols sort as one section, both ways.
        {"S31S524", 1, FALSE, "54321SS"},
        {"S31S524", 2, FALSE, "12345SS"},
    };
    for (const Case& c : cases) {
        std::vector<CQuoteRow> rows = RowsOf(c.pszLayout);
        RestoreQuoteRowOrder(rows, c.nOrder == 1, c.bKeepSubTitles);
        SortQuoteRowSections(rows, c.nOrder, FALSE);
        EXPECT_EQ(LayoutOf(rows), c.pszSorted) << c.pszLayout << " order " << c.nOrder;
        // Restoring with sub-titles kept undoes both the sort and the gathering, so the list order
        // must survive in the rows themselves.
        RestoreQuoteRowOrder(rows, FALSE, TRUE);
        EXPECT_EQ(LayoutOf(rows), c.pszLayout);
    }
}
