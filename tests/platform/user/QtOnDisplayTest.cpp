#include "tests/platform/user/QtDisplayHarness.h"

#include "platform/user/FirstFrameSignal.h"

#include <gtest/gtest.h>

using namespace zulqt;

class XvfbScreenTest : public CHeadlessDesktop {};

TEST_F(XvfbScreenTest, MatchesTheHeadlessImage)
{
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "no xvfb-run";
    HWND hwnd = CreatePicture();
    PumpUntilIdle();
    QImage headless = BackingImage(hwnd);
    ASSERT_FALSE(headless.isNull());
    std::string expected = ArtifactPath("headless.png");
    ASSERT_TRUE(headless.save(QString::fromStdString(expected)));
    DestroyWindow(hwnd);
    EXPECT_EQ(RunUnderXvfb("QtOnScreen.*", expected), 0);
    std::filesystem::remove(expected);
}

// The window system on a real display, with the helpers its tests share.
class QtOnDisplay : public ::testing::Test {
protected:
    void StartWindowSystem()
    {
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        static zultest::CTempFolder runtime;
        static zultest::CTempFolder home;
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
        setenv("ZUL_HOME", home.Path().c_str(), 1);
        ZulEnsureWindowSystem();
        m_backend = dynamic_cast<CQtBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
    }

    void Pump()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        m_backend->WaitForEvents(20);
    }
    QImage Screen(const RECT& rc)
    {
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top)
            .toImage();
    }
    // Pumps until DONE holds or ten seconds pass; whether it held.
    bool PumpUntil(const std::function<bool()>& done)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            Pump();
        }
        return true;
    }
    COLORREF ScreenColor(POINT pt)
    {
        QRgb rgb = Screen(RECT{pt.x, pt.y, pt.x + 1, pt.y + 1}).pixel(0, 0);
        return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    CQtBackend* m_backend = nullptr;
};

// These run on the display xvfb-run starts for XvfbScreenTest.
class QtOnScreen : public QtOnDisplay {
protected:
    void SetUp() override
    {
        const char* expected = std::getenv("ZUL_XVFB_EXPECTED");
        if (expected == nullptr)
            GTEST_SKIP() << "runs under Xvfb, started by XvfbScreenTest.MatchesTheHeadlessImage";
        m_expected = QImage(QString::fromUtf8(expected));
        ASSERT_FALSE(m_expected.isNull());
        StartWindowSystem();
    }
    // Pumps until the screen at RC shows the expected picture; the last grab.
    QImage WaitForPicture(const RECT& rc)
    {
        QImage shown;
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < deadline) {
            Pump();
            shown = Screen(rc);
            if (SamePixels(shown, m_expected))
                break;
        }
        return shown;
    }

    QImage m_expected;
};

TEST_F(QtOnScreen, PlatformStackAndActivationFollowTheWindowSystem)
{
    const COLORREF red = RGB(200, 0, 0);
    const COLORREF blue = RGB(0, 0, 200);
    HWND lower = CreateSolid(RECT{600, 500, 800, 700}, red);
    HWND upper = CreateSolid(RECT{650, 550, 850, 750}, blue);
    const POINT overlap = {700, 600};
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(overlap) == blue; })) << "shown last, on top";

    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(overlap) == red; })) << "HWND_TOP";
    SetWindowPos(lower, HWND_BOTTOM, 0, 0, 0, 0, keep);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(overlap) == blue; })) << "HWND_BOTTOM";
    SetWindowPos(upper, lower, 0, 0, 0, 0, keep);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(overlap) == red; })) << "after a sibling";

    ASSERT_EQ(GetActiveWindow(), upper);
    SetWindowPos(lower, HWND_BOTTOM, 0, 0, 0, 0, keep);
    SetActiveWindow(lower);
    EXPECT_TRUE(PumpUntil([&] {
        return ScreenColor(overlap) == red && QGuiApplication::focusWindow() == m_backend->SurfaceWindow(lower);
    })) << "SetActiveWindow raises and focuses the platform window";
    EXPECT_EQ(GetActiveWindow(), lower);

    // As a click on it or a task switcher would.
    m_backend->SurfaceWindow(upper)->requestActivate();
    EXPECT_TRUE(PumpUntil([&] { return GetActiveWindow() == upper; }));
    EXPECT_EQ(GetForegroundWindow(), upper);
    EXPECT_EQ(GetWindow(upper, GW_HWNDPREV), nullptr) << "activation puts it on top of the z-order";

    DestroyWindow(upper);
    DestroyWindow(lower);
    Pump();
}

