/*
 * Exercises invalidation, painting, device contexts and scrolling on a headless desktop and reads
 * the outcome back as pixels, update regions and logged messages. The fixture creates one 200 by
 * 100 popup with a white class brush and drains its first messages; a test then may add children,
 * pick a colour for a window to paint itself with, trigger painting and compare. The window
 * procedure and the tests share global maps and a log keyed by window, and the fixture empties the
 * log and the colours once its own window has painted. Expected pixels are mostly given in the
 * popup's coordinates, which are the screen's too, as it sits at 0,0.
 */
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/Regions.h"
#include "platform/kernel/Process.h"
#include "platform/kernel/Thread.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Messages.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"
#include "platform/user/WindowTable.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

// Messages of all windows of the test class in one sequence, so that the order between windows can
// be compared too. A test that creates children clears it again before the step it measures, as
// their first messages land here as well.
std::vector<std::pair<HWND, UINT>> g_log;
// A window without an entry draws nothing in WM_PAINT and shows just what the erase left.
std::map<HWND, COLORREF> g_paintColour;
std::map<HWND, RECT> g_lastPaint;

LRESULT CALLBACK PaintProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam)
{
    switch (msg) {
    case WM_ERASEBKGND:
        // Logged and passed on: the break leads to DefWindowProc, which fills with the class
        // brush. Returning from here would leave the window unerased.
        g_log.emplace_back(hwnd, msg);
        break;
    case WM_PAINT: {
        PAINTSTRUCT ps;
        HDC hdc = BeginPaint(hwnd, &ps);
        // BeginPaint sends a pending WM_ERASEBKGND itself, so logging the paint after it puts the
        // erase first in the log.
        g_log.emplace_back(hwnd, msg);
        g_lastPaint[hwnd] = ps.rcPaint;
        // Asked with count, since operator[] would add an entry of 0, black, for a window that has
        // none.
        if (g_paintColour.count(hwnd) != 0) {
            HBRUSH brush = CreateSolidBrush(g_paintColour[hwnd]);
            // Reaches past the test windows on every side, so the clip of the DC alone decides
            // which pixels change.
            RECT all = {-1000, -1000, 1000, 1000};
            FillRect(hdc, &all, brush);
            DeleteObject(brush);
        }
        EndPaint(hwnd, &ps);
        return 0;
    }
    default:
        break;
    }
    return DefWindowProc(hwnd, msg, wParam, lParam);
}

const COLORREF kRed = RGB(255, 0, 0);
const COLORREF kBlue = RGB(0, 0, 255);
const COLORREF kWhite = RGB(255, 255, 255);

class PaintTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_white = CreateSolidBrush(kWhite);
        WNDCLASS wc = {};
        wc.lpfnWndProc = PaintProc;
        wc.lpszClassName = "ZulPaintTest";
        wc.hbrBackground = m_white;
        ASSERT_NE(RegisterClass(&wc), 0);
        m_top = CreateWindowEx(0, "ZulPaintTest", "", WS_POPUP | WS_VISIBLE, 0, 0, 200, 100, nullptr, nullptr,
            nullptr, nullptr);
        // Runs the messages of the creation and the first paint now, so the log cleared next stays
        // free of them and a test starts with nothing pending.
        PumpUntilIdle();
        g_log.clear();
        g_paintColour.clear();
    }
    void TearDown() override
    {
        // Takes the children along, so no window of the class is left when the class is
        // unregistered.
        DestroyWindow(m_top);
        UnregisterClass("ZulPaintTest", nullptr);
        DeleteObject(m_white);
        CHeadlessDesktop::TearDown();
    }
    // RC holds edges in the parent's client coordinates, from which width and height are derived:
    // {50, 20, 150, 70} makes a child of 100 by 50 at 50,20.
    HWND Child(DWORD style, RECT rc, HWND parent)
    {
        return CreateWindowEx(0, "ZulPaintTest", "", WS_CHILD | WS_VISIBLE | style, rc.left, rc.top,
            rc.right - rc.left, rc.bottom - rc.top, parent, nullptr, nullptr, nullptr);
    }
    // Fills all it can of HDC red, then releases it; ReleaseDC's answer.
    static int FillRedAndRelease(HWND window, HDC hdc)
    {
        HBRUSH red = CreateSolidBrush(kRed);
        RECT big = {-50, -50, 500, 500};
        FillRect(hdc, &big, red);
        const int nReleased = ReleaseDC(window, hdc);
        DeleteObject(red);
        return nReleased;
    }
    HBRUSH m_white = nullptr;
    HWND m_top = nullptr;
};

