// The holdings view over the brokerage test service on loopback: 200
// holdings from the query button to painted rows (beside the same request
// answered and read into holding records alone), and a quote of one symbol
// through the 200 rows to the repainted page (beside the bare grid
// repainting that page); and the match view's 2,000 fills from the query to
// a sort by price (beside a stable sort of the same 2,000 price texts).
#include "bench/PumpPending.h"
#include "bench/trade/TradeBenchSession.h"
#include "brokersim/BrokerSimReply.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/muTradeConstants.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/views/ViewHolding.h"
#include "trade/views/ViewMatch.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The fixture's ready check and the floor's record count both test against this number, so a page
// that is read short skips the benchmarks instead of timing less work.
const int kHoldings = 200;
// Also the first of kSymbols, so every fifth row of the page carries it: 40 of the 200 holdings
// match one quote.
const char kQuoted[] = "2330.TW";
const char* const kSymbols[] = { "2330.TW", "2317.TW", "2454.TW", "2882.TW", "2303.TW" };
const int kFills = 2000;
// Both the view's sort and the floor's texts use this column, and the floor parses it with atof,
// so it has to be the one that shows the price as a plain number.
const int kPriceColumn = 5;

// The positions page of 200 holdings, each some lots in cash.
std::string PositionsPage()
{
    std::string rows;
    // Quantities run from 1000 in row 0 to 200000 in row 199, so no holding is empty. Symbols
    // repeat every five rows, and the fixture still expects 200 records, so rows of one symbol
    // must stay separate.
    for (int i = 0; i < kHoldings; ++i)
        rows += "<Row Type='1' StockID='" + std::string(kSymbols[i % 5]) + "' StockName='' Qty0Info1='"
            + std::to_string(1000 * (i + 1))
            + "' Qty0Info2='0' Qty0Info3='0' Qty0Info4='0' Qty0Info5='0' Qty1Info1='0' Qty1Info2='0' Qty1Info3='0'"
              " Qty1Info4='0' Qty1Info5='0' Qty2Info1='0' Qty2Info2='0' Qty2Info3='0' Qty2Info4='0' Qty2Info5='0'"
              " Qty3Info1='0' Qty3Info2='0' Qty3Info3='0' Qty3Info4='0' Qty3Info5='0' Cost='' RefPrice='' AMT='' />";
    return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240614100000'><Data>" + rows
        + "</Data></Result>";
}

// The day's fills page of 2,000 fills at prices in no order.
std::string FillsPage()
{
    std::string rows;
    for (int i = 0; i < kFills; ++i) {
        char price[16];
        // 7919 and 1000 share no factor, so each run of 1000 fills takes every quarter step from
        // 500.00 to 749.75 once. Fill 0 is at 500.00, fill 1 at 729.75 (919 / 4 = 229.75), fill 2
        // at 709.50. Fills i and i + 1000 share a price, which gives the sorts ties to handle.
        std::snprintf(price, sizeof price, "%.2f", 500 + (i * 7919 % 1000) / 4.0);
        char time[16];
        // One fill a second from 09:00:00: fill 61 gets 090101000 and the last, 1999, gets
        // 093319000, so the fixed hour is enough for 2,000 fills.
        std::snprintf(time, sizeof time, "09%02d%02d000", i / 60 % 60, i % 60);
        // Order number, OID and OMID are all built from i, so no two fills share an identifier.
        rows += "<Row TDate='20240614' TT='0' StockID='" + std::string(kSymbols[i % 5]) + "' StockName='' BS='"
            + (i % 2 == 0 ? "B" : "S") + "' OT='0' AID='9801234' OrderNo='S" + std::to_string(10000 + i) + "' OID='"
            + std::to_string(i) + "' OMID='M" + std::to_string(i) + "' Price='" + price + "' Qmatched='1' MatchTime='"
            + time + "' Fee='20' Tax='0' />";
    }
    return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240614100000'><Data>" + rows
        + "</Data></Result>";
}

