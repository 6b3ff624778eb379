/*
 * Runs the tray icon class against a headless backend that keeps the tray's contents where a test
 * can read them. The fixture writes a small resource pack with icons, a string and a menu to a
 * temporary folder, loads it as the resource module and creates a hidden window for notifications.
 * Tests then change or click the icon, pump the message queue where a reply travels through it,
 * and compare the backend's state or the messages the window recorded.
 */
#include "platform/kit.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <vector>

namespace {

// These ids repeat the numbers written in kPack and have to change together with them.
constexpr UINT IDI_PROGRAM = 6688;
constexpr UINT IDI_FRAME1 = 159;
constexpr UINT IDI_FRAME2 = 160;
constexpr UINT IDR_TRAYMENU = 2;
constexpr UINT ID_TRAY_OPEN = 1940;
constexpr UINT ID_TRAY_EXIT = 1941;

// All three icons use the same picture file, so the tests tell them apart by their handles and not
// by their looks.
const char kPack[] = R"rc(LANGUAGE LANG_CHINESE, SUBLANG_CHINESE_TRADITIONAL
6688 ICON "icon.png"
159 ICON "icon.png"
160 ICON "icon.png"
STRINGTABLE
BEGIN
    37374 "zulKOR - 未連線"
END
2 MENU
BEGIN
    POPUP "MUC Menu"
    BEGIN
        MENUITEM "開啟主視窗", 1940
        MENUITEM "結束", 1941
    END
END
)rc";

// Records the icon's notices and the menu command that follows from an unanswered one, so a test
// can check both after pumping.
class CNotifyWnd : public CWnd {
public:
    std::vector<std::pair<WPARAM, LPARAM>> m_notices;
    // Nonzero tells the icon that the notice was dealt with; zero leaves the click to the icon's
    // default action.
    LRESULT m_answer = 1;
    std::vector<UINT> m_commands;

protected:
    afx_msg LRESULT OnTrayNotify(WPARAM wParam, LPARAM lParam)
    {
        m_notices.emplace_back(wParam, lParam);
        return m_answer;
    }
    afx_msg void OnOpen() { m_commands.push_back(ID_TRAY_OPEN); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CNotifyWnd, CWnd)
    ON_MESSAGE(TIN_XT_TRAYICON, OnTrayNotify)
    ON_COMMAND(ID_TRAY_OPEN, OnOpen)
END_MESSAGE_MAP()

class XTTrayIconTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        // The tests need calls that only the headless backend has, so setup stops if another
        // backend is running.
        ASSERT_NE(m_backend, nullptr);

        // Any small picture will do as the icons' image: a shown window's own
        // (a hidden one holds no image).
        CWnd picture;
        ASSERT_TRUE(picture.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 16, 16, nullptr, nullptr));
        // The subfolder has to exist before the picture and the script are written into it.
        std::filesystem::create_directories(m_folder.File("TW"));
        // Straight into this test's own folder: the tests run side by side.
        ASSERT_TRUE(SaveWindowPngAs(picture.m_hWnd, m_folder.File("TW/icon.png")));
        picture.DestroyWindow();
        // The stream is a temporary, so the file is closed at the end of this statement and
        // complete when the pack is loaded.
        std::ofstream(m_folder.File("TW/muVersion.rc"), std::ios::binary) << kPack;
        // Set before LoadLibrary, so that the pack's name is looked up in this test's folder.
        setenv("ZUL_RESOURCES", m_folder.Path().c_str(), 1);
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        // From here on, icons, strings and menus given by number are looked up in the pack.
        AfxSetResourceHandle(m_hPack);

        ASSERT_TRUE(m_notify.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    // The test framework calls this even when SetUp stopped at a failed assertion, hence the null
    // checks. The resource handle is reset before the library is freed, so it does not refer to an
    // unloaded module.
    void TearDown() override
    {
        if (m_notify.m_hWnd != nullptr)
            m_notify.DestroyWindow();
        AfxSetResourceHandle(nullptr);
        if (m_hPack != nullptr)
            ::FreeLibrary(m_hPack);
        unsetenv("ZUL_RESOURCES");
        CHeadlessDesktop::TearDown();
    }
    // Takes a fresh copy of the backend's list and returns a pointer into it, or null when the
    // icon is not in the tray. The next call replaces the list, so an earlier pointer must not be
    // used after it.
    const CBackendTrayIcon* Shown(const CXTTrayIcon& icon)
    {
        m_shown = m_backend->TrayIcons();
        for (const CBackendTrayIcon& shown : m_shown)
            if (shown.hwnd == icon.m_hWnd && shown.id == icon.GetTrayIconID())
                return &shown;
        return nullptr;
    }

    zultest::CTempFolder m_folder;
    HMODULE m_hPack = nullptr;
    CHeadlessBackend* m_backend = nullptr;
    CNotifyWnd m_notify;
    std::vector<CBackendTrayIcon> m_shown;
};

