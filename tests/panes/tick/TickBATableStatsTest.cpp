/*
 * Feeds the bid/ask table and the match statistics with known numbers and checks the value, text
 * and colours of their cells. Most tests use a key whose tick lists and quote fields are filled by
 * hand: OpenScripted puts it under the pane, and the table then reads it like any other key. The
 * match statistics run on the simulated market instead, where the expected values are read from
 * the pane's key itself. Some tests also save a picture of the window.
 */
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickBATableWnd.h"
#include "panes/tick/TickMatchStatisticsWnd.h"
#include "panes/tick/TickModeData.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"
#include "tests/panes/tick/ValueKey.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

using Row = std::map<int, int>;

// A key whose quote fields and statistics lists the test sets; the rest are the symbol's own.
class CScriptedKey : public CValueKey {
public:
    int GetTickCurrentIndex(int nList) const override
    {
        // A list entered in m_lists hides the symbol's own even when it is empty: it then counts 0
        // ticks. Lists that are not entered are answered by CStockKey.
        auto it = m_lists.find(nList);
        return it != m_lists.end() ? static_cast<int>(it->second.size()) : CStockKey::GetTickCurrentIndex(nList);
    }
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        auto it = m_lists.find(nList);
        if (it == m_lists.end())
            return CStockKey::GetTickField(nList, nIndex, nFieldID);
        // at() throws for an index outside the scripted rows, so a wrong index cannot pass as a
        // missing value.
        const Row& row = it->second.at(static_cast<size_t>(nIndex));
        auto field = row.find(nFieldID);
        // A field left out of a scripted row reads as no value, which is different from a field
        // set to 0.
        return field != row.end() ? field->second : MU_NOVALUE;
    }
    std::map<int, std::vector<Row>> m_lists;
};

class TickBATableStatsTest : public CTickQuoteBoardDesktop {
protected:
    // The pane's symbol as the test's key, of the symbol's own type unless told.
    template <class TWnd>
    TWnd* OpenScripted(const char* pszSymbol, int nType = 0, int nSubType = 0)
    {
        TWnd* pWnd = Open<TWnd>(pszSymbol, 460, 400);
        if (pWnd == nullptr)
            return nullptr;
        BaseAttr attr = m_pPane->GetStockKey()->GetBaseAttr();
        // With nType 0 the symbol keeps its own type and nSubType is ignored.
        if (nType != 0) {
            attr.m_nSymbolType = nType;
            attr.m_nSubType = nSubType;
        }
        EXPECT_TRUE(m_key.Setup(pszSymbol, 0, &attr, "ZUL", 1, FALSE));
        m_pPane->UseKey(&m_key);
        m_pPane->m_data.SetLayoutOverride(1);
        // The table takes up the new key and layout here, so both are set before.
        pWnd->OnSymbolChange();
        return pWnd;
    }
    void TearDown() override
    {
        // The pane gives the key back before the base class cleans up, since m_key is destroyed
        // ahead of the base class's members.
        if (m_pPane != nullptr)
            m_pPane->UseKey(NULL);
        CTickQuoteBoardDesktop::TearDown();
    }
    void Click(CWnd* pButton)
    {
        // BM_CLICK makes the button notify its parent as a mouse click would, so the choice goes
        // through the table's own command handling.
        pButton->SendMessage(BM_CLICK);
        PumpUntilIdle();
    }

    CScriptedKey m_key;
};

// One reading of a statistics field. With nPeriod 0 the value comes from GetMarketStatValue and
// bFirstTick counts; any other nPeriod goes to GetPeriodStatValue, which is not given bFirstTick.
struct StatCase {
    int nMarket;
    BOOL bNoUpDown;
    int nField;
    BOOL bFirstTick;
    int nPeriod;
    long long nValue;
    const char* pszText;
};

} // namespace