// UpdateWindow calls the procedure directly instead of going through the queue, so log and pixels
// can be checked without pumping. The paint empties the update region; the second call finds
// nothing pending and sends no message.
TEST_F(PaintTest, UpdateWindowPaintsBeforeReturningEraseFirst)
{
    g_paintColour[m_top] = kRed;
    InvalidateRect(m_top, nullptr, TRUE);
    EXPECT_EQ(ZulNextWindowToPaint(GetCurrentThreadId()), m_top);
    UpdateWindow(m_top);
    EXPECT_EQ(g_log, (std::vector<std::pair<HWND, UINT>>{{m_top, WM_ERASEBKGND}, {m_top, WM_PAINT}}));
    EXPECT_EQ(ZulWindowPixel(m_top, 10, 10), kRed);
    EXPECT_EQ(ZulNextWindowToPaint(GetCurrentThreadId()), nullptr);
    g_log.clear();
    UpdateWindow(m_top);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(PaintTest, UpdateRegionAccumulatesAndValidates)
{
    RECT a = {10, 10, 20, 20};
    RECT b = {30, 5, 40, 15};
    InvalidateRect(m_top, &a, FALSE);
    InvalidateRect(m_top, &b, FALSE);
    RECT update;
    // The answer is the bounding box of both rectangles: left from a, top from b, right from b,
    // bottom from a, so 10,5,40,20. The region itself stays two separate pieces, hence
    // COMPLEXREGION below.
    EXPECT_TRUE(GetUpdateRect(m_top, &update, FALSE));
    EXPECT_EQ(update.left, 10);
    EXPECT_EQ(update.top, 5);
    EXPECT_EQ(update.right, 40);
    EXPECT_EQ(update.bottom, 20);
    // GetUpdateRgn fills a region that exists already, so an empty one is made for it.
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    EXPECT_EQ(GetUpdateRgn(m_top, rgn, FALSE), COMPLEXREGION);
    DeleteObject(rgn);
    // Takes only a's part away; b remains and the left edge moves from 10 to 30.
    ValidateRect(m_top, &a);
    GetUpdateRect(m_top, &update, FALSE);
    EXPECT_EQ(update.left, 30);
    ValidateRect(m_top, nullptr);
    EXPECT_FALSE(GetUpdateRect(m_top, &update, FALSE));
    UpdateWindow(m_top);
    EXPECT_TRUE(g_log.empty());
}

TEST_F(PaintTest, ParentsPaintBeforeChildrenAndClipThem)
{
    // In the top window's coordinates the parent covers 10,10 to 110,60. The child starts at 60,30
    // and would end at 160,80, so just 60,30 to 110,60 of it can show.
    HWND parent = Child(WS_CLIPCHILDREN, {10, 10, 110, 60}, m_top);
    HWND child = Child(0, {50, 20, 150, 70}, parent);
    g_paintColour[m_top] = kWhite;
    g_paintColour[parent] = kBlue;
    g_paintColour[child] = kRed;
    g_log.clear();
    // RDW_UPDATENOW paints all three before the call returns, so the log is complete without
    // pumping.
    RedrawWindow(m_top, nullptr, nullptr, RDW_INVALIDATE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    std::vector<HWND> painted;
    for (auto& [hwnd, msg] : g_log)
        if (msg == WM_PAINT)
            painted.push_back(hwnd);
    EXPECT_EQ(painted, (std::vector<HWND>{m_top, parent, child}));
    // The child reaches past its parent's right and bottom edges: only the inside shows.
    EXPECT_EQ(ZulWindowPixel(m_top, 65, 35), kRed);
    // Right and bottom edges are exclusive: 109,59 is the last pixel inside the parent, while
    // column 110 and row 60 belong to the top window already.
    EXPECT_EQ(ZulWindowPixel(m_top, 109, 59), kRed);
    EXPECT_EQ(ZulWindowPixel(m_top, 110, 35), kWhite);
    EXPECT_EQ(ZulWindowPixel(m_top, 65, 60), kWhite);
    EXPECT_EQ(ZulWindowPixel(m_top, 20, 20), kBlue);

    // The parent clips its child out: repainting it leaves the child's pixels.
    g_paintColour[parent] = RGB(0, 255, 0);
    // RDW_NOCHILDREN keeps the child from painting again, so its red can survive only if
    // WS_CLIPCHILDREN kept the parent's green off it.
    RedrawWindow(parent, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_NOCHILDREN);
    EXPECT_EQ(ZulWindowPixel(m_top, 65, 35), kRed);
    EXPECT_EQ(ZulWindowPixel(m_top, 20, 20), RGB(0, 255, 0));
}

TEST_F(PaintTest, ClientDcDrawsAnyTimeWithinTheWindow)
{
    HWND child = Child(0, {20, 20, 60, 60}, m_top);
    HDC hdc = GetDC(child);
    ASSERT_NE(hdc, nullptr);
    EXPECT_EQ(FillRedAndRelease(child, hdc), 1);
    EXPECT_EQ(ZulWindowPixel(m_top, 20, 20), kRed);
    EXPECT_EQ(ZulWindowPixel(m_top, 59, 59), kRed);
    EXPECT_EQ(ZulWindowPixel(m_top, 60, 60), kWhite);
    EXPECT_EQ(ZulWindowPixel(m_top, 19, 30), kWhite);
    // The DC went back in FillRedAndRelease; releasing it once more finds nothing to release and
    // answers 0.
    EXPECT_EQ(ReleaseDC(child, hdc), 0);
}

// A window's released DC is handed out again, as Windows hands out its cached
// ones: each time it must be as a new DC would be.
TEST_F(PaintTest, ADcGivenOutAgainStartsAsANewOneWhereTheWindowIsNow)
{
    // Taken before the child exists and compared after its destruction, so a DC kept for handing
    // out again has to go with its window.
    const DWORD before = GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS);
    HWND child = Child(0, {20, 20, 60, 60}, m_top);
    HDC hdc = GetDC(child);
    HPEN pen = CreatePen(PS_SOLID, 3, kRed);
    SelectObject(hdc, pen);
    SetTextColor(hdc, kRed);
    SetBkMode(hdc, TRANSPARENT);
    // The DC is released with a saved state, a changed pen, colours and a 1 by 1 clip, none of
    // them undone: whatever release does not reset shows up in the second DC.
    SaveDC(hdc);
    IntersectClipRect(hdc, 0, 0, 1, 1);
    EXPECT_EQ(ReleaseDC(child, hdc), 1);
    EXPECT_TRUE(DeleteObject(pen)) << "still selected into the released DC";

    // Moved without a repaint, to 100,20 to 140,60, so a fill that still aimed at the old place
    // would show at 30,30.
    MoveWindow(child, 100, 20, 40, 40, FALSE);
    HDC again = GetDC(child);
    EXPECT_EQ(GetCurrentObject(again, OBJ_PEN), GetStockObject(BLACK_PEN));
    EXPECT_EQ(GetTextColor(again), RGB(0, 0, 0));
    EXPECT_EQ(GetBkMode(again), OPAQUE);
    // A saved state left over from the first use would make this succeed and bring back the old
    // pen and colours.
    EXPECT_EQ(RestoreDC(again, -1), FALSE);
    EXPECT_EQ(FillRedAndRelease(child, again), 1);
    // Opposite corners of the child at its new place: both are red only if the 1 by 1 clip is gone
    // as well.
    EXPECT_EQ(ZulWindowPixel(m_top, 100, 20), kRed);
    EXPECT_EQ(ZulWindowPixel(m_top, 139, 59), kRed);
    EXPECT_EQ(ZulWindowPixel(m_top, 30, 30), kWhite) << "drawn where the window was";
    EXPECT_EQ(ZulWindowPixel(m_top, 140, 30), kWhite);

    DestroyWindow(child);
    EXPECT_EQ(GetGuiResources(GetCurrentProcess(), GR_GDIOBJECTS), before) << "the window's DC outlived it";
}

// GetDC keeps to the window's clip styles; GetDCEx clips only as asked, so a
// splitter's tracker can cross the panes of a window that clips them.
TEST_F(PaintTest, OnlyGetDcTakesTheWindowsClipStyles)
{
    // The inner child covers 30,20 to 70,50 of the top window, so 40,30 lies in the child and
    // 15,15 in the parent alone.
    HWND parent = Child(WS_CLIPCHILDREN, {10, 10, 110, 60}, m_top);
    Child(0, {20, 10, 60, 40}, parent);
    PumpUntilIdle();
    HBRUSH red = CreateSolidBrush(kRed);
    RECT all = {0, 0, 100, 50};
    HDC hdc = GetDC(parent);
    FillRect(hdc, &all, red);
    ReleaseDC(parent, hdc);
    EXPECT_EQ(ZulWindowPixel(m_top, 40, 30), kWhite);
    EXPECT_EQ(ZulWindowPixel(m_top, 15, 15), kRed);
    HRGN clip = CreateRectRgn(0, 0, 100, 50);
    // Without DCX_CLIPCHILDREN the region, here the whole client area, is the only clip asked for,
    // so the same fill now crosses the child.
    hdc = GetDCEx(parent, clip, DCX_INTERSECTRGN);
    FillRect(hdc, &all, red);
    ReleaseDC(parent, hdc);
    DeleteObject(clip);
    DeleteObject(red);
    EXPECT_EQ(ZulWindowPixel(m_top, 40, 30), kRed);
}

TEST_F(PaintTest, ScrollWindowExMovesPixelsAndInvalidatesTheStrip)
{
    HDC hdc = GetDC(m_top);
    HBRUSH red = CreateSolidBrush(kRed);
    RECT band = {0, 40, 200, 50};
    FillRect(hdc, &band, red);
    ReleaseDC(m_top, hdc);
    DeleteObject(red);
    // Drops whatever is pending, so the update region read further down holds only what the scroll
    // adds.
    ValidateRect(m_top, nullptr);

    RECT update;
    HRGN rgn = CreateRectRgn(0, 0, 0, 0);
    // Moving up by 10 uncovers one strip, rows 90 to 99, so the region is simple and equals the
    // rectangle. The red band goes from rows 40 to 49 to rows 30 to 39, which is why row 30 is red
    // and rows 29 and 40 are white.
    EXPECT_EQ(ScrollWindowEx(m_top, 0, -10, nullptr, nullptr, rgn, &update, SW_INVALIDATE), SIMPLEREGION);
    EXPECT_EQ(update.left, 0);
    EXPECT_EQ(update.top, 90);
    EXPECT_EQ(update.right, 200);
    EXPECT_EQ(update.bottom, 100);
    RECT box;
    GetRgnBox(rgn, &box);
    EXPECT_TRUE(EqualRect(&box, &update));
    DeleteObject(rgn);
    RECT pending;
    GetUpdateRect(m_top, &pending, FALSE);
    EXPECT_TRUE(EqualRect(&pending, &update));
    EXPECT_EQ(ZulWindowPixel(m_top, 5, 30), kRed);
    EXPECT_EQ(ZulWindowPixel(m_top, 5, 40), kWhite);
    EXPECT_EQ(ZulWindowPixel(m_top, 5, 29), kWhite);
}

// Moved down, inside a clip, or sideways: each pixel lands where it would
// have from a copy of the window.
TEST_F(PaintTest, ScrolledPixelsLandWhereACopyPutsThem)
{
    // Paints ten bands of 10 rows in colours of their own and returns the window's pixels row by
    // row, 200 to a row; that layout is what the index fromY * 200 + fromX relies on.
    auto paint = [this] {
        HDC hdc = GetDC(m_top);
        for (int y = 0; y < 100; y += 10) {
            HBRUSH brush = CreateSolidBrush(RGB(y, 255 - y, y / 2));
            RECT row = {0, y, 200, y + 10};
            FillRect(hdc, &row, brush);
            DeleteObject(brush);
        }
        ReleaseDC(m_top, hdc);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 200; ++x)
                pixels.push_back(ZulWindowPixel(m_top, x, y));
        return pixels;
    };
    struct Case {
        int dx;
        int dy;
        RECT clip;
    };
    const Case cases[] = {{0, 20, {0, 0, 200, 100}}, {0, -30, {0, 10, 200, 90}}, {0, 10, {0, 20, 200, 70}},
        {15, 0, {0, 0, 200, 100}}, {-5, 10, {10, 10, 150, 80}}};
    for (const Case& c : cases) {
        const std::vector<COLORREF> before = paint();
        ScrollWindowEx(m_top, c.dx, c.dy, nullptr, &c.clip, nullptr, nullptr, 0);
        for (int y = c.clip.top; y < c.clip.bottom; ++y) {
            for (int x = c.clip.left; x < c.clip.right; ++x) {
                const int fromX = x - c.dx;
                const int fromY = y - c.dy;
                // A pixel whose source lies outside the clip has no defined origin, so it is left
                // out. With dy 20 and the whole window as clip, rows 0 to 19 are skipped and row
                // 20 must hold what row 0 had.
                if (fromX < c.clip.left || fromX >= c.clip.right || fromY < c.clip.top || fromY >= c.clip.bottom)
                    continue;
                ASSERT_EQ(ZulWindowPixel(m_top, x, y), before[static_cast<size_t>(fromY * 200 + fromX)])
                    << c.dx << "," << c.dy << " at " << x << "," << y;
            }
        }
    }
}

