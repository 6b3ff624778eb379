// The K-line pane over the simulated market, daily bars of 2330.TW in a
// 1280 x 800 pane with four averages and the volume, MACD and KD sub-charts:
// a tick through the chart window (and with the sub-charts hidden), the
// repaint of the newest column, a full paint, a fresh load, another symbol's
// notification through the pane, a page of scrolling and a move of a border
// drag, 500 bars back past the bars held, and a move of the inspection tool;
// against the floors of a send to a window that only answers, the indicators
// of the new window, the key's copy of 500 records, two inverted rectangles
// and the newest column's repaint.
#include "base/AppPaths.h"
#include "base/ColorSet.h"
#include "charts/KChartPaneWnd.h"
#include "charts/TAChartWnd.h"
#include "charts/TAObj.h"
#include "charts/settings/KChartModeData.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "panes/tick/TADataSeries.h"

#include "bench/AnswerWindow.h"
#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"
#include "panes/PaneItem.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

class CBenchKChartPane : public CKChartPaneWnd {
public:
    CKChartModeData* GetKChartModeData() override { return &m_data; }
    CPaneItem* GetPaneItem() override { return &m_item; }
    CColorSet* GetChartColorSet() override { return &m_colors; }
    CKChartModeData m_data;
    CPaneItem m_item;
    CColorSet m_colors;
};

ZNSymbolNotify TickRecord(const char* pszCode)
{
    ZNSymbolNotify record = {};
    std::strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    record.m_lists.m_nCount = 1;
    record.m_lists.m_nLists[0] = ZN_TICKLIST_TRADES;
    return record;
}

struct CPaneFixture {
    CPaneFixture()
    {
        char folder[] = "/tmp/zul-kchartpanebench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return;
        HMODULE hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(hPack);
        m_pPane = new CBenchKChartPane;
        if (hPack == NULL || !GetAppPaths()->LoadDefaultColorSet(&m_pPane->m_colors)
            || !m_pPane->m_colors.SelectStyle(0))
            return;
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 1280, 800, NULL, NULL);
        m_pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        m_pPane->m_data.SetFreq(FREQ_DAY);
        m_pPane->m_data.Validate();
        // Four averages over the default volume, MACD and KD sub-charts.
        MainChartParam* pMain = m_pPane->m_data.GetMainChartParam(FREQ_DAY);
        for (int i = 0; i < MainChartParam::MA_COUNT; ++i)
            pMain->SetMAShown(i, i < 4);
        // Six-pixel bars: 200 of them in the chart.
        m_pPane->m_data.DecreaseBarWidth();
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 800), &m_parent, 1))
            return;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        PumpPending();
        m_pChart = dynamic_cast<CTAChartWnd*>(m_pPane->GetChartWnd());
        m_hFloor = CreateAnswerWindow("ZulKChartPaneBenchFloor");
        m_bReady = m_hFloor != NULL && m_pChart != nullptr && m_pChart->GetTAObj()->GetBarCount() > 0;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CPaneFixture* Instance()
    {
        static CPaneFixture* pFixture = new CPaneFixture;
        return pFixture;
    }
    static CPaneFixture* Get(benchmark::State& state)
    {
        CPaneFixture* pFixture = Instance();
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the pane did not start");
        return nullptr;
    }
    static CTAChartWnd* Chart(benchmark::State& state)
    {
        CPaneFixture* pFixture = Get(state);
        return pFixture != nullptr ? pFixture->m_pChart : nullptr;
    }

    BOOL m_bReady = FALSE;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CBenchKChartPane* m_pPane = nullptr;
    CTAChartWnd* m_pChart = nullptr;
    HWND m_hFloor = NULL;
};

