/*
 * Tests the scroll bars that a window carries in its own frame: the room they take, their hit
 * tests, their drawing, and the messages sent while an arrow, the track or the thumb is held.
 * Input goes in as screen mouse events, and the window procedure records the scroll messages in a
 * global list that the tests compare as a sequence of codes. Steps to run during a hold are set up
 * before the press that starts it, and time passes through AdvanceClock. The bar's position stays
 * put unless the window moves it, which the procedure does for page-down when g_follow is set.
 */
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/SystemMetrics.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"

#include <QImage>

#include <gtest/gtest.h>

#include <vector>

namespace {

// One scroll message as received: the request code, the position packed into the message, and the
// track position read from the bar at that moment.
struct CScrolled {
    UINT code;
    int pos;
    int trackPos;
};
// Filled by ScrolledProc and emptied in SetUp, so a test starts with no entries from the one
// before.
std::vector<CScrolled> g_scrolled;
// Whether the window moves its bar by the pages it is asked to, as programs do.
bool g_follow = false;

// Records a scroll message and then, if asked to follow, moves the bar. The record comes first, so
// trackPos shows the bar as it was when the message arrived.
LRESULT CALLBACK ScrolledProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    if (msg == WM_VSCROLL || msg == WM_HSCROLL) {
        SCROLLINFO info = {sizeof(info), SIF_ALL, 0, 0, 0, 0, 0};
        int bar = msg == WM_VSCROLL ? SB_VERT : SB_HORZ;
        GetScrollInfo(hwnd, bar, &info);
        // The message has 16 bits for the position, read here as signed; nTrackPos is a full int
        // and comes from the bar instead.
        g_scrolled.push_back({LOWORD(wParam), static_cast<short>(HIWORD(wParam)), info.nTrackPos});
        if (g_follow && LOWORD(wParam) == SB_PAGEDOWN)
            SetScrollPos(hwnd, bar, info.nPos + static_cast<int>(info.nPage), TRUE);
        return 0;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

std::vector<UINT> Codes()
{
    std::vector<UINT> codes;
    for (const CScrolled& s : g_scrolled)
        codes.push_back(s.code);
    return codes;
}

class WindowScrollBarTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        WNDCLASS wc = {};
        wc.lpfnWndProc = ScrolledProc;
        wc.lpszClassName = "ZulWindowScrollBarTest";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        ASSERT_NE(RegisterClass(&wc), 0);
        g_scrolled.clear();
        g_follow = false;
    }
    void TearDown() override
    {
        // Null when a test never got a window. A live one must go before its class is
        // unregistered.
        if (m_hwnd != nullptr)
            DestroyWindow(m_hwnd);
        UnregisterClass("ZulWindowScrollBarTest", nullptr);
        CHeadlessDesktop::TearDown();
    }

    // A borderless 200x300 window at 100,100 with a vertical bar over 0..100, a page of 10.
    void Create(DWORD bars = WS_VSCROLL)
    {
        m_hwnd = CreateWindowEx(0, "ZulWindowScrollBarTest", "", WS_POPUP | WS_VISIBLE | bars, 100, 100, 200, 300,
            nullptr, nullptr, nullptr, nullptr);
        ASSERT_NE(m_hwnd, nullptr);
        // The mask leaves out the position, so the bar starts at 0. With 0..100 and a page of 10
        // the highest position is 100 - 10 + 1 = 91.
        SCROLLINFO info = {sizeof(info), SIF_RANGE | SIF_PAGE, 0, 100, 10, 0, 0};
        SetScrollInfo(m_hwnd, SB_VERT, &info, TRUE);
        PumpUntilIdle();
    }

    // A point on the vertical bar, Y down from the window's top.
    POINT OnBar(int y) const { return POINT{100 + 200 - GetSystemMetrics(SM_CXVSCROLL) / 2, 100 + y}; }

    // Reads one pixel of the window's drawn image, measured from the window's top left. Without an
    // image it gives CLR_INVALID, which equals no RGB colour, so a comparison fails instead of
    // crashing.
    COLORREF WindowPixel(int x, int y) const
    {
        QImage* image = ZulTopLevelImage(m_hwnd);
        if (image == nullptr)
            return CLR_INVALID;
        QRgb rgb = image->pixel(x, y);
        return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
    }

    HWND m_hwnd = nullptr;
};

