/*
 * Checks how the schedule is read from XML and the registry, how the next window is worked out,
 * and how due groups are downloaded. The plain fixture sets a clock and loads a tree; the download
 * fixture adds the simulated market and a hidden owner window that receives the end of each job.
 * Control there runs from Tick, which queues due groups and starts one, through the job to a
 * message at the owner, so a test has to pump messages before it can see an end. Registry values
 * and clock must be set before Load, because loading already computes the windows.
 */
#include "tools/HistScheduler.h"

#include "base/RegistryManagerEx.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muUtil/XmlDoc.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/Clock.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/app/TestApp.h"
#include "tools/HistDownloadJob.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Wednesday 4 March 2026, Saturday the 7th and Sunday the 8th closed, the 5th a holiday.
const char kConfig[] = R"(<Configuration><HistData>
  <Exch ID="1" WeekDay="1,7">
    <Symbol Type="2" Name="Stocks" SubType="TSE">
      <SchGroup ID="3" Name="Night" Default="1" Time="23:00-06:00">
        <TA ID="7" FreqType="1,5"/><TA ID="8" FreqType="9"/><TA FreqType="4"/>
      </SchGroup>
      <SchGroup ID="4" Time="08:00-08:00"><TA ID="1" FreqType="1"/></SchGroup>
    </Symbol>
    <Symbol Name="no type"><SchGroup ID="9"/></Symbol>
  </Exch>
  <Exch WeekDay="2"><Symbol Type="5"/></Exch>
  <Exch ID="70000" Holiday="20260304"><Symbol Type="1"><SchGroup ID="2" Time="17:00-18:00"/></Symbol></Exch>
  <Exch ID="1" Holiday="20260305,2026x306,2026"><Symbol Type="6" Name="Warrants"/></Exch>
</HistData></Configuration>)";

// Days are days of March 2026 in local time, the month to which the weekdays and holidays of the
// configuration refer.
CTime At(int nDay, int nHour, int nMinute = 0)
{
    return CTime(2026, 3, nDay, nHour, nMinute, 0);
}

class HistSchedulerTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeLoadedApp();
        m_app->SetRegistryKey("ZulHistSchedulerTest");
        HKEY hSoftware = NULL;
        ASSERT_EQ(ERROR_SUCCESS, ::RegCreateKeyEx(HKEY_CURRENT_USER, "Software", 0, NULL, REG_OPTION_NON_VOLATILE,
                                     KEY_ALL_ACCESS, NULL, &hSoftware, NULL));
        ::RegCloseKey(hSoftware);
        // Gives tests that set no time of their own a fixed start of Wednesday 10:00, so that the
        // windows computed by Load do not depend on the day of the run.
        SetNow(At(4, 10));
    }
    void TearDown() override
    {
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    static void SetNow(CTime t) { CProcessClock::SetWall(static_cast<LONGLONG>(t.GetTime()) * 1000000); }
    // The document lives only for this call while tests read the tree afterwards, so LoadFrom has
    // to copy whatever it keeps. A repeated call frees the old groups, and pointers to them must
    // be looked up again.
    void Load(const char* pszXml = kConfig)
    {
        CXmlDoc doc;
        ASSERT_TRUE(doc.LoadString(pszXml));
        m_scheduler.LoadFrom(doc);
    }
    // The entry is a comma-separated path of ids: exchange, type and group for HistPolicy, with
    // the TA id and its joined frequencies added for HistLastDuty. A value reaches the tree only
    // if it is written before Load.
    static void WriteDword(LPCTSTR lpszSection, LPCTSTR lpszEntry, DWORD dwValue)
    {
        ASSERT_TRUE(CRegistryManagerEx(HKEY_CURRENT_USER, KEY_WRITE).WriteProfileDword(lpszSection, lpszEntry, &dwValue));
    }

    std::unique_ptr<CWinApp> m_app;
    CHistScheduler m_scheduler;
};

