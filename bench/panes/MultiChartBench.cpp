// The multi-chart grid's drawing: 25 mini charts of a full trading day of
// minute ticks each (frames, grid line, volume bars and price line) beside
// the floor of 25 polylines of the same points on the same DC; and one new
// tick of one cell (its range widened and its newest strip redrawn) beside
// the floor of filling and redrawing that strip alone.
#include "bench/BenchDesk.h"
#include "panes/multichart/MChartItem.h"
#include "tests/panes/multichart/MiniChartKey.h"

#include <benchmark/benchmark.h>

#include <array>
#include <vector>

namespace {

// Draws mini charts into an off-screen bitmap, five across and five down, with no window of their
// own. The grid's constructor fills a made-up day of ticks per cell and prepares each chart's
// layout, ranges and volume scale, so the loops start from finished items. The full-repaint and
// one-tick benchmarks share the same cell drawing, the second under a clip region. Their floors
// use point lists worked out before timing starts, which leaves just the GDI calls in the loop.
constexpr int kCells = 25;
constexpr int kCellWidth = 240;
constexpr int kCellHeight = 150;

struct CGrid {
    CGrid()
    {
        m_dc.CreateCompatibleDC(nullptr);
        HDC hScreen = GetDC(nullptr);
        // Made from the screen's DC, because a fresh memory DC holds a one-pixel monochrome bitmap
        // and a bitmap compatible with it would be monochrome too.
        m_hBitmap = CreateCompatibleBitmap(hScreen, kCellWidth * 5, kCellHeight * 5);
        ReleaseDC(nullptr, hScreen);
        m_hOld = m_dc.SelectObject(m_hBitmap);
        for (int k = 0; k < kCells; ++k) {
            CMiniChartKey& key = m_keys[static_cast<size_t>(k)];
            key.fields[CMChartItem::REF_FIELD] = 1000;
            // Both ends are included, which gives 271 ticks a minute apart from 9:00 to 13:30.
            // Prices stay within 980 to 1020 and volumes within 1 to 50; in cell 0, minute 10
            // gives 1000 + 30 - 20 = 1010 and volume 21. The cell number changes the step, so the
            // lines differ.
            for (int m = 0; m <= 270; ++m)
                key.ticks.push_back({Hm(9, 0) + m * 60, 1000 + ((m * (k + 3)) % 41) - 20, 1 + (m * 7) % 50});
            CMChartItem& item = m_items[static_cast<size_t>(k)];
            item.Reset(nullptr, FALSE);
            item.SetTradePeriods(20261231, Hm(9, 0), Hm(13, 37), 20261231, 0, 0);
            const int x = (k % 5) * kCellWidth;
            const int y = (k / 5) * kCellHeight;
            // The extents name the last pixel, hence the - 1: cell 7 is column 2, row 1 and covers
            // 480 to 719 across and 150 to 299 down.
            item.SetHorzExtent(x, x + kCellWidth - 1);
            item.SetVertExtent(y, y + kCellHeight - 1);
            item.GetLayout().CalcFrom(CSize(30, 12), 16, TRUE);
            item.CalcPriceRange(&key, nullptr);
            item.BuildVolumeBuckets(&key);
            item.CalcMaxVolume();
            item.CalcVolumeScale(nullptr);
        }
    }
    ~CGrid()
    {
        // A bitmap cannot be deleted properly while selected into a DC, so the old one goes back
        // first.
        m_dc.SelectObject(m_hOld);
        DeleteObject(m_hBitmap);
    }
    // Two copies would delete the same bitmap.
    CGrid(const CGrid&) = delete;
    CGrid& operator=(const CGrid&) = delete;

