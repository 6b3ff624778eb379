/*
 * Tests the data manager behind the signal pane without a window. Handmade batches go into a
 * callback adapter, the manager's worker sorts them into one list for each alert id and one for
 * all, and the tests read back rows, marquee order, events and the calls meant for the proxy. As
 * the work is done on another thread, results count only after WaitIdle. The list class is also
 * tested alone for its size limit.
 */
#include "panes/signal/SignalUIDataManager.h"

#include "outside/ZNProxy/ZNSignalMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

// Turns each callback into a line of text so a test can compare a whole sequence. Callbacks may
// come from the worker while the test reads, hence the lock. The list of all alerts reports an
// empty id and so appears as "changed " with nothing after it.
struct CEvents : ISignalUIEventAdapter {
    std::mutex lock;
    std::vector<std::string> events;
    void Add(std::string e)
    {
        std::lock_guard<std::mutex> guard(lock);
        events.push_back(std::move(e));
    }
    void DoSunrise() override { Add("sunrise"); }
    void OnListChanged(const CString& id) override { Add("changed " + id.Str()); }
    void RequestDataNotify() override { Add("notify"); }
    void Redraw() override { Add("redraw"); }
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> guard(lock);
        // Hands out the lines and leaves the store empty, so the next Take holds only what came
        // since.
        return std::exchange(events, {});
    }
};

// Gives the same successful answer for every symbol, so no signal is held back for want of
// exchange, board, type, unit or volume data.
CSignalSymbolLookup AnySymbol()
{
    CSignalSymbolLookup lookup;
    lookup.exchange = [](const CString&, int& v) { v = 1; return TRUE; };
    lookup.board = [](const CString&, CString& v) { v = "T"; return TRUE; };
    lookup.securityType = [](const CString&, long& v) { v = 1; return TRUE; };
    lookup.unit = [](const CString&, long& v) { v = 1; return TRUE; };
    lookup.averageVolume = [](const CString&, long& v) { v = 1; return TRUE; };
    return lookup;
}

// Stands in for the proxy and notes which ids are added and removed, in order. It keeps a
// reference to the caller's vector, which must outlive the adapter. The vector has no lock, so
// read it only when the worker is idle.
CSignalProxyCalls Recording(std::vector<std::string>& calls)
{
    CSignalProxyCalls proxy;
    proxy.addEvent = [](int, CSignalProxyCalls::CCallBack) {};
    proxy.removeEvent = [](int, CSignalProxyCalls::CCallBack) {};
    proxy.addData = [&calls](int, const CString& ids) { calls.push_back("add " + ids.Str()); };
    proxy.removeData = [&calls](int, const CString& ids) { calls.push_back("remove " + ids.Str()); };
    proxy.updateData = [](const CString&, int, const CString&) {};
    return proxy;
}

// Records of one alert code, `count` from `first`, at `time` + i seconds.
std::vector<char> Block(const char* code, uint32_t first, int count, int time, uint32_t date = 20260105)
{
    std::vector<ZNSignalRecord> records(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        records[static_cast<size_t>(i)].nTime = time + i;
        records[static_cast<size_t>(i)].pszSymbol = "2330.TW";
    }
    // `first` numbers the first record, so a later batch goes on where the last one ended: after
    // three records from 0 the next begins at 3.
    return ZNMakeSignalData(1, code, date, SIGNAL_KIND_PRICE, first, records);
}

// The members are declared in the order they depend on each other. C++ destroys them in reverse,
// so the manager goes before the adapter it points to, and the adapter before the vector its calls
// write into.
class ManagerTest : public ::testing::Test {
protected:
    std::vector<std::string> calls;
    CSignalCallBackDataAdapter adapter{Recording(calls)};
    std::shared_ptr<CEvents> events = std::make_shared<CEvents>();
    CSignalUIDataManager manager{&adapter, AnySymbol()};

