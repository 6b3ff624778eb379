/*
 * Paints main charts and sub-charts and checks the result by counting pixels of known colours, or
 * saves it as a picture to look at. A test loads bars from the simulated key or builds flat ones,
 * adds and computes indicators, and then runs the layout steps before drawing. The fixture's
 * chart, settings and visible range are shared by these helpers, so the range must be set before
 * anything is computed or painted. Colours that a test counts are put into the colour table first.
 */
#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAMapping.h"
#include "charts/indicators/families/TAIndSAR.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "panes/tick/TADataSeries.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/charts/ChartDrawFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

using chartdraw::DOWN;
using chartdraw::FRAME;
using chartdraw::PAPER;
using chartdraw::UP;

namespace {

class TAObjDrawTest : public chartdraw::CChartDrawTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up first, then the key is connected, because LoadBars and the
        // drawing calls use it.
        CChartDrawTest::SetUp();
        ConnectKey();
    }

    // The key's newest bars at the frequency, with the overlays computed.
    void LoadBars(int nFreq, int nCount, int nSlots)
    {
        m_settings.SetFreq(nFreq);
        MUHistData* pBars = NULL;
        const int n = m_key.GetNewHistData(nFreq, -1, 0, nCount, 0, &pBars, TRUE, TRUE);
        ASSERT_GT(n, 0);
        // The bars are copied so that the array handed out by the key can be released before
        // SetBars, whatever happens there.
        std::vector<MUHistData> bars(pBars, pBars + n);
        ::operator delete(pBars);
        // The window shows the newest bars: 400 bars in 120 slots give a look-back of 280 and a
        // visible range of 280 to 399. With fewer bars than slots the look-back is 0 and the range
        // runs past the last bar.
        const int nLookBack = n > nSlots ? n - nSlots : 0;
        SetBars(bars, nSlots, nLookBack);
        m_nFirst = nLookBack;
        m_nLast = nLookBack + nSlots - 1;
    }
    // The periods fill the averages from index 0, so there may be at most MA_COUNT of them. The
    // remaining averages are switched off explicitly, which keeps the defaults of MainChartParam
    // out of the picture.
    void AddOverlays(std::initializer_list<int> periods, BOOL bBand)
    {
        MainChartParam main;
        int i = 0;
        for (const int p : periods) {
            main.SetMAShown(i, TRUE);
            main.SetMAPeriod(i++, p);
        }
        for (; i < MainChartParam::MA_COUNT; ++i)
            main.SetMAShown(i, FALSE);
        main.SetBBandOn(bBand);
        ASSERT_TRUE(m_chart.AddMainChartIndicators(&m_key, &main));
        CalcOverlays();
    }
    // The passes over the main data set's bars, as after a load.
    void CalcOverlays()
    {
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        ASSERT_TRUE(pMain);
        // The indicators get their bars before the calculation, which covers the visible range in
        // m_nFirst and m_nLast.
        ASSERT_TRUE(m_chart.SetIndicatorBars(pMain->GetBars(), pMain->GetCapacity()));
        ASSERT_TRUE(m_chart.CalcMainChartTA(&m_key, m_nFirst, m_nLast));
    }
    // The layout steps of a chart window, then the main chart.
    void Paint(CDC* pDC, CRect rcPaint, int nChartType = 1, int nLineWidth = 1)
    {
        // The marks of the averages, the scale and the title area are worked out anew for each
        // paint, so a test may change a setting between two calls. Chart type 1 draws candles and
        // type 0 the close line.
        m_chart.CalcMABackInfo(m_rcMain.left, m_rcMain.top, m_rcMain.right, m_rcMain.bottom, 2);
        double dHigh = -100000000.0, dLow = 100000000.0;
        m_chart.CalcMainChartHighLow(&m_key, &m_settings, m_rcMain, &dHigh, &dLow, TRUE, TRUE, FALSE);
        CRect rcTitle(0, 0, 0, 0);
        m_chart.CalcMainChartTATitle(pDC, &m_key, &m_settings, &m_rcMain, m_key.GetDecimalPt(),
            m_key.GetSymbolType(), &rcTitle);
        m_chart.DrawMainChart(pDC, &m_key, &m_settings, m_rcMain, m_rcAxis, rcPaint, TRUE, TRUE, nChartType, 2,
            m_nFirst, m_nLast, FRAME, m_settings.GetFont(1), nLineWidth, FALSE, TRUE, TRUE, TRUE);
    }
    void PaintWindow(const char* pszName)
    {
        // The 30 rows below the sub-chart hold the time axis, which is drawn from row 500 to row
        // 530.
        const int cy = m_rcSub.bottom + 30;
        PaintOnScreen(pszName, m_rcAxis.right + 1, cy, [&](CDC* pDC, const CRect& rcAll) {
            Paint(pDC, rcAll);
            m_chart.DrawSubChart(pDC, &m_key, &m_settings, m_rcSub, CRect(m_rcAxis.left, m_rcSub.top,
                m_rcAxis.right, m_rcSub.bottom), rcAll, TRUE, TRUE, 2, 2001, 0, m_nFirst, m_nLast, FRAME, 1, TRUE);
            m_chart.DrawTimeAxis(pDC, m_rcSub.left, m_rcSub.bottom, m_rcSub.right, cy, 2, m_nFirst, m_nLast, DOWN,
                m_settings.GetSmallerFont(1));
        });
    }

    // Sub-chart nID alone in rcTile, its scale in rcAxis, with its defaults,
    // computed, scaled, titled and drawn as the chart window does.
    void DrawSubChartTile(CDC* pDC, int nID, const CRect& rcTile, const CRect& rcAxis, const CRect& rcAll)
    {
        // The id is set before the defaults are applied, since the defaults depend on the
        // indicator. A failed ASSERT in here ends only this tile; PaintTiles goes on with the next
        // one.
        CKChartModeData defaults;
        SubChartParam sub;
        sub.SetShown(TRUE);
        sub.SetIndicatorID(1, nID);
        defaults.ApplyIndicatorDefaults(FREQ_DAY, &sub);
        // The indicators of the previous tile are dropped, so the new one is alone and the count
        // below must be 1. A new indicator has no bars yet, hence the SetIndicatorBars call for
        // each tile.
        m_chart.ClearIndicators();
        ASSERT_TRUE(m_chart.AddSubChartIndicator(&m_key, &sub));
        ASSERT_EQ(m_chart.GetSubChartIndicatorCount(), 1) << nID;
        const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
        ASSERT_TRUE(m_chart.SetIndicatorBars(pMain->GetBars(), pMain->GetCapacity()));
        EXPECT_TRUE(m_chart.CalcSubChartTA(&m_key, m_nFirst, m_nLast)) << nID;
        // High starts below low, so a scale that was never filled in fails the dLow < dHigh check.
        double dHigh = -1000000000.0, dLow = 1000000000.0;
        int nLabels = 0;
        m_chart.CalcSubChartHighLow(pDC, &m_key, &m_settings, 1, rcTile, m_key.GetDecimalPt(), &dHigh, &dLow,
            &nLabels);
        // The data bars and the cumulative net read data series the simulated
        // market does not give yet: their sub-charts keep the empty scale.
        if (nID != 2007 && nID != 2008) {
            EXPECT_LT(dLow, dHigh) << nID;
        }
        CRect rcTitle;
        m_chart.CalcSubChartTATitleRect(pDC, &m_key, &m_settings, rcTile, 1, m_key.GetDecimalPt(),
            m_key.GetSymbolType(), &rcTitle);
        m_chart.DrawSubChart(pDC, &m_key, &m_settings, rcTile, rcAxis, rcAll, TRUE, TRUE, 2, nID, 0, m_nFirst,
            m_nLast, FRAME, 1, TRUE);
    }

    // Each id's sub-chart in a tile of its own, two tiles a row, saved as NAME.png.
    void PaintTiles(const char* pszName, const std::vector<int>& ids)
    {
        // Two pixels a bar fill the plot.
        constexpr int COLUMNS = 2;
        // A tile leaves 680 - 66 - 2 = 612 pixels for the plot, enough for 300 bars of two pixels
        // and a small margin.
        constexpr int TILE_CX = 680;
        constexpr int TILE_CY = 170;
        constexpr int AXIS_CX = 66;
        m_settings.SetFontSize(12);
        // The division rounds up so that an odd last tile gets a row: 29 ids make (29 + 1) / 2 =
        // 15 rows.
        const int nRows = (static_cast<int>(ids.size()) + COLUMNS - 1) / COLUMNS;
        PaintOnScreen(pszName, COLUMNS * TILE_CX, nRows * TILE_CY, [&](CDC* pDC, const CRect& rcAll) {
            for (size_t i = 0; i < ids.size(); ++i) {
                const int x = static_cast<int>(i % COLUMNS) * TILE_CX;
                const int y = static_cast<int>(i / COLUMNS) * TILE_CY;
                const CRect rcTile(x + 2, y + 2, x + TILE_CX - AXIS_CX, y + TILE_CY - 2);
                const CRect rcAxis(rcTile.right, rcTile.top, x + TILE_CX - 2, rcTile.bottom);
                DrawSubChartTile(pDC, ids[i], rcTile, rcAxis, rcAll);
            }
        });
    }

    // First and last visible slot, both inclusive. LoadBars sets them; a test that calls SetBars
    // itself and then computes or paints through the helpers must set them too.
    int m_nFirst = 0;
    int m_nLast = 0;
    // The three areas share their edges without overlapping, because the right and bottom of a
    // CRect are exclusive.
    CRect m_rcMain{0, 0, 720, 400};
    CRect m_rcAxis{720, 0, 800, 400};
    CRect m_rcSub{0, 400, 720, 500};
};

} // namespace

