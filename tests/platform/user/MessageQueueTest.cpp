/*
 * Tests the message queue of a Win32-style user layer on a headless desktop: posts, filtered
 * peeks, timers, paint, sends between threads, keys, the wheel and registered messages. The usual
 * path is to create windows on the test thread, feed them through posts, CInputRouter or a second
 * thread, then drain the queue and compare what arrived with the expected order. The window
 * procedures used for sends report through file-level globals, so a test sets those before it
 * sends. Where threads take part, atomics carry the handshakes, and a helper thread is joined
 * before the results it wrote are judged.
 */
#include "platform/core/Clock.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/MessageSpy.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/win32.h"
#include "platform/user/Input.h"
#include "platform/user/InputRouter.h"
#include "platform/user/Paint.h"
#include "platform/user/PatientPost.h"
#include "platform/user/Timers.h"
#include "platform/user/Window.h"

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The default style includes WS_VISIBLE, so a new window may owe a paint; tests that must not see
// one validate the window first. A failure is recorded with EXPECT, because the ASSERT macros need
// a function that returns void.
HWND MakeWindow(DWORD style = WS_OVERLAPPED | WS_VISIBLE)
{
    HWND hwnd = zultest::CreatePlainWindow(style, 10, 10, 200, 100);
    EXPECT_NE(hwnd, nullptr);
    return hwnd;
}

class MessageQueueTest : public CHeadlessDesktop {};

TEST_F(MessageQueueTest, PostsFromWorkersArriveInOrderPerSender)
{
    HWND hwnd = MakeWindow();
    constexpr int kWorkers = 4;
    constexpr int kEach = 2000;
    std::vector<std::thread> workers;
    for (int w = 0; w < kWorkers; ++w) {
        // Captures by value, since w changes and goes away while the worker still runs.
        workers.emplace_back([=] {
            for (int i = 0; i < kEach; ++i)
                ASSERT_TRUE(PostMessage(hwnd, WM_APP, w, i));
        });
    }
    // Joining before reading means the queue has to hold all 4 * 2000 = 8000 posts at once.
    for (auto& t : workers)
        t.join();
    // wParam names the worker and lParam counts its posts. Starting at -1 makes 0 the first number
    // expected from each worker; the order between workers is left open.
    std::vector<LPARAM> last(kWorkers, -1);
    int seen = 0;
    MSG msg;
    while (PeekMessage(&msg, hwnd, WM_APP, WM_APP, PM_REMOVE)) {
        ASSERT_EQ(msg.lParam, last[msg.wParam] + 1);
        last[msg.wParam] = msg.lParam;
        ++seen;
    }
    EXPECT_EQ(seen, kWorkers * kEach);
    DestroyWindow(hwnd);
}

// A feed's patient posts, with plain ones among them and pauses that let the
// reader nap: every post reaches the window once and in order, the last one
// too, though nothing comes after it to wake the reader.
TEST_F(MessageQueueTest, PatientPostsArriveAllInOrderThoughTheReaderNapsBetweenThem)
{
    HWND hwnd = MakeWindow();
    // With no paint owed, the reader can really block in GetMessage.
    ValidateRect(hwnd, NULL);
    // The last index is 3000, and 3000 % 7 is 4, so the final post is a patient one, with nothing
    // after it to wake the reader.
    constexpr int kPosts = 3001;
    std::atomic<bool> bDone{false};
    std::thread feed([&] {
        for (int i = 0; i < kPosts; ++i) {
            // Pauses before posts 0, 50, 100 and so on, and before the last, long enough for the
            // reader to empty the queue and go to sleep.
            if (i % 50 == 0 || i == kPosts - 1)
                std::this_thread::sleep_for(std::chrono::microseconds(300));
            // Posts 3, 10, 17 and so on are plain ones. wParam records the path taken, 0 for plain
            // and 1 for patient, so the reader can check both kinds in one sequence.
            const BOOL bPosted = i % 7 == 3 ? PostMessage(hwnd, WM_APP, 0, i)
                                            : ZulPostMessageWithin(hwnd, WM_APP, 1, i, 1);
            EXPECT_TRUE(bPosted);
        }
    });
    // Ends the wait should a patient post never wake the reader.
    std::atomic<bool> bStuck{false};
    std::thread watchdog([&] {
        // Waits at most 1000 * 10 ms, about ten seconds, and leaves early once the reader has
        // finished.
        for (int n = 0; n < 1000 && !bDone; ++n)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        bStuck = !bDone;
        // Posted whatever the outcome: it gets a stuck reader out of GetMessage, and after a
        // normal run it is removed by the last loop of the test.
        PostMessage(hwnd, WM_APP + 1, 0, 0);
    });
    LPARAM nNext = 0;
    MSG msg;
    // The count is tested first, so GetMessage is not called again after the last post, when it
    // could block until the watchdog's message.
    while (nNext < kPosts && GetMessage(&msg, NULL, 0, 0) > 0 && msg.message != WM_APP + 1) {
        if (msg.message != WM_APP) {
            DispatchMessage(&msg);
            continue;
        }
        EXPECT_EQ(msg.lParam, nNext);
        EXPECT_EQ(msg.wParam, msg.lParam % 7 == 3 ? 0U : 1U);
        // After one gap the later numbers would mismatch too, so a single failure is reported
        // instead of thousands.
        if (msg.lParam != nNext)
            break;
        ++nNext;
    }
    // Must be set before the joins: the watchdog would otherwise run its full time and then report
    // a stuck reader.
    bDone = true;
    feed.join();
    watchdog.join();
    EXPECT_EQ(nNext, kPosts);
    EXPECT_FALSE(bStuck);
    // Runs after both joins, so the watchdog's message is already queued and is taken out here.
    while (PeekMessage(&msg, NULL, WM_APP, WM_APP + 1, PM_REMOVE)) {
    }
    DestroyWindow(hwnd);
}