    void SetUp() override { manager.SetEventAdapter(events); }
    void TearDown() override { manager.Detach(); }
    void Apply(std::vector<const char*> ids)
    {
        CSignalModeData settings;
        settings.GetAlertID()->RemoveAll();
        for (const char* id : ids)
            settings.GetAlertID()->Add(id);
        ASSERT_TRUE(manager.ApplyModeData(&settings));
        // Wait first, then clear: otherwise calls the worker makes for the new settings could land
        // in the test's own results.
        manager.WaitIdle();
        events->Take();
        calls.clear();
    }
    void Send(const std::vector<char>& bytes)
    {
        adapter.DoSignalCallBack(reinterpret_cast<const SignalCallBackData*>(bytes.data()));
        manager.WaitIdle();
    }
    // Walks from the last row up to row 0, so the times come out in the order the list stores
    // them, with the newest row last.
    std::vector<int> Times()
    {
        std::vector<int> times;
        for (int row = manager.GetItemCount(); row-- > 0;)
            times.push_back(manager.GetItem(row)->m_nTime);
        return times;
    }
};

} // namespace

// 10200 signals are more than the 10000 at which a plain list is full, yet with a single id all of
// them stay. The whole batch raises one notice, not one for each signal.
TEST_F(ManagerTest, OneAlertIdIsShownOnTabZeroAndKeptWhole)
{
    Apply({"AL000001.TW"});
    Send(Block("AL000001", 0, 10200, 0));
    EXPECT_EQ(manager.GetItemCount(), 10200);
    EXPECT_EQ(manager.GetCurrentAlertID(), CString("AL000001.TW"));
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"notify"}));
    EXPECT_TRUE(manager.IsRowInserted());
}

TEST_F(ManagerTest, ThreeIdsShowAllAndATabShowsItsOwnListActivatedAndReloaded)
{
    Apply({"AL000001.TW", "AL000002.TW", "AL000003.TW"});
    Send(Block("AL000001", 0, 2, 100));
    Send(Block("AL000002", 0, 3, 200));
    EXPECT_EQ(manager.GetItemCount(), 5);
    EXPECT_EQ(manager.GetItem(0)->m_nTime, 202) << "row 0 is the newest";
    // With five items the rows are 0 to 4; a row past the end gives an empty pointer.
    EXPECT_FALSE(manager.GetItem(5));

    manager.SelectList(2);
    manager.WaitIdle();
    EXPECT_EQ(manager.GetItemCount(), 3);
    // Tab 2 is the second id. Showing it marks that id active at the proxy.
    EXPECT_EQ(calls, (std::vector<std::string>{"add AL000002.TW"}));
    events->Take();
    Send(Block("AL000001", 2, 1, 300));
    Send(Block("AL000002", 3, 1, 300));
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"notify"})) << "only the shown list asks for a repaint";
    manager.SelectList(0);
    // 2 + 3 signals from before and one more for each of the two ids: the list of all kept growing
    // while another tab was shown.
    EXPECT_EQ(manager.GetItemCount(), 7);
}

// Lateness is measured against the last stored signal, not the highest time. 92 after 102 is 10
// seconds behind and is appended; 81 after that 92 is 11 behind and has the whole list sorted.
TEST_F(ManagerTest, LateBatchesAreSortedOnlyBeyondTenSecondsAndTheMarqueeFollows)
{
    Apply({"AL000001.TW", "AL000002.TW"});
    Send(Block("AL000001", 0, 3, 100));
    EXPECT_EQ(manager.GetNextMarqueeItem()->m_nTime, 102);
    EXPECT_EQ(manager.GetNextMarqueeItem()->m_nTime, 101);
    Send(Block("AL000001", 3, 1, 92));
    EXPECT_EQ(Times(), (std::vector<int>{100, 101, 102, 92})) << "10 seconds behind: appended";
    EXPECT_EQ(manager.GetNextMarqueeItem()->m_nTime, 92) << "in order: the marquee starts again";
    Send(Block("AL000001", 4, 1, 81));
    EXPECT_EQ(Times(), (std::vector<int>{81, 92, 100, 101, 102})) << "11 seconds behind the last: sorted";
    // The marquee had shown row 0 before the sort, so it goes on with row 1, which is now 101, and
    // wraps to 102 after 81.
    EXPECT_EQ(manager.GetNextMarqueeItem()->m_nTime, 101) << "re-sorted: the marquee goes on";
    EXPECT_EQ(manager.GetNextMarqueeItem()->m_nTime, 100);
    EXPECT_EQ(manager.GetNextMarqueeItem()->m_nTime, 92);
    EXPECT_EQ(manager.GetNextMarqueeItem()->m_nTime, 81);
    EXPECT_EQ(manager.GetNextMarqueeItem()->m_nTime, 102);
}