TEST_F(TAObjDrawTest, AZeroWidthChartPaintsNothingAndABarlessSubChartItsFrame)
{
    MakeDC(200, 200);
    SetBars(chartdraw::FlatBars({100, 101}), 10);
    m_chart.DrawMainChart(&m_dc, &m_key, &m_settings, CRect(10, 10, 10, 100), CRect(10, 10, 40, 100),
        CRect(0, 0, 200, 200), TRUE, TRUE, 1, 0, 0, 9, FRAME, nullptr, 1, FALSE, TRUE, TRUE, TRUE);
    // Column 10 is the left edge of both the empty plot and the axis area, so a frame around
    // either would show here.
    EXPECT_EQ(CountInColumn(10, 0, 200, FRAME), 0);

    CTAObj empty;
    empty.SetModeData(&m_settings);
    empty.DrawSubChart(&m_dc, &m_key, &m_settings, CRect(20, 20, 120, 80), CRect(120, 20, 160, 80),
        CRect(0, 0, 200, 200), TRUE, TRUE, 0, 2001, 0, 0, 9, FRAME, 1, TRUE);
    // The frame spans columns 20 to 119, which makes 100 pixels. Its lower edge is in row 79,
    // since the bottom of 80 is exclusive.
    EXPECT_EQ(CountInRow(20, 20, 120, FRAME), 100);
    EXPECT_EQ(CountInRow(79, 20, 120, FRAME), 100);
    empty.SetModeData(nullptr);
}

