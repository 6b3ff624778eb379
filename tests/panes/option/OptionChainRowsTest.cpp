#include "panes/option/OptionPaneWnd.h"

#include "tests/panes/option/OptionPaneDesktop.h"
#include "tests/panes/option/TestOptionPane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

using zultest::CTestOptionPane;

class OptionChainRowsTest : public COptionPaneDesktop {};

constexpr double kNoneValue = -2147483648.0;

double kNone()
{
    return kNoneValue;
}

std::unique_ptr<SERIESREC> Series(const char* pszTerms, int nRow = 0)
{
    auto p = std::make_unique<SERIESREC>();
    EXPECT_TRUE(ParseSeriesAttributes(pszTerms, &p->terms)) << pszTerms;
    p->nRow = nRow;
    snprintf(p->szSymbol, sizeof(p->szSymbol), "S%d", nRow);
    return p;
}

} // namespace

// Strikes file as numbers on the finer scale (12.5 and 12.50 are one, 9.5
// stands below 10 and 95.5 below 100), months by label and kind without
// regard to case, a month without a kind under "W6".
TEST_F(OptionChainRowsTest, SeriesFileUnderTheirStrikeAndMonth)
{
    CTestOptionPane pane(1, 1);
    std::vector<std::unique_ptr<SERIESREC>> series;
    for (const char* pszTerms : {"V1=202406;V2=F4;V3=100;V4=C", "V1=202406;V2=f4;V3=12.5;V4=P", "V1=202406;V2=F4;V3=12.50;V4=C",
             "V1=202406;V2=F4;V3=95.5;V4=C", "V1=202407;V2=G4;V3=10;V4=C;V5=W;V6=2", "V1=202406;V2=F4;V3=9.5;V4=P"}) {
        series.push_back(Series(pszTerms, static_cast<int>(series.size())));
        pane.AddSeriesToMonth(series.back().get());
        pane.AddSeriesToStrike(series.back().get());
    }
    std::vector<std::string> strikes;
    for (const STRIKEREC* p : pane.GetStrikes())
        strikes.emplace_back(p->szStrike);
    EXPECT_EQ(strikes, (std::vector<std::string> {"9.5", "10", "12.5", "95.5", "100"}));
    EXPECT_EQ(pane.GetStrikes()[2]->calls.size(), 1u);
    EXPECT_EQ(pane.GetStrikes()[2]->puts.size(), 1u);

    std::vector<std::string> months;
    for (const MONTHREC* p : pane.GetMonths())
        months.push_back(std::string(p->szLabel) + "|" + p->szKind);
    EXPECT_EQ(months, (std::vector<std::string> {"202406/F4|W6", "202407/G4|W2"}));
    EXPECT_EQ(pane.GetMonths()[0]->calls.size() + pane.GetMonths()[0]->puts.size(), 5u);

    MONTHREC* pMonth = NULL;
    int nAt = -1;
    const auto pLater = Series("V1=202408;V2=H4;V3=100;V4=C");
    EXPECT_FALSE(pane.FindMonthRecord(pLater.get(), &pMonth, &nAt));
    EXPECT_EQ(nAt, 2);
    STRIKEREC* pStrike = NULL;
    const auto pBetween = Series("V1=202406;V2=F4;V3=50;V4=C");
    EXPECT_FALSE(pane.FindStrikeRecord(pBetween.get(), &pStrike, &nAt));
    EXPECT_EQ(nAt, 3);
    const auto pSame = Series("V1=202406;V2=F4;V3=100.0;V4=P");
    ASSERT_TRUE(pane.FindStrikeRecord(pSame.get(), &pStrike, &nAt));
    EXPECT_EQ(nAt, 4);
}

