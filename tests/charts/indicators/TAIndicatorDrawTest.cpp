/*
 * Draws indicator parts into a 120 x 120 memory bitmap and judges them by reading pixels back. A
 * probe indicator takes its plot style and line values straight from the test, so no calculation
 * stands between the numbers and the picture. The fixture sets up colours, device context and
 * bitmap before each test, and the tests compare exact colours, row counts or a second bitmap
 * drawn by plain GDI calls.
 */
#include "charts/indicators/TAIndicator.h"

#include "charts/TAObj.h"
#include "charts/indicators/TAMapping.h"
#include "panes/tick/TADataSeries.h"
#include "tests/charts/ChartFixtures.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include "BarFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace {

constexpr COLORREF PAPER = RGB(255, 255, 255);
constexpr COLORREF RISE = RGB(200, 0, 0);
constexpr COLORREF FALL = RGB(0, 160, 0);

class CDrawProbe : public CTAIndicator {
public:
    CDrawProbe(int nStyle, CTAObj* pOwner) : CTAIndicator(CTAIndicatorInfo(1013, 1, CString(), NoParams()), pOwner),
                                             m_nStyle(nStyle)
    {
    }
    int GetPlotStyle() override { return m_nStyle; }
    void Fill(CTABarSeries& bars, const std::vector<std::vector<double>>& lines, double dMax, double dMin)
    {
        const int n = bars.GetSize();
        // The records have to exist before GetRecord can store values in them, and each line needs
        // at least one value per bar.
        PrepareValues(&bars, 0, n);
        SetBarCount(n);
        for (size_t j = 0; j < lines.size(); ++j) {
            for (int i = 0; i < n; ++i)
                GetRecord(i)->SetValue(lines[j][static_cast<size_t>(i)], static_cast<UINT>(j));
        }
        // The range found here is dropped; the limits passed by the caller are written afterwards
        // and so have the last word.
        double dTop = TA_RANGE_UNSET_MAX, dBottom = TA_RANGE_UNSET_MIN;
        CalcRange(0, n - 1, &dTop, &dBottom);
        m_dMax = dMax;
        m_dMin = dMin;
    }

private:
    static const CArray<int, int>& NoParams()
    {
        static const CArray<int, int> arNone;
        return arNone;
    }
    int m_nStyle;
};

class TAIndicatorDrawTest : public CHeadlessDesktop {
protected:
    static constexpr int WIDTH = 120;
    static constexpr int HEIGHT = 120;

    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_colors.Set(0, PAPER);
        m_colors.Set(28, RISE);
        m_colors.Set(29, FALL);
        m_colors.Set(20, RGB(0, 0, 255));
        m_colors.Set(73, RGB(255, 255, 0));
        m_chart.SetColorSet(&m_colors);
        ASSERT_TRUE(m_dc.CreateCompatibleDC(nullptr));
        ASSERT_TRUE(m_bitmap.CreateBitmap(WIDTH, HEIGHT, 1, 32, nullptr));
        // A new memory context starts with a 1 x 1 monochrome bitmap, so nothing useful can be
        // drawn before this. The old one is kept to be selected back, as GDI does not delete a
        // bitmap still selected.
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_dc.FillSolidRect(0, 0, WIDTH, HEIGHT, PAPER);
    }
    void TearDown() override
    {
        m_dc.SelectObject(m_pOld);
        m_dc.DeleteDC();
        // m_pOld may be one of the temporary MFC wrappers freed here, so it must be selected back
        // before this point.
        CGdiObject::DeleteTempMap();
        CDC::DeleteTempMap();
        CHeadlessDesktop::TearDown();
    }
    // Rows in column x painted in cr.
    int Height(int x, COLORREF cr)
    {
        int n = 0;
        for (int y = 0; y < HEIGHT; ++y)
            n += m_dc.GetPixel(x, y) == cr ? 1 : 0;
        return n;
    }

    // Declared before m_chart, which is given its address: members are destroyed in reverse order,
    // so the colours outlive the chart.
    CTestColorSet m_colors;
    CTAObj m_chart;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

