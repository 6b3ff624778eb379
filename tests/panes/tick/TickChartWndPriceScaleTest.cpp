/*
 * Checks how a tick chart derives its price range, axis labels, repaint region and compare lines
 * from trades. Cases feed trades through SetTicks or Day, or set a range directly, then call one
 * calculation and compare it with values worked out from the reference price, the limits and the
 * symbol's price steps. Order matters: labels need a range, the label width needs labels, and
 * compare lines need an adopted second symbol. Expected positions come from the chart's own
 * PriceToY, TimeToX and TickIndexToX, so they hold for any window size.
 */
#include "tests/panes/tick/TickChartDesktop.h"

#include "outside/muStock/StockKey.h"

namespace {

// A white canvas over a chart's plot, and what was drawn on it in black (a chart without a colour set draws
// its compare lines in colour 0).
class CPlotCanvas {
public:
    // The bitmap reaches from the origin to the plot's right and bottom, so drawing code can use
    // the plot's own coordinates without an offset.
    CPlotCanvas(CWnd* pWnd, CRect plot) : m_screen(pWnd), m_plot(plot)
    {
        // The bitmap is made compatible with the screen, not with m_dc: a new memory context holds
        // a monochrome bitmap, and one compatible with it would lose the colours.
        m_bReady = m_dc.CreateCompatibleDC(&m_screen)
            && m_bitmap.CreateCompatibleBitmap(&m_screen, plot.right, plot.bottom);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        Clear();
    }
    // The old bitmap goes back before the members are destroyed, since m_bitmap is deleted ahead
    // of m_dc and GDI does not delete a bitmap that is still selected.
    ~CPlotCanvas() { m_dc.SelectObject(m_pOld); }
    CPlotCanvas(const CPlotCanvas&) = delete;
    CPlotCanvas& operator=(const CPlotCanvas&) = delete;
    void Clear() { m_dc.FillSolidRect(0, 0, m_plot.right, m_plot.bottom, RGB(255, 255, 255)); }
    // The black pixels, and the leftmost and rightmost column holding one.
    int Drawn(int* pLeft = nullptr, int* pRight = nullptr)
    {
        // The caller presets *pLeft to the right end and *pRight to the left end, as each pixel
        // can only move them outward. With nothing drawn they keep those values.
        int n = 0;
        for (int y = m_plot.top; y < m_plot.bottom; ++y) {
            for (int x = m_plot.left; x < m_plot.right; ++x) {
                if (m_dc.GetPixel(x, y) != RGB(0, 0, 0))
                    continue;
                ++n;
                if (pLeft != nullptr)
                    *pLeft = std::min(*pLeft, x);
                if (pRight != nullptr)
                    *pRight = std::max(*pRight, x);
            }
        }
        return n;
    }
    CDC* DC() { return &m_dc; }
    BOOL m_bReady = FALSE;

private:
    CClientDC m_screen;
    CRect m_plot;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

class TickChartPriceScaleTest : public CTickChartDesktop {
protected:
    void SetUp() override
    {
        CTickChartDesktop::SetUp();
        m_pChart = OpenChart();
        ASSERT_NE(m_pChart, nullptr);
        m_pKey = m_pChartPane->GetStockKey();
        // The reference price anchors most expected values; the assert that it is positive keeps
        // the percentage checks from passing on zeros.
        R = m_pKey->GetField(MU_FIELD_REF);
        ASSERT_GT(R, 0);
        m_nUp = m_pKey->GetField(MU_FIELD_LIMITUP);
        m_nDown = m_pKey->GetField(MU_FIELD_LIMITDOWN);
    }
    // Padded by half a percent, snapped outward and kept inside the limits.
    int PaddedMax(long long nMax) const
    {
        // The product is taken in 64 bits because a price above about 2.1 million times 1005
        // overflows an int. A maximum of 1000 becomes 1005 before it is snapped up and capped at
        // the upper limit.
        return std::min(m_pKey->FindUpperPrice1(static_cast<int>(nMax * 1005 / 1000)), m_nUp);
    }
    int PaddedMin(long long nMin) const
    {
        // The mirror of PaddedMax: 1000 becomes 995, is snapped down and is kept at or above the
        // lower limit.
        return std::max(m_pKey->FindLowerPrice1(static_cast<int>(nMin * 995 / 1000)), m_nDown);
    }
    // Trades at these offsets from the reference, a minute apart.
    void Day(std::initializer_list<int> offsets)
    {
        std::vector<CTestTick> ticks;
        // The time advances before each trade is stored, so the first one falls at 9:01.
        int t = 9 * 3600;
        for (int d : offsets)
            ticks.push_back({t += 60, R + d, 1, 1});
        m_pChart->SetTicks(ticks);
    }

