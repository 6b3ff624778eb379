// A batch cancel at the order desk, from the request's form to its answer,
// by the rows it holds (up to the desk's bound of 1000): each row's cells
// and order are found once, so the time grows with the rows alone. The
// orders it cancels are placed before each run, outside the timing, as
// resting buys of one account in a market in session.
#include "brokersim/BrokerSimBook.h"
#include "brokersim/BrokerSimMarket.h"
#include "brokersim/BrokerSimOrderDesk.h"
#include "brokersim/BrokerSimRequest.h"
#include "outside/simmarket/SimCalendar.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

const char kAccount[] = "9801234";

CBrokerSimRequest Batch(const char* page, const std::vector<std::string>& rows)
{
    CBrokerSimRequest request;
    request.strPage = page;
    request.form.emplace_back("u0", kAccount);
    request.form.emplace_back("p0", std::to_string(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i)
        request.form.emplace_back("p" + std::to_string(i + 1), rows[i]);
    return request;
}

void BM_BatchCancel(benchmark::State& state)
{
    const size_t nRows = static_cast<size_t>(state.range(0));
    LONGLONG nOpen = 0;
    if (!SimParseLocalMinute("202612281000", &nOpen)) {
        state.SkipWithError("no market time");
        return;
    }
    CBrokerSimMarket market;
    market.SetClock(nOpen, 0);
    // Buys at 1 rest all day.
    const std::vector<std::string> buys(nRows, kAccount + std::string("|0|0|0|B|2330.TW|1|0|1"));
    for (auto _ : state) {
        state.PauseTiming();
        // A desk of its own each run: the account holds only the batch's orders.
        auto book = std::make_unique<CBrokerSimBook>(market);
        auto desk = std::make_unique<CBrokerSimOrderDesk>(market, *book);
        desk->Answer(Batch("eMultiOrder.aspx", buys));
        std::vector<std::string> cancels;
        for (const CBrokerSimOrderDesk::Order& order : desk->GetOrders(kAccount))
            cancels.push_back(kAccount + std::string("|||||") + order.strOrderNo);
        if (cancels.size() != nRows) {
            state.SkipWithError("the batch was not placed whole");
            return;
        }
        CBrokerSimRequest cancel = Batch("eMultiCancelOrder.aspx", cancels);
        state.ResumeTiming();
        benchmark::DoNotOptimize(desk->Answer(cancel));
        state.PauseTiming();
        desk.reset();
        book.reset();
        state.ResumeTiming();
    }
    state.SetComplexityN(static_cast<int64_t>(nRows));
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations() * nRows));
}

} // namespace

BENCHMARK(BM_BatchCancel)->Arg(100)->Arg(1000)->Complexity(benchmark::oN)->Unit(benchmark::kMicrosecond);
