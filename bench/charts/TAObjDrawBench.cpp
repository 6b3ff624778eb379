// A K-line chart window's paint over 5,000 daily bars in a 1,600 x 900 DC: the
// main chart (600 pixels) with candles, averages 5, 20 and 60 and a Bollinger
// band with titles, grid and labels, two empty sub-chart frames and the time
// axis. Beside it the floor: the same candles, lines and texts drawn straight
// with QPainter into a QImage. Also the repaint of the last bars after a tick
// and the layout steps that precede a paint.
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
constexpr int GAP = 2;
const CRect MAIN_CHART(0, 0, 1520, 600);
const CRect MAIN_AXIS(1520, 0, 1600, 600);
const CRect SUB_CHARTS[2] = {CRect(0, 600, 1520, 740), CRect(0, 740, 1520, 880)};

// One chart over the history, its window showing nVisible bars at the end.
class CChartScene {
public:
    explicit CChartScene(int nVisible) : m_nVisible(nVisible)
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ZulEnsureGuiApplication();
        // The titles and labels take their texts from the language pack.
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        ZNSimConnect(7, SimUtcMillis(20240617, 10 * 3600000LL));
        m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE);
        m_key.LoadSnapshot();
        m_settings.SetFontSize(16);
        m_chart.SetModeData(&m_settings);
        m_chart.SetColorSet(&m_colors);

        std::mt19937 rng(5);
        std::uniform_int_distribution<int> step(-150, 150);
        int c = 60000;
        for (int i = 0; i < HISTORY; ++i) {
            const int o = c;
            c = std::max(1000, c + step(rng));
            MUHistData bar{};
            bar.lDate = 20000103 + i / 250 * 10000 + i % 250 / 21 * 100 + i % 21 + 1;
            bar.lTradeDate = bar.lDate;
            bar.lOpen = o;
            bar.lClose = c;
            bar.lHigh = std::max(o, c) + 50;
            bar.lLow = std::min(o, c) - 50;
            bar.dVolume = 1000.0 + i;
            m_bars.push_back(bar);
        }
        m_chart.CreateDataSet(nullptr, 0, "", m_bars.data(), HISTORY, 0, nVisible, nVisible, HISTORY - nVisible);
        m_chart.SetBarCount(HISTORY);
        m_chart.SetIndicatorBars(m_bars.data(), HISTORY);
        MainChartParam main;
        const int periods[3] = {5, 20, 60};
        for (int i = 0; i < MainChartParam::MA_COUNT; ++i) {
            main.SetMAShown(i, i < 3);
            if (i < 3)
                main.SetMAPeriod(i, periods[i]);
        }
        main.SetBBandOn(TRUE);
        m_chart.AddMainChartIndicators(&m_key, &main);
        m_chart.CalcMainChartTA(&m_key, HISTORY - nVisible, HISTORY - 1);

        HDC hScreen = ::CreateDC("DISPLAY", nullptr, nullptr, nullptr);
        m_dc.Attach(::CreateCompatibleDC(hScreen));
        m_bitmap.Attach(::CreateCompatibleBitmap(hScreen, WIDTH, HEIGHT));
        ::DeleteDC(hScreen);
        m_pOld = m_dc.SelectObject(&m_bitmap);
        m_pDC = &m_dc;
        Layout();
    }
    ~CChartScene()
    {
        m_dc.SelectObject(m_pOld);
        m_chart.SetModeData(nullptr);
        ZNFini();
        AfxSetResourceHandle(NULL);
        if (m_hPack != NULL)
            ::FreeLibrary(m_hPack);
    }
    CChartScene(const CChartScene&) = delete;
    CChartScene& operator=(const CChartScene&) = delete;

    void Layout()
    {
        m_chart.CalcMABackInfo(MAIN_CHART.left, MAIN_CHART.top, MAIN_CHART.right, MAIN_CHART.bottom, GAP);
        double dHigh = -100000000.0, dLow = 100000000.0;
        m_chart.CalcMainChartHighLow(&m_key, &m_settings, MAIN_CHART, &dHigh, &dLow, TRUE, TRUE, FALSE);
        CRect rcTitle(0, 0, 0, 0);
        m_chart.CalcMainChartTATitle(m_pDC, &m_key, &m_settings, &MAIN_CHART, 2, 1, &rcTitle);
        m_chart.CalcTimeLabels(m_pDC, &m_key, &m_settings, MAIN_CHART, MAIN_CHART.right, GAP, TRUE);
    }

    void Paint(const CRect& rcPaint)
    {
        const int nFirst = HISTORY - m_nVisible;
        const int nLast = HISTORY - 1;
        m_pDC->FillSolidRect(&rcPaint, RGB(0, 0, 0));
        m_chart.DrawMainChart(m_pDC, &m_key, &m_settings, MAIN_CHART, MAIN_AXIS, rcPaint, TRUE, TRUE, 1, GAP, nFirst,
            nLast, RGB(128, 0, 0), m_settings.GetFont(1), 1, FALSE, TRUE, TRUE, TRUE);
        for (const CRect& rcSub : SUB_CHARTS) {
            m_chart.DrawSubChart(m_pDC, &m_key, &m_settings, rcSub,
                CRect(MAIN_AXIS.left, rcSub.top, MAIN_AXIS.right, rcSub.bottom), rcPaint, TRUE, TRUE, GAP, 2001, 0,
                nFirst, nLast, RGB(128, 0, 0), 1, TRUE);
        }
        m_chart.DrawTimeAxis(m_pDC, 0, SUB_CHARTS[1].bottom, MAIN_CHART.right, HEIGHT, GAP, nFirst, nLast,
            RGB(200, 200, 200), m_settings.GetSmallerFont(1));
    }

    CDC* DC() { return m_pDC; }
    CTAObj& Chart() { return m_chart; }
    const std::vector<MUHistData>& Bars() const { return m_bars; }
    int Visible() const { return m_nVisible; }

