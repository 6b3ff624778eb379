// The strategy analysis over the simulated market's index options: a
// recalculation of an iron condor of the next month (four legs, about 4,800
// points, five curves of six series) beside as many evaluations of the
// market's option formula, and the payoff chart painted at 800 x 500 beside
// its five polylines drawn through GDI alone.
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"
#include "outside/simmarket/SimOption.h"
#include "panes/option/strategy/StrategyAnalysisDlg.h"
#include "platform/gdi/Drawing.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

// The window, the bitmap and both paint benchmarks' rectangles share this size, so the chart and
// its polyline floor cover the same area.
const int kWidth = 800;
const int kHeight = 500;

// One fixture serves all four benchmarks. Its constructor connects the market, picks and prices
// the four legs, calculates the curves once, then prepares a memory DC and the chart. The order
// matters: the legs need the market's prices, and the chart needs the calculated leg list.
struct CPayoffFixture {
    CPayoffFixture()
    {
        // The last argument of 0 keeps a platform already set in the environment; it has to be set
        // before the first window is made.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        // Six weeks before the next month's expiry.
        if (!ZNSimConnect(7, SimUtcMillis(20240603, 10 * 3600000LL)) || !StockMgr()->AddPoolStockKey("TXO00.TF", 0))
            return;
        const COptSymbolList* pMonth = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF")->GetMonth(1);
        const double dIndex = StockMgr()->GetPriceNow("TXO00.TF", nullptr);
        int nFloor = 0;
        // Entries come in pairs, the call at an even position and its put right after, so a step
        // of two visits each strike once. The last strike not above the index wins, and 0 stays
        // when there is none.
        for (int i = 0; i < pMonth->GetCount(); i += 2) {
            if (CStockMgr2::Str2Dbl(pMonth->GetAt(i)->m_strStrike) <= dIndex)
                nFloor = i;
        }
        // The condor: puts three and one strikes below bought and sold,
        // calls one and three above sold and bought.
        const struct {
            // With nFloor at 20 the entries are 15, 19, 22 and 26: a strike is two entries, and
            // the + 1 turns a call's position into its put's.
            int nEntry;
            char cSide;
        } legs[] = {{nFloor - 6 + 1, 'B'}, {nFloor - 2 + 1, 'S'}, {nFloor + 2, 'S'}, {nFloor + 6, 'B'}};
        for (const auto& leg : legs) {
            const CSymbolInfoFutOpt* pInfo = pMonth->GetAt(leg.nEntry);
            if (pInfo == nullptr || !StockMgr()->AddPoolStockKey(pInfo->GetSymbolID(), 0))
                return;
            auto pOrder = std::make_unique<COrder>();
            pOrder->m_nDeal = 2;
            pOrder->SetSymbol(pInfo->GetSymbolID());
            pOrder->SetName(pInfo->GetName());
            pOrder->SetSide(leg.cSide);
            pOrder->SetQuantity(1);
            pOrder->SetPrice(StockMgr()->GetPriceNow(pInfo->GetSymbolID(), nullptr));
            m_legs.GetLegList().AddLeg(pOrder.get());
            // AddLeg was given a bare pointer, so ownership stays here; moving the unique_ptr
            // leaves the order at the same address.
            m_orders.push_back(std::move(pOrder));
        }
        m_legs.GetLegList().SetDays(m_legs.GetLegList().GetMinRemainDays());
        m_legs.Recalculate(FALSE);
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, kWidth, kHeight, NULL, NULL);
        CClientDC screen(&m_parent);
        m_dc.CreateCompatibleDC(&screen);
        // Made from the screen's DC, since a fresh memory DC holds a monochrome bitmap and one
        // compatible with it would be monochrome too.
        m_bitmap.CreateCompatibleBitmap(&screen, kWidth, kHeight);
        m_dc.SelectObject(&m_bitmap);
        m_chart.SetModel(&m_legs.GetLegList());
        // Too few points would make the timings meaningless, so such a run counts as not started.
        m_bReady = m_legs.GetLegList().m_curve.GetPointCount() > 1000;
    }
    // Kept to the end of the process: the window system is gone before
    // static destructors would run.
    static CPayoffFixture* Get(benchmark::State& state)
    {
        // Built by whichever benchmark asks first. A failed fixture is kept as well, so every
        // later benchmark is skipped with the same error.
        static CPayoffFixture* pFixture = new CPayoffFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the condor was not priced");
        return nullptr;
    }

    int Points() { return m_legs.GetLegList().m_curve.GetPointCount(); }

    CStrategyAnalysisDlg m_legs;
    std::vector<std::unique_ptr<COrder>> m_orders;
    CWnd m_parent;
    CDC m_dc;
    CBitmap m_bitmap;
    CStrategyPLChart m_chart;
    // Stays false through each early return of the constructor.
    bool m_bReady = false;
};

