// A K-line chart window's paint over 5,000 daily bars in a 1,600 x 900 DC: the
// main chart (600 pixels) with candles, averages 5, 20 and 60 and a Bollinger
// band with titles, grid and labels, two empty sub-chart frames and the time
// axis. Beside it the floor: the same candles, lines and texts drawn straight
// with QPainter into a QImage. Also the repaint of the last bars after a tick
// and the layout steps that precede a paint.
//
// Then a chart of 1M daily bars at 1,920 x 1,080 with four overlays computed
// over all of them (averages 5 and 22, exponential, a channel and a Bollinger
// band): its full paint, a scroll step (the window one bar back, laid out and
// painted again) and a zoom step (the window between two widths), beside the
// platform DC drawing the same candles and overlay lines straight.
#include "base/ColorSet.h"
#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MainChartParam.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/TADataSeries.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/mfc.h"

#include "bench/charts/ChartBenchColors.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int HISTORY = 5000;
constexpr int WIDTH = 1600;
constexpr int HEIGHT = 900;
constexpr int MILLION = 1000000;
constexpr int GAP = 2;
constexpr int AXIS_WIDTH = 80;
constexpr int SUB_HEIGHT = 140;

// The picture's parts: the main chart over two sub-charts and the time axis,
// the price axis at the right.
struct CSceneShape {
    int nHistory;
    int nWidth;
    int nHeight;

    // Two sub-charts of 140 pixels and 20 pixels of time axis come off the height: 900 - 280 - 20
    // leaves 600 for the main chart, and 1,080 leaves 780.
    int MainBottom() const { return nHeight - 2 * SUB_HEIGHT - 20; }
    CRect Main() const { return CRect(0, 0, nWidth - AXIS_WIDTH, MainBottom()); }
    CRect Axis() const { return CRect(nWidth - AXIS_WIDTH, 0, nWidth, MainBottom()); }
    // k is 0 or 1. At a height of 900 the two frames take rows 600 to 740 and 740 to 880, and the
    // 20 rows below Sub(1) are what Paint hands to the time axis.
    CRect Sub(int k) const
    {
        return CRect(0, MainBottom() + k * SUB_HEIGHT, nWidth - AXIS_WIDTH, MainBottom() + (k + 1) * SUB_HEIGHT);
    }
    CRect All() const { return CRect(0, 0, nWidth, nHeight); }
};

const CSceneShape DAILY = {HISTORY, WIDTH, HEIGHT};
const CSceneShape MILLION_BARS = {MILLION, 1920, 1080};

MainChartParam AveragesAndBand()
{
    MainChartParam main;
    const int periods[3] = {5, 20, 60};
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i) {
        // Each slot is set explicitly, shown or hidden, so the number of average lines does not
        // depend on the defaults of MainChartParam. Only the first three have a period in the
        // array.
        main.SetMAShown(i, i < 3);
        if (i < 3)
            main.SetMAPeriod(i, periods[i]);
    }
    main.SetBBandOn(TRUE);
    return main;
}

// The four overlays of the chart whose bytes bench/charts/indicators counts.
MainChartParam FourOverlays()
{
    MainChartParam main;
    for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
        main.SetMAShown(i, i < 2);
    main.SetMAPeriod(0, 5);
    main.SetMAPeriod(1, 22);
    // Calculation type 1 goes to the second average alone; the first keeps its default type.
    main.SetMACalcType(1, 1);
    main.SetMAChannelOn(TRUE);
    const int channel[4] = {10, 3, 3, 1};
    const int band[4] = {20, 200, 200, 1};
    // One loop fills both parameter lists, which works only while each has four entries.
    for (int i = 0; i < 4; ++i) {
        main.SetMAChannelParam(i, channel[i]);
        main.SetBBandParam(i, band[i]);
    }
    main.SetBBandOn(TRUE);
    return main;
}

