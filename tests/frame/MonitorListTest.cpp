/*
 * Checks how a monitor list places main windows on monitors, using a headless backend whose
 * monitors the tests replace. The fixture saves the backend's own monitors, installs three side by
 * side, and puts the saved ones back after destroying the windows made during the test. Main
 * windows are told apart by their class name and by a frame index kept in the window's extra
 * bytes. Tests call Enumerate after changing monitors and RefreshWindows after adding windows,
 * before they ask which monitor is free.
 */
#include "frame/MonitorList.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "platform/user/WindowSystem.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

LRESULT CALLBACK MainWndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return ::DefWindowProc(hwnd, message, wParam, lParam);
}

class MonitorListTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
        // Read before the replacement below, so that TearDown has the former monitors to put back.
        m_saved = m_backend->Monitors();
        // Three monitors in a row; the first has a taskbar.
        m_backend->SetMonitors({
            {{0, 0, 1000, 800}, {0, 0, 1000, 760}, true},
            {{1000, 0, 2000, 800}, {1000, 0, 2000, 760}, false},
            {{2000, 0, 3000, 800}, {2000, 0, 3000, 760}, false},
        });
        ASSERT_TRUE(m_list.Enumerate());
        ASSERT_EQ(m_list.GetCount(), 3);
    }
    void TearDown() override
    {
        // The windows go first, while their monitors still exist and before the base class takes
        // the desktop down.
        for (HWND hWnd : m_windows)
            ::DestroyWindow(hWnd);
        m_backend->SetMonitors(m_saved);
        CHeadlessDesktop::TearDown();
    }
    // A main window of frame index nIndex over the rectangle.
    HWND MainWindow(int nIndex, RECT rect)
    {
        WNDCLASS wc = {};
        // Registering a class name twice fails, so this is done only when the lookup finds
        // nothing.
        if (!::GetClassInfo(NULL, "ZULMainWnd", &wc)) {
            wc.lpfnWndProc = MainWndProc;
            // Room for one LONG at offset 0, where the frame index is written once the window
            // exists. Without it SetWindowLong would have nowhere to store the index.
            wc.cbWndExtra = 4;
            wc.lpszClassName = "ZULMainWnd";
            ::RegisterClass(&wc);
        }
        HWND hWnd = ::CreateWindowEx(0, "ZULMainWnd", "", WS_POPUP | WS_VISIBLE, rect.left, rect.top,
            rect.right - rect.left, rect.bottom - rect.top, NULL, NULL, NULL, NULL);
        ::SetWindowLong(hWnd, 0, nIndex);
        m_windows.push_back(hWnd);
        return hWnd;
    }

    CHeadlessBackend* m_backend = nullptr;
    std::vector<CBackendMonitor> m_saved;
    std::vector<HWND> m_windows;
    CMonitorList m_list;
};

TEST_F(MonitorListTest, OnlyTheFirstSixteenMonitorsAreKnown)
{
    std::vector<CBackendMonitor> many;
    // Monitor i covers x from i * 100 to i * 100 + 100. The seventeenth, i = 16, is the one
    // dropped, which leaves 15 as the last valid index.
    for (int i = 0; i < 17; ++i)
        many.push_back({{i * 100, 0, i * 100 + 100, 100}, {i * 100, 0, i * 100 + 100, 100}, i == 0});
    m_backend->SetMonitors(many);
    ASSERT_TRUE(m_list.Enumerate());
    EXPECT_EQ(m_list.GetCount(), 16);
    RECT rect = {};
    EXPECT_TRUE(m_list.GetWorkArea(15, &rect));
    EXPECT_FALSE(m_list.GetWorkArea(16, &rect));
    EXPECT_FALSE(m_list.GetMonitorRect(-1, &rect));
}