TEST_F(MessageQueueTest, DestroyedWindowDropsItsPostsAndRefusesNewOnes)
{
    HWND hwnd = MakeWindow();
    HWND other = MakeWindow();
    ASSERT_TRUE(PostMessage(hwnd, WM_APP, 1, 0));
    ASSERT_TRUE(PostMessage(other, WM_APP, 2, 0));
    DestroyWindow(hwnd);
    // Cleared first, so the error code checked below has to come from the refused post.
    SetLastError(0);
    EXPECT_FALSE(PostMessage(hwnd, WM_APP, 3, 0));
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_WINDOW_HANDLE));
    EXPECT_EQ(SendMessage(hwnd, WM_APP, 0, 0), 0);
    MSG msg;
    std::vector<WPARAM> got;
    // A NULL window matches posts for any window of this thread, so a post that outlived hwnd
    // would show up as 1 beside the expected 2.
    while (PeekMessage(&msg, NULL, WM_APP, WM_APP, PM_REMOVE))
        got.push_back(msg.wParam);
    EXPECT_EQ(got, std::vector<WPARAM>{2});
    DestroyWindow(other);
}

TEST_F(MessageQueueTest, PeekRangeAndWindowFilters)
{
    HWND a = MakeWindow();
    HWND b = MakeWindow();
    ValidateRect(a, NULL);
    ValidateRect(b, NULL);
    PostMessage(a, WM_APP + 1, 0, 0);
    PostMessage(b, WM_USER + 5, 0, 0);
    PostMessage(a, WM_USER, 0, 0);
    PostThreadMessage(GetCurrentThreadId(), WM_APP + 2, 0, 0);
    MSG msg;
    // Peeking with PM_NOREMOVE leaves the queue alike for all cases. In the first, WM_USER + 5
    // wins over WM_USER because it was posted earlier, not because of its number. A window of -1
    // picks only messages posted to the thread, and a range of 0 to 0 sets no limit. In the last,
    // b holds only WM_USER + 5, which lies below the range.
    struct Case {
        HWND hwnd;
        UINT min, max;
        UINT expected;
    } cases[] = {
        {NULL, WM_USER, WM_USER + 10, WM_USER + 5},
        {a, WM_USER, WM_APP + 10, WM_APP + 1},
        {reinterpret_cast<HWND>(-1), 0, 0, WM_APP + 2},
        {b, WM_APP, WM_APP + 10, 0},
    };
    for (const Case& c : cases) {
        BOOL found = PeekMessage(&msg, c.hwnd, c.min, c.max, PM_NOREMOVE);
        EXPECT_EQ(found ? msg.message : 0u, c.expected);
    }
    // Takes a message from behind older ones that the range passes over.
    EXPECT_TRUE(PeekMessage(&msg, NULL, WM_USER, WM_USER, PM_REMOVE));
    EXPECT_EQ(msg.hwnd, a);
    // An invalid window gives -1, which is neither the 0 of WM_QUIT nor a message, so a loop
    // testing only for nonzero would go on.
    EXPECT_EQ(GetMessage(&msg, reinterpret_cast<HWND>(0x7FFFFFF0), 0, 0), -1);
    PumpUntilIdle();
    DestroyWindow(a);
    DestroyWindow(b);
}

