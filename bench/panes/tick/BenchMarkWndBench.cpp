// A tick of the benchmark through the benchmark window of a tick pane in the
// main window: the market's record of the tick taken by the window's key,
// the strip it leaves to repaint (with the header strip every such notice
// invalidates) and the paint of both. The pane is on TSE.TW with no list
// of its own, so its benchmark is TSE.TW: the window repaints for notices
// naming the pane's symbol. Each tick, one second after the last, stays
// inside the day's range, so only its strip is repainted; one tick is
// checked first, and the label tells where its paint left pixels that a
// whole redraw changes. The floor is the price line's last two points drawn
// with its pen into the same window.
#include "base/ColorSet.h"
#include "base/FontMgr2.h"
#include "frame/MainFrame.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStock.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimTypes.h"
#include "panes/tick/BenchMarkWnd.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/StalePixels.h"
#include "tests/panes/tick/BoardTestPane.h"

#include "bench/FixtureSlot.h"
#include "bench/MarketProgram.h"
#include "bench/PumpPending.h"
#include "bench/ScratchHome.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

namespace {

const char kSymbol[] = "TSE.TW";
const int kWidth = 600;
const int kHeight = 360;
// Two hours into the session: the benchmark has a day's line to draw.
const LONGLONG kStart = SimUtcMillis(20240614, 10 * 3600000LL);
const LONGLONG kRunIn = 2 * 3600000LL;

struct CNotice {
    int nKind = -1;
    std::array<BYTE, ZN_NOTIFY_SIZE> record {};
};

CScratchHome& Home()
{
    static CScratchHome s_home("zul-benchmarkwnd-bench");
    return s_home;
}

struct CTickFixture {
    CTickFixture() { m_pszFailed = Start(); }