TEST_F(QtOnScreen, ShowsTheBackingImageAtTheWindowsPlace)
{
    HWND hwnd = CreatePicture();
    QImage shown = WaitForPicture(kPlace);
    EXPECT_TRUE(SamePixels(BackingImage(hwnd), m_expected)) << "the drawing differs from the headless one";
    if (!SamePixels(shown, m_expected)) {
        shown.save(QString::fromStdString(ArtifactPath("xvfb.png")));
        ADD_FAILURE() << "the screen differs from the headless image; see " << ArtifactPath("xvfb.png");
    }
    DestroyWindow(hwnd);
    Pump();
}

TEST_F(QtOnScreen, PresentsTheWindowsOfOtherThreads)
{
    HANDLE ready = CreateEvent(nullptr, TRUE, FALSE, nullptr);
    HWND hwnd = nullptr;
    DWORD threadId = 0;
    std::thread owner([&] {
        threadId = GetCurrentThreadId();
        hwnd = CreatePicture(400);
        SetEvent(ready);
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0) > 0) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        DestroyWindow(hwnd);
    });
    // The main thread's kernel waits keep the display served.
    ASSERT_EQ(WaitForSingleObject(ready, 10000), WAIT_OBJECT_0);
    RECT place = kPlace;
    OffsetRect(&place, 400, 0);
    EXPECT_TRUE(SamePixels(WaitForPicture(place), m_expected));
    PostThreadMessage(threadId, WM_QUIT, 0, 0);
    while (IsWindow(hwnd))
        Pump();
    owner.join();
    CloseHandle(ready);
    Pump();
    EXPECT_EQ(m_backend->SurfaceWindow(hwnd), nullptr);
}

// Whether the backing image of a window is over its surface's own pixels.
bool DrawsIntoTheSurface(CQtBackend* backend, HWND hwnd)
{
    auto window = static_cast<CSurfaceWindow*>(backend->SurfaceWindow(hwnd));
    auto record = ZulFindWindowRecord(hwnd);
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return window != nullptr && record != nullptr && record->m_image != nullptr && window->Holds(*record->m_image);
}

// The main thread's windows hold one image, the one the screen shows: a DC's
// drawing outside WM_PAINT reaches it, it carries over a resize, and a hidden
// window holds none.
TEST_F(QtOnScreen, AWindowDrawsIntoTheImageItsSurfaceShows)
{
    const COLORREF green = RGB(0, 150, 0);
    const COLORREF blue = RGB(0, 0, 200);
    HWND hwnd = CreateSolid(RECT{300, 200, 500, 350}, green);
    ASSERT_TRUE(PumpUntil([&] { return ScreenColor(POINT{400, 275}) == green; }));
    EXPECT_TRUE(DrawsIntoTheSurface(m_backend, hwnd));

    HDC hdc = GetDC(hwnd);
    RECT corner = {0, 0, 50, 40};
    HBRUSH brush = CreateSolidBrush(blue);
    FillRect(hdc, &corner, brush);
    DeleteObject(brush);
    ReleaseDC(hwnd, hdc);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(POINT{310, 210}) == blue; })) << "drawn outside WM_PAINT";

    SetWindowPos(hwnd, nullptr, 0, 0, 300, 250, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(POINT{550, 400}) == green; })) << "the new part painted";
    EXPECT_EQ(ScreenColor(POINT{310, 210}), blue) << "the old part kept";
    EXPECT_EQ(ScreenColor(POINT{400, 275}), green);
    EXPECT_TRUE(DrawsIntoTheSurface(m_backend, hwnd));

    auto window = static_cast<CSurfaceWindow*>(m_backend->SurfaceWindow(hwnd));
    ShowWindow(hwnd, SW_HIDE);
    Pump();
    EXPECT_EQ(ZulTopLevelImage(hwnd), nullptr);
    EXPECT_FALSE(window->HoldsPixels()) << "hidden, the surface let its pixels go";
    ShowWindow(hwnd, SW_SHOWNA);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(POINT{550, 400}) == green; })) << "shown again";
    EXPECT_TRUE(DrawsIntoTheSurface(m_backend, hwnd));
    DestroyWindow(hwnd);
    Pump();
}

