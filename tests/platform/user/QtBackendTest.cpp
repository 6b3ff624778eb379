/*
 * Tests the Qt backend from key translation up to a managed X display: Qt events, window manager
 * actions and calls from threads go in, Win32 messages and pixels are checked. Part of it runs
 * offscreen in this process. The rest needs a display: tests here start the same program again
 * under xvfb-run, alone or with openbox, and the display tests skip unless an environment variable
 * shows they were started that way. Status codes, files and a pipe carry results between
 * processes. On a display, tests pump until a condition holds or a deadline passes, as the X
 * server answers in its own time.
 */
#include "platform/controls/ComboBoxControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/Text.h"
#include "platform/kernel/Sync.h"
#include "platform/kernel/Thread.h"
#include "platform/kernel/WaitPump.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/user/FirstFrameSignal.h"
#include "platform/user/Input.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"
#include "platform/user/WindowSystem.h"
#include "platform/user/WindowTable.h"
#include "platform/user/backend/QtBackend.h"
#include "platform/user/backend/QtKeyMap.h"
#include "platform/user/backend/SurfaceWindow.h"

#include <QGuiApplication>
#include <QImage>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <thread>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

namespace {

// Where the picture window sits, in screen coordinates.
const RECT kPlace = {120, 90, 120 + 360, 90 + 260};

// On WM_PAINT, PAINT(hdc, client) paints the window; the rest goes to DefWindowProc.
template <class Paint>
LRESULT Painted(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, Paint paint)
{
    // PAINT runs between BeginPaint and EndPaint, so its HDC must not be kept. The pair also
    // clears the update region, without which WM_PAINT would come again and again.
    if (msg != WM_PAINT)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    // The whole client area is handed over rather than ps.rcPaint, so drawings can be laid out to
    // the window's size; the clip of the paint DC limits what changes.
    RECT client;
    GetClientRect(hwnd, &client);
    paint(hdc, client);
    EndPaint(hwnd, &ps);
    return 0;
}

// Mixes fills, a thick curve, a diagonal and text, and depends on nothing but the client size, so
// two processes can each draw it and be compared pixel by pixel.
LRESULT CALLBACK PictureProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    return Painted(hwnd, msg, wParam, lParam, [](HDC hdc, const RECT& client) {
        HBRUSH face = CreateSolidBrush(RGB(230, 236, 240));
        FillRect(hdc, &client, face);
        DeleteObject(face);
        HBRUSH red = CreateSolidBrush(RGB(200, 30, 40));
        RECT block = {10, 10, 90, 60};
        FillRect(hdc, &block, red);
        DeleteObject(red);
        HPEN pen = CreatePen(PS_SOLID, 3, RGB(20, 60, 180));
        HGDIOBJ oldPen = SelectObject(hdc, pen);
        Ellipse(hdc, 110, 20, 220, 110);
        MoveToEx(hdc, 0, client.bottom - 1, nullptr);
        LineTo(hdc, client.right, 0);
        // A pen still selected into a DC must not be deleted, so the old one goes back first.
        SelectObject(hdc, oldPen);
        DeleteObject(pen);
        SetBkMode(hdc, TRANSPARENT);
        // The length counts bytes: in UTF-8 the three Chinese characters alone take nine.
        TextOut(hdc, 12, 130, "2330 台積電 +5.00", static_cast<int>(strlen("2330 台積電 +5.00")));
    });
}

// The widest a solid window lets itself be made; 0 for no limit.
int g_widest = 0;

LRESULT CALLBACK SolidProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    // WM_WINDOWPOSCHANGING comes before a size takes effect, and changing the WINDOWPOS behind
    // lParam changes the outcome. With g_widest at 450 a width of 600 becomes 450, while 400
    // stays.
    if (msg == WM_WINDOWPOSCHANGING && g_widest > 0) {
        auto pos = reinterpret_cast<WINDOWPOS*>(lParam);
        pos->cx = std::min(pos->cx, g_widest);
    }
    // The colour sits in the window's own user data, so windows of one class can differ; it is
    // read at each paint.
    return Painted(hwnd, msg, wParam, lParam, [hwnd](HDC hdc, const RECT& client) {
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtr(hwnd, GWLP_USERDATA)));
        FillRect(hdc, &client, brush);
        DeleteObject(brush);
    });
}

