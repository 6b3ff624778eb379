#include "tests/charts/ChartDrawFixture.h"

#include <utility>
#include <vector>

using namespace chartdraw;

namespace {

constexpr COLORREF FIRST = RGB(220, 0, 0);
constexpr COLORREF SECOND = RGB(0, 120, 220);

using DatePairs = std::vector<std::pair<int, int>>;

class TAObjCompareTest : public CChartDrawTest {
protected:
    void SetUp() override
    {
        CChartDrawTest::SetUp();
        m_colors.Set(223, FIRST);
        m_colors.Set(222, SECOND);
    }

    // One bar a date, closes as given; a date of 0 leaves that bar out.
    static std::vector<MUHistData> BarsOn(const std::vector<int>& dates, int nClose)
    {
        std::vector<MUHistData> bars;
        for (const int nDate : dates) {
            if (nDate == 0)
                continue;
            MUHistData bar = Bar(nDate, 1000.0, nClose, nClose, nClose, nClose);
            bar.lTradeDate = nDate;
            bars.push_back(bar);
        }
        return bars;
    }
    static DatePairs PairsOf(const std::vector<int>& dates)
    {
        DatePairs pairs;
        for (const int nDate : dates)
            pairs.emplace_back(nDate, 0);
        return pairs;
    }
    // The second symbol's line over the reference dates, on a fresh DC.
    void DrawSecondLine(const std::vector<int>& dates, const DatePairs& ref)
    {
        const std::vector<MUHistData> bars = BarsOn(dates, 100);
        SetBars(bars, static_cast<int>(bars.size()));
        m_chart.SetValueHigh(0, 150);
        m_chart.SetValueLow(0, 50);
        m_dc.FillSolidRect(0, 0, 400, 100, PAPER);
        m_chart.DrawCompareLine(&m_dc, nullptr, ref, CRect(0, 0, 400, 100), 0, 0, static_cast<int>(ref.size()) - 1,
            TRUE, FALSE, -1, -1);
    }
    int SlotX(int nSlot, int nSlots) const
    {
        return CTAObj::IndexToX(CRect(1, 0, 399, 100), nSlot, 0, nSlots - 1);
    }
    int SecondInColumn(int x) { return CountInColumn(x, 0, 100, SECOND); }
};

} // namespace

// A day the second symbol has no bar on breaks its line there.
TEST_F(TAObjCompareTest, AGapInTheSecondSymbolBreaksItsLine)
{
    MakeDC(400, 100);
    const std::vector<int> ref = {20240102, 20240103, 20240104, 20240105, 20240108};
    DrawSecondLine({20240102, 20240103, 0, 20240105, 20240108}, PairsOf(ref));
    const int nMiddle01 = (SlotX(0, 5) + SlotX(1, 5)) / 2;
    const int nMiddle12 = (SlotX(1, 5) + SlotX(2, 5)) / 2;
    const int nMiddle23 = (SlotX(2, 5) + SlotX(3, 5)) / 2;
    const int nMiddle34 = (SlotX(3, 5) + SlotX(4, 5)) / 2;
    EXPECT_GT(SecondInColumn(nMiddle01), 0);
    EXPECT_EQ(SecondInColumn(nMiddle12), 0);
    EXPECT_EQ(SecondInColumn(nMiddle23), 0);
    EXPECT_GT(SecondInColumn(nMiddle34), 0);
}

// The second symbol's pen is one narrower than the settings' line, but
// never narrower than 1.
TEST_F(TAObjCompareTest, TheSecondLineIsOneNarrowerButAtLeastOne)
{
    MakeDC(400, 100);
    const std::vector<int> ref = {20240102, 20240103, 20240104};
    const struct {
        int nWidth;
        int nRows;
    } cases[] = {{1, 1}, {2, 1}, {4, 3}};
    for (const auto& c : cases) {
        m_settings.SetLineWidth(c.nWidth);
        DrawSecondLine(ref, PairsOf(ref));
        EXPECT_EQ(SecondInColumn((SlotX(0, 3) + SlotX(1, 3)) / 2), c.nRows) << c.nWidth;
    }
    m_settings.SetLineWidth(1);
}

