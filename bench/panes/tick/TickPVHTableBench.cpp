// The price-volume table after one new trade of its own symbol (kind 5
// naming list 54: today's 500 prices merged again, the shown rows built,
// then the paint of what that invalidated) for 2330.TW, against the floor
// of drawing the changed row's price and volume texts into the same buffer.
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickPVHTableWnd.h"

#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

const int kPrices = 500;
const int kWidth = 420;
const int kHeight = 600;

// 2330.TW with a list 54 of kPrices prices one tick apart; the rest is the market's.
class CPriceVolumeKey : public CStockKey {
public:
    int GetTickCurrentIndex(int nList) const override
    {
        return nList == MU_TICKLIST_PRICEVOLUME ? kPrices : CStockKey::GetTickCurrentIndex(nList);
    }
    int GetTickField(int nList, int nIndex, int nFieldID) const override
    {
        if (nList != MU_TICKLIST_PRICEVOLUME)
            return CStockKey::GetTickField(nList, nIndex, nFieldID);
        if (nIndex < 0 || nIndex >= kPrices)
            return MU_NOVALUE;
        if (nFieldID == MU_FIELD_LAST)
            return 40000 + 50 * nIndex;
        return nFieldID == MU_FIELD_TICKVOL ? m_volumes[static_cast<size_t>(nIndex)] : MU_NOVALUE;
    }
    std::vector<int> m_volumes = std::vector<int>(kPrices, 10);
};

CTickBenchProgram& Program()
{
    static CTickBenchProgram* s_pProgram = new CTickBenchProgram;
    return *s_pProgram;
}

struct CTableFixture {
    CTableFixture()
    {
        if (!Program().m_bReady)
            return;
        m_pTable = Program().OpenSubWindow<CTickPVHTableWnd>("2330.TW", kWidth, kHeight);
        if (m_pTable == nullptr)
            return;
        auto* pPane = static_cast<CBoardTestPane*>(m_pTable->GetTickPaneOf(NULL));
        BaseAttr attr = pPane->GetStockKey()->GetBaseAttr();
        if (!m_key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE) || !m_key.LoadSnapshot())
            return;
        pPane->UseKey(&m_key);
        m_pTable->OnSymbolChange();
        memset(m_record, 0, sizeof(m_record));
        strncpy(m_record, "2330.TW", 19);
        const int nCount = 1;
        const short nList = MU_TICKLIST_PRICEVOLUME;
        memcpy(m_record + 20, &nCount, sizeof(nCount));
        memcpy(m_record + 24, &nList, sizeof(nList));
        m_bReady = m_pTable->GetShownCount() > 0;
    }
    CTickPVHTableWnd* m_pTable = nullptr;
    CPriceVolumeKey m_key;
    char m_record[380];
    bool m_bReady = false;
};

CTableFixture& Fixture()
{
    static CTableFixture* s_pFixture = new CTableFixture;
    return *s_pFixture;
}

void BM_PVHTableOneTradeMergedAndPainted(benchmark::State& state)
{
    CTableFixture& f = Fixture();
    if (!f.m_bReady) {
        state.SkipWithError("the main window, the market or the table did not start");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        ++f.m_key.m_volumes[static_cast<size_t>(i++ % kPrices)];
        f.m_pTable->OnZNDataNotify(5, f.m_record, FALSE);
        ::UpdateWindow(f.m_pTable->GetSafeHwnd());
    }
    state.counters["prices"] = kPrices;
    state.counters["shown"] = f.m_pTable->GetShownCount();
}
BENCHMARK(BM_PVHTableOneTradeMergedAndPainted)->Unit(benchmark::kMicrosecond);

// The floor: the changed row's two texts drawn into the pane's buffer.
void BM_PVHChangedRowTextsFloor(benchmark::State& state)
{
    CTableFixture& f = Fixture();
    if (!f.m_bReady) {
        state.SkipWithError("the main window, the market or the table did not start");
        return;
    }
    CDC* pDC = f.m_pTable->GetBufferDC(kWidth, kHeight, FALSE);
    CString strPrice;
    CString strVolume;
    f.m_pTable->GetRowTexts(0, strPrice, strVolume);
    CRect rcPrice(2, 2, 200, 20);
    CRect rcVolume(200, 2, 400, 20);
    for (auto _ : state) {
        pDC->DrawText(strPrice, &rcPrice, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
        pDC->DrawText(strVolume, &rcVolume, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
}
BENCHMARK(BM_PVHChangedRowTextsFloor)->Unit(benchmark::kMicrosecond);

} // namespace
