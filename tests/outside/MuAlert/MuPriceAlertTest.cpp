/*
 * Tests price alerts from the bare comparison up to the manager on a simulated market. Conditions
 * live in a list saved in a folder; a watch loads it, matches each price against the conditions
 * not yet fired, and marks those that fire in the saved list, so that a restart or a second
 * process sees them. In the manager tests an injected trade becomes a posted notification, which
 * the fixture hands to the manager; alerts raised go to a sink and, if it accepts them, into the
 * history.
 */
#include "outside/MuAlert/MuAlertConditions.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "outside/MuAlert/MuPriceAlertWatch.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/PathMap.h"
#include "platform/test/ChildProcess.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/test/desktop/PostedMessages.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The fired mark is left at its default, so a condition built here counts as pending.
CMuAlertCondition Condition(LPCTSTR pszSymbol, int nKind, double dPrice)
{
    CMuAlertCondition condition;
    condition.strSymbol = pszSymbol;
    condition.nKind = nKind;
    condition.dPrice = dPrice;
    return condition;
}

// A fresh data folder of its own, in the system's path form.
class CAlertFolder {
public:
    CAlertFolder() : m_strFolder(ZulWindowsPath(m_folder.Path())) {}
    const CString& Get() const { return m_strFolder; }

private:
    // Must stay declared before m_strFolder, whose initializer asks it for the path.
    zultest::CTempFolder m_folder;
    CString m_strFolder;
};

} // namespace

TEST(MuPriceAlert, AboveAndBelowMeetTheirPriceInTheQuotesUnits)
{
    struct Case {
        int nKind;
        double dTarget;
        int nPrice;
        int nDecimals;
        bool bMet;
    };
    // A quote's price is an integer scaled by its decimals: 1040 at 2 decimals is compared as
    // 104000, so 104001 is the first price above it.
    const Case cases[] = {
        {MUALERT_ABOVE, 1040, 103950, 2, false},
        // Above and below are strict: a price at the level meets neither.
        {MUALERT_ABOVE, 1040, 104000, 2, false},
        {MUALERT_ABOVE, 1040, 104001, 2, true},
        {MUALERT_ABOVE, 1040, 104050, 2, true},
        {MUALERT_BELOW, 1040, 104050, 2, false},
        {MUALERT_BELOW, 1040, 104000, 2, false},
        {MUALERT_BELOW, 1040, 103999, 2, true},
        {MUALERT_BELOW, 1040, 103950, 2, true},
        // 600.15 is not exact in binary: the level is still 60015 in the
        // quote's units.
        {MUALERT_ABOVE, 600.15, 60015, 2, false},
        {MUALERT_ABOVE, 600.15, 60016, 2, true},
        {MUALERT_BELOW, 600.15, 60015, 2, false},
        {MUALERT_BELOW, 600.15, 60014, 2, true},
        {MUALERT_ABOVE, 17500, 17500, 0, false},
        {MUALERT_ABOVE, 17500, 17501, 0, true},
        // No price yet, or decimals the quote cannot have.
        {MUALERT_BELOW, 1040, static_cast<int>(0x80000000u), 2, false},
        {MUALERT_BELOW, 1040, 0, 2, false},
        {MUALERT_ABOVE, 1040, 104000, -1, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsAlertConditionMet(Condition("2330", c.nKind, c.dTarget), c.nPrice, c.nDecimals) != FALSE, c.bMet)
            << c.nKind << " " << c.dTarget << " at " << c.nPrice << "/" << c.nDecimals;
    }

    // A condition's symbol may leave out the market suffix and ignores case, but the code must
    // match whole: neither a leading part of it nor the suffix alone will do.
    EXPECT_TRUE(IsAlertSymbolOf(Condition("2330", MUALERT_ABOVE, 1), "2330.TW"));
    EXPECT_TRUE(IsAlertSymbolOf(Condition("2330.tw", MUALERT_ABOVE, 1), "2330.TW"));
    EXPECT_FALSE(IsAlertSymbolOf(Condition("233", MUALERT_ABOVE, 1), "2330.TW"));
    EXPECT_FALSE(IsAlertSymbolOf(Condition("2330", MUALERT_ABOVE, 1), "23301.TW"));
    EXPECT_FALSE(IsAlertSymbolOf(Condition("TW", MUALERT_ABOVE, 1), "2330.TW"));
}

