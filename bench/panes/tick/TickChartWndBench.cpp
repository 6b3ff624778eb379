// The chart window's answer to a trade of its symbol on a day of 20,000
// trades and 270 minutes at 1280 x 600: the notice handled, the strip it
// repaints, the whole chart (bare, and with 20 groups of the user's deals,
// two alert lines, the average line and the volume on the log scale), and
// the way from the notice to the screen; against the floor of filling the
// client area once.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/DealMgr.h"
#include "tests/panes/tick/TableTickChart.h"

#include "bench/PumpPending.h"
#include "bench/panes/tick/TickChartBenchHost.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const int kDayTrades = 20000;
const int kDayMinutes = 270;
const int k0900 = 9 * 3600;
const int kWidth = 1280;
const int kHeight = 600;

// A day of trades spread evenly over its minutes, within a tenth of the
// reference price, which keeps them inside the day's limits.
void FillDay(CTableTickChart* pChart, int nBase)
{
    pChart->UseOwnColors();
    pChart->m_trades.clear();
    pChart->m_minutes.clear();
    for (int i = 0; i < kDayTrades; ++i) {
        const int t = k0900 + 1 + static_cast<int>(static_cast<long long>(i) * (kDayMinutes * 60 - 2) / kDayTrades);
        pChart->AddTrade(t, nBase + ((i * 37) % 21 - 10) * nBase / 200, 1 + i % 9);
    }
}

struct CChartFixture {
    CChartFixture()
    {
        if (!m_host.StartMarketWithPack("zul-tickchartwndbench"))
            return;
        m_pChart = m_host.OpenPane<CTableTickChart>(RUNTIME_CLASS(CTableTickChart), kWidth, kHeight);
        PumpPending();
        if (m_pChart == nullptr)
            return;
        m_pChart->MoveWindow(0, 0, kWidth, kHeight);
        // The floor draws no average: its line is one of the overlays measured.
        m_host.m_pPane->m_data.SetShowAvgLine(0);
        m_nBase = m_host.m_pPane->GetStockKey()->GetField(MU_FIELD_REF);
        FillDay(m_pChart, m_nBase);
        m_pChart->OnSymbolChange();
        m_pChart->RecalcScales(NULL, m_host.m_pPane->GetStockKey(), TRUE);
        PumpPending();
        memset(&m_record, 0, sizeof(m_record));
        strcpy(m_record.m_szCode, "2330.TW");
        m_record.m_lists.m_nCount = 2;
        m_record.m_lists.m_nLists[0] = 1;
        m_record.m_lists.m_nLists[1] = 50;
        m_bReady = TRUE;
    }

    static CChartFixture* Get(benchmark::State& state) { return GetChartFixture<CChartFixture>(state); }

    // A trade at the day's end, its price one of seven steps by i, and its notice.
    void NoticeClosingTrade(int i)
    {
        m_pChart->AddTrade(k0900 + kDayMinutes * 60 - 2, m_nBase + i % 7 * m_nBase / 200, 1);
        m_pChart->OnZNDataNotify(5, &m_record, TRUE);
    }

    // The chart drawn into a canvas clipped to a rectangle.
    void PaintInto(CDC* pDC, const CRect& rcClip)
    {
        CRgn rgn;
        rgn.CreateRectRgnIndirect(&rcClip);
        pDC->SelectClipRgn(&rgn);
        m_pChart->Print(pDC, 1);
        pDC->SelectClipRgn(NULL);
    }

    BOOL m_bReady = FALSE;
    int m_nBase = 0;
    CChartBenchHost m_host;
    CTableTickChart* m_pChart = nullptr;
    ZNSymbolNotify m_record;
};

// The chart's day as it was, back when the benchmark ends.
class CKeptDay {
public:
    explicit CKeptDay(CTableTickChart* pChart)
        : m_pChart(pChart), m_trades(pChart->m_trades), m_minutes(pChart->m_minutes)
    {
    }
    ~CKeptDay()
    {
        m_pChart->m_trades = m_trades;
        m_pChart->m_minutes = m_minutes;
    }
    CKeptDay(const CKeptDay&) = delete;
    CKeptDay& operator=(const CKeptDay&) = delete;

private:
    CTableTickChart* m_pChart;
    std::vector<CTestMinute> m_trades;
    std::vector<CTestMinute> m_minutes;
};

// A canvas of the chart's size.
struct CCanvas : CBenchCanvas {
    CCanvas() : CBenchCanvas(kWidth, kHeight) {}
};

void BM_FillClientFloor(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CCanvas canvas;
    for (auto _ : state)
        canvas.dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(0, 0, 0));
}
BENCHMARK(BM_FillClientFloor);

// One trade at the day's end: the notice of its lists handled, its strip found.
void BM_TradeNotice(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTableTickChart* pChart = pFixture->m_pChart;
    const CKeptDay kept(pChart);
    int i = 0;
    for (auto _ : state) {
        pFixture->NoticeClosingTrade(i++);
    }
    pChart->ValidateRect(NULL);
}
BENCHMARK(BM_TradeNotice);

