// A navigator list of 500 symbols of the simulated market opened in the
// symbol tab's tree: the list's symbols read and inserted under it, each
// named; beside inserting 500 items of the same texts into the tree control.
#include "frame/NavSymbolModel.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muSymbol/MUSymbolListMgr.h"

#include "bench/BenchDesk.h"
#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int kSymbols = 500;
const char kListName[] = "nav500";

struct CNavigatorFixture {
    // Open gives the first step that failed as text. It is kept in m_strWhy so that each benchmark
    // can report it, not just the one that built the fixture.
    CNavigatorFixture()
    {
        const char* pszWhy = Open();
        m_bReady = pszWhy == nullptr;
        m_strWhy = m_bReady ? "" : pszWhy;
    }
    // Why the list did not open, else nullptr.
    const char* Open()
    {
        char folder[] = "/tmp/zul-navbench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return "the hub did not start";
        // The market's codes, over again until there are 500 entries, as a
        // user's list may hold a symbol more than once.
        std::vector<CString> codes;
        // Tries the four-digit codes 1000 to 9999 and keeps those the market finds; a negative
        // index means not found.
        for (int nCode = 1000; nCode < 10000; ++nCode) {
            char szCode[16];
            snprintf(szCode, sizeof(szCode), "%04d.TW", nCode);
            if (ZNSimFindSymbol(szCode) >= 0)
                codes.push_back(szCode);
        }
        // Also guards the modulo below, which would otherwise divide by zero.
        if (codes.empty())
            return "the market lists no codes";
        m_nCodes = static_cast<int>(codes.size());
        CString strCodes;
        // Wraps round when the market has fewer codes than entries: with 120 codes, entry 120 is
        // the first code again. The comma goes before every entry but the first.
        for (int i = 0; i < kSymbols; ++i)
            strCodes += (i == 0 ? "" : ",") + codes[static_cast<size_t>(i) % codes.size()];
        // Added before the tree is filled and its root expanded, so the list can be found there by
        // name.
        if (!m_hub.GetSymbolListMgr()->AddSymbolList("U_NAV500", 1, kListName, strCodes, FALSE))
            return "the list was not added";
        if (!m_tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_HASLINES, CRect(0, 0, 240, 700),
                m_desk.Parent(), 1))
            return "the tree was not created";
        m_model.FillTabTree(&m_tree, FALSE);
        HTREEITEM hRoot = m_tree.GetRootItem();
        if (hRoot == NULL || !CNavGroupModel::IsListRoot(&m_tree, hRoot))
            return "the tree has no list root";
        // Emptied first, so that expanding does not add to children the fill may have left.
        DeleteChildren(hRoot);
        m_model.ExpandNode(&m_tree, hRoot);
        // The handle is kept for both benchmarks. It stays valid because they delete only the
        // items below it; emptying the root again would make it stale.
        m_hList = CNavGroupModel::FindByText(&m_tree, hRoot, kListName);
        if (m_hList == NULL)
            return "the list is not in the tree";
        ExpandList();
        // Keeps the texts as the model wrote them, so the floor inserts the same strings without
        // looking up any names.
        for (HTREEITEM h = m_tree.GetChildItem(m_hList); h != NULL; h = m_tree.GetNextSiblingItem(h))
            m_texts.push_back(m_tree.GetItemText(h));
        return m_texts.size() == kSymbols ? nullptr : "the list did not open with 500 symbols";
    }
    static CNavigatorFixture* Get(benchmark::State& state)
    {
        // Built once and never deleted, so it lasts to the end of the process. A failed setup is
        // not tried again: later calls skip with the stored reason.
        static CNavigatorFixture* pFixture = new CNavigatorFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError(pFixture->m_strWhy.c_str());
        return nullptr;
    }
    void DeleteChildren(HTREEITEM hItem)
    {
        // Asks for the first child anew after each deletion, as a deleted item's handle can no
        // longer lead to its sibling.
        for (HTREEITEM h = m_tree.GetChildItem(hItem); h != NULL; h = m_tree.GetChildItem(hItem))
            m_tree.DeleteItem(h);
    }
    void ExpandList()
    {
        DeleteChildren(m_hList);
        m_model.ExpandNode(&m_tree, m_hList);
    }

    CBenchDesk m_desk;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CTreeCtrl m_tree;
    CNavSymbolModel m_model;
    HTREEITEM m_hList = NULL;
    std::vector<CString> m_texts;
    BOOL m_bReady = FALSE;
    // Distinct codes found in the market, reported beside the 500 symbols to show how far the list
    // repeats itself.
    int m_nCodes = 0;
    std::string m_strWhy;
};

void BM_ExpandListOf500Symbols(benchmark::State& state)
{
    CNavigatorFixture* pFixture = CNavigatorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        state.PauseTiming();
        // The list is still open from the fixture or the previous pass, so it is emptied before
        // the expansion rather than after it. The pause keeps the deletion out of the time.
        pFixture->DeleteChildren(pFixture->m_hList);
        state.ResumeTiming();
        pFixture->m_model.ExpandNode(&pFixture->m_tree, pFixture->m_hList);
    }
    state.counters["symbols"] = kSymbols;
    state.counters["codes"] = pFixture->m_nCodes;
}
BENCHMARK(BM_ExpandListOf500Symbols)->Unit(benchmark::kMillisecond);

void BM_ExpandListFloorInsert500Items(benchmark::State& state)
{
    CNavigatorFixture* pFixture = CNavigatorFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTreeCtrl& tree = pFixture->m_tree;
    for (auto _ : state) {
        state.PauseTiming();
        pFixture->DeleteChildren(pFixture->m_hList);
        state.ResumeTiming();
        // The two nines are the item's normal and selected image. Only the control's own work is
        // left here, with the same parent and the same texts.
        for (const CString& strText : pFixture->m_texts)
            tree.InsertItem(strText, 9, 9, pFixture->m_hList);
    }
    state.counters["items"] = kSymbols;
}
BENCHMARK(BM_ExpandListFloorInsert500Items)->Unit(benchmark::kMillisecond);

} // namespace