// The same pane and chart in a main window, which gives it a tool manager,
// with the side panel shown and the inspection tool current.
struct CInspectFixture {
    CInspectFixture()
    {
        CPaneFixture* pBase = CPaneFixture::Instance();
        if (!pBase->m_bReady)
            return;
        m_pFrame = new CMainFrame;
        if (!m_pFrame->CreateMain(0, "Main") || m_pFrame->GetToolMgr() == nullptr)
            return;
        m_pPane = new CBenchKChartPane;
        if (!GetAppPaths()->LoadDefaultColorSet(&m_pPane->m_colors) || !m_pPane->m_colors.SelectStyle(0))
            return;
        m_pPane->m_data.CopyFrom(&pBase->m_pPane->m_data);
        m_pPane->m_data.SetFixedShowInspectWnd(TRUE);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 800), m_pFrame, 1))
            return;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        PumpPending();
        m_pChart = dynamic_cast<CTAChartWnd*>(m_pPane->GetChartWnd());
        CToolMgr* pTools = m_pFrame->GetToolMgr();
        if (m_pChart == nullptr || !pTools->SetCurrentTool(kInspectTool))
            return;
        // As F2 starts it: on the newest bar, the chart the inspected window.
        pTools->SetToolWnd(m_pChart, TRUE);
        m_pChart->EnableDrawTool(TRUE);
        m_bReady = pTools->IsToolWnd(m_pChart) && m_pPane->IsInspectPanelOn();
    }
    static CInspectFixture* Get(benchmark::State& state)
    {
        static CInspectFixture* pFixture = new CInspectFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the inspection tool did not start");
        return nullptr;
    }

    static constexpr int kInspectTool = 13;
    BOOL m_bReady = FALSE;
    CMainFrame* m_pFrame = nullptr;
    CBenchKChartPane* m_pPane = nullptr;
    CTAChartWnd* m_pChart = nullptr;
};

void BM_SendFloor(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    ZNSymbolNotify record = TickRecord("TSE.TW");
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(pFixture->m_hFloor, WM_ZUL_QUOTEDATA, ZNS_SymbolTick,
            reinterpret_cast<LPARAM>(&record)));
}
BENCHMARK(BM_SendFloor);

void BM_AnotherSymbolsTickThroughThePane(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    ZNSymbolNotify record = TickRecord("2317.TW");
    for (auto _ : state)
        benchmark::DoNotOptimize(pFixture->m_pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick,
            reinterpret_cast<LPARAM>(&record)));
}
BENCHMARK(BM_AnotherSymbolsTickThroughThePane);

void BM_DoUpdateTick(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_pChart->DoUpdateTick();
    ::ValidateRect(pFixture->m_pChart->GetSafeHwnd(), NULL);
    CTAObj* pObj = pFixture->m_pChart->GetTAObj();
    state.counters["shown"] = pFixture->m_pChart->GetVisibleBars();
    state.counters["averages"] = pObj->GetMainChartIndicatorCount();
    state.counters["sub_charts"] = pObj->GetSubChartIndicatorCount();
}
BENCHMARK(BM_DoUpdateTick);

// The same tick with every sub-chart hidden: what the sub-charts' indicators
// add to it. The sub-charts come back afterwards.
void BM_DoUpdateTickSubChartsHidden(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CKChartModeData& data = pFixture->m_pPane->m_data;
    const CKChartModeData shown(data);
    CKChartModeData hidden(data);
    for (int nSlot = 0; nSlot <= CKChartModeData::EXTRA_SLOT; ++nSlot)
        hidden.GetSubChartParam(FREQ_DAY, nSlot)->SetShown(FALSE);
    if (!pFixture->m_pPane->ApplyKChartSettings(&data, &hidden)) {
        state.SkipWithError("the sub-charts stayed");
        return;
    }
    PumpPending();
    for (auto _ : state)
        pFixture->m_pChart->DoUpdateTick();
    ::ValidateRect(pFixture->m_pChart->GetSafeHwnd(), NULL);
    state.counters["sub_charts"] = pFixture->m_pChart->GetTAObj()->GetSubChartIndicatorCount();
    CKChartModeData restore(shown);
    pFixture->m_pPane->ApplyKChartSettings(&data, &restore);
    PumpPending();
}
BENCHMARK(BM_DoUpdateTickSubChartsHidden);

