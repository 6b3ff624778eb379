/*
 * Plays a small in-memory GIF in a control under a clock that the tests move by hand. One test
 * follows the frames through their delays, one feeds data that cannot be loaded, and one clears a
 * playing animation. Frame numbers are read from the control, while Shown reads back what was
 * really painted.
 */
#include "outside/muUI/GifAnimation.h"

#include "platform/controls/StaticControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/gdi/Drawing.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Paint.h"
#include "platform/user/Window.h"

namespace {

// A 2 x 2 GIF of three frames: red for 50 ms, white for 20 ms, blue with
// no delay (Qt's reader makes that 100 ms, as browsers do).
const char kFrames[] = "\x47\x49\x46\x38\x39\x61\x02\x00\x02\x00\x81\x00\x00\x00\x00\x00\xFF\xFF\xFF\xFF\x00\x00"
                       "\x00\x00\xFF\x21\xF9\x04\x00\x05\x00\x00\x00\x2C\x00\x00\x00\x00\x02\x00\x02\x00\x00\x02"
                       "\x04\x14\x45\x51\x05\x00\x21\xF9\x04\x00\x02\x00\x00\x00\x2C\x00\x00\x00\x00\x02\x00\x02"
                       "\x00\x00\x02\x04\x0C\xC3\x30\x05\x00\x21\xF9\x04\x00\x00\x00\x00\x00\x2C\x00\x00\x00\x00"
                       "\x02\x00\x02\x00\x00\x02\x04\x1C\xC7\x71\x05\x00\x3B";

class GifAnimationTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 40, 40);
        ASSERT_NE(m_hParent, nullptr);
    }

    void TearDown() override
    {
        // Not every test creates the control's window, so it is destroyed only if there is one.
        if (m_animation.GetSafeHwnd() != NULL)
            m_animation.DestroyWindow();
        DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }

    COLORREF Shown()
    {
        // Paints at once whatever is still invalid; otherwise the pixel read next could belong to
        // an earlier frame.
        UpdateWindow(m_animation.GetSafeHwnd());
        HDC hdc = GetDC(m_animation.GetSafeHwnd());
        COLORREF clr = GetPixel(hdc, 1, 1);
        ReleaseDC(m_animation.GetSafeHwnd(), hdc);
        return clr;
    }

    HWND m_hParent = NULL;
    CGifAnimation m_animation;
};

} // namespace

TEST_F(GifAnimationTest, StepsByEachFramesDelay)
{
    // The size leaves out the zero byte that the compiler adds to a string literal.
    ASSERT_TRUE(m_animation.LoadAnimatedGif(kFrames, sizeof kFrames - 1));
    ASSERT_EQ(m_animation.GetFrameCount(), 3);
    EXPECT_EQ(m_animation.GetSize(), CSize(2, 2));
    EXPECT_EQ(m_animation.GetFrameDelay(0), 50);
    EXPECT_EQ(m_animation.GetFrameDelay(1), 20);
    EXPECT_EQ(m_animation.GetFrameDelay(2), MUUI_GIF_DEFAULT_DELAY);
    // Playing needs a window, and none has been created yet.
    EXPECT_FALSE(m_animation.Play());

    // A frame one pixel thick would cover all of a 2 by 2 window, so the red read below shows that
    // the picture is drawn in spite of SS_BLACKFRAME.
    ASSERT_TRUE(m_animation.Create("", WS_CHILD | WS_VISIBLE | SS_BLACKFRAME, CRect(0, 0, 2, 2),
        CWnd::FromHandle(m_hParent), 6549));
    ASSERT_TRUE(m_animation.Play());
    PumpUntilIdle();
    EXPECT_EQ(Shown(), RGB(255, 0, 0));

    // Each entry moves the clock on from the last one and names the frame then showing. The
    // changes fall at 50, 70 and 170 ms, where the first frame comes round again, and the last
    // step reaches the second frame at 220 ms. The steps of 49, 19 and 99 stop one millisecond
    // short of a change.
    const struct {
        DWORD nStep;
        int nFrame;
    } steps[] = { { 49, 0 }, { 1, 1 }, { 19, 1 }, { 1, 2 }, { 99, 2 }, { 1, 0 }, { 50, 1 } };
    for (const auto& step : steps) {
        AdvanceTime(step.nStep);
        EXPECT_EQ(m_animation.GetFrame(), step.nFrame) << step.nStep;
    }
    EXPECT_EQ(Shown(), RGB(255, 255, 255));

    m_animation.Stop();
    // Had it kept playing, 500 ms would be two rounds of 170 and 160 more, which ends on frame 0
    // and not 1.
    AdvanceTime(500);
    EXPECT_EQ(m_animation.GetFrame(), 1);
    EXPECT_FALSE(m_animation.IsPlaying());
}

TEST_F(GifAnimationTest, DataThatIsNoImageLoadsNothing)
{
    // A bare signature with no image after it is refused, as is a null pointer.
    EXPECT_FALSE(m_animation.LoadAnimatedGif("GIF89a", 6));
    EXPECT_FALSE(m_animation.LoadAnimatedGif(NULL, 0));
    EXPECT_EQ(m_animation.GetFrameCount(), 0);
    EXPECT_EQ(m_animation.GetSize(), CSize(0, 0));
    EXPECT_FALSE(m_animation.Load(NULL, "ANIGIF1000", "ANIGIF"));
}

TEST_F(GifAnimationTest, RemoveAllLeavesTheChosenBackground)
{
    ASSERT_TRUE(m_animation.Create("", WS_CHILD | WS_VISIBLE, CRect(0, 0, 4, 4), CWnd::FromHandle(m_hParent), 6549));
    // Set before loading, so the last check also shows that RemoveAll drops the frames but keeps
    // this colour.
    m_animation.SetBKColor(RGB(225, 244, 253));
    ASSERT_TRUE(m_animation.LoadAnimatedGif(kFrames, sizeof kFrames - 1));
    ASSERT_TRUE(m_animation.Play());
    EXPECT_EQ(Shown(), RGB(255, 0, 0));
    m_animation.RemoveAll();
    EXPECT_FALSE(m_animation.IsPlaying());
    EXPECT_EQ(m_animation.GetFrameCount(), 0);
    EXPECT_EQ(Shown(), RGB(225, 244, 253));
}
