/*
 * Feeds raw signal messages to the adapter and checks three outcomes: the items it lists, the
 * events its listeners get, and the calls it makes to the signal service. The fixture puts a
 * recording proxy under the adapter and a recording listener on top, so the order of calls can be
 * compared as plain strings. Blocks of numbered records go in through DoSignalCallBack, are sorted
 * against the range already listed, and come out as merged, staged or dropped. The last two tests
 * stand apart from the fixture: one covers the set of sequence numbers by itself, the other
 * removes a listener while a second thread delivers.
 */
#include "panes/signal/SignalCallBackDataAdapter.h"

#include "outside/ZNProxy/ZNSignalMessage.h"
#include "panes/signal/SignalSeqSet.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <string>
#include <thread>

namespace {

// Stands in for the signal service by writing each call down as text. The lambdas from Calls()
// capture this object's address, so it must stay in place for as long as an adapter holds them.
struct CRecordingProxy {
    std::vector<std::string> calls;

    CSignalProxyCalls Calls()
    {
        CSignalProxyCalls proxy;
        proxy.addEvent = [this](int n, CSignalProxyCalls::CCallBack) { calls.push_back("addEvent " + std::to_string(n)); };
        proxy.removeEvent = [this](int n, CSignalProxyCalls::CCallBack) {
            calls.push_back("removeEvent " + std::to_string(n));
        };
        proxy.addData = [this](int n, const CString& ids) {
            calls.push_back("add " + std::to_string(n) + " " + ids.Str());
        };
        proxy.removeData = [this](int n, const CString& ids) {
            calls.push_back("remove " + std::to_string(n) + " " + ids.Str());
        };
        proxy.updateData = [this](const CString& ids, int n, const CString& extra) {
            calls.push_back("update " + ids.Str() + " " + std::to_string(n) + " [" + extra.Str() + "]");
        };
        return proxy;
    }
};

// Keeps all events in order but only the sequence numbers of the latest delivery, so lastSeqs
// shows what one block published and not the whole list.
struct CListener : ISignalDataListener {
    std::vector<std::string> events;
    std::vector<int> lastSeqs;
    void OnSignalData(const CString& id, SignalItemVectorPtr items) override
    {
        events.push_back("data " + id.Str() + " " + std::to_string(items->size()));
        lastSeqs.clear();
        for (const SignalItemPtr& item : *items)
            lastSeqs.push_back(item->m_nSeq);
    }
    void DoSunrise(const CString& id) override { events.push_back("sunrise " + id.Str()); }
    void Reset() override { events.push_back("reset"); }
};

// Records numbered from `first`, one second apart from `first` seconds on.
std::vector<char> Block(uint32_t date, uint32_t first, int count, int16_t kind = SIGNAL_KIND_PRICE)
{
    std::vector<ZNSignalRecord> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Time rises with the sequence number, so a list in time order is also in number order and
        // can be compared with Range().
        records[static_cast<size_t>(i)].nTime = 32400 + static_cast<int>(first) + i;
        records[static_cast<size_t>(i)].pszSymbol = "2330.TW";
    }
    return ZNMakeSignalData(1, "AL000001", date, kind, first, records);
}

const SignalCallBackData* Msg(const std::vector<char>& bytes)
{
    // This is a view into the caller's bytes, not a copy. A temporary Block() passed in lives
    // until the end of the full expression, which is long enough for one call.
    return reinterpret_cast<const SignalCallBackData*>(bytes.data());
}

class AdapterTest : public ::testing::Test {
protected:
    // Declared before the adapter because members are built in this order and the adapter's
    // initializer calls proxy.Calls().
    CRecordingProxy proxy;
    CSignalCallBackDataAdapter adapter{proxy.Calls()};
    CListener listener;

    void SetUp() override { adapter.AddListener(&listener); }
    void Send(const std::vector<char>& bytes) { adapter.DoSignalCallBack(Msg(bytes)); }
    // Blocks are sent with the bare id AL000001, but the adapter files them under the id with its
    // market suffix, so lookups need AL000001.TW.
    CSignalDataSetPtr Set() { return adapter.GetStore().Find("AL000001.TW", SIGNAL_KIND_PRICE); }
    std::vector<int> MainSeqs()
    {
        SignalItemVector items;
        adapter.GetItems("AL000001.TW", SIGNAL_KIND_PRICE, items);
        std::vector<int> seqs;
        for (const SignalItemPtr& item : items)
            seqs.push_back(item->m_nSeq);
        return seqs;
    }
};