// One instance serves all the benchmarks here, so they share its two views and whatever rows the
// last query left in them. The constructor returns early on a failed start and leaves m_bReady
// FALSE, which Get turns into a skipped benchmark.
class CHoldingFixture {
public:
    CHoldingFixture()
    {
        if (!m_desk.m_bStarted)
            return;
        // The canned page goes in before the view exists, so any query from its start-up on is
        // answered with the 200 holdings.
        m_desk.m_session.Sim().SetReply("eRtPosition.aspx", CBrokerSimReply::Xml(PositionsPage()));
        DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
        m_pView = new CViewHolding;
        if (!m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 600), &m_desk.m_parent, 0xE900))
            return;
        m_pView->SetTradeType(0);
        m_pView->SendMessage(WM_INITIALUPDATE);
        // Handles what the initial update left in the message queue before the first query is run.
        PumpPending();
        // This query also fills the grid for the quote and repaint benchmarks, which run none of
        // their own.
        m_bReady = m_pView->RunQuery() && m_pView->GetReport()->GetRecords()->GetCount() == kHoldings;
        m_desk.m_session.Sim().SetReply("eMatch.aspx", CBrokerSimReply::Xml(FillsPage()));
        m_pMatch = new CViewMatch;
        if (!m_pMatch->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 600), &m_desk.m_parent, 0xE901))
            m_bReady = FALSE;
        m_pMatch->SetTradeType(0);
        m_pMatch->SendMessage(WM_INITIALUPDATE);
        PumpPending();
    }
    static CHoldingFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static CHoldingFixture* pFixture = new CHoldingFixture;
        // The static is built once, so a failed start is not tried again: each later benchmark
        // gets the same error.
        if (pFixture->m_bReady)
            return pFixture;
        // SkipWithError only marks the run and does not leave the function, so callers must return
        // on nullptr.
        state.SkipWithError("the holdings view did not start over the market and the brokerage");
        return nullptr;
    }

    CTradeBenchSession m_desk { 1200, 600 };
    CViewHolding* m_pView = nullptr;
    CViewMatch* m_pMatch = nullptr;
    BOOL m_bReady = FALSE;
};

void BM_HoldingQuery200(benchmark::State& state)
{
    CHoldingFixture* pFixture = CHoldingFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        if (!pFixture->m_pView->RunQuery()) {
            state.SkipWithError("the query failed");
            break;
        }
        // Paints the invalidated rows inside the timed pass; otherwise the paint would wait for a
        // message loop that does not run here.
        pFixture->m_pView->GetReport()->UpdateWindow();
    }
    state.counters["rows"] = static_cast<double>(pFixture->m_pView->GetReport()->GetRecords()->GetCount());
}
// Wall time, because CPU time of the benchmark thread would leave out the wait for the loopback
// reply.
BENCHMARK(BM_HoldingQuery200)->Unit(benchmark::kMillisecond)->UseRealTime();

