/*
 * Times three costs of a frame with command bars, each beside a cheaper floor: the idle update, a
 * popup shown and drawn, and a layout. MakeFrame builds the window, with or without bars, and
 * empties its message queue before the timing starts; Close destroys it and empties the queue
 * again, so the next benchmark does not inherit its messages. CBenchFrame's message map answers
 * the commands of the bars and of the popup alike.
 */
#include "platform/kit.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"

#include "bench/PumpPending.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

namespace {

constexpr int kBars = 14;
constexpr int kButtonsPerBar = 21;
// The bars' buttons take 14 * 21 = 294 commands, 20000 to 20293, well clear of the popup's 30000
// to 30039.
constexpr UINT kFirstCommand = 20000;
constexpr UINT kPopupFirst = 30000;
constexpr int kPopupItems = 40;

// A main window's handlers: every third command has an update handler.
class CBenchFrame : public CXTPMDIFrameWnd {
public:
    int m_nUpdates = 0;
    int m_nPopups = 0;

protected:
    // Does nothing, but it has to be mapped: where an update handler sets only the check, MFC's
    // DoUpdate can go on to look for a command handler and disable the item if there is none.
    afx_msg void OnCommandRange(UINT) {}
    afx_msg void OnUpdateRange(CCmdUI* pCmdUI)
    {
        ++m_nUpdates;
        // The check follows the parity of the running count, not the command: an odd count sets
        // it, an even one clears it.
        if (pCmdUI->m_nID % 3 == 0)
            pCmdUI->SetCheck(m_nUpdates & 1);
        else
            pCmdUI->Enable(TRUE);
    }
    afx_msg LRESULT OnInitCommandsPopup(WPARAM, LPARAM)
    {
        ++m_nPopups;
        return 0;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CBenchFrame, CXTPMDIFrameWnd)
    ON_COMMAND_RANGE(kFirstCommand, kPopupFirst + kPopupItems, OnCommandRange)
    ON_UPDATE_COMMAND_UI_RANGE(kFirstCommand, kPopupFirst + kPopupItems, OnUpdateRange)
    ON_MESSAGE(WM_XTP_INITCOMMANDSPOPUP, OnInitCommandsPopup)
END_MESSAGE_MAP()

// One main window with 14 bars of 21 buttons each (294 controls), or none.
CBenchFrame* MakeFrame(BOOL bWithBars)
{
    // The last argument 0 keeps a platform already chosen in the environment. Qt reads the
    // variable when its application object is made, so it is set before the first window.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    auto* pFrame = new CBenchFrame;
    if (!pFrame->Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1280, 800))
        || !pFrame->InitCommandBars())
        return nullptr;
    if (bWithBars) {
        UINT buttons[kButtonsPerBar];
        for (int nBar = 0; nBar < kBars; ++nBar) {
            // Commands run on from bar to bar: button 5 of bar 2 gets 20000 + 2 * 21 + 5 = 20047.
            for (int i = 0; i < kButtonsPerBar; ++i)
                buttons[i] = kFirstCommand + static_cast<UINT>(nBar * kButtonsPerBar + i);
            // Bars 3, 7 and 11 go to the bottom, the other eleven to the top.
            CXTPToolBar* pBar = pFrame->GetCommandBars()->Add("bar", nBar % 4 == 3 ? xtpBarBottom : xtpBarTop);
            pBar->SetButtons(buttons, kButtonsPerBar);
            pBar->SetBarID(static_cast<UINT>(7000 + nBar));
        }
    }
    // Lays out and handles the pending messages here, so that this work does not fall into the
    // first timed iteration.
    pFrame->RecalcLayout();
    PumpPending();
    return pFrame;
}

void Close(CBenchFrame* pFrame)
{
    // MakeFrame returns null when the window or its command bars could not be made.
    if (pFrame != nullptr)
        pFrame->DestroyWindow();
    PumpPending();
}

void BM_IdleUpdateOf14Bars(benchmark::State& state)
{
    CBenchFrame* pFrame = MakeFrame(TRUE);
    for (auto _ : state)
        pFrame->GetCommandBars()->UpdateCommandBars();
    state.counters["controls"] = kBars * kButtonsPerBar;
    Close(pFrame);
}
BENCHMARK(BM_IdleUpdateOf14Bars)->Unit(benchmark::kMicrosecond);