void BM_StrategyRecalculateFourLegs(benchmark::State& state)
{
    CPayoffFixture* pFixture = CPayoffFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_legs.Recalculate(FALSE);
    state.counters["points"] = pFixture->Points();
    // Four legs and the list's own curve make 5.
    state.counters["curves"] = pFixture->m_legs.GetLegList().GetLegCount() + 1;
}
BENCHMARK(BM_StrategyRecalculateFourLegs)->Unit(benchmark::kMillisecond);

// The floor: the formula with its greeks once a leg and a point.
void BM_StrategyRecalculateFloorFormula(benchmark::State& state)
{
    CPayoffFixture* pFixture = CPayoffFixture::Get(state);
    if (pFixture == nullptr)
        return;
    const CStrategyLegList& legs = pFixture->m_legs.GetLegList();
    const int nPoints = pFixture->Points();
    for (auto _ : state) {
        double dSum = 0;
        for (int i = 0; i < legs.GetItemCount(); ++i) {
            const COptionCalcEng::Item& item = legs.GetItems()[i];
            for (int j = 0; j < nPoints; ++j) {
                // Prices rise by 1 a point from the first price, and days become a fraction of a
                // year: 73 days give 0.2.
                CSimOptionInput input = SimBlackInput(
                    legs.m_nFirstPrice + j, item.nStrike, item.nDays / 365.0, 0.18, item.nCall != 0 ? TRUE : FALSE);
                input.m_dRate = 0.01;
                dSum += SimOptionValues(input).m_dPrice;
            }
        }
        // Keeps the sum in use, so the compiler cannot drop the evaluations.
        benchmark::DoNotOptimize(dSum);
    }
    // With four items and 4,800 points this is 19,200 a pass.
    state.counters["evaluations"] = legs.GetItemCount() * nPoints;
}
BENCHMARK(BM_StrategyRecalculateFloorFormula)->Unit(benchmark::kMillisecond);

void BM_StrategyPayoffChartPaint(benchmark::State& state)
{
    CPayoffFixture* pFixture = CPayoffFixture::Get(state);
    if (pFixture == nullptr)
        return;
    const CRect rc(0, 0, kWidth, kHeight);
    for (auto _ : state) {
        // The fill is timed here and in the floor alike, so it does not tilt the comparison.
        pFixture->m_dc.FillSolidRect(rc, RGB(225, 245, 255));
        pFixture->m_chart.Draw(&pFixture->m_dc, rc);
    }
    state.counters["points"] = pFixture->Points();
}
BENCHMARK(BM_StrategyPayoffChartPaint)->Unit(benchmark::kMillisecond);

// The floor: the five curves' polylines alone, each in its own pen.
void BM_StrategyPayoffChartFloorPolylines(benchmark::State& state)
{
    CPayoffFixture* pFixture = CPayoffFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CStrategyLegList& legs = pFixture->m_legs.GetLegList();
    // Drawn once at the same size before the positions are read, so this benchmark does not depend
    // on the paint benchmark having run, as under a filter.
    pFixture->m_chart.Draw(&pFixture->m_dc, CRect(0, 0, kWidth, kHeight));
    // The list's own curve goes first, then one a leg; lines is filled in the same order, so index
    // c finds the matching pen below.
    std::vector<CStrategyCurve*> curves {&legs.m_curve};
    for (int i = 0; i < legs.GetLegCount(); ++i)
        curves.push_back(&legs.GetLeg(i)->m_curve);
    std::vector<std::vector<POINT>> lines;
    for (CStrategyCurve* pCurve : curves) {
        lines.emplace_back();
        // Polyline wants one contiguous array of POINT, so the positions are copied out before
        // timing starts.
        for (int j = 0; j < pCurve->GetPointCount(); ++j)
            lines.back().push_back(pCurve->GetPoint(j)->positions[0]);
    }
    for (auto _ : state) {
        pFixture->m_dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(225, 245, 255));
        for (size_t c = 0; c < lines.size(); ++c) {
            CPen pen(PS_SOLID, curves[c]->m_nWidth, curves[c]->m_crColor);
            CPen* pOld = pFixture->m_dc.SelectObject(&pen);
            ::Polyline(pFixture->m_dc.GetSafeHdc(), lines[c].data(), static_cast<int>(lines[c].size()));
            // The old pen goes back before pen is destroyed at the end of the pass, because GDI
            // does not delete a pen still selected into a DC.
            pFixture->m_dc.SelectObject(pOld);
        }
    }
    state.counters["curves"] = static_cast<double>(lines.size());
}
BENCHMARK(BM_StrategyPayoffChartFloorPolylines)->Unit(benchmark::kMillisecond);

} // namespace