// A window filled with COLOR, frameless unless STYLE says otherwise, shown and active.
HWND CreateSolid(const RECT& place, COLORREF color, DWORD style = WS_POPUP, HWND owner = nullptr)
{
    // The static's initializer registers the class at the first call only; registering the same
    // name again would fail.
    static const bool registered = [] {
        WNDCLASS wc = {};
        wc.lpfnWndProc = SolidProc;
        wc.lpszClassName = "ZulQtSolid";
        return RegisterClass(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    HWND hwnd = CreateWindowEx(0, "ZulQtSolid", "Solid", style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, owner, nullptr, nullptr, nullptr);
    // Must come before the show, as the first paint already reads the colour from here.
    SetWindowLongPtr(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(color));
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    return hwnd;
}

// DX shifts the window to the right and leaves its size alone, so the same picture can be expected
// at another place.
HWND CreatePicture(int dx = 0)
{
    // A local static is initialized once even if threads get here together, which matters because
    // this is also called from a second thread.
    static const bool registered = [] {
        WNDCLASS wc = {};
        wc.lpfnWndProc = PictureProc;
        wc.lpszClassName = "ZulQtPicture";
        wc.hCursor = LoadCursor(nullptr, IDC_ARROW);
        return RegisterClass(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    HWND hwnd = CreateWindowEx(0, "ZulQtPicture", "Picture", WS_OVERLAPPEDWINDOW, kPlace.left + dx, kPlace.top,
        kPlace.right - kPlace.left, kPlace.bottom - kPlace.top, nullptr, nullptr, nullptr, nullptr);
    ShowWindow(hwnd, SW_SHOWNORMAL);
    UpdateWindow(hwnd);
    return hwnd;
}

// Returns a deep copy made under the window mutex, so the caller can keep it while the window
// paints on or after it is destroyed. A window that is gone or holds no image gives a null image.
QImage BackingImage(HWND hwnd)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return QImage();
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return record->m_image != nullptr ? record->m_image->copy() : QImage();
}

// The screen has no alpha channel: colours alone count.
bool SamePixels(const QImage& a, const QImage& b)
{
    // A null image matches nothing, not even another null one, so a failed grab cannot pass as
    // equal.
    if (a.isNull() || a.size() != b.size())
        return false;
    QImage x = a.convertToFormat(QImage::Format_RGB32);
    QImage y = b.convertToFormat(QImage::Format_RGB32);
    for (int row = 0; row < x.height(); ++row) {
        auto p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        auto q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col)
            if ((p[col] & 0xFFFFFF) != (q[col] & 0xFFFFFF))
                return false;
    }
    return true;
}

// Named by the process: ctest runs a test alone and its whole program at
// once, and both hand files to the programs they start.
std::string ArtifactPath(const std::string& name)
{
    // The folder is ZUL_TEST_TMP or else /tmp, and is created on demand. For process 4321,
    // headless.png becomes /tmp/qtbackend/4321-headless.png with the fallback.
    const char* tmp = std::getenv("ZUL_TEST_TMP");
    std::string folder = std::string(tmp != nullptr ? tmp : "/tmp") + "/qtbackend";
    std::filesystem::create_directories(folder);
    return folder + "/" + std::to_string(getpid()) + "-" + name;
}

bool OnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
    // Cuts PATH at its colons: in "/usr/bin:/bin" the first entry ends at 8, the next starts at 9,
    // and finding no further colon ends the loop after it. Empty entries are passed over.
    for (size_t start = 0; start <= rest.size();) {
        size_t end = rest.find(':', start);
        std::string dir = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (!dir.empty() && access((dir + "/" + program).c_str(), X_OK) == 0)
            return true;
        if (end == std::string::npos)
            break;
        start = end + 1;
    }
    return false;
}

std::string Self()
{
    // On Linux this link names the running program, however it was started.
    return std::filesystem::read_symlink("/proc/self/exe");
}

// xvfb-run with WORDS after its own, on a display of its own, with the
// variables EXTRA beside ours; its status.
int RunOnXvfb(std::vector<std::string> words, std::vector<std::string> extra)
{
    // Programs started together look for a free display from different numbers.
    std::string first = std::to_string(100 + getpid() % 800);
    // With -a xvfb-run goes on to another number if the first is taken; process 4321 starts
    // looking at 100 + 321 = 421. The 1280 by 1024 screen is what the full-screen test compares
    // with.
    words.insert(words.begin(), {"xvfb-run", "-a", "-n", first, "-s", "-screen 0 1280x1024x24 -nolisten tcp"});
    std::vector<char*> argv;
    // The pointers reach into the strings of WORDS, so the words must be complete before this loop
    // and stay unchanged until the exec.
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    // Leaves out our own platform and display, so the started program can get the display that
    // xvfb-run makes instead of ours.
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "DISPLAY=", 8) != 0)
            envp.push_back(*e);
    for (auto& variable : extra)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = fork();
    // The child does nothing but exec, as argv and envp were built before the fork. If that fails,
    // _exit leaves without running the parent's exit handlers or flushing its buffers a second
    // time; 127 is the shell's status for a command not found.
    if (pid == 0) {
        execvpe("xvfb-run", argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0)
        return -1;
    // A program ended by a signal gives 128 plus its number, as in a shell: an abort, signal 6,
    // comes out as 134 and so never as success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// This test program again, on a display of its own, running FILTER.
int RunUnderXvfb(const std::string& filter, const std::string& expected)
{
    // The variable does two jobs: it carries the path of the picture to compare with, and its
    // presence keeps the QtOnScreen tests from skipping.
    return RunOnXvfb({Self(), "--gtest_filter=" + filter}, {"ZUL_XVFB_EXPECTED=" + expected});
}

// The same with openbox managing that display: the tests start once it runs,
// and it ends with them. The tests' status.
int RunUnderOpenbox(const std::string& filter)
{
    // The status goes through a file because what xvfb-run returns is that of openbox, the program
    // it started, not that of the tests inside.
    std::string status = ArtifactPath("openbox-status");
    // A file left from before would be taken for this run's answer if the run ended without
    // writing one.
    std::filesystem::remove(status);
    // The shell line takes program, filter and file from the environment, so their text needs no
    // escaping inside the nested quotes. Leaving openbox afterwards lets xvfb-run end too.
    int run = RunOnXvfb({"openbox", "--startup",
                            "sh -c '\"$ZUL_WM_SELF\" --gtest_filter=\"$ZUL_WM_FILTER\"; echo $? >\"$ZUL_WM_STATUS\"; "
                            "openbox --exit'"},
        {"ZUL_WM_SELF=" + Self(), "ZUL_WM_FILTER=" + filter, "ZUL_WM_STATUS=" + status, "ZUL_UNDER_WM=1"});
    // Without a file the tests did not reach their end. The status of the run is passed on if it
    // is not 0, and -1 replaces a 0, so that this case cannot read as success.
    std::FILE* file = std::fopen(status.c_str(), "r");
    if (file == nullptr)
        return run != 0 ? run : -1;
    int code = -1;
    if (std::fscanf(file, "%d", &code) != 1)
        code = -1;
    std::fclose(file);
    std::filesystem::remove(status);
    return code;
}

// A tool driving the display as a person or a window manager would.
bool Tool(const std::string& command)
{
    // Blocks until the command ends. For a pipeline the status is that of its last command, so one
    // ending in grep -q answers whether the pattern was found.
    return std::system(command.c_str()) == 0;
}

} // namespace