TEST_F(XTTrayIconTest, CreateShowsTheIconAndItsCallsChangeIt)
{
    // The pack has no icon 4242; Create must fail and leave no window behind.
    CXTTrayIcon missing;
    EXPECT_FALSE(missing.Create("zulKOR", &m_notify, 4242));
    EXPECT_EQ(missing.m_hWnd, nullptr);

    CXTTrayIcon icon;
    ASSERT_TRUE(icon.Create("zulKOR", &m_notify, IDI_PROGRAM, IDR_TRAYMENU, ID_TRAY_OPEN));
    const CBackendTrayIcon* pShown = Shown(icon);
    ASSERT_NE(pShown, nullptr);
    EXPECT_EQ(pShown->tip, "zulKOR");
    EXPECT_NE(pShown->icon, nullptr);
    EXPECT_EQ(pShown->icon, icon.GetIcon());

    // A number in place of text is loaded from the pack's string table.
    EXPECT_TRUE(icon.SetTooltipText(37374));
    EXPECT_EQ(Shown(icon)->tip, "zulKOR - 未連線");
    EXPECT_TRUE(icon.HideIcon());
    EXPECT_TRUE(Shown(icon)->hidden);
    EXPECT_TRUE(icon.ShowIcon());
    EXPECT_FALSE(Shown(icon)->hidden);

    EXPECT_TRUE(icon.ShowBalloonTip("成交 2330", "zulKOR", NIIF_INFO, 10));
    CHeadlessBackend::CTrayBalloon balloon = m_backend->TrayBalloon(icon.m_hWnd, icon.GetTrayIconID());
    EXPECT_EQ(balloon.text, "成交 2330");
    EXPECT_EQ(balloon.title, "zulKOR");
    EXPECT_EQ(balloon.infoFlags, static_cast<DWORD>(NIIF_INFO));
    // The balloon's time is given in seconds and reaches the backend in milliseconds, so 10
    // becomes 10000.
    EXPECT_EQ(balloon.timeoutMs, 10000u);
    // Empty text takes the balloon away, and the call still counts as a success.
    EXPECT_TRUE(icon.ShowBalloonTip("", "zulKOR"));
    EXPECT_TRUE(m_backend->TrayBalloon(icon.m_hWnd, icon.GetTrayIconID()).text.empty());

    EXPECT_TRUE(icon.RemoveIcon());
    EXPECT_EQ(Shown(icon), nullptr);
    // Once removed, the icon cannot be hidden, but the same object can be added again without a
    // new Create.
    EXPECT_FALSE(icon.HideIcon());
    EXPECT_TRUE(icon.AddIcon());
    EXPECT_NE(Shown(icon), nullptr);
    // The handle is kept because the object gives up its own when the window is destroyed.
    HWND hIconWnd = icon.m_hWnd;
    icon.DestroyWindow();
    EXPECT_TRUE(m_backend->TrayIcons().empty());
    EXPECT_FALSE(::IsWindow(hIconWnd));
}

