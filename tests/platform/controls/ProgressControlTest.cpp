/*
 * Checks a progress bar's range, stepping and colours through its messages and, for the colours,
 * through painted pixels. The setters reply with the previous value, so a single call often checks
 * both the old state and the change.
 */
#include "ControlParent.h"

#include "platform/controls/ProgressControl.h"
#include "platform/gdi/Drawing.h"
#include "platform/user/Paint.h"

#include <gtest/gtest.h>

namespace {

class ProgressControlTest : public CControlParentTest {
protected:
    HWND Bar(DWORD style = 0) { return Control(PROGRESS_CLASS, "", style, {10, 10, 210, 30}, 7); }
    static int Pos(HWND bar) { return static_cast<int>(SendMessage(bar, PBM_GETPOS, 0, 0)); }
};

TEST_F(ProgressControlTest, PositionsClampToTheRange)
{
    HWND bar = Bar();
    PBRANGE range = {};
    // TRUE asks for the low limit as the reply, while the structure receives both limits.
    EXPECT_EQ(SendMessage(bar, PBM_GETRANGE, TRUE, reinterpret_cast<LPARAM>(&range)), 0);
    EXPECT_EQ(range.iHigh, 100);

    SendMessage(bar, PBM_SETRANGE32, static_cast<WPARAM>(-50), 50);
    EXPECT_EQ(Pos(bar), 0);
    // The reply is the old position, 0; the requested 80 is cut to the upper limit, 50.
    EXPECT_EQ(SendMessage(bar, PBM_SETPOS, 80, 0), 0);
    EXPECT_EQ(Pos(bar), 50);
    // 50 - 200 = -150 is cut to -50, and the reply is again the position before the move.
    EXPECT_EQ(SendMessage(bar, PBM_DELTAPOS, static_cast<WPARAM>(-200), 0), 50);
    EXPECT_EQ(Pos(bar), -50);
    // The new range no longer holds -50, so the position moves up to 0.
    SendMessage(bar, PBM_SETRANGE32, 0, 10);
    EXPECT_EQ(Pos(bar), 0);
}

TEST_F(ProgressControlTest, StepItAdvancesAndStartsOverPastTheTop)
{
    HWND bar = Bar(PBS_SMOOTH);
    SendMessage(bar, PBM_SETRANGE, 0, MAKELPARAM(0, 30));
    EXPECT_EQ(SendMessage(bar, PBM_SETSTEP, 12, 0), 10);
    // 24 + 12 = 36 passes 30 by 6, so the bar starts over at 6 instead of stopping at the top.
    const int expected[] = {12, 24, 6, 18};
    for (int want : expected) {
        SendMessage(bar, PBM_STEPIT, 0, 0);
        EXPECT_EQ(Pos(bar), want);
    }
}

TEST_F(ProgressControlTest, ColoursReturnThePreviousOneAndPaint)
{
    HWND bar = Bar(PBS_SMOOTH);
    EXPECT_EQ(static_cast<COLORREF>(SendMessage(bar, PBM_SETBARCOLOR, 0, RGB(0, 200, 0))), CLR_DEFAULT);
    EXPECT_EQ(static_cast<COLORREF>(SendMessage(bar, PBM_SETBKCOLOR, 0, RGB(0, 0, 90))), CLR_DEFAULT);
    EXPECT_EQ(static_cast<COLORREF>(SendMessage(bar, PBM_GETBARCOLOR, 0, 0)), RGB(0, 200, 0));
    SendMessage(bar, PBM_SETPOS, 50, 0);
    UpdateWindow(bar);
    HDC hdc = GetDC(bar);
    // Half of the 200-pixel bar is filled, so x = 20 lies in the bar colour and x = 180 in the
    // background.
    EXPECT_EQ(GetPixel(hdc, 20, 10), RGB(0, 200, 0));
    EXPECT_EQ(GetPixel(hdc, 180, 10), RGB(0, 0, 90));
    ReleaseDC(bar, hdc);
}

} // namespace
