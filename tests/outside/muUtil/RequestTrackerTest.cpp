#include "outside/muUtil/RequestTracker.h"

#include <gtest/gtest.h>
#include <thread>

namespace {

HWND Window(uintptr_t n)
{
    return reinterpret_cast<HWND>(n);
}

} // namespace

TEST(RequestTracker, AnswerFromAnotherThreadEndsTheWait)
{
    CRequestTracker tracker;
    ASSERT_TRUE(tracker.Init(Window(0x10), 1));
    ZKP_NOTIFYPARAM param = tracker.GetNotifyParam();
    EXPECT_EQ(param.hWnd, Window(0x10));
    EXPECT_EQ(param.lParam, 1);
    int result = 42;
    std::thread answer([&] {
        while (!tracker.IsPending())
            std::this_thread::yield();
        EXPECT_TRUE(CRequestTracker::Notify(param, 0, &result));
    });
    int code = -1;
    EXPECT_TRUE(tracker.Wait(nullptr, 30, &code));
    answer.join();
    EXPECT_EQ(code, 0);
    EXPECT_EQ(tracker.GetResult(), &result);
    EXPECT_FALSE(tracker.IsPending());
}

TEST(RequestTracker, TimeOutAbortAndEarlyAnswers)
{
    CRequestTracker tracker;
    ASSERT_TRUE(tracker.Init(Window(0x20), 1));
    int code = 0;
    EXPECT_FALSE(tracker.Wait(nullptr, 0, &code));
    EXPECT_EQ(code, REQUESTTRACKER_TIMEOUT);

    // An abort with nothing waiting does not answer the next request.
    tracker.Abort(1);
    EXPECT_FALSE(tracker.Wait(nullptr, 0, &code));

    // An answer that comes before the wait is kept for it.
    EXPECT_TRUE(CRequestTracker::Notify(tracker.GetNotifyParam(), 7, nullptr));
    EXPECT_TRUE(tracker.Wait(nullptr, 0, &code));
    EXPECT_EQ(code, 7);

    std::thread cancel([&] {
        while (!tracker.IsPending())
            std::this_thread::yield();
        tracker.Abort(1);
    });
    EXPECT_TRUE(tracker.Wait(nullptr, 30, &code));
    cancel.join();
    EXPECT_EQ(code, 1);
}

TEST(RequestTracker, NamesAreUniqueAndEndWithFini)
{
    CRequestTracker first;
    CRequestTracker second;
    EXPECT_FALSE(first.Init(nullptr, 1));
    ASSERT_TRUE(first.Init(Window(0x30), 1));
    EXPECT_FALSE(second.Init(Window(0x30), 1));
    ASSERT_TRUE(second.Init(Window(0x31), 1));
    ZKP_NOTIFYPARAM stale = first.GetNotifyParam();
    first.Fini();
    EXPECT_FALSE(CRequestTracker::Notify(stale, 0, nullptr));
    int code = 0;
    EXPECT_FALSE(first.Wait(nullptr, 0, &code));
    ZKP_NOTIFYPARAM wrong = second.GetNotifyParam();
    wrong.uMsg = 0x400;
    EXPECT_FALSE(CRequestTracker::Notify(wrong, 0, nullptr));
}

TEST(RequestTracker, WaitsThroughTheInstalledMessagePump)
{
    static int pumped = 0;
    CRequestTracker::SetMessageWait([](HANDLE, DWORD) -> DWORD {
        ++pumped;
        return WAIT_TIMEOUT;
    });
    CRequestTracker tracker;
    ASSERT_TRUE(tracker.Init(Window(0x40), 2));
    int code = 0;
    EXPECT_FALSE(tracker.Wait(nullptr, 120, &code));
    EXPECT_EQ(pumped, 1);
    CRequestTracker::SetMessageWait(nullptr);
}