// Both ends are included: Range(0, 4) has five numbers. A last below first gives an empty list.
std::vector<int> Range(int first, int last)
{
    std::vector<int> seqs;
    for (int n = first; n <= last; ++n)
        seqs.push_back(n);
    return seqs;
}

} // namespace

TEST_F(AdapterTest, ClassifiesBlocksAgainstTheListedRange)
{
    // The list holds sequence numbers 100..199 of day 20260105.
    struct Case {
        const char* name;
        uint32_t date;
        uint32_t first;
        int count;
        // The day decides before the numbers do: 300 on an older day is still 0, and 0 on a newer
        // day is 5. Within the day, 200 follows 199 directly (1), 150..229 shares 150..199 with
        // the list (4), 90..99 ends right before 100 (3), and 10..29 leaves 30..99 open (2).
        int expected;
    } cases[] = {
        {"older day", 20260104, 300, 5, 0},
        {"new day", 20260106, 0, 5, 5},
        {"continues", 20260105, 200, 5, 1},
        {"overlaps", 20260105, 150, 80, 4},
        {"touches the oldest", 20260105, 90, 10, 3},
        {"gap, nothing staged", 20260105, 10, 20, 2},
    };
    for (const Case& c : cases) {
        // A new set for each case, since Process changes the range that the next Classify would be
        // measured against.
        CSignalDataSet set;
        set.Init("AL000001.TW");
        SignalItemVector items;
        // A set that holds nothing yet also answers 1, the same as for a block that continues the
        // list.
        ASSERT_EQ(set.Classify(*Msg(Block(20260105, 100, 100))), 1);
        ASSERT_TRUE(set.Process(*Msg(Block(20260105, 100, 100)), items));
        EXPECT_EQ(set.Classify(*Msg(Block(c.date, c.first, c.count))), c.expected) << c.name;
    }
}

TEST_F(AdapterTest, AnEmptyDataSetTakesTheFirstBlockWholeAndDropsDuplicates)
{
    Send(Block(20260105, 0, 3));
    // The repeated block holds no new number, so it must cause no event at all, not an event with
    // zero items. That is why two events are expected for three blocks.
    Send(Block(20260105, 0, 3));
    Send(Block(20260105, 3, 2));
    EXPECT_EQ(listener.events, (std::vector<std::string>{"data AL000001.TW 3", "data AL000001.TW 2"}));
    EXPECT_EQ(MainSeqs(), Range(0, 4));
}

TEST_F(AdapterTest, AnOverlappingBlockPublishesOnlyUnseenRecordsAndKeepsTimeOrder)
{
    Send(Block(20260105, 10, 5));
    // This block is 12..17 and the list already ends at 14, so 15..17 are left to publish.
    Send(Block(20260105, 12, 6));
    EXPECT_EQ(listener.lastSeqs, Range(15, 17));
    EXPECT_EQ(MainSeqs(), Range(10, 17));
}

TEST_F(AdapterTest, HistoryBlocksNewestFirstGoInFront)
{
    Send(Block(20260105, 400, 200));
    // 200..399 ends right before the oldest listed number, 400, so it can go in front at once. The
    // next block, 0..199, does the same against 200.
    Send(Block(20260105, 200, 200));
    EXPECT_EQ(Set()->GetState(), 2);
    EXPECT_EQ(listener.lastSeqs, Range(200, 399));
    Send(Block(20260105, 0, 200));
    EXPECT_EQ(MainSeqs(), Range(0, 599));
}

TEST_F(AdapterTest, AGapBlockWaitsUnchangedUntilABlockTouchesTheList)
{
    Send(Block(20260105, 400, 100));
    // 100..199 leaves 200..399 open before the list, so the block is staged: no second event, and
    // the main list stays as it was.
    Send(Block(20260105, 100, 100));
    EXPECT_EQ(listener.events.size(), 1u);
    EXPECT_EQ(Set()->GetStagedCount(), 100u);
    EXPECT_EQ(MainSeqs(), Range(400, 499)) << "the oldest listed item keeps its sequence number";
    // 200..399 closes the gap on both sides. The staged block comes along, and listeners get all
    // 300 items in one delivery.
    Send(Block(20260105, 200, 200));
    EXPECT_EQ(listener.lastSeqs, Range(100, 399));
    EXPECT_EQ(MainSeqs(), Range(100, 499));
}