// Equal strikes compare equal both ways: an unstable sort of many of them
// stays within its range, a stable one keeps them in their order.
TEST_F(OptionChainRowsTest, ASortOfManyEqualStrikesKeepsItsRangeAndOrder)
{
    std::vector<std::unique_ptr<SERIESREC>> series;
    std::vector<SERIESREC*> rows;
    for (int i = 0; i < 200; ++i) {
        const std::string terms = "V1=202406;V2=F4;V3=" + std::to_string(100 * (i % 4)) + ";V4=C";
        series.push_back(Series(terms.c_str(), i));
        rows.push_back(series.back().get());
    }
    EXPECT_EQ(CompareStrikeDescending(rows[0], rows[4]), 0);
    EXPECT_EQ(CompareStrikeAscending(rows[0], rows[4]), 0);
    EXPECT_LT(CompareStrikeDescending(rows[3], rows[1]), 0);
    EXPECT_GT(CompareStrikeAscending(rows[3], rows[1]), 0);

    std::vector<SERIESREC*> unstable = rows;
    std::sort(unstable.begin(), unstable.end(), [](const SERIESREC* a, const SERIESREC* b) { return CompareStrikeDescending(a, b) < 0; });
    EXPECT_TRUE(std::is_sorted(unstable.begin(), unstable.end(),
        [](const SERIESREC* a, const SERIESREC* b) { return CompareStrikeDescending(a, b) < 0; }));

    std::stable_sort(rows.begin(), rows.end(), [](const SERIESREC* a, const SERIESREC* b) { return CompareStrikeDescending(a, b) < 0; });
    for (size_t i = 1; i < rows.size(); ++i) {
        const int nOrder = CompareStrikeDescending(rows[i - 1], rows[i]);
        ASSERT_LE(nOrder, 0) << i;
        if (nOrder == 0) {
            EXPECT_LT(rows[i - 1]->nRow, rows[i]->nRow) << i;
        }
    }
}

// The at-the-money strike is the nearest by the exact distance, the earlier
// on a tie; by strike it needs show type 4.
TEST_F(OptionChainRowsTest, TheAtTheMoneyStrikeIsTheNearestByTheExactDistance)
{
    struct CCase {
        double dPrice;
        std::vector<double> strikes;
        int nRow;
    };
    const CCase cases[] = {
        {105, {100, 110}, 0},
        {100.7, {100, 101}, 1},
        {100.7, {101, 100}, 0},
        {99.2, {100, 99}, 1},
        {50, {}, -1},
    };
    for (const CCase& c : cases)
        EXPECT_EQ(COptionPaneWnd::FindNearestValue(c.dPrice, c.strikes), c.nRow) << c.dPrice;

    for (int nShowType : {1, 2, 3}) {
        auto* pPane = new CTestOptionPane(2, nShowType);
        ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 800), CWnd::FromHandle(m_hParent), 1));
        pPane->InitialUpdate();
        PumpUntilIdle();
        ASSERT_NE(pPane->GetCurGroup(), nullptr) << nShowType;
        EXPECT_TRUE(pPane->GetAtTheMoneyStrike().IsEmpty()) << nShowType;
        EXPECT_FALSE(pPane->IsAtTheMoneyStateSet()) << nShowType;
        pPane->DestroyWindow();
    }
}

// A put without its call gets a call placeholder of its terms at the end of
// the calls; lists of the same strikes stay as they are; two empty lists
// are refused.
TEST_F(OptionChainRowsTest, PairingGivesEachStrikeBothSides)
{
    CTestOptionPane pane(1, 1);
    const auto pCall100 = Series("V1=202406;V2=F4;V3=100;V4=C", 0);
    const auto pPut100 = Series("V1=202406;V2=F4;V3=100;V4=P", 0);
    const auto pPut200 = Series("V1=202406;V2=F4;V3=200;V4=P", 1);
    std::vector<SERIESREC*> calls {pCall100.get()};
    std::vector<SERIESREC*> puts {pPut100.get(), pPut200.get()};
    ASSERT_TRUE(pane.PairCallPutRows(calls, puts));
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(puts.size(), 2u);
    const SERIESREC* pHolder = calls[1];
    EXPECT_STREQ(pHolder->terms.szStrike, "200");
    EXPECT_EQ(pHolder->terms.nCall, 1);
    EXPECT_EQ(pHolder->szSymbol[0], '\0');
    EXPECT_TRUE(pHolder->IsPlaceholder());

    const std::vector<SERIESREC*> pairedCalls = calls;
    const std::vector<SERIESREC*> pairedPuts = puts;
    EXPECT_TRUE(pane.PairCallPutRows(calls, puts));
    EXPECT_EQ(calls, pairedCalls);
    EXPECT_EQ(puts, pairedPuts);

    std::vector<SERIESREC*> noCalls;
    std::vector<SERIESREC*> noPuts;
    EXPECT_FALSE(pane.PairCallPutRows(noCalls, noPuts));
    EXPECT_TRUE(noCalls.empty());
    EXPECT_TRUE(noPuts.empty());
}

