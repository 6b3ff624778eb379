// The connection status dialog's twice-a-second tick (the feed's last frame
// time and three counters written and painted) while trades of one symbol
// come from the simulated market, beside its floor: one SetWindowText on the
// same dialog's counter, painted.
#include "tests/app/TestApp.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimTypes.h"
#include "quotedata/StockMgr.h"
#include "servers/CommStatusDlg.h"

#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const UINT_PTR kTickTimer = 430;
const UINT kFramesID = 7034;
// Half a second between two ticks, as the dialog's timer sees it.
const int kTickMs = 500;
const char kSymbol[] = "2330.TW";
const int kTradesPerTick = 20;

CScratchHome& Home()
{
    static CScratchHome s_home("zul-comm-status-bench");
    return s_home;
}

struct CStatusFixture {
    CStatusFixture()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        ZNSimConfigure(7, m_tNow, 0);
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        if (!Home().IsReady() || !ZNInit(nullptr, "", "ZN", "1") || !ZNRTConnect(&info))
            return;
        m_pApp = zultest::MakeApp().release();
        zultest::InstallAppWindowCalls();
        if (!zultest::DoInitApp() || !zultest::InitAppFrameMgr(0) || g_pStockMgr == NULL)
            return;
        if (!m_parent.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP | WS_VISIBLE, CRect(0, 0, 800, 600),
                nullptr, 0)
            || !m_feedSink.CreateEx(0, AfxRegisterWndClass(0), nullptr, WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0))
            return;
        // The feed counts what it posts to a window that lets it go.
        m_nSymbol = ZNSimFindSymbol(kSymbol);
        if (!ZNSInit(m_feedSink.GetSafeHwnd(), 1, "ZUL", "1", 3) || ZNAddQuote(kSymbol, 0, 0) == 0 || m_nSymbol < 0)
            return;
        m_pDlg = new CCommStatusDlg(&m_parent);
        if (!m_pDlg->Create(CCommStatusDlg::IDD, &m_parent))
            return;
        m_pDlg->ShowWindow(SW_SHOW);
        Feed();
        m_bReady = true;
    }

    // Half a second of trades in a busy symbol, and the program takes what
    // the feed posted, unmeasured.
    void Feed()
    {
        ZNSimAdvance(kTickMs);
        for (int i = 0; i < kTradesPerTick; ++i) {
            CSimEvent trade;
            trade.m_nKind = SIM_EVENT_TICK;
            trade.m_nSymbol = m_nSymbol;
            trade.m_nTime = m_tNow + i;
            trade.m_nPrice = 100000 + (m_nTotal % 7) * 500;
            trade.m_nVolume = 3;
            trade.m_nTotalVolume = m_nTotal += 3;
            ZNSimInjectEvent(trade);
        }
        m_tNow += kTickMs;
        ZNSimSync();
        PumpPending();
    }

    static CStatusFixture* Get(benchmark::State& state)
    {
        static CStatusFixture* pFixture = new CStatusFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the program did not start");
        return nullptr;
    }

    bool m_bReady = false;
    LONGLONG m_tNow = SimUtcMillis(20240614, 10 * 3600000LL);
    int m_nSymbol = -1;
    LONGLONG m_nTotal = 0;
    CWinApp* m_pApp = nullptr;
    CWnd m_parent;
    CWnd m_feedSink;
    CCommStatusDlg* m_pDlg = nullptr;
};

void BM_CommStatusTimerTick(benchmark::State& state)
{
    CStatusFixture* pFixture = CStatusFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CString strFirst;
    pFixture->m_pDlg->SendMessage(WM_TIMER, kTickTimer, 0);
    pFixture->m_pDlg->GetDlgItemText(kFramesID, strFirst);
    for (auto _ : state) {
        state.PauseTiming();
        pFixture->Feed();
        state.ResumeTiming();
        pFixture->m_pDlg->SendMessage(WM_TIMER, kTickTimer, 0);
        pFixture->m_pDlg->UpdateWindow();
    }
    CString strLast;
    pFixture->m_pDlg->GetDlgItemText(kFramesID, strLast);
    if (strLast == strFirst)
        state.SkipWithError("the counters did not move");
}
BENCHMARK(BM_CommStatusTimerTick)->Unit(benchmark::kMicrosecond);

// The floor: one new text on the frames counter, painted, with the same pause.
void BM_CommStatusFloorOneSetWindowText(benchmark::State& state)
{
    CStatusFixture* pFixture = CStatusFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CWnd* pCounter = pFixture->m_pDlg->GetDlgItem(kFramesID);
    UINT nValue = 0;
    CString strText;
    for (auto _ : state) {
        state.PauseTiming();
        pFixture->Feed();
        strText.Format("%u", ++nValue);
        state.ResumeTiming();
        pCounter->SetWindowText(strText);
        pFixture->m_pDlg->UpdateWindow();
    }
}
BENCHMARK(BM_CommStatusFloorOneSetWindowText)->Unit(benchmark::kMicrosecond);

} // namespace