TEST_F(ManagerTest, TheMarqueeGoesThroughTheFiftyNewestOrTheWholeShorterListAndStartsAgain)
{
    struct {
        int count;
        int shown;
        uint32_t date;
    } const cases[] = {{3, 3, 20260105}, {50, 50, 20260106}, {60, 50, 20260107}};
    Apply({"AL000001.TW", "AL000002.TW"});
    for (const auto& c : cases) {
        // Each case a new day, so the list holds only its own signals.
        Send(Block("AL000001", 0, c.count, 1000, c.date));
        ASSERT_EQ(manager.GetItemCount(), c.count);
        // Wherever the last case left it, the marquee comes round to the newest.
        std::vector<SignalItemPtr> seen;
        // The newest may take up to 50 steps to appear, and c.shown more are needed to see the
        // round close. For 3 signals that makes 56 reads, and index 53 is the highest one used.
        for (int i = 0; i < 50 + 2 * c.shown; ++i)
            seen.push_back(manager.GetNextMarqueeItem());
        const auto newest = std::find(seen.begin(), seen.end(), manager.GetItem(0));
        ASSERT_LE(newest - seen.begin(), 50) << c.count;
        // The last step, k equal to c.shown, must be the newest again. With 60 signals item 50
        // would stand there if the marquee ran past its 50.
        for (int k = 0; k <= c.shown; ++k)
            ASSERT_EQ(newest[k], manager.GetItem(k % c.shown)) << c.count << " step " << k;
    }
}

// The list belongs to one date. A batch of the next day replaces the old signals, and a sunrise
// message empties the list with an event of its own in place of the usual notice.
TEST_F(ManagerTest, ANewDayEmptiesTheListAndSunriseTellsThePane)
{
    Apply({"AL000001.TW"});
    Send(Block("AL000001", 0, 3, 100));
    Send(Block("AL000001", 0, 1, 50, 20260106));
    EXPECT_EQ(Times(), (std::vector<int>{50}));
    events->Take();
    Send(ZNMakeSignalSunrise(1, "AL000001", 20260107));
    EXPECT_EQ(manager.GetItemCount(), 0);
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"sunrise"}));
}

TEST_F(ManagerTest, AReloadRebuildsTheListsFromTheAdapter)
{
    Apply({"AL000001.TW", "AL000002.TW"});
    Send(Block("AL000001", 0, 3, 100));
    // Another pane holds the id, so its history outlives this pane's rebuild.
    adapter.AddAlertIDs({"AL000001.TW"}, "");
    CSignalModeData settings;
    settings.GetAlertID()->RemoveAll();
    settings.GetAlertID()->Add("AL000001.TW");
    settings.GetAlertID()->Add("AL000003.TW");
    manager.ApplyModeData(&settings);
    manager.WaitIdle();
    // Nothing is sent after the rebuild, so these three signals can only come from the history the
    // adapter kept.
    EXPECT_EQ(manager.GetItemCount(), 3);
    const std::vector<std::string> seen = events->Take();
    EXPECT_NE(std::find(seen.begin(), seen.end(), "changed AL000001.TW"), seen.end());
    EXPECT_NE(std::find(seen.begin(), seen.end(), "changed "), seen.end());
}