TEST(MuPriceAlert, AConditionFiresOnceAndStaysFiredAfterAReload)
{
    CAlertFolder folder;
    ASSERT_TRUE(SaveAlertConditions(folder.Get(),
        {Condition("2330", MUALERT_ABOVE, 1040), Condition("2330", MUALERT_BELOW, 1000),
            Condition("2317.TW", MUALERT_BELOW, 200)}));
    CMuPriceAlertWatch watch;
    ASSERT_TRUE(watch.WatchFolder(folder.Get()));
    // The same folder spelt another way is the one list.
    ASSERT_TRUE(watch.WatchFolder(folder.Get() + "\\"));
    // Two conditions on 2330 give one entry, and symbols come back as the list spells them.
    EXPECT_EQ(watch.GetPendingSymbols(), (std::vector<CString>{"2330", "2317.TW"}));

    // 1039 lies between the two levels, so neither the one above 1040 nor the one below 1000 is
    // met.
    EXPECT_TRUE(watch.OnPrice("2330.TW", 103900, 2).empty());
    std::vector<CMuAlertCondition> fired = watch.OnPrice("2330.TW", 104500, 2);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired[0].nKind, MUALERT_ABOVE);
    // 1050 is still above the level, but the condition has fired already.
    EXPECT_TRUE(watch.OnPrice("2330.TW", 105000, 2).empty());
    // 990 fires the other condition on 2330, which leaves the symbol with nothing pending.
    EXPECT_EQ(watch.OnPrice("2330.TW", 99000, 2).size(), 1u);
    EXPECT_EQ(watch.GetPendingSymbols(), (std::vector<CString>{"2317.TW"}));

    // A second watch knows of the firing only through the folder. The prices 1100 and 900 would
    // meet both 2330 conditions if their marks had not been saved.
    CMuPriceAlertWatch reloaded;
    ASSERT_TRUE(reloaded.WatchFolder(folder.Get()));
    EXPECT_TRUE(reloaded.OnPrice("2330.TW", 110000, 2).empty());
    EXPECT_TRUE(reloaded.OnPrice("2330.TW", 90000, 2).empty());
    EXPECT_EQ(reloaded.OnPrice("2317.TW", 19900, 2).size(), 1u);
    std::vector<CMuAlertCondition> saved;
    ASSERT_TRUE(LoadAlertConditions(folder.Get(), saved));
    ASSERT_EQ(saved.size(), 3u);
    for (const CMuAlertCondition& c : saved)
        EXPECT_TRUE(c.bFired) << FormatAlertCondition(c).GetString();
}

// Two terminals watch one list: what one saved or fired since the other
// read it stays when the other fires, and fires there no more.
TEST(MuPriceAlert, AFiredConditionIsMarkedInTheListAsTheOtherTerminalLeftIt)
{
    CAlertFolder folder;
    ASSERT_TRUE(SaveAlertConditions(folder.Get(),
        {Condition("2330", MUALERT_ABOVE, 1040), Condition("2317", MUALERT_ABOVE, 200)}));
    CMuPriceAlertWatch watch;
    ASSERT_TRUE(watch.WatchFolder(folder.Get()));
    // Plays the other terminal: after the watch has read the list, 2317 is marked fired and 2454
    // is added behind its back.
    CMuAlertCondition fired = Condition("2317", MUALERT_ABOVE, 200);
    fired.bFired = TRUE;
    ASSERT_TRUE(SaveAlertConditions(folder.Get(),
        {Condition("2330", MUALERT_ABOVE, 1040), fired, Condition("2454", MUALERT_BELOW, 900)}));

    // 210 is past the level of 200, yet the mark in the saved list wins over the watch's older
    // copy.
    EXPECT_TRUE(watch.OnPrice("2317.TW", 21000, 2).empty());
    EXPECT_EQ(watch.OnPrice("2330.TW", 104500, 2).size(), 1u);
    std::vector<CMuAlertCondition> saved;
    ASSERT_TRUE(LoadAlertConditions(folder.Get(), saved));
    std::vector<std::string> texts;
    for (const CMuAlertCondition& c : saved)
        texts.push_back(std::string(FormatAlertCondition(c).GetString()) + (c.bFired ? " fired" : ""));
    // Saving the mark for 2330 must keep the rest of the list as it now stands. Writing back the
    // copy read at the start would lose both the mark on 2317 and the new 2454.
    EXPECT_EQ(texts, (std::vector<std::string>{"2330 > 1040 fired", "2317 > 200 fired", "2454 < 900"}));
    EXPECT_EQ(watch.GetPendingSymbols(), (std::vector<CString>{"2454"}));
}