TEST_F(TAObjDrawTest, OtherChartTypesDrawNoPriceSeries)
{
    LoadBars(FREQ_DAY, 60, 60);
    MakeDC(800, 500);
    Paint(&m_dc, CRect(0, 0, 800, 500), 3);
    int nCandle = 0;
    // Sixty slots on 720 pixels are about 12 pixels each, so a step of 3 cannot miss the candles.
    for (int x = 1; x < 719; x += 3)
        nCandle += CountInColumn(x, 1, 399, UP) + CountInColumn(x, 1, 399, DOWN);
    EXPECT_EQ(nCandle, 0);
    // The frame shows that the chart was painted at all and that the zero above is not that of a
    // blank picture.
    EXPECT_GT(CountInRow(0, 0, 720, FRAME), 700);

    m_dc.FillSolidRect(0, 0, 800, 500, PAPER);
    // The same scan over a candle chart is the counter-check; nCandle is still 0 from the first
    // pass.
    Paint(&m_dc, CRect(0, 0, 800, 500), 1);
    for (int x = 1; x < 719; x += 3)
        nCandle += CountInColumn(x, 1, 399, UP) + CountInColumn(x, 1, 399, DOWN);
    EXPECT_GT(nCandle, 0);
}

TEST_F(TAObjDrawTest, TheCloseLineTakesTheLineWidthAndOverlaysOneLess)
{
    // Closes at 500, an average of the lows at 300, apart from the close line.
    std::vector<MUHistData> bars = chartdraw::FlatBars(std::vector<int>(20, 500));
    for (MUHistData& bar : bars)
        bar.lLow = 300;
    // Bar 0 alone stretches the prices to 100 to 900, which keeps the lines at 500 and 300 clear
    // of the edges and of each other.
    bars[0].lHigh = 900;
    bars[0].lLow = 100;
    SetBars(bars, 20);
    m_nFirst = 0;
    m_nLast = 19;
    MainChartParam main;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        main.SetMAShown(i, i == 0);
    // An average over one bar is the basis price itself, here the low, so the line is level at 300
    // after bar 0.
    main.SetMAPeriod(0, 1);
    main.SetMABasisType(0, 2);
    ASSERT_TRUE(m_chart.AddMainChartIndicators(&m_key, &main));
    CalcOverlays();
    const COLORREF crAverage = RGB(250, 120, 0);
    for (int i = 216; i < 240; ++i)
        m_colors.Set(i, crAverage);
    MakeDC(800, 500);
    // Both lines are level at column 400, so the pixels counted there are their thickness. At
    // width 2 the average is 1 pixel thick, and at width 1 it stays at 1 instead of vanishing.
    for (const int nWidth : {1, 2}) {
        m_dc.FillSolidRect(0, 0, 800, 500, PAPER);
        Paint(&m_dc, CRect(0, 0, 800, 500), 0, nWidth);
        EXPECT_EQ(CountInColumn(400, 1, 399, chartdraw::PLAIN), nWidth) << "close line " << nWidth;
        EXPECT_EQ(CountInColumn(400, 1, 399, crAverage), 1) << "average at " << nWidth;
    }
}