TEST_F(TAIndicatorDrawTest, StyleThirteenSticksStandOnASymmetricScale)
{
    CTABarSeries bars;
    FillCloses(bars, {100, 100, 100, 100});
    MUHistData records[4] = {};
    for (int i = 0; i < 4; ++i)
        records[i] = Bar(20240101 + i, 1.0, 100, 100, 102, 97);
    auto block = std::make_shared<CTADataSeries>(0, "", 0, 0, 0, 4, records);
    CDrawProbe probe(13, &m_chart);
    // The sticks come from the third line. The limits 10 and 0 must not set their scale: with them
    // 1 would stand 10 rows high, but over 6.6 units it takes 100 / 6.6, about 15, and -3 about
    // 45.
    probe.Fill(bars, {{5, 6, 7, 8}, {5, 6, 7, 8}, {1, -3, 1, -3}}, 10.0, 0.0);

    TA_DRAW_PARAM param{};
    param.pDC = &m_dc;
    param.pBarData = block.get();
    param.pOwnData = block.get();
    param.rcPlot = CRect(0, 0, 100, 101);
    param.rcArea = param.rcPlot;
    param.rcScale = CRect(100, 0, 120, 101);
    // Only the plot is repainted, so the scale is left alone.
    param.rcClip = CRect(0, 0, 100, 101);
    param.nFirst = 0;
    param.nLast = 3;
    param.nBarWidth = 1;
    param.nPenWidth = 1;
    probe.Draw(param);
    // The scale runs from 3.3 to -3.3 over 100 rows: 1 is 15 rows up, -3 45 down.
    const int xUp = CTAMapping::BarToX(param.rcPlot, 0, 0, 3);
    const int xDown = CTAMapping::BarToX(param.rcPlot, 1, 0, 3);
    EXPECT_NEAR(Height(xUp, RISE), 15, 1);
    EXPECT_NEAR(Height(xDown, FALL), 45, 1);
}

TEST_F(TAIndicatorDrawTest, SticksAtZeroAndTheirInsides)
{
    CDrawProbe probe(13, &m_chart);
    // Ten bars share 100 columns, so bar 0 is centred on column 5 and bar 2 on column 25. With 20
    // units over 100 rows, zero falls on row 50 and one unit is 5 rows.
    const CRect rc(0, 0, 100, 100);
    probe.DrawStick(&m_dc, 0.0, rc, 0, 0, 9, 10.0, -10.0, 1, RISE);
    probe.DrawStick(&m_dc, -0.001, rc, 2, 0, 9, 10.0, -10.0, 1, FALL);
    // Zero stands one pixel above the zero line, a small negative one below it.
    EXPECT_EQ(Height(5, RISE), 1);
    EXPECT_EQ(m_dc.GetPixel(5, 49), RISE);
    EXPECT_EQ(Height(25, FALL), 1);
    EXPECT_EQ(m_dc.GetPixel(25, 51), FALL);

    // 3 wide and 5 high: a 1 x 3 inside in the mid colour with the background.
    probe.DrawStick(&m_dc, 1.0, rc, 5, 0, 9, 10.0, -10.0, 3, RISE);
    // Integer halves give 227, 127, 127. Column 55 is the middle of the stick: its top and bottom
    // rows keep the stick's colour and the three between take this one.
    const COLORREF mid = RGB((200 + 255) / 2, 255 / 2, 255 / 2);
    EXPECT_EQ(Height(54, RISE), 5);
    EXPECT_EQ(Height(55, mid), 3);
    EXPECT_EQ(Height(55, RISE), 2);
    // Two columns are both border, which leaves no inside to fill.
    probe.DrawStick(&m_dc, 1.0, rc, 8, 0, 9, 10.0, -10.0, 2, RISE);
    EXPECT_EQ(Height(84, mid) + Height(85, mid), 0);
}

