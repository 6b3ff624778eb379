/*
 * Checks system metrics, system parameters and the monitor functions against fixed numbers. The
 * fixture swaps the headless backend's monitor list for a two-monitor layout and puts the old one
 * back afterwards; the API calls then have to answer from that list. Tests that need windows also
 * register a class, place windows by their x on one monitor or the other, and remove both before
 * they end.
 */
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Backend.h"
#include "platform/user/Monitor.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"
#include "platform/user/backend/HeadlessBackend.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// The monitor list belongs to the backend and not to the fixture, so SetUp keeps a copy, and
// TearDown restores it before the base class shuts down.
class MetricsTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        // The tests need a headless backend, whose monitors can be set; with any other the cast
        // gives null and the test stops here.
        ASSERT_NE(m_backend, nullptr);
        m_saved = m_backend->Monitors();
    }
    void TearDown() override
    {
        m_backend->SetMonitors(m_saved);
        CHeadlessDesktop::TearDown();
    }
    // A wide primary with a taskbar, and a smaller monitor to its right, raised by 100 pixels.
    void UseTwoMonitors()
    {
        // Each entry holds the monitor's rectangle, its work area and whether it is the primary.
        // The primary stands second, so code that took the first entry for it would fail. Its
        // taskbar takes 1080 - 1040 = 40 pixels.
        m_backend->SetMonitors({
            {{1920, -100, 3200, 924}, {1920, -100, 3200, 924}, false},
            {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
        });
    }

    // Fails if the name is still registered, so a test that calls this also unregisters the class
    // at its end.
    static bool RegisterTestClass()
    {
        WNDCLASS wc = {};
        wc.lpfnWndProc = DefWindowProc;
        wc.lpszClassName = "ZulMetricsTest";
        return RegisterClass(&wc) != 0;
    }

    CHeadlessBackend* m_backend = nullptr;
    std::vector<CBackendMonitor> m_saved;
};

TEST_F(MetricsTest, WindowsValuesAt96Dpi)
{
    // Some values depend on others: the maximized width adds a frame of 4 + 4 pixels on both
    // sides, 1920 + 16, and the smallest track height of 39 equals the caption's 23 plus the same
    // 16. Unknown indexes, negative or large, give 0.
    struct {
        int index;
        int value;
    } const cases[] = {
        {SM_CXSCREEN, 1920}, {SM_CYSCREEN, 1080}, {SM_CXVSCROLL, 17}, {SM_CYHSCROLL, 17}, {SM_CYCAPTION, 23},
        {SM_CXBORDER, 1}, {SM_CYBORDER, 1}, {SM_CXEDGE, 2}, {SM_CYEDGE, 2}, {SM_CXDLGFRAME, 3}, {SM_CXFRAME, 4},
        {SM_CXPADDEDBORDER, 4}, {SM_CXDOUBLECLK, 4}, {SM_CYDOUBLECLK, 4}, {SM_CXICON, 32}, {SM_CYICON, 32},
        {SM_CXSMICON, 16}, {SM_CYSMICON, 16}, {SM_CYMENU, 20}, {SM_CXDRAG, 4}, {SM_CXMINTRACK, 136},
        {SM_CYMINTRACK, 39}, {SM_CMONITORS, 1}, {SM_MOUSEWHEELPRESENT, 1}, {SM_CXVIRTUALSCREEN, 1920},
        {SM_CXMAXIMIZED, 1920 + 16}, {SM_REMOTESESSION, 0}, {-1, 0}, {9999, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetSystemMetrics(c.index), c.value) << "index " << c.index;
}

TEST_F(MetricsTest, SystemParametersAnswerAndRefuse)
{
    UseTwoMonitors();
    RECT work = {};
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWORKAREA, 0, &work, 0));
    // The work area is the primary's, although the other monitor comes first in the list.
    EXPECT_EQ(work.bottom, 1040);
    EXPECT_EQ(work.right, 1920);

    UINT lines = 0;
    ASSERT_TRUE(SystemParametersInfo(SPI_GETWHEELSCROLLLINES, 0, &lines, 0));
    EXPECT_EQ(lines, 3u);

    NONCLIENTMETRICS metrics = {};
    metrics.cbSize = sizeof(metrics);
    ASSERT_TRUE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, sizeof(metrics), &metrics, 0));
    EXPECT_EQ(metrics.iScrollWidth, 17);
    EXPECT_EQ(metrics.lfMessageFont.lfHeight, -12);
    // A structure size that doesn't fit is refused, even when the size argument is 0.
    metrics.cbSize = 4;
    EXPECT_FALSE(SystemParametersInfo(SPI_GETNONCLIENTMETRICS, 0, &metrics, 0));
    EXPECT_FALSE(SystemParametersInfo(SPI_GETWORKAREA, 0, nullptr, 0));
    // Setting the desktop's parameters is not ours to do.
    EXPECT_FALSE(SystemParametersInfo(0x002F, 0, &work, SPIF_SENDCHANGE));
}