TEST_F(WindowScrollBarTest, BarsTakeTheirWidthFromTheClientAndAnswerHitTests)
{
    Create(WS_VSCROLL | WS_HSCROLL);
    int cx = GetSystemMetrics(SM_CXVSCROLL);
    int cy = GetSystemMetrics(SM_CYHSCROLL);
    RECT client;
    GetClientRect(m_hwnd, &client);
    EXPECT_EQ(client.right, 200 - cx);
    EXPECT_EQ(client.bottom, 300 - cy);
    // Hit tests take screen coordinates, hence the window's 100,100 is added.
    auto hit = [&](int x, int y) { return SendMessage(m_hwnd, WM_NCHITTEST, 0, MAKELPARAM(100 + x, 100 + y)); };
    EXPECT_EQ(hit(195, 10), HTVSCROLL);
    EXPECT_EQ(hit(10, 295), HTHSCROLL);
    EXPECT_EQ(hit(10, 10), HTCLIENT);
    // The corner where the two bars would meet belongs to neither.
    EXPECT_NE(hit(195, 295), HTVSCROLL);
    EXPECT_NE(hit(195, 295), HTHSCROLL);

    // Hiding both bars hands their strips back to the client; showing one again takes away its own
    // strip and no more.
    ShowScrollBar(m_hwnd, SB_BOTH, FALSE);
    GetClientRect(m_hwnd, &client);
    EXPECT_EQ(client.right, 200);
    EXPECT_EQ(client.bottom, 300);
    ShowScrollBar(m_hwnd, SB_VERT, TRUE);
    GetClientRect(m_hwnd, &client);
    EXPECT_EQ(client.right, 200 - cx);
    EXPECT_EQ(client.bottom, 300);
}

TEST_F(WindowScrollBarTest, HeldArrowRepeatsUntilReleased)
{
    Create();
    // Five pixels above the bottom edge of the 300-pixel bar, which is on the down arrow.
    POINT down = OnBar(295);
    DuringModalLoops({
        [&] { AdvanceClock(400); },
        [&] {
            // One line from the press itself and one from the first repeat after 400 ms; the next
            // 50 ms add the third.
            EXPECT_EQ(g_scrolled.size(), 2u);
            AdvanceClock(50);
        },
        [&] { ButtonOnScreen(WM_LBUTTONUP, down); },
    });
    MoveMouseOnScreen(down);
    ButtonOnScreen(WM_LBUTTONDOWN, down);
    PumpUntilIdle();
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEDOWN, SB_LINEDOWN, SB_LINEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetCapture(), nullptr);

    g_scrolled.clear();
    POINT up = OnBar(5);
    MoveMouseOnScreen(up);
    ButtonOnScreen(WM_LBUTTONDOWN, up);
    // Released with no time passed, so there is one line and no repeat.
    ButtonOnScreen(WM_LBUTTONUP, up);
    PumpUntilIdle();
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEUP, SB_ENDSCROLL}));
}

TEST_F(WindowScrollBarTest, HeldPageStopsWhenTheThumbReachesThePointer)
{
    Create();
    // Without this the position would stay at 0, the thumb would never reach the pointer and the
    // paging would not stop.
    g_follow = true;
    // The thumb is 26 pixels at the top of a 266-pixel track; each page moves it 29.
    POINT below = OnBar(80);
    // More ticks than pages: the press and the 400 ms wait give the two pages, and the three 50 ms
    // ticks must add none.
    DuringModalLoops({
        [&] { AdvanceClock(400); },
        [&] { AdvanceClock(50); },
        [&] { AdvanceClock(50); },
        [&] { AdvanceClock(50); },
        [&] { ButtonOnScreen(WM_LBUTTONUP, below); },
    });
    MoveMouseOnScreen(below);
    ButtonOnScreen(WM_LBUTTONDOWN, below);
    PumpUntilIdle();
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_PAGEDOWN, SB_PAGEDOWN, SB_ENDSCROLL}));
    EXPECT_EQ(GetScrollPos(m_hwnd, SB_VERT), 20);
}

TEST_F(WindowScrollBarTest, DraggedThumbTracksInProportionToTheTrack)
{
    Create();
    int arrow = GetSystemMetrics(SM_CXVSCROLL);
    // With 17-pixel arrows the track is 300 - 34 = 266. The range holds 101 values, so the thumb
    // is 266 * 10 / 101 = 26 pixels and has 240 left to move in.
    int track = 300 - 2 * arrow;
    int thumb = track * 10 / 101;
    int travel = 91;
    // At position 0 the thumb starts right below the arrow, so this grabs it 5 pixels from its
    // top.
    POINT grab = OnBar(arrow + 5);
    POINT middle = {grab.x, grab.y + (track - thumb) / 2};
    // A whole track further down, beyond the end, to show that the position stops at 91.
    POINT past = {grab.x, grab.y + track};
    DuringModalLoops({
        [&] { MoveMouseOnScreen(middle); },
        [&] {
            SCROLLINFO info = {sizeof(info), SIF_POS | SIF_TRACKPOS, 0, 0, 0, 0, 0};
            GetScrollInfo(m_hwnd, SB_VERT, &info);
            EXPECT_EQ(info.nPos, 0);
            // Rounded to the nearest position: 120 pixels of 240 give (120 * 91 + 120) / 240 = 46.
            EXPECT_EQ(info.nTrackPos, ((track - thumb) / 2 * travel + (track - thumb) / 2) / (track - thumb));
            MoveMouseOnScreen(past);
        },
        [&] { ButtonOnScreen(WM_LBUTTONUP, past); },
    });
    MoveMouseOnScreen(grab);
    ButtonOnScreen(WM_LBUTTONDOWN, grab);
    PumpUntilIdle();
    // One track message for each of the two moves, then the final position and the end on release.
    ASSERT_EQ(Codes(), (std::vector<UINT>{SB_THUMBTRACK, SB_THUMBTRACK, SB_THUMBPOSITION, SB_ENDSCROLL}));
    int half = g_scrolled[0].pos;
    EXPECT_NEAR(half, travel / 2, 1);
    EXPECT_EQ(g_scrolled[0].trackPos, half);
    EXPECT_EQ(g_scrolled[1].pos, travel);
    EXPECT_EQ(g_scrolled[2].pos, travel);
    // The window sets the position itself; the drag only proposed it.
    EXPECT_EQ(GetScrollPos(m_hwnd, SB_VERT), 0);
}

