#include "tests/platform/user/QtDisplayHarness.h"

#include <gtest/gtest.h>

using namespace zulqt;

TEST(QtKeyMap, GivesWin32VirtualKeys)
{
    struct {
        int key;
        bool keypad;
        UINT vk;
        bool extended;
    } cases[] = {
        {Qt::Key_A, false, 'A', false},
        {Qt::Key_Z, false, 'Z', false},
        {Qt::Key_7, false, '7', false},
        {Qt::Key_7, true, VK_NUMPAD7, false},
        {Qt::Key_F12, false, VK_F12, false},
        {Qt::Key_Return, false, VK_RETURN, false},
        {Qt::Key_Enter, true, VK_RETURN, true},
        {Qt::Key_Left, false, VK_LEFT, true},
        {Qt::Key_Left, true, VK_LEFT, false},
        {Qt::Key_PageDown, false, VK_NEXT, true},
        {Qt::Key_Delete, false, VK_DELETE, true},
        {Qt::Key_Slash, false, VK_OEM_2, false},
        {Qt::Key_Slash, true, VK_DIVIDE, true},
        {Qt::Key_Asterisk, true, VK_MULTIPLY, false},
        {Qt::Key_Plus, false, VK_OEM_PLUS, false},
        {Qt::Key_Exclam, false, '1', false},
        {Qt::Key_Colon, false, VK_OEM_1, false},
        {Qt::Key_Shift, false, VK_SHIFT, false},
        {Qt::Key_Alt, false, VK_MENU, false},
        {Qt::Key_Escape, false, VK_ESCAPE, false},
        {Qt::Key_Eacute, false, 0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CQtKeyMap::VirtualKey(c.key, c.keypad), c.vk) << std::hex << c.key << " keypad " << c.keypad;
        EXPECT_EQ(CQtKeyMap::IsExtended(c.key, c.keypad), c.extended) << std::hex << c.key << " keypad " << c.keypad;
    }
}

// The platform window's events, as the window of the HWND receives them.
class SurfaceInputTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ZulQtInput";
        RegisterClass(&wc);
        m_hwnd = CreateWindowEx(0, "ZulQtInput", "", WS_POPUP, 100, 80, 200, 150, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(m_hwnd, SW_SHOW);
        PumpUntilIdle();
        m_window = std::make_unique<CSurfaceWindow>(m_hwnd, RECT{100, 80, 300, 230});
        m_spy = std::make_unique<CMessageSpy>(m_hwnd);
    }
    void TearDown() override
    {
        m_spy.reset();
        m_window.reset();
        DestroyWindow(m_hwnd);
        CHeadlessDesktop::TearDown();
    }

    void Send(QEvent&& event)
    {
        QCoreApplication::sendEvent(m_window.get(), &event);
        PumpUntilIdle();
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPointF at)
    {
        Send(QMouseEvent(type, at, at + QPointF(100, 80), button, button, Qt::NoModifier));
    }
    void Key(QEvent::Type type, int key, const QString& text, bool repeat = false)
    {
        Send(QKeyEvent(type, key, Qt::NoModifier, text, repeat));
    }

    HWND m_hwnd = nullptr;
    std::unique_ptr<CSurfaceWindow> m_window;
    std::unique_ptr<CMessageSpy> m_spy;
};

TEST_F(SurfaceInputTest, ButtonsArriveRawAtTheWindowsPoint)
{
    struct {
        Qt::MouseButton button;
        UINT down;
        WORD xbutton;
    } cases[] = {
        {Qt::LeftButton, WM_LBUTTONDOWN, 0},
        {Qt::RightButton, WM_RBUTTONDOWN, 0},
        {Qt::MiddleButton, WM_MBUTTONDOWN, 0},
        {Qt::BackButton, WM_XBUTTONDOWN, XBUTTON1},
        {Qt::ForwardButton, WM_XBUTTONDOWN, XBUTTON2},
    };
    // Apart, so that no two presses make a double click.
    int x = 0;
    for (const auto& c : cases) {
        x += 30;
        m_spy->Clear();
        Mouse(QEvent::MouseButtonPress, c.button, QPointF(x + 0.6, 40.2));
        Mouse(QEvent::MouseButtonRelease, c.button, QPointF(x + 0.6, 40.2));
        std::vector<CSpiedMessage> got;
        for (const auto& m : m_spy->Messages())
            if (m.message == c.down || m.message == c.down + 1)
                got.push_back(m);
        ASSERT_EQ(got.size(), 2u) << c.down;
        EXPECT_EQ(got[0].message, c.down);
        EXPECT_EQ(got[1].message, c.down + 1);
        EXPECT_EQ(got[0].lParam, MAKELPARAM(x, 40));
        if (c.xbutton != 0) {
            EXPECT_EQ(GET_XBUTTON_WPARAM(got[0].wParam), c.xbutton);
        }
    }
}