TEST_F(TAObjDrawTest, MarksLeaveTheCallersClipAsItWas)
{
    LoadBars(FREQ_DAY, 120, 30);
    AddOverlays({5, 20}, FALSE);
    MakeDC(800, 500);
    m_chart.CalcMABackInfo(0, 0, 720, 400, 2);
    // Without marks DrawMarks would have nothing to draw, and the clip checks below would prove
    // nothing.
    ASSERT_FALSE(m_chart.GetMarks().empty());
    const CRect rcPlot = CTAObj::CalcPlotRect(m_rcMain, 2);

    m_chart.DrawMarks(&m_dc, &m_settings, rcPlot, 9);
    // This corner lies outside the plot, so a clip left behind by DrawMarks would swallow the
    // fill.
    m_dc.FillSolidRect(790, 490, 10, 10, DOWN);
    EXPECT_EQ(m_dc.GetPixel(795, 495), DOWN) << "no clip before, none after";

    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 400, 500));
    m_dc.SelectClipRgn(&region);
    m_chart.DrawMarks(&m_dc, &m_settings, rcPlot, 9);
    CRect rcBox;
    ::GetClipBox(m_dc.GetSafeHdc(), &rcBox);
    // The caller's region reaches only to column 400, inside the plot. A clip that was narrowed,
    // replaced or removed would give a different box.
    EXPECT_EQ(rcBox, CRect(0, 0, 400, 500));
    m_dc.SelectClipRgn(nullptr);
}

TEST_F(TAObjDrawTest, AClippedRepaintEqualsTheSameAreaOfAFullPaint)
{
    LoadBars(FREQ_DAY, 200, 120);
    AddOverlays({5, 20, 60}, TRUE);
    MakeDC(800, 500);
    Paint(&m_dc, CRect(0, 0, 800, 500));
    CRect rcLast;
    m_chart.CalcLastKRect(m_rcMain, m_nFirst, m_nLast, 2, &rcLast);
    // These bounds make sure that the compared area is a strip near the right end and not empty or
    // the whole chart.
    ASSERT_LT(rcLast.left, 720);
    ASSERT_GT(rcLast.left, 500);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(800, 500, 1, 32, nullptr));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 800, 500, PAPER);
    // The clip is set before painting, and the layout is still computed from the full rectangles;
    // only the painted area shrinks to the last bar.
    dc.IntersectClipRect(&rcLast);
    dc.FillSolidRect(&rcLast, PAPER);
    Paint(&dc, rcLast);
    int nDiffer = 0;
    for (int y = rcLast.top; y < rcLast.bottom; ++y) {
        for (int x = rcLast.left; x < rcLast.right; ++x)
            nDiffer += dc.GetPixel(x, y) != m_dc.GetPixel(x, y);
    }
    EXPECT_EQ(nDiffer, 0);
    // The bitmap is declared after the DC and destroyed before it, and GDI does not delete a
    // bitmap that is still selected, so the old one goes back first.
    dc.SelectObject(pOld);
}