// One chart over the history, its window showing nVisible bars at the end.
class CChartScene {
public:
    // Builds the whole scene once, outside any timed loop, and ends with a first Layout, so a
    // benchmark may paint straight away. The window starts at history minus visible bars: 5,000 -
    // 320 = 4,680. nVisible must not exceed the history, or the first index turns negative.
    explicit CChartScene(int nVisible, const CSceneShape& shape = DAILY,
                         const MainChartParam& main = AveragesAndBand())
        : m_shape(shape), m_nVisible(nVisible), m_nFirst(shape.nHistory - nVisible)
    {
        const int nHistory = m_shape.nHistory;
        // Qt reads the platform name when the application object is created, so this has to come
        // before the next call. The last argument 0 keeps a value already set in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ZulEnsureGuiApplication();
        // The titles and labels take their texts from the language pack.
        m_hPack = ::LoadLibrary("muVersion");
        // Has to be in place before the first Layout, which already asks for the title and the
        // time labels.
        AfxSetResourceHandle(m_hPack);
        ZNSimConnect(7, SimUtcMillis(20240617, 10 * 3600000LL));
        m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE);
        m_key.LoadSnapshot();
        m_settings.SetFontSize(16);
        m_chart.SetModeData(&m_settings);
        m_chart.SetColorSet(&m_colors);

        // The fixed seed gives every scene of one build the same walk, so the paint and its floor
        // draw the same candles.
        std::mt19937 rng(5);
        std::uniform_int_distribution<int> step(-150, 150);
        int c = 60000;
        for (int i = 0; i < nHistory; ++i) {
            // Each bar opens at the close before it. With an open of 60,000 and a step of +100 the
            // close is 60,100, the high 60,150 and the low 59,950. The clamp at 1,000 keeps even
            // the lowest low at 950, above zero.
            const int o = c;
            c = std::max(1000, c + step(rng));
            MUHistData bar{};
            // A made-up calendar of 250 bars a year and 21 a month that still rises from bar to
            // bar. Bar 0 is 20000104, bar 20 is 20000124, bar 21 is 20000204 and bar 249 is
            // 20001222; bar 250 starts the next year at 20010104. The last of a million bars is
            // 59991222, which still fits a 32-bit integer.
            bar.lDate = 20000103 + i / 250 * 10000 + i % 250 / 21 * 100 + i % 21 + 1;
            bar.lTradeDate = bar.lDate;
            bar.lOpen = o;
            bar.lClose = c;
            bar.lHigh = std::max(o, c) + 50;
            bar.lLow = std::min(o, c) - 50;
            bar.dVolume = 1000.0 + i;
            m_bars.push_back(bar);
        }
        // The address of the bars is taken only now, after the last push_back, because a growing
        // vector moves its elements. m_bars must not change size after this point. The last three
        // arguments are the window that Show later replaces through SetCounts.
        m_chart.CreateDataSet(nullptr, 0, "", m_bars.data(), nHistory, 0, nVisible, nVisible, m_nFirst);
        m_chart.SetBarCount(nHistory);
        // The overlays get the full history, not just the window, so that their records can be
        // addressed by bar index in the history, as the DC floor does with GetRecord.
        m_chart.SetIndicatorBars(m_bars.data(), nHistory);
        m_chart.AddMainChartIndicators(&m_key, &main);
        m_chart.CalcMainChartTA(&m_key, m_nFirst, nHistory - 1);

