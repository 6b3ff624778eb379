/*
 * Tests the manager that turns alert signals into short cue texts for the symbols of a quote pane.
 * Signals are handed in through OnSignalData and worked on apart from the caller, so the tests
 * wait for the manager to go idle before they look. A recording proxy shows which alerts are
 * registered, and an event adapter records what the pane is told. Time is under the tests'
 * control: the clock stands still at kNow, and cues age only through calls of OnCueTimer.
 */
#include "panes/signal/QuotePaneSignalDataMgr.h"

#include "panes/quote/QuoteModeData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CEvents : IQuotePaneSignalEventAdapter {
    // Events may be added from the thread that does the manager's work while the test takes them,
    // so both sides hold the lock.
    std::mutex lock;
    std::vector<std::string> events;
    void Add(std::string e)
    {
        std::lock_guard<std::mutex> guard(lock);
        events.push_back(std::move(e));
    }
    void RequestDataNotify(const CString& strText) override { Add("notify " + strText.Str()); }
    void Redraw() override { Add("redraw"); }
    std::vector<std::string> Take()
    {
        std::lock_guard<std::mutex> guard(lock);
        // Hands over the list and leaves an empty one, so each call returns only what came since
        // the one before.
        return std::exchange(events, {});
    }
};

CSignalProxyCalls Recording(std::vector<std::string>& calls)
{
    // The lambdas hold calls by reference, so the vector must outlive the proxy. Only adding and
    // removing data is recorded; the other calls are accepted and do nothing.
    CSignalProxyCalls proxy;
    proxy.addEvent = [](int, CSignalProxyCalls::CCallBack) {};
    proxy.removeEvent = [](int, CSignalProxyCalls::CCallBack) {};
    proxy.addData = [&calls](int, const CString& ids) { calls.push_back("add " + ids.Str()); };
    proxy.removeData = [&calls](int, const CString& ids) { calls.push_back("remove " + ids.Str()); };
    proxy.updateData = [](const CString&, int, const CString&) {};
    return proxy;
}

// Lot size 1000 for every symbol.
CSignalSymbolLookup Lots()
{
    CSignalSymbolLookup lookup;
    lookup.unit = [](const CString&, long& v) { v = 1000; return TRUE; };
    return lookup;
}

// Ten o'clock in seconds since midnight, 36000, so kNow - 59 reads as 09:59:01.
const int kNow = 10 * 3600;

SignalItemVectorPtr Items(const char* pszAlertID, std::vector<std::tuple<const char*, int, int, int>> rows)
{
    auto pItems = std::make_shared<SignalItemVector>();
    for (const auto& [pszSymbol, nTime, nDate, nVolume] : rows) {
        auto pItem = std::make_shared<CSignalItem>();
        pItem->m_strAlertID = pszAlertID;
        pItem->m_strSymbol = pszSymbol;
        pItem->m_nTime = nTime;
        pItem->m_nTradeDate = nDate;
        pItem->m_nVolume = nVolume;
        // The market is taken from the alert's ID and not from the symbol: 7 for an ID with ".HK"
        // in it, otherwise 1.
        pItem->m_nMarket = CString(pszAlertID).Find(".HK") >= 0 ? 7 : 1;
        pItems->push_back(pItem);
    }
    return pItems;
}

class QuotePaneSignalDataMgrTest : public ::testing::Test {
protected:
    // The order of the members matters: the adapter writes into calls and the manager points to
    // the adapter. Members are destroyed in reverse, so the manager goes before the things it
    // uses.
    std::vector<std::string> calls;
    CSignalCallBackDataAdapter adapter{Recording(calls)};
    std::shared_ptr<CEvents> events = std::make_shared<CEvents>();
    CQuotePaneSignalDataMgr manager{&adapter, Lots()};
    CQuoteModeData settings;

    void SetUp() override
    {
        // The clock and the event adapter are in place before the settings are applied, as that is
        // the step that registers the alerts.
        manager.SetClock([] { return kNow; });
        manager.SetEventAdapter(events);
        settings.m_nShowMessageField = 1;
        settings.m_arrCheckedAlertID = {"AL000001.TW", "AL000057.HK", "AL000150.TW"};
        // For market 7, an enabled condition with a limit of 5.
        settings.m_vecAlertCondition = {{7, 0, 1, {5}}};
        ASSERT_TRUE(manager.ApplyModeData(&settings));
    }
    void TearDown() override { manager.Detach(); }
    void Send(const char* pszAlertID, std::vector<std::tuple<const char*, int, int, int>> rows)
    {
        manager.OnSignalData(pszAlertID, Items(pszAlertID, std::move(rows)));
        // Without this wait a test could look for the cue before the signal has been worked on.
        manager.WaitIdle();
    }
    std::string Cue(const char* pszSymbol)
    {
        CString strText;
        return manager.GetCueText(pszSymbol, strText) ? strText.Str() : "none";
    }
};

TEST_F(QuotePaneSignalDataMgrTest, OnlyFreshSignalsOfCheckedAlertsBecomeCues)
{
    struct Case {
        const char* pszAlertID;
        int nTime;
        const char* pszCue;
    } cases[] = {
        {"AL000001.TW", kNow - 59, "09:59:01 台股創當日新高"},
        {"AL000001.TW", kNow - 60, "none"},
        {"AL000001.TW", 0, "none"},
        {"AL000002.TW", kNow, "none"},
        // Whole-market alerts are dropped before any work is posted.
        {"AL000150.TW", kNow, "none"},
    };
    for (const Case& c : cases) {
        Send(c.pszAlertID, {{"2330.TW", c.nTime, 20260105, 1}});
        EXPECT_EQ(Cue("2330.TW"), c.pszCue) << c.pszAlertID << " at " << c.nTime;
        // Applying the settings again clears the cue of this case; otherwise the next one, which
        // expects none, would still find it.
        manager.ApplyModeData(&settings);
    }
    EXPECT_EQ(calls.front(), "add AL000001.TW,AL000057.HK,AL000150.TW");
}

