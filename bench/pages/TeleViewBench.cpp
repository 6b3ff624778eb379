// The teletext view's page writes: a kind-24 notice of three changed rows
// read and repainted, beside the grid taking the same bytes; a whole 23 × 80
// page written and painted, beside drawing its 23 lines' text in the grid's
// DC and font.
#include "outside/ZNProxy/ZNFixPages.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "pages/views/TeleViewWnd.h"
#include "pages/views/TextGridWnd.h"
#include "platform/mfc.h"

#include "bench/BenchDesk.h"
#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>

namespace {

// Measures a teletext view at two levels: through the view's own entry points, and through its
// grid or the grid's DC as a floor. A holder object makes the view on a bench desk and hands it
// out once it is complete; a benchmark that gets NULL skips itself. Page bytes are read before the
// timed loop, and the loops that go through the grid end in UpdateWindow, so painting is part of
// the measured time. Rows are addressed by offset in one unbroken block, row r starting at r * 80.
constexpr int kPageBytes = ZN_FIXPAGE_COLUMNS * ZN_FIXPAGE_ROWS;
const int kChangedRows[] = {0, 10, 20};

// The view on its own page 0100.HK; NULL from Get when it could not be made.
class CBenchTeleView {
public:
    CBenchTeleView()
    {
        auto* pView = new CTeleViewWnd;
        if (!pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 760), m_desk.Parent(), 1))
            return;
        pView->InitialUpdate();
        PumpPending();
        // Stored last, so a failed Create leaves the member NULL and both Get and the destructor
        // can tell.
        m_pView = pView;
    }
    ~CBenchTeleView()
    {
        // The window is destroyed in the destructor's body, before the desk member that owns its
        // parent is destroyed.
        if (m_pView != nullptr)
            m_pView->DestroyWindow();
        PumpPending();
    }
    // A copy would destroy the same window a second time.
    CBenchTeleView(const CBenchTeleView&) = delete;
    CBenchTeleView& operator=(const CBenchTeleView&) = delete;
    CTeleViewWnd* Get() const
    {
        // A view without a grid, or without a positive page ID, counts as not made, so callers may
        // use GetGrid without a check of their own.
        return m_pView != nullptr && m_pView->GetGrid() != nullptr && m_pView->GetPageID() > 0 ? m_pView : nullptr;
    }

private:
    CBenchDesk m_desk;
    CTeleViewWnd* m_pView = nullptr;
};

std::string PageBytes(int nPage)
{
    // Filled with spaces beforehand, so whatever the read does not write stays blank. The rows
    // carry no terminators, and users pass a length of 80.
    std::string page(kPageBytes, ' ');
    ZNReadFixPage(nPage, 0, kPageBytes, page.data());
    return page;
}

void BM_TeleThreeRangesToRepaintedGrid(benchmark::State& state)
{
    CBenchTeleView view;
    CTeleViewWnd* pView = view.Get();
    if (pView == nullptr) {
        state.SkipWithError("the view is not made");
        return;
    }
    ZNFixPageNotify record = {};
    // The record was zeroed and one byte is held back, so the code stays terminated.
    strncpy(record.m_szCode, "0100.HK", sizeof(record.m_szCode) - 1);
    record.m_nPageID = 100;
    // Pairs of offset and length: rows 0, 10 and 20 give 0,80;800,80;1600,80.
    snprintf(record.m_szRanges, sizeof(record.m_szRanges), "%d,80;%d,80;%d,80", kChangedRows[0] * 80,
        kChangedRows[1] * 80, kChangedRows[2] * 80);
    for (auto _ : state) {
        if (pView->SendMessage(0x464, ZNS_SymbolFixPageChange, reinterpret_cast<LPARAM>(&record)) != 1) {
            state.SkipWithError("the notice was not taken");
            break;
        }
        // UpdateWindow paints the invalid area at once instead of waiting for the message loop.
        pView->GetGrid()->UpdateWindow();
    }
}
BENCHMARK(BM_TeleThreeRangesToRepaintedGrid)->Unit(benchmark::kMicrosecond);

void BM_TeleFloorGridSetTextOfThreeRows(benchmark::State& state)
{
    CBenchTeleView view;
    CTeleViewWnd* pView = view.Get();
    if (pView == nullptr) {
        state.SkipWithError("the view is not made");
        return;
    }
    const std::string page = PageBytes(100);
    CTextGridWnd* pGrid = pView->GetGrid();
    for (auto _ : state) {
        for (int nRow : kChangedRows)
            pGrid->SetText(nRow, 0, page.data() + nRow * 80, 80, TRUE);
        pGrid->UpdateWindow();
    }
}
BENCHMARK(BM_TeleFloorGridSetTextOfThreeRows)->Unit(benchmark::kMicrosecond);

void BM_TeleWholePageWrittenAndPainted(benchmark::State& state)
{
    CBenchTeleView view;
    CTeleViewWnd* pView = view.Get();
    if (pView == nullptr) {
        state.SkipWithError("the view is not made");
        return;
    }
    // Two pages in turn, so that every pass changes every row.
    const std::string pages[] = {PageBytes(101), PageBytes(102)};
    int nPage = 0;
    for (auto _ : state) {
        // Alternates 1, 0, 1 and so on, so the first pass writes page 102.
        nPage = 1 - nPage;
        pView->WriteFixPageText(0, pages[nPage].data(), kPageBytes);
        pView->GetGrid()->UpdateWindow();
    }
}
BENCHMARK(BM_TeleWholePageWrittenAndPainted)->Unit(benchmark::kMicrosecond);

void BM_TeleFloorDrawTheLinesText(benchmark::State& state)
{
    CBenchTeleView view;
    CTeleViewWnd* pView = view.Get();
    if (pView == nullptr) {
        state.SkipWithError("the view is not made");
        return;
    }
    const std::string page = PageBytes(101);
    CTextGridWnd* pGrid = pView->GetGrid();
    for (auto _ : state) {
        CClientDC dc(pGrid);
        CFont* pOld = dc.SelectObject(pGrid->GetGridFont());
        for (int nRow = 0; nRow < ZN_FIXPAGE_ROWS; ++nRow)
            dc.TextOut(0, nRow * pGrid->GetLineHeight(), page.data() + nRow * 80, 80);
        // The old font goes back before the DC is released at the end of the pass.
        dc.SelectObject(pOld);
    }
}
BENCHMARK(BM_TeleFloorDrawTheLinesText)->Unit(benchmark::kMicrosecond);

} // namespace
