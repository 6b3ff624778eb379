// The bid/ask pane over a day of statistics of TSE.TW: the series rebuilt
// from 270 minutes of three data types (lists 63, 63 and 34), beside the
// same GetTickField reads summed; and one new minute from its notification
// through the split window to the table's repainted rows, beside DrawText of
// those rows' 13 texts. The chart: a new minute through UpdateForNewData and
// its strip's paint, beside Polyline of the newest two points of its three
// series; and a whole paint of the day at 1280 x 400, beside three Polyline
// calls over the same points.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStock.h"
#include "panes/level2/BidAskChart.h"
#include "panes/level2/BidAskModeData.h"
#include "panes/level2/BidAskQuoteTable.h"
#include "panes/quote/BidAskPaneWnd.h"

#include "bench/panes/tick/TickBenchProgram.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

namespace {

// One lazily built program with a pane on a simulated market serves all the benchmarks. Each run
// first loads its day: PutDay writes rows to the simulator, Grow sends the pane the matching
// notification, and RebuildStatSeries derives the series from the key. The runs then time the
// rebuild, the table or the chart, while the floors repeat the bare reads or drawing calls over
// the same data. Since the pane is shared, a run sets its own data type and list lengths instead
// of relying on an earlier run.
const int kMinutes = 270;
const int kOpen = 9 * 3600;
// Data types 6, 5 and 4.
const int kThreeTypes = 111;
// The fields the floor reads from each list; time, field 47, is read apart because it is needed
// once a minute.
const int kStatFields[] = {40, 42, 97, 41, 43, 98};

// Supplies the mode data from a member, so the fixture can set font, frequency and types on it
// before the window exists.
class CBenchBidAskPane : public CBidAskPaneWnd {
public:
    CBidAskModeData* GetBidAskModeData() override { return &m_data; }
    CBidAskModeData m_data;
};

std::vector<ZNListRow> DayRows(int nMinutes)
{
    // Values grow linearly with the minute, so runs are repeatable and the series have a slope.
    // Minute 269 has time 48540 (13:29), field 40 at 288300 and field 41 at 1707.
    std::vector<ZNListRow> rows;
    for (int i = 0; i < nMinutes; ++i) {
        ZNListRow row = {};
        const short fields[] = {47, 40, 41, 42, 43, 97, 98};
        const int values[] = {kOpen + 60 * i, 100000 + 700 * i, 900 + 3 * i, 120000 + 500 * i, 1000 + 4 * i,
            30000 + 400 * i, 300 + 2 * i};
        // Fields and values are parallel arrays, and the count must match the number of pairs
        // filled below.
        row.m_nCount = 7;
        for (int f = 0; f < 7; ++f) {
            row.m_nFields[f] = fields[f];
            row.m_nValues[f] = values[f];
        }
        rows.push_back(row);
    }
    return rows;
}

ZNSymbolNotify GrownRecord(int nList)
{
    ZNSymbolNotify record;
    // Zeroing first also ends the code string, because strncpy copies at most one byte less than
    // the buffer.
    memset(&record, 0, sizeof(record));
    strncpy(record.m_szCode, "TSE.TW", sizeof(record.m_szCode) - 1);
    // Names a single grown list. The record carries no rows, so they must be in the simulator
    // before it is sent.
    record.m_lists.m_nCount = 1;
    record.m_lists.m_nLists[0] = static_cast<short>(nList);
    return record;
}

void PutDay(int nList, int nMinutes)
{
    const std::vector<ZNListRow> rows = DayRows(nMinutes);
    ZNSimSetTickList("TSE.TW", nList, rows.data(), static_cast<int>(rows.size()), TRUE);
    ZNSimSync();
}

struct CBidAskProgram : CTickBenchProgram {
    CBidAskProgram()
    {
        // Without a ready market m_pPane stays null, which the benchmarks test before touching the
        // pane.
        if (!m_bReady)
            return;
        m_pPane = new CBenchBidAskPane;
        m_pPane->m_data.SetFontSize(14);
        m_pPane->m_data.Validate();
        m_pPane->m_data.SetChartFreq(101);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 560, 420), m_pFrame, 0x7F00)) {
            m_pPane = nullptr;
            return;
        }
        m_pPane->InitialUpdate();
        PumpPending();
    }
    // The lists of the data type with a day each, read by the key.
    void LoadDay(int nDataType, std::initializer_list<int> lists, int nMinutes)
    {
        // The data type is set on both the mode data and the pane before subscribing, and the
        // lists are filled only afterwards. The final rebuild then sees every list of the call
        // loaded, rather than a partly loaded set.
        m_pPane->m_data.SetDataType(nDataType);
        m_pPane->SetDataTypes(nDataType);
        m_pPane->SubscribeSymbol();
        for (int nList : lists) {
            PutDay(nList, nMinutes);
            Grow(nList);
        }
        m_pPane->RebuildStatSeries();
        PumpPending();
    }
    void Grow(int nList)
    {
        ZNSymbolNotify record = GrownRecord(nList);
        // SendMessage returns only after the pane has handled the record, so a record on the stack
        // is enough.
        m_pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
        // The round of the record ends, as after the hub's windows.
        muStockZNSDataNotify(m_pPane->GetSafeHwnd(), ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }

    CBenchBidAskPane* m_pPane = nullptr;
};