TEST_F(TAObjDrawTest, HighestAndLowestLabelsFollowTheSettingsSwitch)
{
    LoadBars(FREQ_DAY, 120, 60);
    MakeDC(800, 500);
    for (const int nShow : {0, 1}) {
        // The chart keeps the label rectangles between paints, so they are emptied to make sure
        // that any area found below comes from this paint.
        m_chart.SetHighLabelRect(0, 0, 0, 0);
        m_chart.SetLowLabelRect(0, 0, 0, 0);
        m_settings.SetShowHighLowPrice(nShow);
        Paint(&m_dc, CRect(0, 0, 800, 500));
        CRect rcHigh, rcLow;
        m_chart.GetHighLabelRect(&rcHigh);
        m_chart.GetLowLabelRect(&rcLow);
        EXPECT_EQ(!rcHigh.IsRectEmpty(), nShow == 1);
        EXPECT_EQ(!rcLow.IsRectEmpty(), nShow == 1);
    }
}

TEST_F(TAObjDrawTest, ADailyChartOnScreen)
{
    // The look-back of 280 bars is longer than the longest average, 60, so the lines start at the
    // left edge.
    LoadBars(FREQ_DAY, 400, 120);
    AddOverlays({5, 20, 60}, TRUE);
    m_settings.SetShowHighLowPrice(1);
    PaintWindow("charts/kline-day");
}

TEST_F(TAObjDrawTest, TwoDaysOfMinutesOnScreen)
{
    // There are as many slots as bars and thus no look-back, so the averages have to start inside
    // the window.
    LoadBars(FREQ_MIN1, 540, 540);
    AddOverlays({5, 20}, FALSE);
    PaintWindow("charts/kline-min1");
}

// Each price indicator of the factory on 300 daily bars, in a tile of its own
// with its scale and title line, as the chart window draws a sub-chart.
TEST_F(TAObjDrawTest, EveryPriceIndicatorOnScreen)
{
    std::vector<int> ids;
    // CreateIndicator serves as a probe: an id the factory does not know gives an empty pointer
    // and is left out. Thirty ids without 1020 make the 29 expected below.
    for (int nID = 1001; nID <= 1030; ++nID) {
        // The tower has a picture of its own.
        if (nID != 1020 && m_chart.CreateIndicator(static_cast<UINT>(nID), 1, 0, 0, 0, ""))
            ids.push_back(nID);
    }
    ASSERT_EQ(ids.size(), 29u);
    LoadBars(FREQ_DAY, 400, 300);
    ASSERT_EQ(m_chart.GetBarCount(), 400) << "bars of history";
    PaintTiles("charts/indicators/price-indicators", ids);
}

namespace {

// Pixels of this colour are counted as SAR marks, so nothing else in those pictures may use it.
constexpr COLORREF SAR_MARK = RGB(255, 0, 255);
constexpr COLORREF NO_STATE = RGB(120, 120, 120);

int CountIn(CDC& dc, const CRect& rc, COLORREF cr)
{
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            n += dc.GetPixel(x, y) == cr ? 1 : 0;
    return n;
}

// Halves are rounded down in each channel, so 255 and 120 give 187. The pixels are compared
// exactly, so the fill must round in the same way.
COLORREF MeanColor(COLORREF a, COLORREF b)
{
    return RGB((GetRValue(a) + GetRValue(b)) / 2, (GetGValue(a) + GetGValue(b)) / 2, (GetBValue(a) + GetBValue(b)) / 2);
}

} // namespace