        HDC hScreen = ::CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        m_dc.Attach(::CreateCompatibleDC(hScreen));
        // Made from the screen DC and not from m_dc: a new memory DC holds a 1 x 1 monochrome
        // bitmap, and a bitmap compatible with it would be monochrome too.
        m_bitmap.Attach(::CreateCompatibleBitmap(hScreen, m_shape.nWidth, m_shape.nHeight));
        ::DeleteDC(hScreen);
        // The former bitmap is kept because the destructor has to put it back.
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_pDC = &m_dc;
        Layout();
    }
    ~CChartScene()
    {
        // Members are destroyed in reverse order, m_bitmap before m_dc, and GDI does not delete a
        // bitmap that is still selected into a DC. Restoring the old one first releases it.
        m_dc.SelectObject(m_pOld);
        m_chart.SetModeData(nullptr);
        ZNFini();
        // The resource handle is reset before the library is freed, so that it never refers to an
        // unloaded module.
        AfxSetResourceHandle(NULL);
        if (m_hPack != NULL)
            ::FreeLibrary(m_hPack);
    }
    CChartScene(const CChartScene&) = delete;
    CChartScene& operator=(const CChartScene&) = delete;

    // Everything that depends on the window and not on the painted area. It must run again
    // whenever the first bar or the number of bars changes, because Paint does no layout of its
    // own.
    void Layout()
    {
        const CRect rcMain = m_shape.Main();
        m_chart.CalcMABackInfo(rcMain.left, rcMain.top, rcMain.right, rcMain.bottom, GAP);
        // The range starts inverted, the high far below the low, the usual seed of a running
        // maximum and minimum. The two locals are dropped afterwards; the floors read the chart's
        // range through GetValueHigh(0) and GetValueLow(0).
        double dHigh = -100000000.0, dLow = 100000000.0;
        m_chart.CalcMainChartHighLow(&m_key, &m_settings, rcMain, &dHigh, &dLow, TRUE, TRUE, FALSE);
        CRect rcTitle(0, 0, 0, 0);
        m_chart.CalcMainChartTATitle(m_pDC, &m_key, &m_settings, &rcMain, 2, 1, &rcTitle);
        m_chart.CalcTimeLabels(m_pDC, &m_key, &m_settings, rcMain, rcMain.right, GAP, TRUE);
    }

    // The window moved to nVisible bars from nFirst on, all of them already
    // computed, and laid out again, as the chart does before it repaints.
    void Show(int nFirst, int nVisible)
    {
        m_nFirst = nFirst;
        m_nVisible = nVisible;
        // Same order as the last three arguments of CreateDataSet. The data set has to know the
        // new window before Layout measures it.
        m_chart.GetMainDataSet()->SetCounts(nVisible, nVisible, nFirst);
        Layout();
    }

    // rcPaint is both the area cleared to black and the area passed to the main chart and the
    // sub-charts. The picture's own rectangles stay the same, so a small rcPaint asks for a part
    // of the same picture, not for a smaller one.
    void Paint(const CRect& rcPaint)
    {
        const int nFirst = m_nFirst;
        // The last index is inclusive: 320 bars from 4,680 on end at 4,999.
        const int nLast = m_nFirst + m_nVisible - 1;
        const CRect rcAxis = m_shape.Axis();
        m_pDC->FillSolidRect(&rcPaint, RGB(0, 0, 0));
        m_chart.DrawMainChart(m_pDC, &m_key, &m_settings, m_shape.Main(), rcAxis, rcPaint, TRUE, TRUE, 1, GAP, nFirst,
            nLast, RGB(128, 0, 0), m_settings.GetFont(1), 1, FALSE, TRUE, TRUE, TRUE);
        for (int k = 0; k < 2; ++k) {
            // Each frame gets a piece of the price axis column with its own top and bottom, so the
            // axis part lines up with the sub-chart beside it.
            const CRect rcSub = m_shape.Sub(k);
            m_chart.DrawSubChart(m_pDC, &m_key, &m_settings, rcSub,
                CRect(rcAxis.left, rcSub.top, rcAxis.right, rcSub.bottom), rcPaint, TRUE, TRUE, GAP, 2001, 0,
                nFirst, nLast, RGB(128, 0, 0), 1, TRUE);
        }
        // The band between the lower sub-chart and the bottom of the picture, rows 880 to 900 in
        // the daily shape.
        m_chart.DrawTimeAxis(m_pDC, 0, m_shape.Sub(1).bottom, rcAxis.left, m_shape.nHeight, GAP, nFirst, nLast,
            RGB(200, 200, 200), m_settings.GetSmallerFont(1));
    }

    CDC* DC() { return m_pDC; }
    CTAObj& Chart() { return m_chart; }
    const CSceneShape& Shape() const { return m_shape; }
    const std::vector<MUHistData>& Bars() const { return m_bars; }
    int First() const { return m_nFirst; }
    int Visible() const { return m_nVisible; }

private:
    HMODULE m_hPack = NULL;
    CSceneShape m_shape;
    int m_nVisible;
    int m_nFirst;
    CStockKey m_key;
    CDailySettings m_settings;
    CChartColors m_colors;
    CTAObj m_chart;
    std::vector<MUHistData> m_bars;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
    CDC* m_pDC = nullptr;
};

void BM_FullPaint(benchmark::State& state)
{
    CChartScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Paint(DAILY.All());
        benchmark::ClobberMemory();
    }
}

