// A 16-page document with 32 panes on its first two pages: opening it (the
// XML read into a page set, the page view made and its shown page built)
// and the first show of the second page, each beside a floor: the same XML
// parsed and as many plain child windows made.
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muUtil/XmlDoc.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "pages/windows/TabBarWnd.h"
#include "platform/mfc.h"

#include "bench/BenchDesk.h"
#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds its document text in memory, and two benchmarks turn it into a page set and a view over
// that set. The set is loaded first, the view is then created and updated, pending messages are
// pumped, and the pane count shows whether the page was really built. Two further benchmarks do
// comparable work with plain windows, so the cost above bare parsing and window creation can be
// read off. Windows are destroyed with the timer paused. The page and pane counts feed both sides,
// so changing one moves a benchmark and its floor together.
constexpr int kPages = 16;
constexpr int kPanes = 32;
constexpr int kColumns = 8;
// The division drops a remainder, so the pane count has to be a multiple of the columns: 32 / 8
// gives 4 rows, while 36 would also give 4 and put the last four panes below the page.
constexpr int kRows = kPanes / kColumns;

// Lays the panes out on a 1000 by 1000 page, pulled in by one unit on each side. With 32 panes a
// cell is 125 by 250, so pane 9 falls in column 1, row 1 and gets 126,251,249,499; a lone pane
// gets 1,1,999,999.
std::string PaneXml(int nIndex, int nPanes)
{
    const int nColumns = nPanes == 1 ? 1 : kColumns;
    const int nRows = nPanes == 1 ? 1 : kRows;
    const int cx = 1000 / nColumns;
    const int cy = 1000 / nRows;
    const int x = (nIndex % nColumns) * cx;
    const int y = (nIndex / nColumns) * cy;
    char rect[64];
    snprintf(rect, sizeof(rect), "%d,%d,%d,%d", x + 1, y + 1, x + cx - 1, y + cy - 1);
    // Modes run from 1 to 12 and then start again, so pane 13 gets mode 2. The same number goes
    // into Param and Mode, which keeps the two in step.
    const int nMode = 1 + nIndex % 12;
    return "<Pane Index=\"" + std::to_string(nIndex) + "\" ModeNo=\"1\" Active=\"0\" RotateTime=\"3\"><Modes Index=\"0\">"
        + "<Param Rect=\"" + rect + "\" Mode=\"" + std::to_string(nMode) + "\" SyncID=\"" + std::to_string(nIndex % 4)
        + "\"/><Mode Index=\"" + std::to_string(nMode) + "\" Init=\"1\"/></Modes></Pane>";
}

std::string DocumentXml()
{
    std::string text = "<Page Version=\"109\" PageNo=\"" + std::to_string(kPages)
        + "\" Active=\"0\" ShowTab=\"1\" System=\"1\" RotateTimer=\"3\">";
    for (int i = 0; i < kPages; ++i) {
        const int nPanes = i < 2 ? kPanes : 1;
        text += "<Pages Index=\"" + std::to_string(i) + "\"><Param Size=\"1000,1000\" Active=\"0\" PaneNo=\""
            + std::to_string(nPanes) + "\" Zoom=\"0\" Inherit=\"0\" Name=\"Page " + std::to_string(i)
            + "\" ShowCrossLine=\"1\"/><PageRule/>";
        for (int j = 0; j < nPanes; ++j)
            text += PaneXml(j, nPanes);
        text += "</Pages>";
    }
    return text + "</Page>";
}

const std::string& Document()
{
    // Assembled on the first call and kept, so later passes do not pay for building the text.
    static const std::string s_text = DocumentXml();
    return s_text;
}

BOOL LoadDocument(CPageSet& set)
{
    CXmlDoc doc;
    if (!doc.LoadString(Document().c_str()))
        return FALSE;
    IAttrSet* pRoot = CXmlAttrSet::Create(doc.GetRoot(), FALSE);
    const BOOL bLoaded = set.Load(pRoot, TRUE);
    // The result is stored first, so the root is released whether or not the load succeeded, and
    // while the document is still alive.
    pRoot->Release();
    return bLoaded;
}

// The view over the set, its shown page built.
CPageViewWnd* OpenView(CPageSet& set, CWnd* pParent)
{
    auto* pView = new CPageViewWnd;
    // The view receives a pointer to the caller's set, and both callers keep that set until the
    // window is destroyed.
    pView->SetPageSet(&set);
    if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 780), pParent, 1))
        return nullptr;
    pView->InitialUpdate();
    PumpPending();
    return pView;
}

