// One fill report built into a toast, shown and painted by the frame manager,
// beside its floor: a bare kit popup with one text item shown and painted.
#include "app/AppRegConfig.h"
#include "app/GlobalServices.h"
#include "frame/ActReportPopup.h"
#include "frame/FrameMgr.h"
#include "html/AppSettings.h"
#include "outside/muTrade/Order.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

struct CToastFixture {
    CToastFixture()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        char pattern[] = "/tmp/zul-toast-XXXXXX";
        if (const char* pszHome = ::mkdtemp(pattern))
            setenv("ZUL_HOME", pszHome, 1);
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        m_pMgr = new CFrameMgr;
        m_bReady = m_pMgr->Init(0) && GetUserRegConfig()->Init(-1, 0)
            && GetUserRegConfig()->SaveInt("Settings", "ActReportStyle", 0);
        GetAppSettings()->ExchangeRegistry(TRUE);
        m_order.m_nReportFlags = MUT_RPT_FILL;
        m_order.SetAccount("9801234");
        m_order.m_strOrderNo = "A0001";
        m_order.m_strSymbol = "2330";
        m_order.m_strSymbolSuffix = "TW";
        m_order.m_nBS = 'B';
        m_order.m_nQty = 1000;
        m_order.m_nMatchQty = 400;
        m_order.m_dPrice = 580.5;
        PumpPending();
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CToastFixture& Get()
    {
        static CToastFixture* pFixture = new CToastFixture;
        return *pFixture;
    }

    BOOL m_bReady = FALSE;
    CFrameMgr* m_pMgr = nullptr;
    COrder m_order;
};

void BM_ReportToastShown(benchmark::State& state)
{
    CToastFixture& fixture = CToastFixture::Get();
    if (!fixture.m_bReady) {
        state.SkipWithError("the frame manager did not start");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(fixture.m_pMgr->ShowActWarnning(new COrder(fixture.m_order), FALSE));
        PumpPending();
        state.PauseTiming();
        fixture.m_pMgr->GetReportPopupAt(0)->Close();
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReportToastShown)->Unit(benchmark::kMillisecond);

void BM_BarePopupShown(benchmark::State& state)
{
    CToastFixture& fixture = CToastFixture::Get();
    for (auto _ : state) {
        CXTPPopupControl popup;
        popup.SetPopupSize(CSize(282, 168));
        popup.SetShowDelay(0);
        popup.AddItem(new CXTPPopupItem(CRect(8, 70, 274, 90), "report"));
        benchmark::DoNotOptimize(popup.Show(fixture.m_pMgr));
        PumpPending();
        state.PauseTiming();
        popup.Close();
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BarePopupShown)->Unit(benchmark::kMillisecond);

} // namespace
