// The colour label: its normal pair, the grey pair while disabled, and the
// colours its owner's colour request hands the painting.
#include "trade/editions/ColorLabel.h"

#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

// Three windows are nested: a plain popup, the host and the label. The host is the label's parent,
// so it is the one asked for the label's colours.
class ColorLabelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_hHost = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 40);
        ASSERT_NE(m_hHost, nullptr);
        ASSERT_TRUE(m_host.CreateEx(0, "STATIC", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 40),
            CWnd::FromHandle(m_hHost), 1));
        ASSERT_TRUE(m_label.Create("[2024-06-14 10:00]", WS_CHILD | WS_VISIBLE, CRect(0, 0, 160, 20), &m_host, 2));
    }
    void TearDown() override
    {
        // Goes from the inside out, because destroying a parent window destroys its children with
        // it.
        m_label.DestroyWindow();
        m_host.DestroyWindow();
        ::DestroyWindow(m_hHost);
    }
    // The text colour the label's owner leaves on the painting DC.
    COLORREF PaintedTextColor()
    {
        HDC hdc = ::GetDC(m_label.GetSafeHwnd());
        // This is the message a static control sends its parent before painting; sending it by
        // hand reads the colour without a real paint.
        m_host.SendMessage(
            WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(hdc), reinterpret_cast<LPARAM>(m_label.GetSafeHwnd()));
        // Read before the release, since a released DC may lose its settings.
        const COLORREF clr = ::GetTextColor(hdc);
        ::ReleaseDC(m_label.GetSafeHwnd(), hdc);
        return clr;
    }

    HWND m_hHost = nullptr;
    CWnd m_host;
    CColorLabel m_label;
};

TEST_F(ColorLabelTest, ADisabledLabelDrawsGreyAndEnabledAgainItsOwnPair)
{
    const COLORREF clrClock = RGB(200, 40, 40);
    m_label.SetNormalColors(clrClock, ::GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(m_label.GetStateColors().first, clrClock);
    EXPECT_EQ(PaintedTextColor(), clrClock);

    m_label.EnableWindow(FALSE);
    EXPECT_EQ(m_label.GetStateColors().first, ::GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(PaintedTextColor(), ::GetSysColor(COLOR_GRAYTEXT));

    m_label.EnableWindow(TRUE);
    EXPECT_EQ(PaintedTextColor(), clrClock);
    // Set while the label is enabled, this pair shows only at the next disabling, and both of its
    // colours replace the default grey pair.
    m_label.SetDisabledColors(RGB(1, 2, 3), RGB(4, 5, 6));
    m_label.EnableWindow(FALSE);
    EXPECT_EQ(m_label.GetStateColors(), std::make_pair(RGB(1, 2, 3), RGB(4, 5, 6)));
}

}
