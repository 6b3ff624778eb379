/*
 * Drives a marquee bar tick by tick over items of known width, so that scroll offsets, refills,
 * trims and hit codes can be checked as exact numbers. The offset is the position of the view's
 * left edge in the content: it is negative while the content enters from the right, and it wraps
 * at the total width of the row. A bar has to be running, not paused and visible before a tick
 * fills it, and that first tick only places the content. The fixture stops the bar's own timer and
 * sends the ticks itself; one test leaves the timer on to cover the real path.
 */
#include "panes/index/MarqueeWnd.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <deque>

namespace {

// An item of a fixed text width, so rows have widths the tests can count.
class CFixedItem : public CMarqueeItem {
public:
    explicit CFixedItem(int nWidth) : m_nWidth(nWidth) {}
    // The device context and fonts are ignored; the bar adds its spacing of 10 to this width.
    void Measure(CDC*, CFontRef*, CFontRef*) override { m_rcText.SetRect(0, 0, m_nWidth, 10); }

private:
    int m_nWidth;
};

// Steps only when the test sends a tick; items come from a list of widths.
class CTestMarquee : public CMarqueeWnd {
public:
    void StopPoster() { m_timer.Stop(); }
    BOOL IsPosting() const { return m_timer.IsRunning(); }
    // SendMessage returns after the step is done, so the offset can be read at once.
    void Tick() { SendMessage(WM_MARQUEE_TICK); }
    void SetOffset(int nOffset) { m_nOffset = nOffset; }
    void Trim() { TrimItems(m_arRows[0]); }

    // Widths are used up from the front; once the list is empty, items are 40 wide.
    std::deque<int> m_widths;
    int m_nInitCount = 3;
    int m_nAppendCount = 0;

protected:
    BOOL CreateItems(CMarqueeItemArray& arr, int nCount) override
    {
        // The array holds plain pointers, so the old items have to be deleted before their slots
        // are overwritten.
        DeleteItems(arr);
        arr.SetSize(nCount);
        for (int i = 0; i < nCount; ++i) {
            int nWidth = 40;
            if (!m_widths.empty()) {
                nWidth = m_widths.front();
                m_widths.pop_front();
            }
            arr[i] = new CFixedItem(nWidth);
        }
        return TRUE;
    }
    BOOL InitItems(CMarqueeItemArray& arr) override { return CreateItems(arr, m_nInitCount); }
    void AppendItems(CMarqueeItemArray& arr) override
    {
        ++m_nAppendCount;
        // CreateItems empties the array it is given, so the new item is made in a separate one and
        // its pointer is then handed over to the row.
        CMarqueeItemArray added;
        CreateItems(added, 1);
        arr.Append(added);
    }
};

class MarqueeWndTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_parent.Attach(zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 300, 30));
        ASSERT_TRUE(m_bar.Create(&m_parent, 100));
        // Stopped right after creation, before messages are pumped, so that no tick of its own
        // moves the bar. The width of 300 set next is the basis of the offsets in the tests.
        m_bar.StopPoster();
        m_bar.MoveWindow(0, 0, 300, 30);
        PumpUntilIdle();
    }
    void TearDown() override
    {
        m_bar.DestroyWindow();
        ::DestroyWindow(m_parent.Detach());
        CHeadlessDesktop::TearDown();
    }

    // Running, with three items of 40 + 10 = 50 pixels: T = 150.
    void StartRunning()
    {
        m_bar.m_widths = {40, 40, 40};
        m_bar.SetRunState(1);
        // This tick fills the row and puts the offset at -300, the negative width of the bar;
        // scrolling starts with the next one.
        m_bar.Tick();
        ASSERT_TRUE(m_bar.IsReady());
    }

    CWnd m_parent;
    CTestMarquee m_bar;
};

TEST_F(MarqueeWndTest, NeitherStoppedNorPausedBarsFillOrScroll)
{
    m_bar.Tick();
    EXPECT_FALSE(m_bar.IsReady());
    m_bar.SetRunState(1);
    m_bar.Pause(TRUE);
    m_bar.Tick();
    EXPECT_FALSE(m_bar.IsReady());
    m_bar.Pause(FALSE);
    // Hidden, it waits; shown, the first tick fills and enters at the right.
    m_bar.ShowWindow(SW_HIDE);
    m_bar.Tick();
    EXPECT_FALSE(m_bar.IsReady());
    m_bar.ShowWindow(SW_SHOW);
    m_bar.Tick();
    EXPECT_TRUE(m_bar.IsReady());
    EXPECT_EQ(m_bar.GetOffset(), -300);
    EXPECT_EQ(m_bar.GetTotalWidth(), 150);
    m_bar.Tick();
    EXPECT_EQ(m_bar.GetOffset(), -298);
}