CBidAskProgram& Program()
{
    // Left to the process's end: its windows outlive the thread's state.
    static CBidAskProgram* s_pProgram = new CBidAskProgram;
    return *s_pProgram;
}

void BM_RebuildStatSeries(benchmark::State& state)
{
    CBidAskProgram& program = Program();
    if (program.m_pPane == nullptr)
        return state.SkipWithError("no pane");
    // Three data types need only two loads, because two of them read list 63.
    program.LoadDay(kThreeTypes, {63, 34}, kMinutes);
    // A short list would make the rebuild look fast, so the run is skipped unless all 270 rows
    // reached the key.
    if (program.m_pPane->GetStockKey()->GetTickCurrentIndex(34) != kMinutes)
        return state.SkipWithError("the lists were not read");
    for (auto _ : state) {
        program.m_pPane->RebuildStatSeries();
        benchmark::DoNotOptimize(program.m_pPane->GetStatCount());
    }
    state.counters["records"] = program.m_pPane->GetStatCount();
}
BENCHMARK(BM_RebuildStatSeries)->Unit(benchmark::kMicrosecond);

void BM_RebuildStatSeriesFloor(benchmark::State& state)
{
    CBidAskProgram& program = Program();
    if (program.m_pPane == nullptr)
        return state.SkipWithError("no pane");
    program.LoadDay(kThreeTypes, {63, 34}, kMinutes);
    CStockKey* pKey = program.m_pPane->GetStockKey();
    // List 63 appears twice to match the two types that read it. A pass makes 270 x (1 + 3 x 6) =
    // 5130 reads.
    const int lists[] = {63, 63, 34};
    for (auto _ : state) {
        long long nSum = 0;
        for (int i = 0; i < kMinutes; ++i) {
            nSum += pKey->GetTickField(63, i, 47);
            for (int nList : lists) {
                for (int nField : kStatFields)
                    nSum += pKey->GetTickField(nList, i, nField);
            }
        }
        // Keeps the compiler from dropping the sum and the reads behind it.
        benchmark::DoNotOptimize(nSum);
    }
}
BENCHMARK(BM_RebuildStatSeriesFloor)->Unit(benchmark::kMicrosecond);

void BM_NewMinuteToTableRows(benchmark::State& state)
{
    CBidAskProgram& program = Program();
    if (program.m_pPane == nullptr)
        return state.SkipWithError("no pane");
    // Starts one minute short, at 269 rows, so that the timed notification has a row to add.
    program.LoadDay(0, {33}, kMinutes - 1);
    if (program.m_pPane->GetStatCount() != kMinutes - 1)
        return state.SkipWithError("the list was not read");
    CBidAskQuoteTable* pTable = program.m_pPane->GetSplitWnd()->GetTable();
    if (pTable == nullptr)
        return state.SkipWithError("no table");
    for (auto _ : state) {
        // The untimed part puts the list back to 269 rows, rebuilds the series and paints the
        // table. Painting here matters: a region still invalid would otherwise be drawn by the
        // timed UpdateWindow.
        state.PauseTiming();
        PutDay(33, kMinutes - 1);
        program.Grow(33);
        program.m_pPane->RebuildStatSeries();
        pTable->Reload();
        pTable->Invalidate(FALSE);
        pTable->UpdateWindow();
        // The 270th row is stored while the clock is stopped and the pane is not yet told. Only
        // the notification and the repaint it causes are timed.
        PutDay(33, kMinutes);
        state.ResumeTiming();
        program.Grow(33);
        pTable->UpdateWindow();
    }
    // Reads 270 when the last notification added its minute to the series.
    state.counters["records"] = program.m_pPane->GetStatCount();
}
BENCHMARK(BM_NewMinuteToTableRows)->Unit(benchmark::kMicrosecond);