// Times the clip change together with the paint. The rectangle is worked out once before the loop,
// since the window does not move.
void BM_LastBarsRepaint(benchmark::State& state)
{
    CChartScene scene(static_cast<int>(state.range(0)));
    const int nFirst = HISTORY - scene.Visible();
    CRect rcLast;
    scene.Chart().CalcLastKRect(DAILY.Main(), nFirst, HISTORY - 1, GAP, &rcLast);
    CRgn region;
    region.CreateRectRgnIndirect(&rcLast);
    for (auto _ : state) {
        // GDI selects a copy of the region, so the same object serves every iteration.
        scene.DC()->SelectClipRgn(&region);
        scene.Paint(rcLast);
        // Selecting no region removes the clip; otherwise it would stay on the DC after the
        // iteration.
        scene.DC()->SelectClipRgn(nullptr);
        benchmark::ClobberMemory();
    }
}

void BM_Layout(benchmark::State& state)
{
    CChartScene scene(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        scene.Layout();
        benchmark::ClobberMemory();
    }
}

// The floor: the picture's candles, six lines, frames and texts with QPainter.
void BM_QPainterFloor(benchmark::State& state)
{
    CChartScene scene(static_cast<int>(state.range(0)));
    const int nVisible = scene.Visible();
    const std::vector<MUHistData>& bars = scene.Bars();
    const CRect rcMain = DAILY.Main();
    const CRect rcAxis = DAILY.Axis();
    const CRect rcPlot = CTAObj::CalcPlotRect(rcMain, GAP);
    // The geometry and the value range come from the chart itself, so the floor covers the same
    // pixels with its candles as the chart does.
    const int nWidth = CTAObj::CalcBarWidth(rcPlot.Width(), nVisible);
    const double dHigh = scene.Chart().GetValueHigh(0);
    const double dLow = scene.Chart().GetValueLow(0);
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    std::vector<QPolygon> lines(6);
    // The six lines follow the closes at 97 to 102 per cent, one per cent apart. Their points are
    // made before the loop, so only the drawing of the lines is timed, while the candles'
    // coordinates are worked out inside it.
    for (int i = 0; i < nVisible; ++i) {
        const MUHistData& b = bars[static_cast<size_t>(HISTORY - nVisible + i)];
        const int x = CTAObj::IndexToX(rcPlot, i, 0, nVisible - 1);
        for (size_t k = 0; k < lines.size(); ++k)
            lines[k].append(QPoint(x, CTAObj::ValueToY(b.lClose * (0.97 + 0.01 * k), rcPlot, dHigh, dLow, FALSE)));
    }
    for (auto _ : state) {
        QPainter painter(&image);
        painter.fillRect(0, 0, WIDTH, HEIGHT, Qt::black);
        painter.setPen(QColor(128, 0, 0));
        // With a one-pixel pen drawRect covers one column and one row more than the size it is
        // given. Width 1,520 less one fills columns 0 to 1,519 and stays inside the rectangle.
        painter.drawRect(rcMain.left, rcMain.top, rcMain.Width() - 1, rcMain.Height() - 1);
        for (int k = 0; k < 2; ++k) {
            const CRect rc = DAILY.Sub(k);
            painter.drawRect(rc.left, rc.top, rc.Width() - 1, rc.Height() - 1);
        }
        for (int i = 0; i < nVisible; ++i) {
            const MUHistData& b = bars[static_cast<size_t>(HISTORY - nVisible + i)];
            const int x = CTAObj::IndexToX(rcPlot, i, 0, nVisible - 1);
            // A bar that closes where it opened takes the second colour, since only a strictly
            // higher close counts as up. The DC floor uses the same test.
            const QColor color = b.lClose > b.lOpen ? QColor(230, 40, 40) : QColor(40, 200, 40);
            const int yOpen = CTAObj::ValueToY(b.lOpen, rcPlot, dHigh, dLow, FALSE);
            const int yClose = CTAObj::ValueToY(b.lClose, rcPlot, dHigh, dLow, FALSE);
            painter.setPen(color);
            painter.drawLine(x, CTAObj::ValueToY(b.lHigh, rcPlot, dHigh, dLow, FALSE), x,
                CTAObj::ValueToY(b.lLow, rcPlot, dHigh, dLow, FALSE));
            // The + 1 includes both end rows and keeps a flat bar visible: rows 300 and 290 give a
            // body 11 high from 290, and equal rows give a body of one pixel. Half the width is
            // taken off x to centre the body on its wick.
            painter.fillRect(x - nWidth / 2, std::min(yOpen, yClose), nWidth, std::abs(yOpen - yClose) + 1, color);
        }
        for (const QPolygon& line : lines) {
            painter.setPen(QColor(200, 200, 0));
            painter.drawPolyline(line);
        }
        painter.setFont(font);
        painter.setPen(QColor(200, 200, 200));
        // 24 labels at 25 pixels each run down the 600 pixels of the main chart.
        for (int i = 0; i < 24; ++i)
            painter.drawText(QRect(rcAxis.left, i * 25, rcAxis.Width(), 16), Qt::AlignVCenter, "1234.56");
        for (int i = 0; i < 12; ++i)
            painter.drawText(QRect(i * 120, 885, 100, 15), Qt::AlignVCenter, "2024/06");
        for (int i = 0; i < 12; ++i)
            painter.drawText(QRect(i * 110, 2, 100, 16), Qt::AlignVCenter, "MA20 612.50");
        // constBits hands out the pixels without detaching the image, so no copy slips into the
        // timing.
        benchmark::DoNotOptimize(image.constBits());
    }
}

