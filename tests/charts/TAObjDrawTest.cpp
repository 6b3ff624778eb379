#include "charts/TAObj.h"

#include "charts/indicators/TAIndicator.h"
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
        std::vector<MUHistData> bars(pBars, pBars + n);
        ::operator delete(pBars);
        const int nLookBack = n > nSlots ? n - nSlots : 0;
        SetBars(bars, nSlots, nLookBack);
        m_nFirst = nLookBack;
        m_nLast = nLookBack + nSlots - 1;
    }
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
        ASSERT_TRUE(m_chart.SetIndicatorBars(pMain->GetBars(), pMain->GetCapacity()));
        ASSERT_TRUE(m_chart.CalcMainChartTA(&m_key, m_nFirst, m_nLast));
    }
    // The layout steps of a chart window, then the main chart.
    void Paint(CDC* pDC, CRect rcPaint, int nChartType = 1, int nLineWidth = 1)
    {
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
        const int cy = m_rcSub.bottom + 30;
        PaintOnScreen(pszName, m_rcAxis.right + 1, cy, [&](CDC* pDC, const CRect& rcAll) {
            Paint(pDC, rcAll);
            m_chart.DrawSubChart(pDC, &m_key, &m_settings, m_rcSub, CRect(m_rcAxis.left, m_rcSub.top,
                m_rcAxis.right, m_rcSub.bottom), rcAll, TRUE, TRUE, 2, 2001, 0, m_nFirst, m_nLast, FRAME, 1, TRUE);
            m_chart.DrawTimeAxis(pDC, m_rcSub.left, m_rcSub.bottom, m_rcSub.right, cy, 2, m_nFirst, m_nLast, DOWN,
                m_settings.GetSmallerFont(1));
        });
    }

    int m_nFirst = 0;
    int m_nLast = 0;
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
    EXPECT_EQ(CountInColumn(10, 0, 200, FRAME), 0);

    CTAObj empty;
    empty.SetModeData(&m_settings);
    empty.DrawSubChart(&m_dc, &m_key, &m_settings, CRect(20, 20, 120, 80), CRect(120, 20, 160, 80),
        CRect(0, 0, 200, 200), TRUE, TRUE, 0, 2001, 0, 0, 9, FRAME, 1, TRUE);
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
    for (int x = 1; x < 719; x += 3)
        nCandle += CountInColumn(x, 1, 399, UP) + CountInColumn(x, 1, 399, DOWN);
    EXPECT_EQ(nCandle, 0);
    EXPECT_GT(CountInRow(0, 0, 720, FRAME), 700);

    m_dc.FillSolidRect(0, 0, 800, 500, PAPER);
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
    bars[0].lHigh = 900;
    bars[0].lLow = 100;
    SetBars(bars, 20);
    m_nFirst = 0;
    m_nLast = 19;
    MainChartParam main;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        main.SetMAShown(i, i == 0);
    main.SetMAPeriod(0, 1);
    main.SetMABasisType(0, 2);
    ASSERT_TRUE(m_chart.AddMainChartIndicators(&m_key, &main));
    CalcOverlays();
    const COLORREF crAverage = RGB(250, 120, 0);
    for (int i = 216; i < 240; ++i)
        m_colors.Set(i, crAverage);
    MakeDC(800, 500);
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
    ASSERT_FALSE(m_chart.GetMarks().empty());
    const CRect rcPlot = CTAObj::CalcPlotRect(m_rcMain, 2);

    m_chart.DrawMarks(&m_dc, &m_settings, rcPlot, 9);
    m_dc.FillSolidRect(790, 490, 10, 10, DOWN);
    EXPECT_EQ(m_dc.GetPixel(795, 495), DOWN) << "no clip before, none after";

    CRgn region;
    ASSERT_TRUE(region.CreateRectRgn(0, 0, 400, 500));
    m_dc.SelectClipRgn(&region);
    m_chart.DrawMarks(&m_dc, &m_settings, rcPlot, 9);
    CRect rcBox;
    ::GetClipBox(m_dc.GetSafeHdc(), &rcBox);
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
    ASSERT_LT(rcLast.left, 720);
    ASSERT_GT(rcLast.left, 500);

    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(800, 500, 1, 32, nullptr));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 800, 500, PAPER);
    dc.IntersectClipRect(&rcLast);
    dc.FillSolidRect(&rcLast, PAPER);
    Paint(&dc, rcLast);
    int nDiffer = 0;
    for (int y = rcLast.top; y < rcLast.bottom; ++y) {
        for (int x = rcLast.left; x < rcLast.right; ++x)
            nDiffer += dc.GetPixel(x, y) != m_dc.GetPixel(x, y);
    }
    EXPECT_EQ(nDiffer, 0);
    dc.SelectObject(pOld);
}