// A window of the main thread draws into its surface's pixels from its show
// on: its first paint is the one the screen shows, with no image of its own
// filled first and copied over when the platform shows it.
TEST_F(QtOnScreen, AShownWindowPaintsStraightIntoItsSurface)
{
    const COLORREF green = RGB(0, 150, 0);
    HWND hwnd = CreateSolid(RECT{300, 200, 500, 350}, green);
    EXPECT_TRUE(DrawsIntoTheSurface(m_backend, hwnd)) << "before the platform showed it";
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(POINT{400, 275}) == green; }));
    EXPECT_TRUE(DrawsIntoTheSurface(m_backend, hwnd));
    DestroyWindow(hwnd);
    Pump();
}

TEST_F(QtOnScreen, AltF4ClosesWithoutAWindowManager)
{
    HWND hwnd = CreateSolid(RECT{300, 200, 700, 500}, RGB(0, 150, 0), WS_OVERLAPPEDWINDOW);
    HWND child = CreateWindowEx(0, "ZulQtSolid", "", WS_CHILD | WS_VISIBLE, 10, 10, 120, 60, hwnd, nullptr, nullptr,
        nullptr);
    SetFocus(child);
    ASSERT_TRUE(PumpUntil([&] { return QGuiApplication::focusWindow() == m_backend->SurfaceWindow(hwnd); }));
    CMessageSpy spy(hwnd);
    ASSERT_TRUE(Tool("xdotool key alt+F4"));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(hwnd); }));
    EXPECT_EQ(spy.Only({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
        (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    Pump();
}

TEST(WindowManager, RunsTheDesktopTestsUnderOpenbox)
{
    for (const char* tool : {"xvfb-run", "openbox", "xdotool", "wmctrl"})
        if (!OnPath(tool))
            GTEST_SKIP() << "no " << tool;
    EXPECT_EQ(RunUnderOpenbox("QtUnderWindowManager.*"), 0);
}

// A program's main window as the terminal's: maximized, its content laid out
// to its client area, a bar along the bottom and a mark at the right.
LRESULT CALLBACK LaidOutProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return Painted(hwnd, msg, wParam, lParam, [](HDC hdc, const RECT& client) {
        const struct {
            RECT rc;
            COLORREF color;
        } parts[] = {{client, RGB(0, 150, 0)}, {{0, client.bottom - 20, client.right, client.bottom}, RGB(0, 0, 200)},
            {{client.right - 40, 0, client.right, 30}, RGB(200, 30, 40)}};
        for (const auto& part : parts) {
            HBRUSH brush = CreateSolidBrush(part.color);
            FillRect(hdc, &part.rc, brush);
            DeleteObject(brush);
        }
    });
}

// Started by QtUnderWindowManager.TheFirstFrameSignalledIsTheOneThatStays with
// the paint descriptor, as a timed start: shows that window until ended.
TEST(FirstFrameProgram, ShowsAMaximizedWindow)
{
    if (std::getenv("ZUL_FIRST_FRAME_PROGRAM") == nullptr)
        GTEST_SKIP() << "started by QtUnderWindowManager.TheFirstFrameSignalledIsTheOneThatStays";
    ZulEnsureWindowSystem();
    WNDCLASS wc = {};
    wc.lpfnWndProc = LaidOutProc;
    wc.lpszClassName = "ZulQtLaidOut";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND hwnd = CreateWindowEx(0, "ZulQtLaidOut", "Laid out", WS_OVERLAPPEDWINDOW, 100, 100, 600, 400, nullptr,
        nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWMAXIMIZED);
    UpdateWindow(hwnd);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0) > 0)
        DispatchMessage(&msg);
}