void BM_RepaintNewestColumn(benchmark::State& state)
{
    CTAChartWnd* pChart = CPaneFixture::Chart(state);
    if (pChart == nullptr)
        return;
    const CRect rcColumn(pChart->GetLastBarRect().left, pChart->GetChartArea().top, pChart->GetLastBarRect().right,
                         pChart->GetTimeAxisRect().bottom);
    for (auto _ : state) {
        pChart->InvalidateRect(&rcColumn, FALSE);
        pChart->UpdateWindow();
    }
}
BENCHMARK(BM_RepaintNewestColumn);

void BM_FullPaint(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        pFixture->m_pChart->Invalidate(FALSE);
        pFixture->m_pChart->UpdateWindow();
    }
}
BENCHMARK(BM_FullPaint);

void BM_LoadChartData(benchmark::State& state)
{
    CTAChartWnd* pChart = CPaneFixture::Chart(state);
    if (pChart == nullptr)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(pChart->LoadChartData(pChart->GetStockKey(), FREQ_DAY, FALSE));
    PumpPending();
    state.counters["bars"] = pChart->GetTAObj()->GetBarCount();
}
BENCHMARK(BM_LoadChartData);

// A page back and a page forward in turn, inside the bars the key holds.
void BM_ScrollBarWindowPage(benchmark::State& state)
{
    CTAChartWnd* pChart = CPaneFixture::Chart(state);
    if (pChart == nullptr)
        return;
    const int nPage = pChart->GetVisibleBars() - 1;
    int nSign = -1;
    int nMoved = 0;
    for (auto _ : state) {
        nMoved += pChart->ScrollBarWindow(nSign * nPage) ? 1 : 0;
        nSign = -nSign;
    }
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    state.counters["page"] = nPage;
    state.counters["moved"] = benchmark::Counter(nMoved, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollBarWindowPage);

// 500 bars back from the newest, past the bars the chart object holds, so
// it fetches them from the key; each run starts from a fresh load.
void BM_ScrollIntoUnloadedHistory(benchmark::State& state)
{
    CTAChartWnd* pChart = CPaneFixture::Chart(state);
    if (pChart == nullptr)
        return;
    int nMoved = 0;
    for (auto _ : state) {
        state.PauseTiming();
        pChart->LoadChartData(pChart->GetStockKey(), FREQ_DAY, FALSE);
        pChart->SyncScrollBar(pChart->GetTotalSlots(), pChart->GetVisibleBars(), pChart->GetFirstBar());
        state.ResumeTiming();
        nMoved += pChart->ScrollBarWindow(-500) ? 1 : 0;
    }
    pChart->LoadChartData(pChart->GetStockKey(), FREQ_DAY, FALSE);
    pChart->SyncScrollBar(pChart->GetTotalSlots(), pChart->GetVisibleBars(), pChart->GetFirstBar());
    ::ValidateRect(pChart->GetSafeHwnd(), NULL);
    state.counters["moved"] = benchmark::Counter(nMoved, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ScrollIntoUnloadedHistory);

// Floor of that scroll: the key's copy of the 500 records before the first
// bar the chart holds.
void BM_KeyCopyOf500Records(benchmark::State& state)
{
    CTAChartWnd* pChart = CPaneFixture::Chart(state);
    if (pChart == nullptr)
        return;
    CStockKey* pKey = pChart->GetStockKey();
    const MUHistData* pFirst = pChart->GetTAObj()->GetMainDataSet()->GetBars();
    const int nDate = pFirst != nullptr ? pFirst->lDate : 0;
    int nCopied = 0;
    for (auto _ : state) {
        int nCount = 0;
        MUHistData* pBars = pKey->GetNewKData(FREQ_DAY, nDate, 0, 0, 500, TRUE, FALSE, nCount);
        nCopied = nCount;
        ::operator delete(pBars);
    }
    state.counters["records"] = nCopied;
}
BENCHMARK(BM_KeyCopyOf500Records);

// Floor of a page's scroll: the indicators over the window shown.
void BM_CalcCurrentTAFloor(benchmark::State& state)
{
    CTAChartWnd* pChart = CPaneFixture::Chart(state);
    if (pChart == nullptr)
        return;
    for (auto _ : state)
        benchmark::DoNotOptimize(pChart->CalcCurrentTA(pChart->GetFirstBar(), pChart->GetLastBar()));
}
BENCHMARK(BM_CalcCurrentTAFloor);

// The border between the main chart and the first sub-chart dragged up and
// down a few pixels: each move takes the line off and puts it on again.
void BM_BorderDragMove(benchmark::State& state)
{
    CTAChartWnd* pChart = CPaneFixture::Chart(state);
    if (pChart == nullptr)
        return;
    CRect rcMain;
    pChart->GetAreaRect(0, &rcMain);
    pChart->StartBorderDrag(0);
    int nStep = 0;
    for (auto _ : state) {
        const int y = rcMain.bottom - 20 + (nStep++ % 8);
        pChart->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(rcMain.CenterPoint().x, y));
    }
    pChart->EndBorderDrag(FALSE);
    ::ReleaseCapture();
    PumpPending();
}
BENCHMARK(BM_BorderDragMove);

// Floor of a drag move: two rectangles of the line's size inverted on the window DC.
void BM_InvertTwoRectsFloor(benchmark::State& state)
{
    CTAChartWnd* pChart = CPaneFixture::Chart(state);
    if (pChart == nullptr)
        return;
    CRect rcMain;
    pChart->GetAreaRect(0, &rcMain);
    CDC* pDC = pChart->GetDC();
    for (auto _ : state) {
        ::PatBlt(pDC->GetSafeHdc(), rcMain.left, rcMain.bottom - 20, rcMain.Width(), 2, PATINVERT);
        ::PatBlt(pDC->GetSafeHdc(), rcMain.left, rcMain.bottom - 19, rcMain.Width(), 2, PATINVERT);
    }
    pChart->ReleaseDC(pDC);
}
BENCHMARK(BM_InvertTwoRectsFloor);

// The inspector dragged across the main chart a bar at a time, back and
// forth over 40 bars: each move repaints the title line, the side panel's
// rows and the two value labels. Floor: BM_RepaintNewestColumn.
void BM_InspectorMouseMove(benchmark::State& state)
{
    CInspectFixture* pFixture = CInspectFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTAChartWnd* pChart = pFixture->m_pChart;
    const CRect rcMain = pChart->GetChartArea();
    const int nStep = std::max(1, rcMain.Width() / std::max(1, pChart->GetVisibleBars()));
    const CPoint ptStart(rcMain.right - 40 * nStep, rcMain.CenterPoint().y);
    pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(ptStart.x, ptStart.y));
    CToolMgr* pTools = pFixture->m_pFrame->GetToolMgr();
    auto* pInspector = static_cast<CInspectorTool*>(pTools->GetTool(CInspectFixture::kInspectTool).get());
    int nMove = 0;
    int nNewBar = 0;
    int nDate = pInspector->GetInspectedDate();
    for (auto _ : state) {
        const int nBar = nMove % 80 < 40 ? nMove % 40 : 39 - nMove % 40;
        ++nMove;
        pChart->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(ptStart.x + nBar * nStep, ptStart.y));
        pChart->UpdateWindow();
        pFixture->m_pPane->GetInspectWnd()->UpdateWindow();
        nNewBar += pInspector->GetInspectedDate() != nDate ? 1 : 0;
        nDate = pInspector->GetInspectedDate();
    }
    pChart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(ptStart.x, ptStart.y));
    PumpPending();
    state.counters["row_groups"] = static_cast<double>(pFixture->m_pPane->GetInspectWnd()->GetLines().size());
    state.counters["new_bar"] = benchmark::Counter(nNewBar, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_InspectorMouseMove)->Unit(benchmark::kMicrosecond);

} // namespace
