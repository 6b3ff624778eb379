// The group strip: twelve groups of forty items loaded, ordered and laid out,
// and the shipped market's groups of 2330.TW loaded and laid out, against the
// floor of the quote library's group look-up alone.
#include "base/AppPaths.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSymbolGroups.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

// A tick pane that keeps its own settings in m_data and can be filled from records held in memory,
// so the tag building can be timed without a look-up in the quote library.
class CBenchGroupPane : public CTickPaneWnd {
public:
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        CRuntimeClass* pClass = CTickPaneWnd::GetChildClass(nIndex);
        // Only slot 2 gets the plain sub-window, and only when the base class has none; a NULL for
        // another slot is passed on as it is.
        return pClass == NULL && nIndex == 2 ? RUNTIME_CLASS(CTickChildWnd) : pClass;
    }
    // What LoadGroupInfo does with the records the server sends.
    void LoadRecords(const std::vector<ZNSymbolGroup>& records)
    {
        ClearGroupTags();
        const ZNSymbolGroup* pPrevious = NULL;
        for (const ZNSymbolGroup& record : records) {
            // A record with a nonzero m_nGroup adds a tag. Any other is an item, filed under the
            // code of the record directly before it, so each item needs its group's record just
            // ahead of it. An item that opens the list is dropped.
            if (record.m_nGroup != 0)
                AddGroupTag(reinterpret_cast<const char*>(&record));
            else if (pPrevious != NULL)
                AddGroupItem(pPrevious->m_szCode, reinterpret_cast<const char*>(&record));
            pPrevious = &record;
        }
        OrderGroupTags();
        SortGroupItems();
        NumberGroupItems();
    }
    CTickModeData m_data;
};

ZNSymbolGroup Record(const char* pszCode, BOOL bGroup)
{
    ZNSymbolGroup record;
    // Zeroing first keeps the code terminated: strncpy copies at most one byte less than the field
    // holds.
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
    snprintf(record.m_szName, sizeof(record.m_szName), "族群%s", pszCode);
    record.m_nGroup = bGroup;
    return record;
}

// One market hub and two panes shared by the benchmarks here. m_bReady is set last, so an early
// return leaves it FALSE.
struct CGroupFixture {
    CGroupFixture()
    {
        char folder[] = "/tmp/zul-tickgroupsbench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return;
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 640, 480, NULL, NULL);
        m_pTaiwan = Make("2330.TW");
        // An exchange without a tag order keeps every group.
        m_pOther = Make("TWD.FX");
        // Twelve groups of forty pairs make 960 records, the group's record repeated before each
        // item. Item numbers run down from 40 to 1, so group G00100 starts with G10100040 and ends
        // with G10100001, against ascending order.
        for (int g = 0; g < 12; ++g) {
            char szGroup[16];
            snprintf(szGroup, sizeof szGroup, "G%05d", 100 + g);
            for (int i = 0; i < 40; ++i) {
                char szItem[16];
                snprintf(szItem, sizeof szItem, "G1%04d%03d", 100 + g, 40 - i);
                m_records.push_back(Record(szGroup, TRUE));
                m_records.push_back(Record(szItem, FALSE));
            }
        }
        m_bReady = m_pTaiwan != nullptr && m_pOther != nullptr && m_pTaiwan->GetStockKey() != nullptr
            && m_pOther->GetStockKey() != nullptr;
    }

    CBenchGroupPane* Make(const char* pszSymbol)
    {
        // The settings are filled in before Create and InitialUpdate, so the pane already has its
        // symbol and layout when its window is made.
        auto* pPane = new CBenchGroupPane;
        pPane->m_data.SetFontSize(12);
        pPane->m_data.SetShowGroupInfo(TRUE);
        pPane->m_data.CheckSymbol(pszSymbol, TRUE, FALSE);
        pPane->m_data.SetLayout(1);
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 440), &m_parent, 1))
            return nullptr;
        pPane->InitialUpdate();
        return pPane;
    }

    static CGroupFixture* Get(benchmark::State& state)
    {
        // Built on the first call and never deleted. A failed start is kept as well, so each later
        // benchmark is skipped without another try.
        static CGroupFixture* pFixture = new CGroupFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the panes did not start");
        return nullptr;
    }

    BOOL m_bReady = FALSE;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CBenchGroupPane* m_pTaiwan = nullptr;
    CBenchGroupPane* m_pOther = nullptr;
    std::vector<ZNSymbolGroup> m_records;
};

void BM_FindSymbolGroupFloor(benchmark::State& state)
{
    // The fixture is needed only for the market it starts.
    if (CGroupFixture::Get(state) == nullptr)
        return;
    for (auto _ : state) {
        char* pRecords = nullptr;
        int nCount = 0;
        benchmark::DoNotOptimize(ZNFindSymbolGroup("2330.TW", "", "", &pRecords, &nCount));
        // Each pass frees the buffer it was given, so the floor includes the release.
        ZNFreeBuffer(pRecords);
    }
}
BENCHMARK(BM_FindSymbolGroupFloor);

void BM_LoadAndLayoutTheSymbolsGroups(benchmark::State& state)
{
    CGroupFixture* pFixture = CGroupFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CClientDC dc(pFixture->m_pTaiwan);
    for (auto _ : state) {
        // The load is repeated in each pass, so the time covers look-up, tags and layout together.
        pFixture->m_pTaiwan->LoadGroupInfo();
        pFixture->m_pTaiwan->LayoutGroupTags(&dc, CRect(15, 20, 590, 40));
    }
    state.counters["tags"] = static_cast<double>(pFixture->m_pTaiwan->GetGroupTags().size());
}
BENCHMARK(BM_LoadAndLayoutTheSymbolsGroups);

void BM_LoadAndLayoutTwelveGroupsOfFortyItems(benchmark::State& state)
{
    CGroupFixture* pFixture = CGroupFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CClientDC dc(pFixture->m_pOther);
    for (auto _ : state) {
        // The records were made in the fixture, so neither their formatting nor a library look-up
        // is timed. LoadRecords clears the old tags first, which keeps passes from adding up.
        pFixture->m_pOther->LoadRecords(pFixture->m_records);
        pFixture->m_pOther->LayoutGroupTags(&dc, CRect(15, 20, 590, 40));
    }
    state.counters["tags"] = static_cast<double>(pFixture->m_pOther->GetGroupTags().size());
}
BENCHMARK(BM_LoadAndLayoutTwelveGroupsOfFortyItems);

} // namespace