// These run on the display that WindowManager.RunsTheDesktopTestsUnderOpenbox
// starts, with openbox managing it.
class QtUnderWindowManager : public QtOnDisplay {
protected:
    const COLORREF kGreen = RGB(0, 150, 0);

    void SetUp() override
    {
        if (std::getenv("ZUL_UNDER_WM") == nullptr)
            GTEST_SKIP() << "runs under openbox, started by WindowManager.RunsTheDesktopTestsUnderOpenbox";
        StartWindowSystem();
        m_hwnd = CreateSolid(RECT{200, 150, 600, 450}, kGreen, WS_OVERLAPPEDWINDOW);
        ASSERT_TRUE(PumpUntil([&] { return Surface()->isExposed() && Settled(); }));
        m_spy = std::make_unique<CMessageSpy>(m_hwnd);
    }
    void TearDown() override
    {
        m_spy.reset();
        if (IsWindow(m_hwnd))
            DestroyWindow(m_hwnd);
        if (m_backend != nullptr)
            Pump();
    }

    QWindow* Surface() const { return m_backend->SurfaceWindow(m_hwnd); }
    std::string Id() const { return std::to_string(Surface()->winId()); }
    // The platform shows the window where the window system has it.
    bool Settled()
    {
        RECT rc;
        GetWindowRect(m_hwnd, &rc);
        return Surface()->geometry() == QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    }
    // Whether the window's middle shows on the screen.
    bool Showing()
    {
        RECT rc;
        GetWindowRect(m_hwnd, &rc);
        return ScreenColor(POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2}) == kGreen;
    }
    bool Sized(WPARAM kind, int cx, int cy) const
    {
        for (const auto& m : m_spy->Messages())
            if (m.message == WM_SIZE && m.wParam == kind && (cx < 0 || m.lParam == MAKELPARAM(cx, cy)))
                return true;
        return false;
    }

    HWND m_hwnd = nullptr;
    std::unique_ptr<CMessageSpy> m_spy;
};

// A driver timing a start stops the program at its first-frame byte: the
// screen then is the frame that stays, not one the window manager's geometry
// lays out again a moment later.
TEST_F(QtUnderWindowManager, TheFirstFrameSignalledIsTheOneThatStays)
{
    const QRect whole = QGuiApplication::primaryScreen()->geometry();
    const RECT screen = {whole.left(), whole.top(), whole.right() + 1, whole.bottom() + 1};
    for (int nStart = 0; nStart < 3; ++nStart) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            setenv("ZUL_PAINT_SIGNAL_FD", std::to_string(fds[1]).c_str(), 1);
            setenv("ZUL_FIRST_FRAME_PROGRAM", "1", 1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            const std::string self = Self();
            execl(self.c_str(), self.c_str(), "--gtest_filter=FirstFrameProgram.*", nullptr);
            _exit(127);
        }
        close(fds[1]);
        pollfd wait = {fds[0], POLLIN, 0};
        char byte = 0;
        const bool signalled = poll(&wait, 1, 20000) == 1 && read(fds[0], &byte, 1) == 1;
        kill(pid, SIGSTOP);
        close(fds[0]);
        // What the program sent before it stopped reaches the screen.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const QImage atSignal = Screen(screen);
        kill(pid, SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const QImage later = Screen(screen);
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        ASSERT_TRUE(signalled) << nStart;
        EXPECT_EQ(atSignal.pixelColor(whole.width() / 2, whole.height() / 2), QColor(0, 150, 0)) << nStart;
        if (atSignal != later) {
            atSignal.save(QString::fromStdString(ArtifactPath("at-signal.png")));
            later.save(QString::fromStdString(ArtifactPath("later.png")));
        }
        EXPECT_TRUE(atSignal == later) << "start " << nStart << " drew again after its byte";
    }
}

