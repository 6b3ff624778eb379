/*
 * Tests which lines of a price chart lie under the cursor, with compare symbols drawn beside the
 * chart's own. HitTestSeries answers with a mask of two bits a series: the own line from bit 0,
 * the first compare symbol from bit 2, the second from bit 4. The chart class answers data
 * requests for compare keys from tables in m_bench and leaves other keys to its base class. SetUp
 * gives the own line a flat 1000 on a scale of 900 to 1100, and the tests add compare symbols and
 * probe single points.
 */
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "quotedata/StockMgr.h"

#include <map>

namespace {

// A table chart whose compare keys read tables of their own.
class CBenchTableChart : public CTableTickChart {
    DECLARE_DYNCREATE(CBenchTableChart)
public:
    struct CBenchData {
        std::vector<CTestMinute> minutes;
        std::vector<CTestMinute> trades;
        // Without a value the symbol has no reference price, and its base has to come from its
        // first trade.
        int nRef = MU_NOVALUE;
    };

    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        auto it = m_bench.find(pKey);
        if (it == m_bench.end())
            return CTableTickChart::GetTickCurrentIndex(pKey, nTickKind);
        // The count follows the tick kind, 50 for minutes and 1 for trades; another kind has no
        // rows, so the chart finds nothing to read.
        return nTickKind == 50 ? static_cast<int>(it->second.minutes.size())
            : nTickKind == 1   ? static_cast<int>(it->second.trades.size())
                               : 0;
    }
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override
    {
        auto it = m_bench.find(pKey);
        if (it == m_bench.end())
            return CTableTickChart::GetTickField(pKey, nTickKind, nIndex, nFieldID);
        const std::vector<CTestMinute>& rows = nTickKind == 50 ? it->second.minutes : it->second.trades;
        // An index outside the table gives MU_NOVALUE rather than a read past the vector.
        if (nIndex < 0 || nIndex >= static_cast<int>(rows.size()))
            return MU_NOVALUE;
        const CTestMinute& m = rows[static_cast<size_t>(nIndex)];
        return nFieldID == 47 ? m.nTime : nFieldID == 48 ? m.nClose : MU_NOVALUE;
    }
    int GetQuoteField(CStockKey* pKey, int nFieldID) override
    {
        auto it = m_bench.find(pKey);
        if (it == m_bench.end())
            return CTableTickChart::GetQuoteField(pKey, nFieldID);
        return nFieldID == MU_FIELD_REF ? it->second.nRef : MU_NOVALUE;
    }
    // The window owns the key from here on.
    CBenchData& AddBench(CStockKey* pKey)
    {
        m_arrBenchKeys[0].Add(pKey);
        return m_bench[pKey];
    }

    std::map<CStockKey*, CBenchData> m_bench;
};

IMPLEMENT_DYNCREATE(CBenchTableChart, CTableTickChart)

class CBenchChartPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CBenchTableChart)
                                                : CTestTickPane::GetChildClass(nIndex);
    }
};