TEST_F(MessageQueueTest, TimerAndPaintComeOnlyWhenNothingElseWaits)
{
    HWND hwnd = MakeWindow();
    CMessageSpy spy(hwnd);
    SetTimer(hwnd, 7, 100, NULL);
    InvalidateRect(hwnd, NULL, TRUE);
    // The timer falls due and the paint is owed before the two posts are made. If age decided, the
    // posts would come last; the expected order puts them first, then paint, then the timer.
    CProcessClock::Advance(150 * 1000);
    PostMessage(hwnd, WM_APP, 0, 0);
    PostMessage(hwnd, WM_APP + 1, 0, 0);
    PumpUntilIdle();
    EXPECT_EQ(spy.Only({WM_APP, WM_APP + 1, WM_PAINT, WM_TIMER}),
        (std::vector<UINT>{WM_APP, WM_APP + 1, WM_PAINT, WM_TIMER}));
    DestroyWindow(hwnd);
}

TEST_F(MessageQueueTest, RestartedTimerFiresOncePerPeriod)
{
    HWND hwnd = MakeWindow();
    ValidateRect(hwnd, NULL);
    CMessageSpy spy(hwnd);
    SetTimer(hwnd, 1, 100, NULL);
    AdvanceTime(60);
    // Setting the same id again starts the period over: due at 160 instead of 100. At 120 nothing
    // has fired yet, and at 170 one tick has. Without the restart the check at 120 would already
    // count one.
    SetTimer(hwnd, 1, 100, NULL);
    AdvanceTime(60);
    EXPECT_EQ(spy.Count(WM_TIMER), 0);
    AdvanceTime(50);
    EXPECT_EQ(spy.Count(WM_TIMER), 1);
    // Late by many periods: still one, not a burst.
    AdvanceTime(1000);
    EXPECT_EQ(spy.Count(WM_TIMER), 2);
    KillTimer(hwnd, 1);
    AdvanceTime(500);
    EXPECT_EQ(spy.Count(WM_TIMER), 2);
    // A second timer, left running, shows that destroying the window ends its timers: the count
    // stays at 2 although five periods pass.
    SetTimer(hwnd, 2, 100, NULL);
    DestroyWindow(hwnd);
    AdvanceTime(500);
    EXPECT_EQ(spy.Count(WM_TIMER), 2);
}

// Written by the test thread and read in handlers on the worker's thread, or the other way round,
// hence atomic.
std::atomic<HWND> g_peer{NULL};
std::atomic<int> g_nested{0};
std::atomic<bool> g_inNestedLoop{false};

// Runs on the thread that owns the window, so the same procedure serves both sides of the
// exchange. WM_APP asks the peer, which answers 41, and returns 42.
LRESULT CALLBACK PingProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP) {
        // Sends back to the sender while the sender is blocked sending here.
        return SendMessage(g_peer.load(), WM_APP + 1, 0, 0) + 1;
    }
    if (message == WM_APP + 1)
        return 41;
    if (message == WM_APP + 2) {
        // A modal-style loop inside a sent handler keeps serving later sends.
        g_inNestedLoop = true;
        MSG msg;
        // Sent messages are served inside GetMessage and don't come back in msg; only the posted
        // WM_APP + 3, or WM_QUIT, ends the loop.
        while (GetMessage(&msg, NULL, 0, 0) && msg.message != WM_APP + 3)
            DispatchMessage(&msg);
        g_inNestedLoop = false;
        return 0;
    }
    if (message == WM_APP + 4)
        return ++g_nested;
    return DefWindowProc(hwnd, message, wParam, lParam);
}

HWND MakePingWindow()
{
    // Registers the class once per process, since a second registration of the same name would
    // fail. The initialisation of a local static is thread-safe, so either thread may come first.
    // The window belongs to the thread that calls.
    static ATOM atom = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = PingProc;
        wc.lpszClassName = "QueuePingWindow";
        return RegisterClass(&wc);
    }();
    EXPECT_NE(atom, 0);
    return CreateWindowEx(0, "QueuePingWindow", "", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
}