// The Alligator, SAR, CDP and Ichimoku over 120 daily bars, their titles one
// row each under the averages' titles.
TEST_F(TAObjDrawTest, TheTrendOverlaysOnScreen)
{
    LoadBars(FREQ_DAY, 400, 120);
    MainChartParam main;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        main.SetMAShown(i, i < 2);
    main.SetAlligatorOn(TRUE);
    main.SetSAROn(TRUE);
    main.SetCDPOn(TRUE);
    main.SetIKHOn(TRUE);
    ASSERT_TRUE(m_chart.AddMainChartIndicators(&m_key, &main));
    CalcOverlays();
    m_colors.Set(250, SAR_MARK);
    // Five distinct colours for table entries 251 to 255; the last one is counted below as nSpanB.
    const COLORREF arLevels[] = {RGB(0, 170, 255), RGB(255, 150, 0), RGB(0, 0, 0), RGB(150, 0, 255), RGB(0, 180, 0)};
    for (int i = 0; i < 5; ++i)
        m_colors.Set(251 + i, arLevels[i]);
    PaintWindow("charts/indicators/overlays");

    // The marks and lines stay inside the price area, on a linear and on a
    // logarithmic scale.
    MakeDC(m_rcAxis.right + 1, m_rcMain.bottom + 40);
    for (const BOOL bLog : {FALSE, TRUE}) {
        m_chart.SetLogScale(bLog);
        m_dc.FillSolidRect(0, 0, m_rcAxis.right + 1, m_rcMain.bottom + 40, PAPER);
        Paint(&m_dc, CRect(0, 0, m_rcAxis.right + 1, m_rcMain.bottom + 40));
        const CRect rcAll(0, 0, m_rcAxis.right + 1, m_rcMain.bottom + 40);
        const int nMarks = CountIn(m_dc, rcAll, SAR_MARK);
        // A mark has 5 pixels, so 120 bars account for 600 and the count must be above that.
        EXPECT_GT(nMarks, 5 * 120) << bLog;
        // The whole picture and the price area hold the same number of pixels, so none was drawn
        // outside.
        EXPECT_EQ(CountIn(m_dc, m_rcMain, SAR_MARK), nMarks) << bLog;
        const int nSpanB = CountIn(m_dc, rcAll, arLevels[4]);
        EXPECT_GT(nSpanB, 100) << bLog;
        EXPECT_EQ(CountIn(m_dc, m_rcMain, arLevels[4]), nSpanB) << bLog;
    }
    m_chart.SetLogScale(FALSE);
}

// A plus of three pixels each way at the bar's centre and its SAR.
TEST_F(TAObjDrawTest, TheSARDrawsAPlusMark)
{
    m_colors.Set(250, SAR_MARK);
    std::shared_ptr<CTAIndicator> sar = m_chart.CreateIndicator(3010, 1, 2, 2, 2, "");
    CTABarSeries bars;
    bars.SetSize(2);
    bars.SetAt(0, new CTABar(20240102, 0, 100, 110, 100, 105, 10));
    bars.SetAt(1, new CTABar(20240103, 0, 101, 108, 101, 105, 10));
    sar->SetBarCount(2);
    ASSERT_TRUE(sar->PrepareValues(&bars, 0, 2));
    ASSERT_TRUE(sar->Calc(nullptr, &bars, 2, 1, 0));
    // The first SAR is the 110 given to bar 0, the value the mark's row is computed from below.
    ASSERT_EQ(sar->GetRecord(0)->GetValue(0), 110.0);
    MakeDC(100, 100);
    m_dc.FillSolidRect(0, 0, 100, 100, PAPER);
    const CRect rcPlot(0, 0, 100, 100);
    // The fields are filled by position, so a change to the order of TA_DRAW_PARAM has to be
    // followed here. The scale runs from 120 down to 100, which puts 110 halfway.
    TA_DRAW_PARAM param = {&m_dc, nullptr, nullptr, nullptr, rcPlot, rcPlot, rcPlot, rcPlot, 0, 1, 120.0, 100.0, 10,
        nullptr, &m_chart, FALSE, 1};
    // The cast is not checked at run time; it relies on id 3010 creating a CTAIndSAR.
    static_cast<CTAIndSAR&>(*sar).DrawSARMarks(param);
    const int x = CTAMapping::BarToX(rcPlot, 0, 0, 1);
    const int y = CTAMapping::ValueToYLinear(110.0, rcPlot, 120.0, 100.0);
    for (int d = -1; d <= 1; ++d) {
        EXPECT_EQ(m_dc.GetPixel(x + d, y), SAR_MARK) << d;
        EXPECT_EQ(m_dc.GetPixel(x, y + d), SAR_MARK) << d;
    }
    for (const int d : {-2, 2}) {
        EXPECT_EQ(m_dc.GetPixel(x + d, y), PAPER) << d;
        EXPECT_EQ(m_dc.GetPixel(x, y + d), PAPER) << d;
    }
    // A plus is its centre and four neighbours, 5 pixels, and the two bars draw one each without
    // overlapping.
    EXPECT_EQ(CountIn(m_dc, rcPlot, SAR_MARK), 2 * 5);
}