// The 1M-bar chart showing the last nVisible bars.
void BM_MillionBarsFullPaint(benchmark::State& state)
{
    CChartScene scene(static_cast<int>(state.range(0)), MILLION_BARS, FourOverlays());
    scene.Layout();
    for (auto _ : state) {
        scene.Paint(MILLION_BARS.All());
        benchmark::ClobberMemory();
    }
}

// A step of the scroll bar: one bar back, laid out and painted.
void BM_MillionBarsScrollStep(benchmark::State& state)
{
    CChartScene scene(static_cast<int>(state.range(0)), MILLION_BARS, FourOverlays());
    for (auto _ : state) {
        // The window keeps moving: from bar 999,680 with 320 bars visible, the 200 iterations set
        // at registration end at 999,480. The first index is not checked, so the iteration count
        // has to stay below the starting index.
        scene.Show(scene.First() - 1, scene.Visible());
        scene.Paint(MILLION_BARS.All());
        benchmark::ClobberMemory();
    }
}

// A step of the zoom: the window ending at the newest bar between 320 and
// 1,500 bars wide, laid out and painted.
void BM_MillionBarsZoomStep(benchmark::State& state)
{
    CChartScene scene(320, MILLION_BARS, FourOverlays());
    for (auto _ : state) {
        // The widths alternate, the first step going to 1,500, so 200 iterations paint each width
        // 100 times and the reported time is the mean of both. The window starts at 998,500 or
        // 999,680 and always ends at the last bar.
        const int nVisible = scene.Visible() == 320 ? 1500 : 320;
        scene.Show(MILLION - nVisible, nVisible);
        scene.Paint(MILLION_BARS.All());
        benchmark::ClobberMemory();
    }
}