    // 2317.TW from the market's snapshot in a compare list; the chart owns it.
    CStockKey* AdoptCompareKey(int nList)
    {
        auto* pOther = new CStockKey;
        // The chart takes the key before setup, so a failed Setup or LoadSnapshot leaks nothing;
        // the caller then gets null while the key stays in the list.
        m_pChart->AdoptBenchKey(nList, pOther);
        return pOther->Setup("2317.TW", 0, nullptr, "ZUL", 1, FALSE) && pOther->LoadSnapshot() ? pOther : nullptr;
    }

    CTestTickChart* m_pChart = nullptr;
    CStockKey* m_pKey = nullptr;
    int R = 0;
    int m_nUp = 0;
    int m_nDown = 0;
};

TEST_F(TickChartPriceScaleTest, TheDefaultScaleIsTheDaysLimits)
{
    int nChanged = 0;
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    EXPECT_TRUE(nChanged);
    EXPECT_EQ(m_pChart->GetMaxPrice(), m_nUp);
    EXPECT_EQ(m_pChart->GetMinPrice(), m_nDown);
}

TEST_F(TickChartPriceScaleTest, DataModesAroundTheReference)
{
    const int t = m_pKey->FindSpread(R);
    // A flat day: a tick either side, then padded.
    Day({0, 0, 0});
    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 4));
    EXPECT_EQ(m_pChart->GetMaxPrice(), PaddedMax(R + t));
    // The lower side uses the step size found at the raised maximum R + t. It differs from t only
    // where the step size changes between the two prices.
    EXPECT_EQ(m_pChart->GetMinPrice(), PaddedMin(R - m_pKey->FindSpread(R + t)));
    // Percentage steps: 1.5 % away and a tick is inside the 2 % step.
    Day({-R * 15 / 1000, R * 12 / 1000});
    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 2));
    EXPECT_EQ(m_pChart->GetMaxPrice(), PaddedMax(static_cast<long long>(R) * 102 / 100));
    EXPECT_EQ(m_pChart->GetMinPrice(), PaddedMin(static_cast<long long>(R) * 98 / 100));
}

TEST_F(TickChartPriceScaleTest, TheTimeBasedScaleOnlyWidens)
{
    m_pChartPane->m_data.SetYScale(3);
    Day({-R * 3 / 100, 0});
    int nChanged = 0;
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    const int nMin = m_pChart->GetMinPrice();
    EXPECT_LT(nMin, R * 97 / 100 + 1);
    // The new day replaces the old trades, so the 3 % low is no longer in the data. The minimum
    // can survive only because the range remembers it.
    Day({R * 2 / 100});
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    EXPECT_TRUE(nChanged);
    EXPECT_EQ(m_pChart->GetMinPrice(), nMin);
    EXPECT_GT(m_pChart->GetMaxPrice(), R * 102 / 100 - 1);
    // nChanged still holds TRUE from the call before, so the calculation must write the flag even
    // when nothing moved.
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    EXPECT_FALSE(nChanged);
    // The tick-by-tick scale follows the shown trades both ways.
    m_pChart->SetTickByTick(TRUE);
    ASSERT_TRUE(m_pChart->CalcPriceRange(&nChanged));
    EXPECT_TRUE(nChanged);
    EXPECT_GT(m_pChart->GetMinPrice(), nMin);
}

TEST_F(TickChartPriceScaleTest, AFixedBandStaysOnTheGridWithinItsPercentage)
{
    m_pChartPane->m_data.SetYScale(4);
    ASSERT_TRUE(m_pChart->CalcPriceRange(NULL));
    const int nMax = m_pChart->GetMaxPrice();
    const int nMin = m_pChart->GetMinPrice();
    // The percentage is compared by multiplying both sides, which avoids division rounding. For R
    // = 1000 the maximum may reach 1050.
    EXPECT_LE((static_cast<long long>(nMax) - R) * 100, 5LL * R);
    EXPECT_LE((static_cast<long long>(R) - nMin) * 100, 5LL * R);
    // A price already on the grid is its own lower neighbour, so equality shows that the bound was
    // snapped.
    EXPECT_EQ(m_pKey->FindLowerPrice1(nMax), nMax);
    EXPECT_EQ(m_pKey->FindLowerPrice1(nMin), nMin);
    // Snapping may pull the bound inward, but by less than a whole percent: for R = 1000 the
    // maximum stays above 1040.
    EXPECT_GT((static_cast<long long>(nMax) - R) * 100, 4LL * R);
}