TEST(QtKeyMap, GivesWin32VirtualKeys)
{
    // The keypad flag matters twice: it picks another virtual key, as 7 becomes VK_NUMPAD7, and it
    // turns the extended bit around, as Left is extended only off the keypad. Shifted characters
    // lead back to their key, an exclamation mark to 1, and a character without a key of its own
    // gives 0.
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
        // Without this class style the second click would arrive as another WM_LBUTTONDOWN, not as
        // WM_LBUTTONDBLCLK.
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ZulQtInput";
        RegisterClass(&wc);
        m_hwnd = CreateWindowEx(0, "ZulQtInput", "", WS_POPUP, 100, 80, 200, 150, nullptr, nullptr, nullptr, nullptr);
        ShowWindow(m_hwnd, SW_SHOW);
        PumpUntilIdle();
        // Built by hand at the rectangle of the HWND, 100,80 with 200 by 150, so that a test can
        // feed it Qt events directly.
        m_window = std::make_unique<CSurfaceWindow>(m_hwnd, RECT{100, 80, 300, 230});
        // Made last, after the queue is drained, so nothing from the creation is recorded.
        m_spy = std::make_unique<CMessageSpy>(m_hwnd);
    }
    void TearDown() override
    {
        // The spy and the platform window were made for the HWND and go before it. A test may have
        // closed the window already; DestroyWindow then merely fails.
        m_spy.reset();
        m_window.reset();
        DestroyWindow(m_hwnd);
        CHeadlessDesktop::TearDown();
    }

    void Send(QEvent&& event)
    {
        // sendEvent delivers at once, but what the event puts into the message queue is seen only
        // when dispatched; pumping here lets a test check the spy right after each call.
        QCoreApplication::sendEvent(m_window.get(), &event);
        PumpUntilIdle();
    }
    void Mouse(QEvent::Type type, Qt::MouseButton button, QPointF at)
    {
        // AT is relative to the window; the screen position adds 100,80, the window's place from
        // SetUp.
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
        // The press at x + 0.6 must arrive as x: the fraction is cut off, not rounded, so 30.6
        // gives 30.
        Mouse(QEvent::MouseButtonPress, c.button, QPointF(x + 0.6, 40.2));
        Mouse(QEvent::MouseButtonRelease, c.button, QPointF(x + 0.6, 40.2));
        std::vector<CSpiedMessage> got;
        // For each of these buttons the up message is the down message plus one, so one comparison
        // collects both.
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
    // Qt reports a double click as an event of its own after the second press. Five events go in
    // and four messages come out: the second press already becomes WM_LBUTTONDBLCLK, and Qt's own
    // event must not add another.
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
    // The vertical turn keeps its sign, -120 staying -120, while the horizontal one is reversed,
    // as the two sides count left and right the other way round: 240 arrives as -240.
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
    // Delete carries a text, yet no WM_CHAR is expected for it; the key alone goes through.
    Key(QEvent::KeyPress, Qt::Key_Delete, "\x7f");
    Key(QEvent::KeyRelease, Qt::Key_Delete, "\x7f");
    Key(QEvent::KeyPress, Qt::Key_Eacute, "é");

    std::vector<CSpiedMessage> got;
    for (const auto& m : m_spy->Messages())
        if (m.message == WM_KEYDOWN || m.message == WM_KEYUP || m.message == WM_CHAR)
            got.push_back(m);
    // The count adds up so: the first press gives key down and character, the repeated release
    // nothing, the repeated press two more, the real release one, Delete down and up, and é a
    // character only, as it has no virtual key. That makes 8.
    ASSERT_EQ(got.size(), 8u);
    EXPECT_EQ(got[0].message, WM_KEYDOWN);
    EXPECT_EQ(got[0].wParam, WPARAM('A'));
    EXPECT_EQ(got[1].message, WM_CHAR);
    EXPECT_EQ(got[1].wParam, WPARAM('a'));
    EXPECT_EQ(got[2].message, WM_KEYDOWN);
    // The repeat flag tells the program that the key was already down; a release passed on from
    // the repeat pair would have cleared it.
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
    // One commit becomes one WM_CHAR for each UTF-16 unit, in the order of the text.
    EXPECT_EQ(chars, (std::vector<WPARAM>{0x53F0, 0x7A4D, 0x96FB}));
}

