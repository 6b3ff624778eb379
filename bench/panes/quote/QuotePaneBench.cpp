// A quote pane's share of a notification: a tick for a symbol it does not
// list, sent to the pane, and a trade for its first row, sent through the hub
// so that the row's changed cells are drawn; against the floor of a send to a
// window that only answers.
#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "tests/panes/quote/TradeRecord.h"
#include "panes/quote/QuoteModeData.h"
#include "panes/quote/QuotePaneWnd.h"

#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cstring>

namespace {

const char kCodes[] = "2330.TW,2317.TW,2454.TW,2308.TW,2382.TW,2412.TW,2881.TW,2882.TW,2891.TW,2886.TW,"
                      "2884.TW,2885.TW,2892.TW,2880.TW,2883.TW,2887.TW,2890.TW,5880.TW,2303.TW,3711.TW,"
                      "2002.TW,1301.TW,1303.TW,1326.TW,6505.TW,1216.TW,2207.TW,2603.TW,2609.TW,2615.TW,"
                      "3008.TW,2357.TW,2395.TW,3034.TW,3037.TW,2379.TW,2345.TW,3231.TW,2356.TW,4938.TW";

class CBenchQuotePane : public CQuotePaneWnd {
public:
    CQuoteModeData* GetQuoteModeData() override { return &m_data; }
    CQuoteModeData m_data;
};

LRESULT CALLBACK AnswerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_ZUL_QUOTEDATA)
        return 1;
    return DefWindowProc(hwnd, message, wParam, lParam);
}


struct CPaneFixture {
    CPaneFixture()
    {
        char folder[] = "/tmp/zul-quotepanebench-XXXXXX";
        if (mkdtemp(folder) == nullptr)
            return;
        setenv("ZUL_HOME", folder, 1);
        GetAppPaths()->Init(NULL);
        if (!StartSimMarketHub(m_hubParent, m_hub))
            return;
        g_pStockMgr = &m_hub;
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 820, NULL, NULL);
        m_pPane = new CBenchQuotePane;
        CListID id;
        id.SetData(5, kCodes, 0);
        m_pPane->m_data.SetListID(id);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 800), &m_parent, 1))
            return;
        m_pPane->InitialUpdate();
        m_pPane->SetPaneActive(TRUE);
        WNDCLASS wc {};
        wc.lpfnWndProc = AnswerProc;
        wc.lpszClassName = "ZulQuotePaneBenchFloor";
        RegisterClass(&wc);
        m_hFloor = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        m_bReady = m_hFloor != NULL;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run. NULL, with the run marked, when it did not start.
    static CPaneFixture* Get(benchmark::State& state)
    {
        static CPaneFixture* pFixture = new CPaneFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the pane did not start");
        return nullptr;
    }

    BOOL m_bReady = FALSE;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CBenchQuotePane* m_pPane = nullptr;
    HWND m_hFloor = NULL;
};

void BM_SendFloor(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    ZNSymbolNotify record = zultest::TradeRecord("TSE.TW", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(SendMessage(pFixture->m_hFloor, WM_ZUL_QUOTEDATA, ZNS_SymbolTick,
            reinterpret_cast<LPARAM>(&record)));
}
BENCHMARK(BM_SendFloor);

void BM_TickForAnUnlistedSymbol(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    ZNSymbolNotify record = zultest::TradeRecord("TSE.TW", 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(pFixture->m_pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick,
            reinterpret_cast<LPARAM>(&record)));
}
BENCHMARK(BM_TickForAnUnlistedSymbol);

// Each trade moves the price, so the row's price and change cells are drawn.
void BM_TradeForAVisibleRowThroughHub(benchmark::State& state)
{
    CPaneFixture* pFixture = CPaneFixture::Get(state);
    if (pFixture == nullptr)
        return;
    int nPrice = 600000;
    for (auto _ : state) {
        ZNSymbolNotify record = zultest::TradeRecord("2330.TW", ++nPrice);
        pFixture->m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }
}
BENCHMARK(BM_TradeForAVisibleRowThroughHub);

} // namespace