namespace {

// Must stay even: each of the two children expects to fire exactly half.
const int kSharedAlerts = 200;

// Gives a distinct four-digit code for each number, "1000" for 0 up to "1199" for 199.
CString SharedAlertSymbol(int n)
{
    CString strSymbol;
    strSymbol.Format("%04d", 1000 + n);
    return strSymbol;
}

} // namespace

// Fires, one quote at a time, the conditions of the shared list whose
// number has the parity it is given.
ZUL_TEST_CHILD(FireSharedAlerts)
{
    // The parent passes the path already in the system's form, so it is not converted here.
    const CString strFolder = args.at(0).c_str();
    const int nParity = std::stoi(args.at(1));
    CMuPriceAlertWatch watch;
    if (!watch.WatchFolder(strFolder))
        return 1;
    int nFired = 0;
    // Parity 0 takes 0, 2 ... 198 and parity 1 the rest, 100 each. The children never fire the
    // same condition, so a missing mark means one child's save overwrote the other's. The price of
    // 200 at 0 decimals is above every level of 100.
    for (int n = nParity; n < kSharedAlerts; n += 2)
        nFired += static_cast<int>(watch.OnPrice(SharedAlertSymbol(n) + ".TW", 200, 0).size());
    // The exit code tells the parent what went wrong: 1 for a folder that could not be watched, 2
    // for a wrong number of alerts fired.
    return nFired == kSharedAlerts / 2 ? 0 : 2;
}

TEST(MuPriceAlert, TwoTerminalsFiringOneListAtOnceKeepEveryMark)
{
    CAlertFolder folder;
    std::vector<CMuAlertCondition> conditions;
    for (int n = 0; n < kSharedAlerts; ++n)
        conditions.push_back(Condition(SharedAlertSymbol(n), MUALERT_ABOVE, 100));
    ASSERT_TRUE(SaveAlertConditions(folder.Get(), conditions));
    // Both children are started before either is waited for, so that their saves can overlap.
    const pid_t even = zultest::SpawnChild("FireSharedAlerts", {folder.Get().GetString(), "0"});
    const pid_t odd = zultest::SpawnChild("FireSharedAlerts", {folder.Get().GetString(), "1"});
    EXPECT_EQ(zultest::WaitChild(even), 0);
    EXPECT_EQ(zultest::WaitChild(odd), 0);
    std::vector<CMuAlertCondition> saved;
    ASSERT_TRUE(LoadAlertConditions(folder.Get(), saved));
    ASSERT_EQ(saved.size(), conditions.size());
    // Each child has checked its own firings; this checks that all 200 marks also reached the
    // shared list.
    EXPECT_EQ(std::count_if(saved.begin(), saved.end(), [](const CMuAlertCondition& c) { return c.bFired; }),
        kSharedAlerts);
}