TEST_F(MetricsTest, ScreenMetricsFollowTheMonitors)
{
    UseTwoMonitors();
    EXPECT_EQ(GetSystemMetrics(SM_CMONITORS), 2);
    // The primary gives the screen size, wherever it is in the backend's list.
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 1920);
    // The primary's work area less one caption: 1040 - 23 = 1017.
    EXPECT_EQ(GetSystemMetrics(SM_CYFULLSCREEN), 1040 - 23);
    EXPECT_EQ(GetSystemMetrics(SM_XVIRTUALSCREEN), 0);
    // The virtual screen is the box around both monitors. It runs from -100, the raised monitor's
    // top, to 1080, the primary's bottom, so it is 1180 high, and from 0 to 3200 across.
    EXPECT_EQ(GetSystemMetrics(SM_YVIRTUALSCREEN), -100);
    EXPECT_EQ(GetSystemMetrics(SM_CXVIRTUALSCREEN), 3200);
    EXPECT_EQ(GetSystemMetrics(SM_CYVIRTUALSCREEN), 1180);
}

TEST_F(MetricsTest, MonitorFromPointAndRect)
{
    UseTwoMonitors();
    HMONITOR primary = MonitorFromPoint(POINT{10, 10}, MONITOR_DEFAULTTONULL);
    HMONITOR second = MonitorFromPoint(POINT{2000, 10}, MONITOR_DEFAULTTONULL);
    ASSERT_NE(primary, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(primary, second);

    // Right and bottom edges don't belong to a monitor: x 1919 is still the primary, 1920 already
    // the second. The point 2000,1000 is on neither, about 76 pixels below the second and 80 to
    // the right of the primary, so the nearest is the second by a small margin.
    struct {
        POINT pt;
        DWORD flags;
        HMONITOR expected;
    } const points[] = {
        {{1919, 1079}, MONITOR_DEFAULTTONULL, primary},
        {{1920, 0}, MONITOR_DEFAULTTONULL, second},
        {{2000, 1000}, MONITOR_DEFAULTTONULL, nullptr},
        {{2000, 1000}, MONITOR_DEFAULTTOPRIMARY, primary},
        {{2000, 1000}, MONITOR_DEFAULTTONEAREST, second},
        {{-50, 500}, MONITOR_DEFAULTTONEAREST, primary},
    };
    for (const auto& c : points)
        EXPECT_EQ(MonitorFromPoint(c.pt, c.flags), c.expected) << c.pt.x << "," << c.pt.y;

    // 120 pixels of its width lie on the primary and 280 on the second monitor; the larger share
    // decides.
    RECT mostlyRight = {1800, 100, 2200, 200};
    EXPECT_EQ(MonitorFromRect(&mostlyRight, MONITOR_DEFAULTTONULL), second);
    RECT nowhere = {5000, 5000, 5100, 5100};
    EXPECT_EQ(MonitorFromRect(&nowhere, MONITOR_DEFAULTTONULL), nullptr);
    EXPECT_EQ(MonitorFromRect(&nowhere, MONITOR_DEFAULTTONEAREST), second);
}

TEST_F(MetricsTest, MonitorInfoAndWindows)
{
    UseTwoMonitors();
    ASSERT_TRUE(RegisterTestClass());
    HWND hwnd = CreateWindowEx(0, "ZulMetricsTest", "", WS_OVERLAPPEDWINDOW, 2100, 100, 300, 200, nullptr, nullptr,
        nullptr, nullptr);
    ASSERT_NE(hwnd, nullptr);

    HMONITOR monitor = MonitorFromWindow(hwnd, MONITOR_DEFAULTTONULL);
    MONITORINFOEX info = {};
    // The size tells GetMonitorInfo that the longer structure was passed, the one with room for
    // szDevice.
    info.cbSize = sizeof(info);
    ASSERT_TRUE(GetMonitorInfo(monitor, &info));
    EXPECT_EQ(info.rcMonitor.left, 1920);
    EXPECT_EQ(info.rcMonitor.top, -100);
    EXPECT_EQ(info.dwFlags, 0u);
    // The number follows the order with the primary first, so this monitor is 2 although it heads
    // the backend's list.
    EXPECT_STREQ(info.szDevice, "\\\\.\\DISPLAY2");

    MONITORINFO primary = {sizeof(MONITORINFO), {}, {}, 0};
    ASSERT_TRUE(GetMonitorInfo(MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY), &primary));
    EXPECT_EQ(primary.dwFlags, static_cast<DWORD>(MONITORINFOF_PRIMARY));
    EXPECT_EQ(primary.rcWork.bottom, 1040);

    // The first member is cbSize; 3 matches neither structure, so the call is refused though the
    // handle is valid.
    MONITORINFO bad = {3, {}, {}, 0};
    EXPECT_FALSE(GetMonitorInfo(monitor, &bad));
    MONITORINFO unknown = {sizeof(MONITORINFO), {}, {}, 0};
    EXPECT_FALSE(GetMonitorInfo(reinterpret_cast<HMONITOR>(99), &unknown));

    DestroyWindow(hwnd);
    // Comes after DestroyWindow, because a class can't be unregistered while a window of it
    // exists.
    UnregisterClass("ZulMetricsTest", nullptr);
}