TEST(SignalList, AFullListRefusesOlderSignalsAndOtherKindsNeverEnter)
{
    CSignalList list("AL000001.TW");
    list.CreateItems();
    SignalItemVector items;
    for (int i = 0; i < 10000; ++i) {
        auto item = std::make_shared<CSignalItem>();
        item->m_nTime = 1000 + i;
        item->m_nSeq = i;
        // The first item has another kind and is refused, which leaves 9999 and so exactly one
        // free place.
        item->m_nKind = i == 0 ? 23 : SIGNAL_KIND_PRICE;
        items.push_back(item);
    }
    SignalItemVector added;
    BOOL bInOrder = TRUE;
    list.Append(items, added, bInOrder);
    EXPECT_EQ(list.GetCount(), 9999);
    auto extra = std::make_shared<CSignalItem>();
    extra->m_nKind = SIGNAL_KIND_PRICE;
    extra->m_nSeq = 20000;
    extra->m_nTime = 1001;
    list.Append({extra}, added, bInOrder);
    // The same signal a second time must not raise the count above 10000.
    list.Append({extra}, added, bInOrder);
    EXPECT_EQ(list.GetCount(), 10000);
    auto older = std::make_shared<CSignalItem>(*extra);
    // A new number makes it a different signal, so it is refused for its age in a full list and
    // not as a repeat.
    older->m_nSeq = 20001;
    EXPECT_FALSE(list.Append({older}, added, bInOrder)) << "a full list has no room for older signals";
}

TEST_F(ManagerTest, OnlyAChangeOfActivationReachesTheAdapter)
{
    Apply({"AL000001.TW", "AL000002.TW"});
    manager.SelectList(1);
    manager.WaitIdle();
    calls.clear();
    manager.SetActive(TRUE);
    manager.WaitIdle();
    EXPECT_TRUE(calls.empty()) << "already active: the shown id is not marked active twice";
    manager.SetActive(FALSE);
    manager.WaitIdle();
    // Copied, as the second deactivation is compared with the calls recorded up to here.
    const std::vector<std::string> off = calls;
    EXPECT_FALSE(off.empty());
    manager.SetActive(FALSE);
    manager.WaitIdle();
    EXPECT_EQ(calls, off) << "a second deactivation adds nothing";
    calls.clear();
    manager.SetActive(TRUE);
    manager.WaitIdle();
    manager.SetActive(FALSE);
    manager.WaitIdle();
    // Marks are counted in pairs: an add without its remove would leave the id active at the proxy
    // after the pane has gone quiet.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "remove AL000001.TW"),
        std::count(calls.begin(), calls.end(), "add AL000001.TW"))
        << "every mark of the shown id is taken back";
}

// The two settings follow each other without a wait, so the worker may or may not have subscribed
// the first list when the second replaces it. Twenty rounds give both orders a chance.
TEST_F(ManagerTest, ARebuildBeforeTheWorkerSubscribedTakesBackOnlyWhatItHeld)
{
    Apply({"AL000002.TW"});
    // Another pane holds the id this pane's next list names.
    adapter.AddAlertIDs({"AL000001.TW"}, "");
    CSignalModeData first;
    first.GetAlertID()->RemoveAll();
    first.GetAlertID()->Add("AL000001.TW");
    CSignalModeData second;
    second.GetAlertID()->RemoveAll();
    second.GetAlertID()->Add("AL000003.TW");
    for (int i = 0; i < 20; ++i) {
        manager.ApplyModeData(&first);
        manager.ApplyModeData(&second);
    }
    manager.WaitIdle();
    manager.Detach();
    // A remove for a subscription this manager never made would take away the other holder's
    // share, so none may appear for this id.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "remove AL000001.TW"), 0) << "the other pane keeps its stream";
    // After Detach every add of the pane's own id has its remove. TearDown calls Detach once more,
    // so a second call has to do no harm.
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "remove AL000003.TW"),
        std::count(calls.begin(), calls.end(), "add AL000003.TW"));
}