    // What did not start, or nullptr.
    const char* Start()
    {
        if (!Home().IsReady() || !m_program.StartApp(kStart))
            return "the program did not start over the simulated market";
        GetFontMgr2()->Init();
        if (!m_program.OpenMainWindow())
            return "the main window did not open";
        CMainFrame* pFrame = m_program.m_pFrame;
        ZNSimAdvance(kRunIn);
        PumpPending();
        // The records come here, to be handed to the window as the feed's manager would.
        m_hFeed = zultest::CreatePlainWindow();
        if (m_hFeed == NULL || !ZNSInit(m_hFeed, 1, "ZUL", "1", 3))
            return "the feed did not start";
        m_pPane = new CBoardTestPane;
        m_pPane->m_data.SetFontSize(14);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), pFrame, 0x7F00)
            || !m_pPane->Open(kSymbol))
            return "the pane did not open";
        m_pWnd = std::make_unique<CBenchMarkWnd>();
        m_pWnd->SetOwnerPane(m_pPane);
        if (!m_pWnd->CreateSubWnd(m_pPane, 1))
            return "the benchmark window did not open";
        m_pWnd->MoveWindow(0, 0, kWidth, kHeight, TRUE);
        m_pWnd->OnSymbolChange();
        pFrame->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        PumpPending();
        CStockKey* pKey = m_pWnd->GetBenchmarkKey();
        m_nSimSymbol = ZNSimFindSymbol(kSymbol);
        if (pKey == nullptr || m_nSimSymbol < 0 || pKey->GetTickCurrentIndex(1) <= 1)
            return "the benchmark has no day's line";
        // The market's prices are the key's over its factor.
        m_nFactor = std::max(1, pKey->GetPriceFactor());
        m_nLow = pKey->GetField(MU_FIELD_LOW) / m_nFactor;
        m_nHigh = pKey->GetField(MU_FIELD_HIGH) / m_nFactor;
        m_nVolume = pKey->GetField(MU_FIELD_TOTALVOL);
        m_nTicksAtStart = pKey->GetTickCurrentIndex(1);
        if (m_nHigh - m_nLow < 5 || m_nVolume == MU_NOVALUE)
            return "the benchmark has no range to trade in";
        return nullptr;
    }

    // The next tick put in the market and its records fetched; its price as the key holds it.
    int PutTick(std::vector<CNotice>* pNotices)
    {
        ++m_nPut;
        CSimEvent tick;
        tick.m_nKind = SIM_EVENT_TICK;
        tick.m_nSymbol = m_nSimSymbol;
        tick.m_nTime = kStart + kRunIn + m_nPut * 1000LL;
        tick.m_nPrice = m_nLow + (m_nHigh - m_nLow) * (1 + m_nPut % 4) / 5;
        tick.m_nVolume = 1;
        tick.m_nTotalVolume = m_nVolume + m_nPut;
        ZNSimInjectEvent(tick);
        ZNSimSync();
        pNotices->clear();
        MSG msg;
        while (::PeekMessage(&msg, m_hFeed, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            CNotice notice;
            if (ZNGetNotify(msg.lParam, notice.record.data(), &notice.nKind))
                pNotices->push_back(notice);
        }
        return static_cast<int>(tick.m_nPrice) * m_nFactor;
    }

    // The records handed to the window, each notification's round ended.
    void Deliver(std::vector<CNotice>& notices)
    {
        for (CNotice& notice : notices) {
            m_pWnd->OnZNDataNotify(notice.nKind, notice.record.data(), FALSE);
            muStockZNSDataNotify(m_hFeed, static_cast<WPARAM>(notice.nKind),
                reinterpret_cast<LPARAM>(notice.record.data()));
        }
    }

    // A tick a run, its notices timed and then what they invalidated painted
    // (bPaint) or dropped.
    void TimeTicks(benchmark::State& state, BOOL bPaint)
    {
        std::vector<CNotice> notices;
        for (auto _ : state) {
            state.PauseTiming();
            PutTick(&notices);
            state.ResumeTiming();
            Deliver(notices);
            if (bPaint)
                m_pWnd->UpdateWindow();
            else
                m_pWnd->ValidateRect(NULL);
        }
    }

    void Close()
    {
        ZNSFini();
        if (m_hFeed != NULL)
            ::DestroyWindow(m_hFeed);
        m_program.Close();
        m_pWnd.reset();
    }

    // Made on first use, closed by main once every benchmark ran.
    static CTickFixture* Get(benchmark::State& state)
    {
        CTickFixture*& pFixture = FixtureSlot<CTickFixture>();
        if (pFixture == nullptr)
            pFixture = new CTickFixture;
        if (pFixture->m_pszFailed == nullptr)
            return pFixture;
        state.SkipWithError(pFixture->m_pszFailed);
        return nullptr;
    }

    const char* m_pszFailed = nullptr;
    CMarketProgram m_program;
    CBoardTestPane* m_pPane = nullptr;
    std::unique_ptr<CBenchMarkWnd> m_pWnd;
    HWND m_hFeed = NULL;
    int m_nSimSymbol = -1;
    int m_nFactor = 1;
    int m_nLow = 0;
    int m_nHigh = 0;
    int m_nVolume = 0;
    int m_nTicksAtStart = 0;
    LONGLONG m_nPut = 0;
};

// One tick by hand: the key holds it and the window invalidated the header
// strip and the strip of GetNewTickRect alone; empty when both hold, else
// what did not. *pStale: where the paint left pixels a whole redraw changes,
// empty when none.
std::string CheckOneTick(CTickFixture* pFixture, CRect* pStrip, std::string* pStale)
{
    CBenchMarkWnd* pWnd = pFixture->m_pWnd.get();
    CStockKey* pKey = pWnd->GetBenchmarkKey();
    const int nBefore = pKey->GetTickCurrentIndex(1);
    std::vector<CNotice> notices;
    const int nPrice = pFixture->PutTick(&notices);
    pFixture->Deliver(notices);
    const int n = pKey->GetTickCurrentIndex(1);
    if (n != nBefore + 1 || pKey->GetTickField(1, n - 1, 48) != nPrice)
        return "the key did not take the tick";
    if (!pWnd->GetNewTickRect(pStrip) || pStrip->IsRectEmpty())
        return "the tick left no strip";
    CRect rcHeader;
    pWnd->GetClientRect(&rcHeader);
    rcHeader.bottom = rcHeader.top + pWnd->GetHeaderHeight() + 2;
    CRect rcExpected;
    rcExpected.UnionRect(&rcHeader, pStrip);
    CRect rcInvalid;
    ::GetUpdateRect(pWnd->GetSafeHwnd(), &rcInvalid, FALSE);
    if (rcInvalid != rcExpected)
        return "the window invalidated more than the header and the tick's strip";
    pWnd->UpdateWindow();
    *pStale = zultest::StalePixels(pWnd->GetSafeHwnd(), "bench-benchmark-tick");
    return std::string();
}

