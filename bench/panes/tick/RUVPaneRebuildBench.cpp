// The time-and-sales pane's rebuild over the market's all-symbol list with
// the product filter on: the list's holder, its indexes and the view (the
// table, as no trade service offers alerts here); beside its floor, the
// holder joining the list's symbols.
#include "app/muApp.h"
#include "frame/FrameMgr.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/PaneItem.h"
#include "panes/tick/RUVModeData.h"
#include "panes/tick/RUVPaneWnd.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"

#include <benchmark/benchmark.h>


namespace {

class CBenchTSPane : public RUVPaneWnd {
public:
    CBenchTSPane()
    {
        m_item.SetMode(RUVModeData::MODE);
        m_item.AddModeData(new RUVModeData, RUVModeData::MODE);
    }
    CPaneItem* GetPaneItem() override { return &m_item; }

    CPaneItem m_item;
};

CScratchHome& Home()
{
    static CScratchHome s_home("zul-ts-rebuild-bench");
    return s_home;
}

struct CRebuildFixture {
    CRebuildFixture()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        if (!Home().IsReady() || !ZNInit(nullptr, "", "ZN", "1") || !ZNRTConnect(&info))
            return;
        m_pApp = new CmuApp;
        CmuApp::InstallWindowCalls();
        if (!m_pApp->DoInitApp() || !m_pApp->InitFrameMgr(0) || g_pStockMgr == NULL)
            return;
        m_pFrame = new CMainFrame;
        if (!m_pFrame->CreateMain(0, "Bench"))
            return;
        ZNSimAdvance(60000);
        PumpPending();
        m_pPane = new CBenchTSPane;
        RUVModeData* pData = m_pPane->GetTSModeData();
        pData->SetUIType(1).SetFilterProd(1);
        pData->SetListID(CListID(4, ""));
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 600), m_pFrame, 1))
            return;
        m_pPane->InitialUpdate();
        PumpPending();
        m_bReady = m_pPane->GetListHolder() != nullptr;
    }

    // The program ends as its windows close, while the thread's window state is whole.
    void Close()
    {
        if (m_pFrame != nullptr && m_pFrame->GetSafeHwnd() != NULL)
            m_pFrame->DestroyWindow();
        PumpPending();
        if (m_pApp != nullptr && m_pApp->GetFrameMgr() != nullptr)
            m_pApp->GetFrameMgr()->CloseAll();
        PumpPending();
        if (m_pApp != nullptr)
            m_pApp->ExitInstance();
        delete m_pApp;
        m_pApp = nullptr;
        ZNFini();
    }

    static CRebuildFixture*& Slot()
    {
        static CRebuildFixture* s_pFixture = nullptr;
        return s_pFixture;
    }

    // Made on first use, closed by main once every benchmark ran.
    static CRebuildFixture* Get(benchmark::State& state)
    {
        CRebuildFixture*& pFixture = Slot();
        if (pFixture == nullptr)
            pFixture = new CRebuildFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the pane holds no list");
        return nullptr;
    }

    bool m_bReady = false;
    CmuApp* m_pApp = nullptr;
    CMainFrame* m_pFrame = nullptr;
    CBenchTSPane* m_pPane = nullptr;
};

void BM_RebuildOverAllSymbols(benchmark::State& state)
{
    CRebuildFixture* pFixture = CRebuildFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_pPane->Rebuild();
    state.counters["symbols"] = pFixture->m_pPane->GetListHolder()->GetCount();
}
BENCHMARK(BM_RebuildOverAllSymbols)->Unit(benchmark::kMillisecond);

void BM_JoinSymbolsFloor(benchmark::State& state)
{
    CRebuildFixture* pFixture = CRebuildFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CStockListHolder* pHolder = pFixture->m_pPane->GetListHolder();
    CString strSymbols;
    for (auto _ : state)
        benchmark::DoNotOptimize(pHolder->JoinSymbols(&strSymbols, NULL));
    state.counters["symbols"] = pHolder->GetCount();
}
BENCHMARK(BM_JoinSymbolsFloor)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    if (CRebuildFixture* pFixture = CRebuildFixture::Slot()) {
        pFixture->Close();
        delete pFixture;
    }
    benchmark::Shutdown();
    return 0;
}
