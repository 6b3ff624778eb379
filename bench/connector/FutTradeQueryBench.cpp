// The futures day in one answer against the brokerage test service on
// loopback, 300 orders of three actions each, 100 fills, 20 positions and
// their totals: the CPU the connector's thread spends on one request (form,
// transfer, parsing into the mirror's records), and beside it the floor,
// pugixml reading the same reply alone.
#include "bench/ThreadCpuSeconds.h"
#include "bench/connector/LoopbackGateway.h"
#include "outside/ZKProxy2/include/MirrorResult.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdio>
#include <string>

namespace {

// Measures the connector's thread on a full day's query, served by a local simulator with a reply
// generated once from these counts. The first benchmark makes the request through the gateway and
// checks how many records reached the mirror; the second only parses the same text with pugixml.
// The counts feed both the reply and that check.
const int kOrders = 300;
const int kFills = 100;
const int kPositions = 20;

// Puts the rows into four Data blocks: orders, fills, and the same position rows twice, as types 2
// and 3.
std::string Reply()
{
    std::string orders;
    char row[512];
    for (int i = 0; i < kOrders; ++i) {
        // The row number becomes a time from 09:00:00 on, one second apart: i = 299 gives 090459.
        // snprintf cuts off what exceeds the 512 bytes, so a longer row needs a larger buffer.
        std::snprintf(row, sizeof(row),
            "<Row TDate='20261231' AID='F1' OID='%d' OrderNo='F%04d' ProductType='0' CommID='FITX202701' BS='B'"
            " PriceType='2' Price='22000' CreateTime='20261231 %02d%02d%02d' Cond='R' Offset='0' Qoriginal='3'"
            " Qcurrent='2' Qmatched='1' CanCancel='Y' CanModify='Y' State='30' Code='0' Source='W'><Detail>",
            i, i, 9 + i / 3600, i / 60 % 60, i % 60);
        orders += row;
        // The three actions sit inside their order's Detail element and are not counted as records
        // by the check below.
        for (int a = 0; a < 3; ++a) {
            std::snprintf(row, sizeof(row),
                "<Subrow Action='%d' CreateTime='20261231 093000' ODID='%d' CommID='FITX202701' BS='B'"
                " PriceMatch='22000' QtyMatch='1' Qcurrent='2' Qcancel='0' OrderNo='F%04d' />",
                a == 0 ? 0 : a == 1 ? 3 : 5, a, i);
            orders += row;
        }
        orders += "</Detail></Row>";
    }
    std::string fills;
    for (int i = 0; i < kFills; ++i) {
        std::snprintf(row, sizeof(row),
            "<Row TDate='20261231' AID='F1' OID='%d' OrderNo='F%04d' CommID='FITX202701' BS='B' PriceMatch='22000'"
            " QtyMatch='1' MatchTime='%06d' OMID='%d' Fee='50' Tax='20' />",
            i, i, 90000 + i, i);
        fills += row;
    }
    std::string positions;
    for (int i = 0; i < kPositions; ++i) {
        // Names run down from C20 to C01, so the positions arrive in reverse order of name.
        std::snprintf(row, sizeof(row),
            "<Row ProductType='%d' CommID='C%02d' BS='B' Qty='2' AvgPrice='22000' Gain='100' Deposit='184000' />",
            i % 4, kPositions - i);
        positions += row;
    }
    return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20261231093045'><Data Type='0'>" + orders
        + "</Data><Data Type='1'>" + fills + "</Data><Data Type='2'>" + positions + "</Data><Data Type='3'>"
        + positions + "</Data></Result>";
}

void BM_FutTradeQueryOwnCpu(benchmark::State& state)
{
    CBrokerSim sim;
    if (!sim.Start()) {
        state.SkipWithError("brokersim did not start");
        return;
    }
    sim.SetReply("efQueryTrade.aspx", CBrokerSimReply::Xml(Reply()));
    ITSGateway* pGateway = StartLoopbackGateway(sim, state);
    if (pGateway == NULL)
        return;
    pGateway->SetCapabilities(2);
    TSAccountList accounts;
    for (auto _ : state) {
        TSParamRows rows;
        MirrorResult mirror;
        CString result;
        // Only Request lies between the two readings; making the mirror and clearing the simulator
        // stay outside. Thread CPU time leaves out waiting for the reply and the work of other
        // threads.
        double dStart = ThreadCpuSeconds();
        int nAnswer = pGateway->Request(4, 30, &accounts, NULL, &rows, NULL, &result, &mirror);
        state.SetIterationTime(ThreadCpuSeconds() - dStart);
        // Expects 300 + 100 + 2 * 20 = 440 records, so a partly parsed answer fails the run
        // instead of passing as a fast one. The break still leads to Term below.
        if (nAnswer != 1 || mirror.m_records.GetSize() != kOrders + kFills + 2 * kPositions) {
            state.SkipWithError("the query failed");
            break;
        }
        sim.ClearRequests();
    }
    pGateway->Term();
}
// UseManualTime makes the library report the times given to SetIterationTime instead of its own
// clock.
BENCHMARK(BM_FutTradeQueryOwnCpu)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_FutTradeQueryParseFloor(benchmark::State& state)
{
    const std::string reply = Reply();
    for (auto _ : state) {
        // Created inside the loop, so releasing the tree counts as well. This loop runs on the
        // library's own timing, not on ThreadCpuSeconds.
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_string(reply.c_str()));
    }
}
BENCHMARK(BM_FutTradeQueryParseFloor)->Unit(benchmark::kMillisecond);

} // namespace
