/*
 * Checks an up-down control: the position it shows in a neighbouring edit, its steps from clicks
 * and arrow keys, and the parent's right to refuse a step. The fixture replaces the parent's
 * window procedure with one that records each proposed change and answers it, and forwards other
 * messages to the procedure it replaced. Tests then compare the edit's text, the recorded changes
 * and the scroll messages.
 */
#include "ControlParent.h"

#include "platform/controls/UpDownControl.h"
#include "platform/test/desktop/WindowText.h"
#include "platform/user/Input.h"
#include "platform/user/ScrollBars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class UpDownControlTest : public CControlParentTest {
protected:
    void SetUp() override
    {
        // The base fixture has to run first, since the parent window is needed here. s_self is set
        // before the new procedure goes in because that procedure follows the pointer without
        // checking it.
        CControlParentTest::SetUp();
        s_self = this;
        m_parentProc = reinterpret_cast<WNDPROC>(
            SetWindowLongPtr(m_parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RefusingProc)));
    }
    void TearDown() override
    {
        // The old procedure goes back before s_self is cleared, for the same reason.
        SetWindowLongPtr(m_parent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_parentProc));
        s_self = nullptr;
        CControlParentTest::TearDown();
    }

    // An edit with an up-down beside it that shows the position in it.
    HWND BuddiedSpin(DWORD extra = 0)
    {
        // The edit has to exist first: UDS_AUTOBUDDY takes the window just before the up-down in
        // the z-order as its buddy.
        m_edit = Control("Edit", "", 0, {10, 10, 110, 34}, 5);
        return Control(UPDOWN_CLASS, "", UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | extra, {0, 0, 16, 24}, 6);
    }

    std::string EditText() const { return zultest::WindowText(m_edit); }

    static LRESULT CALLBACK RefusingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == WM_NOTIFY) {
            auto* notice = reinterpret_cast<NMUPDOWN*>(lParam);
            if (notice->hdr.code == UDN_DELTAPOS) {
                // Recorded before the verdict, so a refused step is listed too. Returning nonzero
                // stops the change.
                s_self->m_deltas.push_back(notice->iDelta);
                return s_self->m_refuse ? 1 : 0;
            }
        }
        return CallWindowProc(s_self->m_parentProc, hwnd, message, wParam, lParam);
    }

    HWND m_edit = nullptr;
    WNDPROC m_parentProc = nullptr;
    std::vector<int> m_deltas;
    bool m_refuse = false;
    static inline UpDownControlTest* s_self = nullptr;
};

TEST_F(UpDownControlTest, BuddyShowsThePositionAndSitsBesideIt)
{
    HWND spin = BuddiedSpin();
    EXPECT_EQ(reinterpret_cast<HWND>(SendMessage(spin, UDM_GETBUDDY, 0, 0)), m_edit);
    RECT edit, arrows;
    GetWindowRect(m_edit, &edit);
    GetWindowRect(spin, &arrows);
    EXPECT_EQ(edit.right, arrows.left);
    // The edit was 100 wide and gives up 16 for the arrows, leaving 84. The arrows take the edit's
    // height, 34 - 10 = 24.
    EXPECT_EQ(edit.right - edit.left, 84);
    EXPECT_EQ(arrows.bottom - arrows.top, 24);

    SendMessage(spin, UDM_SETRANGE32, 0, 5000);
    SendMessage(spin, UDM_SETPOS32, 0, 1234);
    EXPECT_EQ(EditText(), "1,234");
    SetWindowLong(spin, GWL_STYLE, GetWindowLong(spin, GWL_STYLE) | UDS_NOTHOUSANDS);
    // 9000 is cut to the upper limit, 5000, and the new style drops the separator when the text is
    // written.
    SendMessage(spin, UDM_SETPOS32, 0, 9000);
    EXPECT_EQ(EditText(), "5000");
    SendMessage(spin, UDM_SETBASE, 16, 0);
    // Changing the base rewrites the text at once; 5000 is 0x1388. Base 10 is restored below so
    // that "42" is read as decimal.
    EXPECT_EQ(EditText(), "0x1388");
    SendMessage(spin, UDM_SETBASE, 10, 0);

    SetWindowText(m_edit, "42");
    // Set to the opposite of the expected result, so the check shows that the control wrote it.
    BOOL error = TRUE;
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 42);
    EXPECT_FALSE(error);
    SetWindowText(m_edit, "4x2");
    // The text is read back from the edit. When it isn't a number, the last good position is
    // returned and the error flag is set; UDM_GETPOS reports the same failure in its high word.
    EXPECT_EQ(SendMessage(spin, UDM_GETPOS32, 0, reinterpret_cast<LPARAM>(&error)), 42);
    EXPECT_TRUE(error);
    EXPECT_NE(HIWORD(SendMessage(spin, UDM_GETPOS, 0, 0)), 0);
}

