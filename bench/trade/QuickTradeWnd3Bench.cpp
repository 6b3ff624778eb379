// The variant-3 quick-trade window over the simulated market and the
// brokerage test service, on a near-month index future whose day runs from
// limit-up to limit-down in some 4,600 ticks: a quote of it to the
// repainted variant-3 ladder beside the futures ladder's own Refresh on the
// same symbol, and the price rows built from limit-up to limit-down beside
// filling an array of the same prices.
#include "bench/trade/LadderQuotes.h"
#include "bench/trade/TradeBenchSession.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/StockMgr2.h"
#include "quotedata/StockMgr.h"
#include "trade/quicktrade/QTLadderWnd.h"
#include "trade/quicktrade/QTLadderWnd3.h"
#include "trade/quicktrade/QTPriceList.h"
#include "trade/quicktrade/QuickTradeWnd.h"
#include "trade/quicktrade/QuickTradeWnd3.h"
#include "trade/viewbase/MutRepImgMgr.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>

namespace {

// Tried in this order; the fixture keeps the first one that both windows accept and that has a
// last price other than 0.
const char* const kSymbols[] = {"FITX202701.TF", "FITX*1.TF", "FITX202406.TF"};

// The key's own tick steps, as the ladders step.
class CKeyTicks : public CQTPriceSteps {
public:
    explicit CKeyTicks(CStockKey* pKey) : m_pKey(pKey) { }
    // FindLowerPrice giving back p itself means it found no step down, so the spread at p - 1 is
    // subtracted instead. With p at 100 and a spread of 1 at 99, the result is 99, and a walk down
    // the prices keeps moving.
    int StepDown(int p) const override
    {
        const int n = m_pKey->FindLowerPrice(p);
        return n != p ? n : p - m_pKey->FindSpread(p - 1, NULL);
    }
    int StepUp(int p) const override { return m_pKey->FindUpperPrice(p); }
    int StepDown1(int p) const override { return m_pKey->FindLowerPrice1(p); }
    int StepUp1(int p) const override { return m_pKey->FindUpperPrice1(p); }

private:
    // Borrowed from the ladder's key pool, so this object must not outlive the key.
    CStockKey* m_pKey;
};

// The measured window and the floor's window, side by side on one parent and on the same symbol.
// Any step of the constructor that fails returns early and leaves m_bReady FALSE, which Get turns
// into a skipped benchmark.
class CLadder3Fixture {
public:
    CLadder3Fixture() : m_session(900, 700)
    {
        // The manager's window is made only if none exists yet, and only after the session has
        // started.
        if (!m_session.m_bStarted || (StockMgr()->GetSafeHwnd() == NULL && !StockMgr()->Create(nullptr, 0)))
            return;
        if (!m_wnd.Create(&m_session.m_parent, CRect(0, 0, 470, 640), 6631)
            || !m_floor.Create(&m_session.m_parent, CRect(470, 0, 900, 640), 6631))
            return;
        CTradeBarSetting3 setting;
        m_wnd.ApplySettings(&setting, FALSE);
        for (const char* pszSymbol : kSymbols) {
            // Set before the test below, because Key() looks the symbol up by this member.
            m_strSymbol = pszSymbol;
            if (m_wnd.ChangeSymbol(pszSymbol, 1) && m_floor.ChangeSymbol(pszSymbol, 1) && Key() != nullptr
                && Key()->GetField(MU_FIELD_LAST) != 0)
                break;
            // Emptied after each refused name, so an empty string after the loop means that none
            // of them worked.
            m_strSymbol.Empty();
        }
        if (m_strSymbol.IsEmpty())
            return;
        // The limits arrive with the next refresh after the first build.
        m_wnd.GetLadder()->Refresh();
        // The first full paint is done here, so that it does not fall into the first timed quote.
        m_wnd.GetLadder()->GetGrid()->UpdateWindow();
        m_bReady = TRUE;
    }
    static CLadder3Fixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process, its windows going while the window
        // system still stands.
        static CLadder3Fixture* pFixture = nullptr;
        if (pFixture == nullptr) {
            pFixture = new CLadder3Fixture;
            // Exit handlers run in reverse order of registration. Registering after the
            // constructor makes this one run before any handler registered during construction.
            // The lambda needs no capture because pFixture is static.
            std::atexit([] {
                pFixture->m_wnd.DestroyWindow();
                pFixture->m_floor.DestroyWindow();
                ::DestroyWindow(StockMgr()->GetSafeHwnd());
            });
        }
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the variant-3 window did not start over the market");
        return nullptr;
    }
    CStockKey* Key() { return m_wnd.GetLadder()->GetKeyPool()->GetPoolStockKey(m_strSymbol); }