// The repaint of the strip a trade invalidated, resumed at its anchor.
void BM_StripRepaint(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTableTickChart* pChart = pFixture->m_pChart;
    pFixture->NoticeClosingTrade(0);
    CRect rcStrip;
    if (!::GetUpdateRect(pChart->GetSafeHwnd(), &rcStrip, FALSE) || rcStrip.IsRectEmpty()) {
        state.SkipWithError("the trade invalidated nothing");
        return;
    }
    pChart->ValidateRect(NULL);
    const RedrawAnchors anchors = pChart->GetRedrawAnchors();
    CCanvas canvas;
    for (auto _ : state) {
        pChart->GetRedrawAnchors() = anchors;
        pFixture->PaintInto(&canvas.dc, rcStrip);
    }
    state.counters["strip_px"] = rcStrip.Width();
}
BENCHMARK(BM_StripRepaint);

void BM_FullRepaint(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CCanvas canvas;
    for (auto _ : state) {
        pFixture->m_pChart->GetRedrawAnchors().Reset();
        pFixture->PaintInto(&canvas.dc, CRect(0, 0, kWidth, kHeight));
    }
}
BENCHMARK(BM_FullRepaint);

// The user's marks and lines shown for a while, and taken off again.
class CShownOverlays {
public:
    explicit CShownOverlays(CChartFixture* pFixture) : m_pFixture(pFixture)
    {
        CTickModeData& data = pFixture->m_host.m_pPane->m_data;
        data.SetShowMOPrice(1);
        data.SetShowAlertPrice(1);
        data.SetShowAvgLine(1);
        data.SetVolumeScale(2);
        data.SetShowBenchmark(1);
        CTradeCenter* pCenter = DealMgr()->GetTradeCenter();
        const time_t now = time(NULL);
        tm day {};
        localtime_r(&now, &day);
        const int nBase = pFixture->m_nBase;
        // Twenty minutes apart over the day, sides and kinds taking turns.
        for (int i = 0; i < 20; ++i) {
            COrder deal;
            deal.SetSymbol("2330.TW");
            deal.SetSide(i % 2 == 0 ? 'B' : 'S');
            deal.SetPrice((nBase + (i % 5 - 2) * nBase / 200) / 100.0);
            deal.m_nPriceDecimals = 2;
            deal.SetQuantity(1000);
            day.tm_hour = 9 + i * 13 / 60;
            day.tm_min = i * 13 % 60;
            deal.m_tOrderTime = mktime(&day);
            if (i % 3 == 0)
                pCenter->OnFill(deal);
            else
                pCenter->OnOrder(deal);
        }
        CTableTickChart* pChart = pFixture->m_pChart;
        pChart->AlertPrices().RemoveAll();
        CString strPrice;
        strPrice.Format("%.2f", (nBase + nBase / 100) / 100.0);
        pChart->AlertPrices().Add(strPrice);
        strPrice.Format("%.2f", (nBase - nBase / 100) / 100.0);
        pChart->AlertPrices().Add(strPrice);
        // Two compare lines over the table's day, which the chart reads for every key.
        pChart->AddBenchKey("2317.TW");
        pChart->AddBenchKey("2454.TW");
        pChart->CalcAvgPoints(pFixture->m_host.m_pPane->GetStockKey(), MU_TICKLIST_MINUTES, 0, static_cast<int>(pChart->m_minutes.size()));
        pChart->RecalcScales(NULL, pFixture->m_host.m_pPane->GetStockKey(), TRUE);
    }
    ~CShownOverlays()
    {
        CTickModeData& data = m_pFixture->m_host.m_pPane->m_data;
        data.SetShowMOPrice(0);
        data.SetShowAlertPrice(0);
        data.SetShowAvgLine(0);
        data.SetVolumeScale(1);
        data.SetShowBenchmark(0);
        m_pFixture->m_pChart->RemoveBenchKeys();
        DealMgr()->GetTradeCenter()->RemoveAll();
        m_pFixture->m_pChart->AlertPrices().RemoveAll();
    }
    CShownOverlays(const CShownOverlays&) = delete;
    CShownOverlays& operator=(const CShownOverlays&) = delete;

private:
    CChartFixture* m_pFixture;
};

// The whole chart with the user's marks and lines and two compare lines; BM_FullRepaint, without them, is its floor.
void BM_FullRepaintWithOverlays(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    const CShownOverlays shown(pFixture);
    state.counters["deal_groups"] = static_cast<double>(pFixture->m_pChart->GetDealMarks().size());
    state.counters["compare_lines"] = static_cast<double>(pFixture->m_pChart->GetBenchKeys(0).GetSize());
    CCanvas canvas;
    for (auto _ : state) {
        pFixture->m_pChart->GetRedrawAnchors().Reset();
        pFixture->PaintInto(&canvas.dc, CRect(0, 0, kWidth, kHeight));
    }
}
BENCHMARK(BM_FullRepaintWithOverlays)->Unit(benchmark::kMillisecond);

// A trade from the pane's notice to the screen copy: the notice handled, the
// strip invalidated and painted through the pane's buffer. The quote hub's
// own hand-over is not in it: a pane outside a main window is not fed.
void BM_NoticeToScreen(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTableTickChart* pChart = pFixture->m_pChart;
    const CKeptDay kept(pChart);
    const int nPaints = pChart->m_nPaints;
    int i = 0;
    for (auto _ : state) {
        pFixture->NoticeClosingTrade(i++);
        pChart->UpdateWindow();
    }
    state.counters["paints"] = benchmark::Counter(pChart->m_nPaints - nPaints, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_NoticeToScreen);

} // namespace