TEST_F(XTTrayIconTest, ClicksReachTheNotificationWindowAndUnansweredOnesGetTheDefault)
{
    CXTTrayIcon icon;
    ASSERT_TRUE(icon.Create("zulKOR", &m_notify, IDI_PROGRAM, IDR_TRAYMENU, ID_TRAY_OPEN));
    for (UINT click : {WM_LBUTTONDOWN, WM_RBUTTONUP})
        EXPECT_TRUE(m_backend->ClickTrayIcon(icon.m_hWnd, icon.GetTrayIconID(), click));
    PumpUntilIdle();
    // The notice carries the icon's id, which is the resource id given to Create, and then the
    // mouse message. Since the window answers 1, no menu command follows.
    std::vector<std::pair<WPARAM, LPARAM>> expected = {
        {IDI_PROGRAM, WM_LBUTTONDOWN}, {IDI_PROGRAM, WM_RBUTTONUP}};
    EXPECT_EQ(m_notify.m_notices, expected);
    EXPECT_TRUE(m_notify.m_commands.empty());

    // Left alone, a double click sends the menu's default item, by id or by position.
    m_notify.m_answer = 0;
    m_backend->ClickTrayIcon(icon.m_hWnd, icon.GetTrayIconID(), WM_LBUTTONDBLCLK);
    PumpUntilIdle();
    // The default item is the command id that was passed to Create.
    EXPECT_EQ(m_notify.m_commands, std::vector<UINT>{ID_TRAY_OPEN});
    // Position 0 of the popup is the same open command, so the list gets that id a second time.
    icon.SetMenuDefaultItem(0, true);
    m_backend->ClickTrayIcon(icon.m_hWnd, icon.GetTrayIconID(), WM_LBUTTONDBLCLK);
    PumpUntilIdle();
    EXPECT_EQ(m_notify.m_commands, (std::vector<UINT>{ID_TRAY_OPEN, ID_TRAY_OPEN}));

    // Another message for the notification window.
    ASSERT_TRUE(icon.SetCallbackMessage(WM_APP + 1));
    // With the old notices gone, an empty list shows that the click no longer arrives as
    // TIN_XT_TRAYICON; the window has no handler for the new message.
    m_notify.m_notices.clear();
    m_backend->ClickTrayIcon(icon.m_hWnd, icon.GetTrayIconID(), WM_LBUTTONDOWN);
    PumpUntilIdle();
    EXPECT_TRUE(m_notify.m_notices.empty());
}

TEST_F(XTTrayIconTest, AnimationCyclesItsIconsAndStopsOnTheIcon)
{
    CXTTrayIcon icon;
    ASSERT_TRUE(icon.Create("zulKOR", &m_notify, IDI_PROGRAM));
    HICON hProgram = icon.GetIcon();
    const UINT frames[] = {IDI_FRAME1, IDI_FRAME2};
    const UINT missing[] = {IDI_FRAME1, 4242};
    // One id that cannot be loaded makes the whole set fail, and without a set the animation
    // cannot start.
    EXPECT_FALSE(icon.SetAnimationIcons(missing, 2));
    EXPECT_FALSE(icon.StartAnimation(200));
    ASSERT_TRUE(icon.SetAnimationIcons(frames, 2));

    ASSERT_TRUE(icon.StartAnimation(200));
    EXPECT_TRUE(icon.IsAnimating());
    // The first frame is up as soon as the animation starts. After 200 ms the second is shown, and
    // after 400 ms the first is back.
    HICON hFrame1 = Shown(icon)->icon;
    AdvanceTime(200);
    HICON hFrame2 = Shown(icon)->icon;
    AdvanceTime(200);
    EXPECT_NE(hFrame1, hProgram);
    EXPECT_NE(hFrame2, hProgram);
    EXPECT_NE(hFrame1, hFrame2);
    EXPECT_EQ(Shown(icon)->icon, hFrame1);
    icon.StopAnimation();
    EXPECT_FALSE(icon.IsAnimating());
    EXPECT_EQ(Shown(icon)->icon, hProgram);
    // Two more periods pass, to show that no timer is left to put a frame back.
    AdvanceTime(400);
    EXPECT_EQ(Shown(icon)->icon, hProgram);
}

} // namespace
