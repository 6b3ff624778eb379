// The compare chart's paint over two 1,000,000-bar daily histories at the
// default bar width in a 1,280 x 800 pane: the frame, time grid and axis, both
// value axes, both symbols' K-lines placed on the first one's dates and their
// highest and lowest labels. Beside it the floor: one K-line chart of the same
// history over the same window, painted by the chart object. The chart
// objects hold what the windows load of the histories: the bars shown.
#include "base/ColorSet.h"
#include "charts/TAObj.h"
#include "charts/compare/DuelChartWnd.h"
#include "charts/settings/KChartModeData.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/TADataSeries.h"
#include "platform/gdi/GuiApplication.h"
#include "platform/mfc.h"

#include "bench/charts/ChartBenchColors.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <utility>
#include <vector>

namespace {

constexpr int HISTORY = 1000000;
constexpr int WIDTH = 1280;
constexpr int HEIGHT = 800;
const CRect CHART(70, 40, 1210, 770);
const CRect LEFT_AXIS(2, 40, 68, 770);
const CRect RIGHT_AXIS(1212, 40, 1278, 770);
const CRect TIME_AXIS(70, 770, 1210, 798);

// A day a bar from 1 January 1900 on; the second symbol misses one day in fifty.
std::vector<MUHistData> History(unsigned nSeed, int nStart, BOOL bGaps)
{
    std::mt19937 rng(nSeed);
    std::uniform_int_distribution<int> step(-150, 150);
    std::vector<MUHistData> bars;
    bars.reserve(HISTORY);
    int c = nStart;
    for (int i = 0; i < HISTORY; ++i) {
        const int o = c;
        c = std::max(1000, c + step(rng));
        if (bGaps && i % 50 == 7)
            continue;
        MUHistData bar {};
        bar.lDate = 19000101 + i / 372 * 10000 + i % 372 / 31 * 100 + i % 31;
        bar.lTradeDate = bar.lDate;
        bar.lOpen = o;
        bar.lClose = c;
        bar.lHigh = std::max(o, c) + 50;
        bar.lLow = std::min(o, c) - 50;
        bar.dVolume = 1000.0 + i;
        bars.push_back(bar);
    }
    return bars;
}

// Both symbols' chart objects over their histories, each window ending at
// the newest bar, the second aligned on the first one's dates. Made once and
// kept to the end of the process: the window system is gone before static
// destructors would run.
class CDuelScene {
public:
    CDuelScene()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ZulEnsureGuiApplication();
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        ZNSimConnect(7, SimUtcMillis(20240617, 10 * 3600000LL));
        m_keys[0].Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE);
        m_keys[1].Setup("2317.TW", 0, nullptr, "ZUL", 1, FALSE);
        m_settings.SetFontSize(16);
        m_nVisible = CDuelChartWnd::CalcVisibleCount(CHART.Width(), m_settings.GetBarWidth());
        m_history[0] = History(5, 60000, FALSE);
        m_history[1] = History(9, 20000, TRUE);
        for (size_t i = 0; i < 2; ++i) {
            m_keys[i].LoadSnapshot();
            m_charts[i].SetModeData(&m_settings);
            m_charts[i].SetColorSet(&m_colors);
            // What the window loads of a history: the shown bars and one before.
            const int n = static_cast<int>(m_history[i].size());
            m_charts[i].CreateDataSet(nullptr, 0, "", m_history[i].data() + n - m_nVisible - 1, m_nVisible + 1, 0,
                m_nVisible, m_nVisible, 1);
            m_charts[i].SetBarCount(n);
        }
        for (int i = HISTORY - m_nVisible; i < HISTORY; ++i)
            m_axis.emplace_back(m_history[0][static_cast<size_t>(i)].lDate, 0);
        std::array<double, 2> arHigh {};
        std::array<double, 2> arLow {};
        for (size_t i = 0; i < 2; ++i) {
            const MUHistData* pBars = m_history[i].data();
            const int n = static_cast<int>(m_history[i].size());
            arHigh[i] = 0.0;
            arLow[i] = 1e12;
            for (int k = n - m_nVisible; k < n; ++k) {
                arHigh[i] = std::max(arHigh[i], static_cast<double>(pBars[k].lHigh));
                arLow[i] = std::min(arLow[i], static_cast<double>(pBars[k].lLow));
            }
        }
        CDuelChartWnd::MatchRanges(arHigh, arLow);
        for (size_t i = 0; i < 2; ++i) {
            m_charts[i].CalcPriceLabels(&m_keys[i], &m_settings, CHART, &arHigh[i], &arLow[i], FALSE, FALSE);
            m_charts[i].SetValueHigh(0, arHigh[i]);
            m_charts[i].SetValueLow(0, arLow[i]);
            const std::shared_ptr<CTADataSeries> pMain = m_charts[i].GetMainDataSet();
            m_charts[i].FindHighLowBars(pMain->GetBars(), pMain->GetCount(), pMain->GetLength() - 1,
                pMain->GetLength(), 1);
            m_arHighLow[2 * i] = m_charts[i].GetHighestBar();
            m_arHighLow[2 * i + 1] = m_charts[i].GetLowestBar();
        }
        m_dc.CreateCompatibleDC(nullptr);
        m_bitmap.CreateBitmap(WIDTH, HEIGHT, 1, 32, nullptr);
        m_dc.SelectObject(&m_bitmap);
    }
    CDuelScene(const CDuelScene&) = delete;
    CDuelScene& operator=(const CDuelScene&) = delete;

    // In the compare chart's paint order.
    void PaintDuel()
    {
        CTAObj& main = m_charts[0];
        CTAObj& second = m_charts[1];
        const int nLast = m_nVisible - 1;
        CFont* pFont = m_settings.GetSmallerFont(1);
        m_dc.FillSolidRect(0, 0, WIDTH, HEIGHT, RGB(0, 0, 0));
        main.DrawCompareFrame(&m_dc, CHART);
        main.CalcCompareTimeLabels(&m_dc, &m_keys[0], m_axis, CHART, 0, nLast, 0);
        main.DrawCompareTimeGrid(&m_dc, CHART);
        main.DrawTimeAxis(&m_dc, TIME_AXIS.left, TIME_AXIS.top, TIME_AXIS.right, TIME_AXIS.bottom, 0, 0, nLast,
            RGB(200, 200, 200), pFont);
        main.DrawCompareValueLabels(&m_dc, &m_keys[0], CHART, RIGHT_AXIS, TRUE, pFont, DT_LEFT);
        std::vector<int> arY;
        main.GetCompareValueLabelYs(arY);
        second.DrawCompareValueLabelsAt(&m_dc, &m_keys[1], CHART, LEFT_AXIS, FALSE, pFont, arY, DT_RIGHT);
        second.DrawCompareBars(&m_dc, &m_keys[1], m_axis, CHART, 0, 0, nLast, TRUE);
        main.DrawCompareBars(&m_dc, &m_keys[0], m_axis, CHART, 0, 0, nLast, FALSE);
        CFont* pOld = m_dc.SelectObject(pFont);
        second.DrawCompareHighLowLabels(&m_dc, &m_keys[1], m_axis, CHART, 0, 0, nLast, m_arHighLow[2],
            m_arHighLow[3], 1);
        main.DrawCompareHighLowLabels(&m_dc, &m_keys[0], m_axis, CHART, 0, 0, nLast, m_arHighLow[0], m_arHighLow[1],
            1);
        m_dc.SelectObject(pOld);
    }

    // One K-line chart of the first history over the same window.
    void PaintKLineChart()
    {
        const CRect rcPaint(0, 0, WIDTH, HEIGHT);
        m_dc.FillSolidRect(&rcPaint, RGB(0, 0, 0));
        m_charts[0].DrawMainChart(&m_dc, &m_keys[0], &m_settings, CHART, RIGHT_AXIS, rcPaint, TRUE, TRUE, 1, 0, 1,
            m_nVisible, RGB(128, 0, 0), m_settings.GetSmallerFont(1), 1, FALSE, FALSE, FALSE, FALSE);
        m_charts[0].DrawTimeAxis(&m_dc, TIME_AXIS.left, TIME_AXIS.top, TIME_AXIS.right, TIME_AXIS.bottom, 0, 1,
            m_nVisible, RGB(200, 200, 200), m_settings.GetSmallerFont(1));
    }

    int Visible() const { return m_nVisible; }

