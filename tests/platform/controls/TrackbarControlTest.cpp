/*
 * Checks a trackbar's position and the scroll messages it sends its parent for keys, dragging,
 * channel clicks and tic settings. User actions are compared with the complete recorded sequence
 * of scroll messages, so an extra or misplaced one fails the test as surely as a missing one.
 */
#include "ControlParent.h"

#include "platform/controls/TrackbarControl.h"
#include "platform/user/Input.h"

#include <gtest/gtest.h>

namespace {

class TrackbarControlTest : public CControlParentTest {
protected:
    HWND Slider(DWORD style = 0) { return Control(TRACKBAR_CLASS, "", style, {10, 10, 226, 40}, 9); }
    static int Pos(HWND slider) { return static_cast<int>(SendMessage(slider, TBM_GETPOS, 0, 0)); }
    // Filters by message because the record also holds other kinds of notices; the order of
    // arrival is kept.
    std::vector<CNotice> Scrolls(UINT message) const
    {
        std::vector<CNotice> scrolls;
        for (const CNotice& notice : m_notices)
            if (notice.message == message)
                scrolls.push_back(notice);
        return scrolls;
    }
};

TEST_F(TrackbarControlTest, KeysSendTheirCodesAndClampToTheRange)
{
    HWND slider = Slider();
    SendMessage(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, 10));
    SendMessage(slider, TBM_SETPAGESIZE, 0, 4);
    SetFocus(slider);
    struct Case {
        UINT key;
        UINT code;
        int pos;
    };
    // The rows depend on each other, each starting where the last one ended. With a page of 4 the
    // position goes 1, 5, 9 and then 10, as 13 is cut to the limit. A key pressed at a limit still
    // sends its code.
    const Case cases[] = {
        {VK_RIGHT, TB_LINEDOWN, 1},
        {VK_NEXT, TB_PAGEDOWN, 5},
        {VK_NEXT, TB_PAGEDOWN, 9},
        {VK_NEXT, TB_PAGEDOWN, 10},
        {VK_DOWN, TB_LINEDOWN, 10},
        {VK_UP, TB_LINEUP, 9},
        {VK_PRIOR, TB_PAGEUP, 5},
        {VK_HOME, TB_TOP, 0},
        {VK_LEFT, TB_LINEUP, 0},
        {VK_END, TB_BOTTOM, 10},
    };
    for (const Case& c : cases) {
        m_notices.clear();
        PressKey(slider, c.key);
        PumpUntilIdle();
        EXPECT_EQ(Pos(slider), c.pos) << c.key;
        const std::vector<CNotice> expected = {{WM_HSCROLL, 9, c.code}, {WM_HSCROLL, 9, TB_ENDTRACK}};
        EXPECT_EQ(Scrolls(WM_HSCROLL), expected) << c.key;
    }
}

TEST_F(TrackbarControlTest, DraggingTheThumbTracksAndClickingTheChannelPages)
{
    HWND slider = Slider(TBS_VERT);
    // The helper makes a wide, low control, so the vertical one is reshaped to be tall.
    MoveWindow(slider, 10, 10, 30, 226, TRUE);
    SendMessage(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, 100));
    RECT thumb = {};
    SendMessage(slider, TBM_GETTHUMBRECT, 0, reinterpret_cast<LPARAM>(&thumb));
    const int x = (thumb.left + thumb.right) / 2;
    const int y = (thumb.top + thumb.bottom) / 2;

    SendMessage(slider, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    // The thumb is grabbed at its middle and moved 100 pixels, which comes to 50 units: two pixels
    // a unit over the 0 to 100 range.
    SendMessage(slider, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y + 100));
    SendMessage(slider, WM_LBUTTONUP, 0, MAKELPARAM(x, y + 100));
    EXPECT_EQ(Pos(slider), 50);
    const std::vector<CNotice> drag = {
        {WM_VSCROLL, 9, TB_THUMBTRACK}, {WM_VSCROLL, 9, TB_THUMBPOSITION}, {WM_VSCROLL, 9, TB_ENDTRACK}};
    EXPECT_EQ(Scrolls(WM_VSCROLL), drag);

    m_notices.clear();
    // y = 205 is below the thumb, so the click moves one page. No page size was set, and the
    // default here is 20, a fifth of the range: 50 + 20 = 70.
    Click(slider, x, 205);
    PumpUntilIdle();
    EXPECT_EQ(Pos(slider), 70);
    const std::vector<CNotice> page = {{WM_VSCROLL, 9, TB_PAGEDOWN}, {WM_VSCROLL, 9, TB_ENDTRACK}};
    EXPECT_EQ(Scrolls(WM_VSCROLL), page);
}

TEST_F(TrackbarControlTest, TicsFollowTheFrequencyAndThoseSet)
{
    HWND slider = Slider(TBS_AUTOTICKS);
    SendMessage(slider, TBM_SETRANGE, FALSE, MAKELPARAM(0, 10));
    SendMessage(slider, TBM_SETTICFREQ, 5, 0);
    // A frequency of 5 over 0 to 10 gives tics at 0, 5 and 10.
    EXPECT_EQ(SendMessage(slider, TBM_GETNUMTICS, 0, 0), 3);
    EXPECT_TRUE(SendMessage(slider, TBM_SETTIC, 0, 7));
    EXPECT_FALSE(SendMessage(slider, TBM_SETTIC, 0, 11));
    // The index skips the tic at the start of the range: 5 has index 0 and 7 has index 1.
    EXPECT_EQ(SendMessage(slider, TBM_GETTIC, 1, 0), 7);
    SendMessage(slider, TBM_CLEARTICS, FALSE, 0);
    // Clearing removes the tic set at 7 and keeps the three automatic ones.
    EXPECT_EQ(SendMessage(slider, TBM_GETNUMTICS, 0, 0), 3);
    SendMessage(slider, TBM_SETPOS, TRUE, 42);
    EXPECT_EQ(Pos(slider), 10);
}

} // namespace
