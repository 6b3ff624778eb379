#include "tests/panes/tick/PriceLineTest.h"

#include "outside/muStock/StockKey.h"

namespace {

class TickChartWndOddLotTest : public CTickChartWindowDesktop {};

TEST_F(TickChartWndOddLotTest, DifferencesReachTheStripsEdgesAroundItsMiddle)
{
    const CRect rc(0, 100, 10, 200);
    const struct {
        double dValue;
        int y;
    } cases[] = {{0, 150}, {5, 124}, {10, 100}, {20, 100}, {-5, 175}, {-10, 199}, {-20, 199}};
    for (const auto& c : cases)
        EXPECT_EQ(CTickChartWnd::ValueToBarY(c.dValue, rc, 10), c.y) << c.dValue;
}

TEST_F(TickChartWndOddLotTest, OnlyTheOddLotSessionAfterTheBoardLotsIsAppended)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_EQ(pKey->GetOddTradeTime(0), 9101330);
    const int ext = pChart->GetCloseExtension(pKey, pChart->GetModeData());
    pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800 + ext * 60}});
    pChart->MergeOddLotSessions();
    ASSERT_EQ(pChart->GetSessionCount(), 2);
    EXPECT_EQ(pChart->SessionStart(1), 13u * 3600 + 40 * 60);
    EXPECT_EQ(pChart->SessionEnd(1), static_cast<UINT>(14 * 3600 + 30 * 60 + ext * 60));
    pChart->MergeOddLotSessions();
    EXPECT_EQ(pChart->GetSessionCount(), 2) << "a session is appended once";
}

class TickChartWndOddLotLineTest : public CPriceLineTest {};

TEST_F(TickChartWndOddLotLineTest, APartialPaintDrawsItsStripAsTheFullPaintDid)
{
    using namespace pricelines;
    const int kOpen = 9 * 3600;
    Data().SetLineWidth(2);
    Data().SetChart(1);
    Data().SetOddPrice(TRUE);
    m_pChart->UpdateChartMode();
    m_pChart->SetSessions({{kOpen, 13 * 3600 + 1800}});
    m_pChart->SetPriceRange(1100, 900);
    // Board lots every ten minutes; odd lots from 9:10, 20 seconds into their minutes.
    std::vector<CTestMinute> minutes;
    for (int i = 0; i < 27; ++i) {
        const int nPrice = 1000 + (i % 9) * 7 - (i / 9) * 5;
        minutes.push_back({kOpen + 600 * i, nPrice, nPrice, nPrice, nPrice, 1});
        if (i > 0)
            m_pChart->m_oddPrices.emplace_back(kOpen + 600 * i + 20, 1010 + (i % 4) * 11);
    }
    m_pChart->SetMinutes(minutes);
    const int nOdd = static_cast<int>(m_pChart->m_oddPrices.size());
    auto full = Paint();
    ASSERT_GT(full->Count(C(612)), 100);
    // New data at minute 20: the odd-lot line anchors at its entry of that minute.
    m_pChart->SetUpdateStart(20);
    m_pChart->AnchorAtUpdateStart();
    RedrawAnchors& anchors = m_pChart->GetRedrawAnchors();
    RedrawAnchor& odd = anchors.m_series[RedrawAnchors::OddPrice];
    EXPECT_EQ(odd.nFirst, 19);
    // The anchors' x on this canvas rather than in the window.
    const int xOdd = X(kOpen + 12020);
    odd.nX = xOdd;
    anchors.m_series[RedrawAnchors::MinPrice].nX = X(kOpen + 12000);
    auto xOf = [&](int j, int* pX) { return m_pChart->GetEntryX(m_pChart->GetStockKey(), 60, j, kLine, pX); };
    // Left of the strip the line resumes at the anchor, else at the entry before it 3 pixels left of the strip.
    const struct {
        int xStrip;
        int nStart;
    } cases[] = {{xOdd + 1, 19}, {xOdd, 18}, {X(kOpen + 11420) + 3, 17}};
    for (const auto& c : cases) {
        auto strip = Paint(c.xStrip);
        EXPECT_EQ(Differences(*full, *strip, c.xStrip), 0) << c.xStrip;
        EXPECT_GT(strip->Count(C(612), c.xStrip), 10) << c.xStrip;
        EXPECT_EQ(odd.nLast, nOdd - 1);
        CCanvas canvas(340, 220, kBack);
        CRgn rgn;
        ASSERT_TRUE(rgn.CreateRectRgn(c.xStrip, 0, 340, 220));
        canvas.DC()->SelectClipRgn(&rgn);
        EXPECT_EQ(m_pChart->CalcResumeStart(canvas.DC(), odd, kLine, nOdd, xOf, 2, TRUE, TRUE), c.nStart) << c.xStrip;
        canvas.DC()->SelectClipRgn(NULL);
    }
}