TEST_F(SurfaceInputTest, DoubleClicksComeFromTheWindowSystem)
{
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPointF(10, 10));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(10, 10));
    Mouse(QEvent::MouseButtonPress, Qt::LeftButton, QPointF(10, 10));
    Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, QPointF(10, 10));
    Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, QPointF(10, 10));
    EXPECT_EQ(m_spy->Only({WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK}),
        (std::vector<UINT>{WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_LBUTTONUP}));
}

TEST_F(SurfaceInputTest, WheelTurnsKeepWin32Signs)
{
    Send(QWheelEvent(QPointF(5, 5), QPointF(105, 85), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false));
    Send(QWheelEvent(QPointF(5, 5), QPointF(105, 85), QPoint(), QPoint(240, 0), Qt::NoButton, Qt::NoModifier,
        Qt::NoScrollPhase, false));
    std::vector<std::pair<UINT, int>> got;
    for (const auto& m : m_spy->Messages())
        if (m.message == WM_MOUSEWHEEL || m.message == WM_MOUSEHWHEEL)
            got.emplace_back(m.message, GET_WHEEL_DELTA_WPARAM(m.wParam));
    EXPECT_EQ(got, (std::vector<std::pair<UINT, int>>{{WM_MOUSEWHEEL, -120}, {WM_MOUSEHWHEEL, -240}}));
}

TEST_F(SurfaceInputTest, KeysBecomeVirtualKeysAndCharacters)
{
    Key(QEvent::KeyPress, Qt::Key_A, "a");
    // X11 repeats a held key as release and press pairs, both marked.
    Key(QEvent::KeyRelease, Qt::Key_A, "a", true);
    Key(QEvent::KeyPress, Qt::Key_A, "a", true);
    Key(QEvent::KeyRelease, Qt::Key_A, "a");
    Key(QEvent::KeyPress, Qt::Key_Delete, "\x7f");
    Key(QEvent::KeyRelease, Qt::Key_Delete, "\x7f");
    Key(QEvent::KeyPress, Qt::Key_Eacute, "é");

    std::vector<CSpiedMessage> got;
    for (const auto& m : m_spy->Messages())
        if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CHAR)
            got.push_back(m);
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0].message, WM_KEYDOWN);
    EXPECT_EQ(got[0].wParam, WPARAM('A'));
    EXPECT_EQ(got[1].message, WM_CHAR);
    EXPECT_EQ(got[1].wParam, WPARAM('a'));
    EXPECT_EQ(got[2].message, WM_KEYDOWN);
    EXPECT_NE(HIWORD(got[2].lParam) & KF_REPEAT, 0);
    EXPECT_EQ(got[3].message, WM_CHAR);
    EXPECT_EQ(got[4].message, WM_KEYUP);
    EXPECT_EQ(got[5].message, WM_KEYDOWN);
    EXPECT_EQ(got[5].wParam, WPARAM(VK_DELETE));
    EXPECT_NE(HIWORD(got[5].lParam) & KF_EXTENDED, 0);
    EXPECT_EQ(got[6].message, WM_KEYUP);
    EXPECT_EQ(got[7].message, WM_CHAR);
    EXPECT_EQ(got[7].wParam, WPARAM(0xE9));
}

TEST_F(SurfaceInputTest, InputMethodCommitsArriveAsCharacters)
{
    QInputMethodEvent event;
    event.setCommitString(QString::fromUtf8("台積電"));
    Send(std::move(event));
    std::vector<WPARAM> chars;
    for (const auto& m : m_spy->Messages())
        if (m.message == WM_CHAR)
            chars.push_back(m.wParam);
    EXPECT_EQ(chars, (std::vector<WPARAM>{0x53F0, 0x7A4D, 0x96FB}));
}

TEST_F(SurfaceInputTest, APreeditStartsACompositionThatItsCommitEndsBeforeTheCharacters)
{
    QInputMethodEvent preedit(QString::fromUtf8("ㄊㄞ"), {});
    Send(std::move(preedit));
    QInputMethodEvent longer(QString::fromUtf8("ㄊㄞˊ"), {});
    Send(std::move(longer));
    QInputMethodEvent commit;
    commit.setCommitString(QString::fromUtf8("台"));
    Send(std::move(commit));
    EXPECT_EQ(m_spy->Only({WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION, WM_CHAR}),
        (std::vector<UINT>{WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION, WM_CHAR}));

    // A preedit taken back cancels the composition: no character.
    m_spy->Clear();
    QInputMethodEvent again(QString::fromUtf8("ㄊ"), {});
    Send(std::move(again));
    QInputMethodEvent cancel(QString(), {});
    Send(std::move(cancel));
    EXPECT_EQ(m_spy->Only({WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION, WM_CHAR}),
        (std::vector<UINT>{WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION}));
}