// The floor: the frame's routing asked for the same commands, no bars.
void BM_IdleUpdateFloorRoutingAlone(benchmark::State& state)
{
    CBenchFrame* pFrame = MakeFrame(FALSE);
    for (auto _ : state) {
        for (UINT nID = kFirstCommand; nID < kFirstCommand + kBars * kButtonsPerBar; ++nID) {
            // A fresh object for each command, so no state is carried over from the one before.
            CTestCmdUI cmdUI;
            cmdUI.m_nID = nID;
            cmdUI.DoUpdate(pFrame, FALSE);
        }
    }
    Close(pFrame);
}
BENCHMARK(BM_IdleUpdateFloorRoutingAlone)->Unit(benchmark::kMicrosecond);

CXTPPopupBar* MakePopup(CBenchFrame* pFrame)
{
    CXTPPopupBar* pPopup = CXTPPopupBar::CreatePopupBar(pFrame->GetCommandBars());
    for (int i = 0; i < kPopupItems; ++i) {
        CXTPControl* pControl = pPopup->GetControls()->Add(xtpControlButton, static_cast<int>(kPopupFirst + i));
        pControl->SetCaption("委託回報明細");
        // Items 0, 10, 20 and 30 each begin a group.
        pControl->SetBeginGroup(i % 10 == 0);
    }
    pPopup->SetOwnerWnd(pFrame->m_hWnd);
    return pPopup;
}

void BM_Popup40ItemsAnnouncedUpdatedAndDrawn(benchmark::State& state)
{
    CBenchFrame* pFrame = MakeFrame(FALSE);
    CXTPPopupBar* pPopup = MakePopup(pFrame);
    for (auto _ : state) {
        pPopup->Popup(100, 100, nullptr);
        // Paints at once; the loop pumps no messages, so a paint left to the queue would not be
        // timed.
        pPopup->UpdateWindow();
        pPopup->SetTrackingMode(FALSE);
    }
    // The popup was made from the frame's command bars and has the frame as its owner, so it is
    // released first.
    pPopup->InternalRelease();
    Close(pFrame);
}
BENCHMARK(BM_Popup40ItemsAnnouncedUpdatedAndDrawn)->Unit(benchmark::kMillisecond);

// The floor: a plain window of the popup's size shown, drawn and destroyed.
void BM_PopupFloorPlainWindow(benchmark::State& state)
{
    CBenchFrame* pFrame = MakeFrame(FALSE);
    CXTPPopupBar* pPopup = MakePopup(pFrame);
    // Shown once, untimed, only to learn the size that the plain window has to take.
    pPopup->Popup(100, 100, nullptr);
    CRect rc;
    pPopup->GetWindowRect(&rc);
    pPopup->SetTrackingMode(FALSE);
    for (auto _ : state) {
        HWND hwnd = ::CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, "STATIC", "", WS_POPUP | WS_VISIBLE, rc.left,
            rc.top, rc.Width(), rc.Height(), pFrame->m_hWnd, nullptr, nullptr, nullptr);
        ::UpdateWindow(hwnd);
        ::DestroyWindow(hwnd);
    }
    pPopup->InternalRelease();
    Close(pFrame);
}
BENCHMARK(BM_PopupFloorPlainWindow)->Unit(benchmark::kMillisecond);

void BM_RecalcLayoutWith14Bars(benchmark::State& state)
{
    CBenchFrame* pFrame = MakeFrame(TRUE);
    for (auto _ : state)
        pFrame->RecalcLayout();
    Close(pFrame);
}
BENCHMARK(BM_RecalcLayoutWith14Bars)->Unit(benchmark::kMicrosecond);

// The floor: the same window's layout without bars (the MDI client alone).
void BM_RecalcLayoutFloorNoBars(benchmark::State& state)
{
    CBenchFrame* pFrame = MakeFrame(FALSE);
    for (auto _ : state)
        pFrame->RecalcLayout();
    Close(pFrame);
}
BENCHMARK(BM_RecalcLayoutFloorNoBars)->Unit(benchmark::kMicrosecond);

} // namespace