// An adjusted month's last segment across a month without a bar is drawn
// to the slot after the earlier bar; plain months leave the gap open.
TEST_F(TAObjCompareTest, AnOpenAdjustedMonthReachesTheNextSlot)
{
    MakeDC(400, 100);
    const std::vector<int> ref = {20240131, 20240229, 20240329, 20240430, 20240531};
    const std::vector<int> dates = {20240131, 20240229, 20240329, 0, 20240531};
    for (const int nFreq : {FREQ_ADJ_MONTH, FREQ_MONTH}) {
        m_settings.SetFreq(nFreq);
        DrawSecondLine(dates, PairsOf(ref));
        const int x = (SlotX(2, 5) + SlotX(3, 5)) / 2;
        EXPECT_EQ(SecondInColumn(x) > 0, nFreq == FREQ_ADJ_MONTH) << nFreq;
        EXPECT_EQ(SecondInColumn((SlotX(3, 5) + SlotX(4, 5)) / 2), 0) << nFreq;
    }
}

// Two simulated symbols in the window's paint order: the second one's window
// ends at the reference's last bar, and its value labels sit at the heights
// of the first one's.
class TAObjCompareMarketTest : public TAObjCompareTest {
protected:
    void SetUp() override
    {
        TAObjCompareTest::SetUp();
        m_second.SetModeData(&m_secondSettings);
        m_second.SetColorSet(&m_colors);
        m_secondSettings.SetFontSize(20);
    }
    void TearDown() override
    {
        m_second.SetModeData(nullptr);
        TAObjCompareTest::TearDown();
    }
    void Load()
    {
        ConnectKey();
        ASSERT_TRUE(m_secondKey.Setup("2317.TW", 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(m_secondKey.LoadSnapshot());
        ASSERT_TRUE(m_chart.InitBarData(&m_colors, &m_key, 1, FALSE, FALSE));
        ASSERT_TRUE(m_chart.LoadBarData(&m_key, SCREEN, SCREEN, 0, 0, TRUE));
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        for (int i = 0; i < pMain->GetLength(); ++i)
            m_ref.emplace_back(pMain->GetBars()[i].lDate, pMain->GetBars()[i].lTime);
        ASSERT_TRUE(m_second.InitBarData(&m_colors, &m_secondKey, 1, FALSE, FALSE));
        ASSERT_TRUE(m_second.LoadCompareBars(&m_secondKey, SCREEN, SCREEN, 0, 0, TRUE, m_ref.back().first,
            m_ref.back().second));
    }
    // Frame, time grid, value labels, lines, then the highest and lowest labels.
    void Paint(CDC* pDC, CRect rc)
    {
        // The window sets the two symbols' labels side by side.
        const CRect rcChart(rc.left, rc.top, rc.right - 2 * AXIS, rc.bottom - 20);
        const CRect rcAxis(rcChart.right, rc.top, rcChart.right + AXIS, rcChart.bottom);
        const CRect rcSecondAxis(rcAxis.right, rc.top, rc.right, rcChart.bottom);
        const int nLast = static_cast<int>(m_ref.size()) - 1;
        for (auto [pChart, pKey] : {std::pair{&m_chart, &m_key}, std::pair{&m_second, &m_secondKey}}) {
            double h = 0.0;
            double l = 1e12;
            pChart->CalcCompareChartHighLow(pKey, rcChart, nLast, &h, &l, TRUE);
            pChart->CalcPriceLabels(pKey, pChart->GetKChartModeData(), rcChart, &h, &l, TRUE, FALSE);
            pChart->SetValueHigh(0, h);
            pChart->SetValueLow(0, l);
        }
        m_chart.DrawCompareFrame(pDC, rcChart);
        m_chart.CalcCompareTimeLabels(pDC, &m_key, m_ref, rcChart, 0, nLast, 0);
        m_chart.DrawCompareTimeGrid(pDC, rcChart);
        CFont* pFont = m_settings.GetLargerFont(1);
        m_chart.DrawCompareValueLabels(pDC, &m_key, rcChart, rcAxis, FALSE, pFont, 0);
        m_ys.clear();
        m_chart.GetCompareValueLabelYs(m_ys);
        m_second.DrawCompareValueLabelsAt(pDC, &m_secondKey, rcChart, rcSecondAxis, FALSE, pFont, m_ys, 0);
        m_chart.DrawCompareLine(pDC, &m_key, m_ref, rcChart, 0, 0, nLast, FALSE, FALSE, -1, -1);
        m_second.DrawCompareLine(pDC, &m_secondKey, m_ref, rcChart, 0, 0, nLast, TRUE, FALSE, -1, -1);
        for (auto [pChart, pKey] : {std::pair{&m_chart, &m_key}, std::pair{&m_second, &m_secondKey}}) {
            const std::shared_ptr<CTADataSeries> pMain = pChart->GetMainDataSet();
            ASSERT_TRUE(pChart->FindHighLowBars(pMain->GetBars(), 0, pMain->GetLength() - 1, pMain->GetLength(), 4));
            EXPECT_TRUE(pChart->DrawCompareHighLowLabels(pDC, pKey, m_ref, rcChart, 0, 0, nLast,
                pChart->GetHighestBar(), pChart->GetLowestBar(), 4));
        }
    }

    static constexpr int SCREEN = 40;
    static constexpr int AXIS = 60;
    CTAObj m_second;
    CFreqModeData m_secondSettings{FREQ_DAY};
    CStockKey m_secondKey;
    DatePairs m_ref;
    std::vector<int> m_ys;
};

TEST_F(TAObjCompareMarketTest, TheSecondWindowEndsAtTheReferencesLastBar)
{
    Load();
    const std::shared_ptr<CTADataSeries> pSecond = m_second.GetMainDataSet();
    ASSERT_TRUE(pSecond);
    EXPECT_EQ(pSecond->GetStart(), 2 * SCREEN);
    EXPECT_EQ(pSecond->GetExtra(), SCREEN);
    EXPECT_EQ(pSecond->GetCount(), SCREEN);
    const MUHistData* pBars = pSecond->GetBars();
    EXPECT_EQ(pBars[pSecond->GetLength() - 1].lDate, m_ref.back().first);
    for (int i = 1; i < pSecond->GetLength(); ++i)
        ASSERT_LT(pBars[i - 1].lDate, pBars[i].lDate) << i;
    // Loading again with the same counts keeps the window.
    const CTADataSeries* pBefore = pSecond.get();
    ASSERT_TRUE(m_second.LoadCompareBars(&m_secondKey, SCREEN, SCREEN, 0, 0, FALSE, m_ref.back().first, 0));
    EXPECT_EQ(m_second.GetMainDataSet().get(), pBefore);
}

TEST_F(TAObjCompareMarketTest, BothSymbolsLabelsShareTheirHeights)
{
    Load();
    MakeDC(600, 300);
    Paint(&m_dc, CRect(0, 0, 600, 300));
    ASSERT_FALSE(m_ys.empty());
    // Where the first symbol's label is written the second one's is too.
    int nShared = 0;
    for (const int y : m_ys) {
        int nFirst = 0;
        int nSecond = 0;
        for (int dy = -10; dy <= 10; ++dy) {
            nFirst += CountInRow(y + dy, 600 - 2 * AXIS, 600 - AXIS, FIRST);
            nSecond += CountInRow(y + dy, 600 - AXIS, 600, SECOND);
        }
        EXPECT_EQ(nSecond > 0, nFirst > 0) << y;
        nShared += nFirst > 0 && nSecond > 0 ? 1 : 0;
    }
    EXPECT_GE(nShared, 3);
    // Both lines are drawn in the plot.
    int nFirst = 0;
    int nSecond = 0;
    for (int y = 0; y < 280; ++y) {
        nFirst += CountInRow(y, 0, 600 - 2 * AXIS, FIRST);
        nSecond += CountInRow(y, 0, 600 - 2 * AXIS, SECOND);
    }
    EXPECT_GT(nFirst, 40);
    EXPECT_GT(nSecond, 40);
}

TEST_F(TAObjCompareMarketTest, PictureOfTheComparison)
{
    Load();
    PaintOnScreen("charts/compare-drawing", 600, 300, [&](CDC* pDC, CRect rc) { Paint(pDC, rc); });
}

// Filled up to one of today's minutes: the newest history minutes, then
// today's up to it, without a gap.
TEST_F(TAObjCompareMarketTest, MinutesUntilAnAnchorOfTodayFollowTheHistory)
{
    ConnectKey();
    m_settings.SetFreq(FREQ_MIN1);
    ASSERT_TRUE(m_chart.InitBarData(&m_colors, &m_key, 1, FALSE, FALSE));
    ASSERT_TRUE(m_chart.LoadBarData(&m_key, 30, 30, 0, 0, TRUE));
    const MUHistData* pToday = m_chart.GetTodayBars();
    ASSERT_GT(m_chart.GetTodayBarCount(), 3);
    std::vector<MUHistData> records(10);
    ASSERT_TRUE(m_chart.FillBarsUntil(&m_key, records.data(), 10, pToday[2].lDate, pToday[2].lTime, TRUE, TRUE));
    int n = 0;
    MUHistData* pHistory = m_key.GetNewKData(FREQ_MIN1, -1, 0, 0, 7, TRUE, TRUE, n);
    ASSERT_EQ(n, 7);
    EXPECT_EQ(std::memcmp(records.data(), pHistory, 7 * sizeof(MUHistData)), 0);
    ::operator delete(pHistory);
    EXPECT_EQ(std::memcmp(records.data() + 7, pToday, 3 * sizeof(MUHistData)), 0);
    m_settings.SetFreq(FREQ_DAY);
}

// Filled from a day of the window on: the days after it, today's bar after
// the history, the rest empty.
TEST_F(TAObjCompareMarketTest, DaysFromAnAnchorEndWithToday)
{
    Load();
    const std::shared_ptr<CTADataSeries> pMain = m_second.GetMainDataSet();
    const MUHistData* pBars = pMain->GetBars();
    const int nLength = pMain->GetLength();
    std::vector<MUHistData> records(10);
    ASSERT_TRUE(m_second.FillBarsFrom(&m_secondKey, records.data(), 10, pBars[nLength - 5].lDate, 0, FALSE, TRUE));
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(records[i].lDate, pBars[nLength - 5 + i].lDate) << i;
    for (int i = 5; i < 10; ++i)
        EXPECT_EQ(records[i].lDate, 0) << i;
}

// K-lines on the reference axis: a bar's wick spans its high to its low in
// its slot, the second symbol's in its own colour; a slot without a bar stays
// empty. The highest label of a K-line sits over its high, of a line over its close.
TEST_F(TAObjCompareTest, KLinesSpanHighToLowInTheirSlots)
{
    MakeDC(400, 100);
    const std::vector<int> ref = {20240102, 20240103, 20240104};
    std::vector<MUHistData> bars = {Bar(20240102, 1000.0, 110, 90, 140, 60), Bar(20240104, 1000.0, 95, 105, 120, 80)};
    for (MUHistData& bar : bars)
        bar.lTradeDate = bar.lDate;
    SetBars(bars, static_cast<int>(bars.size()));
    m_chart.SetValueHigh(0, 250);
    m_chart.SetValueLow(0, 50);
    const CRect rcChart(0, 0, 400, 100);
    const CRect rcPlot(1, 0, 399, 100);
    const int xFirst = CTAObj::IndexToX(rcPlot, 0, 0, 2);
    const int xGap = CTAObj::IndexToX(rcPlot, 1, 0, 2);
    const int yHigh = CTAObj::ValueToY(140, rcPlot, 250, 50, FALSE);
    const int yLow = CTAObj::ValueToY(60, rcPlot, 250, 50, FALSE);
    for (const BOOL bSecond : {FALSE, TRUE}) {
        m_dc.FillSolidRect(0, 0, 400, 100, PAPER);
        m_chart.DrawCompareBars(&m_dc, nullptr, PairsOf(ref), rcChart, 0, 0, 2, bSecond);
        const COLORREF crBar = bSecond ? SECOND : UP;
        EXPECT_EQ(m_dc.GetPixel(xFirst, yHigh), crBar) << bSecond;
        EXPECT_EQ(m_dc.GetPixel(xFirst, yLow), crBar) << bSecond;
        EXPECT_EQ(m_dc.GetPixel(xFirst, yHigh - 2), PAPER) << bSecond;
        EXPECT_EQ(CountInColumn(xGap, 0, 100, crBar), 0) << bSecond;
    }
    ConnectKey();
    CFont* pFont = m_settings.GetSmallerFont(1);
    CFont* pOld = m_dc.SelectObject(pFont);
    const int yClose = CTAObj::ValueToY(110, rcPlot, 250, 50, FALSE);
    CRect rcHigh;
    ASSERT_TRUE(m_chart.CalcCompareHighLowLabels(&m_dc, &m_key, PairsOf(ref), rcChart, 0, 0, 2, 0, 1, 1));
    m_chart.GetHighLabelRect(&rcHigh);
    EXPECT_LE(rcHigh.bottom, yHigh);
    ASSERT_TRUE(m_chart.CalcCompareHighLowLabels(&m_dc, &m_key, PairsOf(ref), rcChart, 0, 0, 2, 0, 1, 4));
    m_chart.GetHighLabelRect(&rcHigh);
    EXPECT_GT(rcHigh.bottom, yHigh);
    EXPECT_LE(rcHigh.bottom, yClose);
    m_dc.SelectObject(pOld);
}
