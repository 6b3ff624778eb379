/*
 * Puts a flat scroll bar in a parent window that records the scroll messages it gets, then checks
 * the values the bar stores, the messages that presses and drags send, and the pixels it prints.
 * Values go in through SetScrollInfo and come back clamped through GetScrollInfo. Mouse input goes
 * to the bar and appears as entries in the parent's list, in the order they arrived. The fixture
 * makes a new parent and bar for each test.
 */
#include "outside/muUI/FlatScrollbar.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/WindowTable.h"
#include "tests/outside/muUI/PrintedPixels.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// One recorded scroll message. The defaulted comparison lets a whole sequence be checked by
// comparing two vectors.
struct Scroll {
    UINT message;
    UINT code;
    int pos;
    HWND bar;
    bool operator==(const Scroll&) const = default;
};

class CScrollParent : public CWnd {
public:
    std::vector<Scroll> m_scrolls;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The position travels as the high 16 bits of wParam, so the cast to short keeps a
        // negative position negative.
        if (message == WM_VSCROLL || message == WM_HSCROLL)
            m_scrolls.push_back({message, LOWORD(wParam), static_cast<short>(HIWORD(wParam)),
                reinterpret_cast<HWND>(lParam)});
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class FlatScrollbarTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0, nullptr, ::GetSysColorBrush(COLOR_WINDOW)), nullptr,
            WS_POPUP | WS_VISIBLE, CRect(0, 0, 120, 200), nullptr, 0));
        ASSERT_TRUE(m_bar.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(10, 10, 26, 190), &m_parent,
            7600, 0, 0));
    }

    void TearDown() override
    {
        // Undoes SetUp in reverse: the child, its parent, then the desktop they live on.
        m_bar.DestroyWindow();
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // Passes every value but lets the mask say which ones count, so a step can give zeros for the
    // values it does not mean to set.
    void Set(UINT mask, int min, int max, UINT page, int pos)
    {
        SCROLLINFO info{sizeof info, mask, min, max, page, pos, 0};
        m_bar.SetScrollInfo(info, TRUE);
    }

    CScrollParent m_parent;
    CFlatScrollbar m_bar;
};

} // namespace

TEST_F(FlatScrollbarTest, KeepsItsValuesAsASystemScrollBarWithMaskZeroUntilSet)
{
    // Every value starts as 7 and the mask as SIF_ALL, so a mask of 0 afterwards must have been
    // written by the call.
    SCROLLINFO info{sizeof info, SIF_ALL, 7, 7, 7, 7, 7};
    EXPECT_FALSE(m_bar.GetScrollInfo(info));
    EXPECT_EQ(info.fMask, 0u);

    // The steps run on one bar and build on each other. The highest position is max - page + 1:
    // with 0 to 99 and a page of 10, asking for 95 gives 90. A page of 30 on 0 to 20 is cut to the
    // 21 values there are, which leaves only position 0. A range of 5 to 2 becomes 5 to 5, with
    // the page cut to 1 and the position raised to 5.
    struct {
        UINT mask;
        int min, max;
        UINT page;
        int pos;
        int wantMin, wantMax;
        UINT wantPage;
        int wantPos;
    } steps[] = {
        {SIF_RANGE, 0, 99, 0, 0, 0, 99, 0, 0},
        {SIF_PAGE, 0, 0, 10, 0, 0, 99, 10, 0},
        {SIF_POS, 0, 0, 0, 95, 0, 99, 10, 90},
        {SIF_POS, 0, 0, 0, -5, 0, 99, 10, 0},
        {SIF_RANGE | SIF_POS, 10, 50, 0, 30, 10, 50, 10, 30},
        {SIF_ALL, 0, 20, 30, 5, 0, 20, 21, 0},
        {SIF_RANGE, 5, 2, 0, 0, 5, 5, 1, 5},
    };
    for (const auto& s : steps) {
        Set(s.mask, s.min, s.max, s.page, s.pos);
        // Filled with values that no step expects, so a member the call leaves alone fails its
        // check.
        SCROLLINFO got{sizeof got, 0, -1, -1, 999, -1, -1};
        ASSERT_TRUE(m_bar.GetScrollInfo(got));
        EXPECT_EQ(got.fMask, static_cast<UINT>(SIF_ALL)) << s.mask;
        EXPECT_EQ(got.nMin, s.wantMin) << s.mask;
        EXPECT_EQ(got.nMax, s.wantMax) << s.mask;
        EXPECT_EQ(got.nPage, s.wantPage) << s.mask;
        EXPECT_EQ(got.nPos, s.wantPos) << s.mask;
        EXPECT_EQ(m_bar.GetScrollPos(), s.wantPos) << s.mask;
    }
    // A partial read fills only what it asks for.
    SCROLLINFO pos{sizeof pos, 0, -1, -1, 999, -1, -1};
    ASSERT_TRUE(m_bar.GetScrollInfo(pos, SIF_POS));
    EXPECT_EQ(pos.fMask, static_cast<UINT>(SIF_POS));
    EXPECT_EQ(pos.nMin, -1);
    EXPECT_EQ(pos.nPage, 999u);
    EXPECT_EQ(pos.nPos, 5);
    // The range grows again but the position stays at 5 from the last step, and that is what
    // SetScrollPos returns as the old position.
    Set(SIF_RANGE, 0, 99, 0, 0);
    EXPECT_EQ(m_bar.SetScrollPos(40), 5);
    EXPECT_EQ(m_bar.GetScrollPos(), 40);
}

