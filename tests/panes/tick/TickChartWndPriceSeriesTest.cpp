/*
 * Draws the price line of a tick chart onto an in-memory canvas and checks the pixels: which rows
 * are touched, how far right the drawing goes and how often a colour occurs. Draw sets the kind,
 * colouring, session, minutes and price range, clears what an earlier drawing left behind and then
 * strokes the series. Y maps a price to a row with the same range, so expected and drawn positions
 * agree. The last test skips drawing and asks CalcResumeStart where a partial repaint begins.
 */
#include "tests/panes/tick/PriceLineTest.h"

namespace {

using namespace pricelines;

CTestMinute Flat(int t, int nClose)
{
    return {t, nClose, nClose, nClose, nClose, 1};
}

class TickChartWndPriceSeriesTest : public CPriceLineTest {
protected:
    void SetUp() override
    {
        CPriceLineTest::SetUp();
        Data().SetLineWidth(1);
        Data().SetVolume(1);
    }

    // The chart's price line over these minutes, on a canvas of its own.
    std::unique_ptr<CCanvas> Draw(std::vector<CTestMinute> minutes, int nKind = 1, int nLineColor = 1)
    {
        Data().SetChart(nKind);
        Data().SetLineColor(nLineColor);
        m_pChart->UpdateChartMode();
        m_pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
        m_pChart->SetMinutes(std::move(minutes));
        m_pChart->SetPriceRange(1100, kBase);
        // One test may call Draw several times on the same chart. Extents and anchors are cleared
        // so that a drawing starts afresh instead of resuming where the previous canvas ended.
        m_pChart->ResetDrawExtents();
        m_pChart->GetRedrawAnchors().Reset();
        auto canvas = std::make_unique<CCanvas>(340, 220, kBack);
        m_pChart->DrawPriceSeries(canvas->DC(), kPrice);
        return canvas;
    }
    // The range must match SetPriceRange in Draw. Rows grow downwards, so a higher price gives a
    // smaller Y.
    static int Y(int nPrice) { return CTickChartWnd::PriceToY(nPrice, kLine, CRect(), kBase, 1100, kBase, TRUE); }
};

TEST_F(TickChartWndPriceSeriesTest, WithoutATradeOnlyTheFlatLeadInIsDrawn)
{
    auto canvas = Draw({{33000, N, N, N, N, 0}, {33600, N, N, N, N, 0}});
    EXPECT_EQ(canvas->DrawnRows(), std::vector<int> {Y(kBase)});
    EXPECT_NEAR(canvas->RightmostDrawn(), X(33600), 1);
}

TEST_F(TickChartWndPriceSeriesTest, OneColourUnlessTheLineIsColouredByDirection)
{
    // If two of these colours were equal, the pixel counts below could not tell them apart.
    ASSERT_NE(C(76), C(78));
    ASSERT_NE(C(77), C(78));
    // One rise, one fall and one level step, so that colouring by direction has a use for all
    // three colours.
    const std::vector<CTestMinute> day = {Flat(33000, 1010), Flat(33060, 1050), Flat(33120, 1020), Flat(33180, 1020)};
    auto single = Draw(day, 1, 1);
    EXPECT_GT(single->Count(C(78)), 0);
    EXPECT_EQ(single->Count(C(76)), 0);
    EXPECT_EQ(single->Count(C(77)), 0);
    auto directed = Draw(day, 1, 2);
    EXPECT_GT(directed->Count(C(76)), 0);
    EXPECT_GT(directed->Count(C(77)), 0);
    EXPECT_GT(directed->Count(C(78)), 0);
}

TEST_F(TickChartWndPriceSeriesTest, KindsStrokeCloseLinesBarsOrRanges)
{
    // The middle minute's high reaches far above its close.
    const std::vector<CTestMinute> day = {
        Flat(33000, 1010), {33060, 1010, 1080, 1010, 1012, 1}, Flat(33120, 1012), Flat(33180, 1014)};
    const struct {
        int nKind;
        BOOL bReachesHigh;
    } cases[] = {{4, FALSE}, {6, TRUE}, {1, TRUE}, {2, TRUE}};
    for (const auto& c : cases) {
        auto canvas = Draw(day, c.nKind);
        const std::vector<int> rows = canvas->DrawnRows();
        ASSERT_FALSE(rows.empty()) << c.nKind;
        // The high of 1080 lies above the 1075 threshold while the closes end at 1014, so the
        // topmost row tells whether a kind strokes the high.
        EXPECT_EQ(rows.front() <= Y(1075), c.bReachesHigh) << c.nKind;
    }
}

TEST_F(TickChartWndPriceSeriesTest, MissingPricesComeFromTheOpenAndTheClose)
{
    // No high, low or open: the bucket strokes its close alone.
    auto canvas = Draw({Flat(33000, 1010), {33060, N, N, N, 1040, 1}, Flat(33120, 1040)}, 6);
    const std::vector<int> rows = canvas->DrawnRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), Y(1040));
    EXPECT_EQ(m_pChart->GetDayHigh(), 1040);
}

