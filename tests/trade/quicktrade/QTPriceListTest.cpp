// The ladder's price lists on a grid of one step: between the limits,
// locked around the best bid and ask, and without limits around the
// current price.
#include "trade/quicktrade/QTPriceList.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// Prices in tenths, a step of 0.5.
class CHalfSteps : public CQTPriceSteps {
public:
    int StepDown(int p) const override { return p - 5; }
    int StepUp(int p) const override { return p + 5; }
    int StepDown1(int p) const override { return p - 5 <= 0 ? 0 : p - 5; }
    int StepUp1(int p) const override { return p + 5; }
};

QTLADDERQUOTE Quote(int nUp, int nDown, int nCurrent, int nBid, int nAsk)
{
    QTLADDERQUOTE quote;
    quote.nUp = nUp;
    quote.nDown = nDown;
    quote.nCurrent = nCurrent;
    quote.nBid1 = nBid;
    quote.nAsk1 = nAsk;
    return quote;
}

TEST(QTPriceList, ListsBetweenTheLimitsOrAroundTheMarket)
{
    const struct {
        const char* pszCase;
        QTLADDERQUOTE quote;
        BOOL bLock;
        int nRows;
        int nCurRow;
        // Rows and the price each shows.
        std::vector<std::pair<int, int>> rows;
    } cases[] = {
        {"limits", Quote(1100, 900, 1000, 995, 1000), FALSE, 42, 20, {{0, 1100}, {1, 1095}, {20, 1000}, {40, 900}, {41, 0}}},
        {"locked", Quote(1100, 900, 1000, 1000, 1005), TRUE, 42, -1,
            {{0, 0}, {1, 0}, {2, 1095}, {19, 1010}, {20, 1005}, {21, 1000}, {22, 995}, {40, 905}, {41, 0}}},
        {"locked bid only", Quote(1100, 900, 1000, 1000, 0), TRUE, 42, -1, {{19, 1005}, {20, 1000}, {21, 995}}},
        {"locked without a quote", Quote(1100, 900, 0, 0, 0), TRUE, 42, -1, {{0, 1100}, {41, 0}}},
        {"no limits", Quote(0, 0, 500, 0, 0), FALSE, 101, 49, {{0, 745}, {48, 505}, {49, 500}, {50, 495}, {99, 250}, {100, 0}}},
        {"no limits, locked", Quote(0, 0, 500, 495, 500), TRUE, 101, 49, {{49, 500}, {50, 495}, {51, 490}}},
        {"limits the wrong way", Quote(900, 1100, 500, 0, 0), FALSE, 101, 49, {{49, 500}}},
        {"no price at all", Quote(0, 0, 0, 0, 0), FALSE, 101, 0, {{0, 0}, {49, 0}, {100, 0}}},
        {"steps run out at zero", Quote(0, 0, 100, 0, 0), FALSE, 101, 49, {{68, 5}, {69, 0}, {99, 0}}},
    };
    for (const auto& c : cases) {
        CQTPriceList list;
        EXPECT_TRUE(list.Build(c.quote, CHalfSteps(), c.bLock)) << c.pszCase;
        ASSERT_EQ(list.GetRowCount(), c.nRows) << c.pszCase;
        if (c.nCurRow >= 0) {
            EXPECT_EQ(list.GetCurPriceRow(), c.nCurRow) << c.pszCase;
        }
        for (const auto& row : c.rows)
            EXPECT_EQ(list.GetAt(row.first), row.second) << c.pszCase << " row " << row.first;
    }
}

TEST(QTPriceList, AListWithoutLimitsStaysPutUnlessLocked)
{
    CQTPriceList list;
    ASSERT_TRUE(list.Build(Quote(0, 0, 500, 0, 0), CHalfSteps(), FALSE));
    // The market moved: the rows stay where they are.
    EXPECT_FALSE(list.Build(Quote(0, 0, 600, 0, 0), CHalfSteps(), FALSE));
    EXPECT_EQ(list.GetAt(49), 500);
    EXPECT_EQ(list.FindRow(600), 29);
    EXPECT_EQ(list.FindRow(501), -1);
    EXPECT_TRUE(list.Build(Quote(0, 0, 600, 0, 0), CHalfSteps(), TRUE));
    EXPECT_EQ(list.GetAt(49), 600);
    // Limits come: the list is laid again, and again at every quote.
    EXPECT_TRUE(list.Build(Quote(1100, 900, 1000, 0, 0), CHalfSteps(), FALSE));
    EXPECT_FALSE(list.Build(Quote(1100, 900, 1010, 0, 0), CHalfSteps(), FALSE));
    EXPECT_EQ(list.GetCurPriceRow(), 18);
}

} // namespace