TEST_F(QuotePaneSignalDataMgrTest, TheNewerSignalOwnsTheCueAndThePaneHearsOfIt)
{
    Send("AL000001.TW", {{"2330.TW", kNow - 10, 20260105, 1}});
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"notify 0"}));
    EXPECT_TRUE(manager.IsNotifyPending());
    Send("AL000001.TW", {{"2330.TW", kNow - 20, 20260105, 1}});
    EXPECT_EQ(Cue("2330.TW"), "09:59:50 台股創當日新高") << "an older signal arriving later";
    // The trade date is compared before the time: the second item is 20 seconds earlier in the day
    // but one date later, so it wins.
    Send("AL000001.TW", {{"2330.TW", kNow - 10, 20260105, 1}, {"2330.TW", kNow - 30, 20260106, 1}});
    EXPECT_EQ(Cue("2330.TW"), "09:59:30 台股創當日新高") << "a later trade date";
    int nColor = 0;
    CString strText;
    ASSERT_TRUE(manager.GetCue("2330.TW", strText, nColor));
    EXPECT_EQ(nColor, 27) << "an alert the lists do not know";
}

TEST_F(QuotePaneSignalDataMgrTest, AnAmountAlertPassesOnlyAboveItsMarketsCondition)
{
    // Market 7 counts in ten thousands: 5 is 50,000; a lot is 1,000 shares.
    Send("AL000057.HK", {{"0005.HK", kNow, 20260105, 50}, {"0700.HK", kNow, 20260105, 51}});
    EXPECT_FALSE(manager.HasCue("0005.HK"));
    EXPECT_TRUE(manager.HasCue("0700.HK"));
    // The third value switches the condition off. The limit of 5 then no longer counts, so one lot
    // passes, while a volume of 0 is still not above 0.
    settings.m_vecAlertCondition = {{7, 0, 0, {5}}};
    manager.ApplyModeData(&settings);
    Send("AL000057.HK", {{"0005.HK", kNow, 20260105, 1}, {"0388.HK", kNow, 20260105, 0}});
    EXPECT_TRUE(manager.HasCue("0005.HK")) << "no enabled condition: any amount above 0";
    EXPECT_FALSE(manager.HasCue("0388.HK"));
}

TEST_F(QuotePaneSignalDataMgrTest, ACueExpiresOnTheFourthTickAfterItsPeriodBegan)
{
    Send("AL000001.TW", {{"2330.TW", kNow, 20260105, 1}});
    // This is the first tick for 2330.TW. The signal for 2317.TW follows it, so its own fourth
    // tick is the fifth of the test.
    manager.OnCueTimer();
    Send("AL000001.TW", {{"2317.TW", kNow, 20260105, 1}});
    // Discards the notices of the new cues, which leaves only those of the expiry for the check
    // below.
    events->Take();
    std::set<CString> expired;
    for (int nTick = 2; nTick <= 4; ++nTick) {
        manager.OnCueTimer();
        manager.WaitIdle();
    }
    EXPECT_FALSE(manager.HasCue("2330.TW"));
    EXPECT_TRUE(manager.HasCue("2317.TW")) << "its period began one tick later";
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"notify 1"}));
    manager.OnCueTimer();
    manager.WaitIdle();
    // Both symbols come back although they expired on different ticks, since nothing had collected
    // the first one in between.
    manager.TakeExpiredSymbols(expired);
    EXPECT_EQ(expired, (std::set<CString>{"2317.TW", "2330.TW"})) << "kept until the pane takes them";
}

TEST_F(QuotePaneSignalDataMgrTest, ThePanesFilterAndResetKeepCuesAway)
{
    // The filter returns true for symbols to keep, so 2317.TW is turned away although its signal
    // is fresh and its alert checked.
    manager.SetSymbolFilter([](const CString& strSymbol) { return strSymbol != "2317.TW"; });
    Send("AL000001.TW", {{"2317.TW", kNow, 20260105, 1}, {"2330.TW", kNow, 20260105, 1}});
    EXPECT_FALSE(manager.HasCue("2317.TW"));
    EXPECT_TRUE(manager.HasCue("2330.TW"));
    events->Take();
    manager.Reset();
    EXPECT_FALSE(manager.HasCue("2330.TW"));
    // A reset asks for one redraw and sends no expiry notice for the cue it removed.
    EXPECT_EQ(events->Take(), (std::vector<std::string>{"redraw"}));
}

TEST_F(QuotePaneSignalDataMgrTest, SwitchingCuesOffUnregistersAndClears)
{
    Send("AL000001.TW", {{"2330.TW", kNow, 20260105, 1}});
    // Drops the registration recorded during SetUp, so that only the removal is left to compare.
    calls.clear();
    manager.SetActive(FALSE);
    EXPECT_FALSE(manager.IsRegistered());
    EXPECT_FALSE(manager.HasCue("2330.TW"));
    EXPECT_EQ(calls, (std::vector<std::string>{"remove AL000001.TW,AL000057.HK,AL000150.TW"}));
    manager.SetActive(TRUE);
    EXPECT_TRUE(manager.IsRegistered());
    // Hiding the message field unregisters the alerts as well, even though the manager is still
    // active.
    settings.m_nShowMessageField = 0;
    manager.ApplyModeData(&settings);
    EXPECT_FALSE(manager.IsRegistered());
    // Null settings are refused with FALSE and not dereferenced.
    EXPECT_FALSE(manager.ApplyModeData(nullptr));
}

} // namespace