TEST_F(AdapterTest, AnOlderDayIsDroppedAndANewDayStartsAfresh)
{
    Send(Block(20260105, 0, 5));
    Send(Block(20260104, 10, 5));
    EXPECT_EQ(listener.events.size(), 1u);
    // The numbers 0 and 1 were listed the day before as well. They must count as new here, so the
    // record of seen numbers has to start over with the day.
    Send(Block(20260106, 0, 2));
    EXPECT_EQ(MainSeqs(), Range(0, 1));
    EXPECT_EQ(listener.lastSeqs, Range(0, 1));
}

TEST_F(AdapterTest, TrimsAbove10100UnlessKeepAllAndTrimsAtOnceWhenCleared)
{
    // 10100 items are still allowed. One more brings the count to 10101 and cuts the list to the
    // newest 10000, so 0..100 go and 101 is the oldest. The slack of 100 means that a full list is
    // not trimmed again for each new record.
    Send(Block(20260105, 0, 10100));
    EXPECT_EQ(MainSeqs().size(), 10100u);
    Send(Block(20260105, 10100, 1));
    EXPECT_EQ(MainSeqs().size(), 10000u);
    EXPECT_EQ(MainSeqs().front(), 101);

    adapter.GetStore().SetKeepAll("AL000001.TW", TRUE);
    Send(Block(20260105, 10101, 500));
    EXPECT_EQ(MainSeqs().size(), 10500u);
    // Clearing the flag must trim right away, without waiting for the next block: 10500 items
    // become 10000 and the newest, 10600, stays.
    adapter.GetStore().SetKeepAll("AL000001.TW", FALSE);
    EXPECT_EQ(MainSeqs().size(), 10000u);
    EXPECT_EQ(MainSeqs().back(), 10600);
}

TEST_F(AdapterTest, SunriseClearsTheHistoryAndTellsListenersButNotForDateZero)
{
    Send(Block(20260105, 0, 5));
    // A sunrise with date 0 must leave the items alone; the one below with a real date empties the
    // list.
    Send(ZNMakeSignalSunrise(1, "AL000001", 0));
    EXPECT_EQ(MainSeqs().size(), 5u);
    Send(ZNMakeSignalSunrise(1, "AL000001", 20260106));
    EXPECT_TRUE(MainSeqs().empty());
    EXPECT_EQ(listener.events.back(), "sunrise AL000001.TW");
}

TEST_F(AdapterTest, OtherKindsAndDataIdsAreDropped)
{
    Send(Block(20260105, 0, 5, 23));
    std::vector<char> other = Block(20260105, 0, 5);
    // Block() has no parameter for this header field, so the byte is overwritten in the finished
    // message. The kind stays valid, which makes this byte the only reason to drop the message.
    other[37] = 27;
    Send(other);
    EXPECT_TRUE(listener.events.empty());
}

TEST_F(AdapterTest, CountsSubscriptionsAndRegistersTheCallbackOnce)
{
    CListener second;
    adapter.AddListener(&second);
    adapter.AddAlertIDs({"A.TW", "B.TW"}, "B.TW");
    adapter.AddAlertIDs({"A.TW"}, "");
    // A.TW was added twice, so this removal only lowers its count and the service hears nothing.
    // The next one releases both ids, and they go out in a single call.
    adapter.RemoveAlertIDs({"A.TW"});
    adapter.RemoveAlertIDs({"A.TW", "B.TW"});
    adapter.RemoveListener(&second);
    adapter.RemoveListener(&listener);
    CListener never;
    // Removing a listener that was never added must do no harm. The three removals together give
    // two removeEvent calls.
    adapter.RemoveListener(&never);
    EXPECT_EQ(proxy.calls, (std::vector<std::string>{"addEvent 1", "add 1 A.TW,B.TW", "remove 1 A.TW,B.TW",
                               "removeEvent 1", "removeEvent 1"}));
    // Once the last subscription is gone, the data set kept for the id is gone too.
    EXPECT_FALSE(adapter.GetStore().Find("A.TW", SIGNAL_KIND_PRICE));
}

TEST_F(AdapterTest, ActiveCountsSetKeepAllAndPassEachChangeOn)
{
    adapter.AddAlertIDs({"AL000001.TW"}, "");
    adapter.SetAlertIDActive("AL000001.TW", true);
    // Two activations and two deactivations give one add and one remove, so repeats are not passed
    // on. The first add in the expected list comes from AddAlertIDs, and the empty id adds
    // nothing.
    adapter.SetAlertIDActive("AL000001.TW", true);
    adapter.SetAlertIDActive("AL000001.TW", false);
    adapter.SetAlertIDActive("AL000001.TW", false);
    adapter.SetAlertIDActive("", true);
    EXPECT_EQ(proxy.calls, (std::vector<std::string>{"addEvent 1", "add 1 AL000001.TW", "add 1 AL000001.TW",
                               "remove 1 AL000001.TW"}));
}