void BM_NewMinuteToTableRowsFloor(benchmark::State& state)
{
    CBidAskProgram& program = Program();
    if (program.m_pPane == nullptr)
        return state.SkipWithError("no pane");
    program.LoadDay(0, {33}, kMinutes);
    CBidAskQuoteTable* pTable = program.m_pPane->GetSplitWnd()->GetTable();
    if (pTable == nullptr)
        return state.SkipWithError("no table");
    CRect client;
    pTable->GetClientRect(&client);
    // Texts are collected before the loop for the lines that fit the client height, so the floor
    // times drawing and not formatting.
    const int nLines = pTable->GetVisibleCount(client.Height());
    std::vector<CString> texts;
    for (int j = 0; j < nLines; ++j) {
        for (int c = 0; c < BIDASK_TABLE_COLUMNS; ++c)
            texts.push_back(pTable->GetCellText(pTable->GetLineRow(j, nLines), c));
    }
    CClientDC screen(pTable);
    CDC dc;
    CBitmap bitmap;
    dc.CreateCompatibleDC(&screen);
    bitmap.CreateCompatibleBitmap(&screen, client.Width(), client.Height());
    CBitmap* pOldBitmap = dc.SelectObject(&bitmap);
    CFont* pOldFont = dc.SelectObject(program.m_pPane->m_data.GetSmallerFont(1));
    const int nRowHeight = pTable->GetRowHeight();
    const int nCellWidth = client.Width() / BIDASK_TABLE_COLUMNS;
    for (auto _ : state) {
        for (size_t i = 0; i < texts.size(); ++i) {
            // Texts were stored line by line, so the quotient of the index is the line and the
            // remainder the column.
            const int j = static_cast<int>(i) / BIDASK_TABLE_COLUMNS;
            const int c = static_cast<int>(i) % BIDASK_TABLE_COLUMNS;
            CRect rc(c * nCellWidth, j * nRowHeight, (c + 1) * nCellWidth, (j + 1) * nRowHeight);
            dc.DrawText(texts[i], &rc, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        }
    }
    state.counters["texts"] = static_cast<double>(texts.size());
    // Both objects are deselected before the locals die; the bitmap is declared after the DC and
    // is therefore destroyed first.
    dc.SelectObject(pOldFont);
    dc.SelectObject(pOldBitmap);
}
BENCHMARK(BM_NewMinuteToTableRowsFloor)->Unit(benchmark::kMicrosecond);

// The chart's three series as points over its main area, as a memory DC
// of its size draws them.
struct CSeriesPoints {
    explicit CSeriesPoints(CBidAskChart* pChart)
    {
        pChart->GetClientRect(&m_client);
        CClientDC screen(pChart);
        m_dc.CreateCompatibleDC(&screen);
        m_bitmap.CreateCompatibleBitmap(&screen, m_client.Width(), m_client.Height());
        m_pOld = m_dc.SelectObject(&m_bitmap);
        // Points use the chart's own row and value mappings and its current minimum and maximum,
        // so they fall where the chart's lines do. The chart must have its final size and data
        // before this runs.
        const CRect rc = pChart->GetMainArea();
        for (int k = 0; k < 3; ++k) {
            const std::vector<double>& series = pChart->GetSeries(k);
            for (size_t r = 0; r < series.size(); ++r)
                m_points[k].push_back({pChart->RowToX(static_cast<int>(r), rc),
                    pChart->ValueToY(series[r], pChart->GetMinimum(), pChart->GetMaximum(), rc)});
        }
    }
    // The body runs before the members are destroyed, so the bitmap is already out of the DC when
    // it is deleted.
    ~CSeriesPoints() { m_dc.SelectObject(m_pOld); }

    CRect m_client;
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
    std::vector<POINT> m_points[3];
};

// A chart of the day's minutes at cx by cy; NULL, the run skipped, without one.
CBidAskChart* DayChart(benchmark::State& state, int cx, int cy)
{
    CBidAskProgram& program = Program();
    if (program.m_pPane == nullptr) {
        state.SkipWithError("no pane");
        return nullptr;
    }
    program.m_pPane->m_data.SetChartType(5);
    program.LoadDay(0, {33}, kMinutes);
    CBidAskChart* pChart = program.m_pPane->GetSplitWnd()->GetChart();
    // Checked after the load, so a missing chart and a day of the wrong length are both caught
    // here.
    if (pChart == nullptr || program.m_pPane->GetStatCount() != kMinutes) {
        state.SkipWithError("no chart of the day");
        return nullptr;
    }
    // The flags make the call ignore the position and the order, leaving only the size to change.
    pChart->SetWindowPos(NULL, 0, 0, cx, cy, SWP_NOZORDER | SWP_NOMOVE);
    pChart->Recalc();
    pChart->Invalidate(FALSE);
    // Paints at once, so the first timed pass does not carry the paint caused by the resize.
    pChart->UpdateWindow();
    return pChart;
}

// Polyline of the series' last nPoints points (all with 0) into a buffer.
void PolylineFloor(benchmark::State& state, int cx, int cy, int nPoints)
{
    CBidAskChart* pChart = DayChart(state, cx, cy);
    if (pChart == nullptr)
        return;
    CSeriesPoints points(pChart);
    for (auto _ : state) {
        for (const std::vector<POINT>& series : points.m_points) {
            // With 2 points of 270 the pointer starts at index 268; with 0, n becomes 270 and it
            // starts at index 0. A positive nPoints must not exceed the series' length.
            const int n = nPoints > 0 ? nPoints : static_cast<int>(series.size());
            ::Polyline(points.m_dc.GetSafeHdc(), series.data() + series.size() - n, n);
        }
    }
}

void BM_ChartNewMinute(benchmark::State& state)
{
    CBidAskChart* pChart = DayChart(state, 560, 300);
    if (pChart == nullptr)
        return;
    for (auto _ : state) {
        // UpdateForNewData fills the rectangle, and only that area is invalidated. The day keeps
        // its 270 minutes through the loop.
        CRect rcDirty;
        pChart->UpdateForNewData(5, &rcDirty);
        pChart->InvalidateRect(&rcDirty, FALSE);
        pChart->UpdateWindow();
    }
    // Shows 1 if the chart is not asking for a full redraw after the last pass; 0 warns that the
    // time is not that of a strip alone.
    state.counters["incremental"] = pChart->IsRedrawAll() ? 0 : 1;
}
BENCHMARK(BM_ChartNewMinute)->Unit(benchmark::kMicrosecond);

void BM_ChartNewMinuteFloor(benchmark::State& state)
{
    PolylineFloor(state, 560, 300, 2);
}
BENCHMARK(BM_ChartNewMinuteFloor)->Unit(benchmark::kMicrosecond);

void BM_ChartFullPaint(benchmark::State& state)
{
    CBidAskChart* pChart = DayChart(state, 1280, 400);
    if (pChart == nullptr)
        return;
    for (auto _ : state) {
        // Invalidates the whole client area each pass, since UpdateWindow paints nothing when no
        // area is invalid.
        pChart->Invalidate(FALSE);
        pChart->UpdateWindow();
    }
}
BENCHMARK(BM_ChartFullPaint)->Unit(benchmark::kMicrosecond);

void BM_ChartFullPaintFloor(benchmark::State& state)
{
    PolylineFloor(state, 1280, 400, 0);
}
BENCHMARK(BM_ChartFullPaintFloor)->Unit(benchmark::kMicrosecond);

} // namespace
