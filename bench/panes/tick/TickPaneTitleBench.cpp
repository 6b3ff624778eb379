// The tick pane's title with its five quote fields at 800 pixels, beside its
// floor: five DrawText calls of the same texts in the same fonts; and a
// symbol change of a layout-4 pane (the sub-windows told, the layout drawn),
// beside its floor: the key taken into the pool alone.
#include "base/FontMgr2.h"
#include "base/FontRef.h"
#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

constexpr int kWidth = 800;
constexpr int kHeight = 500;
// The fixture opens the pane on entry 0. The symbol-change runs count from 1, so their first pass
// asks for entry 1.
const char* const kSymbols[] = {"2330.TW", "2317.TW"};

// Answers mode 1 with its own m_data, so whatever the fixture sets there is what the pane reads as
// its settings; other modes get NULL.
class CBenchTickPane : public CTickPaneWnd {
public:
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    BOOL GetPaneKindList(CString& strKinds) override
    {
        strKinds = "1,2,3,4,5,7,27,30,31";
        return TRUE;
    }
    CTickModeData m_data;
};

// One pane and one memory DC serve the four benchmarks, so the symbol a run leaves behind is the
// one the next run starts with.
struct CTickPaneFixture {
    CTickPaneFixture()
    {
        char szHome[] = "/tmp/zul-bench-tickpane-XXXXXX";
        m_bReady = StartSimMarketHubAtNewHome(szHome, m_hubParent, m_hub);
        GetFontMgr2()->Init();
        m_pFrame = new CFrameWnd;
        m_pFrame->Create(nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth, kHeight));
        m_pPane = new CBenchTickPane;
        // Settings, symbol and layout go into m_data before Create and InitialUpdate, so the pane
        // starts up with them already in place.
        m_pPane->m_data.SetFontSize(14);
        m_pPane->m_data.SetShowBenchmark(FALSE);
        m_pPane->m_data.CheckSymbol(kSymbols[0], TRUE, FALSE);
        m_pPane->m_data.SetLayout(4);
        m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), m_pFrame, 1);
        m_pPane->InitialUpdate();
        // Handles what the start-up left in the message queue, so that work does not fall into the
        // first timed loop.
        PumpPending();
        CClientDC screen(m_pPane);
        m_dc.CreateCompatibleDC(&screen);
        // Made compatible with the screen DC, not m_dc: a new memory DC holds a monochrome bitmap,
        // and the copy would be monochrome too. Its 40 rows hold the 30-pixel title.
        m_bitmap.CreateCompatibleBitmap(&screen, kWidth, 40);
        m_dc.SelectObject(&m_bitmap);
    }
    static CTickPaneFixture& Get()
    {
        // Made on first use and never deleted, so no window or DC is torn down by static
        // destructors at exit.
        static CTickPaneFixture* pFixture = new CTickPaneFixture;
        return *pFixture;
    }

    bool m_bReady = false;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CFrameWnd* m_pFrame = nullptr;
    CBenchTickPane* m_pPane = nullptr;
    CDC m_dc;
    CBitmap m_bitmap;
};

void BM_DrawTitleContent(benchmark::State& state)
{
    CTickPaneFixture& f = CTickPaneFixture::Get();
    if (!f.m_bReady || f.m_pPane->GetStockKey() == nullptr) {
        state.SkipWithError("no market");
        return;
    }
    CRect rcTitle(0, 0, kWidth, 30);
    for (auto _ : state) {
        // A fresh copy for each pass, because the call takes the rectangle by pointer and may
        // change it.
        CRect rc = rcTitle;
        f.m_pPane->DrawTitleContent(&f.m_dc, f.m_pPane->GetStockKey(), &rc, NULL, TRUE);
    }
}
BENCHMARK(BM_DrawTitleContent);

void BM_DrawTitleTextsFloor(benchmark::State& state)
{
    CTickPaneFixture& f = CTickPaneFixture::Get();
    CStockKey* pKey = f.m_pPane->GetStockKey();
    if (!f.m_bReady || pKey == nullptr) {
        state.SkipWithError("no market");
        return;
    }
    CString texts[5];
    const int fields[5] = {47, 48, 78, 79, 52};
    // The texts are formatted before the loop, so the floor times only font selection and drawing.
    for (int i = 0; i < 5; ++i)
        pKey->GetFieldString(fields[i], texts[i]);
    CFont* pDigit = f.m_pPane->m_data.GetLargerFont(1);
    for (auto _ : state) {
        CFont* pOld = f.m_dc.SelectObject(pDigit);
        // Five boxes of 120 pixels run from x = 100 to 700, inside the 800-pixel bitmap.
        int x = 100;
        for (const CString& strText : texts) {
            CRect rc(x, 0, x + 120, 30);
            f.m_dc.DrawText(strText, &rc, DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS);
            x += 120;
        }
        f.m_dc.SelectObject(pOld);
    }
}
BENCHMARK(BM_DrawTitleTextsFloor);

void BM_ChangeSymbolLayout4(benchmark::State& state)
{
    CTickPaneFixture& f = CTickPaneFixture::Get();
    if (!f.m_bReady) {
        state.SkipWithError("no market");
        return;
    }
    // Within a run n goes 1, 2, 3, so the index goes 1, 0, 1 and consecutive passes always name
    // different symbols.
    int n = 0;
    for (auto _ : state)
        f.m_pPane->ChangeSymbol(kSymbols[++n % 2], FALSE, FALSE);
}
BENCHMARK(BM_ChangeSymbolLayout4)->Unit(benchmark::kMillisecond);

void BM_InitTickPaneStockKeyFloor(benchmark::State& state)
{
    CTickPaneFixture& f = CTickPaneFixture::Get();
    if (!f.m_bReady) {
        state.SkipWithError("no market");
        return;
    }
    int n = 0;
    for (auto _ : state) {
        // The symbol travels through m_data, since InitTickPaneStockKey is given only a flag.
        f.m_pPane->m_data.CheckSymbol(kSymbols[++n % 2], TRUE, FALSE);
        f.m_pPane->InitTickPaneStockKey(FALSE);
    }
}
BENCHMARK(BM_InitTickPaneStockKeyFloor)->Unit(benchmark::kMillisecond);

} // namespace