TEST_F(MarqueeWndTest, StepsBySpeedAndFontSize)
{
    // The step grows with the font size over 12 and is cut to a whole number: 4 * 24 / 12 = 8, 2 *
    // 18 / 12 = 3 and 1 * 20 / 12 = 1. Size 8 does not make the step of 2 smaller.
    struct {
        int nSpeed;
        int nFontSize;
        int nStep;
    } const cases[] = {{0, 12, 4}, {1, 12, 1}, {2, 12, 1}, {3, 12, 2}, {6, 12, 1}, {0, 24, 8}, {3, 18, 3},
        {1, 20, 1}, {3, 8, 2}};
    for (const auto& c : cases) {
        CMarqueeData data;
        data.SetSpeed(c.nSpeed);
        data.SetFontSize(c.nFontSize);
        EXPECT_EQ(data.GetStep(), c.nStep) << c.nSpeed << " " << c.nFontSize;
        EXPECT_EQ(data.GetInterval(), 1);
    }
    CMarqueeData data;
    // A refused speed returns -1 and leaves the old one in place, while an accepted speed returns
    // the one before it. A refused font size also changes nothing.
    EXPECT_EQ(data.SetSpeed(7), -1);
    EXPECT_EQ(data.SetSpeed(-1), -1);
    EXPECT_EQ(data.GetSpeed(), 3);
    data.SetFontSize(30);
    EXPECT_EQ(data.GetFontSize(), 12);
    EXPECT_EQ(data.SetSpeed(0), 3);

    StartRunning();
    EXPECT_EQ(m_bar.SetSpeed(0), 3);
    m_bar.Tick();
    // One step of 4 from the entry offset of -300.
    EXPECT_EQ(m_bar.GetOffset(), -296);
}

TEST_F(MarqueeWndTest, TheOffsetWrapsAtThePeriodAndTheRowIsToppedUpBeforeIt)
{
    StartRunning();
    m_bar.SetOffset(147);
    m_bar.Tick();
    // The view's right edge (300 + 147) is 3 short of 450, not under the
    // step of 2: no refill yet, and 149 stays below T.
    EXPECT_EQ(m_bar.m_nAppendCount, 0);
    EXPECT_EQ(m_bar.GetOffset(), 149);
    m_bar.Tick();
    // 1 short of 450: refilled with one more item (T = 200), then stepped.
    EXPECT_EQ(m_bar.m_nAppendCount, 1);
    EXPECT_EQ(m_bar.GetTotalWidth(), 200);
    // The refill comes before the wrap check: with the old total of 150 the same step would have
    // wrapped to 1.
    EXPECT_EQ(m_bar.GetOffset(), 151);
    m_bar.SetOffset(199);
    m_bar.Tick();
    // 199 + 2 = 201, less the total of 200; the remainder is kept, so the wrap does not shift the
    // picture.
    EXPECT_EQ(m_bar.GetOffset(), 1);
}

