// The strategy list of the bull call spread (CRule02) over the simulated
// market's near index option month at a strike gap of 100: the dialog made
// (its candidates listed, their quotes held, every row computed) and gone,
// beside its floor, the calculator's statistics of the same rows alone.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/OptionCalcEng.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrategyPack.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/option/strategy/RuleBase.h"
#include "panes/option/strategy/StrategyListDlg.h"
#include "panes/option/strategy/StrategyPane.h"
#include "platform/mfc.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// Both benchmarks share one of these: a card holding the rule for the dialog, and plain calculator
// input for the floor. The constructor returns at the first setup step it finds failed, which
// leaves m_bReady false, and Get turns that into a skipped benchmark.
struct CStrategyListFixture {
    CStrategyListFixture()
    {
        // The final 0 keeps a platform already set in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        if (!ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)))
            return;
        HMODULE hPack = ::LoadLibrary("muVersion");
        if (hPack == NULL)
            return;
        AfxSetResourceHandle(hPack);
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 700, NULL, NULL);
        // The rule is found by class name at run time and has to be on the card before
        // BuildFloorRows, which asks the card for it.
        m_card.SetRule(CRuntimeClass::FromName("CRule02"), "TXO00.TF");
        CStrikeMonth* pProduct = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF");
        // A strike has a call and a put entry, so 34 entries make 17 strikes. The number is only
        // reported; a zero here does not stop the benchmarks.
        m_nStrikes = pProduct != nullptr && pProduct->GetMonth(0) != nullptr ? pProduct->GetMonth(0)->GetCount() / 2 : 0;
        BuildFloorRows();
        // No rule, a failed build and an empty candidate list all leave m_rows empty.
        m_bReady = m_card.GetRule() != nullptr && !m_rows.empty();
    }
    static CStrategyListFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system goes first.
        static CStrategyListFixture* pFixture = new CStrategyListFixture;
        // A fixture that failed is kept as well, so later benchmarks skip without trying the setup
        // again.
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("no candidates of the bull call spread");
        return nullptr;
    }

    // Each candidate's calculator items, priced as the dialog prices them.
    void BuildFloorRows()
    {
        if (m_card.GetRule() == nullptr)
            return;
        CStrategyPackVector packs;
        if (!m_card.GetRule()->BuildStrategyPack(100, &packs, 0))
            return;
        CStockMgr2* pMgr = StockMgr();
        // The key is put into the pool before it is looked up; the legs below follow the same
        // order.
        pMgr->AddPoolStockKey("TXO00.TF", 0);
        CStockKey* pUnderlying = pMgr->GetPoolStockKey("TXO00.TF");
        m_dPrice = CStockMgr2::GetPriceNow(pUnderlying, nullptr, "");
        m_dField219 = CStockMgr2::StkFieldDouble(pUnderlying, 219);
        // Field 185 is divided by 100, so 18 becomes 0.18. If it is zero, field 219 stands in
        // undivided.
        m_dVolatility = CStockMgr2::StkFieldDouble(pUnderlying, 185) / 100;
        if (m_dVolatility == 0)
            m_dVolatility = m_dField219;
        for (INT_PTR i = 0; i < packs.GetSize(); ++i) {
            std::vector<COptionCalcEng::Item> items;
            // The row keeps its shortest leg, capped at 365: legs of 5 and 33 days give 5.
            int nDays = 365;
            for (int nLeg = 0; nLeg < packs[i]->GetLegCount(); ++nLeg) {
                const CSymbolInfoFutOpt* pLeg = packs[i]->GetLeg(nLeg);
                pMgr->AddPoolStockKey(pLeg->GetSymbolID(), 0);
                CStockKey* pKey = pMgr->GetPoolStockKey(pLeg->GetSymbolID());
                // The braces zero whatever fields are not set below.
                COptionCalcEng::Item item {};
                item.nKind = 2;
                item.nBuy = packs[i]->GetSide(nLeg) == 'B' ? 1 : 0;
                item.dPrice = CStockMgr2::GetPriceNow(pKey, nullptr, "");
                item.nQty = 1;
                item.nCall = pLeg->m_nCallFlag;
                // The cast drops any fraction of the strike.
                item.nStrike = static_cast<int>(CStockMgr2::Str2Dbl(pLeg->m_strStrike));
                item.nDays = CStockMgr2::RemainDay(pKey);
                item.nMultiplier = 50;
                nDays = std::min(nDays, item.nDays);
                items.push_back(item);
            }
            // m_rows and m_days grow together, because the floor reads both with one index.
            m_rows.push_back(items);
            m_days.push_back(nDays);
        }
    }

    CWnd m_parent;
    CStrategyPane m_card;
    std::vector<std::vector<COptionCalcEng::Item>> m_rows;
    std::vector<int> m_days;
    double m_dPrice = 0;
    double m_dField219 = 0;
    double m_dVolatility = 0;
    int m_nStrikes = 0;
    bool m_bReady = false;
};

void BM_StrategyListDialog(benchmark::State& state)
{
    CStrategyListFixture* pFixture = CStrategyListFixture::Get(state);
    if (pFixture == nullptr)
        return;
    int nRows = 0;
    for (auto _ : state) {
        CStrategyListDlg dlg(&pFixture->m_card, &pFixture->m_parent);
        dlg.Create(IDD_STRATEGY_LIST, &pFixture->m_parent);
        // The count is read while the list window still exists, before DestroyWindow.
        nRows = dlg.GetList()->GetItemCount();
        dlg.DestroyWindow();
    }
    state.counters["rows"] = nRows;
    state.counters["strikes"] = pFixture->m_nStrikes;
}
BENCHMARK(BM_StrategyListDialog)->Unit(benchmark::kMillisecond);

// The floor: the same rows' statistics, straight from the calculator.
void BM_StrategyListStatsFloor(benchmark::State& state)
{
    CStrategyListFixture* pFixture = CStrategyListFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        for (size_t i = 0; i < pFixture->m_rows.size(); ++i) {
            const auto& items = pFixture->m_rows[i];
            // Set again for every row, so its cost is part of the floor.
            COptionCalcEng::Set_RisklessR(CStockMgr2::GetRisklessRData());
            // The pointer owns the returned statistics and frees them at the end of each row,
            // inside the timed loop.
            std::unique_ptr<COptionCalcEng::StatData> pStat(COptionCalcEng::CalcStrategyStat(
                static_cast<int>(items.size()), items.data(), pFixture->m_dPrice, pFixture->m_dField219,
                pFixture->m_dVolatility, 2.0, 1, nullptr, nullptr, true, pFixture->m_days[i], nullptr, nullptr));
            benchmark::DoNotOptimize(pStat.get());
        }
    }
    state.counters["rows"] = static_cast<double>(pFixture->m_rows.size());
}
BENCHMARK(BM_StrategyListStatsFloor)->Unit(benchmark::kMillisecond);

} // namespace
