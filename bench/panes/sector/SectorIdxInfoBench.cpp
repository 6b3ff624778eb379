// The sector pane's index-information window over the simulated market with
// fifty members and its ratio column set: one member's trade handed to the
// window (pool, computed fields, base stocks, ratio texts) and its changed
// cells repainted, against the computed field service's refresh of that
// member's row alone.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/sector/SectorIdxInfoFI.h"

#include "bench/FixtureSlot.h"
#include "bench/panes/quote/BenchQuotePane.h"
#include "bench/panes/sector/BenchSectorPane.h"
#include "tests/panes/quote/TradeRecord.h"

#include <benchmark/benchmark.h>

namespace {

// Measures a trade's whole path through the index-information window against the field calculation
// inside it. The fixture puts an index key in a pool of its own, creates the window as a child of
// a sector pane and plants the member list before resetting and painting it. Both benchmarks then
// work on the member in the grid's top row: one hands the window trades and paints, the other
// calls the window's own calculation service directly.
const char kIndex[] = "TSE23.TW";
// The leading comma lets this be appended to kBenchCodes; it adds ten codes, so kBenchCodes has to
// bring the other forty.
const char kMoreCodes[] = ",2301.TW,2408.TW,3045.TW,4904.TW,1101.TW,1102.TW,2912.TW,9910.TW,1590.TW,2327.TW";
const int kMembers = 50;

// The window over an index key of the benchmark's, whose member list is
// the benchmark's fifty codes.
class CBenchIdxInfo : public CSectorIdxInfoFI {
public:
    CStockKey* GetIndexStockKey() override { return m_pIndex; }
    void UseMembers(const CString& strList)
    {
        CString strID;
        m_pIndex->GetID(strID, 0);
        // Filed under the index key's own ID, replacing a list already cached there. m_pIndex must
        // be set before this is called.
        m_listTextCache[strID] = strList;
    }
    CCalcFieldService* GetCalc() const { return m_pCalc.get(); }
    CFieldTextCache* GetTextCache() const { return m_pTextCache.get(); }
    CStockKey* m_pIndex = nullptr;
};

struct CIdxInfoFixture : CBenchPaneHost {
    CIdxInfoFixture()
    {
        if (!Start(400, 300, [](CStockMgr&, CQuoteModeData&) {}))
            return;
        m_pSector = OpenBenchSectorPane(&m_parent, 800, 600);
        if (m_pSector == nullptr)
            return;
        m_indexPool.Init("");
        if (!m_indexPool.AddPoolStockKey(kIndex, TRUE, TRUE, FALSE))
            return;
        m_pInfo = new CBenchIdxInfo;
        // Set before Create, so that GetIndexStockKey has the key to return from the window's
        // creation on.
        m_pInfo->m_pIndex = m_indexPool.GetPoolStockKey(kIndex);
        if (!m_pInfo->Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 500, 400), m_pSector,
                9100))
            return;
        m_pInfo->UseMembers(CString(kBenchCodes) + kMoreCodes);
        m_pInfo->SetColumnSet(1);
        m_pInfo->Reset(TRUE);
        m_pInfo->Show(TRUE);
        m_pInfo->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        CSectorIdxInfoGrid& grid = m_pInfo->GetGrid();
        // The count is tested first, so GetMembers()[0] is read only from a full list; an early
        // return above leaves the flag FALSE.
        m_bReady = m_pInfo->GetMembers().GetSize() == kMembers && grid.FindColumnOfField(SECTOR_RATIO_FIELD) >= 0
            && m_pInfo->GetPool().GetPoolStockKey(m_pInfo->GetMembers()[0]) != nullptr
            && m_pInfo->GetCalc() != nullptr;
    }
    static CIdxInfoFixture* Get(benchmark::State& state)
    {
        return ReadyFixture<CIdxInfoFixture>(state, "the index-information window did not start");
    }

    BOOL m_bReady = FALSE;
    CBenchSectorPane* m_pSector = nullptr;
    CStockkeyPoolMgr m_indexPool;
    CBenchIdxInfo* m_pInfo = nullptr;
};

// The first member shown, and a price either side of its last.
struct CMember {
    explicit CMember(CBenchIdxInfo* pInfo)
    {
        CSectorIdxInfoGrid& grid = pInfo->GetGrid();
        // Row 0 need not show member 0, so the row is mapped to its place in the member list,
        // which the floor also passes to the calculation.
        nIndex = grid.MemberOfRow(0);
        strCode = pInfo->GetMembers()[nIndex];
        pKey = pInfo->GetPool().GetPoolStockKey(strCode);
        // Integer division: a field of 500000 at scale 10000 gives 500000 / 100 = 5000, and the
        // trades then alternate between 4995 and 5005.
        nBase = pKey->GetField(MU_FIELD_LAST) / (pKey->GetScale() / 100);
    }
    int nIndex = 0;
    CString strCode;
    CStockKey* pKey = nullptr;
    int nBase = 0;
};

void BM_SectorIdxInfoMemberTradeAndRepaint(benchmark::State& state)
{
    CIdxInfoFixture* pFixture = CIdxInfoFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchIdxInfo* pInfo = pFixture->m_pInfo;
    const CMember member(pInfo);
    ZNSymbolNotify record = zultest::TradeRecord(member.strCode, member.nBase);
    int n = 0;
    for (auto _ : state) {
        record.m_nValues[ZNF_PRICE] = member.nBase + (++n % 2 == 0 ? 5 : -5);
        pInfo->OnDataNotify(ZNS_SymbolChange, &record);
        // UpdateWindow paints at once, inside the timed pass, and only what the notification left
        // invalid; with nothing invalid it paints nothing.
        pInfo->GetGrid().UpdateWindow();
    }
    state.counters["members"] = static_cast<double>(pInfo->GetMembers().GetSize());
}
BENCHMARK(BM_SectorIdxInfoMemberTradeAndRepaint)->Unit(benchmark::kMicrosecond);

void BM_SectorIdxInfoRowCalcFloor(benchmark::State& state)
{
    CIdxInfoFixture* pFixture = CIdxInfoFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CBenchIdxInfo* pInfo = pFixture->m_pInfo;
    const CMember member(pInfo);
    CCalcFieldService* pCalc = pInfo->GetCalc();
    for (auto _ : state) {
        // No trade is handed in between passes and no grid is painted, so this is the cost of
        // calculating the one row.
        pCalc->CalcSymbolFields(member.pKey, member.pKey->GetRelatedStockKey(), NULL, MU_NOVALUE_DOUBLE, NULL,
            member.nIndex, pInfo->GetTextCache(), FALSE, 0);
    }
}
BENCHMARK(BM_SectorIdxInfoRowCalcFloor)->Unit(benchmark::kMicrosecond);

} // namespace
