/*
 * Drives Shell_NotifyIcon through adding, modifying, deleting, clicking and locating a tray icon.
 * State is checked on two sides: the platform's own records from ZulTrayIcons and what the
 * headless backend was told to show. Clicks travel the other way, from the backend through the
 * message queue to the owning window, where a spy collects them. The fixture supplies a window and
 * a filled-in NOTIFYICONDATA, and the pair of window and id 9 identifies the icon throughout.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/Backend.h"
#include "platform/user/TrayIcon.h"
#include "platform/user/Window.h"
#include "platform/user/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace {

// An offset from WM_APP keeps the callback clear of system messages, so the spy's count holds tray
// events alone.
constexpr UINT WM_TRAYCALLBACK = WM_APP + 7;

class TrayIconTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        // The cast gives null if another backend is active, and the assertion then stops the test
        // before m_backend is used.
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
        m_hwnd = CreateWindowEx(0, "Static", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hwnd, nullptr);
    }
    void TearDown() override
    {
        // The icon is removed while its window handle is still at hand. The result is ignored
        // because a test may have deleted the icon already.
        NOTIFYICONDATA data = Data(0);
        Shell_NotifyIcon(NIM_DELETE, &data);
        // One test destroys the window itself, so the handle may be dead by now.
        if (IsWindow(m_hwnd))
            DestroyWindow(m_hwnd);
        CHeadlessDesktop::TearDown();
    }
    // Fills in all the common fields whatever the flags; uFlags alone tells Shell_NotifyIcon which
    // of them count. Passing 0 leaves just the window and id, which is enough for a delete.
    NOTIFYICONDATA Data(UINT uFlags) const
    {
        NOTIFYICONDATA data = {};
        data.cbSize = sizeof(data);
        data.hWnd = m_hwnd;
        data.uID = 9;
        data.uFlags = uFlags;
        data.uCallbackMessage = WM_TRAYCALLBACK;
        data.hIcon = reinterpret_cast<HICON>(static_cast<INT_PTR>(0x1234));
        std::strcpy(data.szTip, "行情");
        return data;
    }

    CHeadlessBackend* m_backend = nullptr;
    HWND m_hwnd = nullptr;
};

TEST_F(TrayIconTest, AddModifyAndDeleteKeepOneRecordPerWindowAndId)
{
    NOTIFYICONDATA data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    struct Case {
        const char* what;
        DWORD message;
        NOTIFYICONDATA data;
        BOOL expected;
    };
    NOTIFYICONDATA noWindow = data;
    noWindow.hWnd = reinterpret_cast<HWND>(static_cast<INT_PTR>(0x7FFF0));
    NOTIFYICONDATA small = data;
    small.cbSize = 8;
    NOTIFYICONDATA other = data;
    other.uID = 10;
    // The rows run in order against one shared state: the modify fails because nothing has been
    // added, the first add succeeds, and the second fails because that add left a record. The
    // refused rows must leave that record alone, which the size checks after the loop confirm.
    const Case cases[] = {
        {"modify before add", NIM_MODIFY, data, FALSE},
        {"add", NIM_ADD, data, TRUE},
        {"add twice", NIM_ADD, data, FALSE},
        {"add without a window", NIM_ADD, noWindow, FALSE},
        {"data too small", NIM_MODIFY, small, FALSE},
        {"delete another id", NIM_DELETE, other, FALSE},
    };
    for (const Case& c : cases) {
        // Shell_NotifyIcon takes a pointer to mutable data, while the table is const.
        NOTIFYICONDATA copy = c.data;
        EXPECT_EQ(Shell_NotifyIcon(c.message, &copy), c.expected) << c.what;
    }
    ASSERT_EQ(ZulTrayIcons().size(), 1u);
    ASSERT_EQ(m_backend->TrayIcons().size(), 1u);
    EXPECT_EQ(m_backend->TrayIcons()[0].tip, "行情");

    // A tip longer than the field is cut at a whole character; the flags
    // say what changes, so the icon stays.
    NOTIFYICONDATA tip = Data(NIF_TIP | NIF_STATE);
    std::string longTip(125, 'a');
    longTip += "市場";
    // The text is 125 + 2 * 3 = 131 bytes and the field holds 128, so the copy fills it with no
    // terminating null. With one byte kept for the terminator, 127 remain: 125 letters and two of
    // the three bytes of the first Chinese character, which is therefore dropped whole.
    std::memcpy(tip.szTip, longTip.data(), sizeof(tip.szTip));
    tip.hIcon = nullptr;
    tip.dwState = NIS_HIDDEN;
    // The mask picks the state bits to change and dwState gives their new values; both are needed
    // to hide the icon.
    tip.dwStateMask = NIS_HIDDEN;
    EXPECT_TRUE(Shell_NotifyIcon(NIM_MODIFY, &tip));
    CTrayIconRecord record = ZulTrayIcons()[0];
    EXPECT_EQ(record.strTip, std::string(125, 'a'));
    EXPECT_EQ(record.hIcon, data.hIcon);
    EXPECT_TRUE(record.bHidden);
    EXPECT_TRUE(m_backend->TrayIcons()[0].hidden);

    NOTIFYICONDATA balloon = Data(NIF_INFO);
    std::strcpy(balloon.szInfo, "成交回報");
    std::strcpy(balloon.szInfoTitle, "zulKOR");
    balloon.dwInfoFlags = NIIF_INFO;
    // The requested 1000 ms is below the minimum, so the backend is expected to receive 10000.
    balloon.uTimeout = 1000;
    EXPECT_TRUE(Shell_NotifyIcon(NIM_MODIFY, &balloon));
    CHeadlessBackend::CTrayBalloon shown = m_backend->TrayBalloon(m_hwnd, 9);
    EXPECT_EQ(shown.text, "成交回報");
    EXPECT_EQ(shown.title, "zulKOR");
    EXPECT_EQ(shown.timeoutMs, 10000u);
    // Empty text takes the balloon down, even though the title is still filled in.
    balloon.szInfo[0] = '\0';
    EXPECT_TRUE(Shell_NotifyIcon(NIM_MODIFY, &balloon));
    EXPECT_TRUE(m_backend->TrayBalloon(m_hwnd, 9).text.empty());

    EXPECT_TRUE(Shell_NotifyIcon(NIM_DELETE, &data));
    EXPECT_TRUE(ZulTrayIcons().empty());
    EXPECT_TRUE(m_backend->TrayIcons().empty());
}

TEST_F(TrayIconTest, AClickReachesTheWindowAsTheCallbackMessage)
{
    NOTIFYICONDATA data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    ASSERT_TRUE(Shell_NotifyIcon(NIM_ADD, &data));
    CMessageSpy spy(m_hwnd);
    for (UINT click : {WM_LBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDBLCLK})
        EXPECT_TRUE(m_backend->ClickTrayIcon(m_hwnd, 9, click));
    // No icon has id 10, so the click is refused and must not add a fourth message to the count
    // below.
    EXPECT_FALSE(m_backend->ClickTrayIcon(m_hwnd, 10, WM_LBUTTONDOWN));
    // The clicks are counted only after the queue has been drained.
    PumpUntilIdle();
    ASSERT_EQ(spy.Count(WM_TRAYCALLBACK), 3);
    std::vector<LPARAM> clicks;
    for (const CSpiedMessage& m : spy.Messages()) {
        if (m.message == WM_TRAYCALLBACK) {
            EXPECT_EQ(m.wParam, 9u);
            clicks.push_back(m.lParam);
        }
    }
    EXPECT_EQ(clicks, (std::vector<LPARAM>{WM_LBUTTONDOWN, WM_RBUTTONUP, WM_LBUTTONDBLCLK}));

    // Version 4 puts the event and the id in lParam.
    data.uVersion = NOTIFYICON_VERSION_4;
    ASSERT_TRUE(Shell_NotifyIcon(NIM_SETVERSION, &data));
    // Without clearing, the three earlier messages would be counted along with the new one.
    spy.Clear();
    EXPECT_TRUE(m_backend->ClickTrayIcon(m_hwnd, 9, WM_RBUTTONUP));
    PumpUntilIdle();
    ASSERT_EQ(spy.Count(WM_TRAYCALLBACK), 1);
    for (const CSpiedMessage& m : spy.Messages()) {
        if (m.message == WM_TRAYCALLBACK) {
            // The low word is the event and the high word the id: 0x0205 with 9 gives 0x00090205.
            EXPECT_EQ(m.lParam, MAKELPARAM(WM_RBUTTONUP, 9));
        }
    }
}

TEST_F(TrayIconTest, AnIconWhoseWindowWentGoesAtTheFirstTouch)
{
    NOTIFYICONDATA data = Data(NIF_MESSAGE | NIF_ICON);
    ASSERT_TRUE(Shell_NotifyIcon(NIM_ADD, &data));
    DestroyWindow(m_hwnd);
    // The click finds the window gone, returns FALSE and clears the record on both sides, so it
    // has to come before the two emptiness checks.
    EXPECT_FALSE(m_backend->ClickTrayIcon(m_hwnd, 9, WM_MOUSEMOVE));
    EXPECT_TRUE(ZulTrayIcons().empty());
    EXPECT_TRUE(m_backend->TrayIcons().empty());
}

TEST_F(TrayIconTest, TheRectangleIsWhereThePlatformPutsAShownIcon)
{
    NOTIFYICONIDENTIFIER identifier = {sizeof(NOTIFYICONIDENTIFIER), m_hwnd, 9};
    RECT rect = {1, 2, 3, 4};
    // Nothing has been added yet, so there is no icon to locate.
    EXPECT_EQ(Shell_NotifyIconGetRect(&identifier, &rect), E_FAIL);
    NOTIFYICONDATA data = Data(NIF_MESSAGE | NIF_ICON | NIF_TIP);
    ASSERT_TRUE(Shell_NotifyIcon(NIM_ADD, &data));
    // Shown, but the platform has not said where.
    EXPECT_EQ(Shell_NotifyIconGetRect(&identifier, &rect), E_FAIL);

    m_backend->SetTrayIconRect(m_hwnd, 9, RECT{1800, 1050, 1816, 1066});
    ASSERT_EQ(Shell_NotifyIconGetRect(&identifier, &rect), S_OK);
    EXPECT_EQ(rect.left, 1800);
    EXPECT_EQ(rect.bottom, 1066);

    // With NIF_STATE alone, the modify hides the icon and leaves the rest as added. The backend's
    // rectangle is not withdrawn, so the failure that follows comes from the hidden state.
    data.uFlags = NIF_STATE;
    data.dwStateMask = NIS_HIDDEN;
    data.dwState = NIS_HIDDEN;
    ASSERT_TRUE(Shell_NotifyIcon(NIM_MODIFY, &data));
    EXPECT_EQ(Shell_NotifyIconGetRect(&identifier, &rect), E_FAIL);
    // A missing identifier is a caller's error and gets its own code, distinct from the E_FAIL of
    // an icon that cannot be located.
    EXPECT_EQ(Shell_NotifyIconGetRect(nullptr, &rect), E_INVALIDARG);
}

} // namespace
