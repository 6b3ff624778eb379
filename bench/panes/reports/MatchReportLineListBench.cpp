// 300 fills inserted into a full match report line list, each at the time
// of a line there, so that every insert searches the list for its repeat;
// beside 300 inserts of the same lines into a plain vector at the same places.
#include "panes/reports/MatchReportLine.h"
#include "panes/reports/MatchReportLineList.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

CMatchReportLine Line(int nTime, int nQty)
{
    char text[80];
    snprintf(text, sizeof text, "10011111111Y111100B2330  00061000%08d%14s20260105%06d00000001", nQty, "", nTime);
    CMatchReportLine line;
    line.ParseStockReport(text, 0, "RPT");
    return line;
}

struct CFixture {
    CFixture()
    {
        for (int i = 0; i < MATCHREPORT_MAX_LINES; ++i)
            full.Insert(Line(100000 + MATCHREPORT_MAX_LINES - 1 - i, 1000));
        for (int i = 0; i < MATCHREPORT_MAX_LINES; ++i)
            added.push_back(Line(100000 + i, 2000));
    }
    CMatchReportLineList full;
    std::vector<CMatchReportLine> added;
};

void BM_LineListInsertsWithRepeatSearch(benchmark::State& state)
{
    CFixture fixture;
    for (auto _ : state) {
        state.PauseTiming();
        CMatchReportLineList list;
        fixture.full.CopyFirst(MATCHREPORT_MAX_LINES, list);
        state.ResumeTiming();
        for (const CMatchReportLine& line : fixture.added)
            list.Insert(line);
        benchmark::DoNotOptimize(list.GetCount());
    }
}
BENCHMARK(BM_LineListInsertsWithRepeatSearch)->Unit(benchmark::kMicrosecond);

// The floor: the same lines into a vector of 300 at the places the list finds.
void BM_VectorInsertsAtTheSamePlaces(benchmark::State& state)
{
    CFixture fixture;
    std::vector<CMatchReportLine> held;
    CMatchReportLine line;
    for (int i = 0; fixture.full.GetLine(i, &line); ++i)
        held.push_back(line);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<CMatchReportLine> lines = held;
        state.ResumeTiming();
        for (const CMatchReportLine& added : fixture.added) {
            CString strTime;
            const int nTime = added.GetTime(strTime);
            size_t nPlace = lines.size();
            for (size_t i = 0; i < lines.size(); ++i)
                if (lines[i].GetTime(strTime) <= nTime) {
                    nPlace = i;
                    break;
                }
            lines.pop_back();
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(nPlace), added);
        }
        benchmark::DoNotOptimize(lines.size());
    }
}
BENCHMARK(BM_VectorInsertsAtTheSamePlaces)->Unit(benchmark::kMicrosecond);

}