// A paint still pending outside the clip stays pending; inside it, the
// pending part moves with the pixels and the uncovered strip joins it.
TEST_F(PaintTest, AScrollKeepsThePaintPendingOutsideItsClip)
{
    struct Case {
        int dx;
        int dy;
        RECT scroll;
        RECT clip;
    };
    const Case cases[] = {{0, -10, {0, 0, 200, 100}, {0, 20, 200, 80}}, {0, 15, {0, 0, 200, 100}, {0, 0, 200, 60}},
        {0, -20, {0, 10, 200, 90}, {0, 30, 200, 90}}, {-10, 0, {0, 0, 200, 100}, {20, 0, 180, 100}},
        {5, -5, {0, 0, 200, 100}, {10, 10, 190, 90}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy << " clip " << c.clip.top << "-" << c.clip.bottom);
        // With the whole window pending, each sampled point must still be pending after the
        // scroll, whether it was left alone, moved or uncovered; a gap means that the region was
        // shifted without the strip being added.
        InvalidateRect(m_top, nullptr, FALSE);
        ScrollWindowEx(m_top, c.dx, c.dy, &c.scroll, &c.clip, nullptr, nullptr, SW_INVALIDATE);
        HRGN rgn = CreateRectRgn(0, 0, 0, 0);
        GetUpdateRgn(m_top, rgn, FALSE);
        for (int y = 0; y < 100; y += 5) {
            for (int x = 0; x < 200; x += 5) {
                ASSERT_TRUE(PtInRegion(rgn, x, y)) << "not painted: " << x << "," << y;
            }
        }
        DeleteObject(rgn);
        ValidateRect(m_top, nullptr);
        // Now only rows 95 to 99 are pending and the scroll invalidates nothing itself. Where the
        // clip ends at 95 or above, they must come through unchanged; the fourth case, whose clip
        // reaches 100, is not compared.
        const RECT below = {0, 95, 200, 100};
        InvalidateRect(m_top, &below, FALSE);
        ScrollWindowEx(m_top, c.dx, c.dy, &c.scroll, &c.clip, nullptr, nullptr, 0);
        RECT pending;
        GetUpdateRect(m_top, &pending, FALSE);
        if (c.clip.bottom <= 95) {
            EXPECT_TRUE(EqualRect(&pending, &below));
        }
        ValidateRect(m_top, nullptr);
    }
}

