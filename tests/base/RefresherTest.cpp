/*
 * Checks a value shared between two threads and a refresher whose pass runs on a thread of its
 * own. The refresher tests start without a window, so the closing notice is looked for in the test
 * thread's own message queue.
 */
#include "base/LockedValue.h"
#include "base/Refresher.h"
#include "platform/win32.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

// A pass that keeps going until it is asked to stop.
class CWaitingRefresher : public CRefresher {
public:
    void Run() override
    {
        // Tells the test that the pass is running; m_bLeft is set only after the loop has seen the
        // stop request.
        m_bStarted = true;
        while (!IsStopRequested())
            ::Sleep(1);
        m_bLeft = true;
    }
    std::atomic<bool> m_bStarted {false};
    std::atomic<bool> m_bLeft {false};
};

BOOL TakeNotice(WPARAM* pwParam)
{
    MSG msg;
    // Takes only this message and returns at once if there is none.
    if (!::PeekMessage(&msg, NULL, WM_REFRESH_PROGRESS, WM_REFRESH_PROGRESS, PM_REMOVE))
        return FALSE;
    *pwParam = msg.wParam;
    return TRUE;
}

} // namespace

TEST(LockedValueTest, TwoThreadsAlwaysSeeWholeValues)
{
    CLockedValue value;
    EXPECT_EQ(value.GetValue(), 0);
    std::atomic<bool> bTorn {false};
    std::thread writer([&] {
        // The writer alternates between two bit patterns, so a half-written value would match
        // neither of them nor the initial 0.
        for (int i = 0; i < 20000; ++i)
            value.SetValue((i & 1) != 0 ? -1 : 0x12345678);
    });
    for (int i = 0; i < 20000; ++i) {
        int n = value.GetValue();
        if (n != 0 && n != -1 && n != 0x12345678)
            bTorn = true;
    }
    writer.join();
    EXPECT_FALSE(bTorn);
}

// Without a window the base pass posts nothing, and Stop's notice lands in
// the caller's own queue.
TEST(RefresherTest, StopAfterTheBasePassPostsNoticeZeroToTheCaller)
{
    CRefresher refresher;
    ASSERT_TRUE(refresher.Start(NULL));
    EXPECT_TRUE(refresher.Stop());
    // The preset 99 shows that the 0 came from the notice.
    WPARAM wParam = 99;
    ASSERT_TRUE(TakeNotice(&wParam));
    EXPECT_EQ(wParam, 0u);
    EXPECT_FALSE(TakeNotice(&wParam)) << "the base pass itself posted nothing";
}

TEST(RefresherTest, StopEndsAPassThatReadsTheFlagAndJoinsIt)
{
    CWaitingRefresher refresher;
    ASSERT_TRUE(refresher.Start(NULL));
    // Stopping earlier could end the pass before it had begun.
    while (!refresher.m_bStarted)
        ::Sleep(1);
    EXPECT_TRUE(refresher.Stop());
    EXPECT_TRUE(refresher.m_bLeft) << "Stop returns only once the pass has ended";
    WPARAM wParam = 99;
    EXPECT_TRUE(TakeNotice(&wParam));
    EXPECT_EQ(wParam, 0u);
}
