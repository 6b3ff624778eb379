// The chart window's answer to a trade of its symbol on a day of 20,000
// trades and 270 minutes at 1280 x 600: the notice handled, the strip it
// repaints, the whole chart, and a live trade of the simulated market from
// the library's notice to the screen; against the floor of filling the
// client area once.
#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/util/ColorSet.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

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

struct CMinute {
    int nTime;
    int nOpen;
    int nHigh;
    int nLow;
    int nClose;
    int nVolume;
};

// A chart whose minutes and trades are tables, with colours of its own.
class CBenchChartWnd : public CTickChartWnd {
    DECLARE_DYNCREATE(CBenchChartWnd)
public:
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        if (pKey == NULL)
            return 0;
        return nTickKind == 50 ? static_cast<int>(m_minutes.size())
            : nTickKind == 1   ? static_cast<int>(m_trades.size())
                               : 0;
    }
    int GetTickField(CStockKey*, int nTickKind, int nIndex, int nFieldID) override
    {
        if (nTickKind == 1) {
            if (nIndex < 0 || nIndex >= static_cast<int>(m_trades.size()))
                return MU_NOVALUE;
            const CMinute& t = m_trades[static_cast<size_t>(nIndex)];
            return nFieldID == 47 ? t.nTime : nFieldID == 48 ? t.nClose : nFieldID == 51 ? t.nVolume : MU_NOVALUE;
        }
        if (nTickKind != 50 || nIndex < 0 || nIndex >= static_cast<int>(m_minutes.size()))
            return MU_NOVALUE;
        const CMinute& m = m_minutes[static_cast<size_t>(nIndex)];
        switch (nFieldID) {
        case 47: return m.nTime;
        case 511: return m.nOpen;
        case 512: return m.nHigh;
        case 513: return m.nLow;
        case 514: return m.nClose;
        case 515: return m.nVolume;
        default: return MU_NOVALUE;
        }
    }
    int GetMaxMonitorWidth() override { return 1920; }

    void Fill()
    {
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
        m_trades.clear();
        m_minutes.clear();
        for (int i = 0; i < kDayTrades; ++i) {
            const int t = k0900 + 1 + static_cast<int>(static_cast<long long>(i) * (kDayMinutes * 60 - 2) / kDayTrades);
            AddTrade(t, 60000 + (i * 37) % 400 * 5, 1 + i % 9);
        }
    }
    void AddTrade(int t, int nPrice, int nVolume)
    {
        m_trades.push_back({t, nPrice, nPrice, nPrice, nPrice, nVolume});
        const int nMinute = t - t % 60;
        if (m_minutes.empty() || m_minutes.back().nTime != nMinute) {
            m_minutes.push_back({nMinute, nPrice, nPrice, nPrice, nPrice, nVolume});
            return;
        }
        CMinute& m = m_minutes.back();
        m.nHigh = std::max(m.nHigh, nPrice);
        m.nLow = std::min(m.nLow, nPrice);
        m.nClose = nPrice;
        m.nVolume += nVolume;
    }

    std::vector<CMinute> m_trades;
    std::vector<CMinute> m_minutes;
    CColorSet m_colors;
};

IMPLEMENT_DYNCREATE(CBenchChartWnd, CTickChartWnd)

class CBenchChartPane : public CTickPaneWnd {
public:
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        if (nIndex == TICK_KIND_TICKCHARTWND)
            return RUNTIME_CLASS(CBenchChartWnd);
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
        m_pChart = dynamic_cast<CBenchChartWnd*>(m_pPane->GetChild(0));
        if (m_pChart == nullptr || m_pPane->GetStockKey() == nullptr)
            return;
        m_pChart->MoveWindow(0, 0, kWidth, kHeight);
        m_pChart->Fill();
        m_pChart->OnSymbolChange();
        m_pChart->SetSessions({{k0900, k0900 + kDayMinutes * 60}});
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
    HMODULE m_hPack = NULL;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CBenchChartPane* m_pPane = nullptr;
    CBenchChartWnd* m_pChart = nullptr;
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
    CBenchChartWnd* pChart = pFixture->m_pChart;
    const size_t nDay = pChart->m_trades.size();
    int i = 0;
    for (auto _ : state) {
        pChart->AddTrade(k0900 + kDayMinutes * 60 - 2, 60000 + (i++ % 7) * 5, 1);
        pChart->OnZNDataNotify(5, &pFixture->m_record, TRUE);
    }
    pChart->m_trades.resize(nDay);
    pChart->ValidateRect(NULL);
}
BENCHMARK(BM_TradeNotice);

// The repaint of the strip a trade invalidated, resumed at its anchor.
void BM_StripRepaint(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchChartWnd* pChart = pFixture->m_pChart;
    pChart->AddTrade(k0900 + kDayMinutes * 60 - 2, 60005, 1);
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

// A live trade: the library's notice (0x464), the hub, the pane, the chart's
// strip and its paint to the screen.
void BM_TradeToScreen(benchmark::State& state)
{
    CChartFixture* pFixture = CChartFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchChartWnd* pChart = pFixture->m_pChart;
    CStockKey* pKey = pFixture->m_pPane->GetStockKey();
    const size_t nDay = pChart->m_trades.size();
    int i = 0;
    for (auto _ : state) {
        CSimEvent event;
        event.m_nKind = SIM_EVENT_TICK;
        event.m_nSymbol = ZNSimFindSymbol("2330.TW");
        event.m_nTime = SimUtcMillis(20240614, (10 * 3600 + 1) * 1000LL + i);
        event.m_nPrice = pKey->GetField(MU_FIELD_LAST);
        event.m_nVolume = 1;
        event.m_nTotalVolume = pKey->GetField(MU_FIELD_TOTALVOL) + 1;
        ZNSimInjectEvent(event);
        ZNSimSync();
        pChart->AddTrade(k0900 + kDayMinutes * 60 - 2, 60000 + (i++ % 7) * 5, 1);
        PumpQueued();
    }
    pChart->m_trades.resize(nDay);
}
BENCHMARK(BM_TradeToScreen);

} // namespace