private:
    int m_nVisible = 0;
    std::array<CStockKey, 2> m_keys;
    CDailySettings m_settings;
    CChartColors m_colors;
    std::array<CTAObj, 2> m_charts;
    std::array<std::vector<MUHistData>, 2> m_history;
    std::vector<std::pair<int, int>> m_axis;
    std::array<int, 4> m_arHighLow {};
    CDC m_dc;
    CBitmap m_bitmap;
};

CDuelScene& Scene()
{
    static CDuelScene* pScene = new CDuelScene;
    return *pScene;
}

void BM_PaintDuelChart(benchmark::State& state)
{
    CDuelScene& scene = Scene();
    for (auto _ : state) {
        scene.PaintDuel();
        benchmark::ClobberMemory();
    }
    state.counters["bars"] = scene.Visible();
}
BENCHMARK(BM_PaintDuelChart)->Unit(benchmark::kMillisecond);

void BM_PaintKLineChartFloor(benchmark::State& state)
{
    CDuelScene& scene = Scene();
    for (auto _ : state) {
        scene.PaintKLineChart();
        benchmark::ClobberMemory();
    }
    state.counters["bars"] = scene.Visible();
}
BENCHMARK(BM_PaintKLineChartFloor)->Unit(benchmark::kMillisecond);

} // namespace