TEST_F(SurfaceInputTest, APreeditStartsACompositionThatItsCommitEndsBeforeTheCharacters)
{
    QInputMethodEvent preedit(QString::fromUtf8("ㄊㄞ"), {});
    Send(std::move(preedit));
    // A changed preedit belongs to the composition already running, so it must not start a second
    // one; the expected list has a single start.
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
    // Neither preedit nor commit string is left, which ends the composition without producing
    // text.
    QInputMethodEvent cancel(QString(), {});
    Send(std::move(cancel));
    EXPECT_EQ(m_spy->Only({WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION, WM_CHAR}),
        (std::vector<UINT>{WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION}));
}

TEST_F(SurfaceInputTest, PlatformCloseAsksTheWindowFirst)
{
    // The close is not carried out on the spot: it becomes SC_CLOSE, whose default handling sends
    // WM_CLOSE, whose default handling destroys the window. A program can therefore refuse at
    // either step.
    Send(QCloseEvent());
    EXPECT_FALSE(IsWindow(m_hwnd));
    std::vector<UINT> order = m_spy->Only({WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY});
    EXPECT_EQ(order, (std::vector<UINT>{WM_SYSCOMMAND, WM_CLOSE, WM_DESTROY}));
    for (const auto& m : m_spy->Messages())
        if (m.message == WM_SYSCOMMAND) {
            // The low four bits of a WM_SYSCOMMAND's wParam are for the system's own use and have
            // to be masked off before comparing.
            EXPECT_EQ(m.wParam & 0xFFF0, WPARAM(SC_CLOSE));
        }
}

// The offscreen platform moves and sizes at once; its events come once pumped.
void SettlePlatform()
{
    // Runs the full 200 ms instead of stopping when idle, since some tests check that no message
    // comes, which only time can show. Qt's events and the message queue take turns because
    // handling one can fill the other.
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
    // The list expected below has each message once, so the first geometry must be merged into
    // this one; 260 by 170 is the only size that may be reported.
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
            // The window is a popup without a frame, so its client area has the size of the
            // window.
            EXPECT_EQ(m.lParam, MAKELPARAM(260, 170));
        }
}

TEST_F(SurfaceInputTest, ThePlatformsAnswersToOurOwnPlacesAreNotNews)
{
    m_window->show();
    SettlePlatform();
    m_spy->Clear();
    m_window->Place(RECT{130, 90, 330, 240}, false);
    // Placed twice in a row, so that the platform's answer to the first place can come when the
    // second is already wanted; taken for a user's move, it would pull the window back.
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
        // A wake only says that something happened, so DONE is asked again after each one, and
        // once before the first wait in case it holds already.
        while (!done())
            m_backend->WaitForEvents(INFINITE);
    }

    std::unique_ptr<CQtBackend> m_backend;
};

TEST_F(QtBackendTest, OtherThreadsReachTheMainThreadsWait)
{
    // No window has this handle; the surface calls made here use it only to tell surfaces apart.
    HWND fake = reinterpret_cast<HWND>(0x7F000001);
    std::thread worker([&] {
        m_backend->CreateSurface(fake, RECT{10, 10, 110, 60});
        m_backend->SetSurfaceTitle(fake, "行情");
    });
    WaitUntil([&] {
        QWindow* window = m_backend->SurfaceWindow(fake);
        return window != nullptr && window->title() == QString::fromUtf8("行情");
    });
    // Joined after the wait, not before it, so the main thread is free to serve the worker's calls
    // while they run.
    worker.join();
    EXPECT_EQ(m_backend->SurfaceWindow(fake)->geometry(), QRect(10, 10, 100, 50));

    std::thread destroyer([&] { m_backend->DestroySurface(fake); });
    WaitUntil([&] { return m_backend->SurfaceWindow(fake) == nullptr; });
    destroyer.join();

    // A wake that comes before the wait ends it at once.
    m_backend->Wake();
    m_backend->WaitForEvents(INFINITE);
}

