// The quote field grid of the tick pane's related and comparison lists, and
// the tick settings: 500 rows of 8 columns built and sorted (floor: the same
// 500 values through std::stable_sort), one changed row repainted (floor: its
// 8 texts drawn into the grid's DC), the heartbeat over 40 rows shown with
// nothing due and with every row's marks due (floor: an empty timer sink
// called as the frame manager calls it), and a full tick-settings element
// loaded and saved (floor: the same attributes read and written through
// CAttrSetHelper alone).
#include "base/KeyPoolName.h"
#include "base/ColorSet.h"
#include "base/SysParam.h"
#include "outside/muUtil/AttrSetHelper.h"
#include "outside/muUtil/XmlAttrSet.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/simmarket/SimUniverse.h"
#include "panes/option/calc/CalcFieldService.h"
#include "panes/tick/QuoteFieldGrid.h"
#include "panes/tick/TickChildWnd.h"
#include "panes/tick/TickModeData.h"

#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int kRows = 500;
constexpr int kColumns = 8;
constexpr int kShown = 40;
constexpr int kRowHeight = 16;

// The list window that holds the grid, with the colours of a main window.
class CBenchOwner : public CTickChildWnd {
public:
    // The base's colour pointer is aimed at a member of this same object, so it stays good exactly
    // as long as the window object does.
    void UseColors()
    {
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
    }

private:
    CColorSet m_colors;
};

// The one grid, feed and pool that the grid benchmarks share. The grid is handed the addresses of
// m_pool and m_service, so they must live as long as it does; Get never deletes the fixture, which
// keeps them so. State one benchmark leaves in the grid is what the next one finds.
struct CGridFixture {
    // Any step that fails returns early and leaves m_bReady false, so a half-built grid is never
    // handed to a benchmark.
    CGridFixture()
    {
        // The final 0 keeps a platform already named in the environment; offscreen is only the
        // default.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        CSimUniverse universe;
        // The tests run left to right and stop at the first failure. The check for an empty
        // universe also guards the remainder by m_instruments.size() further down, which would
        // otherwise divide by zero.
        if (!CColorSet::LoadConfig(COLORSET_RESOURCE_ID) || !universe.LoadDefault()
            || universe.m_instruments.empty() || !StartSimMarketHub(m_hubParent, m_hub))
            return;
        // The global points into the fixture, another reason it must not be freed while the
        // process runs.
        g_pStockMgr = &m_hub;
        ZNSimAdvance(60000);
        PumpPending();
        m_pool.Init(ZUL_KEYPOOL_NAME);
        // Rows take the text's height when it is above kRowHeight: room for 40 of 24.
        const CRect rc(0, 0, 640, (kShown + 2) * 24);
        // The two calls report success in opposite ways: CreateEx returns nonzero, the grid's
        // Create returns 0. The parent comes first because the grid is made inside it.
        if (!m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, rc, NULL, 0)
            || m_grid.Create(&m_parent, rc, 5566, kColumns) != 0)
            return;
        m_parent.UseColors();
        CUIntArray widths;
        CUIntArray fields;
        CUIntArray rows;
        for (int c = 0; c < kColumns; ++c) {
            widths.Add(76);
            // Column 0 shows field 2 and the others run on from 48: column 1 is 48, column 3 is
            // 50, column 7 is 54.
            fields.Add(static_cast<UINT>(c == 0 ? 2 : 47 + c));
            m_grid.SetColumnField(c, static_cast<int>(fields[c]));
        }
        m_grid.AddColumns(widths, 0);
        m_grid.SetRowHeight(kRowHeight);
        // The market's symbols, over again until there are 500 rows.
        std::vector<CString> symbols;
        CString strCodes;
        for (int i = 0; i < kRows; ++i) {
            const CString& strCode = universe.m_instruments[static_cast<size_t>(i) % universe.m_instruments.size()].m_strCode;
            symbols.push_back(strCode);
            rows.Add(static_cast<UINT>(i));
            // Rows may repeat a symbol but the request names each instrument once. With 200
            // instruments, row 200 takes instrument 0 again and adds nothing to the list.
            if (static_cast<size_t>(i) < universe.m_instruments.size())
                strCodes += (strCodes.IsEmpty() ? "" : ",") + strCode;
        }
        m_pool.AddQuoteListWithData(strCodes, TRUE, TRUE, TRUE);
        PumpPending();
        CStringArray symbolArray;
        std::vector<int> fieldIDs;
        for (const CString& strSymbol : symbols)
            symbolArray.Add(strSymbol);
        for (INT_PTR c = 0; c < fields.GetSize(); ++c)
            fieldIDs.push_back(static_cast<int>(fields[c]));
        // The fields go over as a bare pointer, so kColumns must equal the length of fieldIDs.
        m_service.BuildRows(&m_pool, &symbolArray, fieldIDs.data(), kColumns, &rows);
        // Column 3's values in data order, before the grid sorts, for the floor to sort. atof
        // gives 0 for a text that does not begin with a number.
        for (int i = 0; i < kRows; ++i) {
            CString strText;
            m_service.GetFieldText(i, fieldIDs[3], strText);
            m_values.push_back(atof(strText));
        }
        m_grid.SetSymbols(symbols);
        m_grid.SetStockKeyPool(&m_pool);
        m_grid.SetRowCount(kRows);
        m_grid.SetDataSource(&m_service, 18, TRUE);
        m_grid.RecalcLayout();
        // Sorted on the column whose values m_values holds, so that the grid and its floor order
        // the same keys.
        m_grid.SetSortState(3, 1);
        PumpPending();
        // MarkShownRows and the heartbeat figures count on 40 rows, so a shorter view makes the
        // fixture unusable.
        m_bReady = m_grid.GetRowsInView() >= kShown;
    }
    // Built on the first call only, so a failed start is not tried again: each later caller is
    // skipped with the same message. A caller that gets nullptr must return without entering its
    // loop.
    static CGridFixture* Get(benchmark::State& state)
    {
        // Kept to the end of the process: the window system is gone before
        // static destructors would run.
        static CGridFixture* pFixture = new CGridFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the grid did not show 40 rows");
        return nullptr;
    }
    // Sorting separates display rows from data rows, so each row is looked up through
    // GetRowDataIndex. Rows count from 0, not from the top row, and so match the view while the
    // grid is unscrolled. With tChanged 1 the stamp is two seconds after the epoch, long past by
    // any present clock.
    void MarkShownRows(LONGLONG tChanged)
    {
        for (int r = 0; r < kShown; ++r) {
            CCalcFieldRow* pRow = m_service.FindRow(m_grid.GetRowDataIndex(r));
            for (int i = 0; i < pRow->GetCellCount(); ++i) {
                pRow->GetCellPtr(i)->SetChanged(1);
                pRow->GetCellPtr(i)->SetStamp(CTime(tChanged + 1));
            }
        }
    }

    bool m_bReady = false;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CStockkeyPoolMgr m_pool;
    CBenchOwner m_parent;
    CQuoteFieldGrid m_grid;
    CCalcFieldService m_service;
    std::vector<double> m_values;
};

