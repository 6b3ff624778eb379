// The symbol box's two steps on the main thread's clock: ranking a search's
// symbols by the typed text (5,000 symbols, each named through the quote
// hub over the simulated market) beside its floor, the same sort over
// match texts already made; and a 51-symbol answer filled into the shown
// list and painted, beside a plain list box given the same rows.
#include "frame/FAPSymbolComboBox.h"
#include "frame/FAPSymbolComboBoxList.h"
#include "frame/SymbolRanking.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "outside/simmarket/SimCalendar.h"
#include "quotedata/StockMgr.h"

#include "platform/kit.h"
#include "platform/mfc.h"

#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

const int kRanked = 5000;
const int kAnswer = 51;

// The hub over the simulated market, and the market's symbols repeated to
// the size wanted.
struct CMarket {
    CMarket()
    {
        m_bReady = StartSimMarketHub(m_parent, m_hub);
        g_pStockMgr = &m_hub;
        std::vector<SymbolInfo> infos;
        if (m_bReady && m_hub.GetSymbolTableMgr() != nullptr)
            m_hub.GetSymbolTableMgr()->GetAllSymbols(infos);
        for (const SymbolInfo& info : infos)
            m_symbols.push_back(CString(info.m_szCode, static_cast<int>(strnlen(info.m_szCode, sizeof(info.m_szCode)))));
        m_bReady = m_bReady && !m_symbols.empty();
    }
    ~CMarket()
    {
        g_pStockMgr = nullptr;
        m_hub.DestroyWindow();
        m_parent.DestroyWindow();
        ZNFini();
    }
    void Fill(CStringArray& arr, int nCount) const
    {
        for (int i = 0; i < nCount; ++i)
            arr.Add(m_symbols[static_cast<size_t>(i) % m_symbols.size()]);
    }

    bool m_bReady = false;
    CWnd m_parent;
    CStockMgr m_hub;
    std::vector<CString> m_symbols;
};

// The market's symbols repeated to nCount into arr; false, the run marked
// failed, without a market.
bool LoadSymbols(benchmark::State& state, CStringArray& arr, int nCount)
{
    // Kept for the whole run: the window system it stands on goes first at exit.
    static CMarket* s_pMarket = new CMarket;
    if (!s_pMarket->m_bReady) {
        state.SkipWithError("no market");
        return false;
    }
    s_pMarket->Fill(arr, nCount);
    return true;
}

void BM_SortSearchResults(benchmark::State& state)
{
    CStringArray src;
    if (!LoadSymbols(state, src, kRanked))
        return;
    for (auto _ : state) {
        CStringArray dst;
        SortSearchResults(src, dst, "23");
        benchmark::DoNotOptimize(dst.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kRanked);
}
BENCHMARK(BM_SortSearchResults)->Unit(benchmark::kMillisecond);

// The floor: the same keys and order over match texts made and folded
// beforehand, so that only the name look-ups are left out.
void BM_RankFloorPresetTexts(benchmark::State& state)
{
    CStringArray src;
    if (!LoadSymbols(state, src, kRanked))
        return;
    std::vector<int> positions;
    std::vector<CString> folded;
    for (INT_PTR i = 0; i < src.GetSize(); ++i) {
        CString strMatch = MakeSymbolMatchText(src[i]);
        positions.push_back(strMatch.Find("23"));
        folded.push_back(strMatch.MakeLower());
    }
    for (auto _ : state) {
        std::vector<int> order(folded.size());
        for (size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
            const int nPosA = positions[static_cast<size_t>(a)];
            const int nPosB = positions[static_cast<size_t>(b)];
            return nPosA != nPosB ? nPosA < nPosB
                                  : folded[static_cast<size_t>(a)].Compare(folded[static_cast<size_t>(b)]) < 0;
        });
        CStringArray dst;
        dst.SetSize(0, kRanked);
        for (int i : order)
            dst.Add(src[i]);
        benchmark::DoNotOptimize(dst.GetSize());
    }
    state.SetItemsProcessed(state.iterations() * kRanked);
}
BENCHMARK(BM_RankFloorPresetTexts)->Unit(benchmark::kMillisecond);

// A frame owning the box's list, shown at a list's size.
struct CShownList {
    CShownList()
    {
        m_pFrame = new CFrameWnd;
        m_pFrame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600));
        m_pBox = new CFAPSymbolComboBox(m_pFrame);
        m_pList = DYNAMIC_DOWNCAST(CFAPSymbolComboBoxList, m_pBox->GetComboBoxList());
        m_pList->SetWindowPos(NULL, 10, 30, 240, 420, SWP_NOZORDER | SWP_NOACTIVATE | SWP_SHOWWINDOW);
        PumpPending();
    }
    ~CShownList()
    {
        delete m_pBox;
        m_pFrame->DestroyWindow();
        PumpPending();
    }
    CFrameWnd* m_pFrame;
    CFAPSymbolComboBox* m_pBox;
    CFAPSymbolComboBoxList* m_pList;
};

void BM_FillAnswerIntoList(benchmark::State& state)
{
    CStringArray results;
    if (!LoadSymbols(state, results, kAnswer))
        return;
    CShownList shown;
    for (auto _ : state) {
        shown.m_pBox->FillWithResults("", results);
        shown.m_pList->UpdateWindow();
    }
    state.SetItemsProcessed(state.iterations() * kAnswer);
}
BENCHMARK(BM_FillAnswerIntoList)->Unit(benchmark::kMicrosecond);

// The floor: a plain list box of the same size given the same rows and painted.
void BM_FillFloorPlainListBox(benchmark::State& state)
{
    CStringArray results;
    if (!LoadSymbols(state, results, kAnswer))
        return;
    CWnd list;
    list.CreateEx(WS_EX_TOOLWINDOW, "LISTBOX", "", WS_POPUP | WS_VISIBLE | WS_BORDER | WS_VSCROLL | LBS_NOINTEGRALHEIGHT,
        10, 30, 240, 420, NULL, NULL);
    PumpPending();
    for (auto _ : state) {
        list.SendMessage(LB_RESETCONTENT);
        for (INT_PTR i = 0; i < results.GetSize(); ++i)
            list.SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(results[i].GetString()));
        list.Invalidate();
        list.UpdateWindow();
    }
    list.DestroyWindow();
    state.SetItemsProcessed(state.iterations() * kAnswer);
}
BENCHMARK(BM_FillFloorPlainListBox)->Unit(benchmark::kMicrosecond);

} // namespace