// Floor: the same request answered on loopback and read into records alone.
void BM_HoldingQueryFloor(benchmark::State& state)
{
    CHoldingFixture* pFixture = CHoldingFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    const TSAccountRecord* pAccount = pFixture->m_pView->GetCurAccountData();
    ZKP_ACCOUNT_INFO account {};
    // The account block is filled once, ahead of the timing, and reused by every pass.
    if (!object || pAccount == nullptr
        || !DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '\0')) {
        state.SkipWithError("no account");
        return;
    }
    for (auto _ : state) {
        ZKP_QUERY_INFO2 info { GetActiveTradeDate(0), 1 };
        // Declared inside the loop, so each pass starts with empty pointers and its time includes
        // releasing the request, the result and the records.
        CTSPtr<ITSRequest> request;
        CTSPtr<ITSResult> result;
        CTSPtr<ITSResultHolding> holdings;
        // Each call needs what the one before it produced, and || stops at the first failure. The
        // failure values differ: 0 from the ZKP functions, a negative number from SetAccountInfo,
        // false from HandleRequest.
        if (ZKPRequest_QueryHolding(object.Get(), &request, &info) == 0 || request->SetAccountInfo(&account) < 0
            || !DealMgr()->HandleRequest(request.Get(), &result, 1, 1) || ZKPResult_QueryHolding(result.Get(), &holdings) == 0
            || holdings->GetCount() != kHoldings) {
            state.SkipWithError("the request failed");
            break;
        }
    }
}
BENCHMARK(BM_HoldingQueryFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_HoldingQuote200(benchmark::State& state)
{
    CHoldingFixture* pFixture = CHoldingFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CViewHolding* pView = pFixture->m_pView;
    // Clears any paint still pending, so the first pass is not charged for it.
    pView->GetReport()->UpdateWindow();
    for (auto _ : state) {
        // SendMessage returns only after the view has handled the quote, so the paint that follows
        // shows its effect.
        pView->SendMessage(MUT_WM_QUOTE_NOTIFY, 3, reinterpret_cast<LPARAM>(kQuoted));
        pView->GetReport()->UpdateWindow();
    }
}
BENCHMARK(BM_HoldingQuote200)->Unit(benchmark::kMicrosecond);

// Floor: the bare grid repainting its whole page, as the quote step asks of it.
void BM_HoldingPageRepaintFloor(benchmark::State& state)
{
    CHoldingFixture* pFixture = CHoldingFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CViewHolding* pView = pFixture->m_pView;
    pView->GetReport()->UpdateWindow();
    for (auto _ : state) {
        // UpdateWindow paints only an invalidated area, so without this call the passes would
        // measure nothing.
        pView->GetReport()->Invalidate(FALSE);
        pView->GetReport()->UpdateWindow();
    }
}
BENCHMARK(BM_HoldingPageRepaintFloor)->Unit(benchmark::kMicrosecond);

void BM_MatchFillAndSort2000(benchmark::State& state)
{
    CHoldingFixture* pFixture = CHoldingFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CViewMatch* pView = pFixture->m_pMatch;
    for (auto _ : state) {
        // The count must be exactly 2,000 on every pass, so a query has to replace the earlier
        // fills and not add to them. Each sort therefore starts from a newly filled list.
        if (pView->Query() != 1 || pView->GetList()->GetItemCount() != kFills) {
            state.SkipWithError("the fills were not listed");
            break;
        }
        pView->SortList(kPriceColumn, TRUE);
    }
}
BENCHMARK(BM_MatchFillAndSort2000)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same day's fills asked on loopback and read into records alone.
void BM_MatchQueryFloor(benchmark::State& state)
{
    CHoldingFixture* pFixture = CHoldingFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CTSPtr<ITSObject> object = DealMgr()->GetTSObject();
    // The account comes from the holdings view, though the fills are those the match view lists.
    const TSAccountRecord* pAccount = pFixture->m_pView->GetCurAccountData();
    ZKP_ACCOUNT_INFO account {};
    if (!object || pAccount == nullptr
        || !DealMgr()->BuildRequestAccInfo(object.Get(), &account, pAccount->m_strID, pAccount->m_strKey, '\0')) {
        state.SkipWithError("no account");
        return;
    }
    for (auto _ : state) {
        ZKP_QUERY_INFO info;
        info.nTradeType = 4;
        CTSPtr<ITSRequest> request;
        CTSPtr<ITSResult> result;
        CTSPtr<ITSResultQueryMatch> fills;
        // Same chain as in BM_HoldingQueryFloor, with the same mixed failure values.
        if (ZKPRequest_QueryMatch(object.Get(), &request, &info) == 0 || request->SetAccountInfo(&account) < 0
            || !DealMgr()->HandleRequest(request.Get(), &result, 1, 1) || ZKPResult_QueryMatch(result.Get(), &fills) == 0
            || fills->GetCount() != kFills) {
            state.SkipWithError("the request failed");
            break;
        }
    }
}
BENCHMARK(BM_MatchQueryFloor)->Unit(benchmark::kMillisecond)->UseRealTime();

// The header click's sort alone, over the 2,000 listed fills.
void BM_MatchSort2000(benchmark::State& state)
{
    CHoldingFixture* pFixture = CHoldingFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CViewMatch* pView = pFixture->m_pMatch;
    // Queried once before the loop, so the passes time the sort without the request.
    if (pView->Query() != 1) {
        state.SkipWithError("the fills were not listed");
        return;
    }
    // The direction flips on each pass; from the second on, the sort gets a list ordered the other
    // way instead of one already in place.
    bool bAscending = true;
    for (auto _ : state) {
        pView->SortList(kPriceColumn, bAscending);
        bAscending = !bAscending;
    }
}
BENCHMARK(BM_MatchSort2000)->Unit(benchmark::kMillisecond);

// Floor: a stable sort of the same 2,000 price texts by their value.
void BM_MatchSortFloor(benchmark::State& state)
{
    CHoldingFixture* pFixture = CHoldingFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CViewMatch* pView = pFixture->m_pMatch;
    if (pView->Query() != 1) {
        state.SkipWithError("the fills were not listed");
        return;
    }
    std::vector<CString> texts;
    for (int i = 0; i < pView->GetList()->GetItemCount(); ++i)
        texts.push_back(pView->GetList()->GetItemText(i, kPriceColumn));
    for (auto _ : state) {
        // A new copy each pass keeps the input in its unsorted order; the copy is part of the
        // measured time.
        std::vector<CString> sorted = texts;
        // Both texts are parsed again at every comparison, so the floor includes the
        // text-to-number cost. Equal prices keep their listed order.
        std::stable_sort(sorted.begin(), sorted.end(),
            [](const CString& a, const CString& b) { return std::atof(a) < std::atof(b); });
        // Keeps the compiler from dropping a sort whose result is not used.
        benchmark::DoNotOptimize(sorted.data());
    }
}
BENCHMARK(BM_MatchSortFloor)->Unit(benchmark::kMillisecond);

} // namespace