void BM_RefreshRowsAndSort(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state)
        pFixture->m_grid.RefreshRows();
    state.counters["rows"] = kRows;
}
BENCHMARK(BM_RefreshRowsAndSort)->Unit(benchmark::kMicrosecond);

void BM_StableSortFloor(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        // Each run needs the unsorted values again, so the copy of 500 doubles is part of the
        // measured time.
        std::vector<double> values = pFixture->m_values;
        // Descending, and strict: equal values must compare false both ways for std::stable_sort
        // to be defined.
        std::stable_sort(values.begin(), values.end(), [](double a, double b) { return b < a; });
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_StableSortFloor)->Unit(benchmark::kMicrosecond);

void BM_RedrawChangedRow(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CQuoteFieldGrid& grid = pFixture->m_grid;
    // RedrawChangedRow takes a data index, not a display row. It is looked up once, as nothing in
    // the loop sorts the grid again.
    const int nDataIndex = grid.GetRowDataIndex(grid.GetTopRow() + 3);
    for (auto _ : state) {
        // Marked in every run, so that no run depends on what the redraw before it did to the
        // mark.
        pFixture->m_service.FindRow(nDataIndex)->GetCellPtr(1)->SetChanged(1);
        grid.RedrawChangedRow(nDataIndex);
    }
}
BENCHMARK(BM_RedrawChangedRow)->Unit(benchmark::kMicrosecond);

void BM_RowTextsFloor(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    CQuoteFieldGrid& grid = pFixture->m_grid;
    const CCalcFieldRow& cells = *pFixture->m_service.FindRow(grid.GetRowDataIndex(grid.GetTopRow() + 3));
    for (auto _ : state) {
        // The DC is taken and released in every run, so its cost counts in the floor.
        CClientDC dc(&grid);
        for (int c = 0; c < kColumns; ++c) {
            // Cells of 76 by 16 pixels: column 2 spans x 152 to 228, y 64 to 80.
            CRect rc(c * 76, 4 * kRowHeight, (c + 1) * 76, 5 * kRowHeight);
            dc.DrawText(cells.GetCellPtr(c)->Text(), &rc,
                DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_RIGHT);
        }
    }
}
BENCHMARK(BM_RowTextsFloor)->Unit(benchmark::kMicrosecond);

