// Securities orders: round trips a second against the brokerage test service
// on loopback, and the connector's own CPU per request (form, parsing a
// 50-row reply into result XML) without the wait; beside them the combined
// order-and-trade query's (200 orders of 3 actions, 50 fills and 30
// positions into the mirror) over the floor of parsing its reply alone.
#include "bench/connector/LoopbackGateway.h"
#include "connector/TradeResult.h"
#include "connector/XMLParser_MultiOrder.h"
#include "connector/XMLParser_QueryTrade.h"
#include "platform/kernel/AppPaths.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <string>

namespace {

// Builds a canned order reply of nCount rows. Rows differ only in OrderNo and OID, so Rows(2)
// carries A10000 with OID 0 and A10001 with OID 1. The CPU benchmark parses 50 rows and the round
// trip is answered with one. The status text is written as character references, which keeps the
// reply plain ASCII under its big5 declaration.
std::string Rows(int nCount)
{
    std::string rows;
    for (int i = 0; i < nCount; ++i)
        rows += "<Row OrderNo='A" + std::to_string(10000 + i) + "' TDate='20230420' OID='" + std::to_string(i)
            + "' Mode='1' State='30' Qoriginal='5000' Qcurrent='3000' Qnext='4000' Qmatched='1000' "
              "CreateTime='20230420 093045123' UpdateTime='20230420 093046' Code='0' CodeMsg='&#x6210;&#x529F;' />";
    return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20230420093045'><Data>" + rows + "</Data></Result>";
}

void FillRow(TSParamRows& rows)
{
    CStringArray& row = rows.AddRow();
    // Cells are told apart by position alone, so their order and number must stay as they are. The
    // ninth is spelled as raw bytes, so the encoding of this source cannot change it.
    for (const char* cell : { "9801234", "0", "0", "1", "2330", "2", "1", "550", "\xA5\x78\xBF\x6E", "CID7" })
        row.Add(cell);
}

void BM_OrderOwnCpu(benchmark::State& state)
{
    // Built once before the loop, so that making the reply is not measured.
    const CString reply = Rows(50).c_str();
    for (auto _ : state) {
        CXMLParser_MultiOrder batch;
        // Declared before the result that is given its address, and so destroyed after it. Both
        // are new in each pass, so no records carry over.
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        TSParamRows rows;
        FillRow(rows);
        CString body;
        // The form only lands in body and is not sent; the prepared reply takes the place of a
        // server's answer.
        batch.BuildParams(2, NULL, NULL, &rows, &result, TRUE, body);
        batch.ParseReply(reply, &result);
        CString xml = result.GetXml();
        benchmark::DoNotOptimize(xml.GetLength());
    }
}
BENCHMARK(BM_OrderOwnCpu);

// Three Data blocks told apart by Type: 0 holds the orders, 1 the fills and 2 the positions.
std::string TradeReply()
{
    std::string orders;
    for (int i = 0; i < 200; ++i) {
        const std::string number = std::to_string(10000 + i);
        // The seconds are 10 + i % 50, which stays within 10 to 59: order 49 gets 59 and order 50
        // starts again at 10. They are thus two digits and valid in every row.
        orders += "<Row TDate='20230420' TT='0' StockID='2330.TW' BS='B' OT='0' PriceType='0' Price='550' "
                  "Qoriginal='5' OrderNo='A" + number + "' Qmatched='1' Qnext='4' CanCancel='Y' CanModify='Y' "
                  "CreateTime='20230420 0930" + std::to_string(10 + i % 50) + "123' State='30' Code='0' OID='"
            + number + "' AID='9801234' Qcurrent='4' UpdateTime='20230420 093100' ConfirmTime='20230420 093001'>"
                       "<Detail>";
        // Three actions under each order make 600 Subrow elements in all, each repeating its
        // parent's order number.
        for (const char* action : { "0", "3", "5" })
            orders += std::string("<Subrow Action='") + action
                + "' CreateTime='20230420 093000' Qcancel='0' Qcurrent='4' TDate='20230420' StockID='2330.TW' "
                  "BS='B' Price='550' Qmatched='1' OrderNo='A" + number + "' ConfirmTime='20230420 093001' />";
        orders += "</Detail></Row>";
    }
    std::string fills;
    // Fills reuse the numbers of the first 50 orders, A10000 to A10049, so each belongs to an
    // order in the first block. With i below 50 the seconds need no modulo here.
    for (int i = 0; i < 50; ++i)
        fills += "<Row TDate='20230420' TT='0' StockID='2330.TW' BS='B' OT='0' Price='550' Qmatched='1000' "
                 "OrderNo='A" + std::to_string(10000 + i) + "' MatchTime='0930" + std::to_string(10 + i) +
                 "' AID='9801234' OMID='" + std::to_string(i) + "' />";
    std::string positions;
    for (int i = 0; i < 30; ++i)
        positions += "<Row Type='1' StockID='" + std::to_string(1101 + i) + ".TW' Qty0Info1='3000' Qty0Info4='1000' "
                     "Qty0Info5='500' Qty2Info1='100' Qty2Info4='30' Qty2Info5='50' Cost='5' RefPrice='10' AMT='7' />";
    return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20230420093045'><Data Type='0'>" + orders
        + "</Data><Data Type='1'>" + fills + "</Data><Data Type='2'>" + positions + "</Data></Result>";
}

void BM_TradeQueryOwnCpu(benchmark::State& state)
{
    const CString reply = TradeReply().c_str();
    for (auto _ : state) {
        CXMLParser_QueryTrade query;
        MirrorResult mirror;
        CTradeResult result;
        result.SetMirror(&mirror);
        // Unlike the order benchmark, no form is built, so the time is that of parsing, filling
        // the mirror and writing the XML.
        query.ParseReply(reply, &result);
        CString xml = result.GetXml();
        benchmark::DoNotOptimize(xml.GetLength());
        benchmark::DoNotOptimize(mirror.m_records.GetSize());
    }
}
BENCHMARK(BM_TradeQueryOwnCpu)->Unit(benchmark::kMillisecond);

// The floor: pugixml parsing the same reply and nothing more.
void BM_TradeQueryParseFloor(benchmark::State& state)
{
    const std::string reply = TradeReply();
    for (auto _ : state) {
        pugi::xml_document document;
        // load_buffer parses a private copy and leaves the reply intact, so the same text serves
        // every pass. Freeing the document's tree is part of the time.
        benchmark::DoNotOptimize(document.load_buffer(reply.data(), reply.size()));
    }
}
BENCHMARK(BM_TradeQueryParseFloor)->Unit(benchmark::kMillisecond);

void BM_OrderRoundTrip(benchmark::State& state)
{
    CBrokerSim sim;
    if (!sim.Start()) {
        state.SkipWithError("brokersim did not start");
        return;
    }
    // Set before the gateway is started, so the first order already finds its answer.
    sim.SetReply("eOrder.aspx", CBrokerSimReply::Xml(Rows(1)));
    ITSGateway* pGateway = StartLoopbackGateway(sim, state);
    // The helper has already marked the benchmark as skipped.
    if (pGateway == NULL)
        return;
    TSAccountList accounts;
    for (auto _ : state) {
        TSParamRows rows;
        FillRow(rows);
        CString result;
        if (pGateway->Request(2, 1, &accounts, NULL, &rows, NULL, &result, NULL) != 1) {
            state.SkipWithError("order failed");
            // SkipWithError does not leave a range-based loop by itself, so the break is needed;
            // Term below still runs.
            break;
        }
        sim.ClearRequests();
    }
    state.SetItemsProcessed(state.iterations());
    pGateway->Term();
}
// Real time makes the wait for the reply count. By default the rate would come from this thread's
// CPU time, which leaves that wait out.
BENCHMARK(BM_OrderRoundTrip)->UseRealTime();

} // namespace
