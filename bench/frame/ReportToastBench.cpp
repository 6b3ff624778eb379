// One fill report and one real-time message built into their toasts, shown
// and painted by the frame manager, beside their floors: a bare kit popup
// with one text item, and an empty one, shown and painted.
#include "base/AppRegConfig.h"
#include "frame/ActReportPopup.h"
#include "frame/FrameMgr.h"
#include "html/AppSettings.h"
#include "outside/muTrade/Order.h"

#include "bench/PumpPending.h"
#include "servers/ServerModules.h"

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
        // The chain stops at the first failure, so the report style is stored only once the
        // manager and the user's settings are open. Any failure leaves m_bReady false.
        m_bReady = m_pMgr->Init(0) && GetUserRegConfig()->Init(-1, 0)
            && GetUserRegConfig()->SaveInt("Settings", "ActReportStyle", 0);
        GetAppSettings()->ExchangeRegistry(TRUE);
        m_order.m_nReportFlags = MUT_RPT_FILL;
        m_order.SetAccount("9801234");
        m_order.m_strOrderNo = "A0001";
        m_order.m_strSymbol = "2330";
        m_order.m_strSymbolSuffix = "TW";
        m_order.m_nBS = 'B';
        // A partial fill: 400 of 1000 matched. This order is the pattern each report pass copies.
        m_order.m_nQty = 1000;
        m_order.m_nMatchQty = 400;
        m_order.m_dPrice = 580.5;
        // The manager's own record, filled in once here; ShowRTMsgPopup takes no arguments, so the
        // passes rely on what is set now.
        CPopupInfo* pInfo = m_pMgr->GetRTMsgInfo();
        pInfo->m_strText = "The trading session is open. Orders entered before the open are matched now.";
        pInfo->m_strLinkText = "Session open";
        pInfo->m_strLinkParam = "SIM,http://127.0.0.1:47380/html/report/stock.htm";
        // No delay, so the toast can appear within the pumping that follows the call and not wait
        // for a timer.
        pInfo->m_nShowDelay = 0;
        pInfo->m_nKind = 2;
        pInfo->m_nLinkID = 6541;
        // Clears the messages left by the start, which would otherwise be counted in the first
        // pass.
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
        // Each pass passes on a new heap copy and does not delete it here, so the fixture's order
        // is left as it was. Making the copy is part of the time.
        benchmark::DoNotOptimize(fixture.m_pMgr->ShowActWarnning(new COrder(fixture.m_order), FALSE));
        // Pumped while the clock runs, so that messages queued by showing the toast, painting
        // among them, are counted.
        PumpPending();
        state.PauseTiming();
        // The toast is at index 0 because the previous pass closed its own. The second pump
        // finishes the closing before the clock resumes; without it, that work would fall into the
        // next pass.
        fixture.m_pMgr->GetReportPopupAt(0)->Close();
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ReportToastShown)->Unit(benchmark::kMillisecond);

// A kit popup of the size given, with one text item or none, shown.
void ShowBarePopups(benchmark::State& state, CSize size, BOOL bItem)
{
    CToastFixture& fixture = CToastFixture::Get();
    for (auto _ : state) {
        // Local to the pass, so it is destroyed after timing resumes: its construction and
        // destruction count, but closing it does not.
        CXTPPopupControl popup;
        popup.SetPopupSize(size);
        popup.SetShowDelay(0);
        if (bItem)
            popup.AddItem(new CXTPPopupItem(CRect(8, 70, size.cx - 8, 90), "report"));
        benchmark::DoNotOptimize(popup.Show(fixture.m_pMgr));
        PumpPending();
        state.PauseTiming();
        popup.Close();
        PumpPending();
        state.ResumeTiming();
    }
}

void BM_BarePopupShown(benchmark::State& state)
{
    ShowBarePopups(state, CSize(282, 168), TRUE);
}
BENCHMARK(BM_BarePopupShown)->Unit(benchmark::kMillisecond);

void BM_RTMsgToastShown(benchmark::State& state)
{
    CToastFixture& fixture = CToastFixture::Get();
    if (!fixture.m_bReady) {
        state.SkipWithError("the frame manager did not start");
        return;
    }
    for (auto _ : state) {
        // Runs the same cycle as the report toast, but its popup is found through GetDataPopupAt,
        // not GetReportPopupAt.
        fixture.m_pMgr->ShowRTMsgPopup();
        PumpPending();
        state.PauseTiming();
        fixture.m_pMgr->GetDataPopupAt(0)->Close();
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RTMsgToastShown)->Unit(benchmark::kMillisecond);

void BM_EmptyPopupShown(benchmark::State& state)
{
    // Without an item, what remains is the cost of a popup window itself at this size.
    ShowBarePopups(state, CSize(320, 240), FALSE);
}
BENCHMARK(BM_EmptyPopupShown)->Unit(benchmark::kMillisecond);

} // namespace