TEST_F(PaintTest, ScrollChildrenMovesThem)
{
    HWND child = Child(0, {10, 10, 30, 30}, m_top);
    // Without a scroll rectangle the children move along: 10,10 shifted by 5,7 gives 15,17, in
    // screen coordinates too.
    ScrollWindow(m_top, 5, 7, nullptr, nullptr);
    RECT rc;
    GetWindowRect(child, &rc);
    EXPECT_EQ(rc.left, 15);
    EXPECT_EQ(rc.top, 17);
}

TEST_F(PaintTest, HiddenWindowsAreNotPainted)
{
    HWND child = Child(0, {10, 10, 30, 30}, m_top);
    PumpUntilIdle();
    ShowWindow(child, SW_HIDE);
    g_log.clear();
    InvalidateRect(child, nullptr, TRUE);
    PumpUntilIdle();
    // The parent may paint the place that the child uncovered, so the log need not be empty; only
    // the child must be missing from it.
    for (auto& [hwnd, msg] : g_log)
        EXPECT_NE(hwnd, child);
}

TEST_F(PaintTest, AHiddenTopLevelWindowHoldsNoImageAndPaintsWholeWhenShown)
{
    g_paintColour[m_top] = kRed;
    InvalidateRect(m_top, nullptr, TRUE);
    UpdateWindow(m_top);
    ASSERT_NE(ZulTopLevelImage(m_top), nullptr);
    // Each way of showing has to end in a full paint, even SWP_NOREDRAW, since the image made at
    // the show has no earlier content to fall back on.
    for (UINT shown : {static_cast<UINT>(SWP_SHOWWINDOW), static_cast<UINT>(SWP_SHOWWINDOW | SWP_NOREDRAW)}) {
        SCOPED_TRACE(shown);
        ShowWindow(m_top, SW_HIDE);
        EXPECT_EQ(ZulTopLevelImage(m_top), nullptr);
        // A hidden window still hands out a DC, and its release still answers 1. The red drawn
        // here must not turn up after the show, so the paint that follows uses blue.
        HDC hdc = GetDC(m_top);
        EXPECT_EQ(FillRedAndRelease(m_top, hdc), 1);
        g_paintColour[m_top] = kBlue;
        SetWindowPos(m_top, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | shown);
        ASSERT_NE(ZulTopLevelImage(m_top), nullptr);
        UpdateWindow(m_top);
        EXPECT_EQ(ZulWindowPixel(m_top, 10, 10), kBlue);
        EXPECT_EQ(ZulWindowPixel(m_top, 199, 99), kBlue);
        g_paintColour[m_top] = kRed;
    }
}