// Atomic because the main thread's wait raises it while the waking thread reads it.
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
    // The pump is set for the whole process, so the previous one is kept and put back at the end.
    WAITPUMPPROC previous = SetWaitPump(CountPump);
    std::atomic<int> served{0};
    std::thread waker([&] {
        for (int i = 0; i < kRounds; ++i) {
            // Read before the wake: a pump that ran between the wake and a later reading would go
            // unnoticed, and the round would wait for another.
            const int before = g_pumped.load();
            m_backend->Wake();
            // Each round has a limit of its own, so a lost wake ends the thread instead of leaving
            // the join below hanging.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
            while (g_pumped.load() == before && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::yield();
            if (g_pumped.load() == before)
                break;
            ++served;
        }
        // Reached after a broken-off round as well, so the main thread's wait ends early and the
        // served count shows how far it got.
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
    // Red marks what Compose left untouched, so a test can tell a part that was skipped from one
    // that was drawn.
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
    // RGB(0, 160, 0) reads as 0x00A000 in Qt's order. The DC is released by now, so the fill has
    // to show.
    EXPECT_EQ(Composed(window, QRect(0, 0, 40, 30)).pixel(5, 5) & 0xFFFFFF, 0x00A000u);

    hdc = GetDC(hwnd);
    FillRect(hdc, &all, static_cast<HBRUSH>(GetStockObject(BLACK_BRUSH)));
    // While the DC is open its area is left out, so the red underneath stays, neither the new
    // black nor the old green.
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
    // Draws into the backing image through a DC, releases it and only then presents the rectangle,
    // as an open DC's area would be held back.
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
    // Covers only the left half while the window is hidden. Shown again, it has to give blue at 5
    // and the earlier green at 30, so both the new drawing and the old must be there.
    fill(RECT{0, 0, 20, 30}, RGB(0, 0, 160));

    m_backend->ShowSurface(hwnd, true);
    const QImage shown = Composed(window, QRect(0, 0, 40, 30));
    EXPECT_EQ(shown.pixel(5, 5) & 0xFFFFFF, 0x0000A0u);
    EXPECT_EQ(shown.pixel(30, 5) & 0xFFFFFF, 0x00A000u);
    m_backend->DestroySurface(hwnd);
    DestroyWindow(hwnd);
}

// The suite needs a name apart from QtOnScreen: the started program runs the filter QtOnScreen.*,
// and a match here would have it start itself again.
class XvfbScreenTest : public CHeadlessDesktop {};

TEST_F(XvfbScreenTest, MatchesTheHeadlessImage)
{
    if (!OnPath("xvfb-run"))
        GTEST_SKIP() << "no xvfb-run";
    HWND hwnd = CreatePicture();
    PumpUntilIdle();
    // The offscreen rendering becomes the reference: it is saved as a picture, and the program on
    // the real display has to match it.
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
        // Set before the window system starts, because Qt picks its platform when the application
        // object is made.
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // Static, so the folders last for all tests of the process and not just for the one that
        // starts the window system.
        static zultest::CTempFolder runtime;
        static zultest::CTempFolder home;
        setenv("XDG_RUNTIME_DIR", runtime.Path().c_str(), 1);
        setenv("ZUL_HOME", home.Path().c_str(), 1);
        ZulEnsureWindowSystem();
        // Gives null if a backend of another kind is running, which the assertion catches before a
        // test uses it.
        m_backend = dynamic_cast<CQtBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
    }

    void Pump()
    {
        // Empties the queue first and then waits at most 20 ms for events, so loops around it
        // neither spin nor sleep past a change for long.
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        m_backend->WaitForEvents(20);
    }
    QImage Screen(const RECT& rc)
    {
        // Window 0 stands for the whole screen, so the grab holds what is really shown there,
        // other windows included.
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, rc.left, rc.top, rc.right - rc.left, rc.bottom - rc.top)
            .toImage();
    }
    // Pumps until DONE holds or ten seconds pass; whether it held.
    bool PumpUntil(const std::function<bool()>& done)
    {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            // Checked after DONE, so a condition met during the last pump still counts.
            if (std::chrono::steady_clock::now() >= deadline)
                return false;
            Pump();
        }
        return true;
    }
    COLORREF ScreenColor(POINT pt)
    {
        // Grabs a single pixel and repacks it: QRgb keeps red in the high colour byte, COLORREF in
        // the lowest, so the raw values cannot be compared.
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
        // Without the variable this is an ordinary run with no display of its own. The skip comes
        // before the window system is touched, so nothing tries to reach an X server.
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
        // The last grab is returned even if it never matched, so the caller can save it for a
        // look.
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
    // Inside both windows: the lower covers 600,500 to 800,700 and the upper 650,550 to 850,750.
    // The colour there tells which is on top.
    const POINT overlap = {700, 600};
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(overlap) == blue; })) << "shown last, on top";

    // Place, size and activation are left out, so each call changes the stacking alone.
    const UINT keep = SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE;
    SetWindowPos(lower, HWND_TOP, 0, 0, 0, 0, keep);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(overlap) == red; })) << "HWND_TOP";
    SetWindowPos(lower, HWND_BOTTOM, 0, 0, 0, 0, keep);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(overlap) == blue; })) << "HWND_BOTTOM";
    // The second argument is the window to stand behind, so the upper one goes under the lower and
    // red shows.
    SetWindowPos(upper, lower, 0, 0, 0, 0, keep);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(overlap) == red; })) << "after a sibling";

    ASSERT_EQ(GetActiveWindow(), upper);
    // Sends the window to the bottom first; otherwise red would already show and the raise by
    // SetActiveWindow could not be seen.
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
    // Compares the drawing apart from the screen, so a failure tells whether drawing or presenting
    // went wrong.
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
        // Messages go to the thread that created the window, so this thread needs a loop of its
        // own to paint it.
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
    // Makes GetMessage return 0 there, after which the owner destroys the window itself; a window
    // can be destroyed only by its own thread.
    PostThreadMessage(threadId, WM_QUIT, 0, 0);
    // The main thread goes on pumping until the window is gone instead of joining at once, so that
    // it still serves the display during the destruction.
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
    // The image is looked up and compared under the window mutex, so it cannot be replaced between
    // the null check and its use.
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

    // Grows the window from 200 by 150 to 300 by 250, so 550,400 lies in the new part while
    // 310,210 and 400,275 were there before.
    SetWindowPos(hwnd, nullptr, 0, 0, 300, 250, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    EXPECT_TRUE(PumpUntil([&] { return ScreenColor(POINT{550, 400}) == green; })) << "the new part painted";
    // A full repaint would have turned this corner green; blue shows that the old pixels were
    // carried over and only the new part was painted.
    EXPECT_EQ(ScreenColor(POINT{310, 210}), blue) << "the old part kept";
    EXPECT_EQ(ScreenColor(POINT{400, 275}), green);
    EXPECT_TRUE(DrawsIntoTheSurface(m_backend, hwnd));

    // Fetched before the hide and used after it: hiding gives up the surface's pixels, not the
    // surface itself.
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
    // The focus is on a child, so the key does not go to the top-level window, which is
    // nevertheless the one that has to close.
    HWND child = CreateWindowEx(0, "ZulQtSolid", "", WS_CHILD | WS_VISIBLE, 10, 10, 120, 60, hwnd, nullptr, nullptr,
        nullptr);
    SetFocus(child);
    // The X server sends keys to the focused window, so the key press has to wait until the
    // platform has moved the focus here.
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
        // Painted in this order, each over the one before. The bar and the mark hang on the
        // client's bottom and right edges, so a frame laid out for another size differs visibly
        // from the final one.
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
    // Nothing here posts WM_QUIT; the test that started the program ends it with a signal.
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
        // Waits until the window is mapped and both sides agree on its place. The spy comes after
        // that, so the messages of this first placing are not recorded.
        ASSERT_TRUE(PumpUntil([&] { return Surface()->isExposed() && Settled(); }));
        m_spy = std::make_unique<CMessageSpy>(m_hwnd);
    }
    void TearDown() override
    {
        m_spy.reset();
        // Some tests close the window themselves, and a skipped one never made it.
        if (IsWindow(m_hwnd))
            DestroyWindow(m_hwnd);
        // TearDown runs after a skip in SetUp too, when there is no backend to pump.
        if (m_backend != nullptr)
            Pump();
    }

    QWindow* Surface() const { return m_backend->SurfaceWindow(m_hwnd); }
    // The X window id in decimal, as the command-line tools take it.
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
        // A negative CX accepts any size; otherwise the client size in lParam must match. The
        // search covers everything since the spy was made, so an answer of true stays true.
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
    // QRect's right and bottom name the last pixel, a RECT's the one after it: 1279 + 1 gives
    // 1280.
    const RECT screen = {whole.left(), whole.top(), whole.right() + 1, whole.bottom() + 1};
    // Started three times, because whether a late layout shows depends on timing.
    for (int nStart = 0; nStart < 3; ++nStart) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            // The number stays valid in the new program, as a descriptor from pipe is kept open
            // across exec.
            setenv("ZUL_PAINT_SIGNAL_FD", std::to_string(fds[1]).c_str(), 1);
            setenv("ZUL_FIRST_FRAME_PROGRAM", "1", 1);
            const int quiet = open("/dev/null", O_WRONLY);
            dup2(quiet, STDOUT_FILENO);
            const std::string self = Self();
            execl(self.c_str(), self.c_str(), "--gtest_filter=FirstFrameProgram.*", nullptr);
            _exit(127);
        }
        // With our copy of the writing end closed, a program that dies without its byte ends the
        // poll at once: the read then gives 0 and not 1, instead of the whole 20 seconds passing.
        close(fds[1]);
        pollfd wait = {fds[0], POLLIN, 0};
        char byte = 0;
        const bool signalled = poll(&wait, 1, 20000) == 1 && read(fds[0], &byte, 1) == 1;
        // Stops the program right after its byte, so the first grab shows the frame it called
        // complete and nothing drawn later.
        kill(pid, SIGSTOP);
        close(fds[0]);
        // What the program sent before it stopped reaches the screen.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        const QImage atSignal = Screen(screen);
        // Lets it run again for 150 ms, time enough for a second layout to reach the screen if
        // there is one.
        kill(pid, SIGCONT);
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const QImage later = Screen(screen);
        // Ended and reaped before the first assertion, so a failure leaves no program behind on
        // the display.
        kill(pid, SIGKILL);
        waitpid(pid, nullptr, 0);
        ASSERT_TRUE(signalled) << nStart;
        // Two equal grabs of a blank screen would pass the comparison below, so the middle must
        // also show the window's own colour.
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
        // The high word of GetQueueStatus tells what is in the queue now; the low word would give
        // only what is new since the last call.
        return HIWORD(GetQueueStatus(QS_ALLINPUT)) == 0 && ZulFrameComplete(GetCurrentThreadId());
    };
    EXPECT_TRUE(PumpUntil(complete));
    ASSERT_TRUE(Tool("xdotool windowsize " + Id() + " 530 390"));
    ASSERT_TRUE(PumpUntil([&] { return Surface()->geometry().width() == 530; }));
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    // The pump that brought the new geometry may have laid it out as well. Only if the window
    // still has its old width is there an unfinished state to check.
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
    // Pumps on for 200 ms after the window has settled, so a second layout would have time to
    // arrive and be counted.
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
    // Exactly one entry, with the size the client area has in the end: a first layout at another
    // size, or a repeated one, would make the list longer.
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
    // The client size is the 400 by 300 window less 16 both ways and another 23 in height, so 384
    // by 261.
    EXPECT_TRUE(Sized(SIZE_RESTORED, 400 - 16, 300 - 16 - 23));
}

