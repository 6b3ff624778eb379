// A header sort of a user list of 2,000 symbol rows in 20 sections, each
// row's key fetched and the section sorted by itself, the tiles handed the
// new order; beside the floor of std::sort of the same rows by their keys.
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "panes/quote/QuoteRow.h"

#include "bench/panes/quote/BenchQuotePane.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int kSections = 20;
const int kRowsPerSection = 100;
const int kLastField = 48;

// Builds one comma-separated list string in which each section opens with a "SectionN:" entry
// followed by its 100 symbols, as in "Section0:,A,B,...,Section1:,...".
std::string SectionedCodes()
{
    std::vector<std::string> symbols;
    std::string all = kBenchCodes;
    for (size_t nAt = 0; nAt < all.size();) {
        // The last symbol has no comma after it: find then gives npos, min turns that into the
        // string's length, and nAt ends one past it, which stops the loop.
        const size_t nComma = std::min(all.find(',', nAt), all.size());
        symbols.push_back(all.substr(nAt, nComma - nAt));
        nAt = nComma + 1;
    }
    std::string codes;
    for (int s = 0; s < kSections; ++s) {
        codes += "Section" + std::to_string(s) + ":";
        // The index runs on across sections, so section 3 starts at symbol 300, and the modulo
        // starts over from the first symbol when the codes run out.
        for (int r = 0; r < kRowsPerSection; ++r)
            codes += "," + symbols[static_cast<size_t>(s * kRowsPerSection + r) % symbols.size()];
        codes += s + 1 < kSections ? "," : "";
    }
    return codes;
}

// Looks at the first section only: row 0 is its header, rows 1 to 100 its symbols. The caller must
// pass at least 101 rows.
BOOL IsSectionDescending(const std::vector<CQuoteRow>& rows)
{
    for (size_t i = 2; i <= kRowsPerSection; ++i) {
        if (rows[i - 1].dSortValue < rows[i].dSortValue)
            return FALSE;
    }
    // Keys that are all equal would pass the loop without any sort, so the first and last must
    // also differ.
    return rows[1].dSortValue != rows[kRowsPerSection].dSortValue;
}

struct CSortFixture : CBenchPaneHost {
    CSortFixture()
    {
        const std::string codes = SectionedCodes();
        if (!Start(600, 800, [&](CStockMgr& hub, CQuoteModeData& data) {
                hub.GetSymbolListMgr()->AddSymbolList("U_BENCH", 1, "bench", codes.c_str(), FALSE);
                CListID id;
                id.SetData(1, "U_BENCH", 0);
                data.SetListID(id);
                data.m_nSortColumn = kLastField;
                data.m_nAscending = 1;
            }))
            return;
        // Each section adds a header row to its 100 symbols: 20 * 101 = 2,020 rows.
        m_bReady = m_pPane->GetRows().size() == static_cast<size_t>(kSections * (kRowsPerSection + 1));
    }
    static CSortFixture* Get(benchmark::State& state)
    {
        // Built once and shared by both benchmarks, however often the library calls them, and
        // never deleted, so no window is torn down at exit.
        static CSortFixture* pFixture = new CSortFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the pane did not start on 2,000 rows in 20 sections");
        return nullptr;
    }

    BOOL m_bReady = FALSE;
};

void BM_SortByFieldTwoThousandRows(benchmark::State& state)
{
    CSortFixture* pFixture = CSortFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_pPane->SortByField(kLastField, FALSE);
    if (!IsSectionDescending(pFixture->m_pPane->GetRows()))
        state.SkipWithError("the rows were not sorted");
}
BENCHMARK(BM_SortByFieldTwoThousandRows)->Unit(benchmark::kMillisecond);

// The same rows, their keys already read, back in list order before each pass.
void BM_SortRowsFloor(benchmark::State& state)
{
    CSortFixture* pFixture = CSortFixture::Get(state);
    if (pFixture == nullptr)
        return;
    // This sort is here to fill dSortValue in the rows; the copy is then put back in list order by
    // nListPos with its keys kept.
    pFixture->m_pPane->SortByField(kLastField, FALSE);
    std::vector<CQuoteRow> listOrder = pFixture->m_pPane->GetRows();
    std::sort(listOrder.begin(), listOrder.end(),
        [](const CQuoteRow& a, const CQuoteRow& b) { return a.nListPos < b.nListPos; });
    std::vector<CQuoteRow> rows;
    for (auto _ : state) {
        state.PauseTiming();
        // Without this copy, each pass after the first would sort rows already in order.
        rows = listOrder;
        state.ResumeTiming();
        SortQuoteRowSections(rows, 1, FALSE);
    }
    if (!IsSectionDescending(rows))
        state.SkipWithError("the rows were not sorted");
}
BENCHMARK(BM_SortRowsFloor)->Unit(benchmark::kMillisecond);

} // namespace