// Two night groups of the simulated market's listed stocks, each a day's
// bars of its own TA entry.
const char kNightConfig[] = R"(<Configuration><HistData><Exch ID="1" WeekDay="1,7">
  <Symbol Type="1" Name="Stocks">
    <SchGroup ID="1" Name="A" Time="23:00-06:00"><TA ID="3" FreqType="8"/></SchGroup>
    <SchGroup ID="2" Name="B" Time="23:00-06:00"><TA ID="4" FreqType="8"/></SchGroup>
  </Symbol></Exch></HistData></Configuration>)";

// The schedule window's part: every end it is told of, and the end handled
// as the window handles it.
class CEndRecorder : public CWnd {
public:
    // Needed before the first end arrives, because the message handler asks this scheduler whether
    // the group still exists.
    CHistScheduler* m_pScheduler = nullptr;
    std::vector<std::pair<WPARAM, CHistSchGroup*>> m_ends;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_REFRESH_PROGRESS) {
            CHistSchGroup* pGroup = reinterpret_cast<CHistSchGroup*>(lParam);
            // The end is recorded before the group is checked, so a test sees it in any case.
            // wParam is 1 for a completed download and 0 for a cancelled one.
            m_ends.emplace_back(wParam, pGroup);
            // The message carries a bare pointer that may belong to a tree already replaced.
            // HoldsGroup looks it up first, and only a group that is still held may release its
            // job.
            if (m_pScheduler->HoldsGroup(pGroup))
                pGroup->EndJob();
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class HistDownloadTest : public HistSchedulerTest {
protected:
    // The base fixture leaves the clock at 10:00. It is moved to 23:30, inside the 23:00-06:00
    // window of both groups, before Load, so that both are due at the first Tick.
    void SetUp() override
    {
        HistSchedulerTest::SetUp();
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20260304, 10 * 3600000LL)));
        SetNow(At(4, 23, 30));
        WriteDword("HistPolicy", "1,1,1", 1);
        WriteDword("HistPolicy", "1,1,2", 1);
        // Long ago, whatever an earlier test of this process completed.
        WriteDword("HistLastDuty", "1,1,1,3,8", 0);
        // Time 0 lies in 1970 and thus on no day of these tests. The path reads exchange 1, type
        // 1, group 2, TA 4, frequency 8.
        WriteDword("HistLastDuty", "1,1,2,4,8", 0);
        Load(kNightConfig);
        m_owner.m_pScheduler = &m_scheduler;
        // The window must exist before it becomes the owner, since the ends of downloads are sent
        // to its handle. It is never shown.
        ASSERT_TRUE(m_owner.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        m_scheduler.SetOwner(&m_owner);
    }
    // The hold is lifted and the thread stopped first, so that the final Tick(FALSE), which
    // cancels every download, does not run beside the thread's own. Only then may the owner window
    // and the market connection go.
    void TearDown() override
    {
        ZNSimHoldBackHist(FALSE);
        m_scheduler.StopThread();
        m_scheduler.Tick(FALSE);
        m_owner.DestroyWindow();
        ZNFini();
        HistSchedulerTest::TearDown();
    }
    // Serves the window until it has heard of nEnds ends.
    void PumpUntilEnds(size_t nEnds)
    {
        // The deadline of 20 seconds keeps a lost end from hanging the run. The function returns
        // silently when it passes, which is why callers check the number of ends themselves.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (m_owner.m_ends.size() < nEnds && std::chrono::steady_clock::now() < until) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    CEndRecorder m_owner;
};

} // namespace