TEST_F(FlatScrollbarTest, PressesSendTheScrollCodesWithItsHandle)
{
    Set(SIF_ALL, 0, 99, 10, 40);
    PumpUntilIdle();
    HWND bar = m_bar.m_hWnd;
    // The bar is 16 wide and 180 long: 16-pixel arrows, the thumb near the middle.
    struct {
        const char* name;
        // Counted from the top of the bar: 0 to 15 is the up arrow, 164 to 179 the down arrow, and
        // the track lies between.
        int y;
        std::vector<UINT> codes;
    } presses[] = {
        {"up arrow", 5, {SB_LINEUP, SB_ENDSCROLL}},
        {"down arrow", 175, {SB_LINEDOWN, SB_ENDSCROLL}},
        {"above the thumb", 20, {SB_PAGEUP, SB_ENDSCROLL}},
        {"below the thumb", 160, {SB_PAGEDOWN, SB_ENDSCROLL}},
    };
    for (const auto& p : presses) {
        // Each press is judged by its own messages, so those of the press before are dropped
        // first.
        m_parent.m_scrolls.clear();
        AdvanceTime(1000);
        Click(bar, 8, p.y);
        PumpUntilIdle();
        std::vector<UINT> codes;
        for (const Scroll& s : m_parent.m_scrolls) {
            EXPECT_EQ(s.message, static_cast<UINT>(WM_VSCROLL)) << p.name;
            EXPECT_EQ(s.bar, bar) << p.name;
            codes.push_back(s.code);
        }
        EXPECT_EQ(codes, p.codes) << p.name;
    }

    // Dragging the thumb tracks and then sets the position it was let go at.
    CScrollBarLayout layout(CRect(0, 0, 16, 180), true, [] {
        CScrollValues values;
        values.max = 99;
        values.page = 10;
        values.pos = 40;
        return values;
    }(), 40);
    // The thumb's place is worked out from the same range, page and position as the bar holds. The
    // drag of 148 pixels is the whole track, 180 less two arrows of 16, so it goes past the end of
    // the thumb's travel and the position stops at 99 - 10 + 1 = 90.
    CRect thumb = layout.PartRect(ZulScrollPart::Thumb);
    m_parent.m_scrolls.clear();
    AdvanceTime(1000);
    ::SendMessage(bar, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(8, thumb.top + 2));
    ::SendMessage(bar, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(8, thumb.top + 2 + 148));
    ::SendMessage(bar, WM_LBUTTONUP, 0, MAKELPARAM(8, thumb.top + 2 + 148));
    PumpUntilIdle();
    std::vector<Scroll> want = {{WM_VSCROLL, SB_THUMBTRACK, 90, bar}, {WM_VSCROLL, SB_THUMBPOSITION, 90, bar},
        {WM_VSCROLL, SB_ENDSCROLL, 0, bar}};
    EXPECT_EQ(m_parent.m_scrolls, want);
    // The bar does not move itself: its parent sets the position.
    EXPECT_EQ(m_bar.GetScrollPos(), 40);
}

TEST_F(FlatScrollbarTest, PrintingDrawsTheScreenPixelsAtTheViewportOrigin)
{
    CFlatScrollbar horizontal;
    ASSERT_TRUE(horizontal.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(40, 170, 110, 186), &m_parent, 7601,
        1, 3));
    CFlatScrollbar dark;
    ASSERT_TRUE(dark.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE | SBS_VERT, CRect(40, 10, 56, 160), &m_parent,
        7602, 0, 0));
    dark.ColorSetChange(3);
    for (CFlatScrollbar* pBar : {&m_bar, &horizontal, &dark}) {
        SCROLLINFO info{sizeof info, SIF_ALL, 0, 49, 10, 12, 0};
        pBar->SetScrollInfo(info, TRUE);
    }
    PumpUntilIdle();
    SaveWindowPng(m_parent.m_hWnd, "outside/flat-scrollbar");

    for (CFlatScrollbar* pBar : {&m_bar, &horizontal, &dark}) {
        // Receives the colour found outside the printed bar. Magenta there means that printing at
        // the offset (13, 7) did not spill over its edges.
        COLORREF outside = 0;
        EXPECT_EQ(muuitest::PrintedDifferences(*pBar, [pBar](CDC* pDC) { pBar->Printing(pDC); }, CPoint(13, 7), outside),
            0)
            << pBar->GetDlgCtrlID();
        EXPECT_EQ(outside, RGB(255, 0, 255));
    }
    // The two styles look apart.
    EXPECT_NE(ZulWindowPixel(m_bar.m_hWnd, 8, 60), ZulWindowPixel(dark.m_hWnd, 8, 60));
    horizontal.DestroyWindow();
    dark.DestroyWindow();
}