TEST_F(TickChartWndOddLotLineTest, KindsStrokeTheOddLotsCloseLineBarsOrRanges)
{
    using namespace pricelines;
    Data().SetLineWidth(1);
    m_pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
    m_pChart->SetPriceRange(1100, kBase);
    // No board lots, so only the odd-lot line is drawn. The first bucket breaks the base price's
    // high only, the middle one lies inside the first's range, the last breaks the middle one's high only.
    m_pChart->SetMinutes({});
    const int t0 = 9 * 3600 + 600 + 20;
    const int t1 = t0 + 1800;
    const int t2 = t1 + 1800;
    m_pChart->m_oddMinutes = {
        {t0, 1020, 1080, 1010, 1040, 1}, {t1, 1040, 1060, 1030, 1050, 1}, {t2, 1050, 1090, 1040, 1070, 1}};
    auto y = [](int nPrice) { return CTickChartWnd::PriceToY(nPrice, kLine, CRect(), kBase, 1100, kBase, TRUE); };
    const struct {
        int nKind;
        BOOL bHigh0; // reaches the first bucket's high
        BOOL bLow0;
        BOOL bBar1; // the middle one's high and low
        BOOL bLow2;
    } cases[] = {{4, FALSE, FALSE, FALSE, FALSE}, {5, TRUE, TRUE, TRUE, TRUE}, {6, TRUE, TRUE, TRUE, TRUE},
        {1, TRUE, FALSE, FALSE, FALSE}, {2, TRUE, FALSE, FALSE, FALSE}};
    for (const auto& c : cases) {
        Data().SetChart(c.nKind);
        Data().SetOddPrice(TRUE);
        m_pChart->UpdateChartMode();
        m_pChart->GetRedrawAnchors().Reset();
        m_pChart->ResetDrawExtents();
        auto canvas = Paint();
        const COLORREF odd = C(612);
        EXPECT_EQ(canvas->At(X(t0), y(1078)) == odd, c.bHigh0) << c.nKind;
        EXPECT_EQ(canvas->At(X(t0), y(1012)) == odd, c.bLow0) << c.nKind;
        EXPECT_EQ(canvas->At(X(t1), y(1058)) == odd, c.bBar1) << c.nKind;
        EXPECT_EQ(canvas->At(X(t1), y(1032)) == odd, c.bBar1) << c.nKind;
        EXPECT_EQ(canvas->At(X(t2), y(1042)) == odd, c.bLow2) << c.nKind;
        // One colour, and no close tick after the last bucket.
        EXPECT_EQ(canvas->Count(C(76)) + canvas->Count(C(77)) + canvas->Count(C(78)), 0) << c.nKind;
        EXPECT_LE(canvas->RightmostDrawn(), X(t2) + 1) << c.nKind;
        EXPECT_LT(m_pChart->GetDayHigh(), 1090) << "the odd lots make no day high";
    }
}

} // namespace