TEST_F(MonitorListTest, AWindowStandsOnTheMonitorItOverlapsMostTheLaterOneOnATie)
{
    struct Case {
        const char* name;
        RECT rect;
        int monitor;
    };
    // The second case covers 100 pixels of width on either side of x = 1000, a tie that goes to
    // monitor 1. The third has 200 on the first and 100 on the second. The fourth starts at y =
    // 770, below the work area's bottom of 760, so overlap is measured against work areas and not
    // whole monitors.
    const Case cases[] = {
        {"inside the second", {1100, 100, 1500, 500}, 1},
        {"half on the first, half on the second", {900, 100, 1100, 500}, 1},
        {"mostly on the first", {800, 100, 1100, 500}, 0},
        {"in the first's taskbar only", {100, 770, 300, 790}, -1},
        {"on none", {4000, 0, 4100, 100}, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_list.MonitorFromWnd(MainWindow(1, c.rect)), c.monitor) << c.name;

    HWND hMinimised = MainWindow(1, {100, 100, 500, 500});
    ::ShowWindow(hMinimised, SW_MINIMIZE);
    EXPECT_EQ(m_list.MonitorFromWnd(hMinimised), -1);
}

TEST_F(MonitorListTest, ANewWindowTakesAMonitorNoOtherMainWindowStandsOn)
{
    MainWindow(1, {100, 100, 500, 500});
    MainWindow(2, {1100, 100, 1500, 500});
    // Neither a main window of no frame number nor any other window counts.
    MainWindow(0, {2100, 100, 2500, 500});
    MainWindow(16, {2100, 100, 2500, 500});
    m_windows.push_back(zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 2100, 100, 400, 400));
    ASSERT_EQ(m_list.RefreshWindows(), 2);

    // A frame's own monitor counts as taken here: frame 1 stands on monitor 0 and still gets 2.
    EXPECT_EQ(m_list.ChooseMonitor(-1), 2);
    EXPECT_EQ(m_list.ChooseMonitor(1), 2);
    EXPECT_EQ(m_list.ChooseMonitor(2), 2);

    struct Case {
        const char* name;
        int frame;
        RECT rect;
        int monitor;
    };
    // Here a frame's own window does not block its monitor. In the second case 500 pixels lie on
    // monitor 1, held by frame 2, and 100 on monitor 2; the free one wins despite the smaller
    // share.
    const Case cases[] = {
        {"its own monitor", 2, {1100, 100, 1500, 500}, 1},
        {"another's monitor, partly on a free one", 1, {1500, 100, 2100, 500}, 2},
        {"another's monitor only: the first one not taken by another", 1, {1100, 100, 1500, 500}, 0},
        {"a new frame meets only taken monitors", 3, {100, 100, 1500, 500}, 2},
    };
    for (const Case& c : cases)
        EXPECT_EQ(m_list.ChooseMonitorForRect(c.frame, &c.rect), c.monitor) << c.name;

    MainWindow(3, {2100, 100, 2500, 500});
    ASSERT_EQ(m_list.RefreshWindows(), 3);
    EXPECT_EQ(m_list.ChooseMonitor(-1), -1);
    RECT rect = {2100, 100, 2500, 500};
    EXPECT_EQ(m_list.ChooseMonitorForRect(4, &rect), -1);
}

TEST_F(MonitorListTest, FitToMonitorKeepsARectangleWithinTheWorkArea)
{
    // Serves only as a size, 300 by 300; its position plays no part in the results.
    const RECT same = {0, 0, 300, 300};
    struct Case {
        const char* name;
        int monitor;
        RECT rect;
        const RECT* previous;
        RECT fitted;
    };
    // With the previous size, {1800, 600, 2100, 900} shifts left by 100 and up by 140 to end at
    // 2000 and 760. Without it the same rectangle keeps its left and top and is cut there to 200
    // by 160.
    const Case cases[] = {
        {"inside stays", 1, {1100, 100, 1500, 500}, NULL, {1100, 100, 1500, 500}},
        {"larger than the work area becomes it", 1, {1100, 100, 2300, 1000}, NULL, {1000, 0, 2000, 760}},
        {"the previous size moves back inside", 1, {1800, 600, 2100, 900}, &same, {1700, 460, 2000, 760}},
        {"the previous size moves right and down", 1, {900, -100, 1200, 200}, &same, {1000, 0, 1300, 300}},
        {"another size is cut", 1, {1800, 600, 2100, 900}, NULL, {1800, 600, 2000, 760}},
        {"nothing left is the work area", 1, {2500, 100, 2600, 200}, NULL, {1000, 0, 2000, 760}},
        {"no such monitor leaves it", 5, {2500, 100, 2600, 200}, NULL, {2500, 100, 2600, 200}},
    };
    for (const Case& c : cases) {
        RECT rect = c.rect;
        m_list.FitToMonitor(c.monitor, c.previous, &rect);
        EXPECT_TRUE(::EqualRect(&rect, &c.fitted))
            << c.name << ": " << rect.left << "," << rect.top << "," << rect.right << "," << rect.bottom;
    }
}

} // namespace
