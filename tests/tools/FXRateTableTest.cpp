/*
 * Checks a square table of exchange rates by building it from fake quotes and comparing texts,
 * values and change marks with numbers worked out here. CRateFixture turns a list of currencies
 * into the key and flag arrays and passes them to Build; a test then reads cells by row and
 * column. Row and column 0 stand for the base currency, so currency k of the list sits at index k.
 * To try an update, a test changes a key's fields and calls UpdateCurrency with the same arrays.
 */
#include "tools/FXRateTable.h"

#include "outside/muStock/StockKey.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>
#include <vector>

namespace {

// A key whose quote fields are the texts the test gives.
class CFakeQuoteKey : public CStockKey {
public:
    // Fields 49, 50 and 6 hold bid, ask and last price. They stay open to the tests, which change
    // them before an update.
    CFakeQuoteKey(const char* pszBid, const char* pszAsk, const char* pszLast)
    {
        m_fields[49] = pszBid;
        m_fields[50] = pszAsk;
        m_fields[6] = pszLast;
    }
    int GetFieldString(int nFieldID, CString& strText, int) const override
    {
        auto it = m_fields.find(nFieldID);
        strText = it != m_fields.end() ? it->second : CString();
        return 0;
    }
    std::map<int, CString> m_fields;
};

struct Currency {
    const char* pszBid;
    const char* pszAsk;
    const char* pszLast;
    const char* pszFlag;
};

// The keys and flags of a list; a currency with a NULL bid has no key.
class CRateFixture {
public:
    explicit CRateFixture(const std::vector<Currency>& currencies)
    {
        for (const Currency& c : currencies) {
            if (c.pszBid != nullptr) {
                // The key array holds plain pointers, so m_owned keeps the objects alive; held by
                // unique_ptr, they do not move when the vector grows.
                m_owned.push_back(std::make_unique<CFakeQuoteKey>(c.pszBid, c.pszAsk, c.pszLast));
                m_keys.Add(m_owned.back().get());
            } else {
                // The null keeps the place, so later keys and flags still share an index.
                m_keys.Add(nullptr);
            }
            m_flags.Add(c.pszFlag);
        }
        // One more than the list, for the base currency at index 0.
        m_table.Build(&m_keys, &m_flags, static_cast<int>(currencies.size()) + 1);
    }
    CFakeQuoteKey* Key(int k) { return static_cast<CFakeQuoteKey*>(m_keys.GetAt(k - 1)); }
    CString Text(int r, int c)
    {
        CString strText;
        m_table.GetCellText(r, c, strText);
        return strText;
    }

    std::vector<std::unique_ptr<CFakeQuoteKey>> m_owned;
    CPtrArray m_keys;
    CStringArray m_flags;
    CFXRateTable m_table;
};

// The rule, written apart from the table: row 0 the mid rate (its
// reciprocal for "f"), column 0 the mid rate (its reciprocal for "t"), the
// body the column's row-0 rate over the row's.
double Mid(const Currency& c)
{
    // A side at 0 takes the last price: 4.1, 0 and 4.2 give (4.1 + 4.2) / 2 = 4.15.
    double a = atof(c.pszBid) > 0 ? atof(c.pszBid) : atof(c.pszLast);
    double b = atof(c.pszAsk) > 0 ? atof(c.pszAsk) : atof(c.pszLast);
    return a > 0 && b > 0 ? (a + b) / 2 : (a > 0 ? a : b);
}

double RowZero(const Currency& c)
{
    // A mid rate of 0 is passed on as it is, which avoids dividing by it.
    double m = Mid(c);
    return m > 0 && CString(c.pszFlag) == "f" ? 1 / m : m;
}

double ColumnZero(const Currency& c)
{
    // A flag that is neither "t" nor "f", such as "x", leaves the mid rate in both row 0 and
    // column 0.
    double m = Mid(c);
    return m > 0 && CString(c.pszFlag) == "t" ? 1 / m : m;
}

} // namespace

TEST(FXRateTable, EveryCellFollowsTheRateRule)
{
    const std::vector<Currency> currencies = {
        {"30.0", "30.2", "30.1", "t"},
        {"0.2", "0.3", "0.25", "t"},
        {"0", "5.5", "5.4", "f"},
        {"4.1", "0", "4.2", "x"},
        {"0", "0", "35.2", "t"},
    };
    CRateFixture f(currencies);
    const int n = static_cast<int>(currencies.size()) + 1;
    ASSERT_EQ(f.m_table.GetSize(), n);
    for (int r = 0; r < n; ++r) {
        for (int c = 0; c < n; ++c) {
            // The diagonal keeps this 1. In the body, (1, 3) is (1 / 5.45) / 30.1 = 0.0061, as
            // currency 3 has the flag "f".
            double dExpected = 1.0;
            if (r == 0 && c > 0)
                dExpected = RowZero(currencies[c - 1]);
            else if (c == 0 && r > 0)
                dExpected = ColumnZero(currencies[r - 1]);
            else if (r != c)
                dExpected = RowZero(currencies[c - 1]) / RowZero(currencies[r - 1]);
            CString strText;
            // The returned value is unrounded while the text has four decimals, so both are
            // checked; the diagonal's text is a bare 1.
            const double dValue = f.m_table.GetCellText(r, c, strText);
            EXPECT_NEAR(dValue, dExpected, 1e-9) << r << "," << c;
            CString strExpected;
            strExpected.Format("%.4f", dExpected);
            EXPECT_STREQ(strText, r == c ? CString("1") : strExpected) << r << "," << c;
            EXPECT_FALSE(f.m_table.IsCellChanged(r, c));
        }
    }
    // Field 49 at 0 falls back to the last price: (5.4 + 5.5) / 2.
    EXPECT_DOUBLE_EQ(CFXRateTable::GetMidRate(f.Key(3)), 5.45);
}

