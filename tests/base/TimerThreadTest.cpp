/*
 * Checks a thread that posts a message to a window at a fixed period, through start, replacement,
 * suspend, resume and stop. The fixture makes a plain window on a headless desktop, and the tests
 * see the thread's work as messages taken off that window's queue. Collect counts what arrives in
 * a span of time, and WaitForOne returns at the first arrival.
 */
#include "base/TimerThread.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

// Two different messages, so that the posts of one Start can be told from those of another.
constexpr UINT kTick = WM_USER + 3;
constexpr UINT kOtherTick = WM_USER + 4;

class TimerThreadTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_wnd.Attach(zultest::CreatePlainWindow());
        ASSERT_NE(m_wnd.GetSafeHwnd(), nullptr);
    }
    void TearDown() override
    {
        // The thread must end before its target window is destroyed. Detach then takes the handle
        // out of m_wnd, so the wrapper is left without a window.
        m_poster.Stop();
        ::DestroyWindow(m_wnd.Detach());
        CHeadlessDesktop::TearDown();
    }

    // The desktop's clock stands still; the poster runs on real time.
    static std::chrono::steady_clock::time_point Now() { return std::chrono::steady_clock::now(); }

    // The messages of kind nMsg that arrive within dwMs, taken off the queue.
    size_t Collect(UINT nMsg, DWORD dwMs)
    {
        size_t nCount = 0;
        const auto end = Now() + std::chrono::milliseconds(dwMs);
        // The body runs at least once, so Collect with 0 ms serves to empty the queue of old
        // messages.
        do {
            nCount += zultest::TakePosted(m_wnd.m_hWnd, nMsg).size();
            ::Sleep(5);
        } while (Now() < end);
        // A last take catches what was posted during the final sleep.
        return nCount + zultest::TakePosted(m_wnd.m_hWnd, nMsg).size();
    }
    // Waits until one message of kind nMsg arrives; FALSE after dwMs.
    bool WaitForOne(UINT nMsg, DWORD dwMs)
    {
        const auto end = Now() + std::chrono::milliseconds(dwMs);
        while (zultest::TakePosted(m_wnd.m_hWnd, nMsg).empty()) {
            if (Now() >= end)
                return false;
            ::Sleep(2);
        }
        return true;
    }

    CWnd m_wnd;
    CTimerThread m_poster;
};

TEST_F(TimerThreadTest, FirstMessageComesAtOnceAndStopDoesNotSleepOutThePeriod)
{
    // With a period of 60 s, a message within 2 s can only be the one sent at the start, and a
    // Stop that returns within 5 s has not slept out the rest.
    ASSERT_TRUE(m_poster.Start(&m_wnd, kTick, 60000));
    EXPECT_TRUE(WaitForOne(kTick, 2000));
    const auto start = Now();
    m_poster.Stop();
    EXPECT_LT(Now() - start, std::chrono::seconds(5));
    EXPECT_FALSE(m_poster.IsRunning());
    EXPECT_EQ(Collect(kTick, 30), 0u);
}

TEST_F(TimerThreadTest, KeepsPostingAndAZeroPeriodIsAHundredMilliseconds)
{
    ASSERT_TRUE(m_poster.Start(&m_wnd, kTick, 0));
    EXPECT_EQ(m_poster.GetPeriod(), 100u);
    ASSERT_TRUE(WaitForOne(kTick, 2000));
    EXPECT_TRUE(WaitForOne(kTick, 2000));
    EXPECT_TRUE(WaitForOne(kTick, 2000));
}

TEST_F(TimerThreadTest, RefusesNoWindowOrNoMessageAndLeavesTheRunningPosterAlone)
{
    ASSERT_TRUE(m_poster.Start(&m_wnd, kTick, 10));
    // Bad arguments have to be refused before the running thread is stopped, or the caller would
    // be left with no poster.
    EXPECT_FALSE(m_poster.Start(nullptr, kOtherTick, 10));
    EXPECT_FALSE(m_poster.Start(&m_wnd, 0, 10));
    EXPECT_TRUE(m_poster.IsRunning());
    EXPECT_TRUE(WaitForOne(kTick, 2000));
}

TEST_F(TimerThreadTest, ASecondStartReplacesTheFirstThread)
{
    ASSERT_TRUE(m_poster.Start(&m_wnd, kTick, 10));
    ASSERT_TRUE(WaitForOne(kTick, 2000));
    ASSERT_TRUE(m_poster.Start(&m_wnd, kOtherTick, 10));
    // The first thread was joined before the second began.
    Collect(kTick, 0);
    // 80 ms is eight periods of 10 ms, long enough for a surviving first thread to show itself.
    EXPECT_EQ(Collect(kTick, 80), 0u);
    EXPECT_GT(Collect(kOtherTick, 50), 0u);
}

TEST_F(TimerThreadTest, SuspendHoldsThePostsUntilAsManyResumes)
{
    ASSERT_TRUE(m_poster.Start(&m_wnd, kTick, 10));
    ASSERT_TRUE(WaitForOne(kTick, 2000));
    m_poster.Suspend();
    m_poster.Suspend();
    // A post already past the gate may still land.
    Collect(kTick, 30);
    // Suspends are counted: after two of them one Resume still leaves the thread held, and the
    // second lets it post.
    EXPECT_EQ(Collect(kTick, 80), 0u);
    m_poster.Resume();
    EXPECT_EQ(Collect(kTick, 80), 0u);
    m_poster.Resume();
    EXPECT_TRUE(WaitForOne(kTick, 2000));
}

TEST_F(TimerThreadTest, StopEndsASuspendedPoster)
{
    ASSERT_TRUE(m_poster.Start(&m_wnd, kTick, 10));
    m_poster.Suspend();
    m_poster.Suspend();
    // No Resume comes first, so Stop itself has to release a thread that is held twice.
    m_poster.Stop();
    EXPECT_FALSE(m_poster.IsRunning());
    Collect(kTick, 0);
    EXPECT_EQ(Collect(kTick, 50), 0u);
    // Started again, it posts from the first moment.
    ASSERT_TRUE(m_poster.Start(&m_wnd, kTick, 10));
    // The two Suspends must not carry over to the new thread, which would otherwise stay silent.
    EXPECT_TRUE(WaitForOne(kTick, 2000));
}

TEST_F(TimerThreadTest, WithoutAThreadTheCallsDoNothing)
{
    m_poster.Suspend();
    m_poster.Resume();
    m_poster.Stop();
    EXPECT_FALSE(m_poster.IsRunning());
    EXPECT_EQ(Collect(kTick, 20), 0u);
    // A poster destroyed while it runs takes its thread with it.
    {
        CTimerThread poster;
        ASSERT_TRUE(poster.Start(&m_wnd, kOtherTick, 5));
        // Held at the end of the block, so the destructor has to release the thread as well as
        // join it.
        poster.Suspend();
    }
    Collect(kOtherTick, 0);
    EXPECT_EQ(Collect(kOtherTick, 30), 0u);
}

} // namespace