class TickChartWndMouseTest : public CTickChartWindowDesktop {
protected:
    void SetUp() override
    {
        CTickChartWindowDesktop::SetUp();
        CBenchChartPane* pPane = Open<CBenchChartPane>("2330.TW", 4, CRect(0, 0, 600, 400));
        ASSERT_NE(pPane, nullptr);
        m_pChart = dynamic_cast<CBenchTableChart*>(pPane->GetChild(0));
        ASSERT_NE(m_pChart, nullptr);
        m_pChart->m_quote[MU_FIELD_REF] = 1000;
        m_pChart->m_quote[MU_FIELD_LIMITUP] = 1100;
        m_pChart->m_quote[MU_FIELD_LIMITDOWN] = 900;
        m_pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
        // Five rows ten minutes apart, 09:00 to 09:40, at the reference price, so the own line is
        // level and does not meet a compare line that moves away from it.
        m_pChart->SetMinutes(Minutes({1000, 1000, 1000, 1000, 1000}));
        m_pChart->SetPriceRange(1100, 900);
        pPane->m_data.SetShowBenchmark(TRUE);
        pPane->m_data.SetBenchmarkSel(0);
        // Read once, after the settings above. A test that changes the window's size or panels
        // would have to fetch it again.
        ASSERT_TRUE(m_pChart->GetPriceChartRect(NULL, &m_rcPrice));
    }
    // Minutes from 09:00 on at these closing prices.
    static std::vector<CTestMinute> Minutes(std::initializer_list<int> prices)
    {
        std::vector<CTestMinute> minutes;
        int t = 9 * 3600;
        for (int p : prices) {
            minutes.push_back({t, p, p, p, p, 1});
            t += 600;
        }
        return minutes;
    }
    CBenchTableChart::CBenchData& AddBench(const char* pszSymbol)
    {
        CStockKey* pKey = NULL;
        // EXPECT and not ASSERT, since googletest's ASSERT macros return without a value and this
        // method returns a reference.
        EXPECT_TRUE(m_pStockMgr->CreateStockKey(pszSymbol, &pKey, TRUE));
        m_keys.push_back(pKey);
        return m_pChart->AddBench(pKey);
    }
    // The mask at the point of price nPrice (on the main scale) at minute i.
    int MaskAt(int i, int nPrice)
    {
        const CRect& rc = m_rcPrice;
        const CPoint pt(m_pChart->TimeToX(rc.left, rc.top, rc.right, rc.bottom, 9 * 3600 + 600 * i, FALSE),
            CTickChartWnd::PriceToY(nPrice, rc, rc, 0, 1100, 900, TRUE));
        return m_pChart->HitTestSeries(rc, CRect(pt.x - 1, pt.y - 1, pt.x + 1, pt.y + 1), pt, 2);
    }

    CBenchTableChart* m_pChart = nullptr;
    CRect m_rcPrice;
    std::vector<CStockKey*> m_keys;
};

TEST_F(TickChartWndMouseTest, CompareLinesSetTheirPairsOfTheMask)
{
    // Two compare symbols relative to their bases: the first rises away from
    // the chart's line, the second stays on it.
    CBenchTableChart::CBenchData& first = AddBench("2317.TW");
    first.nRef = 500;
    first.minutes = Minutes({500, 510, 520, 530, 540});
    CBenchTableChart::CBenchData& second = AddBench("2454.TW");
    second.nRef = 2000;
    second.minutes = Minutes({2000, 2000, 2000, 2000, 2000});

    // At 09:30 the second symbol stands at 2000 x 1000 / 2000 = 1000, on top of the own line, so
    // both low bits are set: 1 + 16 = 17. The probe at 1030 lies between the lines and hits
    // neither.
    EXPECT_EQ(MaskAt(3, 1000), 1 + (1 << 4)) << "the own line and the second compare symbol's";
    EXPECT_EQ(MaskAt(3, 1060), 1 << 2) << "the first compare symbol alone, at 530 x 1000 / 500";
    EXPECT_EQ(MaskAt(3, 1030), 0);
    // Names follow the order of the bits. Bit 4 is the second compare symbol, hence m_keys[1], and
    // the first one's name must not appear.
    CString strExpected = m_pChart->GetStockKey()->GetName() + "\r\n" + m_keys[1]->GetName();
    EXPECT_STREQ(m_pChart->GetToolTipNames(1 + (1 << 4)), strExpected);

    // Compare symbols switched off, or without a base price, are never hit.
    static_cast<CTestTickPane*>(m_pPane)->m_data.SetShowBenchmark(FALSE);
    EXPECT_EQ(MaskAt(3, 1060), 0);
    static_cast<CTestTickPane*>(m_pPane)->m_data.SetShowBenchmark(TRUE);
    first.nRef = MU_NOVALUE;
    EXPECT_EQ(MaskAt(3, 1060), 0) << "no reference and no trades: no base price";
    // Without a reference the first trade is the base.
    first.trades = {{9 * 3600 + 5, 500, 500, 500, 500, 1}};
    // The trade at 500 gives the same base as the reference did, so 530 is again drawn at 1060.
    EXPECT_EQ(MaskAt(3, 1060), 1 << 2);
}