TEST_F(HistDownloadTest, WindowsThatOpenTogetherDownloadOneAfterTheOtherAndAreNotQueuedAgainThatDay)
{
    // With history held back the first download cannot finish, so the queue can be examined while
    // it holds one running and one waiting group.
    ZNSimHoldBackHist(TRUE);
    m_scheduler.Tick(TRUE);
    ASSERT_EQ(m_scheduler.GetQueue().GetCount(), 2);
    CHistSchGroup* pFirst = m_scheduler.GetQueue().GetOldest();
    // Both windows open at the same minute, so the test does not assume which group comes first;
    // it takes the oldest in the queue and finds the other by elimination.
    CHistSchGroup* pSecond = pFirst == m_scheduler.FindGroup(1, 1, 1) ? m_scheduler.FindGroup(1, 1, 2)
                                                                        : m_scheduler.FindGroup(1, 1, 1);
    EXPECT_TRUE(pFirst->HasJob());
    EXPECT_FALSE(pFirst->IsManualRunning()) << "the queue started it";
    EXPECT_FALSE(pSecond->HasJob()) << "one download at a time";
    m_scheduler.Tick(TRUE);
    EXPECT_EQ(m_scheduler.GetQueue().GetCount(), 2) << "a queued group is not queued twice";

    // Releasing the hold lets the first job complete. Its end has to travel through the owner
    // before the second can start, hence the wait for two ends.
    ZNSimHoldBackHist(FALSE);
    PumpUntilEnds(2);
    ASSERT_EQ(m_owner.m_ends.size(), 2u);
    EXPECT_EQ(m_owner.m_ends[0], std::make_pair(WPARAM(1), pFirst));
    EXPECT_EQ(m_owner.m_ends[1], std::make_pair(WPARAM(1), pSecond)) << "the second starts when the first ends";
    EXPECT_GT(pFirst->m_nProgressTotal.load(), 0);
    EXPECT_EQ(pFirst->m_nProgressDone.load(), pFirst->m_nProgressTotal.load());
    EXPECT_EQ(m_scheduler.GetQueue().GetCount(), 0);
    // The completion time is taken from the process clock, here 23:30 on the 4th, and kept both in
    // the entry and in the registry, where the next load finds it.
    EXPECT_EQ(pFirst->GetEntry(0)->m_tLastDuty.load(), At(4, 23, 30).GetTime());
    EXPECT_EQ(pFirst->GetNextDuty(), At(5, 23).GetTime()) << "the next window";
    DWORD dwLast = 0;
    EXPECT_TRUE(CRegistryManagerEx(HKEY_CURRENT_USER, KEY_READ).GetProfileDword("HistLastDuty", "1,1,1,3,8", &dwLast));
    EXPECT_EQ(static_cast<time_t>(dwLast), At(4, 23, 30).GetTime());

    // The clock still stands inside the window, so only the completion recorded for today keeps
    // the groups out of the queue.
    m_scheduler.Tick(TRUE);
    EXPECT_EQ(m_scheduler.GetQueue().GetCount(), 0) << "done today";
}

TEST_F(HistDownloadTest, AWindowsEndCancelsAScheduledDownloadButNotTheUsersOwn)
{
    ZNSimHoldBackHist(TRUE);
    CHistSchGroup* pOwn = m_scheduler.FindGroup(1, 1, 2);
    // The TRUE marks the download as the user's. It starts while the group is still enabled; the
    // policy is switched off afterwards, in the registry and in memory, so that Tick does not
    // queue the same group as well.
    ASSERT_TRUE(pOwn->StartUpdate(&m_owner, TRUE));
    WriteDword("HistPolicy", "1,1,2", 0);
    pOwn->m_nPolicy = 0;
    m_scheduler.Tick(TRUE);
    CHistSchGroup* pScheduled = m_scheduler.FindGroup(1, 1, 1);
    // The scheduled download starts although the user's is still running: one at a time holds for
    // the queue, not for downloads started by hand.
    ASSERT_TRUE(pScheduled->HasJob());

    // 06:30 on the 5th is half an hour past the end of the window that opened at 23:00 on the 4th.
    SetNow(At(5, 6, 30));
    m_scheduler.Tick(TRUE);
    PumpUntilEnds(1);
    ASSERT_EQ(m_owner.m_ends.size(), 1u);
    EXPECT_EQ(m_owner.m_ends[0], std::make_pair(WPARAM(0), pScheduled));
    EXPECT_FALSE(pScheduled->HasJob());
    // The value is still the 0 written by the fixture, so the group would count as not done.
    EXPECT_EQ(pScheduled->GetEntry(0)->m_tLastDuty.load(), 0) << "a cancelled download completes nothing";
    EXPECT_TRUE(pOwn->IsManualRunning()) << "the user's download runs on";

    // Unlike the end of a window, FALSE spares nothing: the user's own download ends here too,
    // with outcome 0.
    m_scheduler.Tick(FALSE);
    PumpUntilEnds(2);
    ASSERT_EQ(m_owner.m_ends.size(), 2u);
    EXPECT_EQ(m_owner.m_ends[1], std::make_pair(WPARAM(0), pOwn)) << "the scheduler's stop cancels every download";
}

