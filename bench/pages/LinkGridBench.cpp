// A link grid of 1,000 captions in 4 columns: filled, measured, laid out
// and painted into the window, beside a floor of measuring the same
// captions alone in the grid's font.
#include "base/FontSetting.h"
#include "pages/views/LinkGridHostWnd.h"
#include "platform/mfc.h"

#include "bench/BenchDesk.h"
#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

namespace {

// Both benchmarks make their caption list before the timed loop, so string formatting stays out of
// the numbers. The grid one keeps a single window for the whole run, refills it on each pass, and
// checks its caption count once after the loop. The floor needs only a device context and a font
// of the same size.
constexpr int kColumns = 4;
constexpr int kFontSize = 12;

std::vector<CString> Captions(int nCount)
{
    std::vector<CString> captions;
    for (int i = 0; i < nCount; ++i) {
        CString strText;
        strText.Format("類股 %d 電子零組件", i);
        captions.push_back(strText);
    }
    return captions;
}

void BM_LinkGridLayoutAndPaint(benchmark::State& state)
{
    CBenchDesk desk;
    const std::vector<CString> captions = Captions(static_cast<int>(state.range(0)));
    CLinkGridHostWnd box;
    if (!box.Create(desk.Parent(), 9570)) {
        state.SkipWithError("the grid box is not made");
        return;
    }
    int nSize = 0;
    for (auto _ : state) {
        // The loop below adds the whole list again, so both kinds of entry are emptied first and
        // the grid does not grow from pass to pass.
        box.ClearTexts();
        box.ClearLinks();
        for (const CString& strText : captions) {
            box.AddText(strText);
            box.AddLink(strText);
        }
        box.SetColumns(kColumns);
        box.RecalcRows();
        box.SetFontSizes(kFontSize, kFontSize);
        // Two sizes in turn, so that each pass lays the grid out anew.
        nSize = 1 - nSize;
        // nSize flips between 1 and 0, so the first pass is 1199 wide, the second 1200, the third
        // 1199 again.
        box.MoveWindow(0, 0, 1200 - nSize, 760);
        // RDW_UPDATENOW paints before the call returns, which keeps the painting inside the timed
        // pass.
        box.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    }
    if (box.GetCount() != state.range(0))
        state.SkipWithError("the grid lost captions");
    box.DestroyWindow();
    PumpPending();
}
BENCHMARK(BM_LinkGridLayoutAndPaint)->Arg(1000)->Unit(benchmark::kMillisecond);

void BM_LinkGridFloorMeasureCaptions(benchmark::State& state)
{
    CBenchDesk desk;
    const std::vector<CString> captions = Captions(static_cast<int>(state.range(0)));
    CFontSetting font;
    font.SetFontSize(kFontSize);
    for (auto _ : state) {
        CClientDC dc(desk.Parent());
        CFont* pOld = dc.SelectObject(font.GetFont(0));
        int nWidest = 0;
        for (const CString& strText : captions)
            nWidest = std::max(nWidest, static_cast<int>(dc.GetTextExtent(strText).cx));
        // The DC ends with the pass while the font lives on, so the font is deselected first.
        dc.SelectObject(pOld);
        benchmark::DoNotOptimize(nWidest);
    }
}
BENCHMARK(BM_LinkGridFloorMeasureCaptions)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace
