// The report control's costs on a grid of 5,000 records of 12 columns: a
// Populate sorted by two columns, a header click that sorts again, and the
// repaint after a page of scrolling; virtual mode repaints over 100 and
// 100,000 rows. Floors: std::stable_sort of the same keys, and the paint of
// an empty control of the same size.
#include "platform/kit.h"
#include "platform/mfc/Bitmap.h"
#include "platform/mfc/DC.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kRecords = 5000;
constexpr int kColumns = 12;

// Keys of the first two columns: a text with repeats, then a number.
std::pair<std::string, double> KeyOf(int i)
{
    // Neither multiplier shares a factor with its modulus, so the texts run through all 997
    // values, about five records to each, while the 5,000 numbers are all different. Record 1 gets
    // "S940" and 466.9. The largest product, 4999 * 104729, still fits an int.
    return {"S" + std::to_string((i * 7919) % 997), static_cast<double>((i * 104729) % 5003) / 10};
}

// A report in a popup window, with a memory DC of the report's size to paint into.
class CBenchGrid {
public:
    CBenchGrid()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_owner.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP | WS_VISIBLE, 0, 0, 1000, 620, nullptr, nullptr);
        m_report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 1000, 600), &m_owner, 100);
        for (int c = 0; c < kColumns; ++c)
            m_report.AddColumn(new CXTPReportColumn(c, ("C" + std::to_string(c)).c_str(), 80));
        CClientDC screen(&m_report);
        m_dc.CreateCompatibleDC(&screen);
        // Made from the window's DC: a new memory DC holds a monochrome bitmap, and one compatible
        // with it would be monochrome too.
        m_bitmap.CreateCompatibleBitmap(&screen, 1000, 600);
        m_pOld = m_dc.SelectObject(&m_bitmap);
    }
    ~CBenchGrid()
    {
        // Puts the first bitmap back, so that m_bitmap is no longer selected when it is destroyed.
        m_dc.SelectObject(m_pOld);
        m_report.DestroyWindow();
        m_owner.DestroyWindow();
    }
    void Fill()
    {
        for (int i = 0; i < kRecords; ++i) {
            auto [text, number] = KeyOf(i);
            auto* pRecord = new CXTPReportRecord;
            pRecord->AddItem(new CXTPReportRecordItemText(text.c_str()));
            pRecord->AddItem(new CXTPReportRecordItemNumber(number, "%.1f"));
            // Starts at 2, as the first two items are the sort keys.
            for (int c = 2; c < kColumns; ++c)
                pRecord->AddItem(new CXTPReportRecordItemText(("v" + std::to_string(i + c)).c_str()));
            m_report.AddRecord(pRecord);
        }
    }
    void SortByTwo()
    {
        CXTPReportColumns* pColumns = m_report.GetColumns();
        // The first column leads, ascending; the second is added after it, descending, and decides
        // among equal texts. StableSortFloor compares in the same order.
        pColumns->SetSortColumn(pColumns->GetAt(0), TRUE);
        pColumns->GetSortOrder()->Add(pColumns->GetAt(1), FALSE);
    }
    // Draws straight into the memory DC, without waiting for a paint message.
    void Paint() { m_report.OnDraw(&m_dc); }

    CWnd m_owner;
    CXTPReportControl m_report;

private:
    CDC m_dc;
    CBitmap m_bitmap;
    CBitmap* m_pOld = nullptr;
};

void StableSortFloor(benchmark::State& state)
{
    std::vector<std::pair<std::string, double>> keys;
    for (int i = 0; i < kRecords; ++i)
        keys.push_back(KeyOf(i));
    for (auto _ : state) {
        // Each iteration sorts a fresh copy in record order; the copying is timed with the sort.
        auto sorted = keys;
        std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) {
            if (a.first != b.first)
                return a.first < b.first;
            return a.second > b.second;
        });
        benchmark::DoNotOptimize(sorted.data());
    }
}

void PopulateSortedByTwoColumns(benchmark::State& state)
{
    CBenchGrid grid;
    grid.Fill();
    grid.SortByTwo();
    for (auto _ : state)
        grid.m_report.Populate();
}

void HeaderClickResort(benchmark::State& state)
{
    CBenchGrid grid;
    grid.Fill();
    grid.SortByTwo();
    grid.m_report.Populate();
    grid.Paint();
    // The centre of the header of column 3, which is not one of the two columns sorted by so far.
    CPoint pt = grid.m_report.GetColumns()->GetAt(3)->GetRect().CenterPoint();
    for (auto _ : state) {
        // Button down and up at the same point make one click.
        grid.m_report.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
        grid.m_report.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    }
}

void EmptyPaintFloor(benchmark::State& state)
{
    // Has its twelve columns but no records, and Populate is not called.
    CBenchGrid grid;
    for (auto _ : state)
        grid.Paint();
}

void PageScrollRepaint(benchmark::State& state)
{
    CBenchGrid grid;
    grid.Fill();
    grid.SortByTwo();
    grid.m_report.Populate();
    for (auto _ : state) {
        // At the last page a further page down would move nothing, so the view goes back to the
        // top first.
        if (grid.m_report.GetTopRowIndex() >= grid.m_report.GetScrollLimit())
            grid.m_report.SetTopRow(0);
        grid.m_report.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
        grid.Paint();
    }
}

void VirtualRepaint(benchmark::State& state)
{
    CBenchGrid grid;
    auto* pTemplate = new CXTPReportRecord;
    for (int c = 0; c < kColumns; ++c)
        pTemplate->AddItem(new CXTPReportRecordItemText("virtual"));
    // One template record stands for all the rows; the count is the benchmark's argument.
    grid.m_report.SetVirtualMode(pTemplate, static_cast<int>(state.range(0)));
    grid.m_report.Populate();
    // Starts in the middle, at row 50 of 100 or row 50,000 of 100,000.
    grid.m_report.SetTopRow(static_cast<int>(state.range(0)) / 2);
    for (auto _ : state)
        grid.Paint();
}

} // namespace

BENCHMARK(StableSortFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(PopulateSortedByTwoColumns)->Unit(benchmark::kMillisecond);
BENCHMARK(HeaderClickResort)->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyPaintFloor)->Unit(benchmark::kMillisecond);
BENCHMARK(PageScrollRepaint)->Unit(benchmark::kMillisecond);
// The two row counts show whether a repaint's cost grows with the number of rows.
BENCHMARK(VirtualRepaint)->Arg(100)->Arg(100000)->Unit(benchmark::kMillisecond);