void BM_OpenSixteenPageDocument(benchmark::State& state)
{
    CBenchDesk desk;
    for (auto _ : state) {
        auto pSet = std::make_unique<CPageSet>();
        if (!LoadDocument(*pSet)) {
            state.SkipWithError("the document does not load");
            return;
        }
        CPageViewWnd* pView = OpenView(*pSet, desk.Parent());
        if (pView == nullptr || pView->GetPaneFrameCount() != kPanes) {
            state.SkipWithError("the page is not built");
            return;
        }
        state.PauseTiming();
        // The window goes before the set it was given; the pump then handles what the teardown
        // left pending, so it does not fall into the next timed pass.
        pView->DestroyWindow();
        pSet.reset();
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenSixteenPageDocument)->Unit(benchmark::kMillisecond);

void BM_FirstShowOfAnotherPage(benchmark::State& state)
{
    CBenchDesk desk;
    for (auto _ : state) {
        state.PauseTiming();
        CPageSet set;
        CPageViewWnd* pView = LoadDocument(set) ? OpenView(set, desk.Parent()) : nullptr;
        if (pView == nullptr) {
            state.SkipWithError("the page is not built");
            return;
        }
        state.ResumeTiming();
        // Tabs count from 0, so 1 is the second page, the other one written with 32 panes.
        pView->GetTabBar()->SetActiveTab(1, TRUE);
        PumpPending();
        state.PauseTiming();
        if (pView->GetPaneFrameCount() != kPanes) {
            state.SkipWithError("the second page is not built");
            return;
        }
        pView->DestroyWindow();
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShowOfAnotherPage)->Unit(benchmark::kMillisecond);

// As many plain child windows as a page has panes, placed as its panes.
std::vector<CWnd*> MakePlainPanes(CWnd* pParent)
{
    std::vector<CWnd*> panes;
    for (int i = 0; i < kPanes; ++i) {
        auto* pWnd = new CWnd;
        // Eight columns of 160 and four rows of 195 fill the 1280 by 780 of the real view. Pane 9
        // starts at 160,195 and ends at 318,388, which leaves a gap of 2.
        const int x = (i % kColumns) * 160;
        const int y = (i / kColumns) * 195;
        pWnd->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(x, y, x + 158, y + 193), pParent, 100 + i);
        panes.push_back(pWnd);
    }
    return panes;
}

void DestroyPlainPanes(std::vector<CWnd*>& panes)
{
    for (CWnd* pWnd : panes) {
        // A plain CWnd does not delete itself with its window, so the object is deleted
        // separately.
        pWnd->DestroyWindow();
        delete pWnd;
    }
    panes.clear();
}

// The XML parsed, one plain window per page and the shown page's panes.
void BM_OpenFloorParseAndPlainWindows(benchmark::State& state)
{
    CBenchDesk desk;
    for (auto _ : state) {
        CXmlDoc doc;
        benchmark::DoNotOptimize(doc.LoadString(Document().c_str()));
        std::vector<CWnd*> pages;
        for (int i = 0; i < kPages; ++i) {
            auto* pWnd = new CWnd;
            pWnd->Create(NULL, NULL, WS_CHILD | (i == 0 ? WS_VISIBLE : 0), CRect(28, 0, 1280, 780), desk.Parent(), 1);
            pages.push_back(pWnd);
        }
        std::vector<CWnd*> panes = MakePlainPanes(pages[0]);
        PumpPending();
        state.PauseTiming();
        // The panes are children of the first page window, and destroying a parent destroys its
        // children, so they go first.
        DestroyPlainPanes(panes);
        DestroyPlainPanes(pages);
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenFloorParseAndPlainWindows)->Unit(benchmark::kMillisecond);

void BM_FirstShowFloorPlainWindows(benchmark::State& state)
{
    CBenchDesk desk;
    for (auto _ : state) {
        std::vector<CWnd*> panes = MakePlainPanes(desk.Parent());
        PumpPending();
        state.PauseTiming();
        DestroyPlainPanes(panes);
        PumpPending();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstShowFloorPlainWindows)->Unit(benchmark::kMillisecond);

} // namespace