TEST_F(MessageQueueTest, CrossThreadSendsServeEachOtherWithoutDeadlock)
{
    HWND mine = MakePingWindow();
    g_peer = mine;
    g_nested = 0;
    std::atomic<HWND> theirs{NULL};
    std::atomic<bool> stop{false};
    DWORD workerId = 0;
    std::atomic<bool> ready{false};
    std::thread worker([&] {
        workerId = GetCurrentThreadId();
        theirs = MakePingWindow();
        // Set last: the test thread reads theirs and workerId only after seeing it, which also
        // orders the plain workerId between the threads.
        ready = true;
        MSG msg;
        while (!stop && GetMessage(&msg, NULL, 0, 0))
            DispatchMessage(&msg);
        DestroyWindow(theirs);
    });
    while (!ready)
        std::this_thread::yield();
    // This thread blocks here while the worker's handler sends WM_APP + 1 back to mine. Unless the
    // blocked send served that, both would wait forever. The result is 41 + 1.
    EXPECT_EQ(SendMessage(theirs, WM_APP, 0, 0), 42);

    // Nested loop in the worker's handler, fed by this thread's later sends.
    std::thread nestedSender([&] { SendMessage(theirs, WM_APP + 2, 0, 0); });
    // Waits until the worker is inside the handler; sends made sooner could be served by its outer
    // loop and prove nothing.
    while (!g_inNestedLoop)
        std::this_thread::yield();
    DWORD_PTR result = 0;
    for (int i = 1; i <= 3; ++i) {
        // The 5000 ms limit turns a deadlock into a failed test.
        ASSERT_TRUE(SendMessageTimeout(theirs, WM_APP + 4, 0, 0, SMTO_NORMAL, 5000, &result));
        EXPECT_EQ(result, static_cast<DWORD_PTR>(i));
    }
    EXPECT_TRUE(g_inNestedLoop);
    // Ends the nested loop, so the WM_APP + 2 handler returns and nestedSender can be joined.
    PostThreadMessage(workerId, WM_APP + 3, 0, 0);
    nestedSender.join();
    // Set before the wake-up post. In the other order the worker could handle WM_NULL, find stop
    // still false and block again.
    stop = true;
    PostThreadMessage(workerId, WM_NULL, 0, 0);
    worker.join();
    DestroyWindow(mine);
}

// Holds the InSendMessageEx flags at four points of the nested handlers. Plain fields are enough:
// both windows belong to the test thread, so the handlers run there, and the test reads the fields
// there too.
struct CSendState {
    HWND inner = NULL;
    DWORD outerBefore = 0, innerSeen = 0, outerAfter = 0, replied = 0;
};

CSendState g_sendState;

LRESULT CALLBACK SendStateProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_APP) {
        g_sendState.outerBefore = InSendMessageEx(NULL);
        SendMessage(g_sendState.inner, WM_APP + 1, 0, 0);
        g_sendState.outerAfter = InSendMessageEx(NULL);
        // Releases the sender with 7 while this handler still runs; the 8 returned below no longer
        // reaches it.
        ReplyMessage(7);
        g_sendState.replied = InSendMessageEx(NULL);
        return 8;
    }
    if (message == WM_APP + 1) {
        g_sendState.innerSeen = InSendMessageEx(NULL);
        return 0;
    }
    return DefWindowProc(hwnd, message, wParam, lParam);
}