// The floor: the same candles and the overlays' eight lines drawn straight
// through the platform DC, with the frames and as many texts as the chart's.
void BM_MillionBarsDCFloor(benchmark::State& state)
{
    CChartScene scene(static_cast<int>(state.range(0)), MILLION_BARS, FourOverlays());
    scene.Layout();
    const int nVisible = scene.Visible();
    const int nFirst = scene.First();
    const std::vector<MUHistData>& bars = scene.Bars();
    const CRect rcMain = MILLION_BARS.Main();
    const CRect rcAxis = MILLION_BARS.Axis();
    const CRect rcPlot = CTAObj::CalcPlotRect(rcMain, GAP);
    const int nWidth = CTAObj::CalcBarWidth(rcPlot.Width(), nVisible);
    const double dHigh = scene.Chart().GetValueHigh(0);
    const double dLow = scene.Chart().GetValueLow(0);
    // One list of points per overlay line, gathered before the timed loop so that reading the
    // records is not part of the floor.
    std::vector<std::vector<POINT>> lines;
    for (int k = 0; k < scene.Chart().GetMainChartIndicatorCount(); ++k) {
        CTAIndicator* pOverlay = scene.Chart().GetMainChartIndicator(k);
        for (int nLine = 0; nLine < pOverlay->GetLineCount(); ++nLine) {
            // The reference holds only until the next emplace_back, which may move the outer
            // vector; the line is filled before that.
            std::vector<POINT>& line = lines.emplace_back();
            for (int i = 0; i < nVisible; ++i) {
                // Records are indexed over the whole history, so the window's first bar is added,
                // while the x position counts from the window's start.
                const double dValue = pOverlay->GetRecord(nFirst + i)->GetValue(static_cast<UINT>(nLine));
                // A bar without a value adds no point, so the polyline joins its neighbours
                // directly and may hold fewer than nVisible points.
                if (dValue != TA_EMPTY_VALUE)
                    line.push_back({CTAObj::IndexToX(rcPlot, i, 0, nVisible - 1),
                                    CTAObj::ValueToY(dValue, rcPlot, dHigh, dLow, FALSE)});
            }
        }
    }
    // Reported with the timing, so a change in the number of overlay lines shows up in the
    // results.
    state.counters["lines"] = static_cast<double>(lines.size());
    CDC* pDC = scene.DC();
    CPen frame(PS_SOLID, 1, RGB(128, 0, 0));
    CPen up(PS_SOLID, 1, RGB(230, 40, 40));
    CPen down(PS_SOLID, 1, RGB(40, 200, 40));
    CPen overlay(PS_SOLID, 1, RGB(200, 200, 0));
    const CRect rcAll = MILLION_BARS.All();
    const CRect arSub[2] = {MILLION_BARS.Sub(0), MILLION_BARS.Sub(1)};
    for (auto _ : state) {
        pDC->FillSolidRect(&rcAll, RGB(0, 0, 0));
        // The pen found here goes back at the end of each iteration, so none of the four local
        // pens is still selected when they are destroyed.
        CPen* pOld = pDC->SelectObject(&frame);
        // Without a hollow brush Rectangle would fill the frames over the black background.
        pDC->SelectStockObject(NULL_BRUSH);
        // Unlike QPainter's drawRect, GDI's Rectangle leaves out the right and bottom edge, so the
        // rectangle is passed without taking one off.
        pDC->Rectangle(&rcMain);
        for (const CRect& rcSub : arSub)
            pDC->Rectangle(&rcSub);
        for (int i = 0; i < nVisible; ++i) {
            const MUHistData& b = bars[static_cast<size_t>(nFirst + i)];
            const int x = CTAObj::IndexToX(rcPlot, i, 0, nVisible - 1);
            const bool bUp = b.lClose > b.lOpen;
            const int yOpen = CTAObj::ValueToY(b.lOpen, rcPlot, dHigh, dLow, FALSE);
            const int yClose = CTAObj::ValueToY(b.lClose, rcPlot, dHigh, dLow, FALSE);
            pDC->SelectObject(bUp ? &up : &down);
            pDC->MoveTo(x, CTAObj::ValueToY(b.lHigh, rcPlot, dHigh, dLow, FALSE));
            pDC->LineTo(x, CTAObj::ValueToY(b.lLow, rcPlot, dHigh, dLow, FALSE));
            pDC->FillSolidRect(x - nWidth / 2, std::min(yOpen, yClose), nWidth, std::abs(yOpen - yClose) + 1,
                               bUp ? RGB(230, 40, 40) : RGB(40, 200, 40));
        }
        pDC->SelectObject(&overlay);
        for (const std::vector<POINT>& line : lines)
            ::Polyline(pDC->GetSafeHdc(), line.data(), static_cast<int>(line.size()));
        pDC->SelectObject(pOld);
        pDC->SetTextColor(RGB(200, 200, 200));
        pDC->SetBkMode(TRANSPARENT);
        // 30 rows of 25 pixels reach 750 of the 780 pixels of this shape's main chart.
        for (int i = 0; i < 30; ++i)
            pDC->TextOut(rcAxis.left + 2, i * 25, "1234.56");
        for (int i = 0; i < 14; ++i)
            pDC->TextOut(i * 130, arSub[1].bottom + 2, "2024/06");
        for (int i = 0; i < 8; ++i)
            pDC->TextOut(i * 160, 2, "MA20 612.50");
        benchmark::ClobberMemory();
    }
}

} // namespace

// The argument is the number of visible bars, the same for the paint and its floor so that their
// rows can be compared.
BENCHMARK(BM_FullPaint)->Arg(320)->Arg(1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterFloor)->Arg(320)->Arg(1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastBarsRepaint)->Arg(320)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layout)->Arg(320)->Unit(benchmark::kMicrosecond);
// Fixed iterations: each run builds its 1M-bar chart once.
BENCHMARK(BM_MillionBarsFullPaint)->Arg(320)->Arg(1500)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionBarsDCFloor)->Arg(320)->Arg(1500)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionBarsScrollStep)->Arg(320)->Arg(1500)->Iterations(200)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MillionBarsZoomStep)->Iterations(200)->Unit(benchmark::kMillisecond);