TEST_F(TAObjDrawTest, HighestAndLowestLabelsFollowTheSettingsSwitch)
{
    LoadBars(FREQ_DAY, 120, 60);
    MakeDC(800, 500);
    for (const int nShow : {0, 1}) {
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
    LoadBars(FREQ_DAY, 400, 120);
    AddOverlays({5, 20, 60}, TRUE);
    m_settings.SetShowHighLowPrice(1);
    PaintWindow("charts/kline-day");
}

TEST_F(TAObjDrawTest, TwoDaysOfMinutesOnScreen)
{
    LoadBars(FREQ_MIN1, 540, 540);
    AddOverlays({5, 20}, FALSE);
    PaintWindow("charts/kline-min1");
}

// Each price indicator of the factory on 300 daily bars, in a tile of its own
// with its scale and title line, as the chart window draws a sub-chart.
TEST_F(TAObjDrawTest, EveryPriceIndicatorOnScreen)
{
    // Two pixels a bar fill the plot.
    constexpr int COLUMNS = 2;
    constexpr int TILE_CX = 680;
    constexpr int TILE_CY = 170;
    constexpr int AXIS_CX = 66;
    std::vector<int> ids;
    for (int nID = 1001; nID <= 1030; ++nID) {
        if (m_chart.CreateIndicator(static_cast<UINT>(nID), 1, 0, 0, 0, ""))
            ids.push_back(nID);
    }
    ASSERT_EQ(ids.size(), 29u);
    LoadBars(FREQ_DAY, 400, 300);
    ASSERT_EQ(m_chart.GetBarCount(), 400) << "bars of history";
    m_settings.SetFontSize(12);
    const int nRows = (static_cast<int>(ids.size()) + COLUMNS - 1) / COLUMNS;
    CKChartModeData defaults;
    PaintOnScreen("charts/indicators/price-indicators", COLUMNS * TILE_CX, nRows * TILE_CY,
        [&](CDC* pDC, const CRect& rcAll) {
            for (size_t i = 0; i < ids.size(); ++i) {
                const int x = static_cast<int>(i % COLUMNS) * TILE_CX;
                const int y = static_cast<int>(i / COLUMNS) * TILE_CY;
                const CRect rcTile(x + 2, y + 2, x + TILE_CX - AXIS_CX, y + TILE_CY - 2);
                const CRect rcAxis(rcTile.right, rcTile.top, x + TILE_CX - 2, rcTile.bottom);
                SubChartParam sub;
                sub.SetShown(TRUE);
                sub.SetIndicatorID(1, ids[i]);
                defaults.ApplyIndicatorDefaults(FREQ_DAY, &sub);
                m_chart.ClearIndicators();
                ASSERT_TRUE(m_chart.AddSubChartIndicator(&m_key, &sub));
                ASSERT_EQ(m_chart.GetSubChartIndicatorCount(), 1) << ids[i];
                const std::shared_ptr<CTADataSeries> pMain = m_chart.GetMainDataSet();
                ASSERT_TRUE(m_chart.SetIndicatorBars(pMain->GetBars(), pMain->GetCapacity()));
                EXPECT_TRUE(m_chart.CalcSubChartTA(&m_key, m_nFirst, m_nLast)) << ids[i];
                double dHigh = -1000000000.0, dLow = 1000000000.0;
                int nLabels = 0;
                m_chart.CalcSubChartHighLow(pDC, &m_key, &m_settings, 1, rcTile, m_key.GetDecimalPt(), &dHigh,
                    &dLow, &nLabels);
                EXPECT_LT(dLow, dHigh) << ids[i];
                CRect rcTitle;
                m_chart.CalcSubChartTATitleRect(pDC, &m_key, &m_settings, rcTile, 1, m_key.GetDecimalPt(),
                    m_key.GetSymbolType(), &rcTitle);
                m_chart.DrawSubChart(pDC, &m_key, &m_settings, rcTile, rcAxis, rcAll, TRUE, TRUE, 2, ids[i], 0,
                    m_nFirst, m_nLast, FRAME, 1, TRUE);
            }
        });
}