void BM_HeartbeatNothingDue(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    // Marks left by an earlier benchmark would give the ticks work to do.
    pFixture->m_grid.ClearViewHighlights();
    for (auto _ : state)
        pFixture->m_grid.OnTimerTick();
}
BENCHMARK(BM_HeartbeatNothingDue)->Unit(benchmark::kMicrosecond);

void BM_HeartbeatEveryRowDue(benchmark::State& state)
{
    CGridFixture* pFixture = CGridFixture::Get(state);
    if (pFixture == nullptr)
        return;
    for (auto _ : state) {
        // Marking the 40 rows is kept out of the time; only the tick that finds them due is
        // measured.
        state.PauseTiming();
        pFixture->MarkShownRows(1);
        state.ResumeTiming();
        pFixture->m_grid.OnTimerTick();
    }
    // Messages the ticks left queued are handled here, outside the timing and before another
    // benchmark starts.
    PumpPending();
}
BENCHMARK(BM_HeartbeatEveryRowDue)->Unit(benchmark::kMicrosecond);

struct CEmptySink : ITimerSink {
    void OnTimerTick() override {}
};

void BM_EmptyTimerSinkFloor(benchmark::State& state)
{
    CEmptySink sink;
    // The volatile pointer is read afresh in each run, so the compiler cannot settle the target
    // beforehand and drop the virtual call.
    ITimerSink* volatile pSink = &sink;
    for (auto _ : state)
        pSink->OnTimerTick();
}
BENCHMARK(BM_EmptyTimerSinkFloor)->Unit(benchmark::kMicrosecond);

// A full tick-settings element, as a default object saves it.
std::string FullElement()
{
    GetSysParam()->SetFonts("", "");
    CTickModeData data;
    CXmlDoc out;
    out.LoadString("<Mode Index=\"1\"/>");
    IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
    data.SaveBase(pOut, 109);
    data.Save(pOut, 109);
    // The text is copied into a std::string before Release, so the result depends on neither the
    // attribute set nor the document.
    std::string text = static_cast<LPCTSTR>(CXmlAttrSet::RawXmlOf(pOut));
    pOut->Release();
    return text;
}

// The input is parsed once outside the loop. A run covers wrapping it, loading, making a new
// output document, and saving.
void BM_TickModeLoadSave(benchmark::State& state)
{
    const std::string element = FullElement();
    CXmlDoc in;
    in.LoadString(element.c_str());
    CTickModeData data;
    for (auto _ : state) {
        IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
        // One settings object serves all runs, so the flag is set again before each Load to start
        // them alike.
        data.SetInitFlag(1);
        BOOL bDone = data.Load(pIn, 109);
        pIn->Release();
        CXmlDoc out;
        out.LoadString("<Mode Index=\"1\"/>");
        IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
        // Save is reached only when Load succeeded.
        bDone = bDone && data.Save(pOut, 109);
        pOut->Release();
        benchmark::DoNotOptimize(bDone);
    }
    state.counters["attributes"] = static_cast<double>(std::distance(in.GetRoot().attributes_begin(), in.GetRoot().attributes_end()));
}
BENCHMARK(BM_TickModeLoadSave)->Unit(benchmark::kMicrosecond);

// Makes the same attribute sets and output document as the load and save benchmark, so the gap
// between the two is the settings object's own work. The names are gathered before the loop and
// are not timed.
void BM_AttrSetHelperFloor(benchmark::State& state)
{
    const std::string element = FullElement();
    CXmlDoc in;
    in.LoadString(element.c_str());
    std::vector<std::string> names;
    for (const pugi::xml_attribute& attr : in.GetRoot().attributes())
        names.push_back(attr.name());
    for (auto _ : state) {
        IAttrSet* pIn = CXmlAttrSet::Create(in.GetRoot(), FALSE);
        std::vector<CString> values(names.size());
        const CAttrSetHelper reader(pIn);
        for (size_t i = 0; i < names.size(); ++i)
            reader.GetAttr(names[i].c_str(), values[i]);
        pIn->Release();
        CXmlDoc out;
        out.LoadString("<Mode Index=\"1\"/>");
        IAttrSet* pOut = CXmlAttrSet::Create(out.GetRoot(), TRUE);
        CAttrSetHelper writer(pOut);
        // Names and values pair by index, so both loops must walk the names in the same order.
        for (size_t i = 0; i < names.size(); ++i)
            writer.SetAttr(names[i].c_str(), values[i].GetString());
        pOut->Release();
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_AttrSetHelperFloor)->Unit(benchmark::kMicrosecond);

} // namespace
