// A coloured button answers its reflected control-colour message with its own
// text colour on a transparent background and the null brush.
#include "panes/option/strategy/ColoredButton.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

// Creates a real button in a plain parent window, sends it the reflected colour message by hand
// with a memory device context, and reads back what the handler set there, so nothing has to be
// painted.
class ColoredButtonTest : public CHeadlessDesktop {};

TEST_F(ColoredButtonTest, ItsCaptionIsDrawnInItsColoursOnATransparentBackground)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 100);
    ASSERT_NE(hParent, nullptr);
    CColoredButton button;
    EXPECT_EQ(button.GetTextColor(), ::GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(button.GetBackColor(), ::GetSysColor(COLOR_BTNFACE));
    ASSERT_TRUE(button.Create("KeepOrder", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, CRect(0, 0, 120, 20),
        CWnd::FromHandle(hParent), 100));
    button.SetColors(RGB(255, 255, 0), RGB(0, 0, 64));
    button.SetDisabledColors(RGB(128, 128, 128), RGB(0, 0, 0));
    CDC dc;
    // A fresh context has black text and an opaque background, so the two context checks below
    // pass only if the button's handler changed both.
    ASSERT_TRUE(dc.CreateCompatibleDC(NULL));
    const LRESULT lBrush = button.SendMessage(WM_REFLECT_BASE + WM_CTLCOLOR,
        reinterpret_cast<WPARAM>(dc.GetSafeHdc()), CTLCOLOR_BTN);
    EXPECT_EQ(reinterpret_cast<HGDIOBJ>(lBrush), ::GetStockObject(NULL_BRUSH));
    EXPECT_EQ(dc.GetTextColor(), RGB(255, 255, 0));
    EXPECT_EQ(dc.GetBkMode(), TRANSPARENT);
    // The child goes first, while its C++ object is alive; destroying the parent would otherwise
    // destroy the child window with it.
    button.DestroyWindow();
    ::DestroyWindow(hParent);
}

} // namespace
