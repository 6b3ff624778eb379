/*
 * Puts the focus on an edit and takes it off again to follow when its hint balloon is shown. Focus
 * or a direct call opens it; the time-out, a typed character or the loss of focus closes it.
 */
#include "outside/muUI/BalloonEdit.h"

#include "platform/mfc.h"
#include "platform/mfc/Edit.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

class BalloonEditTest : public CHeadlessDesktop {};

} // namespace

TEST_F(BalloonEditTest, TheHintShowsWithTheFocusUntilATimeOutOrAKey)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    CWnd* pParent = CWnd::FromHandle(hParent);
    CEdit other;
    ASSERT_TRUE(other.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP, CRect(10, 60, 100, 80), pParent, 6533));
    CBalloonEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_PASSWORD, CRect(10, 10, 100, 30), pParent, 6534));
    edit.SetTitle("Trade password");
    edit.SetContent("Caps Lock is on");
    edit.SetTimeout(10000);

    edit.SetFocus();
    PumpUntilIdle();
    EXPECT_TRUE(edit.IsBalloonShown());
    AdvanceTime(9000);
    EXPECT_TRUE(edit.IsBalloonShown());
    // 9000 and 1500 make 10500, just past the 10000 set above.
    AdvanceTime(1500);
    EXPECT_FALSE(edit.IsBalloonShown()) << "the time-out ran out";

    // The edit still has the focus after the time-out, so it must lose it first for the next
    // SetFocus to be a change.
    other.SetFocus();
    edit.SetFocus();
    PumpUntilIdle();
    EXPECT_TRUE(edit.IsBalloonShown());
    TypeText(edit.m_hWnd, "x");
    PumpUntilIdle();
    EXPECT_FALSE(edit.IsBalloonShown()) << "typing hides it";

    edit.ShowBalloon();
    EXPECT_TRUE(edit.IsBalloonShown());
    other.SetFocus();
    PumpUntilIdle();
    EXPECT_FALSE(edit.IsBalloonShown()) << "the focus went";
    edit.DestroyWindow();
    other.DestroyWindow();
    DestroyWindow(hParent);
}