// The start's step after its first frame waits for the frame that stays: a
// geometry the window manager gave, not yet laid out, leaves the frame
// incomplete; complete, with nothing left in the queue, the window has it.
TEST_F(QtUnderWindowManager, TheFrameIsCompleteOnceTheWindowManagersGeometryIsLaidOut)
{
    const auto complete = [] {
        return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0 && ZulFrameComplete(GetCurrentThreadId());
    };
    EXPECT_TRUE(PumpUntil(complete));
    ASSERT_TRUE(Tool("xdotool windowsize " + Id() + " 530 390"));
    ASSERT_TRUE(PumpUntil([&] { return Surface()->geometry().width() == 530; }));
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    if (rc.right - rc.left != 530) {
        EXPECT_FALSE(complete()) << "the new geometry is still to be laid out";
    }
    EXPECT_TRUE(PumpUntil(complete));
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 530);
}

// The window manager gives a maximized window the work area, frame and all:
// the window is laid out once, there, not first with its frame past the edges.
TEST_F(QtUnderWindowManager, AMaximizedWindowIsLaidOutOnceWhereItStays)
{
    ShowWindow(m_hwnd, SW_SHOWMAXIMIZED);
    const QRect work = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_TRUE(PumpUntil([&] { return Surface()->isExposed() && Settled() && Surface()->geometry() == work; }))
        << Surface()->geometry().width() << "x" << Surface()->geometry().height();
    const auto later = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < later)
        Pump();
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top), work);
    RECT client;
    GetClientRect(m_hwnd, &client);
    std::vector<LPARAM> sizes;
    for (const auto& m : m_spy->Messages())
        if (m.message == WM_SIZE && m.wParam == SIZE_MAXIMIZED)
            sizes.push_back(m.lParam);
    EXPECT_EQ(sizes, std::vector<LPARAM>{MAKELPARAM(client.right, client.bottom)});
}

TEST_F(QtUnderWindowManager, MinimizedByTheWindowManagerAndRestoredByShowWindow)
{
    ASSERT_TRUE(Tool("xdotool windowminimize " + Id()));
    EXPECT_TRUE(PumpUntil([&] { return IsIconic(m_hwnd) && !Showing(); }));
    EXPECT_TRUE(Sized(SIZE_MINIMIZED, -1, -1));
    ShowWindow(m_hwnd, SW_RESTORE);
    EXPECT_TRUE(PumpUntil([&] { return !IsIconic(m_hwnd) && Settled() && Showing(); }));
}

TEST_F(QtUnderWindowManager, MinimizedByShowWindowAndRestoredByTheWindowManager)
{
    ShowWindow(m_hwnd, SW_MINIMIZE);
    // Hidden by the window manager, not only asked to be.
    EXPECT_TRUE(PumpUntil([&] { return !Surface()->isExposed() && !Showing(); }));
    ASSERT_TRUE(Tool("xdotool windowactivate " + Id()));
    EXPECT_TRUE(PumpUntil([&] { return !IsIconic(m_hwnd) && Settled() && Showing(); }));
    EXPECT_TRUE(Sized(SIZE_RESTORED, 400 - 16, 300 - 16 - 23));
}

TEST_F(QtUnderWindowManager, MaximizedByTheWindowManager)
{
    ASSERT_TRUE(Tool("wmctrl -i -r " + Id() + " -b add,maximized_vert,maximized_horz"));
    EXPECT_TRUE(PumpUntil([&] { return IsZoomed(m_hwnd) && Sized(SIZE_MAXIMIZED, -1, -1) && Settled(); }));
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_GE(rc.right - rc.left, 1280 - 16);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(POINT{1200, 900}) == kGreen; })) << "covers the screen";

    ASSERT_TRUE(Tool("wmctrl -i -r " + Id() + " -b remove,maximized_vert,maximized_horz"));
    EXPECT_TRUE(PumpUntil([&] { return !IsZoomed(m_hwnd) && Settled(); }));
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 400);
    EXPECT_EQ(rc.bottom - rc.top, 300);
}