TEST_F(TAIndicatorDrawTest, EmptyScaleAndHasValues)
{
    CDrawProbe probe(1, &m_chart);
    // A negative first bar is refused, while a range is accepted before any value is stored and,
    // further down, beyond the three bars filled.
    EXPECT_FALSE(probe.HasValues(-1, 3));
    EXPECT_TRUE(probe.HasValues(0, 3));
    CTABarSeries bars;
    FillCloses(bars, {1, 2, 3});
    probe.Fill(bars, {{1, 2, 3}}, 3.0, 1.0);
    EXPECT_TRUE(probe.HasValues(0, 2));
    EXPECT_TRUE(probe.HasValues(5, 9));

    probe.DrawEmptyScale(&m_dc, CRect(0, 0, 100, 60), nullptr);
    // The dotted line at mid-height alternates the two grid colours.
    const COLORREF a = m_dc.GetPixel(10, 30);
    const COLORREF b = m_dc.GetPixel(11, 30);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a == RGB(0, 0, 255) || a == RGB(255, 255, 0));
    EXPECT_TRUE(b == RGB(0, 0, 255) || b == RGB(255, 255, 0));
    EXPECT_EQ(m_dc.GetPixel(10, 29), PAPER);
}

TEST_F(TAIndicatorDrawTest, AThinLineLightsThePixelsOfItsSegmentsDrawnOneByOne)
{
    CDrawProbe probe(1, &m_chart);
    CArray<int, int> arBar;
    CArray<double, double> arValue;
    for (int i = 0; i < 60; ++i) {
        arBar.Add(i);
        // Bar 2 gives about 100 and bar 7 about 6, so both ends of the 20 to 80 scale are overrun.
        arValue.Add(50.0 + 45.0 * std::sin(i * 0.7) + (i % 7) * 3.0);
    }
    // Values past the scale, so that points are clamped to the plot's edges.
    const CRect rcPlot(5, 10, 115, 110);
    const double dMax = 80.0;
    const double dMin = 20.0;
    CDC segments;
    CBitmap bitmap;
    ASSERT_TRUE(segments.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateBitmap(WIDTH, HEIGHT, 1, 32, nullptr));
    CBitmap* pOld = segments.SelectObject(&bitmap);
    // Whole, then clipped to a band, where the segments beside it are skipped.
    const CRect clips[2] = {CRect(0, 0, WIDTH, HEIGHT), CRect(40, 0, 75, HEIGHT)};
    for (const CRect& rcClip : clips) {
        SCOPED_TRACE(rcClip.left);
        CRgn region;
        region.CreateRectRgnIndirect(&rcClip);
        for (CDC* pDC : {&m_dc, &segments}) {
            // Filling obeys the clip. With the band already selected, pixels of the first round
            // outside columns 40 to 74 would survive and spoil the comparison.
            pDC->SelectClipRgn(nullptr);
            pDC->FillSolidRect(0, 0, WIDTH, HEIGHT, PAPER);
            pDC->SelectClipRgn(&region);
        }
        probe.DrawPolyline(arBar, arValue, 0, 59, dMax, dMin, &m_dc, rcPlot, RISE, 1);
        CPen pen(PS_SOLID, 1, RISE);
        CPen* pOldPen = segments.SelectObject(&pen);
        const auto point = [&](int i) {
            const int y = CTAMapping::ValueToYLinear(arValue[i], rcPlot, dMax, dMin);
            return CPoint(CTAMapping::BarToX(rcPlot, arBar[i], 0, 59), std::clamp<int>(y, rcPlot.top, rcPlot.bottom));
        };
        for (int i = 1; i < 60; ++i) {
            segments.MoveTo(point(i - 1));
            // LineTo leaves out its end pixel. The next segment lights it as its start, so only
            // the very last point stays unlit.
            segments.LineTo(point(i));
        }
        segments.SelectObject(pOldPen);
        int nLit = 0;
        int nDiffer = 0;
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                nLit += m_dc.GetPixel(x, y) == RISE;
                nDiffer += m_dc.GetPixel(x, y) != segments.GetPixel(x, y);
            }
        }
        // Two blank bitmaps would also agree, so enough lit pixels are required first.
        EXPECT_GT(nLit, 60);
        EXPECT_EQ(nDiffer, 0);
        // Where the last segment drawn ends, as a walk of them leaves it.
        if (rcClip.left == 0) {
            POINT ptAt = {};
            ::GetCurrentPositionEx(m_dc.GetSafeHdc(), &ptAt);
            EXPECT_EQ(CPoint(ptAt), point(59));
        }
    }
    m_dc.SelectClipRgn(nullptr);
    // The bitmap is destroyed before its context, being declared after it, and must no longer be
    // selected by then.
    segments.SelectObject(pOld);
}

} // namespace