TEST(MuPriceAlert, AFolderSetUpBesideTheHomeIsWatchedAgainAfterARestart)
{
    CAlertFolder home;
    CAlertFolder user;
    ASSERT_TRUE(SaveAlertConditions(home.Get(), {Condition("2330", MUALERT_ABOVE, 1040)}));
    // The Data folder does not exist yet, so the save has to create it.
    ASSERT_TRUE(SaveAlertConditions(user.Get() + "\\Data", {Condition("2317.TW", MUALERT_BELOW, 200)}));
    CMuPriceAlertWatch watch;
    ASSERT_TRUE(watch.WatchFolder(home.Get()));
    ASSERT_TRUE(watch.WatchFolder(user.Get() + "\\Data"));
    // The home folder stores which folders are watched, so a restart needs to know only the home
    // to find the other one.
    ASSERT_TRUE(watch.SaveWatchedFolders(home.Get()));

    CMuPriceAlertWatch restarted;
    ASSERT_TRUE(restarted.WatchFolder(home.Get()));
    restarted.WatchSavedFolders(home.Get());
    EXPECT_EQ(restarted.GetPendingSymbols(), (std::vector<CString>{"2330", "2317.TW"}));
    EXPECT_EQ(restarted.OnPrice("2317.TW", 19900, 2).size(), 1u);

    // Without a saved list only the home's own alerts are watched.
    CAlertFolder fresh;
    CMuPriceAlertWatch alone;
    alone.WatchSavedFolders(fresh.Get());
    EXPECT_TRUE(alone.GetPendingSymbols().empty());
}

namespace {

const LONG kDay = 20240614;

// Local time on the test day as UTC milliseconds: At(9, 1) is 541 minutes, or 32,460,000 ms, after
// local midnight.
LONGLONG At(int hour, int minute)
{
    return SimUtcMillis(kDay, (hour * 60 + minute) * 60000LL);
}

// The manager on the simulated market, its quote records handed on as the
// hub hands them, and what the alert data took.
class MuPriceAlertMgrTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ASSERT_NE(m_hWnd, nullptr);
        ZNSimConfigure(7, At(8, 0), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        // Takes out what connecting has posted, with no manager to receive it, so that a test's
        // first trade is not mixed with it.
        Deliver();
    }

    void TearDown() override
    {
        // The manager goes first, while the feed and the window still exist. A test may have
        // called Fini on it already, so a second call must do no harm.
        m_mgr.Fini();
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }

    void Start(CMuAlertMgr& mgr)
    {
        // Set before Init, because Init can itself raise alerts for a quote already past its
        // level. The sink writes to the fixture's m_records, which thus collects from each manager
        // started here.
        mgr.SetRaisedAlertSink([this](const CMuAlertHistEntry& entry) {
            m_records.push_back(entry);
            // Accepts the record; on FALSE the manager adds no row to its history.
            return TRUE;
        });
        ASSERT_TRUE(mgr.Init(m_folder.Get(), "zulKOR", NULL, ""));
    }

    void Deliver(CMuAlertMgr* pMgr = NULL)
    {
        ZNSimSync();
        for (const MSG& msg : zultest::TakePosted(m_hWnd, ZN_WM_NOTIFY)) {
            alignas(int) BYTE record[ZN_NOTIFY_SIZE] = {};
            int nKind = -1;
            // ZNGetNotify stands first in the condition so that it runs for each message, even
            // when there is no manager to pass the record to.
            if (ZNGetNotify(msg.lParam, record, &nKind) && pMgr != NULL) {
                EXPECT_EQ(pMgr->OnZNSDataNotify(static_cast<WPARAM>(nKind), reinterpret_cast<LPARAM>(record)), 0);
            }
        }
    }

    // The price is in the quote's units: 104500 for 1045.00. The call returns after the resulting
    // notifications have been handed to the manager, so a test can check its records at once.
    void Trade(LPCSTR code, LONGLONG time, LONGLONG price, CMuAlertMgr& mgr)
    {
        CSimEvent event;
        event.m_nKind = SIM_EVENT_TICK;
        event.m_nSymbol = ZNSimFindSymbol(code);
        event.m_nTime = time;
        event.m_nPrice = price;
        event.m_nVolume = 1;
        // The day's total volume grows by one with each trade, matching the volume of 1, and runs
        // on across symbols and managers.
        event.m_nTotalVolume = ++m_nTotal;
        ZNSimInjectEvent(event);
        Deliver(&mgr);
    }

    HWND m_hWnd = NULL;
    CAlertFolder m_folder;
    CMuAlertMgr m_mgr {TRUE};
    std::vector<CMuAlertHistEntry> m_records;
    LONGLONG m_nTotal = 0;
};

} // namespace