TEST_F(HistDownloadTest, TheThreadStartsAndStopsAtOnce)
{
    ASSERT_TRUE(m_scheduler.StartThread());
    // A second start reports success and leaves the running thread alone, so callers need not
    // check first.
    EXPECT_TRUE(m_scheduler.StartThread()) << "already running";
    const auto start = std::chrono::steady_clock::now();
    m_scheduler.StopThread();
    EXPECT_FALSE(m_scheduler.IsThreadRunning());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(HistSchedulerTest, TheTreeIsReadInItsOrderAndRepeatedIdsAddToTheFirstElement)
{
    Load();
    CPtrArray exchanges;
    m_scheduler.GetRoot().Collect(exchanges);
    // Collect promises no order, so the nodes are sorted by their recorded position before they
    // are indexed.
    CHistNode::SortByOrder(exchanges);
    ASSERT_EQ(exchanges.GetSize(), 2) << "an Exch without an ID is skipped";
    CHistExch* pExch = static_cast<CHistExch*>(exchanges[0]);
    EXPECT_EQ(pExch->m_nID, 1);
    EXPECT_EQ(static_cast<CHistExch*>(exchanges[1])->m_nOrder, 2);
    ASSERT_EQ(pExch->m_weekDays.GetSize(), 2);
    // Of "20260305,2026x306,2026" only the first token is a full date. It comes from the second
    // element with ID 1, which shows that a repeated exchange adds its holidays to the first.
    ASSERT_EQ(pExch->m_holidays.GetSize(), 1) << "tokens that are no date are skipped";
    EXPECT_TRUE(pExch->IsHoliday(At(5, 14)));
    // Weekdays count from 1 for Sunday to 7 for Saturday, so "1,7" closes the weekend: the 7th is
    // closed and Friday the 6th is not. An invalid time such as -1 counts as open.
    EXPECT_TRUE(pExch->IsClosedWeekday(At(7, 9)));
    EXPECT_FALSE(pExch->IsClosedWeekday(At(6, 9)));
    EXPECT_FALSE(pExch->IsClosedWeekday(CTime(-1)));

    CPtrArray types;
    pExch->Collect(types);
    CHistNode::SortByOrder(types);
    // Types 2 and 6 come from the two elements of exchange 1; the Symbol without a Type is dropped
    // together with its group.
    ASSERT_EQ(types.GetSize(), 2);
    EXPECT_EQ(static_cast<CHistNode*>(types[0])->m_strName, "Stocks");
    EXPECT_EQ(static_cast<CHistNode*>(types[0])->m_strName2, "TSE");
    EXPECT_EQ(static_cast<CHistNode*>(types[1])->m_strName, "Warrants");

    CHistSchGroup* pNight = m_scheduler.FindGroup(1, 2, 3);
    ASSERT_NE(pNight, nullptr);
    EXPECT_EQ(pNight->m_strName, "Night");
    EXPECT_EQ(pNight->m_nDefault, 1);
    EXPECT_EQ(pNight->m_nPolicy, 0) << "Default does not enable a group";
    EXPECT_EQ(pNight->GetState(), CHistSchGroup::StateDisabled);
    ASSERT_EQ(pNight->GetEntryCount(), 2) << "a TA without an ID is skipped";
    // The frequencies "1,5" are joined without a separator, and this form ends the group's entry
    // under HistLastDuty.
    EXPECT_EQ(pNight->GetEntry(0)->FormatFreqs(), "15");
    EXPECT_EQ(pNight->GetNextDuty(), At(4, 23).GetTime());
    // An end earlier than the start lies on the next day: 23:00 to 06:00 is 7 hours. Equal times
    // mean a length of 0 and not a full day.
    EXPECT_EQ(pNight->m_nDuration, 7 * 3600);
    EXPECT_EQ(m_scheduler.FindGroup(1, 2, 4)->m_nDuration, 0);

    // Read again, the tree is rebuilt, not added to.
    Load();
    EXPECT_EQ(m_scheduler.FindGroup(1, 2, 3)->GetEntryCount(), 2);
    // A document without any schedule empties the tree instead of leaving the previous one in
    // place.
    Load("<Configuration/>");
    EXPECT_EQ(m_scheduler.GetRoot().GetCount(), 0);
}

TEST_F(HistSchedulerTest, AWindowIsTheNextOneOnATradingDayWhoseEndHasNotPassed)
{
    Load();
    CHistSchGroup* pGroup = m_scheduler.FindGroup(1, 2, 3);
    ASSERT_NE(pGroup, nullptr);
    // A group without a parent has no exchange to ask for holidays or closed weekdays.
    CHistSchGroup loose(1, NULL);
    struct Case {
        const char* pszTime;
        CTime tNow;
        BOOL bOk;
        CTime tStart;
        int nDuration;
    } const cases[] = {
        {"23:00-06:00", At(4, 3), TRUE, At(4, 23), 7 * 3600},
        {"08:00-09:30", At(4, 9), TRUE, At(4, 8), 5400},
        // Past today's end; the 5th is a holiday, the 7th and 8th are closed.
        {"08:00-09:30", At(4, 10), TRUE, At(6, 8), 5400},
        {"08:00-09:30", At(6, 12), TRUE, At(9, 8), 5400},
        {"08:00-08:00", At(4, 7), TRUE, At(4, 8), 0},
        {"8:00-9:00", At(4, 7), FALSE, CTime(0), 0},
        {"08:00", At(4, 7), FALSE, CTime(0), 0},
        {"08:00-09", At(4, 7), FALSE, CTime(0), 0},
        {"", At(4, 7), FALSE, CTime(0), 0},
    };
    // At 9:00 the 08:00-09:30 window has begun but not ended, so today's start is kept; at 10:00
    // it moves to the 6th. Hours and minutes need two digits and both ends must be present;
    // otherwise the call returns FALSE and the outputs stay 0.
    for (const Case& c : cases) {
        SetNow(c.tNow);
        time_t tStart = 0;
        int nDuration = 0;
        EXPECT_EQ(pGroup->ParseTime(c.pszTime, &tStart, &nDuration), c.bOk) << c.pszTime;
        EXPECT_EQ(tStart, c.tStart.GetTime()) << c.pszTime << " at " << c.tNow.GetDay();
        EXPECT_EQ(nDuration, c.nDuration) << c.pszTime;
    }
    // Without an exchange nothing moves the window to a later day.
    time_t tStart = 0;
    int nDuration = 0;
    SetNow(At(4, 10));
    // It is 10:00 and the end at 09:30 has passed, yet the start stays on the 4th.
    EXPECT_TRUE(loose.ParseTime("08:00-09:30", &tStart, &nDuration));
    EXPECT_EQ(tStart, At(4, 8).GetTime());
}

TEST_F(HistSchedulerTest, AnExchangeClosedOnEveryDayHasNoWindowAndDoesNotHang)
{
    Load(R"(<Configuration><HistData><Exch ID="1" WeekDay="1,2,3,4,5,6,7"><Symbol Type="2">
        <SchGroup ID="3" Time="08:00-09:00"/></Symbol></Exch></HistData></Configuration>)");
    CHistSchGroup* pGroup = m_scheduler.FindGroup(1, 2, 3);
    ASSERT_NE(pGroup, nullptr);
    // The search for an open day has to give up when all seven weekdays are closed. It then
    // reports 0 for both start and length, which means that there is no window.
    EXPECT_EQ(pGroup->GetNextDuty(), 0);
    EXPECT_EQ(pGroup->m_nDuration, 0);
}

TEST_F(HistSchedulerTest, TheRegistryGivesPolicyWindowAndCompletionsAndADayDoneMovesOn)
{
    WriteDword("HistPolicy", "1,2,3", 1);
    WriteDword("HistPolicy", "1,2,4", 1);
    // A time saved under HistSchTime replaces the configured window. The configured 23:00 and 7
    // hours remain available as the defaults, as checked below.
    ASSERT_TRUE(CRegistryManagerEx(HKEY_CURRENT_USER, KEY_WRITE).WriteProfileString("HistSchTime", "1,2,3", "21:30-22:00"));
    WriteDword("HistLastDuty", "1,2,3,7,15", static_cast<DWORD>(At(3, 23, 30).GetTime()));
    WriteDword("HistLastDuty", "1,2,3,8,9", static_cast<DWORD>(At(3, 23).GetTime()));
    WriteDword("HistLastDuty", "1,2,4,1,1", static_cast<DWORD>(At(4, 6).GetTime()));
    SetNow(At(4, 7));
    Load();

    CHistSchGroup* pNight = m_scheduler.FindGroup(1, 2, 3);
    ASSERT_NE(pNight, nullptr);
    EXPECT_EQ(pNight->m_nPolicy, 1);
    EXPECT_EQ(pNight->GetNextDuty(), At(4, 21, 30).GetTime());
    EXPECT_EQ(pNight->m_nDuration, 1800);
    EXPECT_EQ(pNight->m_tDefaultStart, At(4, 23).GetTime());
    EXPECT_EQ(pNight->m_nDefaultDuration, 7 * 3600);
    EXPECT_EQ(pNight->GetEntry(1)->m_tLastDuty.load(), At(3, 23).GetTime());
    // The group reports 23:30, the later of its two entries' times on the 3rd.
    EXPECT_EQ(pNight->GetLastDuty(), At(3, 23, 30).GetTime());
    EXPECT_EQ(pNight->GetState(), CHistSchGroup::StatePending) << "last done yesterday";

    // Done today: the next duty skips the holiday, and then the weekend.
    CHistSchGroup* pMorning = m_scheduler.FindGroup(1, 2, 4);
    ASSERT_NE(pMorning, nullptr);
    // The completion at 06:00 lies before the 08:00 window, yet it settles the whole day, so the
    // search goes on from the 5th.
    EXPECT_EQ(pMorning->GetNextDuty(), At(6, 8).GetTime());
    pMorning->NextDutyUpdate();
    EXPECT_EQ(pMorning->GetNextDuty(), At(9, 8).GetTime());

    // One entry at -1 makes the whole group report -1, whatever the others hold; a group without
    // entries reports the same.
    pNight->GetEntry(1)->m_tLastDuty = -1;
    EXPECT_EQ(pNight->GetLastDuty(), -1);
    EXPECT_EQ(CHistSchGroup(1, NULL).GetLastDuty(), -1);
}

// An exchange id past 16 bits is written and read under the same entry.
TEST_F(HistSchedulerTest, SavedPolicyAndWindowAreReadBackOnTheNextLoad)
{
    Load();
    CHistSchGroup* pGroup = m_scheduler.FindGroup(70000, 1, 2);
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->GetNextDuty(), At(5, 17).GetTime()) << "the 4th is its holiday";
    EXPECT_TRUE(pGroup->SavePolicy(1));
    // Start and length become a time of day: 19:15 plus 2700 seconds is 20:00. The date is not
    // stored, and the group in memory follows at once without a new load.
    EXPECT_TRUE(pGroup->SaveSchTime(At(5, 19, 15).GetTime(), 2700));
    EXPECT_EQ(pGroup->GetNextDuty(), At(5, 19, 15).GetTime());
    // The entry uses only the low 16 bits of the exchange id: 70000 - 65536 = 4464. Ids that agree
    // in those bits would share an entry.
    EXPECT_EQ(CRegistryManagerEx(HKEY_CURRENT_USER, KEY_READ).GetProfileString("HistSchTime", "4464,1,2", ""),
        "19:15-20:00");

    Load();
    // Load has rebuilt the tree, so the earlier pointer is no longer valid and the group is looked
    // up again by its full id.
    pGroup = m_scheduler.FindGroup(70000, 1, 2);
    ASSERT_NE(pGroup, nullptr);
    EXPECT_EQ(pGroup->m_nPolicy, 1);
    EXPECT_EQ(pGroup->GetNextDuty(), At(5, 19, 15).GetTime());
    EXPECT_EQ(pGroup->m_nDuration, 2700);
    // The saved window leaves the default untouched: it is still the configured 17:00, moved to
    // the 5th by the holiday.
    EXPECT_EQ(pGroup->m_tDefaultStart, At(5, 17).GetTime());
    EXPECT_EQ(pGroup->GetState(), CHistSchGroup::StatePending);
}