    CTradeBenchSession m_session;
    CQuickTradeWnd3 m_wnd;
    CQuickTradeWnd m_floor;
    CString m_strSymbol;
    BOOL m_bReady = FALSE;
};

// Each quote handed on by DELIVER.
template <class TDeliver>
void RunQuotes(benchmark::State& state, TDeliver deliver)
{
    CLadder3Fixture* pFixture = CLadder3Fixture::Get(state);
    if (pFixture == nullptr)
        return;
    // The quotes are made for the key of the variant-3 window in both benchmarks, so the floor is
    // fed from the same source.
    RunLadderQuotes(state, pFixture->Key(), [&](ZNSymbolNotify& record) { deliver(pFixture, record); });
    state.counters["rows"] = pFixture->m_wnd.GetLadder()->GetPriceList().GetRowCount();
}

void BM_QuoteToRepaintedLadder3(benchmark::State& state)
{
    RunQuotes(state, [](CLadder3Fixture* pFixture, ZNSymbolNotify& record) {
        // SendMessage returns only after the window has handled the quote, so the paint that
        // follows already shows its effect.
        pFixture->m_wnd.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
        pFixture->m_wnd.GetLadder()->GetGrid()->UpdateWindow();
    });
}
BENCHMARK(BM_QuoteToRepaintedLadder3)->Unit(benchmark::kMicrosecond);

void BM_LadderRefreshFloor(benchmark::State& state)
{
    RunQuotes(state, [](CLadder3Fixture* pFixture, ZNSymbolNotify& record) {
        // The quote goes straight to the key in the floor ladder's pool, without passing through
        // the window's message handling. It must come before Refresh, which would otherwise draw
        // the previous quote.
        pFixture->m_floor.GetLadder()->GetKeyPool()->GetPoolStockKey(pFixture->m_strSymbol)->OnZNSDataNotify(
            ZNS_SymbolTick, &record);
        pFixture->m_floor.GetLadder()->Refresh();
        pFixture->m_floor.GetLadder()->GetGrid()->UpdateWindow();
    });
}
BENCHMARK(BM_LadderRefreshFloor)->Unit(benchmark::kMicrosecond);

QTLADDERQUOTE LimitsOf(CStockKey* pKey)
{
    QTLADDERQUOTE quote;
    quote.nUp = pKey->GetField(MU_FIELD_LIMITUP);
    quote.nDown = pKey->GetField(MU_FIELD_LIMITDOWN);
    quote.nCurrent = pKey->GetField(MU_FIELD_LAST);
    return quote;
}

void BM_BuildPriceRows(benchmark::State& state)
{
    CLadder3Fixture* pFixture = CLadder3Fixture::Get(state);
    if (pFixture == nullptr)
        return;
    // The limits and the key are read once before the loop, so each pass builds from the same
    // input and the timing covers only clearing and building.
    const QTLADDERQUOTE quote = LimitsOf(pFixture->Key());
    const CKeyTicks ticks(pFixture->Key());
    CQTPriceList prices;
    for (auto _ : state) {
        prices.Clear();
        prices.Build(quote, ticks, FALSE);
        // Keeps the compiler from dropping the build as unused work.
        benchmark::DoNotOptimize(prices.GetPrices().data());
    }
    // Read after the loop, so it is the row count of the last build; clearing on each pass keeps
    // rows from adding up.
    state.counters["rows"] = prices.GetRowCount();
}
BENCHMARK(BM_BuildPriceRows)->Unit(benchmark::kMicrosecond);

void BM_FillPriceArrayFloor(benchmark::State& state)
{
    CLadder3Fixture* pFixture = CLadder3Fixture::Get(state);
    if (pFixture == nullptr)
        return;
    CQTPriceList built;
    built.Build(LimitsOf(pFixture->Key()), CKeyTicks(pFixture->Key()), FALSE);
    // A reference into built, which therefore has to stay alive and unchanged through the loop.
    // The tick search is done once, above, and only the copying of its prices is timed.
    const std::vector<int>& source = built.GetPrices();
    CArray<int, int> prices;
    for (auto _ : state) {
        prices.RemoveAll();
        for (int nPrice : source)
            prices.Add(nPrice);
        benchmark::DoNotOptimize(prices.GetData());
    }
    state.counters["rows"] = static_cast<double>(source.size());
}
BENCHMARK(BM_FillPriceArrayFloor)->Unit(benchmark::kMicrosecond);

} // namespace