TEST_F(UpDownControlTest, ClicksStepAndTheParentCanRefuse)
{
    HWND spin = BuddiedSpin();
    // The low word is the upper limit and the high word the lower one, so this is 0 to 3.
    SendMessage(spin, UDM_SETRANGE, 0, MAKELPARAM(3, 0));
    // The control is 24 high: y = 4 hits the upper arrow and y = 20 the lower one.
    Click(spin, 8, 4);
    PumpUntilIdle();
    Click(spin, 8, 4);
    PumpUntilIdle();
    EXPECT_EQ(EditText(), "2");
    EXPECT_EQ(m_deltas, (std::vector<int>{1, 1}));
    const std::vector<CNotice> scrolls = {{WM_VSCROLL, 6, SB_THUMBPOSITION}, {WM_VSCROLL, 6, SB_ENDSCROLL},
        {WM_VSCROLL, 6, SB_THUMBPOSITION}, {WM_VSCROLL, 6, SB_ENDSCROLL}};
    std::vector<CNotice> got;
    for (const CNotice& notice : m_notices)
        if (notice.message == WM_VSCROLL)
            got.push_back(notice);
    EXPECT_EQ(got, scrolls);

    // A refused step must leave both the text and the position at 2.
    m_refuse = true;
    Click(spin, 8, 20);
    PumpUntilIdle();
    EXPECT_EQ(EditText(), "2");
    EXPECT_EQ(LOWORD(SendMessage(spin, UDM_GETPOS, 0, 0)), 2);
    m_refuse = false;
    Click(spin, 8, 20);
    PumpUntilIdle();
    EXPECT_EQ(EditText(), "1");
}

TEST_F(UpDownControlTest, ArrowKeysInTheBuddyStepClampOrWrap)
{
    HWND spin = BuddiedSpin(UDS_ARROWKEYS);
    SendMessage(spin, UDM_SETRANGE32, 1, 3);
    SendMessage(spin, UDM_SETPOS32, 0, 3);
    SetFocus(m_edit);
    PressKey(m_edit, VK_UP);
    PumpUntilIdle();
    EXPECT_EQ(EditText(), "3");
    PressKey(m_edit, VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(EditText(), "2");

    SetWindowLong(spin, GWL_STYLE, GetWindowLong(spin, GWL_STYLE) | UDS_WRAP);
    PressKey(m_edit, VK_UP);
    PumpUntilIdle();
    // The first press goes from 2 to 3; this one passes the limit and wraps to 1.
    PressKey(m_edit, VK_UP);
    PumpUntilIdle();
    EXPECT_EQ(EditText(), "1");
}

TEST_F(UpDownControlTest, DefaultRangeRunsDownwardsAndAccelerationIsKept)
{
    HWND spin = Control(UPDOWN_CLASS, "", 0, {0, 0, 16, 24}, 6);
    // The low word is the upper limit, so the default upper limit is 0 and the lower one 100.
    // Moving up therefore counts down, which is why the click proposes -1.
    EXPECT_EQ(SendMessage(spin, UDM_GETRANGE, 0, 0), MAKELONG(0, 100));
    Click(spin, 8, 4);
    PumpUntilIdle();
    EXPECT_EQ(m_deltas, (std::vector<int>{-1}));
    // Given out of order on purpose: the control returns the entries sorted by seconds, so {0, 2}
    // comes first and {3, 10} second. The reply counts the two entries held, not the three there
    // is room for.
    UDACCEL accel[] = {{3, 10}, {0, 2}};
    EXPECT_TRUE(SendMessage(spin, UDM_SETACCEL, 2, reinterpret_cast<LPARAM>(accel)));
    UDACCEL got[3] = {};
    EXPECT_EQ(SendMessage(spin, UDM_GETACCEL, 3, reinterpret_cast<LPARAM>(got)), 2);
    EXPECT_EQ(got[0].nInc, 2U);
    EXPECT_EQ(got[1].nSec, 3U);
}

} // namespace