TEST_F(WindowScrollBarTest, BarDrawsDisabledWhenTheRangeFitsWithDisableNoScroll)
{
    Create();
    int arrow = GetSystemMetrics(SM_CXVSCROLL);
    // The middle of the bar: with a 17-pixel bar, 200 - 17 + 8 = 191.
    int x = 200 - arrow + arrow / 2;
    // The down arrow's glyph and a point of the thumb at the top of the track.
    POINT glyph = {x, 300 - arrow / 2 - 1};
    POINT thumb = {x, arrow + 10};
    EXPECT_EQ(WindowPixel(glyph.x, glyph.y), GetSysColor(COLOR_BTNTEXT));
    EXPECT_EQ(WindowPixel(thumb.x, thumb.y), GetSysColor(COLOR_BTNFACE));

    // A page of 10 covers the whole of 0..5, so there is nothing to scroll. The flag asks for a
    // disabled bar in place of a hidden one.
    SCROLLINFO fits = {sizeof(fits), SIF_RANGE | SIF_PAGE | SIF_DISABLENOSCROLL, 0, 5, 10, 0, 0};
    SetScrollInfo(m_hwnd, SB_VERT, &fits, TRUE);
    PumpUntilIdle();
    EXPECT_NE(GetWindowLong(m_hwnd, GWL_STYLE) & WS_VSCROLL, 0);
    EXPECT_EQ(WindowPixel(glyph.x, glyph.y), GetSysColor(COLOR_GRAYTEXT));
    // The track colour shows where the thumb was, as a disabled bar draws none there.
    EXPECT_EQ(WindowPixel(thumb.x, thumb.y), GetSysColor(COLOR_SCROLLBAR));
    POINT down = OnBar(295);
    MoveMouseOnScreen(down);
    ButtonOnScreen(WM_LBUTTONDOWN, down);
    ButtonOnScreen(WM_LBUTTONUP, down);
    PumpUntilIdle();
    // A click on the disabled bar sends nothing, not even the end code.
    EXPECT_TRUE(g_scrolled.empty());

    // Without the flag a range that fits hides the bar.
    SCROLLINFO hide = {sizeof(hide), SIF_RANGE | SIF_PAGE, 0, 5, 10, 0, 0};
    SetScrollInfo(m_hwnd, SB_VERT, &hide, TRUE);
    EXPECT_EQ(GetWindowLong(m_hwnd, GWL_STYLE) & WS_VSCROLL, 0);
}

TEST_F(WindowScrollBarTest, EnableScrollBarTurnsOneArrowOff)
{
    Create();
    EnableScrollBar(m_hwnd, SB_VERT, ESB_DISABLE_DOWN);
    int arrow = GetSystemMetrics(SM_CXVSCROLL);
    int x = 200 - arrow + arrow / 2;
    EXPECT_EQ(WindowPixel(x, 300 - arrow / 2 - 1), GetSysColor(COLOR_GRAYTEXT));
    EXPECT_EQ(WindowPixel(x, arrow / 2 + 1), GetSysColor(COLOR_BTNTEXT));
    // The dead down arrow is clicked first and the live up arrow second; the codes must come from
    // the second click alone.
    for (int y : {295, 5}) {
        POINT at = OnBar(y);
        MoveMouseOnScreen(at);
        ButtonOnScreen(WM_LBUTTONDOWN, at);
        ButtonOnScreen(WM_LBUTTONUP, at);
        PumpUntilIdle();
    }
    EXPECT_EQ(Codes(), (std::vector<UINT>{SB_LINEUP, SB_ENDSCROLL}));
}

} // namespace
