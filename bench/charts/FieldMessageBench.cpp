// A 4 KiB order report parsed into its field map, beside the floor of one
// strchr pass over the same text finding its separators.
#include "base/FieldMessage.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

std::string ReportText()
{
    std::string text;
    // The last field starts at byte 4063 at the latest and adds about 25, so the text ends just
    // under 4096.
    for (int n = 1; text.size() < 4096 - 32; ++n) {
        text += std::to_string(n);
        text += FIELD_MSG_VALUE;
        text += " 2330.TW order " + std::to_string(n * 37) + " ";
        text += FIELD_MSG_ITEM;
    }
    text += FIELD_MSG_PART;
    return text;
}

void BM_ParseFieldMessage(benchmark::State& state)
{
    // Built before the loop, so making the text is not timed.
    const CString strText(ReportText().c_str());
    size_t nFields = 0;
    for (auto _ : state) {
        // The map is destroyed at the end of each pass, so the time covers freeing it as well as
        // parsing.
        const std::unique_ptr<CFieldMap> pMap = ParseFieldMessage(strText);
        nFields = pMap != nullptr ? static_cast<size_t>(pMap->GetCount()) : 0;
        benchmark::DoNotOptimize(nFields);
    }
    state.counters["fields"] = static_cast<double>(nFields);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * strText.GetLength());
}
BENCHMARK(BM_ParseFieldMessage);

void BM_StrchrFloor(benchmark::State& state)
{
    const std::string text = ReportText();
    for (auto _ : state) {
        size_t nSeparators = 0;
        // Searching again from p + 1 steps past the separator just found; from p it would match
        // the same one forever.
        for (const char* p = std::strchr(text.c_str(), FIELD_MSG_ITEM); p != nullptr;
             p = std::strchr(p + 1, FIELD_MSG_ITEM))
            ++nSeparators;
        benchmark::DoNotOptimize(nSeparators);
    }
    // Bytes per pass, as in the parse benchmark, so the two throughputs compare directly.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_StrchrFloor);

} // namespace
