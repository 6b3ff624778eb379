// The table window base's column layout of 200 columns in each layout mode,
// and its cell hit test beside a loop of PtInRect over the same cells.
#include "platform/gdi/GuiApplication.h"
#include "platform/mfc.h"
#include "quotedata/TableWndBase.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <vector>

namespace {

constexpr int kColumns = 200;
constexpr int kWidth = 1600;
constexpr int kHeight = 400;

LRESULT CALLBACK ParentProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A table of 200 columns 60 pixels wide, two of them fixed, with its rows
// 20 pixels high under the header.
class CBenchTable : public CTableWndBase {
protected:
    int GetTextHeight() override { return 14; }
};

struct CTable {
    CTable()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        ZulEnsureGuiApplication();
        WNDCLASS wc {};
        wc.lpfnWndProc = ParentProc;
        wc.lpszClassName = "ZulBenchTableParent";
        RegisterClass(&wc);
        hParent = CreateWindowEx(0, wc.lpszClassName, "", WS_POPUP, 0, 0, kWidth, kHeight, nullptr, nullptr,
            nullptr, nullptr);
        table.Create(CWnd::FromHandle(hParent), CRect(0, 0, kWidth, kHeight), 8050);
        for (int i = 0; i < kColumns; ++i)
            table.AddColumn("C", 60, TRUE);
        table.SetFixedColumnCount(2);
        table.RecalcLayout();
    }
    ~CTable()
    {
        table.DestroyWindow();
        DestroyWindow(hParent);
    }
    // Points across the visible cells of the rows, each inside a cell.
    std::vector<CPoint> Points()
    {
        std::vector<CPoint> points;
        for (int nRow = 0; nRow < table.RowFromY(0); nRow += 3) {
            for (int nCol = 0; nCol < kColumns; nCol += 5) {
                CRect rect;
                if (table.GetCellRect(nRow, nCol, &rect))
                    points.push_back(rect.CenterPoint());
            }
        }
        return points;
    }

    HWND hParent = nullptr;
    CBenchTable table;
};

void RecalcColumns(benchmark::State& state)
{
    CTable t;
    t.table.SetLayoutMode(static_cast<int>(state.range(0)));
    t.table.SetLastColumn(kColumns - 1);
    for (auto _ : state) {
        t.table.RecalcLayout();
        benchmark::DoNotOptimize(t.table.GetColumnRect(kColumns / 2));
    }
}

void HitTestCell(benchmark::State& state)
{
    CTable t;
    const std::vector<CPoint> points = t.Points();
    size_t i = 0;
    for (auto _ : state) {
        const CPoint& pt = points[i++ % points.size()];
        int nRow = -1;
        int nCol = -1;
        CRect rect;
        benchmark::DoNotOptimize(t.table.HitTestCell(pt.x, pt.y, &nRow, &nCol, &rect));
    }
}

// The floor: the first of the same visible cells holding the point, by PtInRect.
void PtInRectLoop(benchmark::State& state)
{
    CTable t;
    const std::vector<CPoint> points = t.Points();
    std::vector<CRect> cells;
    for (int nRow = 0; nRow < t.table.RowFromY(0); ++nRow) {
        for (int nCol = 0; nCol < kColumns; ++nCol) {
            CRect rect;
            if (t.table.GetCellRect(nRow, nCol, &rect))
                cells.push_back(rect);
        }
    }
    size_t i = 0;
    for (auto _ : state) {
        const POINT pt = points[i++ % points.size()];
        size_t nHit = 0;
        while (nHit < cells.size() && !PtInRect(&cells[nHit], pt))
            ++nHit;
        benchmark::DoNotOptimize(nHit);
    }
}

} // namespace

BENCHMARK(RecalcColumns)->Arg(1)->Arg(2)->Arg(3)->Unit(benchmark::kMicrosecond);
BENCHMARK(HitTestCell);
BENCHMARK(PtInRectLoop);
