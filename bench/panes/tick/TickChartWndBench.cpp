// The chart window's answer to a trade of its symbol on a day of 20,000
// trades and 270 minutes at 1280 x 600: the notice handled, the strip it
// repaints, the whole chart, and the way from the notice to the screen;
// against the floor of filling the client area once.
#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"
#include "tests/panes/tick/TableTickChart.h"

#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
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

class CBenchChartPane : public CTickPaneWnd {
public:
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        if (nIndex == TICK_KIND_TICKCHARTWND)
            return RUNTIME_CLASS(CTableTickChart);
        CRuntimeClass* pClass = CTickPaneWnd::GetChildClass(nIndex);
        return pClass == NULL ? RUNTIME_CLASS(CTickChildWnd) : pClass;
    }
    CTickModeData m_data;
};

void PumpQueued()
{
    MSG msg;
    while (::PeekMessage(&msg, NULL, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
}

struct CChartFixture {
    CChartFixture()
    {
        char folder[] = "/tmp/zul-tickchartwndbench-XXXXXX";
        if (mkdtemp(folder) == nullptr)
            return;
        setenv("ZUL_HOME", folder, 1);
        GetAppPaths()->Init(NULL);
        if (!StartSimMarketHub(m_hubParent, m_hub))
            return;
        g_pStockMgr = &m_hub;
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        if (m_hPack == NULL || !CColorSet::LoadConfig(COLORSET_RESOURCE_ID))
            return;
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, kWidth, kHeight, NULL, NULL);
        m_pPane = new CBenchChartPane;
        m_pPane->m_data.SetFontSize(12);
        m_pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &m_parent, 1))
            return;
        m_pPane->InitialUpdate();
        PumpQueued();
        m_pChart = dynamic_cast<CTableTickChart*>(m_pPane->GetChild(0));
        if (m_pChart == nullptr || m_pPane->GetStockKey() == nullptr)
            return;
        m_pChart->MoveWindow(0, 0, kWidth, kHeight);
        m_nBase = m_pPane->GetStockKey()->GetField(MU_FIELD_REF);
        FillDay(m_pChart, m_nBase);
        m_pChart->OnSymbolChange();
        m_pChart->RecalcAll(NULL, m_pPane->GetStockKey(), TRUE, 0);
        PumpQueued();
        memset(&m_record, 0, sizeof(m_record));
        strcpy(m_record.m_szCode, "2330.TW");
        m_record.m_lists.m_nCount = 2;
        m_record.m_lists.m_nLists[0] = 1;
        m_record.m_lists.m_nLists[1] = 50;
        m_bReady = TRUE;
    }

    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CChartFixture* Get(benchmark::State& state)
    {
        static CChartFixture* pFixture = new CChartFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the chart did not start");
        return nullptr;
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
    HMODULE m_hPack = NULL;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CBenchChartPane* m_pPane = nullptr;
    CTableTickChart* m_pChart = nullptr;
    ZNSymbolNotify m_record;
};

// A canvas of the chart's size.
struct CCanvas {
    CCanvas()
    {
        CClientDC screen(NULL);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
        pOld = dc.SelectObject(&bitmap);
    }
    ~CCanvas() { dc.SelectObject(pOld); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld = nullptr;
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
    const std::vector<CTestMinute> trades = pChart->m_trades;
    const std::vector<CTestMinute> minutes = pChart->m_minutes;
    int i = 0;
    for (auto _ : state) {
        pChart->AddTrade(k0900 + kDayMinutes * 60 - 2, pFixture->m_nBase + (i++ % 7) * pFixture->m_nBase / 200, 1);
        pChart->OnZNDataNotify(5, &pFixture->m_record, TRUE);
    }
    pChart->m_trades = trades;
    pChart->m_minutes = minutes;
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
    pChart->AddTrade(k0900 + kDayMinutes * 60 - 2, pFixture->m_nBase, 1);
    pChart->OnZNDataNotify(5, &pFixture->m_record, TRUE);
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

// A trade from the pane's notice to the screen copy: the notice handled, the
// strip invalidated and painted through the pane's buffer. The quote hub's
// own hand-over is not in it: a pane outside a main window is not fed.
void BM_NoticeToScreen(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTableTickChart* pChart = pFixture->m_pChart;
    const std::vector<CTestMinute> trades = pChart->m_trades;
    const std::vector<CTestMinute> minutes = pChart->m_minutes;
    const int nPaints = pChart->m_nPaints;
    int i = 0;
    for (auto _ : state) {
        pChart->AddTrade(k0900 + kDayMinutes * 60 - 2, pFixture->m_nBase + (i++ % 7) * pFixture->m_nBase / 200, 1);
        pChart->OnZNDataNotify(5, &pFixture->m_record, TRUE);
        pChart->UpdateWindow();
    }
    state.counters["paints"] = benchmark::Counter(pChart->m_nPaints - nPaints, benchmark::Counter::kAvgIterations);
    pChart->m_trades = trades;
    pChart->m_minutes = minutes;
}
BENCHMARK(BM_NoticeToScreen);

} // namespace
