// A repaint of 40 ladder rows of seven CQTReportItemText cells with a hover
// frame shown on each row's price cell, against the same repaint without
// frames (the floor, in the same run).
#include "platform/mfc.h"
#include "trade/viewbase/MutReportCtrl.h"
#include "trade/viewbase/QTReportItemText.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace {

const int kRows = 40;
const int kColumns = 7;
const int kPriceColumn = 3;

class CCellsFixture {
public:
    CCellsFixture()
    {
        // The last argument, 0, keeps a platform already named in the environment, so offscreen is
        // only the default. It has to be set before the first window is made.
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "Bench", WS_POPUP | WS_VISIBLE, 0, 0, 460, 900, nullptr, nullptr);
        if (!m_grid.CreateReport(&m_parent, 6950, CRect(0, 0, 450, 880), 74, 0x50810115))
            return;
        for (int c = 0; c < kColumns; ++c)
            m_grid.AddColumn(new CXTPReportColumn(c, "", 60));
        for (int r = 0; r < kRows; ++r) {
            auto* pRecord = new CXTPReportRecord;
            for (int c = 0; c < kColumns; ++c)
                pRecord->AddItem(new CQTReportItemText(RGB(230, 230, 230), RGB(0, 0, 255), TRUE, RGB(0, 160, 0), FALSE,
                    "12345", FALSE));
            m_grid.AddRecord(pRecord);
        }
        m_grid.Populate();
        m_bReady = m_grid.GetRows()->GetCount() == kRows;
    }
    static CCellsFixture* Get(benchmark::State& state)
    {
        // The library calls the benchmark function repeatedly and for both arguments, so one grid
        // is built on the first call, outside the timed loop, and reused. A failed build is kept
        // too, and later calls skip with the same error.
        static CCellsFixture* pFixture = new CCellsFixture;
        if (pFixture->m_bReady)
            return pFixture;
        state.SkipWithError("the grid was not made");
        return nullptr;
    }
    void SetFrames(BOOL bOn)
    {
        // The cells are reached through the records, in the order they were added. The unchecked
        // cast holds because the constructor fills every column with CQTReportItemText.
        for (int r = 0; r < kRows; ++r) {
            auto* pCell = static_cast<CQTReportItemText*>(m_grid.GetRecords()->GetAt(r)->GetItem(kPriceColumn));
            pCell->OnMouseMove(bOn ? QT_MOUSE_HOVER : QT_MOUSE_UNHOVER, CPoint(), &m_grid);
        }
    }

    HMODULE m_hPack = nullptr;
    CWnd m_parent;
    CMutReportCtrl m_grid;
    BOOL m_bReady = FALSE;
};

// state.range(0): 1 with the frames, 0 the floor without.
void BM_LadderCellsRepaint(benchmark::State& state)
{
    CCellsFixture* pFixture = CCellsFixture::Get(state);
    if (pFixture == nullptr)
        return;
    // Set for the floor as well, since the shared grid still carries the frames of whichever run
    // came before.
    pFixture->SetFrames(state.range(0) != 0);
    // RDW_UPDATENOW paints before RedrawWindow returns. With RDW_INVALIDATE alone the paint would
    // wait for the message loop and fall outside the timing.
    for (auto _ : state)
        pFixture->m_grid.RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW);
}
BENCHMARK(BM_LadderCellsRepaint)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