// A window invalidated again after each of its paints, as a quote board is on
// every tick, must not keep the windows after it from ever painting.
TEST_F(PaintTest, AWindowInvalidatedAfterEachPaintLetsTheOthersPaint)
{
    HWND first = Child(0, {0, 0, 50, 50}, m_top);
    HWND second = Child(0, {60, 0, 110, 50}, m_top);
    PumpUntilIdle();
    g_log.clear();
    InvalidateRect(first, nullptr, FALSE);
    InvalidateRect(second, nullptr, FALSE);
    std::vector<HWND> painted;
    MSG msg;
    // Bounded to six, because the first window is pending again after each paint and the queue
    // would never run empty.
    for (int i = 0; i < 6 && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE); ++i) {
        DispatchMessage(&msg);
        if (msg.message == WM_PAINT) {
            painted.push_back(msg.hwnd);
            InvalidateRect(first, nullptr, FALSE);
        }
    }
    ValidateRect(first, nullptr);
    // The first window is already pending again when the second one's turn comes, yet the second
    // goes next; from then on only the first has anything to paint.
    EXPECT_EQ(painted, (std::vector<HWND>{first, second, first, first, first, first}));
}

// A parent invalidated while a round runs paints before the children still
// waiting in it, or its background would cover what they draw.
TEST_F(PaintTest, AParentInvalidatedDuringARoundPaintsBeforeItsWaitingChildren)
{
    HWND first = Child(0, {0, 0, 50, 50}, m_top);
    HWND second = Child(0, {60, 0, 110, 50}, m_top);
    PumpUntilIdle();
    InvalidateRect(first, nullptr, FALSE);
    InvalidateRect(second, nullptr, FALSE);
    std::vector<HWND> painted;
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessage(&msg);
        if (msg.message != WM_PAINT)
            continue;
        if (painted.empty())
            InvalidateRect(m_top, nullptr, FALSE);
        painted.push_back(msg.hwnd);
    }
    // Further paints may follow the parent's, so only the first three are compared.
    ASSERT_GE(painted.size(), 3u);
    EXPECT_EQ(painted[0], first);
    EXPECT_EQ(painted[1], m_top);
    EXPECT_EQ(painted[2], second);
}