TEST_F(MarqueeWndTest, HitCodesNameRowItemAndPart)
{
    StartRunning();
    m_bar.SetOffset(0);
    const int nTop = m_bar.GetTopMargin();
    // Item n gives 10 * n + 1, and 0 means no hit. With 50 pixels per item, x = 120 falls 20
    // pixels into item 2, x = 45 falls in the spacing, and x = 150 is item 0 of the repeated row.
    // Text is 10 high, so nTop + 9 still hits and nTop + 10 does not.
    struct {
        int x;
        int y;
        int nCode;
    } const cases[] = {{0, nTop, 1}, {39, nTop + 9, 1}, {45, nTop, 0}, {50, nTop, 11}, {120, nTop + 5, 21},
        {150, nTop, 1}, {10, nTop + 10, 0}, {10, nTop - 1, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(m_bar.HitTest(CPoint(c.x, c.y)), c.nCode) << c.x << "," << c.y;
    // Left of the entering content nothing is hit.
    m_bar.SetOffset(-100);
    // x = 50 is content position -50, before the first item; 110 and 160 are positions 10 and 60.
    EXPECT_EQ(m_bar.HitTest(CPoint(50, nTop)), 0);
    EXPECT_EQ(m_bar.HitTest(CPoint(110, nTop)), 1);
    EXPECT_EQ(m_bar.HitTest(CPoint(160, nTop)), 11);
}

TEST_F(MarqueeWndTest, AMouseOnAnItemHoldsTheRowUntilItLeaves)
{
    StartRunning();
    m_bar.SetOffset(0);
    // At offset 0, x = 60 lies in item 1, hence the code 11.
    MoveMouse(m_bar.GetSafeHwnd(), 60, m_bar.GetTopMargin() + 2);
    PumpUntilIdle();
    EXPECT_EQ(m_bar.GetHoverCode(), 11);
    m_bar.Tick();
    m_bar.Tick();
    EXPECT_EQ(m_bar.GetOffset(), 0);
    m_bar.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(m_bar.GetHoverCode(), 0);
    // The real pointer is also taken off the bar, to a point below its 30 pixels, before the next
    // tick.
    MoveMouse(m_parent.GetSafeHwnd(), 5, 40);
    PumpUntilIdle();
    m_bar.Tick();
    EXPECT_EQ(m_bar.GetOffset(), 2);
}

TEST_F(MarqueeWndTest, OnlyRowsOfTenOrMoreLoseTheItemsThatLeftTheView)
{
    // Has to be set before the first tick, which is when the row is filled.
    m_bar.m_nInitCount = 9;
    StartRunning();
    m_bar.SetOffset(120);
    m_bar.Trim();
    EXPECT_EQ(m_bar.GetRow(0).GetSize(), 9);
    EXPECT_EQ(m_bar.GetOffset(), 120);

    CTestMarquee bar;
    ASSERT_TRUE(bar.Create(&m_parent, 101));
    bar.StopPoster();
    bar.MoveWindow(0, 0, 300, 30);
    bar.m_nInitCount = 10;
    bar.SetRunState(1);
    bar.Tick();
    // 120 is past two whole items of 50; the third is cut by the left edge.
    bar.SetOffset(120);
    bar.Trim();
    // Two items of 50 are gone and the offset drops by the same 100, so what is in view stays
    // where it was.
    EXPECT_EQ(bar.GetRow(0).GetSize(), 8);
    EXPECT_EQ(bar.GetOffset(), 20);
    bar.DestroyWindow();
}

TEST_F(MarqueeWndTest, DraggingWhileTheContentEntersStopsAtTheRightEdge)
{
    StartRunning();
    m_bar.SetOffset(-250);
    m_bar.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 2));
    m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(200, 2));
    // The drag of 190 to the right would give -440 and is held at -300.
    EXPECT_EQ(m_bar.GetOffset(), -300);
    m_bar.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 2));
    // Movement counts from the previous mouse point and not from the press: 50 to the left of x =
    // 200 gives -300 + 50.
    EXPECT_EQ(m_bar.GetOffset(), -250);
    m_bar.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(150, 2));
    EXPECT_EQ(::GetCapture(), nullptr);
}

TEST_F(MarqueeWndTest, TheTickComesFromThePosterAndPauseSuspendsIt)
{
    CMarqueeWnd bar;
    ASSERT_TRUE(bar.Create(&m_parent, 102));
    bar.MoveWindow(0, 0, 300, 30);
    bar.SetRunState(1);
    // The wait is bounded, so a tick that does not arrive fails the next assertion instead of
    // hanging the test.
    for (int i = 0; i < 200 && !bar.IsReady(); ++i) {
        ::Sleep(5);
        PumpUntilIdle();
    }
    ASSERT_TRUE(bar.IsReady());
    // Two plain items, each its text and the spacing.
    EXPECT_GE(bar.GetTotalWidth(), 2 * 20);
    bar.Pause(TRUE);
    EXPECT_TRUE(bar.IsPaused());
    // Pauses are not counted: one resume ends two of them.
    bar.Pause(TRUE);
    bar.Pause(FALSE);
    EXPECT_FALSE(bar.IsPaused());
    bar.DestroyWindow();
}

TEST_F(MarqueeWndTest, ContentShorterThanTheBarRepeatsAcrossIt)
{
    StartRunning();
    m_bar.SetOffset(0);
    m_bar.Invalidate();
    PumpUntilIdle();
    SaveWindowPng(m_bar.GetSafeHwnd(), "panes/index/marquee");
    CClientDC dc(&m_bar);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 300, 30));
    CBitmap* pOld = mem.SelectObject(&bitmap);
    m_bar.DrawAll(&mem);
    // "test" is drawn in every 50-pixel slot, the second period included.
    for (int nSlot : {0, 1, 2, 3, 4, 5}) {
        bool bInk = false;
        for (int x = nSlot * 50; x < nSlot * 50 + 40 && !bInk; ++x) {
            for (int y = 0; y < 30 && !bInk; ++y)
                bInk = mem.GetPixel(x, y) != RGB(0, 0, 0);
        }
        EXPECT_TRUE(bInk) << nSlot;
    }
    mem.SelectObject(pOld);
}

} // namespace