TEST_F(TickChartWndPriceSeriesTest, TheLastBucketEndsInACloseTickInsideThePlot)
{
    auto middle = Draw({Flat(33000, 1010), Flat(33060, 1020)});
    // LineTo leaves its end pixel out: a tick of (1 + 1) / 2 + 2 pixels.
    EXPECT_EQ(middle->RightmostDrawn(), X(33060) + 2);
    auto last = Draw({Flat(33000, 1010), Flat(13 * 3600 + 1800, 1020)});
    EXPECT_EQ(X(13 * 3600 + 1800), kLine.right - 1);
    // The session's end already sits on the last column, so an uncut tick would run two pixels
    // past the plot.
    EXPECT_LE(last->RightmostDrawn(), kLine.right - 1);
}

TEST_F(TickChartWndPriceSeriesTest, ABucketLeftOfThePreviousChangesNothing)
{
    // The second minute steps back from 33060 to 33000. Its high of 1090 must reach neither the
    // day high nor the canvas.
    auto canvas = Draw({Flat(33060, 1020), {33000, 1050, 1090, 1050, 1050, 1}, Flat(33120, 1030)}, 6);
    EXPECT_EQ(m_pChart->GetDayHigh(), 1030);
    const std::vector<int> rows = canvas->DrawnRows();
    ASSERT_FALSE(rows.empty());
    EXPECT_GE(rows.front(), Y(1030));
}

TEST_F(TickChartWndPriceSeriesTest, APartialRepaintResumesAtTheAnchorOrFourValidBucketsBack)
{
    // Buckets 40 pixels apart from x 40; bucket 5 has no time.
    auto xOf = [](int i, int* pX) {
        if (i == 5)
            return FALSE;
        *pX = 40 + 20 * i;
        return TRUE;
    };
    const struct {
        int nFirst;
        int nX;
        CRect clip;
        int nStart;
    } cases[] = {
        {-1, 0, CRect(250, 0, 300, 220), 0},
        {8, 200, CRect(0, 0, 340, 220), 0},
        {8, 200, CRect(250, 0, 300, 220), 8},
        {8, 200, CRect(190, 0, 300, 220), 3},
        {2, 80, CRect(70, 0, 300, 220), 0},
        {8, 200, CRect(0, 0, 0, 0), -1},
    };
    for (const auto& c : cases) {
        CCanvas canvas(340, 220, kBack);
        CRgn rgn;
        ASSERT_TRUE(rgn.CreateRectRgnIndirect(&c.clip));
        canvas.DC()->SelectClipRgn(&rgn);
        RedrawAnchor anchor {c.nFirst, c.nX, -1};
        EXPECT_EQ(m_pChart->CalcResumeStart(canvas.DC(), anchor, kLine, 10, xOf, 1, FALSE), c.nStart)
            << c.nFirst << " " << c.clip.left;
        // An empty clip leaves the anchor untouched; otherwise it moves to the last of the 10
        // buckets, index 9.
        EXPECT_EQ(anchor.nLast, c.nStart < 0 ? -1 : 9);
        canvas.DC()->SelectClipRgn(NULL);
    }
}

} // namespace