TEST_F(TickChartPriceScaleTest, SplittingAPanelAtALine)
{
    CRect upper;
    CRect lower;
    // A right edge of 0 leaves no width, so there is nothing to split.
    EXPECT_FALSE(m_pChart->SplitPriceRect(0, 10, 0, 100, &upper, &lower, 50));
    ASSERT_TRUE(m_pChart->SplitPriceRect(0, 10, 80, 100, &upper, &lower, 50));
    // Row 50 belongs to both halves: a rectangle's bottom is exclusive, so the upper half ends at
    // 51 while the lower one starts at 50.
    EXPECT_EQ(upper, CRect(0, 10, 80, 51));
    EXPECT_EQ(lower, CRect(0, 50, 80, 100));
}

TEST_F(TickChartPriceScaleTest, NewTradesRepaintOnlyTheEndOfTheLine)
{
    // All the day's points within a line width of the newest: from the plot's left edge.
    m_pChart->SetTicks({{36000, R, 1, 1}, {36000, R, 1, 2}});
    CRect plot;
    ASSERT_TRUE(m_pChart->GetPlotRect(NULL, &plot));
    CRect rc;
    ASSERT_TRUE(m_pChart->CalcUpdateRect(&rc));
    EXPECT_EQ(rc.left, plot.left + 10);
    // With the whole line in the region there is no later index to start from, which -1 reports.
    EXPECT_EQ(m_pChart->GetUpdateStart(), -1);
    // A day of minutes: the region starts a few minutes back.
    std::vector<CTestTick> ticks;
    for (int i = 0; i < 200; ++i)
        ticks.push_back({9 * 3600 + 60 * i, R, 1, 1});
    m_pChart->SetTicks(ticks);
    ASSERT_TRUE(m_pChart->CalcUpdateRect(&rc));
    // The newest minute is number 199, at 12:19. The 10 added to the left edge is the plot's
    // indent, which TimeToX expects to be applied already.
    const int xNewest = m_pChart->TimeToX(plot.left + 10, plot.top, plot.right, plot.bottom, 9 * 3600 + 60 * 199, FALSE);
    EXPECT_GT(rc.left, plot.left + 10);
    EXPECT_LT(rc.left, xNewest);
    EXPECT_EQ(rc.right, xNewest + 3 * 2 + 2);
    // The redraw starts within the last 49 of the 200 minutes, so new data does not cause the
    // whole line to be worked through again.
    EXPECT_GT(m_pChart->GetUpdateStart(), 150);
    EXPECT_TRUE(m_pChart->RecalcScales(NULL, m_pKey, TRUE));
}

// The labels in the order they were placed, up to the first unused entry.
std::vector<int> Labels(CTickChartWnd* pChart)
{
    std::vector<int> labels;
    // Reading stops at 10 entries even when none is unused, so a full label array is not overrun.
    for (int i = 0; i < 10 && pChart->GetPriceLabel(i) != MU_NOVALUE; ++i)
        labels.push_back(pChart->GetPriceLabel(i));
    return labels;
}

TEST_F(TickChartPriceScaleTest, LabelsStepUpFromTheMinimumAndEndAtTheMaximum)
{
    CClientDC dc(m_pChart);
    int h = 0;
    // This row height is the least distance two neighbouring labels may have.
    ASSERT_TRUE(m_pChart->GetDigitRowHeight(&dc, &h));
    CRect rc;
    ASSERT_TRUE(m_pChart->GetPriceChartRect(NULL, &rc));
    // Setting the range directly keeps the labels independent of how the scale is calculated.
    m_pChart->SetPriceRange(m_nUp, m_nDown);
    ASSERT_TRUE(m_pChart->CalcPriceLabels(NULL));
    const std::vector<int> labels = Labels(m_pChart);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_LE(labels.size(), 8u);
    EXPECT_EQ(labels.front(), m_nDown);
    EXPECT_EQ(labels.back(), m_nUp);
    const int t = m_pKey->FindSpread(m_nDown);
    for (size_t k = 1; k < labels.size(); ++k) {
        EXPECT_GT(labels[k], labels[k - 1]);
        const int y0 = CTickChartWnd::PriceToY(labels[k - 1], rc, rc, 0, m_nUp, m_nDown, TRUE);
        const int y1 = CTickChartWnd::PriceToY(labels[k], rc, rc, 0, m_nUp, m_nDown, TRUE);
        // y grows downward, so the higher price has the smaller y and the difference is positive.
        // Exceeding h leaves a gap between the two texts.
        EXPECT_GT(y0 - y1, h) << "labels " << k - 1 << " and " << k << " overlap";
        // The last label is exempt because it is the maximum itself, which need not be a whole
        // number of steps above the minimum.
        if (k + 1 < labels.size()) {
            EXPECT_EQ((labels[k] - m_nDown) % t, 0) << labels[k];
        }
    }
    EXPECT_EQ(m_pChart->GetPriceSplitLine(), -1);
}

