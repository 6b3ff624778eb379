/*
 * Drives CFrameNotifyIcons against the headless backend and reads back what the shell would show:
 * tips, balloons and icon rectangles, along with the icons' flashing state. The fixture loads the
 * language pack first, because the expected tips are built from its strings, then makes an
 * invisible owner window and the program icon on it. The message icon is made only by the test
 * that needs it. Tips and balloons are looked up by the icon's window, so the tests see what
 * reached the backend rather than what the icon object remembers.
 */
#include "frame/FrameNotifyIcons.h"

#include "frame/TrayIconRect.h"
#include "outside/muTrade/Order.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "platform/user/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An id the loaded pack lacks gives an empty string, since the result of LoadString is not looked
// at.
CString Res(UINT nID)
{
    CString str;
    str.LoadString(nID);
    return str;
}

class FrameNotifyIconsTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), "Owner", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr));
        // The icon hangs on the owner, so the owner's window has to exist first; teardown runs the
        // other way round.
        ASSERT_TRUE(m_icons.CreateTrayIcon(&m_owner));
    }
    void TearDown() override
    {
        m_icons.DestroyIcons();
        m_owner.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    // Matches on the window handle alone and takes the first hit; an icon the backend does not
    // list gives an empty string.
    std::string Tip(CFrameTrayIcon& icon) const
    {
        for (const CBackendTrayIcon& shown : m_backend->TrayIcons())
            if (shown.hwnd == icon.GetSafeHwnd())
                return shown.tip;
        return std::string();
    }
    CHeadlessBackend* m_backend = nullptr;
    CWnd m_owner;
    CFrameNotifyIcons m_icons;
};

TEST_F(FrameNotifyIconsTest, ConnectionStatesAnimateOrSetTheProgramIcon)
{
    // The rows run in sequence on one icon, so a still state also proves that the animation before
    // it has stopped: 1 flashes, 2 stops it, 4 flashes again, 3 stops it. The text ids do not
    // follow the state numbers: 3 goes with 37379, but 4 with 37378.
    struct {
        int nState;
        UINT nText;
        bool bAnimates;
        bool bBalloon;
    } const cases[] = {{1, 37375, true, true}, {2, 37376, false, false}, {4, 37378, true, true},
        {3, 37379, false, false}, {0, 37374, false, false}};
    CFrameTrayIcon& icon = m_icons.GetProgramIcon();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nState);
        m_icons.ShowConnState(c.nState);
        EXPECT_EQ(icon.IsFlashing() != FALSE, c.bAnimates);
        std::string strTip = (Res(0xE000) + " - " + Res(c.nText)).GetString();
        EXPECT_EQ(Tip(icon), strTip);
        CHeadlessBackend::CTrayBalloon balloon = m_backend->TrayBalloon(icon.GetSafeHwnd(), icon.GetTrayIconID());
        // A state without a balloon expects empty text even right after one that had a balloon, so
        // the old text has to be gone.
        EXPECT_EQ(balloon.text, c.bBalloon ? strTip : std::string());
    }
    // State 5 changes the tip only.
    m_icons.ShowConnState(4);
    // State 4 comes first so that there is an animation for state 5 to leave running.
    m_icons.ShowConnState(5);
    EXPECT_TRUE(icon.IsFlashing());
    EXPECT_EQ(Tip(icon), (Res(0xE000) + " - " + Res(37377)).GetString());
}

TEST_F(FrameNotifyIconsTest, AFillFlashesTheMessageIconUntilItIsClicked)
{
    ASSERT_TRUE(m_icons.CreateMessageIcon(&m_owner));
    CFrameTrayIcon& icon = m_icons.GetMessageIcon();
    COrder order;
    order.SetSymbol("2330");
    // The same order is reported twice and differs only in this flag, so the flag alone decides
    // whether the icon flashes.
    order.m_nReportFlags = MUT_RPT_ORDER;
    m_icons.NotifyOrderOnIcon(&order);
    EXPECT_FALSE(icon.IsFlashing());
    order.m_nReportFlags = MUT_RPT_FILL;
    m_icons.NotifyOrderOnIcon(&order);
    EXPECT_TRUE(icon.IsFlashing());
    EXPECT_NE(m_backend->TrayBalloon(icon.GetSafeHwnd(), icon.GetTrayIconID()).text.find("2330"), std::string::npos);

    // The result tells whether there was a flash to stop, which is why the repeated call returns
    // false.
    EXPECT_TRUE(m_icons.StopMessageFlash(1));
    EXPECT_FALSE(icon.IsFlashing());
    EXPECT_FALSE(m_icons.StopMessageFlash(1));

    m_icons.ShowMsgServerState(2, "some");
    EXPECT_EQ(m_backend->TrayBalloon(icon.GetSafeHwnd(), icon.GetTrayIconID()).text, "some");
    // No servers: the tip says so, without a balloon of its own.
    m_icons.ShowMsgServerState(0, "none");
    EXPECT_EQ(Tip(icon), "none");
    EXPECT_EQ(m_backend->TrayBalloon(icon.GetSafeHwnd(), icon.GetTrayIconID()).text, "some");
}

TEST_F(FrameNotifyIconsTest, TheIconRectangleFallsBackToTheScreenCorner)
{
    CFrameTrayIcon& icon = m_icons.GetProgramIcon();
    RECT rect = {};
    // The backend has no rectangle for the icon yet. The call returns false but still fills in the
    // fallback, which starts at 1880, 1060 on the 1920 by 1080 desktop.
    EXPECT_FALSE(GetTrayIconRect(icon.GetSafeHwnd(), icon.GetTrayIconID(), &rect));
    EXPECT_EQ(rect.left, 1920 - 40);
    EXPECT_EQ(rect.top, 1080 - 20);
    EXPECT_EQ(rect.right, 1920);
    m_backend->SetTrayIconRect(icon.GetSafeHwnd(), icon.GetTrayIconID(), RECT{1700, 1056, 1716, 1072});
    ASSERT_TRUE(GetTrayIconRect(icon.GetSafeHwnd(), icon.GetTrayIconID(), &rect));
    EXPECT_EQ(rect.left, 1700);
    // An icon the shell hides gives the fallback.
    icon.HideIcon();
    // The rectangle still holds 1700 from the call before, so 1880 proves that the fallback was
    // written again.
    EXPECT_FALSE(GetTrayIconRect(icon.GetSafeHwnd(), icon.GetTrayIconID(), &rect));
    EXPECT_EQ(rect.left, 1920 - 40);
}

} // namespace