private:
    HMODULE m_hPack = NULL;
    int m_nVisible;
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
        scene.Paint(CRect(0, 0, WIDTH, HEIGHT));
        benchmark::ClobberMemory();
    }
}

void BM_LastBarsRepaint(benchmark::State& state)
{
    CChartScene scene(static_cast<int>(state.range(0)));
    const int nFirst = HISTORY - scene.Visible();
    CRect rcLast;
    scene.Chart().CalcLastKRect(MAIN_CHART, nFirst, HISTORY - 1, GAP, &rcLast);
    CRgn region;
    region.CreateRectRgnIndirect(&rcLast);
    for (auto _ : state) {
        scene.DC()->SelectClipRgn(&region);
        scene.Paint(rcLast);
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
    const CRect rcPlot = CTAObj::CalcPlotRect(MAIN_CHART, GAP);
    const int nWidth = CTAObj::CalcBarWidth(rcPlot.Width(), nVisible);
    const double dHigh = scene.Chart().GetValueHigh(0);
    const double dLow = scene.Chart().GetValueLow(0);
    QImage image(WIDTH, HEIGHT, QImage::Format_RGB32);
    QFont font("Liberation Sans");
    font.setPixelSize(14);
    std::vector<QPolygon> lines(6);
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
        painter.drawRect(MAIN_CHART.left, MAIN_CHART.top, MAIN_CHART.Width() - 1, MAIN_CHART.Height() - 1);
        for (const CRect& rc : SUB_CHARTS)
            painter.drawRect(rc.left, rc.top, rc.Width() - 1, rc.Height() - 1);
        for (int i = 0; i < nVisible; ++i) {
            const MUHistData& b = bars[static_cast<size_t>(HISTORY - nVisible + i)];
            const int x = CTAObj::IndexToX(rcPlot, i, 0, nVisible - 1);
            const QColor color = b.lClose > b.lOpen ? QColor(230, 40, 40) : QColor(40, 200, 40);
            const int yOpen = CTAObj::ValueToY(b.lOpen, rcPlot, dHigh, dLow, FALSE);
            const int yClose = CTAObj::ValueToY(b.lClose, rcPlot, dHigh, dLow, FALSE);
            painter.setPen(color);
            painter.drawLine(x, CTAObj::ValueToY(b.lHigh, rcPlot, dHigh, dLow, FALSE), x,
                CTAObj::ValueToY(b.lLow, rcPlot, dHigh, dLow, FALSE));
            painter.fillRect(x - nWidth / 2, std::min(yOpen, yClose), nWidth, std::abs(yOpen - yClose) + 1, color);
        }
        for (const QPolygon& line : lines) {
            painter.setPen(QColor(200, 200, 0));
            painter.drawPolyline(line);
        }
        painter.setFont(font);
        painter.setPen(QColor(200, 200, 200));
        for (int i = 0; i < 24; ++i)
            painter.drawText(QRect(MAIN_AXIS.left, i * 25, MAIN_AXIS.Width(), 16), Qt::AlignVCenter, "1234.56");
        for (int i = 0; i < 12; ++i)
            painter.drawText(QRect(i * 120, 885, 100, 15), Qt::AlignVCenter, "2024/06");
        for (int i = 0; i < 12; ++i)
            painter.drawText(QRect(i * 110, 2, 100, 16), Qt::AlignVCenter, "MA20 612.50");
        benchmark::DoNotOptimize(image.constBits());
    }
}

} // namespace

BENCHMARK(BM_FullPaint)->Arg(320)->Arg(1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QPainterFloor)->Arg(320)->Arg(1500)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LastBarsRepaint)->Arg(320)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Layout)->Arg(320)->Unit(benchmark::kMicrosecond);