// A same-thread send inside a cross-thread one is no send from another
// thread; the outer handler is one again once it returns, and ReplyMessage
// answers the sender early.
TEST_F(MessageQueueTest, InSendMessageAnswersForTheInnermostHandler)
{
    WNDCLASS wc{};
    wc.lpfnWndProc = SendStateProc;
    wc.lpszClassName = "SendStateWindow";
    ASSERT_NE(RegisterClass(&wc), 0);
    HWND outer = CreateWindowEx(0, "SendStateWindow", "", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    // Resets the whole record, so it has to come before inner is assigned.
    g_sendState = CSendState{};
    g_sendState.inner = CreateWindowEx(0, "SendStateWindow", "", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
    std::atomic<LRESULT> answer{0};
    std::thread sender([&] { answer = SendMessage(outer, WM_APP, 0, 0); });
    MSG msg;
    // Peeking lets this thread serve the waiting send, and PM_NOREMOVE leaves posted messages
    // queued. An answer of 0 means none yet, which works because the reply is 7.
    while (answer == 0)
        PeekMessage(&msg, NULL, 0, 0, PM_NOREMOVE);
    sender.join();
    EXPECT_EQ(answer, 7);
    EXPECT_EQ(g_sendState.outerBefore, static_cast<DWORD>(ISMEX_SEND));
    EXPECT_EQ(g_sendState.innerSeen, static_cast<DWORD>(ISMEX_NOSEND));
    EXPECT_EQ(g_sendState.outerAfter, static_cast<DWORD>(ISMEX_SEND));
    EXPECT_EQ(g_sendState.replied, static_cast<DWORD>(ISMEX_SEND | ISMEX_REPLIED));
    EXPECT_EQ(InSendMessageEx(NULL), static_cast<DWORD>(ISMEX_NOSEND));
    DestroyWindow(g_sendState.inner);
    DestroyWindow(outer);
}

TEST_F(MessageQueueTest, KeysTranslateToCodePoints)
{
    HWND hwnd = MakeWindow();
    SetFocus(hwnd);
    CMessageSpy spy(hwnd);
    CInputRouter::Key(hwnd, 'A', true);
    CInputRouter::Key(hwnd, 'A', false);
    CInputRouter::Key(hwnd, VK_SHIFT, true);
    CInputRouter::Key(hwnd, 'B', true);
    // GetKeyState follows the messages this thread has taken from its queue, so Shift still reads
    // as up until the pump below, though its press is already queued.
    EXPECT_EQ(GetKeyState(VK_SHIFT) & 0x8000, 0);
    PumpUntilIdle();
    EXPECT_NE(GetKeyState(VK_SHIFT) & 0x8000, 0);
    CInputRouter::Key(hwnd, 'B', false);
    CInputRouter::Key(hwnd, VK_SHIFT, false);
    TypeText(hwnd, "台積");
    PumpUntilIdle();
    std::vector<WPARAM> chars;
    for (const CSpiedMessage& m : spy.Messages()) {
        if (m.message == WM_CHAR)
            chars.push_back(m.wParam);
    }
    // A without Shift gives the small letter, B under Shift the capital. Each of the two typed
    // characters arrives as one WM_CHAR with its code point, not as separate bytes.
    EXPECT_EQ(chars, (std::vector<WPARAM>{'a', 'B', 0x53F0, 0x7A4D}));
    DestroyWindow(hwnd);
}

// The wheel goes to the focus while the pointer is over it or its children,
// else to the window under the pointer, though that has no focus.
TEST_F(MessageQueueTest, TheWheelTurnsTheFocusOrElseTheWindowUnderThePointer)
{
    HWND top = MakeWindow(WS_POPUP | WS_VISIBLE);
    HWND left = zultest::CreatePlainWindow(WS_CHILD | WS_VISIBLE, 0, 0, 100, 100, top);
    HWND inner = zultest::CreatePlainWindow(WS_CHILD | WS_VISIBLE, 10, 10, 30, 30, left);
    HWND right = zultest::CreatePlainWindow(WS_CHILD | WS_VISIBLE, 100, 0, 100, 100, top);
    SetFocus(left);
    struct Case {
        POINT pt;
        HWND hwndExpected;
    };
    // With top at 10,10 on the screen, 60,60 is over left alone, and 30,30 is over inner, whose
    // parent left has the focus and so gets the wheel. 160,60 is over right, outside the focus
    // window.
    const Case cases[] = {{{60, 60}, left}, {{30, 30}, left}, {{160, 60}, right}};
    for (const Case& c : cases) {
        CMessageSpy spyLeft(left);
        CMessageSpy spyInner(inner);
        CMessageSpy spyRight(right);
        CInputRouter::Wheel(WM_MOUSEWHEEL, c.pt, -WHEEL_DELTA);
        PumpUntilIdle();
        const std::vector<int> counts = {spyLeft.Count(WM_MOUSEWHEEL), spyInner.Count(WM_MOUSEWHEEL),
            spyRight.Count(WM_MOUSEWHEEL)};
        EXPECT_EQ(counts, (std::vector<int>{c.hwndExpected == left, 0, c.hwndExpected == right}))
            << c.pt.x << "," << c.pt.y;
    }
    DestroyWindow(top);
}

// Alt+F4 may close the window the Alt's release went to: the next key, with
// no modifier held, is a plain key again and not a system key.
TEST_F(MessageQueueTest, AModifierReleasedElsewhereIsUpAtTheNextKey)
{
    HWND hwnd = MakeWindow();
    SetFocus(hwnd);
    CMessageSpy spy(hwnd);
    CInputRouter::Key(hwnd, VK_MENU, true);
    CInputRouter::Key(hwnd, VK_RETURN, true);
    // Alt is reported as still held, so nothing changes and Tab remains a system key.
    CInputRouter::HeldModifiers(ZUL_MOD_ALT);
    CInputRouter::Key(hwnd, VK_TAB, true);
    // No release of Alt is ever routed; this report alone has to lift it before the next key.
    CInputRouter::HeldModifiers(0);
    CInputRouter::Key(hwnd, VK_RETURN, true);
    PumpUntilIdle();
    std::vector<std::pair<UINT, WPARAM>> keys;
    for (const CSpiedMessage& m : spy.Messages()) {
        if (m.message == WM_KEYDOWN || m.message == WM_SYSKEYDOWN)
            keys.emplace_back(m.message, m.wParam);
    }
    EXPECT_EQ(keys, (std::vector<std::pair<UINT, WPARAM>>{{WM_SYSKEYDOWN, VK_MENU}, {WM_SYSKEYDOWN, VK_RETURN},
                        {WM_SYSKEYDOWN, VK_TAB}, {WM_KEYDOWN, VK_RETURN}}));
    EXPECT_EQ(GetAsyncKeyState(VK_MENU) & 0x8000, 0);
    CInputRouter::Key(hwnd, VK_RETURN, false);
    DestroyWindow(hwnd);
}

TEST_F(MessageQueueTest, RegisteredMessagesAreStableAndCaseBlind)
{
    UINT a = RegisterWindowMessage("ZulQueueTest.Ping");
    // Registered messages start at 0xC000, above the WM_USER and WM_APP ranges.
    EXPECT_GE(a, 0xC000u);
    EXPECT_EQ(RegisterWindowMessage("zulqueuetest.PING"), a);
    EXPECT_NE(RegisterWindowMessage("ZulQueueTest.Pong"), a);
    EXPECT_EQ(RegisterWindowMessage(""), 0u);
}

LRESULT CALLBACK LateSendProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    return message == WM_APP + 5 ? 77 : DefWindowProc(hwnd, message, wParam, lParam);
}

// Made before the thread's first send, so destroyed after the thread's own
// window state: it sends and destroys its window from there.
struct CLateSender {
    HWND hwnd = NULL;
    std::atomic<LRESULT>* pAnswer = nullptr;
    ~CLateSender()
    {
        // A thread that touches t_lateSender without giving it a window has nothing to send.
        if (hwnd == NULL)
            return;
        pAnswer->store(SendMessage(hwnd, WM_APP + 5, 0, 0));
        DestroyWindow(hwnd);
    }
};

thread_local CLateSender t_lateSender;

TEST_F(MessageQueueTest, ThreadLocalsDestroyedLastStillReachTheirThreadsWindows)
{
    static ATOM atom = [] {
        WNDCLASS wc{};
        wc.lpfnWndProc = LateSendProc;
        wc.lpszClassName = "QueueLateSendWindow";
        return RegisterClass(&wc);
    }();
    ASSERT_NE(atom, 0);
    std::atomic<LRESULT> early{0};
    std::atomic<LRESULT> late{0};
    std::thread worker([&] {
        // Has to stay ahead of the window calls: this first use constructs t_lateSender, and
        // thread locals are destroyed in reverse order of construction.
        t_lateSender.pAnswer = &late;
        HWND hwnd = CreateWindowEx(0, "QueueLateSendWindow", "", WS_OVERLAPPED, 0, 0, 10, 10, NULL, NULL, NULL, NULL);
        early = SendMessage(hwnd, WM_APP + 5, 0, 0);
        t_lateSender.hwnd = hwnd;
    });
    // The join returns only after the worker's thread locals are destroyed, so late is already
    // written, and both atomics outlive their writer.
    worker.join();
    EXPECT_EQ(early.load(), 77);
    EXPECT_EQ(late.load(), 77);
}

} // namespace