TEST_F(AdapterTest, ResubscribeAllRemovesResetsUpdatesAndAddsInThatOrder)
{
    adapter.AddAlertIDs({"AL000001.TW"}, "");
    Send(Block(20260105, 0, 5));
    // Drops the calls made while subscribing, so the comparison below sees the resubscription
    // alone.
    proxy.calls.clear();
    adapter.ResubscribeAll();
    EXPECT_EQ(proxy.calls,
        (std::vector<std::string>{"remove 1 AL000001.TW", "update AL000001.TW 1 []", "add 1 AL000001.TW"}));
    EXPECT_EQ(listener.events.back(), "reset");
    EXPECT_TRUE(MainSeqs().empty());
    // The data set itself survives; only its items are cleared.
    EXPECT_TRUE(adapter.GetStore().Find("AL000001.TW", SIGNAL_KIND_PRICE));
}

TEST(SignalSeqSetTest, HoldsEachNumberOnceInAnyOrderAndDropsASetOfThemInOnePass)
{
    CSignalSeqSet seqs;
    const struct {
        // The largest 32-bit value is in the list to show that it is an ordinary number here and
        // not a marker for "empty".
        uint32_t nSeq;
        bool bNew;
    } inserts[] = {{5, true}, {9, true}, {5, false}, {2, true}, {7, true}, {9, false}, {0xFFFFFFFFu, true}, {2, false}};
    for (const auto& insert : inserts)
        EXPECT_EQ(seqs.Insert(insert.nSeq), insert.bNew) << insert.nSeq;
    ASSERT_EQ(seqs.Size(), 5u);
    // The numbers are given out of order, and 3 is not held: five numbers less 9 and 2 leave
    // three.
    seqs.EraseAll({9, 3, 2});
    EXPECT_EQ(seqs.Size(), 3u) << "a number not held is passed over";
    for (uint32_t nSeq : {5u, 7u, 0xFFFFFFFFu})
        EXPECT_TRUE(seqs.Contains(nSeq)) << nSeq;
    for (uint32_t nSeq : {2u, 9u})
        EXPECT_FALSE(seqs.Contains(nSeq)) << nSeq;
    EXPECT_TRUE(seqs.Insert(2)) << "an erased number comes back as new";
}

// As the signal service's removal does: its delivering thread ends before the
// removal returns, and may be delivering at that moment.
TEST(SignalAdapterRemoval, TheLastListenerGoesWhileTheServiceIsDelivering)
{
    // The proxy's lambda needs the adapter, but the adapter is built from the proxy. The pointer
    // is filled in once both exist.
    CSignalCallBackDataAdapter* pAdapter = nullptr;
    std::thread delivering;
    bool bDeliveredDuringRemoval = false;
    std::promise<void> delivered;
    CSignalProxyCalls proxy;
    proxy.addEvent = [](int, CSignalProxyCalls::CCallBack) {};
    proxy.removeEvent = [&](int, CSignalProxyCalls::CCallBack) {
        std::future<void> done = delivered.get_future();
        delivering = std::thread([&pAdapter, &delivered] {
            const std::vector<char> block = Block(20260105, 0, 5);
            pAdapter->DoSignalCallBack(Msg(block));
            delivered.set_value();
        });
        // Waits inside the removal until the other thread has finished its delivery. If the
        // adapter held a lock here that DoSignalCallBack needs, the delivery could not end; the
        // time limit turns that deadlock into a failed check.
        bDeliveredDuringRemoval = done.wait_for(std::chrono::seconds(30)) == std::future_status::ready;
    };
    proxy.addData = [](int, const CString&) {};
    proxy.removeData = [](int, const CString&) {};
    proxy.updateData = [](const CString&, int, const CString&) {};
    CSignalCallBackDataAdapter adapter(proxy);
    pAdapter = &adapter;
    CListener listener;
    adapter.AddListener(&listener);
    adapter.RemoveListener(&listener);
    // Joined before the checks, because destroying a thread that is still joinable ends the
    // program.
    delivering.join();
    EXPECT_TRUE(bDeliveredDuringRemoval);
    // By the time removeEvent is called the listener must already be off the list, so the late
    // block reaches nobody.
    EXPECT_TRUE(listener.events.empty());
}