TEST_F(QtUnderWindowManager, MaximizedByTheWindowManager)
{
    ASSERT_TRUE(Tool("wmctrl -i -r " + Id() + " -b add,maximized_vert,maximized_horz"));
    EXPECT_TRUE(PumpUntil([&] { return IsZoomed(m_hwnd) && Sized(SIZE_MAXIMIZED, -1, -1) && Settled(); }));
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_GE(rc.right - rc.left, 1280 - 16);
    // This point lies far outside the place from SetUp, 200,150 to 600,450, so green there means
    // that the screen shows the grown window.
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
    // Asks the X server for the window's state instead of Qt, so the check does not rest on what
    // our own side believes.
    const std::string asksMaximized = "xprop -id " + Id() + " _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ";
    // The second round starts from a window that has been hidden and shown already, so a state
    // lost on the way would surface there.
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
    // SWP_FRAMECHANGED makes the new style count: without it the window would keep the frame
    // worked out for the old one.
    SetWindowPos(m_hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    ShowWindow(m_hwnd, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(PumpUntil([&] { return (Surface()->windowState() & Qt::WindowFullScreen) && Settled(); }));
    EXPECT_TRUE(PumpUntil([&] { return Tool(asksFullScreen); }));
    RECT rc;
    GetWindowRect(m_hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 1280);
    EXPECT_EQ(rc.bottom - rc.top, 1024);
    // Full screen is the platform's side only; for the program the window is still just maximized.
    EXPECT_TRUE(IsZoomed(m_hwnd));

    SetWindowLong(m_hwnd, GWL_STYLE, GetWindowLong(m_hwnd, GWL_STYLE) | WS_CAPTION | WS_THICKFRAME);
    SetWindowPos(m_hwnd, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
    // Goes through a restore, so that the second maximize is a real change of state and is made
    // with the caption back.
    ShowWindow(m_hwnd, SW_RESTORE);
    ShowWindow(m_hwnd, SW_SHOWMAXIMIZED);
    EXPECT_TRUE(PumpUntil([&] { return !(Surface()->windowState() & Qt::WindowFullScreen) && IsZoomed(m_hwnd); }));
    EXPECT_TRUE(PumpUntil([&] { return !Tool(asksFullScreen); }));
}

TEST_F(QtUnderWindowManager, ResizedByTheWindowManager)
{
    ASSERT_TRUE(Tool("xdotool windowsize " + Id() + " 520 380"));
    // The client size is 520 - 16 = 504 by 380 - 39 = 341.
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
    // Looks for a paint after the first WM_SIZE; one before it would not have covered the new
    // size.
    auto size = std::find(order.begin(), order.end(), WM_SIZE);
    EXPECT_NE(std::find(size, order.end(), WM_PAINT), order.end()) << "repainted after the new size";
}

// A dragged edge sizes the window more often than the settle time: the
// window follows while the drag goes on, not only once it stops.
TEST_F(QtUnderWindowManager, ADraggedEdgeIsFollowedWhileTheDragGoesOn)
{
    std::string drag = "xdotool";
    // Sixty steps of 4 by 3 pixels, 10 ms apart, from 400 by 300 to 640 by 480, all in one xdotool
    // command so that the steps come close together.
    for (int i = 1; i <= 60; ++i)
        drag += " windowsize " + Id() + " " + std::to_string(400 + 4 * i) + " " + std::to_string(300 + 3 * i)
            + " sleep 0.01";
    std::atomic<bool> dragging{true};
    // On a thread of its own, as the tool blocks until the drag is over while this thread has to
    // pump.
    std::thread edge([&] {
        Tool(drag);
        dragging = false;
    });
    bool followed = false;
    PumpUntil([&] {
        // Counts only while the tool is still running; a WM_SIZE seen after the last step would
        // not show that the window kept up.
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
    // From here on SolidProc cuts wider sizes. The window manager asks for 600 by 360, and the
    // window takes 450 by 360, a client area of 434 by 321.
    g_widest = 450;
    ASSERT_TRUE(Tool("xdotool windowsize " + Id() + " 600 360"));
    EXPECT_TRUE(PumpUntil([&] { return Sized(SIZE_RESTORED, 450 - 16, 360 - 16 - 23) && Settled(); }));
    // Shared by all windows of the class, so the limit is lifted before the next test creates one.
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
    // A point on the close button, 26 left of the right edge and 19 below the top. For a window at
    // 200,150 to 600,450 that is 574,169.
    POINT close = {rc.right - 8 - 18, rc.top + 8 + 11};
    ASSERT_TRUE(Tool("xdotool mousemove " + std::to_string(close.x) + " " + std::to_string(close.y) + " click 1"));
    EXPECT_TRUE(PumpUntil([&] { return !IsWindow(m_hwnd); }));
    // The click travels through the X server and hit testing like a user's, so it begins as a
    // non-client press and only then becomes the close command.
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
    // Put off the screen while still hidden, so the window manager decides about the place when
    // the window is first shown.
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
    // Waits for the window manager's correction itself before the next check, since until then
    // both sides could still agree on the old place.
    ASSERT_TRUE(PumpUntil([&] { return surface->isExposed() && surface->geometry().topLeft() != QPoint(-250, -224); }))
        << "openbox leaves the window off screen";
    EXPECT_TRUE(PumpUntil(settled)) << "the window shows at " << surface->geometry().x() << ","
                                    << surface->geometry().y() << " but says " << where().x() << "," << where().y();

    // Made after the first placing, so the single pair of messages expected below comes from this
    // one move.
    CMessageSpy spy(sheet);
    ASSERT_TRUE(Tool("xdotool windowmove " + std::to_string(surface->winId()) + " 300 200"));
    EXPECT_TRUE(PumpUntil([&] { return surface->geometry().topLeft() == QPoint(300, 200) && settled(); }))
        << "dragged to 300,200, says " << where().x() << "," << where().y();
    EXPECT_EQ(spy.Only({WM_WINDOWPOSCHANGED, WM_MOVE}), (std::vector<UINT>{WM_WINDOWPOSCHANGED, WM_MOVE}));

    // The list drops under the field as the screen shows it.
    RECT field;
    GetWindowRect(combo, &field);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    // The dropped list is a top-level window of its own and not a child of the combo box, so it is
    // found by its class and has its own surface.
    HWND list = FindWindow("ComboLBox", nullptr);
    ASSERT_NE(list, nullptr);
    QWindow* listSurface = m_backend->SurfaceWindow(list);
    ASSERT_NE(listSurface, nullptr);
    // Takes the field's offset within the sheet and adds it to where the platform shows the sheet.
    // If the two places differed, a list put at the window system's coordinates would miss this
    // point.
    const QPoint under = surface->geometry().topLeft() + QPoint(field.left, field.bottom) - where().topLeft();
    EXPECT_TRUE(PumpUntil([&] { return listSurface->isExposed() && listSurface->geometry().topLeft() == under; }))
        << "the list shows at " << listSurface->geometry().x() << "," << listSurface->geometry().y() << ", not at "
        << under.x() << "," << under.y();
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    DestroyWindow(sheet);
}
