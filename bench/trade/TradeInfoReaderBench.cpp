// ReadInfoData over a 2,000-row result of four attributes, three of them
// taken. Floor from the same run: pugixml's parse of the same text alone.
#include "trade/TradeInfoReader.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <string>

namespace {

constexpr int kRows = 2000;

// OID is the one row with 0 in its last place, which makes it the attribute of the four that is
// not taken.
const INFO_FIELD kFields[] = {
    {0, "OrderNo", 1, 1},
    {1, "OID", 1, 0},
    {2, "Code", 1, 1},
    {3, "CodeMsg", 1, 1},
    {4, "", 0, 0},
};

const std::string& ResultText()
{
    // Built once and kept, so both benchmarks read the very same text. Row 3 has OrderNo='A3' and
    // OID='21'.
    static const std::string text = [] {
        std::string xml = "<Info><Data>";
        for (int i = 0; i < kRows; ++i)
            xml += "<Row OrderNo='A" + std::to_string(i) + "' OID='" + std::to_string(i * 7)
                + "' Code='0' CodeMsg='委託成功'/>";
        return xml + "</Data></Info>";
    }();
    return text;
}

void BM_ReadInfoData(benchmark::State& state)
{
    for (auto _ : state) {
        // The array holds bare pointers and frees none of them, so each round deletes its own rows
        // below, within the measured time.
        CPtrArray rows;
        benchmark::DoNotOptimize(ReadInfoData(ResultText().c_str(), kFields, rows));
        for (INT_PTR i = 0; i < rows.GetSize(); ++i)
            delete static_cast<CStringArray*>(rows[i]);
    }
    state.counters["rows"] = kRows;
}

void BM_FloorPugiParse(benchmark::State& state)
{
    for (auto _ : state) {
        // The document is local to the round, so giving back its tree is timed as well.
        pugi::xml_document doc;
        benchmark::DoNotOptimize(doc.load_string(ResultText().c_str()));
    }
}

} // namespace

BENCHMARK(BM_ReadInfoData)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FloorPugiParse)->Unit(benchmark::kMillisecond);