TEST_F(SurfaceInputTest, PlatformCloseAsksTheWindowFirst)
{
    Send(QCloseEvent());
    EXPECT_FALSE(IsWindow(m_hwnd));
    std::vector<UINT> order = m_spy->Only({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    EXPECT_EQ(order, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    for (const auto& m : m_spy->Messages())
        if (m.message == WM_SYSCOMMAND) {
            EXPECT_EQ(m.wParam & 0xFFF0, WPARAM(SC_CLOSE));
        }
}

// The offscreen platform moves and sizes at once; its events come once pumped.
void SettlePlatform()
{
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    while (std::chrono::steady_clock::now() < until) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

TEST_F(SurfaceInputTest, ThePlatformsMovesAndSizesArriveAsSetWindowPos)
{
    m_window->show();
    SettlePlatform();
    m_spy->Clear();
    // As a window manager would, in two steps that come as one.
    m_window->setGeometry(QRect(140, 100, 220, 160));
    m_window->setGeometry(QRect(150, 120, 260, 170));
    SettlePlatform();
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(rc.left, 150);
    EXPECT_EQ(rc.top, 120);
    EXPECT_EQ(rc.right - rc.left, 260);
    EXPECT_EQ(rc.bottom - rc.top, 170);
    EXPECT_EQ(m_spy->Only({WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}),
        (std::vector<UINT>{WM_WINDOWPOSCHANGING, WM_WINDOWPOSCHANGED, WM_MOVE, WM_SIZE}));
    for (const auto& m : m_spy->Messages())
        if (m.message == WM_SIZE) {
            EXPECT_EQ(m.lParam, MAKELPARAM(260, 170));
        }
}

TEST_F(SurfaceInputTest, ThePlatformsAnswersToOurOwnPlacesAreNotNews)
{
    m_window->show();
    SettlePlatform();
    m_spy->Clear();
    m_window->Place(RECT{130, 90, 330, 240}, false);
    m_window->Place(RECT{160, 95, 400, 260}, false);
    SettlePlatform();
    EXPECT_EQ(m_window->geometry(), QRect(160, 95, 240, 165));
    EXPECT_EQ(m_spy->Count(WM_WINDOWPOSCHANGING), 0);
}

// The backend itself on the offscreen platform, beside the window system's own.
class QtBackendTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_backend = std::make_unique<CQtBackend>();
    }
    void TearDown() override
    {
        m_backend.reset();
        CHeadlessDesktop::TearDown();
    }
    // Waits without a time limit: a lost wake-up hangs here.
    void WaitUntil(const std::function<bool()>& done)
    {
        while (!done())
            m_backend->WaitForEvents(INFINITE);
    }

    std::unique_ptr<CQtBackend> m_backend;
};

TEST_F(QtBackendTest, OtherThreadsReachTheMainThreadsWait)
{
    HWND fake = reinterpret_cast<HWND>(0x7F000001);
    std::thread worker([&] {
        m_backend->CreateSurface(fake, RECT{10, 10, 110, 60});
        m_backend->SetSurfaceTitle(fake, "行情");
    });
    WaitUntil([&] {
        QWindow* window = m_backend->SurfaceWindow(fake);
        return window != nullptr && window->title() == QString::fromUtf8("行情");
    });
    worker.join();
    EXPECT_EQ(m_backend->SurfaceWindow(fake)->geometry(), QRect(10, 10, 100, 50));

    std::thread destroyer([&] { m_backend->DestroySurface(fake); });
    WaitUntil([&] { return m_backend->SurfaceWindow(fake) == nullptr; });
    destroyer.join();

    // A wake that comes before the wait ends it at once.
    m_backend->Wake();
    m_backend->WaitForEvents(INFINITE);
}

std::atomic<int> g_pumped{0};
void CALLBACK CountPump()
{
    ++g_pumped;
}

// A thread's wake runs the pump of the main thread's kernel wait at once:
// waited out to the end of a 10-ms slice, the 300 rounds would outlast the
// two seconds the main thread waits.
TEST_F(QtBackendTest, AWakeRunsThePumpOfTheMainThreadsKernelWait)
{
    constexpr int kRounds = 300;
    g_pumped = 0;
    HANDLE done = CreateEvent(NULL, TRUE, FALSE, NULL);
    WAITPUMPPROC previous = SetWaitPump(CountPump);
    std::atomic<int> served{0};
    std::thread waker([&] {
        for (int i = 0; i < kRounds; ++i) {
            const int before = g_pumped.load();
            m_backend->Wake();
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (g_pumped.load() == before && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            if (g_pumped.load() == before)
                break;
            ++served;
        }
        SetEvent(done);
    });
    EXPECT_EQ(WaitForSingleObject(done, 2000), WAIT_OBJECT_0);
    waker.join();
    EXPECT_EQ(served.load(), kRounds);
    SetWaitPump(previous);
    CloseHandle(done);
}

// What the window system is shown of REGION, drawn over red.
QImage Composed(const CSurfaceWindow* window, const QRect& region)
{
    QImage shown(region.size(), QImage::Format_RGB32);
    shown.fill(QColor(255, 0, 0));
    QPainter painter(&shown);
    window->Compose(painter, QRegion(region));
    painter.end();
    return shown;
}

// The window is drawn from its backing image itself; what a DC open on it
// may still be drawing keeps what was shown until the DC is released.
TEST_F(QtBackendTest, TheSurfaceShowsTheImageButNotWhatAnOpenDCStillDraws)
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "ZulQtPlain";
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, "ZulQtPlain", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    PumpUntilIdle();
    m_backend->CreateSurface(hwnd, RECT{0, 0, 40, 30});
    m_backend->ShowSurface(hwnd, true);
    auto window = static_cast<CSurfaceWindow*>(m_backend->SurfaceWindow(hwnd));
    ASSERT_NE(window, nullptr);
    RECT all = {0, 0, 40, 30};
    HDC hdc = GetDC(hwnd);
    HBRUSH green = CreateSolidBrush(RGB(0, 160, 0));
    FillRect(hdc, &all, green);
    DeleteObject(green);
    ReleaseDC(hwnd, hdc);
    EXPECT_EQ(Composed(window, QRect(0, 0, 40, 30)).pixel(5, 5) & 0xFFFFFF, 0x00A000u);

    hdc = GetDC(hwnd);
    FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    EXPECT_EQ(Composed(window, QRect(0, 0, 40, 30)).pixel(5, 5) & 0xFFFFFF, 0xFF0000u);
    ReleaseDC(hwnd, hdc);
    EXPECT_EQ(Composed(window, QRect(0, 0, 40, 30)).pixel(5, 5) & 0xFFFFFF, 0x000000u);
    // Beyond the image (a size on its way) the window is white.
    EXPECT_EQ(Composed(window, QRect(0, 0, 50, 40)).pixel(45, 35) & 0xFFFFFF, 0xFFFFFFu);
    m_backend->DestroySurface(hwnd);
    DestroyWindow(hwnd);
}

// Shown again, the window shows what its backing image holds, drawn while it
// was hidden too.
TEST_F(QtBackendTest, AShownAgainSurfaceShowsWhatWasDrawnWhileHidden)
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = DefWindowProc;
    wc.lpszClassName = "ZulQtPlain";
    RegisterClass(&wc);
    HWND hwnd = CreateWindowEx(0, "ZulQtPlain", "", WS_POPUP | WS_VISIBLE, 0, 0, 40, 30, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);
    PumpUntilIdle();
    m_backend->CreateSurface(hwnd, RECT{0, 0, 40, 30});
    auto window = static_cast<CSurfaceWindow*>(m_backend->SurfaceWindow(hwnd));
    ASSERT_NE(window, nullptr);
    m_backend->ShowSurface(hwnd, true);
    auto fill = [&](RECT rect, COLORREF color) {
        HDC hdc = GetDC(hwnd);
        HBRUSH brush = CreateSolidBrush(color);
        FillRect(hdc, &rect, brush);
        DeleteObject(brush);
        ReleaseDC(hwnd, hdc);
        m_backend->Present(hwnd, rect);
    };
    fill(RECT{0, 0, 40, 30}, RGB(0, 160, 0));
    m_backend->ShowSurface(hwnd, false);
    EXPECT_FALSE(window->isVisible());
    fill(RECT{0, 0, 20, 30}, RGB(0, 0, 160));

    m_backend->ShowSurface(hwnd, true);
    const QImage shown = Composed(window, QRect(0, 0, 40, 30));
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, 0x0000A0u);
    EXPECT_EQ(shown.pixel(30, 5) & 0xFFFFFF, 0x00A000u);
    m_backend->DestroySurface(hwnd);
    DestroyWindow(hwnd);
}