// Each window maximises on the monitor it stands on, over that work area
// with its frame outside, as on the primary.
TEST_F(MetricsTest, AWindowMaximisesOnTheMonitorItIsOn)
{
    UseTwoMonitors();
    ASSERT_TRUE(RegisterTestClass());
    // x alone picks the monitor: 2100 lies on the second, 100 on the primary.
    struct {
        int x;
        RECT work;
    } const cases[] = {{2100, {1920, -100, 3200, 924}}, {100, {0, 0, 1920, 1040}}};
    for (const auto& c : cases) {
        HWND hwnd = CreateWindowEx(0, "ZulMetricsTest", "", WS_OVERLAPPEDWINDOW, c.x, 100, 300, 200, nullptr,
            nullptr, nullptr, nullptr);
        ASSERT_NE(hwnd, nullptr);
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        RECT rc = {};
        GetWindowRect(hwnd, &rc);
        // The frame is 4 + 4 = 8 pixels, so on the second monitor the window should span 1912,-108
        // to 3208,932.
        int frame = GetSystemMetrics(SM_CXFRAME) + GetSystemMetrics(SM_CXPADDEDBORDER);
        EXPECT_EQ(rc.left, c.work.left - frame) << c.x;
        EXPECT_EQ(rc.top, c.work.top - frame) << c.x;
        EXPECT_EQ(rc.right, c.work.right + frame) << c.x;
        EXPECT_EQ(rc.bottom, c.work.bottom + frame) << c.x;
        DestroyWindow(hwnd);
    }
    UnregisterClass("ZulMetricsTest", nullptr);
}

// Without a caption a window maximizes over its whole monitor, the task
// bar's room too, as a full-screen window does on Windows.
TEST_F(MetricsTest, AWindowWithoutACaptionMaximisesOverItsWholeMonitor)
{
    UseTwoMonitors();
    ASSERT_TRUE(RegisterTestClass());
    struct {
        int x;
        RECT monitor;
    } const cases[] = {{2100, {1920, -100, 3200, 924}}, {100, {0, 0, 1920, 1080}}};
    for (const auto& c : cases) {
        HWND hwnd = CreateWindowEx(0, "ZulMetricsTest", "", WS_POPUP, c.x, 100, 300, 200, nullptr, nullptr, nullptr,
            nullptr);
        ASSERT_NE(hwnd, nullptr);
        ShowWindow(hwnd, SW_SHOWMAXIMIZED);
        RECT rc = {};
        GetWindowRect(hwnd, &rc);
        // No frame is added here. The primary's case tells the monitor from the work area, with a
        // bottom of 1080 and not 1040; on the second monitor the two are the same.
        EXPECT_TRUE(EqualRect(&rc, &c.monitor)) << c.x << ": " << rc.left << "," << rc.top << " " << rc.right << ","
                                                << rc.bottom;
        DestroyWindow(hwnd);
    }
    UnregisterClass("ZulMetricsTest", nullptr);
}

// Collects what Collect is given, in order; stopAfter is the number of monitors after which the
// callback ends the enumeration.
struct CEnumerated {
    std::vector<HMONITOR> monitors;
    std::vector<RECT> rects;
    int stopAfter;
};

// data carries the address of the caller's CEnumerated, which must live until EnumDisplayMonitors
// returns. The monitor is stored before the count is tested, so at least one is recorded even when
// stopAfter is 1.
BOOL CALLBACK Collect(HMONITOR monitor, HDC, LPRECT rect, LPARAM data)
{
    auto seen = reinterpret_cast<CEnumerated*>(data);
    seen->monitors.push_back(monitor);
    seen->rects.push_back(*rect);
    return static_cast<int>(seen->monitors.size()) < seen->stopAfter;
}

TEST_F(MetricsTest, EnumDisplayMonitorsPrimaryFirstAndClipped)
{
    UseTwoMonitors();
    // A limit of 10 is beyond the two monitors, so the callback doesn't stop this run.
    CEnumerated all{{}, {}, 10};
    ASSERT_TRUE(EnumDisplayMonitors(nullptr, nullptr, Collect, reinterpret_cast<LPARAM>(&all)));
    ASSERT_EQ(all.monitors.size(), 2u);
    EXPECT_EQ(all.rects[0].right, 1920);
    EXPECT_EQ(all.rects[1].left, 1920);

    // Lies wholly on the second monitor, so the primary is left out.
    RECT clip = {2000, 0, 2100, 100};
    CEnumerated clipped{{}, {}, 10};
    ASSERT_TRUE(EnumDisplayMonitors(nullptr, &clip, Collect, reinterpret_cast<LPARAM>(&clipped)));
    ASSERT_EQ(clipped.monitors.size(), 1u);
    EXPECT_EQ(clipped.monitors[0], all.monitors[1]);

    CEnumerated stopped{{}, {}, 1};
    // The call still reports success when the callback ends it early.
    ASSERT_TRUE(EnumDisplayMonitors(nullptr, nullptr, Collect, reinterpret_cast<LPARAM>(&stopped)));
    EXPECT_EQ(stopped.monitors.size(), 1u);
}

} // namespace