// Tower boxes are framed in the state colour and filled with its mean with
// the background; the three-line break shows "N/A" and a dotted line where
// no line starts; volume bars take the colour of the close's move.
TEST_F(TAObjDrawTest, TowerThreeLineBreakAndVolumeColours)
{
    m_colors.Set(28, UP);
    m_colors.Set(29, DOWN);
    m_colors.Set(259, NO_STATE);
    LoadBars(FREQ_DAY, 200, 60);
    MakeDC(700, 200);
    m_dc.FillSolidRect(0, 0, 700, 200, PAPER);
    const CRect rcTile(2, 2, 620, 190);
    const CRect rcAxis(620, 2, 698, 190);
    DrawSubChartTile(&m_dc, 1020, rcTile, rcAxis, CRect(0, 0, 700, 200));
    EXPECT_GT(CountIn(m_dc, rcTile, UP), 0);
    // A box may be in either state, so both mean colours are added up.
    EXPECT_GT(CountIn(m_dc, rcTile, MeanColor(PAPER, UP)) + CountIn(m_dc, rcTile, MeanColor(PAPER, DOWN)), 60);

    // Thirty equal closes never start a line, which brings up the "N/A" case.
    SetBars(chartdraw::FlatBars(std::vector<int>(30, 100)), 30);
    m_nFirst = 0;
    m_nLast = 29;
    m_dc.FillSolidRect(0, 0, 700, 200, PAPER);
    DrawSubChartTile(&m_dc, 1031, rcTile, rcAxis, CRect(0, 0, 700, 200));
    int nDotted = 0;
    for (int y = rcTile.top; y < rcTile.bottom; ++y) {
        // A dotted row alternates two colours over 610 columns, about 305 each, so both must pass
        // 280. Exactly one row may look like that.
        const int nFore = CountInRow(y, rcTile.left + 4, rcTile.right - 4, RGB(180, 180, 180));
        const int nBack = CountInRow(y, rcTile.left + 4, rcTile.right - 4, RGB(0, 0, 0));
        nDotted += nFore > 280 && nBack > 280 ? 1 : 0;
    }
    EXPECT_EQ(nDotted, 1);
    EXPECT_GT(CountIn(m_dc, rcAxis, chartdraw::PLAIN), 10) << "the N/A text";

    // The first close has nothing before it and the third equals the second, so both are plain; 12
    // after 10 is up and 11 after 12 is down.
    SetBars(chartdraw::FlatBars({10, 12, 12, 11}), 4);
    m_nLast = 3;
    m_dc.FillSolidRect(0, 0, 700, 200, PAPER);
    DrawSubChartTile(&m_dc, 2001, rcTile, rcAxis, CRect(0, 0, 700, 200));
    std::vector<COLORREF> runs;
    const int y = rcTile.bottom - 12;
    for (int x = rcTile.left + 2; x < rcTile.right - 2; ++x) {
        const COLORREF cr = m_dc.GetPixel(x, y);
        // Gaps are skipped and equal neighbours merge into one run, so the closes are chosen to
        // give adjacent bars different colours.
        if ((cr == chartdraw::PLAIN || cr == UP || cr == DOWN) && (runs.empty() || runs.back() != cr))
            runs.push_back(cr);
    }
    EXPECT_EQ(runs, (std::vector<COLORREF>{chartdraw::PLAIN, UP, chartdraw::PLAIN, DOWN}));
}

TEST_F(TAObjDrawTest, TowerAndThreeLineBreakOnScreen)
{
    m_colors.Set(28, UP);
    m_colors.Set(29, DOWN);
    m_colors.Set(259, NO_STATE);
    LoadBars(FREQ_DAY, 400, 300);
    PaintTiles("charts/indicators/tower-three-line-break", {1020, 1031});
}

TEST_F(TAObjDrawTest, EveryVolumeIndicatorOnScreen)
{
    m_colors.Set(28, UP);
    m_colors.Set(29, DOWN);
    std::vector<int> ids;
    // Seventeen ids fill nine rows, the last with one tile. They are not probed first: an id that
    // adds no indicator fails in DrawSubChartTile.
    for (int nID = 2001; nID <= 2017; ++nID)
        ids.push_back(nID);
    LoadBars(FREQ_DAY, 400, 300);
    PaintTiles("charts/indicators/volume-indicators", ids);
}
