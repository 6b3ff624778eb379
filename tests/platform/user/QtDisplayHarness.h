// What the window system's tests on a real display and on the headless one
// share: the windows they draw, their pixels and the programs that run them.
#pragma once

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
#include <cstdio>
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

namespace zulqt {


// Where the picture window sits, in screen coordinates.
inline const RECT kPlace = {120, 90, 120 + 360, 90 + 260};

// On WM_PAINT, PAINT(hdc, client) paints the window; the rest goes to DefWindowProc.
template <class Paint>
LRESULT Painted(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, Paint paint)
{
    if (msg != WM_PAINT)
        return DefWindowProc(hwnd, msg, wParam, lParam);
    PAINTSTRUCT ps;
    HDC hdc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    paint(hdc, client);
    EndPaint(hwnd, &ps);
    return 0;
}

inline LRESULT CALLBACK PictureProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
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
        SelectObject(hdc, oldPen);
        DeleteObject(pen);
        SetBkMode(hdc, TRANSPARENT);
        TextOut(hdc, 12, 130, "2330 台積電 +5.00", static_cast<int>(strlen("2330 台積電 +5.00")));
    });
}

// The widest a solid window lets itself be made; 0 for no limit.
inline int g_widest = 0;

inline LRESULT CALLBACK SolidProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_WINDOWPOSCHANGING && g_widest > 0) {
        auto pos = reinterpret_cast<WINDOWPOS*>(lParam);
        pos->cx = std::min(pos->cx, g_widest);
    }
    return Painted(hwnd, msg, wParam, lParam, [hwnd](HDC hdc, const RECT& client) {
        HBRUSH brush = CreateSolidBrush(static_cast<COLORREF>(GetWindowLongPtr(hwnd, GWLP_USERDATA)));
        FillRect(hdc, &client, brush);
        DeleteObject(brush);
    });
}

// A window filled with COLOR, frameless unless STYLE says otherwise, shown and active.
inline HWND CreateSolid(const RECT& place, COLORREF color, DWORD style = WS_POPUP, HWND owner = nullptr)
{
    static const bool registered = [] {
        WNDCLASS wc = {};
        wc.lpfnWndProc = SolidProc;
        wc.lpszClassName = "ZulQtSolid";
        return RegisterClass(&wc) != 0;
    }();
    EXPECT_TRUE(registered);
    HWND hwnd = CreateWindowEx(0, "ZulQtSolid", "Solid", style, place.left, place.top, place.right - place.left,
        place.bottom - place.top, owner, nullptr, nullptr, nullptr);
    SetWindowLongPtr(hwnd, GWLP_USERDATA, static_cast<LONG_PTR>(color));
    ShowWindow(hwnd, SW_SHOW);
    UpdateWindow(hwnd);
    return hwnd;
}

inline HWND CreatePicture(int dx = 0)
{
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

inline QImage BackingImage(HWND hwnd)
{
    auto record = ZulFindWindowRecord(hwnd);
    if (record == nullptr)
        return QImage();
    std::lock_guard<std::recursive_mutex> lock(ZulWindowMutex());
    return record->m_image != nullptr ? record->m_image->copy() : QImage();
}

// The screen has no alpha channel: colours alone count.
inline bool SamePixels(const QImage& a, const QImage& b)
{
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
inline std::string ArtifactPath(const std::string& name)
{
    const char* tmp = std::getenv("ZUL_TEST_TMP");
    std::string folder = std::string(tmp != nullptr ? tmp : "/tmp") + "/qtbackend";
    std::filesystem::create_directories(folder);
    return folder + "/" + std::to_string(getpid()) + "-" + name;
}

inline bool OnPath(const char* program)
{
    const char* path = std::getenv("PATH");
    std::string rest = path != nullptr ? path : "";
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

inline std::string Self()
{
    return std::filesystem::read_symlink("/proc/self/exe");
}

// xvfb-run with WORDS after its own, on a display of its own, with the
// variables EXTRA beside ours; its status.
inline int RunOnXvfb(std::vector<std::string> words, std::vector<std::string> extra)
{
    // Programs started together look for a free display from different numbers.
    std::string first = std::to_string(100 + getpid() % 800);
    words.insert(words.begin(), {"xvfb-run", "-a", "-n", first, "-s", "-screen 0 1280x1024x24 -nolisten tcp"});
    std::vector<char*> argv;
    for (auto& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e)
        if (std::strncmp(*e, "QT_QPA_PLATFORM=", 16) != 0 && std::strncmp(*e, "DISPLAY=", 8) != 0)
            envp.push_back(*e);
    for (auto& variable : extra)
        envp.push_back(variable.data());
    envp.push_back(nullptr);
    pid_t pid = fork();
    if (pid == 0) {
        execvpe("xvfb-run", argv.data(), envp.data());
        _exit(127);
    }
    int status = 0;
    if (pid < 0 || waitpid(pid, &status, 0) < 0)
        return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// This test program again, on a display of its own, running FILTER.
inline int RunUnderXvfb(const std::string& filter, const std::string& expected)
{
    return RunOnXvfb({Self(), "--gtest_filter=" + filter}, {"ZUL_XVFB_EXPECTED=" + expected});
}

// The same with openbox managing that display: the tests start once it runs,
// and it ends with them. The tests' status.
inline int RunUnderOpenbox(const std::string& filter)
{
    std::string status = ArtifactPath("openbox-status");
    std::filesystem::remove(status);
    int run = RunOnXvfb({"openbox", "--startup",
                            "sh -c '\"$ZUL_WM_SELF\" --gtest_filter=\"$ZUL_WM_FILTER\"; echo $? >\"$ZUL_WM_STATUS\"; "
                            "openbox --exit'"},
        {"ZUL_WM_SELF=" + Self(), "ZUL_WM_FILTER=" + filter, "ZUL_WM_STATUS=" + status, "ZUL_UNDER_WM=1"});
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
inline bool Tool(const std::string& command)
{
    return std::system(command.c_str()) == 0;
}


} // namespace zulqt