    void DrawCell(int k)
    {
        CMChartItem& item = m_items[static_cast<size_t>(k)];
        // The background comes first, as it would cover the rest, and the price line last, so that
        // it lies over the volume bars.
        item.DrawBackground(&m_dc);
        item.DrawGridLine(&m_dc, item.PriceToY(0, kTop, -kTop));
        item.DrawFrame(&m_dc);
        item.DrawVolumeBars(&m_dc);
        item.DrawPriceLine(&m_dc, &m_keys[static_cast<size_t>(k)], kTop, -kTop);
    }
    std::vector<POINT> Points(int k)
    {
        CMChartItem& item = m_items[static_cast<size_t>(k)];
        const CMiniChartKey& key = m_keys[static_cast<size_t>(k)];
        double dHigh = 0;
        double dLow = 0;
        // The bounds come from the ticks, the reference 1000 and kTop, and must be known before a
        // price can become a y.
        CMChartItem::CalcPriceBounds(&key, 1000, kTop, &dHigh, &dLow);
        std::vector<POINT> points;
        for (const CMiniChartKey::CMinuteTick& t : key.ticks)
            points.push_back({item.TimeToX(item.GetChartRect(), t.nTime), item.PriceToY(t.nPrice, dHigh, dLow)});
        return points;
    }

    static constexpr double kTop = 300;
    CDC m_dc;
    HBITMAP m_hBitmap = nullptr;
    HGDIOBJ m_hOld = nullptr;
    std::array<CMiniChartKey, kCells> m_keys;
    std::array<CMChartItem, kCells> m_items;
};

void BM_FullRepaintOfTwentyFiveCells(benchmark::State& state)
{
    CBenchDesk desk;
    CGrid grid;
    for (auto _ : state)
        for (int k = 0; k < kCells; ++k)
            grid.DrawCell(k);
}
BENCHMARK(BM_FullRepaintOfTwentyFiveCells)->Unit(benchmark::kMicrosecond);

void BM_FullRepaintFloorTwentyFivePolylines(benchmark::State& state)
{
    CBenchDesk desk;
    CGrid grid;
    std::vector<std::vector<POINT>> lines;
    for (int k = 0; k < kCells; ++k)
        lines.push_back(grid.Points(k));
    for (auto _ : state)
        for (const std::vector<POINT>& points : lines)
            ::Polyline(grid.m_dc.GetSafeHdc(), points.data(), static_cast<int>(points.size()));
}
BENCHMARK(BM_FullRepaintFloorTwentyFivePolylines)->Unit(benchmark::kMicrosecond);

void BM_OneTickOfOneCell(benchmark::State& state)
{
    CBenchDesk desk;
    CGrid grid;
    // Cell 12 is the middle one, column 2 and row 2.
    CMChartItem& item = grid.m_items[12];
    CMiniChartKey& key = grid.m_keys[12];
    for (auto _ : state) {
        int nChanged = 0;
        item.UpdatePriceRange(&key, &nChanged);
        CRect rc;
        item.GetLastTickRect(&key, &rc);
        CRgn rgn;
        rgn.CreateRectRgnIndirect(&rc);
        // The DC keeps a copy of the region, so rgn may go at the end of the pass. DrawCell still
        // issues the whole cell's drawing, and the clip confines the output to the strip.
        grid.m_dc.SelectClipRgn(&rgn);
        grid.DrawCell(12);
        // Passing NULL lifts the clip, so the next pass does not begin with this one's.
        grid.m_dc.SelectClipRgn(NULL);
        benchmark::DoNotOptimize(rc);
    }
}
BENCHMARK(BM_OneTickOfOneCell)->Unit(benchmark::kMicrosecond);

void BM_OneTickFloorStripAlone(benchmark::State& state)
{
    CBenchDesk desk;
    CGrid grid;
    CMChartItem& item = grid.m_items[12];
    CMiniChartKey& key = grid.m_keys[12];
    const std::vector<POINT> points = grid.Points(12);
    CRect rc;
    item.GetLastTickRect(&key, &rc);
    for (auto _ : state) {
        // The last two points are ticks 269 and 270, the stretch from 13:29 to 13:30; the list
        // must hold at least two.
        grid.m_dc.FillSolidRect(&rc, RGB(0, 0, 0));
        ::Polyline(grid.m_dc.GetSafeHdc(), points.data() + points.size() - 2, 2);
    }
}
BENCHMARK(BM_OneTickFloorStripAlone)->Unit(benchmark::kMicrosecond);

} // namespace
