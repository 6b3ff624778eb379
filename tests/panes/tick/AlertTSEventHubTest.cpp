// The alert hub's one registration with the quote library, and its sinks
// while the library's thread dispatches.
#include "panes/tick/AlertTSEventHub.h"

#include "outside/ZNProxy/ZNAlertTS.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class CCountingSink : public IAlertTSSink {
public:
    void OnAlertTSEvent(const void*) override
    {
        ++nCalls;
        if (bRemoved)
            ++nCallsAfterRemove;
    }
    std::atomic<int> nCalls {0};
    std::atomic<int> nCallsAfterRemove {0};
    std::atomic<bool> bRemoved {false};
};

bool Registered()
{
    return ZNHasAlertTSEvent() != FALSE && CAlertTSEventHub::GetInstance().IsRegistered() != FALSE;
}

} // namespace

TEST(AlertTSEventHub, TheCallbackIsRegisteredWhileASinkIs)
{
    CAlertTSEventHub& hub = CAlertTSEventHub::GetInstance();
    CCountingSink a;
    CCountingSink b;
    hub.AddSink(&a);
    hub.AddSink(&b);
    hub.RemoveSink(&a);
    EXPECT_TRUE(Registered()) << "one sink is left";
    hub.RemoveSink(&b);
    EXPECT_FALSE(ZNHasAlertTSEvent());

    hub.AddSink(&a);
    hub.AddSink(&a);
    hub.RemoveSink(&a);
    EXPECT_FALSE(ZNHasAlertTSEvent()) << "a sink added twice is held once";
    hub.RemoveSink(&a);
    hub.AddSink(nullptr);
    EXPECT_FALSE(ZNHasAlertTSEvent());

    const char record[80] = {};
    hub.AddSink(&a);
    ZNDeliverAlertTS({ZNAlertTSRecord {}});
    hub.Dispatch(record);
    hub.Dispatch(nullptr);
    EXPECT_EQ(a.nCalls, 2);
    hub.RemoveSink(&a);
}

// While one thread dispatches, sinks come and go: after every step the
// callback is registered exactly while a sink is, and a removed sink is
// never called again.
TEST(AlertTSEventHub, SinksComeAndGoWhileTheLibraryDispatches)
{
    CAlertTSEventHub& hub = CAlertTSEventHub::GetInstance();
    std::atomic<bool> bDone {false};
    std::thread feed([&] {
        const std::vector<ZNAlertTSRecord> records(1);
        for (int i = 0; i < 100000; ++i)
            ZNDeliverAlertTS(records);
        bDone = true;
    });
    CCountingSink steady;
    int nSteps = 0;
    while (!bDone || nSteps < 100) {
        CCountingSink passing;
        hub.AddSink(&passing);
        ASSERT_TRUE(Registered());
        if (nSteps % 2 == 0)
            hub.AddSink(&steady);
        hub.RemoveSink(&passing);
        passing.bRemoved = true;
        EXPECT_EQ(passing.nCallsAfterRemove, 0);
        ASSERT_EQ(Registered(), nSteps % 2 == 0);
        hub.RemoveSink(&steady);
        ASSERT_FALSE(ZNHasAlertTSEvent());
        ++nSteps;
    }
    feed.join();
}