// A modal loop looks at the queue before it takes a message: the look must not
// use up a window's turn, or the round paints every other window and the rest
// wait for the next one, after their siblings have painted over them.
TEST_F(PaintTest, ALookWithoutRemovingKeepsTheRoundInZOrder)
{
    HWND first = Child(0, {0, 0, 50, 50}, m_top);
    HWND second = Child(0, {60, 0, 110, 50}, m_top);
    HWND third = Child(0, {120, 0, 170, 50}, m_top);
    PumpUntilIdle();
    for (HWND hwnd : {first, second, third})
        InvalidateRect(hwnd, nullptr, FALSE);
    std::vector<HWND> painted;
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE) && PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessage(&msg);
        if (msg.message == WM_PAINT)
            painted.push_back(msg.hwnd);
    }
    EXPECT_EQ(painted, (std::vector<HWND>{first, second, third}));
}

} // namespace

// A page shown again, after its parent painted over it, draws its children's
// borders again, not only their clients: a property page's edits keep them.
TEST_F(PaintTest, APageShownAgainDrawsItsChildrensBorders)
{
    // In the top window's coordinates the edit starts at 20,20, so 20,20 is its border, 21,21 its
    // client area and 15,15 the bare page.
    HWND page = Child(0, {10, 10, 150, 80}, m_top);
    HWND edit = Child(WS_BORDER, {10, 10, 60, 40}, page);
    g_paintColour[m_top] = kWhite;
    g_paintColour[page] = kBlue;
    g_paintColour[edit] = kRed;
    RedrawWindow(m_top, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    PumpUntilIdle();
    // The border's colour is read rather than assumed; it only has to differ from the page and the
    // edit for the checks to tell them apart.
    const COLORREF border = ZulWindowPixel(m_top, 20, 20);
    ASSERT_NE(border, kBlue);
    ASSERT_NE(border, kRed);
    ASSERT_EQ(ZulWindowPixel(m_top, 21, 21), kRed);

    ShowWindow(page, SW_HIDE);
    PumpUntilIdle();
    // White here shows that the top window painted over the hidden page, border included, so the
    // border seen later has been drawn again.
    ASSERT_EQ(ZulWindowPixel(m_top, 20, 20), kWhite);
    ShowWindow(page, SW_SHOW);
    PumpUntilIdle();
    EXPECT_EQ(ZulWindowPixel(m_top, 20, 20), border);
    EXPECT_EQ(ZulWindowPixel(m_top, 21, 21), kRed);
    EXPECT_EQ(ZulWindowPixel(m_top, 15, 15), kBlue);
    (void)edit;
}
