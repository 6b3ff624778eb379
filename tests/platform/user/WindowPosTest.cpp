/*
 * Drives the window manager on a headless desktop and checks what sizing, moving, maximising,
 * minimising, restoring and raising a top-level window do to its frame, its messages and its
 * place. The fixture registers one window class around each test; tests that count messages attach
 * a spy after the opening traffic has been pumped, act, and then read the counts. Frame drawing is
 * compared with a second window born at the final size, so no stored picture is needed. The tests
 * destroy their own windows, because a class with live windows cannot be unregistered.
 */
#include "platform/gdi/SysColors.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/Messages.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

namespace {

class WindowPosTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ZulWindowPosTest";
        // A class background may be given as a system colour index plus one, which keeps index 0
        // apart from a null brush.
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        ASSERT_NE(RegisterClass(&wc), 0);
    }
    void TearDown() override
    {
        UnregisterClass("ZulWindowPosTest", nullptr);
        CHeadlessDesktop::TearDown();
    }

    // Shows the window and pumps until idle before returning, so a spy attached afterwards does
    // not count the first paint. The place is fixed at 60,40, which lets pictures of two windows
    // be compared by size alone.
    HWND Create(int cx, int cy)
    {
        HWND hwnd = CreateWindowEx(0, "ZulWindowPosTest", "行情 2330", WS_OVERLAPPEDWINDOW, 60, 40, cx, cy, nullptr,
            nullptr, nullptr, nullptr);
        ShowWindow(hwnd, SW_SHOWNORMAL);
        PumpUntilIdle();
        return hwnd;
    }

    // The whole window as drawn, frame included, kept as a PNG beside the other artifacts.
    QImage Picture(HWND hwnd, const std::string& name)
    {
        QImage image;
        {
            // The image is copied under the window mutex, and the block releases the lock before
            // the files are written.
            auto record = ZulFindWindowRecord(hwnd);
            std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
            image = record->m_image->copy();
        }
        std::filesystem::path png = SaveWindowPng(hwnd, name);
        // For the name "windowpos-grown" this writes windowpos-grown-frame.png into the folder
        // SaveWindowPng chose.
        image.save(QString::fromStdString((png.parent_path() / (name + "-frame.png")).string()), "PNG");
        // Both pictures are brought to one format without alpha, so the comparison depends on size
        // and colour and not on how an image was stored.
        return image.convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(WindowPosTest, ANewSizeRepaintsTheFrame)
{
    // One case on each side of the 400x300 start: growing exposes new area, while shrinking must
    // redraw the right and bottom edges further in.
    struct {
        const char* name;
        int cx;
        int cy;
    } cases[] = {{"grown", 520, 380}, {"shrunk", 260, 200}};
    for (const auto& c : cases) {
        HWND hwnd = Create(400, 300);
        CMessageSpy spy(hwnd);
        SetWindowPos(hwnd, nullptr, 0, 0, c.cx, c.cy, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        PumpUntilIdle();
        EXPECT_EQ(spy.Count(WM_NCPAINT), 1) << c.name;
        QImage resized = Picture(hwnd, std::string("windowpos-") + c.name);
        // The resized window goes before the fresh one is made, so neither is drawn with the other
        // on the desktop.
        DestroyWindow(hwnd);

        HWND fresh = Create(c.cx, c.cy);
        QImage drawn = Picture(fresh, std::string("windowpos-") + c.name + "-fresh");
        DestroyWindow(fresh);
        EXPECT_TRUE(resized == drawn) << c.name << ": see the PNGs under test-artifacts";
    }
}

TEST_F(WindowPosTest, AMoveAloneLeavesTheFrame)
{
    HWND hwnd = Create(400, 300);
    CMessageSpy spy(hwnd);
    // SWP_NOSIZE makes the two zero sizes meaningless; the window goes from 60,40 to 90,70 and
    // keeps its 400x300.
    SetWindowPos(hwnd, nullptr, 90, 70, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    PumpUntilIdle();
    EXPECT_EQ(spy.Count(WM_NCPAINT), 0);
    DestroyWindow(hwnd);
}

// A maximise or restore that keeps the size still tells the window its new state;
// a caller cannot claim a state change through SetWindowPos.
TEST_F(WindowPosTest, AStateChangeAloneSendsTheSize)
{
    // The probe is there to learn the maximised rectangle, which depends on the desktop and the
    // frame.
    HWND probe = Create(300, 200);
    ShowWindow(probe, SW_SHOWMAXIMIZED);
    RECT rcMax = {};
    GetWindowRect(probe, &rcMax);
    DestroyWindow(probe);

    // Created exactly at the maximised rectangle, so the ShowWindow calls below can change the
    // state but not the size.
    HWND hwnd = CreateWindowEx(0, "ZulWindowPosTest", "行情 2330", WS_OVERLAPPEDWINDOW, rcMax.left, rcMax.top,
        rcMax.right - rcMax.left, rcMax.bottom - rcMax.top, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    PumpUntilIdle();
    RECT rcClient = {};
    GetClientRect(hwnd, &rcClient);
    // WM_SIZE carries the client width in the low word and the height in the high word. One value
    // serves both cases because the rectangle never changes.
    const LPARAM size = MAKELPARAM(rcClient.right, rcClient.bottom);
    CMessageSpy spy(hwnd);
    struct {
        const char* name;
        // The order matters: the restore case needs the maximised state that the first case leaves
        // behind.
        int nCmdShow;
        WPARAM kind;
    } const cases[] = {{"maximise", SW_SHOWMAXIMIZED, SIZE_MAXIMIZED}, {"restore", SW_RESTORE, SIZE_RESTORED}};
    for (const auto& c : cases) {
        spy.Clear();
        ShowWindow(hwnd, c.nCmdShow);
        RECT rc = {};
        GetWindowRect(hwnd, &rc);
        // Checked first, since a changed rectangle would explain a WM_SIZE by itself and the rest
        // would prove nothing.
        ASSERT_TRUE(EqualRect(&rc, &rcMax)) << c.name;
        std::vector<CSpiedMessage> sizes;
        for (const auto& m : spy.Messages())
            if (m.message == WM_SIZE)
                sizes.push_back(m);
        ASSERT_EQ(sizes.size(), 1u) << c.name;
        EXPECT_EQ(sizes[0].wParam, c.kind) << c.name;
        EXPECT_EQ(sizes[0].lParam, size) << c.name;
    }
    spy.Clear();
    SetWindowPos(hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | 0x8000);
    EXPECT_EQ(spy.Count(WM_SIZE), 0);
    EXPECT_EQ(spy.Count(WM_MOVE), 0);
    DestroyWindow(hwnd);
}

// A restore brings a window minimized from maximized back maximized; showing
// it normal, or a restore of a window minimized from its normal size, does not.
TEST_F(WindowPosTest, ARestoreBringsBackWhatTheMinimizeLeft)
{
    // nBefore sets the state to minimise from, nBack is the command that ends the minimise, and
    // bMaximized is the state expected after it.
    struct {
        int nBefore;
        int nBack;
        bool bMaximized;
    } const cases[] = {{SW_SHOWMAXIMIZED, SW_RESTORE, true}, {SW_SHOWMAXIMIZED, SW_SHOWNORMAL, false},
        {SW_SHOWNORMAL, SW_RESTORE, false}};
    for (const auto& c : cases) {
        HWND hwnd = Create(300, 200);
        RECT rcNormal = {};
        GetWindowRect(hwnd, &rcNormal);
        ShowWindow(hwnd, c.nBefore);
        RECT rcBefore = {};
        GetWindowRect(hwnd, &rcBefore);
        ShowWindow(hwnd, SW_MINIMIZE);
        ASSERT_TRUE(IsIconic(hwnd));
        ShowWindow(hwnd, c.nBack);
        EXPECT_FALSE(IsIconic(hwnd)) << c.nBefore << " " << c.nBack;
        EXPECT_EQ(IsZoomed(hwnd) != FALSE, c.bMaximized) << c.nBefore << " " << c.nBack;
        RECT rc = {};
        GetWindowRect(hwnd, &rc);
        // A maximised outcome must match the rectangle seen just before the minimise; otherwise
        // the window is back where Create put it.
        EXPECT_TRUE(EqualRect(&rc, c.bMaximized ? &rcBefore : &rcNormal)) << c.nBefore << " " << c.nBack;
        // Restored from maximized, it keeps the normal place it had.
        ShowWindow(hwnd, SW_RESTORE);
        GetWindowRect(hwnd, &rc);
        EXPECT_TRUE(EqualRect(&rc, &rcNormal)) << c.nBefore << " " << c.nBack;
        DestroyWindow(hwnd);
    }
}

// A window made at the size it is maximised to, with a normal place given
// while maximised, restores to that place.
TEST_F(WindowPosTest, ARestoreTakesTheNormalPlaceGivenWhileMaximized)
{
    // From -8,-8 this reaches 1928,1088, which is 1920x1080 with 8 pixels over on each side. The
    // normal place therefore starts out equal to the maximised one.
    HWND hwnd = CreateWindowEx(0, "ZulWindowPosTest", "行情 2330", WS_OVERLAPPEDWINDOW, -8, -8, 1936, 1096, nullptr,
        nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    PumpUntilIdle();
    WINDOWPLACEMENT wp = {};
    // The structure's size has to be filled in before the call that reads the placement.
    wp.length = sizeof(wp);
    ASSERT_TRUE(GetWindowPlacement(hwnd, &wp));
    // An 800x600 place unlike the creation rectangle, so a restore that ignored it would show.
    wp.rcNormalPosition = {100, 80, 900, 680};
    wp.showCmd = SW_SHOWMAXIMIZED;
    ASSERT_TRUE(SetWindowPlacement(hwnd, &wp));
    PumpUntilIdle();
    ShowWindow(hwnd, SW_RESTORE);
    PumpUntilIdle();
    RECT rc = {};
    GetWindowRect(hwnd, &rc);
    EXPECT_TRUE(EqualRect(&rc, &wp.rcNormalPosition)) << rc.left << "," << rc.top << " " << rc.right << "," << rc.bottom;
    DestroyWindow(hwnd);
}

// An owner brought up, however it is, stays beneath the windows it owns, so
// a click on a floating tool window it owns reaches that window.
TEST_F(WindowPosTest, AnOwnerBroughtUpStaysBeneathItsOwnedWindows)
{
    const struct {
        const char* how;
        std::function<void(HWND)> raise;
    } cases[] = {
        {"activated", [](HWND owner) { SetActiveWindow(owner); }},
        {"placed on top", [](HWND owner) { SetWindowPos(owner, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE); }},
        {"brought to top", [](HWND owner) { BringWindowToTop(owner); }},
    };
    // The owner covers 60,40 to 860,640, owned covers 200,200 to 500,400 and ownedByOwned 250,250
    // to 350,330. They overlap, so the stacking order decides who gets a click.
    const DWORD toolStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
    for (const auto& c : cases) {
        HWND owner = Create(800, 600);
        HWND owned = CreateWindowEx(WS_EX_TOOLWINDOW, "ZulWindowPosTest", "警示紀錄", toolStyle, 200, 200, 300, 200,
            owner, nullptr, nullptr, nullptr);
        HWND ownedByOwned = CreateWindowEx(WS_EX_TOOLWINDOW, "ZulWindowPosTest", "", toolStyle, 250, 250, 100, 80,
            owned, nullptr, nullptr, nullptr);
        HWND other = CreateWindowEx(0, "ZulWindowPosTest", "", WS_OVERLAPPEDWINDOW, 900, 40, 200, 200, nullptr,
            nullptr, nullptr, nullptr);
        ShowWindow(other, SW_SHOWNORMAL);
        // SW_SHOWNA shows a window without activating it.
        ShowWindow(owned, SW_SHOWNA);
        ShowWindow(ownedByOwned, SW_SHOWNA);
        // Activating the unrelated window first gives the raise something to bring the owner
        // above.
        SetActiveWindow(other);
        PumpUntilIdle();

        c.raise(owner);
        PumpUntilIdle();
        // Read from the top down: the deepest owned window, its owner, that one's owner, and last
        // the unrelated window.
        EXPECT_EQ(GetTopWindow(nullptr), ownedByOwned) << c.how;
        EXPECT_EQ(GetWindow(ownedByOwned, GW_HWNDNEXT), owned) << c.how;
        EXPECT_EQ(GetWindow(owned, GW_HWNDNEXT), owner) << c.how;
        EXPECT_EQ(GetWindow(owner, GW_HWNDNEXT), other) << c.how;

        CMessageSpy spy(owned);
        // 400,350 lies inside both owned and owner but outside the other two, so the press reaches
        // owned only if it is above its owner.
        ButtonOnScreen(WM_LBUTTONDOWN, POINT{400, 350});
        ButtonOnScreen(WM_LBUTTONUP, POINT{400, 350});
        PumpUntilIdle();
        EXPECT_EQ(spy.Count(WM_LBUTTONDOWN), 1) << c.how;
        DestroyWindow(other);
        // Destroying the owner takes its owned windows along, so the next case starts without
        // them.
        DestroyWindow(owner);
    }
}

} // namespace