TEST_F(TickChartPriceScaleTest, ABandIsLabelledFromTheReferenceOutward)
{
    m_pChartPane->m_data.SetYScale(4);
    ASSERT_TRUE(m_pChart->CalcPriceRange(NULL));
    ASSERT_TRUE(m_pChart->CalcPriceLabels(NULL));
    const std::vector<int> labels = Labels(m_pChart);
    ASSERT_GE(labels.size(), 3u);
    EXPECT_EQ(labels[0], R);
    // Labels form two runs after the reference, such as 1000, 1020, 1040, 980, 960. This k walks
    // the rising run and the second loop the falling one; each run's first label is compared with
    // R, because its predecessor belongs to no run or to the other one.
    size_t k = 1;
    for (; k < labels.size() && labels[k] > R; ++k)
        EXPECT_GT(labels[k], k > 1 ? labels[k - 1] : R);
    EXPECT_GT(k, 1u);
    // At least one label must remain for the falling run, otherwise the loop below would check
    // nothing.
    EXPECT_LT(k, labels.size());
    for (; k < labels.size(); ++k)
        EXPECT_LT(labels[k], labels[k - 1] < R ? labels[k - 1] : R);
    EXPECT_LE(labels.size(), 7u);
    // A percentage axis also sets the line below which volume is drawn.
    m_pChartPane->m_data.SetYLabel(2);
    ASSERT_TRUE(m_pChart->CalcPriceLabels(NULL));
    CRect rcPrice;
    ASSERT_TRUE(m_pChart->GetPriceChartRect(NULL, &rcPrice));
    EXPECT_EQ(m_pChart->GetPriceSplitLine(), CTickChartWnd::GetThirdLine(rcPrice));
    // A flat fixed band is labelled once, at its exact top.
    m_pChart->SetPriceRange(R, R);
    ASSERT_TRUE(m_pChart->CalcPriceLabels(NULL));
    // For R = 1000 this is 1050. The added 0.0001 keeps a product that lands just under a whole
    // number from being cut to the price below.
    EXPECT_EQ(Labels(m_pChart), std::vector<int>{static_cast<int>(R * (1 + 5.0 / 100) + 0.0001)});
    m_pChart->ResetPriceRange();
    // Without a range the call fails, and it also has to clear the labels placed before.
    EXPECT_FALSE(m_pChart->CalcPriceLabels(NULL));
    EXPECT_TRUE(Labels(m_pChart).empty());
}

TEST_F(TickChartPriceScaleTest, TheLabelColumnFitsTheWidestLabel)
{
    CClientDC dc(m_pChart);
    CFont* pFont = nullptr;
    ASSERT_TRUE(m_pChart->GetChartFont(&pFont, FALSE));
    // Text is measured in the chart's own font; another font would give widths that cannot be
    // compared.
    CFont* pOld = dc.SelectObject(pFont);
    // Recomputes the expected width from the current labels, formatting each as a percentage or a
    // price to match the axis setting.
    auto widest = [&](BOOL bPercent) {
        int nWidest = 0;
        for (int nLabel : Labels(m_pChart)) {
            CString text;
            if (bPercent)
                m_pKey->GetPriceChangeRatioString(nLabel, R, text, 0);
            else
                m_pKey->GetPriceString(nLabel, text, 0);
            nWidest = std::max(nWidest, static_cast<int>(dc.GetTextExtent(text).cx));
        }
        return nWidest;
    };
    m_pChart->SetPriceRange(m_nUp, m_nDown);
    ASSERT_TRUE(m_pChart->CalcPriceLabels(NULL));
    ASSERT_TRUE(m_pChart->CalcPriceLabelWidth(NULL));
    EXPECT_GT(m_pChart->GetPriceLabelWidth(), 0);
    EXPECT_EQ(m_pChart->GetPriceLabelWidth(), widest(FALSE));
    // As percentages against the reference; without labels, the reference's own text.
    m_pChartPane->m_data.SetYLabel(2);
    ASSERT_TRUE(m_pChart->CalcPriceLabelWidth(NULL));
    EXPECT_EQ(m_pChart->GetPriceLabelWidth(), widest(TRUE));
    m_pChart->ResetPriceRange();
    // The result is ignored because this call fails without a range. It is made to empty the
    // labels, so the width falls back to the reference's 0.00%.
    m_pChart->CalcPriceLabels(NULL);
    ASSERT_TRUE(m_pChart->CalcPriceLabelWidth(NULL));
    EXPECT_EQ(m_pChart->GetPriceLabelWidth(), static_cast<int>(dc.GetTextExtent(CString("0.00%")).cx));
    // The chart's font is deselected before the device context goes away, since the chart still
    // owns it.
    dc.SelectObject(pOld);
}