TEST_F(TickBATableStatsTest, TheValueRuleReadsEachMarketsSeries)
{
    // Series 33 is empty, so market 1 reads series 2. Series 2's last row:
    // 40 = 400 of which 30 at the limits, 42 = 420 of which 0, 42/43 0 apart.
    m_key.m_lists[2] = {{{40, 100}, {41, 10}, {42, 50}, {43, 5}, {97, 300}, {98, 30}},
        {{40, 400}, {41, 20}, {42, 420}, {43, 0}, {97, 900}, {351, 30}, {352, 5}, {353, 0}}};
    m_key.m_lists[33] = {};
    m_key.m_lists[34] = {{{40, 7}, {41, 1}, {42, 9}, {43, 3}}};
    // Two periods whose deal volumes add up past 32 bits.
    m_key.m_lists[36] = {{{40, 1000}, {41, 4}, {97, 2000000000}, {98, 10}}};
    // Period 2 reads series 36, period 3 series 37, and period 1 adds both: 2000000000 twice gives
    // 4000000000, more than an int holds.
    m_key.m_lists[37] = {{{40, 0}, {41, 0}, {97, 2000000000}, {98, 30}}};
    CTickBATableWnd* pTable = OpenScripted<CTickBATableWnd>("TSE.TW");
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(m_key.GetSymbolType(), 2);
    const long long kNone = MU_NOVALUE;
    // Derived fields: 115 is 40 less 42, 116 is 41 less 43, 117 is 40 over 41, 118 is 42 over 43
    // and 119 is 97 over 98. Quotients are kept in hundredths, so 400 / 20 is the value 2000 with
    // the text "20.00". A divisor of 0 gives 0, a missing field gives no value. With bNoUpDown the
    // part at the limits is taken off first: 400 - 30 = 370. Field 116 has no value there, as the
    // row gives no such part for 43.
    const StatCase cases[] = {
        {1, FALSE, 40, FALSE, 0, 400, "400"},
        {1, FALSE, 40, TRUE, 0, 100, "100"},
        {1, FALSE, 115, FALSE, 0, 400 - 420, "-20"},
        {1, FALSE, 115, TRUE, 0, 100 - 50, "50"},
        {1, FALSE, 117, FALSE, 0, 400 * 100 / 20, "20.00"},
        {1, FALSE, 118, FALSE, 0, 0, "0.00"},
        {1, FALSE, 119, FALSE, 0, kNone, "--"},
        {1, FALSE, 98, FALSE, 0, kNone, "--"},
        {1, TRUE, 40, FALSE, 0, 400 - 30, "370"},
        {1, TRUE, 116, FALSE, 0, kNone, "--"},
        {1, TRUE, 115, FALSE, 0, (400 - 30) - (420 - 0), "-50"},
        {1, TRUE, 97, FALSE, 0, 900, "900"},
        {3, FALSE, 42, FALSE, 0, 9, "9"},
        {3, FALSE, 116, FALSE, 0, 1 - 3, "-2"},
        {4, FALSE, 40, FALSE, 0, kNone, "--"},
        {4, FALSE, 97, FALSE, 1, 4000000000LL, "4000000000"},
        {4, FALSE, 40, FALSE, 1, 1000, "1000"},
        {4, FALSE, 117, FALSE, 1, 1000 * 100 / 4, "250.00"},
        {4, FALSE, 117, FALSE, 3, 0, "0.00"},
        {4, FALSE, 119, FALSE, 2, 2000000000LL * 100 / 10, "200000000.00"},
        {4, FALSE, 42, FALSE, 2, kNone, "--"},
    };
    for (const StatCase& c : cases) {
        Click(pTable->GetMarketButton(c.nMarket));
        Click(pTable->GetRadio(c.bNoUpDown));
        // Makes sure the clicks took effect; otherwise the value below would belong to the case
        // before.
        ASSERT_EQ(pTable->GetBAMarket(), c.nMarket);
        ASSERT_EQ(pTable->IsNoUpDown(), c.bNoUpDown);
        CString strText;
        const long long nValue = c.nPeriod != 0 ? pTable->GetPeriodStatValue(c.nField, &strText, c.nPeriod)
                                                : pTable->GetMarketStatValue(c.nField, &strText, c.bFirstTick);
        EXPECT_EQ(nValue, c.nValue) << c.nMarket << " " << c.nField << " " << c.nPeriod;
        EXPECT_EQ(strText, c.pszText) << c.nMarket << " " << c.nField << " " << c.nPeriod;
    }

    // The cell: "+" before a positive difference, colours by sign, "0" in the normal colour.
    Click(pTable->GetMarketButton(1));
    Click(pTable->GetRadio(FALSE));
    long long nValue = 0;
    int nColor = 0;
    int nBack = 0;
    // The text call also fills nValue, and the colour call below works from it, so the two have to
    // stay in this order.
    EXPECT_EQ(pTable->ValueCellText(115, TRUE, FALSE, FALSE, 0, nValue), "-20");
    pTable->ValueCellColors(115, nValue, nColor, nBack);
    EXPECT_EQ(nColor, 29);
    // With the third argument TRUE the first row of the series is read: 100 - 50 = 50.
    EXPECT_EQ(pTable->ValueCellText(115, TRUE, TRUE, FALSE, 0, nValue), "+50");
    pTable->ValueCellColors(115, nValue, nColor, nBack);
    EXPECT_EQ(nColor, 28);
    // The cell shows a plain "0" where the value rule itself gave "0.00".
    EXPECT_EQ(pTable->ValueCellText(118, TRUE, FALSE, FALSE, 0, nValue), "0");
    pTable->ValueCellColors(120, 0, nColor, nBack);
    EXPECT_EQ(nColor, 21);
    EXPECT_EQ(pTable->ValueCellText(119, TRUE, FALSE, FALSE, 0, nValue), "--");
    // A field without a value shows dashes with the second argument TRUE and nothing with FALSE.
    EXPECT_EQ(pTable->ValueCellText(119, FALSE, FALSE, FALSE, 0, nValue), "");
    pTable->UpdateWindow();
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-market-stats");
    Click(pTable->GetMarketButton(4));
    pTable->Invalidate();
    pTable->UpdateWindow();
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-market-periods");
}