// Hidden while maximized (mini mode hides the main windows so) and shown
// again, a window is maximized by the window manager again, not left at the
// place Win32 keeps for it, whose borders stand past the screen's edges.
TEST_F(QtUnderWindowManager, AMaximizedWindowHiddenComesBackMaximized)
{
    const std::string asksMaximized = "xprop -id " + Id() + " _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ";
    for (int nRound = 0; nRound < 2; ++nRound) {
        ShowWindow(m_hwnd, SW_SHOWMAXIMIZED);
        ASSERT_TRUE(PumpUntil([&] { return Tool(asksMaximized) && Settled(); })) << nRound;
        ShowWindow(m_hwnd, SW_HIDE);
        ASSERT_TRUE(PumpUntil([&] { return !Surface()->isExposed(); })) << nRound;
        ShowWindow(m_hwnd, SW_SHOW);
        EXPECT_TRUE(PumpUntil([&] { return Surface()->isExposed() && Tool(asksMaximized) && Settled(); })) << nRound;
        EXPECT_TRUE(IsZoomed(m_hwnd)) << nRound;
    }
}

// A window maximized without its caption asks the window manager for full
// screen, as a full-screen program does on X11, and the window manager gives
// it the whole screen; with its caption back it is only maximized again.
TEST_F(QtUnderWindowManager, MaximizedWithoutACaptionItTakesTheFullScreen)
{
    const std::string asksFullScreen = "xprop -id " + Id() + " _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN";
    SetWindowLong(m_hwnd, GWL_STYLE, GetWindowLong(m_hwnd, GWL_STYLE) & ~(WS_CAPTION | WS_THICKFRAME));
    SetWindowPos(m_hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ShowWindow(m_hwnd, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(PumpUntil([&] { return (Surface()->windowState() & Qt::WindowFullScreen) && Settled(); }));
    EXPECT_TRUE(PumpUntil([&] { return Tool(asksFullScreen); }));
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 1280);
    EXPECT_EQ(rc.bottom - rc.top, 1024);
    EXPECT_TRUE(IsZoomed(m_hwnd));

    SetWindowLong(m_hwnd, GWL_STYLE, GetWindowLong(m_hwnd, GWL_STYLE) | WS_CAPTION | WS_THICKFRAME);
    SetWindowPos(m_hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ShowWindow(m_hwnd, SW_RESTORE);
    ShowWindow(m_hwnd, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(PumpUntil([&] { return !(Surface()->windowState() & Qt::WindowFullScreen) && IsZoomed(m_hwnd); }));
    EXPECT_TRUE(PumpUntil([&] { return !Tool(asksFullScreen); }));
}

TEST_F(QtUnderWindowManager, ResizedByTheWindowManager)
{
    ASSERT_TRUE(Tool("xdotool windowsize " + Id() + " 520 380"));
    EXPECT_TRUE(PumpUntil([&] { return Sized(SIZE_RESTORED, 520 - 16, 380 - 16 - 23) && Settled(); }));
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 520);
    EXPECT_EQ(rc.bottom - rc.top, 380);
    // The grown part is painted, frame and client.
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(POINT{rc.left + 500, rc.top + 360}) == kGreen; }));
    EXPECT_TRUE(PumpUntil([&] {
        return ScreenColor(POINT{rc.left + 450, rc.top + 12}) == GetSysColor(COLOR_ACTIVECAPTION);
    })) << "the caption reaches the new width";
    std::vector<UINT> order = m_spy->Only({WM_SIZE, WM_PAINT});
    auto size = std::find(order.begin(), order.end(), WM_SIZE);
    EXPECT_NE(std::find(size, order.end(), WM_PAINT), order.end()) << "repainted after the new size";
}

