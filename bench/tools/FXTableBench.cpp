// The FX table of 20 currencies (21 x 21 cells): one currency's update
// beside the 42 cell computations it makes, and a whole draw at 1280 x 800
// beside 441 filled rectangles and their texts straight through the DC.
#include "outside/muStock/StockKey.h"
#include "tools/FXRateTable.h"
#include "tools/FXTableWnd.h"

#include "bench/BenchDesk.h"
#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// The first two benchmarks work on CRates, a rate table without a window, and each builds its own.
// The other two share one CTableFixture, which opens the table window on a simulated market and
// prepares a memory bitmap of 1280 x 800. Both draw into that bitmap, and the floor takes its cell
// size from the window, so the fixture must have settled the size first.
const int kCurrencies = 20;
const int kSize = kCurrencies + 1;

// A quote whose sides move on every read of the bid, so that each update
// changes texts.
class CMovingQuoteKey : public CStockKey {
public:
    explicit CMovingQuoteKey(double dBase) : m_dBase(dBase) {}
    // A read of field 49 advances the step, which cycles through 0 to 0.006; field 50 stays 0.01
    // above at the same step. With a base of 0.2 the first read of 49 gives "0.2010" and a
    // following read of 50 gives "0.2110". The counter is mutable because the method is const.
    int GetFieldString(int nFieldID, CString& strText, int) const override
    {
        if (nFieldID == 49)
            ++m_nReads;
        const double dStep = (m_nReads % 7) * 0.001;
        strText.Format("%.4f", nFieldID == 50 ? m_dBase + 0.01 + dStep : m_dBase + dStep);
        return 0;
    }

private:
    double m_dBase;
    mutable int m_nReads = 0;
};

// m_owned holds the keys and m_keys only points to them; they stay in place when the vector grows,
// since just the unique_ptrs move. m_table comes last, so it is destroyed before the keys and
// flags it was built from.
struct CRates {
    CRates()
    {
        for (int i = 0; i < kCurrencies; ++i) {
            m_owned.push_back(std::make_unique<CMovingQuoteKey>(0.2 + i * 2.1));
            m_keys.Add(m_owned.back().get());
            // Both flags occur: 7 currencies get "f" and 13 get "t".
            m_flags.Add(i % 3 == 0 ? "f" : "t");
        }
        m_table.Build(&m_keys, &m_flags, kSize);
    }
    std::vector<std::unique_ptr<CMovingQuoteKey>> m_owned;
    CPtrArray m_keys;
    CStringArray m_flags;
    CFXRateTable m_table;
};

void BM_UpdateCurrency(benchmark::State& state)
{
    CRates rates;
    for (auto _ : state)
        benchmark::DoNotOptimize(rates.m_table.UpdateCurrency(&rates.m_keys, 7, &rates.m_flags));
}
BENCHMARK(BM_UpdateCurrency);

void BM_UpdateCurrencyFloor42Cells(benchmark::State& state)
{
    CRates rates;
    CString strText;
    for (auto _ : state) {
        // Row and column 7 in full: 21 * 2 = 42 computations, with cell (7, 7) done twice.
        for (int i = 0; i < kSize; ++i) {
            benchmark::DoNotOptimize(rates.m_table.ComputeCell(&rates.m_keys, i, 7, strText, &rates.m_flags));
            benchmark::DoNotOptimize(rates.m_table.ComputeCell(&rates.m_keys, 7, i, strText, &rates.m_flags));
        }
    }
}
BENCHMARK(BM_UpdateCurrencyFloor42Cells);

class CListedTable : public CFXTableWnd {
public:
    // Two symbols alternate, ten entries of each, so the list has the full length with only two
    // distinct quotes behind it.
    BOOL GetCurrencyList(CStringArray& symbols, CStringArray& flags) override
    {
        symbols.RemoveAll();
        flags.RemoveAll();
        for (int i = 0; i < kCurrencies; ++i) {
            symbols.Add(i % 2 == 0 ? "TWD.FX" : "JPY.FX");
            flags.Add("t");
        }
        return TRUE;
    }
};

struct CTableFixture {
    CTableFixture()
    {
        // The title and header texts of the language pack.
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        char folder[] = "/tmp/zul-fxbench-XXXXXX";
        m_bReady = StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub)
            && m_table.Create(NULL, "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1280, 800), m_desk.Parent(), 1);
        if (!m_bReady)
            return;
        // Smaller sizes until all 21 x 21 cells show at 1280 x 800.
        for (int i = 0; i < 15 && (m_table.GetLastShownRow() < kCurrencies || m_table.GetLastShownColumn() < kCurrencies);
             ++i)
            m_table.SendMessage(WM_COMMAND, 6106, 0);
        CClientDC screen(&m_table);
        // The bitmap is made from the screen DC because a fresh memory DC holds a monochrome
        // bitmap, and one compatible with it would have no colours.
        m_bReady = m_dc.CreateCompatibleDC(&screen) && m_bitmap.CreateCompatibleBitmap(&screen, 1280, 800);
        if (m_bReady)
            m_dc.SelectObject(&m_bitmap);
    }
    static CTableFixture* Get(benchmark::State& state)
    {
        static CTableFixture* pFixture = new CTableFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the table window did not open");
        return nullptr;
    }
    CBenchDesk m_desk;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CListedTable m_table;
    CDC m_dc;
    CBitmap m_bitmap;
    bool m_bReady = false;
};

void BM_DrawTable(benchmark::State& state)
{
    CTableFixture* pFixture = CTableFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CFXTableWnd& table = pFixture->m_table;
    const CRect rc(0, 0, 1280, 800);
    for (auto _ : state)
        table.DrawTable(&pFixture->m_dc, rc);
    // Last index plus one, so 21 and 21 mean that the draw covered the same 441 cells as the
    // floor.
    state.counters["shown_rows"] = table.GetLastShownRow() + 1;
    state.counters["shown_columns"] = table.GetLastShownColumn() + 1;
}
BENCHMARK(BM_DrawTable)->Unit(benchmark::kMicrosecond);

void BM_DrawTableFloor441Cells(benchmark::State& state)
{
    CTableFixture* pFixture = CTableFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CDC& dc = pFixture->m_dc;
    const int cw = pFixture->m_table.GetColumnWidth();
    const int rh = pFixture->m_table.GetRowHeight();
    const CString strText = "30.1000";
    for (auto _ : state) {
        for (int r = 0; r < kSize; ++r) {
            for (int c = 0; c < kSize; ++c) {
                // Cells start 8 pixels in and leave a gap of one pixel. With cw = 60, column 1
                // spans 68 to 127 and column 2 starts at 128.
                CRect rcCell(8 + c * cw, 8 + r * rh, 8 + (c + 1) * cw - 1, 8 + (r + 1) * rh - 1);
                // The colour changes with row and column, so no two cells share a fill.
                dc.FillSolidRect(&rcCell, RGB(20 + r, 40, 60 + c));
                dc.DrawText(strText, &rcCell, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
            }
        }
    }
}
BENCHMARK(BM_DrawTableFloor441Cells)->Unit(benchmark::kMicrosecond);

} // namespace