TEST_F(TickChartPriceScaleTest, OverlaidBenchmarksOfTheSameDayWidenTheRange)
{
    CStockKey* pOther = AdoptCompareKey(1);
    ASSERT_NE(pOther, nullptr);
    ASSERT_GT(pOther->GetTickCurrentIndex(1), 0);
    // The other symbol must trade below half of this one's price; otherwise its own prices might
    // lie inside the range and move nothing.
    ASSERT_LT(pOther->GetField(MU_FIELD_REF) * 2, R);
    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 4));
    const int nAlone = m_pChart->GetMinPrice();
    // Shown in its own prices (the second list), the cheaper symbol pulls the
    // minimum down to the limit.
    m_pChartPane->m_data.SetBenchmarkSel(1);
    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 4));
    EXPECT_EQ(m_pChart->GetMinPrice(), nAlone) << "benchmarks count only while shown";
    m_pChartPane->m_data.SetShowBenchmark(TRUE);
    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 4));
    EXPECT_LT(m_pChart->GetMinPrice(), nAlone);
    // The foreign prices would pull the minimum lower still, but it stops at this symbol's lower
    // limit.
    EXPECT_EQ(m_pChart->GetMinPrice(), m_nDown);
    // The first list scales it to this symbol's reference: the range stays near it.
    m_pChartPane->m_data.SetBenchmarkSel(0);
    // The value is scaled by the ratio of the two references: 150 * 200 / 100 = 300.
    EXPECT_EQ(m_pChart->ConvertBenchValue(pOther, 150, 100, m_pKey, 200), 300);
    // Kept in fractions, so a compare line is not stepped by the rounding.
    EXPECT_DOUBLE_EQ(m_pChart->ConvertBenchValue(pOther, 151, 300, m_pKey, 200), 151 * (200.0 / 300));
    m_pChartPane->m_data.SetBenchmarkSel(1);
    // Without the chart's own key there is nothing to convert to, and the result is 0.
    EXPECT_EQ(m_pChart->ConvertBenchValue(pOther, 150, 100, nullptr, 200), 0);
}

TEST_F(TickChartPriceScaleTest, AComparedSymbolsMinutesDrawInItsColour)
{
    CStockKey* pOther = AdoptCompareKey(0);
    ASSERT_NE(pOther, nullptr);
    ASSERT_GT(pOther->GetTickCurrentIndex(MU_TICKLIST_MINUTES), 1);
    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 4));
    CRect plot;
    ASSERT_TRUE(m_pChart->GetPriceChartRect(NULL, &plot));
    // The canvas counts black pixels, which is what colour 0 gives while no colour set is
    // attached.
    ASSERT_EQ(m_pChart->GetColorSet(), nullptr);
    CPlotCanvas canvas(m_pChart, plot);
    ASSERT_TRUE(canvas.m_bReady);
    m_pChart->DoDrawMinBenchmark(canvas.DC(), plot, pOther, 0);
    // From the session's start across the minutes it has.
    EXPECT_GT(canvas.Drawn(), 2 * pOther->GetTickCurrentIndex(MU_TICKLIST_MINUTES) / 3);
    canvas.Clear();
    m_pChart->DoDrawMinBenchmark(canvas.DC(), plot, nullptr, 0);
    EXPECT_EQ(canvas.Drawn(), 0);
}

// Brings the two rounding functions into public reach. They are called through the class name, so
// no window is created.
class CRoundingChart : public CTickChartWnd {
public:
    using CTickChartWnd::RoundIndexRange;
    using CTickChartWnd::RoundType17;
};

