// The advance/decline pane of ID 1 beside the index's day: one snapshot of
// TSEADV.TW (a kind-4 record) into the shared cache, the series and the
// scales; and a full 1,280 x 800 paint, beside its floor: the same points
// drawn as one polyline.
#include "base/FontMgr2.h"
#include "bench/panes/index/IndexBenchKey.h"
#include "panes/AdvModeData.h"
#include "panes/index/AdvPaneWnd.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Feeds an advance/decline pane from scripted keys instead of a market, then times its snapshot
// intake and its painting. The fixture sets up fonts, a frame and the pane's settings, fills the
// index's day, and only then creates the pane and sends it a first run of snapshots. It lives to
// the end of the process, and the benchmarks share its pane, clock and memory DC. Painting goes
// straight to that DC, so no window message or invalidation is measured.
constexpr int kWidth = 1280;
constexpr int kHeight = 800;
// One record every 15 seconds with both ends counted: 1080 steps make 16,200 seconds, from 9:00 to
// 13:30.
constexpr int kIndexRecords = 1081;
constexpr int kSnapshots = 80;

class CBenchAdvPane : public CAdvPaneWnd {
public:
    CAdvModeData* GetAdvModeData() override { return &m_data; }
    BOOL ResolveKeys() override
    {
        // The keys are members of the pane itself, so the pointers stay good as long as the pane
        // does.
        m_pStockKeyIndex = &m_index;
        m_pStockKeyStat = &m_stat;
        return TRUE;
    }
    // The scripted prices are in hundredths.
    int GetPriceScale() const override { return 100; }
    BOOL IsKeyQuoteValid(CStockKey*) const override { return TRUE; }
    // Session 0 alone has hours; other sessions answer MU_NOVALUE.
    int GetKeyTradeTime(int nSession) const override { return nSession == 0 ? 9001330 : MU_NOVALUE; }

    CAdvModeData m_data;
    CIndexBenchKey m_index;
    CIndexBenchKey m_stat;
};

struct CAdvFixture {
    CAdvFixture()
    {
        // The last argument 0 keeps a platform the caller has already chosen; otherwise Qt runs
        // without a display.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        GetFontMgr2()->Init();
        m_pFrame = new CFrameWnd;
        m_pFrame->Create(nullptr, "bench", WS_POPUP | WS_VISIBLE, CRect(0, 0, kWidth, kHeight));
        m_pFrame->ShowWindow(SW_SHOW);
        m_pPane = new CBenchAdvPane;
        m_pPane->m_data.SetFontSize(14);
        m_pPane->m_data.Validate();
        m_pPane->m_data.SetType(2);
        m_pPane->m_index.SetQuoteField(6, 1700000);
        m_pPane->m_index.SetQuoteField(5, '0');
        m_pPane->m_stat.SetQuoteField(3, 20240614);
        // The index's day, one record every 15 seconds.
        for (int i = 0; i < kIndexRecords; ++i)
            m_pPane->m_index.List(1).push_back({{47, 9 * 3600 + 15 * i},
                {48, 1700000 + static_cast<int>(4000 * std::sin(i / 60.0))}, {51, 20000 + 300 * (i % 9)}, {52, 1}});
        m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), m_pFrame, 1);
        m_pPane->InitialUpdate();
        // Starting from 11:00:00 in steps of five seconds, these 80 end at 11:06:40.
        for (int i = 0; i < kSnapshots; ++i)
            Snapshot();
        PumpPending();
        CClientDC screen(m_pPane);
        m_dc.CreateCompatibleDC(&screen);
        // Taken from the window's DC, since one made from the new memory DC would be monochrome.
        m_bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
        m_dc.SelectObject(&m_bitmap);
    }
    static CAdvFixture& Get()
    {
        static CAdvFixture* pFixture = new CAdvFixture;
        return *pFixture;
    }
    // The next snapshot, five seconds after the last.
    void Snapshot()
    {
        // The clock is kept between calls and runs on through the benchmark's passes, so no two
        // snapshots share a time.
        m_nTime += 5;
        // The assignment replaces the list, leaving one record to take. The first has time 39605,
        // so field 51 is 300 + 5 = 305.
        m_pPane->m_stat.List(11) = {{{47, m_nTime}, {48, 1700000 + static_cast<int>(3000 * std::sin(m_nTime / 90.0))},
            {51, 300 + m_nTime % 200}}};
        m_pPane->TakeStatSnapshot();
    }

    CFrameWnd* m_pFrame;
    CBenchAdvPane* m_pPane;
    CDC m_dc;
    CBitmap m_bitmap;
    int m_nTime = 11 * 3600;
};

void BM_AdvPaneSnapshotUpdate(benchmark::State& state)
{
    CAdvFixture& fixture = CAdvFixture::Get();
    for (auto _ : state)
        fixture.Snapshot();
    if (fixture.m_pPane->GetStatCount() == 0)
        state.SkipWithError("no snapshot was kept");
}
BENCHMARK(BM_AdvPaneSnapshotUpdate)->Unit(benchmark::kMicrosecond);

void BM_AdvPaneFullPaint(benchmark::State& state)
{
    CAdvFixture& fixture = CAdvFixture::Get();
    for (auto _ : state)
        fixture.m_pPane->DrawPane(&fixture.m_dc);
    if (fixture.m_pPane->GetIndexRect().IsRectEmpty())
        state.SkipWithError("the index chart was not laid out");
}
BENCHMARK(BM_AdvPaneFullPaint)->Unit(benchmark::kMicrosecond);

void BM_AdvPanePolylineFloor(benchmark::State& state)
{
    CAdvFixture& fixture = CAdvFixture::Get();
    std::vector<POINT> points;
    // Two points per snapshot are added to the index's, 1081 + 160 = 1241. Multiplying before
    // dividing spreads them evenly over the width, the last at x 1278, and y stays between 100 and
    // 700.
    for (int i = 0; i < kIndexRecords + 2 * kSnapshots; ++i)
        points.push_back(POINT {i * kWidth / (kIndexRecords + 2 * kSnapshots), 400 + static_cast<int>(300 * std::sin(i / 60.0))});
    CPen pen(PS_SOLID, 2, RGB(255, 255, 255));
    CPen* pOld = fixture.m_dc.SelectObject(&pen);
    for (auto _ : state)
        ::Polyline(fixture.m_dc.GetSafeHdc(), points.data(), static_cast<int>(points.size()));
    // The DC outlives this function and the pen does not, so the old pen is put back.
    fixture.m_dc.SelectObject(pOld);
}
BENCHMARK(BM_AdvPanePolylineFloor)->Unit(benchmark::kMicrosecond);

} // namespace