TEST(FXRateTable, TheDirectionFlagSwapsRowZeroAndColumnZero)
{
    struct Case {
        const char* pszFlag;
        const char* pszRow;
        const char* pszColumn;
    } const cases[] = {
        {"t", "30.1000", "0.0332"},
        {"f", "0.0332", "30.1000"},
    };
    for (const Case& c : cases) {
        CRateFixture f({{"30.0", "30.2", "30.1", c.pszFlag}});
        EXPECT_STREQ(f.Text(0, 1), c.pszRow) << c.pszFlag;
        EXPECT_STREQ(f.Text(1, 0), c.pszColumn) << c.pszFlag;
        EXPECT_STREQ(f.Text(0, 0), "1");
        EXPECT_STREQ(f.Text(1, 1), "1");
    }
    // 0.25 / 30.1 = 0.0083, and the other way round 30.1 / 0.25 = 120.4.
    CRateFixture two({{"30.1", "30.1", "30.1", "t"}, {"0.25", "0.25", "0.25", "t"}});
    EXPECT_STREQ(two.Text(1, 2), "0.0083");
    EXPECT_STREQ(two.Text(2, 1), "120.4000");
}

TEST(FXRateTable, ACurrencyWithoutKeyOrRateShowsDashes)
{
    // Currency 2 has no key and shows dashes even on the diagonal; currency 3 has a key without
    // prices.
    CRateFixture f({{"30.0", "30.2", "30.1", "t"}, {nullptr, nullptr, nullptr, "t"}, {"0", "0", "0", "t"}});
    for (int i = 0; i < 4; ++i) {
        EXPECT_STREQ(f.Text(2, i), "--") << i;
        EXPECT_STREQ(f.Text(i, 2), "--") << i;
    }
    // No quote at all: no rate, while the diagonal still holds 1.
    EXPECT_STREQ(f.Text(0, 3), "--");
    EXPECT_STREQ(f.Text(3, 1), "--");
    EXPECT_STREQ(f.Text(3, 3), "1");
    EXPECT_STREQ(f.Text(1, 0), "0.0332") << "the others keep their rates";

    CRateFixture none({});
    EXPECT_EQ(none.m_table.GetSize(), 1);
    EXPECT_STREQ(none.Text(0, 0), "1");
}

TEST(FXRateTable, AnUpdateMarksOnlyTheTextsThatChanged)
{
    CRateFixture f({{"30.0", "30.2", "30.1", "t"}, {"0.25", "0.25", "0.25", "t"}});
    const CTime now(2024, 6, 14, 10, 0, 0);
    // Below the fourth decimal: the same texts, nothing marked, values kept.
    f.Key(1)->m_fields[49] = "30.00001";
    f.m_table.UpdateCurrency(&f.m_keys, 1, &f.m_flags, now);
    CString strText;
    EXPECT_DOUBLE_EQ(f.m_table.GetCellText(0, 1, strText), 30.1);
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            EXPECT_FALSE(f.m_table.IsCellChanged(r, c)) << r << "," << c;

    // (31.0 + 31.2) / 2 = 31.1, from which 1 / 31.1 = 0.0322 and 31.1 / 0.25 = 124.4.
    f.Key(1)->m_fields[49] = "31.0";
    f.Key(1)->m_fields[50] = "31.2";
    f.m_table.UpdateCurrency(&f.m_keys, 1, &f.m_flags, now);
    struct Cell {
        int r;
        int c;
        BOOL bChanged;
        const char* pszText;
    } const cells[] = {
        {0, 1, TRUE, "31.1000"},
        {1, 0, TRUE, "0.0322"},
        // The cross rates already use the new row 0.
        {2, 1, TRUE, "124.4000"},
        {1, 2, TRUE, "0.0080"},
        {1, 1, FALSE, "1"},
        {0, 2, FALSE, "0.2500"},
        {2, 0, FALSE, "4.0000"},
    };
    for (const Cell& cell : cells) {
        EXPECT_EQ(f.m_table.IsCellChanged(cell.r, cell.c), cell.bChanged) << cell.r << "," << cell.c;
        EXPECT_STREQ(f.Text(cell.r, cell.c), cell.pszText) << cell.r << "," << cell.c;
    }
    // A marked cell gets an expiry one second after the time passed in; an unmarked one keeps the
    // empty time.
    EXPECT_EQ(f.m_table.GetCellExpiry(0, 1), now + CTimeSpan(0, 0, 0, 1));
    EXPECT_EQ(f.m_table.GetCellExpiry(2, 0), CTime());

    f.m_table.ClearCellChanged(0, 1);
    EXPECT_FALSE(f.m_table.IsCellChanged(0, 1));
    EXPECT_STREQ(f.Text(0, 1), "31.1000") << "clearing keeps the text";
    // An index outside the table counts as unchanged.
    EXPECT_FALSE(f.m_table.IsCellChanged(9, 0));
    // The reset returns the table's size and drops both texts and marks.
    EXPECT_EQ(f.m_table.ResetCells(), 3);
    EXPECT_STREQ(f.Text(0, 1), "--");
    EXPECT_FALSE(f.m_table.IsCellChanged(2, 1));
}