TEST_F(TickChartWndMouseTest, TheFirstCompareMinuteJoinsTheSessionStartAtTheBase)
{
    CBenchTableChart::CBenchData& bench = AddBench("2317.TW");
    bench.nRef = 500;
    // Its first minute at 09:20, well above the base.
    bench.minutes = {{9 * 3600 + 1200, 540, 540, 540, 540, 1}};
    const CRect& rc = m_rcPrice;
    const int x0 = m_pChart->TimeToX(rc.left, rc.top, rc.right, rc.bottom, 9 * 3600, FALSE);
    const int x1 = m_pChart->TimeToX(rc.left, rc.top, rc.right, rc.bottom, 9 * 3600 + 1200, FALSE);
    const int y0 = CTickChartWnd::PriceToY(1000, rc, rc, 0, 1100, 900, TRUE);
    // The minute at 540 lies at 540 x 1000 / 500 = 1080 on the main scale.
    const int y1 = CTickChartWnd::PriceToY(1080, rc, rc, 0, 1100, 900, TRUE);
    // Half way along the segment from the session's start at the base.
    const CPoint pt((x0 + x1) / 2, (y0 + y1) / 2);
    const int nMask = m_pChart->HitTestSeries(rc, CRect(pt.x - 1, pt.y - 1, pt.x + 1, pt.y + 1), pt, 2);
    // Masks out the first compare symbol's two bits, 12, and wants the lower one, 4. The own
    // line's bits do not matter here.
    EXPECT_EQ(nMask & (3 << 2), 1 << 2);
}

TEST_F(TickChartWndMouseTest, TickByTickCompareTradesFollowTheMainTradeUnderTheCursor)
{
    m_pChart->SetTickStep(TRUE);
    m_pChart->SetTrades({{9 * 3600 + 10, 0, 0, 0, 1000, 1}, {9 * 3600 + 20, 0, 0, 0, 1000, 1},
        {9 * 3600 + 30, 0, 0, 0, 1000, 1}});
    // The slot times repeat the trades' times and the first one shown is 0, so index 2 stands for
    // the trade of 09:00:30 on the axis.
    m_pChart->SetSlotTimes({9 * 3600 + 10, 9 * 3600 + 20, 9 * 3600 + 30});
    m_pChart->SetFirstShown(0);
    m_pChart->SetPointWidth(4);
    CBenchTableChart::CBenchData& bench = AddBench("2317.TW");
    bench.nRef = 500;
    // Its trade at 09:00:25 belongs to the main trade of 09:00:30.
    bench.trades = {{9 * 3600 + 5, 500, 500, 500, 500, 1}, {9 * 3600 + 25, 540, 540, 540, 540, 1}};
    const CRect& rc = m_rcPrice;
    // Compare trades have no columns of their own tick by tick. The one at 540 is looked for in
    // the column of main trade 2, at 540 x 1000 / 500 = 1080.
    const CPoint pt(m_pChart->TickIndexToX(rc.left, rc.top, rc.right, rc.bottom, 2),
        CTickChartWnd::PriceToY(1080, rc, rc, 0, 1100, 900, TRUE));
    EXPECT_EQ(m_pChart->HitTestSeries(rc, CRect(pt.x - 1, pt.y - 1, pt.x + 1, pt.y + 1), pt, 2), 1 << 2);
    // The same column at the own price must give bit 0 alone, which shows that the compare line
    // does not pass there.
    const CPoint ptOwn(pt.x, CTickChartWnd::PriceToY(1000, rc, rc, 0, 1100, 900, TRUE));
    EXPECT_EQ(m_pChart->HitTestSeries(rc, CRect(ptOwn.x - 1, ptOwn.y - 1, ptOwn.x + 1, ptOwn.y + 1), ptOwn, 2), 1);
}

} // namespace