TEST_F(TickBATableStatsTest, MatchVolumesAreShownInTenThousands)
{
    CTickBATableWnd* pTable = OpenScripted<CTickBATableWnd>("TSE.TW");
    ASSERT_NE(pTable, nullptr);
    // The number of decimals falls as the volume grows: four below 1000, two from 1000 and none
    // from 100000. So 999 gives 0.0999, 99999 is rounded from 9.9999 to 10.00, and 123456789 is
    // rounded from 12345.6789 to 12346.
    const struct {
        long long nValue;
        const char* pszText;
    } cases[] = {{999, "0.0999"}, {1000, "0.10"}, {99999, "10.00"}, {100000, "10"}, {123456789, "12346"}};
    for (const auto& c : cases)
        EXPECT_EQ(pTable->FormatMarketStatValue(97, &m_key, &c.nValue), c.pszText) << c.nValue;
    const long long nNone = MU_NOVALUE;
    // A missing value and a missing key both give dashes.
    EXPECT_EQ(pTable->FormatMarketStatValue(97, &m_key, &nNone), "--");
    EXPECT_EQ(pTable->FormatMarketStatValue(97, NULL, &cases[0].nValue), "--");
}

TEST_F(TickBATableStatsTest, CellTextsOfLotsTotalsAndLimits)
{
    CTickBATableWnd* pTable = OpenScripted<CTickBATableWnd>("2330.TW", 12);
    ASSERT_NE(pTable, nullptr);
    ASSERT_EQ(m_key.GetSymbolType(), 12);
    // Field 22 counts whole lots and 1002 the odd shares beside it, 176 is the size of a lot: 3
    // lots and 500 of 1000 shares read 3.500. Field 32 goes with 1003 in the same way.
    m_key.m_fields = {{22, 3}, {1002, 500}, {32, 0}, {1003, 0}, {176, 1000}};
    EXPECT_EQ(pTable->LotVolumeText(&m_key, 22), "3.500");
    m_key.m_fields[1002] = 0;
    EXPECT_EQ(pTable->LotVolumeText(&m_key, 22), "3");
    EXPECT_EQ(pTable->LotVolumeText(&m_key, 32), "0");
    // Without a lot size the volume cannot be given, even though the lots are known.
    m_key.m_fields[176] = MU_NOVALUE;
    EXPECT_EQ(pTable->LotVolumeText(&m_key, 22), "--");

    CScriptedKey whole;
    BaseAttr attr = m_key.GetBaseAttr();
    // The same 3 lots and 500 shares under subtype 602: the odd shares are left out. This key is
    // only passed to the function and never put under the pane.
    attr.m_nSubType = 602;
    ASSERT_TRUE(whole.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
    whole.m_fields = {{22, 3}, {1002, 500}, {176, 1000}};
    EXPECT_EQ(pTable->LotVolumeText(&whole, 22), "3");

    // A price at both limits takes the upper limit's highlight; a price of 0 has none.
    m_key.m_fields = {{MU_FIELD_LIMITUP, 5000}, {MU_FIELD_LIMITDOWN, 5000}, {MU_FIELD_REF, 4000}, {18, 0}};
    int nColor = 0;
    int nBack = 0;
    pTable->ValueCellColors(18, 5000, nColor, nBack);
    EXPECT_EQ(nColor, 347);
    EXPECT_EQ(nBack, 31);
    long long nValue = 0;
    EXPECT_EQ(pTable->ValueCellText(18, FALSE, FALSE, FALSE, 0, nValue), "--");
    pTable->ValueCellColors(18, nValue, nColor, nBack);
    EXPECT_EQ(nColor, 27);
    EXPECT_EQ(nBack, 20);
}

TEST_F(TickBATableStatsTest, AnEmptyBooksTotalIsZeroInParentheses)
{
    // Set before the window opens, so the table finds an empty book from its first load on.
    m_key.m_lists[MU_TICKLIST_DEPTH] = {};
    CTickBATableWnd* pTable = OpenScripted<CTickBATableWnd>("2330.TW");
    ASSERT_NE(pTable, nullptr);
    // Starts at -1 so that the 0 checked below must have been written by the call.
    long long nValue = -1;
    EXPECT_EQ(pTable->ValueCellText(MU_FIELD_BIDSUM, FALSE, FALSE, TRUE, 0, nValue), "(0)");
    EXPECT_EQ(nValue, 0);
}

TEST_F(TickBATableStatsTest, QuoteStatisticsTakeFiveColumnsOrFourForType11)
{
    m_key.m_lists[2] = {};
    m_key.m_fields = {{40, 12}, {98, 7}, {122, 3}, {311, 9}};
    CTickBATableWnd* pTable = OpenScripted<CTickBATableWnd>("2330.TW", 11);
    ASSERT_NE(pTable, nullptr);
    CClientDC dc(pTable);
    const CRect rc(0, 0, 460, 300);
    pTable->CalcQuoteStatsWidths(&dc, rc, FALSE);
    // Five columns without the type-11 flag; with it the fifth has no width.
    EXPECT_GT(pTable->GetColumnWidths()[4], 0);
    pTable->CalcQuoteStatsWidths(&dc, rc, TRUE);
    EXPECT_EQ(pTable->GetColumnWidths()[4], 0);
    long long nValue = 0;
    // Without ticks in series 2 the second block reads 0.
    for (int nField : {40, 43, 115, 120})
        EXPECT_EQ(pTable->ValueCellText(nField, FALSE, TRUE, FALSE, 0, nValue), "0") << nField;
    EXPECT_EQ(pTable->ValueCellText(40, FALSE, FALSE, FALSE, 0, nValue), "12");
    // Field 98 only with the type-11 flag; 311 signed, 122 only without it.
    EXPECT_EQ(pTable->ValueCellText(98, FALSE, FALSE, FALSE, 0, nValue), "");
    EXPECT_EQ(pTable->ValueCellText(98, TRUE, FALSE, FALSE, 0, nValue), "7");
    EXPECT_EQ(pTable->ValueCellText(311, FALSE, FALSE, FALSE, 0, nValue), "+9");
    EXPECT_EQ(pTable->ValueCellText(122, TRUE, FALSE, FALSE, 0, nValue), "");
    pTable->Invalidate();
    pTable->UpdateWindow();
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-quote-stats");
}

// The match statistics on the simulated market: each row is the value the
// bid/ask statistics give for the same market or period.
TEST_F(TickBATableStatsTest, MatchStatisticsRowsFollowTheMarkets)
{
    auto* pMatch = Open<CTickMatchStatisticsWnd>("TSE.TW", 460, 300);
    ASSERT_NE(pMatch, nullptr);
    ZNSimAdvance(60000);
    Deliver();
    pMatch->OnSymbolChange();
    Deliver();
    CStockKey* pKey = m_pPane->GetStockKey();
    // last() reads the tick at count - 1, so the series must not be empty.
    ASSERT_GT(pKey->GetTickCurrentIndex(33), 0);
    EXPECT_TRUE(pMatch->IsSymbolSupported());
    EXPECT_EQ(pKey->GetExChar(), 'T');
    EXPECT_EQ(pMatch->GetMatchRows(), 7);
    auto last = [&](int nList, int nField) {
        return static_cast<long long>(pKey->GetTickField(nList, pKey->GetTickCurrentIndex(nList) - 1, nField));
    };
    // The series behind each row, indexed by row number. Row 0 is not used, and row 4 has no
    // series of its own: it is the sum of series 36 and 37.
    const int lists[8] = {0, 33, 35, 34, 0, 36, 37, 63};
    for (int nRow = 1; nRow <= 7; ++nRow) {
        for (int nField : {97, 98}) {
            // The lambda returns long long, so the sum of the two periods is not cut to 32 bits.
            const long long nExpected = nRow == 4 ? last(36, nField) + last(37, nField) : last(lists[nRow], nField);
            CString strText;
            const long long nValue
                = pMatch->GetMatchValue(nField == 97 ? MATCH_COLUMN_VOLUME : MATCH_COLUMN_COUNT, nRow, &strText);
            EXPECT_EQ(nValue, nExpected) << nRow << " " << nField;
            if (nField == 97) {
                // Only the volume column has its text compared, against the formatting in ten
                // thousands that the bid/ask table uses.
                EXPECT_EQ(strText, pMatch->FormatMarketStatValue(97, pKey, &nExpected)) << nRow;
            }
        }
    }
    // Drawing leaves the market of the exchange's own row.
    pMatch->Invalidate();
    pMatch->UpdateWindow();
    EXPECT_EQ(pMatch->GetBAMarket(), 6);
    CString strText;
    // The quote column's sum row has a value only when both its fields have one.
    const int a = pKey->GetField(349);
    const int b = pKey->GetField(350);
    const long long nSum = pMatch->GetMatchValue(MATCH_COLUMN_QUOTE, 4, &strText);
    if (a == MU_NOVALUE || b == MU_NOVALUE) {
        EXPECT_EQ(nSum, MU_NOVALUE);
        EXPECT_EQ(strText, "--");
    } else {
        EXPECT_EQ(nSum, static_cast<long long>(a) + b);
    }
    // Row 1 of the quote column is the symbol's total volume.
    EXPECT_EQ(pMatch->GetMatchValue(MATCH_COLUMN_QUOTE, 1, &strText), pKey->GetField(MU_FIELD_TOTALVOL));
    SaveWindowPng(pMatch->GetSafeHwnd(), "panes/tick-match-stats");
}

TEST_F(TickBATableStatsTest, MatchStatisticsOfAStockShowTheNotice)
{
    auto* pMatch = Open<CTickMatchStatisticsWnd>("2330.TW", 460, 120);
    ASSERT_NE(pMatch, nullptr);
    // A stock counts as supported although it gets a notice, so the notice does not hang on this
    // function.
    EXPECT_TRUE(pMatch->IsSymbolSupported());
    CString strNotice;
    strNotice.LoadString(63563);
    EXPECT_FALSE(strNotice.IsEmpty());
    pMatch->UpdateWindow();
    SaveWindowPng(pMatch->GetSafeHwnd(), "panes/tick-match-notice");
}