TEST_F(TickChartPriceScaleTest, RoundingOfTypes17And1)
{
    // The attributes are copied from a real symbol and only the type is changed, so the price
    // steps of type 17 can be tested without such a symbol.
    BaseAttr attr = m_pKey->GetBaseAttr();
    attr.m_nSymbolType = 17;
    CStockAttr type17;
    type17.SetAttr(attr);
    const int s = m_pKey->GetScale();
    const int A = 10 * type17.FindSpread(600 * s);
    ASSERT_GT(A, 0);
    // Take s = 100 and a step A of 100. 60001 rounds up to 60100 and 58001 down to 58000; 60000
    // stays as a maximum, but 58000 as a minimum drops a full step to 57900. For 60000 and 59999
    // rounding gives 60000 and 59900, under two steps apart, so half a step is added on each side:
    // 60050 and 59850.
    const struct {
        int nMax;
        int nMin;
        int nRoundMax;
        int nRoundMin;
    } cases[] = {
        {600 * s + 1, 580 * s + 1, 600 * s + A, 580 * s},
        {600 * s, 580 * s, 600 * s, 580 * s - A},
        // Closer than two steps: each side moves out by half a step, never below 0.
        {600 * s, 600 * s - 1, 600 * s + A / 2, 600 * s - A - A / 2},
        {3, 1, 15, 0},
    };
    for (const auto& c : cases) {
        int nMax = c.nMax;
        int nMin = c.nMin;
        CRoundingChart::RoundType17(&type17, &nMax, &nMin);
        EXPECT_EQ(nMax, c.nRoundMax) << c.nMax;
        EXPECT_EQ(nMin, c.nRoundMin) << c.nMin;
    }
    // Both bounds share one step, which grows with the range: 100 in the first row, 1000 in the
    // third, and none for the four-digit row. The negative minimum rounds downward, -123 to -1000,
    // not toward zero.
    const int index[][4] = {{123456, 98765, 123500, 98700}, {9999, 1234, 9999, 1234}, {1000001, -123, 1001000, -1000}};
    for (const auto& c : index) {
        int nMax = c[0];
        int nMin = c[1];
        CRoundingChart::RoundIndexRange(&nMax, &nMin);
        EXPECT_EQ(nMax, c[2]) << c[0];
        EXPECT_EQ(nMin, c[3]) << c[1];
    }
}

TEST_F(TickChartPriceScaleTest, TheTickByTickRegionCoversTheTicksAtTheNewestX)
{
    m_pChartPane->m_data.SetChart(3);
    m_pChart->SetTickByTick(TRUE);
    std::vector<CTestTick> ticks;
    // One trade a second from 9:00:00 to 9:08:19, so a tick's index equals its seconds after the
    // open.
    for (int i = 0; i < 500; ++i)
        ticks.push_back({9 * 3600 + i, R, 1, i + 1});
    m_pChart->SetTicks(ticks);
    CRect plot;
    ASSERT_TRUE(m_pChart->GetPlotRect(NULL, &plot));
    m_pChart->SetPointWidth(4);
    m_pChart->SetFirstShown(450);
    CRect rc;
    ASSERT_TRUE(m_pChart->CalcUpdateRect(&rc));
    const int xNewest = m_pChart->TickIndexToX(plot.left, plot.top, plot.right, plot.bottom, 499);
    // At this point width no other tick shares the newest x, so the redraw starts at the last
    // tick, 499.
    EXPECT_EQ(m_pChart->GetUpdateStart(), 499);
    // The region also takes in the time label of the newest minute, drawn
    // at its first trade (09:08:00, tick 480).
    CRect panel;
    CRect time;
    ASSERT_TRUE(m_pChart->GetPlotAndTimeAxisRects(NULL, &panel, &time));
    CFont* pFont = nullptr;
    ASSERT_TRUE(m_pChart->GetChartFont(&pFont, FALSE));
    CClientDC dc(CWnd::GetDesktopWindow());
    CFont* pOld = dc.SelectObject(pFont);
    // The label is centred on its tick, so half of this width decides how far left the region must
    // reach.
    const int w = dc.GetTextExtent("00:00").cx;
    dc.SelectObject(pOld);
    const int xLabel = m_pChart->TickIndexToX(plot.left, plot.top, plot.right, plot.bottom, 480);
    // The left edge comes from the time label rather than the line, and the bottom extends through
    // the time axis so that the label is repainted too.
    EXPECT_EQ(rc, CRect(xLabel - w / 2, plot.top, xNewest + 2, time.bottom));
    // Ticks before the first shown one share the left edge; the region
    // reaches back to the first shown tick only.
    m_pChart->SetFirstShown(495);
    // With no width the shown ticks fall on one x, so the walk back from 499 is stopped by the
    // first shown index, not by a change of x.
    m_pChart->SetPointWidth(0);
    ASSERT_TRUE(m_pChart->CalcUpdateRect(&rc));
    EXPECT_EQ(m_pChart->GetUpdateStart(), 495);
}

