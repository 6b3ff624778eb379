// The index bar pane's full paint of ten cells, two- and five-part bars, into
// a memory DC, beside its floor: the same ten bars filled and twenty labels
// drawn.
#include "base/FontMgr2.h"
#include "bench/panes/index/IndexBenchKey.h"
#include "panes/BarModeData.h"
#include "panes/index/BarPaneWnd.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

// Both benchmarks paint into one 600 x 320 memory bitmap owned by a fixture that the first call of
// Get builds. The fixture writes a synthetic day into the pane's key, then creates the pane, its
// cells and its tick requests, and last the DC. The full paint calls DrawPane on that DC, and the
// floor draws rectangles and labels into the same DC with a font taken from the pane's data.
constexpr int kWidth = 600;
constexpr int kHeight = 320;
constexpr int kRecords = 270;

class CBenchBarPane : public CBarPaneWnd {
public:
    CBarModeData* GetBarModeData() override { return &m_data; }
    // Symbol 0 alone has a key; other indexes give NULL. The cast is needed because m_key is const
    // inside this const override.
    CStockKey* GetSymbolKey(int nSymbol) const override { return nSymbol == 0 ? const_cast<CIndexBenchKey*>(&m_key) : NULL; }
    CBarModeData m_data;
    CIndexBenchKey m_key;
};

// A day of minute records in every list the ten items read.
void FillDay(CIndexBenchKey& key)
{
    for (int i = 0; i < kRecords; ++i) {
        // Field 47 holds seconds since midnight: record 0 is 32400, 09:00, and record 269 is
        // 48540, 13:29.
        const int t = 9 * 3600 + 60 * i;
        key.List(1).push_back({{47, t}, {48, 1700000 + (i * 37) % 900}, {51, 10 + i % 13}});
        key.List(2).push_back({{47, t}, {40, 1000 + 9 * i}, {41, 100 + i}, {42, 1200 + 7 * i}, {43, 120 + i}, {117, 1000}, {118, 1100}});
        key.List(4).push_back({{47, t}, {54, 500 + 3 * i}, {55, 600 + 4 * i}});
        key.List(5).push_back({{47, t}, {14, 700 + 5 * i}, {15, 800 + 2 * i}});
        key.List(6).push_back({{47, t}, {56, 300 + i}, {57, 200 + i}, {58, 80}, {59, 20}, {60, 10}});
        key.List(7).push_back({{47, t}, {61, 3000 + i}, {62, 2000 + i}, {63, 100}, {64, 90}, {65, 500}});
        key.List(8).push_back({{47, t}, {72, 400 + i}, {73, 40}, {74, 500 + i}, {75, 50}});
        key.List(19).push_back({{47, t}, {72, 100 + i}, {73, 10}, {74, 120 + i}, {75, 12}});
    }
}

struct CBarFixture {
    CBarFixture()
    {
        // Set before the first font or window, since Qt reads the platform name at startup. The
        // final 0 keeps a value already in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        GetFontMgr2()->Init();
        m_pFrame = new CFrameWnd;
        m_pFrame->Create(nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth, kHeight));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pPane = new CBenchBarPane;
        m_pPane->m_data.SetFontSize(14);
        CUIntArray codes;
        for (UINT nCode : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 11u, 12u, 13u})
            codes.Add(nCode);
        m_pPane->m_data.SetBarIDs(codes);
        m_pPane->m_data.SetSelect(codes);
        FillDay(m_pPane->m_key);
        m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), m_pFrame, 1);
        m_pPane->AllocCells();
        m_pPane->RequestTicks();
        PumpPending();
        CClientDC screen(m_pPane);
        m_dc.CreateCompatibleDC(&screen);
        // Made from the screen DC, as a fresh memory DC still holds a one-pixel monochrome bitmap
        // and would yield a monochrome one.
        m_bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
        m_dc.SelectObject(&m_bitmap);
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CBarFixture& Get()
    {
        static CBarFixture* pFixture = new CBarFixture;
        return *pFixture;
    }

    CFrameWnd* m_pFrame;
    CBenchBarPane* m_pPane;
    CDC m_dc;
    CBitmap m_bitmap;
};

void BM_BarPaneFullPaint(benchmark::State& state)
{
    CBarFixture& fixture = CBarFixture::Get();
    for (auto _ : state)
        fixture.m_pPane->DrawPane(&fixture.m_dc);
    // Index 9 is the last of the ten codes' cells. A missing cell or an empty bar fails the run
    // instead of reporting the time of a smaller paint.
    if (fixture.m_pPane->GetCell(9) == NULL || fixture.m_pPane->GetCell(9)->rcBar.IsRectEmpty())
        state.SkipWithError("the tenth cell was not drawn");
}
BENCHMARK(BM_BarPaneFullPaint)->Unit(benchmark::kMicrosecond);

void BM_BarPaneFloor(benchmark::State& state)
{
    CBarFixture& fixture = CBarFixture::Get();
    CDC& dc = fixture.m_dc;
    CFont* pFont = fixture.m_pPane->m_data.GetFont(0);
    CFont* pOld = dc.SelectObject(pFont);
    for (auto _ : state) {
        for (int n = 0; n < 10; ++n) {
            // Rows are 18 pixels apart and 14 high: row 0 spans 2 to 16, row 9 spans 164 to 178.
            CRect rcBar(30, n * 18 + 2, kWidth - 30, n * 18 + 16);
            dc.FillSolidRect(&rcBar, RGB(24, 24, 36));
            CRect rcLeft(10, rcBar.top, 28, rcBar.bottom);
            CRect rcRight(kWidth - 28, rcBar.top, kWidth - 10, rcBar.bottom);
            dc.DrawText("賣", &rcLeft, 0);
            dc.DrawText("買", &rcRight, 0);
        }
    }
    // The DC is shared with the full paint, so the earlier font goes back.
    dc.SelectObject(pOld);
}
BENCHMARK(BM_BarPaneFloor)->Unit(benchmark::kMicrosecond);

} // namespace