// A column sort compares whole numbers: rows without a value come last in
// both orders and two of them tie; arbitrage values, kept times 1000, sort
// apart in their third decimal and tie beyond it.
TEST_F(OptionChainRowsTest, SortValuesCompareAsWholeNumbersWithMissingOnesLast)
{
    const double kNone = kNoneValue;
    struct CCase {
        double a;
        double b;
        int nAscending;
        int nDescending;
    };
    const CCase cases[] = {
        {1, 2, -1, 1},
        {2, 2.9, 0, 0},
        {kNone, 5, 1000, 1000},
        {5, kNone, -1000, -1000},
        {kNone, kNone, 0, 0},
        {12.345 * 1000, 12.346 * 1000, -1, 1},
        {12.3451 * 1000, 12.3454 * 1000, 0, 0},
    };
    for (const CCase& c : cases) {
        EXPECT_EQ(CompareSortValueAscending(c.a, c.b), c.nAscending) << c.a << " " << c.b;
        EXPECT_EQ(CompareSortValueDescending(c.a, c.b), c.nDescending) << c.a << " " << c.b;
    }
}

// A header click sorts descending, again ascending, a third time back to the
// natural order; a click on the other table starts descending again, and a
// new month clears the sort. Rows without a price stand last either way.
TEST_F(OptionChainRowsTest, HeaderClicksCycleAndAnotherTableOrMonthRestarts)
{
    auto* pPane = new CTestOptionPane(1, 1);
    ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 800), CWnd::FromHandle(m_hParent), 1));
    pPane->InitialUpdate();
    PumpUntilIdle();
    ASSERT_NE(pPane->GetCurGroup(), nullptr);
    auto lastPrices = [&](BOOL bCall) {
        std::vector<double> prices;
        const std::vector<SERIESREC*>& rows = bCall ? pPane->GetCurGroup()->calls : pPane->GetCurGroup()->puts;
        for (const SERIESREC* p : rows) {
            CStockKey* pKey = p->IsPlaceholder() ? NULL : pPane->GetSeriesPool()->GetPoolStockKey(p->szSymbol);
            prices.push_back(pKey != NULL ? pPane->GetSeriesFieldValue(pKey, p->nRow, 48) : kNone());
        }
        return prices;
    };
    auto lastAfterValues = [](const std::vector<double>& prices) {
        const auto firstMissing = std::find(prices.begin(), prices.end(), kNone());
        return std::all_of(firstMissing, prices.end(), [](double d) { return d == kNone(); });
    };
    for (int nOrder : {2, 1, 0}) {
        pPane->ToggleSortColumn(FALSE, 2);
        EXPECT_EQ(pPane->GetSortOrder(), nOrder);
        const std::vector<double> prices = lastPrices(FALSE);
        EXPECT_TRUE(lastAfterValues(prices) || nOrder == 0) << nOrder;
        const auto end = std::find(prices.begin(), prices.end(), kNone());
        if (nOrder == 2) {
            EXPECT_TRUE(std::is_sorted(prices.begin(), end, std::greater<>()));
        } else if (nOrder == 1) {
            EXPECT_TRUE(std::is_sorted(prices.begin(), end));
        }
    }
    pPane->ToggleSortColumn(FALSE, 2);
    pPane->ToggleSortColumn(FALSE, 2);
    EXPECT_EQ(pPane->GetSortOrder(), 1);
    pPane->ToggleSortColumn(TRUE, 2);
    EXPECT_EQ(pPane->GetSortOrder(), 2) << "the call table starts over";
    EXPECT_EQ(pPane->m_data.GetSortColumn(), 48);

    pPane->GetMonthCombo()->SetCurSel(1);
    pPane->SendMessage(WM_COMMAND, MAKEWPARAM(OPTION_MONTH_COMBO_ID, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(pPane->GetMonthCombo()->GetSafeHwnd()));
    EXPECT_EQ(pPane->GetSortOrder(), 0);
    EXPECT_EQ(pPane->GetSortColumn(), -1);
    EXPECT_EQ(pPane->m_data.GetSortColumn(), -1);
    pPane->DestroyWindow();
}