void BM_BenchmarkTickToStrip(benchmark::State& state)
{
    CTickFixture* pFixture = CTickFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CRect rcStrip;
    std::string stale;
    const std::string error = CheckOneTick(pFixture, &rcStrip, &stale);
    if (!error.empty()) {
        state.SkipWithError(error.c_str());
        return;
    }
    pFixture->TimeTicks(state, TRUE);
    state.counters["ticks"] = pFixture->m_nTicksAtStart;
    state.counters["strip_px"] = rcStrip.Width();
    CString strLabel;
    strLabel.Format("strip (%d, %d)-(%d, %d)", rcStrip.left, rcStrip.top, rcStrip.right, rcStrip.bottom);
    state.SetLabel(std::string(strLabel.GetString()) + (stale.empty() ? "" : ", after its paint " + stale));
}
BENCHMARK(BM_BenchmarkTickToStrip)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The same ticks with what they invalidate dropped: the notices' share.
void BM_BenchmarkTickNoticeOnly(benchmark::State& state)
{
    CTickFixture* pFixture = CTickFixture::Get(state);
    if (pFixture == nullptr)
        return;
    pFixture->TimeTicks(state, FALSE);
}
BENCHMARK(BM_BenchmarkTickNoticeOnly)->Iterations(2000)->Unit(benchmark::kMicrosecond);

// The last two points as the strip's layout maps them, drawn with the price
// line's pen.
void BM_LastTwoPointsPolylineFloor(benchmark::State& state)
{
    CTickFixture* pFixture = CTickFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchMarkWnd* pWnd = pFixture->m_pWnd.get();
    CStockKey* pKey = pWnd->GetBenchmarkKey();
    CRect rcClient;
    pWnd->GetClientRect(&rcClient);
    CRect rcChart;
    CRect rcUp;
    CRect rcDown;
    int nState = 0;
    int nScale = 0;
    const int nRef = CBenchMarkWnd::GetReferencePrice(pKey);
    const int n = pKey->GetTickCurrentIndex(1);
    if (!pWnd->CalcLayout(NULL, rcClient, &rcChart, NULL, NULL, NULL) || !pWnd->GetCenterState(pKey, &nState, &nScale)
        || !pWnd->SplitAtReference(pKey, nRef, rcChart, &rcUp, &rcDown, NULL) || n < 2) {
        state.SkipWithError("the window has no line to draw");
        return;
    }
    POINT points[2];
    for (int i = 0; i < 2; ++i) {
        const int k = n - 2 + i;
        points[i].x = pWnd->TimeToX(rcChart, pKey->GetTickField(1, k, 47));
        points[i].y = CBenchMarkWnd::ValueToY(pKey->GetTickField(1, k, 48), rcUp, rcDown, nRef, pWnd->GetHigh(),
                                              pWnd->GetLow(), nState == 3);
    }
    CClientDC dc(pWnd);
    CPen pen(PS_SOLID, std::max(1, pFixture->m_pPane->m_data.GetLineWidth()), pWnd->GetColorSet()->GetColor(78));
    CPen* pOld = dc.SelectObject(&pen);
    for (auto _ : state)
        benchmark::DoNotOptimize(::Polyline(dc.GetSafeHdc(), points, 2));
    dc.SelectObject(pOld);
    state.counters["ticks"] = n;
}
BENCHMARK(BM_LastTwoPointsPolylineFloor)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksThenClose<CTickFixture>(argc, argv);
}