TEST_F(TickChartPriceScaleTest, AFreeScaleReachesTheExactBandAndKeepsItsOwnBoundsInView)
{
    m_pChartPane->m_data.SetYScale(4);
    ASSERT_TRUE(m_pChart->IsScaleTypeFree(m_pKey));
    // Clears what SetUp or an earlier calculation left, so the bounds come from the fixed band
    // alone.
    m_pChart->ResetPriceRange();
    ASSERT_TRUE(m_pChart->CalcPriceRange(NULL));
    const int nMax = m_pChart->GetMaxPrice();
    const int nMin = m_pChart->GetMinPrice();
    const int nExactMax = static_cast<int>(R * 105.0 / 100 + 0.0001);
    const int nExactMin = static_cast<int>(R * 95.0 / 100 + 0.0001);
    // The price grid pulled the scale's bounds inside the band.
    ASSERT_LT(nMax, nExactMax);
    ASSERT_GT(nMin, nExactMin);
    CRect rc;
    ASSERT_TRUE(m_pChart->GetPriceChartRect(NULL, &rc));
    int nHigh = nMax;
    int nLow = nMin;
    // Starts as the full rectangle and is narrowed to the part that the scale's own bounds cover.
    CRect rcOwn = rc;
    EXPECT_TRUE(m_pChart->AdjustFreeRange(m_pKey, &nHigh, &nLow, &rcOwn));
    EXPECT_EQ(nHigh, nExactMax);
    EXPECT_EQ(nLow, nExactMin);
    // With a band of 950 to 1050 and an own maximum of 1045, the own area starts about 5 % of the
    // height below the top.
    EXPECT_EQ(rcOwn.top, CTickChartWnd::PriceToY(nMax, rc, rc, 0, nHigh, nLow, TRUE));
    EXPECT_GT(rcOwn.top, rc.top);
    // The bottom of a rectangle is exclusive, so one is added to keep the minimum's row inside.
    EXPECT_EQ(rcOwn.bottom, CTickChartWnd::PriceToY(nMin, rc, rc, 0, nHigh, nLow, TRUE) + 1);
    EXPECT_LT(rcOwn.bottom, rc.bottom);
    // The series and the axis map over the exact band.
    TickPriceMapping map;
    ASSERT_TRUE(m_pChart->GetPriceMapping(m_pKey, rc, &map));
    EXPECT_EQ(map.nHigh, nExactMax);
    EXPECT_EQ(map.nLow, nExactMin);
    // Bounds already at the band move nothing.
    nHigh = nExactMax;
    nLow = nExactMin;
    // The chart's stored range has to match the band as well, because the rectangle is derived
    // from it and not from the two arguments.
    m_pChart->SetPriceRange(nExactMax, nExactMin);
    rcOwn = rc;
    m_pChart->AdjustFreeRange(m_pKey, &nHigh, &nLow, &rcOwn);
    EXPECT_EQ(rcOwn, rc);
    // Other scales keep their own bounds.
    m_pChartPane->m_data.SetYScale(1);
    EXPECT_FALSE(m_pChart->IsScaleTypeFree(m_pKey));
    m_pChart->SetPriceRange(nMax, nMin);
    ASSERT_TRUE(m_pChart->GetPriceMapping(m_pKey, rc, &map));
    EXPECT_EQ(map.nHigh, nMax);
    EXPECT_EQ(map.nLow, nMin);
}

TEST_F(TickChartPriceScaleTest, ACompareSymbolsNewMinuteRepaintsOnlyItsStripUntilTheScaleMoves)
{
    CStockKey* pOther = AdoptCompareKey(0);
    ASSERT_NE(pOther, nullptr);
    ASSERT_GT(pOther->GetTickCurrentIndex(MU_TICKLIST_MINUTES), 10);
    m_pChartPane->m_data.SetShowBenchmark(TRUE);
    // Without a range the first call has to calculate one, so it reports a change and asks for the
    // whole client area.
    m_pChart->ResetPriceRange();
    CRect rc;
    BOOL bChanged = FALSE;
    ASSERT_TRUE(m_pChart->CalcBenchLabel(pOther, &rc, &bChanged));
    CRect client;
    m_pChart->GetClientRect(&client);
    EXPECT_TRUE(bChanged);
    EXPECT_EQ(rc, client);
    // The same call again finds the range settled and can limit the repaint to the strip.
    ASSERT_TRUE(m_pChart->CalcBenchLabel(pOther, &rc, &bChanged));
    EXPECT_FALSE(bChanged);
    CRect plot;
    ASSERT_TRUE(m_pChart->GetPlotRect(NULL, &plot));
    ASSERT_FALSE(rc.IsRectEmpty());
    EXPECT_LT(rc.Width(), plot.Width() / 4);
    // The strip ends just past the compare symbol's newest minute.
    m_pChart->IndentPlotRects(&plot, NULL, NULL, NULL);
    const int nLast = pOther->GetTickCurrentIndex(MU_TICKLIST_MINUTES) - 1;
    const int x = m_pChart->TimeToX(plot.left, plot.top, plot.right, plot.bottom,
        pOther->GetTickField(MU_TICKLIST_MINUTES, nLast, MU_FIELD_TIME), TRUE);
    EXPECT_LE(rc.left, x);
    EXPECT_GT(rc.right, x);
}

