#include "tests/panes/tick/PriceLineTest.h"

namespace {

using namespace pricelines;

const int kOpen = 9 * 3600;

class TickChartWndAverageTest : public CPriceLineTest {
protected:
    void SetUp() override
    {
        CPriceLineTest::SetUp();
        Data().SetLineWidth(2);
        Data().SetChart(1);
        Data().SetShowAvgLine(1);
        m_pChart->UpdateChartMode();
        m_pChart->SetSessions({{kOpen, 13 * 3600 + 1800}});
        m_pChart->SetPriceRange(1100, 900);
    }
    CStockKey* Key() { return m_pChart->GetStockKey(); }
    // A day rising and falling by the minute, every ten minutes, with varying volumes.
    void SetDay()
    {
        std::vector<CTestMinute> minutes;
        for (int i = 0; i < 27; ++i) {
            const int nPrice = 1000 + (i % 9) * 7 - (i / 9) * 5;
            minutes.push_back({kOpen + 600 * i, nPrice, nPrice, nPrice, nPrice, 1 + i % 4});
        }
        m_pChart->SetMinutes(minutes);
    }
};

TEST_F(TickChartWndAverageTest, TheComputedAverageStepsThroughTheRunningVolume)
{
    // Closes and minute volumes; the day's volume runs 3, 4, 6, 10, 12.
    m_pChart->SetMinutes({{kOpen, 1000, 1000, 1000, 1000, 3}, {kOpen + 60, 1010, 1010, 1010, 1010, 1},
        {kOpen + 120, N, N, N, N, 2}, {kOpen + 180, 1030, 1030, 1030, 1030, 4},
        {kOpen + 240, 1040, 1040, 1040, 1040, 2}});
    ASSERT_TRUE(m_pChart->CalcAvgPoints(Key(), MU_TICKLIST_MINUTES, 0, 5));
    // The amount over the volume counted: the first minute counts all of its running volume (3 at 1000);
    // 1 at 1010 makes 4010 / 4, cut to 1002; the minute without a price has none and its volume is lost, and
    // so is the next minute's step (the running volume did not tell it); then 2 at 1040: 6090 / 6.
    const std::vector<std::pair<int, int>> expected = {
        {1000, kOpen}, {1002, kOpen + 60}, {N, kOpen + 120}, {1002, kOpen + 180}, {1015, kOpen + 240}};
    EXPECT_EQ(m_pChart->GetAvgPoints(), expected);
    EXPECT_EQ(m_pChart->AvgComputedTo(), 5);

    // A later call for the last minute adds only its new volume at its new close: 2 more at 1060.
    m_pChart->AddTrade(kOpen + 250, 1060, 2);
    ASSERT_TRUE(m_pChart->CalcAvgPoints(Key(), MU_TICKLIST_MINUTES, 4, 5));
    ASSERT_EQ(m_pChart->GetAvgPoints().size(), 5u);
    EXPECT_EQ(m_pChart->GetAvgPoints()[4].first, (6090 + 2 * 1060) / 8);
    EXPECT_EQ(m_pChart->GetAvgPoints()[3].first, 1002);
    EXPECT_EQ(m_pChart->AvgComputedTo(), 5);

    // Without a running volume no point has a value.
    std::vector<CTestMinute> minutes = m_pChart->m_minutes;
    for (CTestMinute& m : minutes)
        m.nVolume = 0;
    m_pChart->SetMinutes(minutes);
    ASSERT_TRUE(m_pChart->CalcAvgPoints(Key(), MU_TICKLIST_MINUTES, 0, 5));
    for (const auto& point : m_pChart->GetAvgPoints())
        EXPECT_EQ(point.first, N) << point.second;
}

TEST_F(TickChartWndAverageTest, TheMarketIndexGetsNoComputedAverage)
{
    CTableTickChart* pChart = OpenTableChart("TSE.TW");
    ASSERT_NE(pChart, nullptr);
    pChart->SetMinutes({{kOpen, 1000, 1000, 1000, 1000, 3}});
    EXPECT_FALSE(pChart->CalcAvgPoints(pChart->GetStockKey(), MU_TICKLIST_MINUTES, 0, 1));
    EXPECT_TRUE(pChart->GetAvgPoints().empty());
    EXPECT_FALSE(pChart->CalcAvgPoints(NULL, MU_TICKLIST_MINUTES, 0, 1));
}

TEST_F(TickChartWndAverageTest, AStepTakesItsPenByDirectionAndTicksTheOtherEnds)
{
    CPen flat(PS_SOLID, 1, RGB(200, 200, 200));
    CPen up(PS_SOLID, 1, RGB(200, 0, 0));
    CPen down(PS_SOLID, 1, RGB(0, 200, 0));
    CPen* pens[3] = {&flat, &up, &down};
    const struct {
        int nPrev;
        int nCur;
        int y3;
        int y4;
        COLORREF crLine;
    } cases[] = {
        {10, 10, 20, 20, RGB(200, 200, 200)},
        {10, 12, 20, 20, RGB(200, 0, 0)},
        {12, 10, 20, 20, RGB(0, 200, 0)},
        {10, 10, 5, 30, RGB(200, 200, 200)},
    };
    for (const auto& c : cases) {
        CCanvas canvas(40, 40, kBack);
        canvas.DC()->MoveTo(0, 20);
        CTickChartWnd::DrawAvgStep(canvas.DC(), pens, c.nPrev, c.nCur, 20, 20, 20, c.y3, c.y4);
        EXPECT_EQ(canvas.At(10, 20), c.crLine) << c.nPrev << " " << c.nCur;
        // The ticks from y3 and y4 to y2, in the up and the down pen.
        EXPECT_EQ(canvas.At(20, 10) == RGB(200, 0, 0), c.y3 != 20) << c.y3;
        EXPECT_EQ(canvas.At(20, 25) == RGB(0, 200, 0), c.y4 != 20) << c.y4;
    }
}

TEST_F(TickChartWndAverageTest, TheComputedAverageResumesAtThePriceLinesAnchor)
{
    SetDay();
    ASSERT_TRUE(m_pChart->CalcAvgPoints(Key(), MU_TICKLIST_MINUTES, 0, 27));
    // Minutes every ten minutes lie about 11 pixels apart.
    const int x10 = X(kOpen + 6000);
    const struct {
        int nFirst;
        int nX;
        CRect clip;
        int nStart;
    } cases[] = {
        {-1, 0, CRect(200, 0, 340, 220), 0},
        {10, x10, CRect(x10 + 1, 0, 340, 220), 10},
        // The anchor is inside the box: the first minute before it 3 pixels left of the box.
        {10, x10, CRect(x10, 0, 340, 220), 9},
        {10, x10, CRect(X(kOpen + 5400) + 3, 0, 340, 220), 8},
        {10, x10, CRect(0, 0, 340, 220), 0},
        {40, 300, CRect(301, 0, 340, 220), 27},
        {10, x10, CRect(0, 0, 0, 0), -1},
    };
    for (const auto& c : cases) {
        CCanvas canvas(340, 220, kBack);
        CRgn rgn;
        ASSERT_TRUE(rgn.CreateRectRgnIndirect(&c.clip));
        canvas.DC()->SelectClipRgn(&rgn);
        m_pChart->GetRedrawAnchors().m_series[RedrawAnchors::MinPrice] = {c.nFirst, c.nX, -1};
        EXPECT_EQ(m_pChart->CalcAvgResumeStart(canvas.DC(), kLine, 27), c.nStart) << c.nFirst << " " << c.clip.left;
        canvas.DC()->SelectClipRgn(NULL);
    }
}

TEST_F(TickChartWndAverageTest, APartialPaintDrawsItsStripAsTheFullPaintDid)
{
    SetDay();
    ASSERT_TRUE(m_pChart->CalcAvgPoints(Key(), MU_TICKLIST_MINUTES, 0, 27));
    std::vector<std::pair<int, int>> average;
    for (int i = 0; i < 27; ++i)
        average.emplace_back(kOpen + 600 * i, 1000 + (i % 5) * 9);
    for (BOOL bServer : {FALSE, TRUE}) {
        m_pChart->m_average = bServer ? average : std::vector<std::pair<int, int>>();
        m_pChart->GetRedrawAnchors().Reset();
        auto full = Paint();
        EXPECT_GT(full->Count(C(476)), 100) << bServer;
        // New data at minute 20: the chart anchors there and repaints the strip from it.
        m_pChart->SetUpdateStart(20);
        m_pChart->AnchorAtUpdateStart();
        RedrawAnchors& anchors = m_pChart->GetRedrawAnchors();
        EXPECT_EQ(anchors.m_series[RedrawAnchors::MinPrice].nFirst, 20);
        EXPECT_EQ(anchors.m_series[RedrawAnchors::Average].nFirst, bServer ? 20 : -1);
        // The anchors' x on this canvas rather than in the window.
        const int x20 = X(kOpen + 600 * 20);
        anchors.m_series[RedrawAnchors::MinPrice].nX = x20;
        anchors.m_series[RedrawAnchors::Average].nX = x20;
        const int xStrip = x20 + 1;
        auto strip = Paint(xStrip);
        EXPECT_EQ(Differences(*full, *strip, xStrip), 0) << bServer;
        EXPECT_GT(strip->Count(C(476), xStrip), 10) << bServer;
        EXPECT_EQ(strip->Count(C(476), 0, xStrip), 0) << bServer;
    }
    EXPECT_EQ(m_pChart->GetRedrawAnchors().m_series[RedrawAnchors::Average].nLast, 26);
}

TEST_F(TickChartWndAverageTest, TheMinuteLookUpsFindTheMinuteOfATime)
{
    const int t10 = 10 * 3600;
    // The server's list is searched by its times as they are, the odd-lot lists by their minutes;
    // the differences are out of order, so only the scan after the search finds some minutes.
    m_pChart->SetMinutes({{kOpen, 1000, 1000, 1000, 1000, 1}});
    m_pChart->m_average = {{t10, 1000}, {t10 + 300, 1001}, {t10 + 360, 1002}, {t10 + 510, 1003}};
    m_pChart->m_oddPrices = {{t10 + 20, 990}, {t10 + 320, 991}};
    m_pChart->m_oddDifs = {{t10 + 420, 1}, {t10 + 540, 2}, {t10 + 120, 3}, {t10 + 480, 4}};
    enum { avg, odd, dif };
    auto find = [this](int nList, int* pTime, int* pIndex) {
        return nList == avg ? m_pChart->FindAvgIndex(Key(), pTime, pIndex)
            : nList == odd  ? m_pChart->FindOddPriceIndex(Key(), pTime, pIndex)
                            : m_pChart->FindOddDifIndex(Key(), pTime, pIndex);
    };
    const struct {
        int nList;
        int t;
        int nIndex;
    } cases[] = {
        {avg, t10 + 330, 1},
        {avg, t10 + 360, 2},
        {avg, t10 + 299, -1},
        {avg, t10 + 515, -1}, // its entry is not at the minute's start
        {odd, t10 + 59, 0},
        {odd, t10 + 300, 1},
        {odd, t10 + 60, -1},
        {dif, t10 + 130, 2},
        {dif, t10 + 425, 0},
        {dif, t10 + 485, 3},
        {dif, t10 + 600, -1},
    };
    for (const auto& c : cases) {
        int t = c.t;
        int nIndex = 99;
        EXPECT_EQ(find(c.nList, &t, &nIndex), c.nIndex >= 0) << c.t;
        EXPECT_EQ(nIndex, c.nIndex) << c.t;
        EXPECT_EQ(t, c.t - c.t % 60) << "the caller sees the minute";
    }
    int t = t10 + 330;
    int nIndex = 99;
    m_pChart->SetTickStep(TRUE);
    EXPECT_FALSE(m_pChart->FindAvgIndex(Key(), &t, &nIndex)) << "not in the tick-by-tick chart";
    EXPECT_EQ(nIndex, -1);
    m_pChart->SetTickStep(FALSE);
    m_pChart->m_oddPrices.clear();
    EXPECT_FALSE(m_pChart->FindOddPriceIndex(Key(), &t, &nIndex));
}

TEST_F(TickChartWndAverageTest, TheAveragePointLookUpTakesTheFirstPricedPointOfTheMinuteOn)
{
    // Points at 9:00, 9:01, 9:02 (no price) and 9:03.
    m_pChart->SetMinutes({{kOpen, 1000, 1000, 1000, 1000, 3}, {kOpen + 60, 1010, 1010, 1010, 1010, 1},
        {kOpen + 120, N, N, N, N, 2}, {kOpen + 180, 1030, 1030, 1030, 1030, 4}});
    ASSERT_TRUE(m_pChart->CalcAvgPoints(Key(), MU_TICKLIST_MINUTES, 0, 4));
    const struct {
        int t;
        int nHint;
        int nIndex;
    } cases[] = {
        {kOpen + 90, -1, 1},
        {kOpen + 30, -1, 0},
        // From the last point back, the next minute's start is the first in reach.
        {kOpen + 30, 4, 1},
        // The point without a price is passed for the next minute's start.
        {kOpen + 150, -1, 3},
        {kOpen + 150, 4, 3},
        {kOpen - 120, -1, -1},
        {kOpen + 240, 0, -1},
    };
    for (const auto& c : cases) {
        int t = c.t;
        int nIndex = 99;
        EXPECT_EQ(m_pChart->FindAvgPointIndex(Key(), &t, &nIndex, c.nHint), c.nIndex >= 0) << c.t << " " << c.nHint;
        EXPECT_EQ(nIndex, c.nIndex) << c.t << " " << c.nHint;
        EXPECT_EQ(t, c.t) << "the time is left as it is";
    }
}

} // namespace