TEST_F(MuPriceAlertMgrTest, AQuoteCrossingTheLevelRaisesTheAlertOnceIntoTheDataAndTheHistory)
{
    ASSERT_TRUE(SaveAlertConditions(m_folder.Get(),
        {Condition("2330", MUALERT_ABOVE, 1040), Condition("2317.TW", MUALERT_BELOW, 200)}));
    Start(m_mgr);
    EXPECT_TRUE(m_records.empty());

    Trade("2330.TW", At(9, 0) + 100, 103500, m_mgr);
    Trade("2317.TW", At(9, 0) + 200, 20500, m_mgr);
    EXPECT_TRUE(m_records.empty());
    Trade("2330.TW", At(9, 1) + 300, 104500, m_mgr);
    ASSERT_EQ(m_records.size(), 1u);
    EXPECT_EQ(m_records[0].strSymbol, "2330.TW");
    // The text is the condition, two spaces and the price without trailing zeros: 104500 gives
    // 1045, and 19950 further down gives 199.5.
    EXPECT_EQ(m_records[0].strText, "2330 > 1040  1045");
    // Seconds since local midnight, with the trade's 300 ms dropped.
    EXPECT_EQ(m_records[0].nTime, 9 * 3600 + 60);
    // Falls back to 1030 and crosses the level again at 1050: the second crossing raises nothing,
    // so the next record is the one for 2317.
    Trade("2330.TW", At(9, 2), 103000, m_mgr);
    Trade("2330.TW", At(9, 3), 105000, m_mgr);
    Trade("2317.TW", At(9, 3) + 500, 19950, m_mgr);
    ASSERT_EQ(m_records.size(), 2u);
    EXPECT_EQ(m_records[1].strSymbol, "2317.TW");

    const std::vector<CMuAlertHistEntry>& history = m_mgr.GetAlertHistory();
    ASSERT_EQ(history.size(), 2u);
    EXPECT_EQ(history[0].strSymbol, "2330.TW");
    EXPECT_EQ(history[0].strText, "2330 > 1040  1045");
    EXPECT_EQ(history[1].strText, "2317.TW < 200  199.5");

    // A restart reads them fired: the quote still past both levels raises nothing.
    m_mgr.Fini();
    // Reads the same folder and writes to the same m_records, so a repeated alert would push the
    // count past 2.
    CMuAlertMgr restarted(TRUE);
    Start(restarted);
    Trade("2330.TW", At(9, 4), 106000, restarted);
    Trade("2317.TW", At(9, 4), 19000, restarted);
    EXPECT_EQ(m_records.size(), 2u);
    EXPECT_TRUE(restarted.GetAlertHistory().empty());
}

TEST_F(MuPriceAlertMgrTest, ALevelAlreadyPassedFiresOnTheQuoteAtHandAndARefusedRecordGetsNoRow)
{
    Start(m_mgr);
    // Arrives while the folder has no conditions, so it raises nothing but leaves a quote of 1045
    // at hand.
    Trade("2330.TW", At(9, 0), 104500, m_mgr);
    ASSERT_TRUE(SaveAlertConditions(m_folder.Get(), {Condition("2330.TW", MUALERT_ABOVE, 1040)}));
    // What the set-up saved is watched once it closes; here, the folder read again.
    m_mgr.Fini();
    Start(m_mgr);
    // No trade came after the list was saved: Init found 1045 already above 1040 and raised the
    // alert itself.
    ASSERT_EQ(m_records.size(), 1u);
    EXPECT_EQ(m_mgr.GetAlertHistory().size(), 1u);

    // 1045 is below 1050, so this condition is met as soon as Init runs, and the sink's refusal is
    // what keeps the history empty.
    ASSERT_TRUE(SaveAlertConditions(m_folder.Get(), {Condition("2330.TW", MUALERT_BELOW, 1050)}));
    CMuAlertMgr refusing(TRUE);
    refusing.SetRaisedAlertSink([](const CMuAlertHistEntry&) { return FALSE; });
    ASSERT_TRUE(refusing.Init(m_folder.Get(), "zulKOR", NULL, ""));
    EXPECT_TRUE(refusing.GetAlertHistory().empty());
    refusing.Fini();
}