TEST_F(TickChartPriceScaleTest, ACompareSymbolsTradesFollowTheShownTradesOfTheTickByTickChart)
{
    CStockKey* pOther = AdoptCompareKey(0);
    ASSERT_NE(pOther, nullptr);
    const int nOther = pOther->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    const int n = m_pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    ASSERT_GT(nOther, 10);
    ASSERT_GT(n, 200);
    m_pChartPane->m_data.SetChart(3);
    m_pChart->SetTickByTick(TRUE);
    m_pChart->SetPointWidth(2);
    // Shows exactly the last 200 trades, so entry i of the loaded times belongs to trade n - 200 +
    // i.
    m_pChart->SetFirstShown(n - 200);
    ASSERT_TRUE(m_pChart->LoadSecsTimes(m_pKey));
    const CUIntArray& times = m_pChart->GetSecsTimes();
    ASSERT_EQ(times.GetSize(), 200);
    const int nFirst = static_cast<int>(times[0]);
    const int nLast = static_cast<int>(times[199]);
    ASSERT_LT(nFirst, nLast);
    auto timeOf = [&](int i) { return pOther->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_TIME); };
    int nFrom = -1;
    int nTo = -1;
    // Both returned indexes are inclusive: they are the first and last compare trades within the
    // time span of the shown ones.
    ASSERT_TRUE(m_pChart->GetBenchTickRange(pOther, nOther, &nFrom, &nTo));
    EXPECT_GE(timeOf(nFrom), nFirst);
    EXPECT_LE(timeOf(nTo), nLast);
    // The neighbours on either side must lie outside the span, which shows that the range leaves
    // out no trade that fits. At the list's ends there is no neighbour to test.
    if (nFrom > 0) {
        EXPECT_LT(timeOf(nFrom - 1), nFirst);
    }
    if (nTo + 1 < nOther) {
        EXPECT_GT(timeOf(nTo + 1), nLast);
    }

    CRect plot;
    ASSERT_TRUE(m_pChart->GetPriceChartRect(NULL, &plot));
    auto xOf = [&](int i) { return m_pChart->TickIndexToX(plot.left, plot.top, plot.right, plot.bottom, i); };
    // A time before the first shown trade is held at that trade's x.
    EXPECT_EQ(m_pChart->SecsTimeToX(plot, nFirst - 1), xOf(n - 200));
    // A time between two trades takes the later one's x, and trades of one second the first's.
    int k = 100;
    while (k < 199 && times[k - 1] == times[k])
        ++k;
    ASSERT_LT(times[k - 1], times[k]);
    EXPECT_EQ(m_pChart->SecsTimeToX(plot, static_cast<long>(times[k - 1]) + 1), xOf(n - 200 + k));
    // The end of the day lies past the last trade, so it is held at the newest one.
    EXPECT_EQ(m_pChart->SecsTimeToX(plot, 86400), xOf(n - 1));

    ASSERT_TRUE(m_pChart->CalcPriceRangeByData(m_pKey, 4));
    ASSERT_EQ(m_pChart->GetColorSet(), nullptr);
    CPlotCanvas canvas(m_pChart, plot);
    ASSERT_TRUE(canvas.m_bReady);
    m_pChart->DoDrawTickBenchmark(canvas.DC(), plot, pOther, 0);
    // The extents start at opposite ends because Drawn only widens them.
    int nLeft = plot.right;
    int nRight = plot.left;
    EXPECT_GT(canvas.Drawn(&nLeft, &nRight), 0);
    // Within the shown trades, from the own trade at the first compare trade to the one at its last.
    EXPECT_GE(nLeft, m_pChart->SecsTimeToX(plot, timeOf(nFrom)) - 1);
    EXPECT_LE(nRight, m_pChart->SecsTimeToX(plot, timeOf(nTo)) + 1);
    // Nothing shown, nothing to follow.
    m_pChart->SetFirstShown(n);
    ASSERT_TRUE(m_pChart->LoadSecsTimes(m_pKey));
    EXPECT_FALSE(m_pChart->GetBenchTickRange(pOther, nOther, &nFrom, &nTo));
    canvas.Clear();
    m_pChart->DoDrawTickBenchmark(canvas.DC(), plot, pOther, 0);
    EXPECT_EQ(canvas.Drawn(), 0);
}

} // namespace