// A dragged edge sizes the window more often than the settle time: the
// window follows while the drag goes on, not only once it stops.
TEST_F(QtUnderWindowManager, ADraggedEdgeIsFollowedWhileTheDragGoesOn)
{
    std::string drag = "xdotool";
    for (int i = 1; i <= 60; ++i)
        drag += " windowsize " + Id() + " " + std::to_string(400 + 4 * i) + " " + std::to_string(300 + 3 * i)
            + " sleep 0.01";
    std::atomic<bool> dragging{true};
    std::thread edge([&] {
        Tool(drag);
        dragging = false;
    });
    bool followed = false;
    PumpUntil([&] {
        followed = dragging && Sized(SIZE_RESTORED, -1, -1);
        return followed || !dragging;
    });
    edge.join();
    EXPECT_TRUE(followed) << "no WM_SIZE until the drag stopped";
    EXPECT_TRUE(PumpUntil([&] { return Sized(SIZE_RESTORED, 640 - 16, 480 - 16 - 23) && Settled(); }))
        << Surface()->geometry().width() << "x" << Surface()->geometry().height();
}

TEST_F(QtUnderWindowManager, AWindowThatRefusesASizeKeepsItsOwn)
{
    g_widest = 450;
    ASSERT_TRUE(Tool("xdotool windowsize " + Id() + " 600 360"));
    EXPECT_TRUE(PumpUntil([&] { return Sized(SIZE_RESTORED, 450 - 16, 360 - 16 - 23) && Settled(); }));
    g_widest = 0;
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 450);
    EXPECT_EQ(Surface()->geometry().width(), 450) << "the platform follows the window";
}

TEST_F(QtUnderWindowManager, AClickOnTheCloseButtonClosesInOrder)
{
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    POINT close = {rc.right - 8 - 18, rc.top + 8 + 11};
    ASSERT_TRUE(Tool("xdotool mousemove " + std::to_string(close.x) + " " + std::to_string(close.y) + " click 1"));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(m_hwnd); }));
    EXPECT_EQ(m_spy->Only({WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}),
        (std::vector<UINT>{WM_NCLBUTTONDOWN, WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
}

// Popups are placed from the window's rectangle: it must be where the window
// manager put the window, whether it pulled it back on screen or the user dragged it.
TEST_F(QtUnderWindowManager, AWindowTheWindowManagerMovesIsWhereItShows)
{
    HWND sheet = CreateWindowEx(0, "ZulQtSolid", "Sheet", WS_POPUP | WS_CAPTION | WS_SYSMENU, 0, 0, 100, 80, m_hwnd,
        nullptr, nullptr, nullptr);
    SetWindowLongPtr(sheet, GWLP_USERDATA, static_cast<LONG_PTR>(kGreen));
    SetWindowPos(sheet, nullptr, 0, 0, 400, 300, SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
    Pump();
    SetWindowPos(sheet, nullptr, -250, -224, 0, 0, SWP_NOZORDER | SWP_NOSIZE | SWP_NOACTIVATE);
    HWND combo = CreateWindowEx(0, "ComboBox", "", WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, 260, 240, 120, 200, sheet,
        nullptr, nullptr, nullptr);
    for (const char* item : {"2330", "2317", "2454"})
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
    ShowWindow(sheet, SW_SHOW);
    QWindow* surface = m_backend->SurfaceWindow(sheet);
    ASSERT_NE(surface, nullptr);
    auto where = [&] {
        RECT rc;
        GetWindowRect(sheet, &rc);
        return QRect(rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top);
    };
    auto settled = [&] { return surface->isExposed() && surface->geometry() == where(); };
    ASSERT_TRUE(PumpUntil([&] { return surface->isExposed() && surface->geometry().topLeft() != QPoint(-250, -224); }))
        << "openbox leaves the window off screen";
    EXPECT_TRUE(PumpUntil(settled)) << "the window shows at " << surface->geometry().x() << ","
                                    << surface->geometry().y() << " but says " << where().x() << "," << where().y();

    CMessageSpy spy(sheet);
    ASSERT_TRUE(Tool("xdotool windowmove " + std::to_string(surface->winId()) + " 300 200"));
    EXPECT_TRUE(PumpUntil([&] { return surface->geometry().topLeft() == QPoint(300, 200) && settled(); }))
        << "dragged to 300,200, says " << where().x() << "," << where().y();
    EXPECT_EQ(spy.Only({WM_WINDOWPOSCHANGED, WM_MOVE}), (std::vector<UINT>{WM_WINDOWPOSCHANGED, WM_MOVE}));

    // The list drops under the field as the screen shows it.
    RECT field;
    GetWindowRect(combo, &field);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    HWND list = FindWindow("ComboLBox", nullptr);
    ASSERT_NE(list, nullptr);
    QWindow* listSurface = m_backend->SurfaceWindow(list);
    ASSERT_NE(listSurface, nullptr);
    const QPoint under = surface->geometry().topLeft() + QPoint(field.left, field.bottom) - where().topLeft();
    EXPECT_TRUE(PumpUntil([&] { return listSurface->isExposed() && listSurface->geometry().topLeft() == under; }))
        << "the list shows at " << listSurface->geometry().x() << "," << listSurface->geometry().y() << ", not at "
        << under.x() << "," << under.y();
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    DestroyWindow(sheet);
}

namespace {

// The window a surface is transient for, as the window manager reads it; 0 for none.
unsigned long TransientFor(WId id)
{
    std::string command = "xprop -id " + std::to_string(id) + " WM_TRANSIENT_FOR";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return 0;
    char line[256] = {};
    std::string text;
    while (std::fgets(line, sizeof line, pipe) != nullptr)
        text += line;
    pclose(pipe);
    size_t at = text.find("# 0x");
    return at != std::string::npos ? std::stoul(text.substr(at + 2), nullptr, 16) : 0;
}

} // namespace

// Whatever a dialog is created over, the window manager keeps it above the
// shown window that owner stands for, and the main window raised does not
// cover it: the top-level window of a child or of a pane inside one, the
// window the user works in for a hidden helper window, a hidden window's
// shown owner; a dialog of no owner stays above no window.
TEST_F(QtUnderWindowManager, ADialogStaysAboveTheShownWindowItsOwnerStandsFor)
{
    auto make = [](DWORD style, const RECT& rc, HWND parent) {
        return CreateWindowEx(0, "ZulQtSolid", "", style, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top,
            parent, nullptr, nullptr, nullptr);
    };
    HWND child = make(WS_CHILD | WS_VISIBLE, RECT{10, 10, 300, 250}, m_hwnd);
    HWND pane = make(WS_CHILD | WS_VISIBLE, RECT{5, 5, 200, 150}, child);
    HWND helper = make(WS_OVERLAPPED, RECT{0, 0, 1, 1}, nullptr);
    HWND ownedHelper = make(WS_POPUP, RECT{0, 0, 1, 1}, m_hwnd);
    ASSERT_FALSE(IsWindowVisible(helper));
    const struct {
        const char* name;
        HWND owner;
        bool above;
    } cases[] = {{"a child", child, true}, {"a pane", pane, true}, {"a hidden helper", helper, true},
        {"a hidden owned window", ownedHelper, true}, {"none", nullptr, false}};
    const COLORREF red = RGB(200, 0, 0);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        HWND dialog = make(WS_POPUP | WS_CAPTION | WS_SYSMENU, RECT{300, 250, 500, 370}, c.owner);
        SetWindowLongPtr(dialog, GWLP_USERDATA, static_cast<LONG_PTR>(red));
        ShowWindow(dialog, SW_SHOW);
        QWindow* surface = m_backend->SurfaceWindow(dialog);
        ASSERT_NE(surface, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return surface->isExposed(); }));
        EXPECT_EQ(surface->transientParent(), c.above ? Surface() : nullptr);
        if (c.above) {
            EXPECT_EQ(TransientFor(surface->winId()), Surface()->winId());
            SetActiveWindow(m_hwnd);
            SetWindowPos(m_hwnd, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
            const QRect shown = surface->geometry();
            EXPECT_TRUE(PumpUntil([&] { return ScreenColor(POINT{shown.center().x(), shown.center().y()}) == red; }))
                << "the main window raised covers it";
        }
        DestroyWindow(dialog);
        Pump();
    }
    DestroyWindow(ownedHelper);
    DestroyWindow(helper);
}
