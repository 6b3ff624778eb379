/*
 * Runs CViewTitleBase through whole query cycles with fake requests, then through its accounts,
 * dates, trade notices and drawing. SendQuery calls the probe's MakeRequest, which takes the next
 * request lined up; completing that request sends a notice, and pumping messages brings the result
 * to HandleResult and ends the query. Tests therefore line up, send, complete and pump in that
 * order before they look at counters, boxes or the log. The fixtures build on each other: the
 * plain view, then a configured service with date pickers, then accounts. The message box hook,
 * the log, the service list and the last accounts used are shared by the process, so the fixtures
 * set them up and clear them.
 */
#include "trade/viewbase/ViewTitleBase.h"

#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/MULog/MULog.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/MuLogMgr.h"
#include "platform/core/Clock.h"
#include "platform/core/Time.h"
#include "platform/kernel/AppPaths.h"
#include "platform/core/PathMap.h"
#include "platform/kit.h"
#include "platform/test/TempFolder.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/trade/viewbase/FakeRequest.h"
#include "tests/trade/workspace/PaneLayout.h"
#include "trade/workspace/MutView.h"
#include "trade/RUVServiceInfo.h"
#include "trade/TradeSvcMuc2.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/viewbase/MarketClock.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Texts of the message boxes asked for, oldest first. It is a global because the hook is a plain
// function without a context argument; SetUp empties it, and tests clear it again before a step
// whose boxes they count.
std::vector<std::string> g_boxes;

// Takes the place of the real message box, so no test waits for a user; the answer is OK at once.
int RecordBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    g_boxes.push_back(lpszText);
    return IDOK;
}

// Starts the requests the test lines up, and records what the cycle does.
class CQueryProbeView : public CViewTitleBase {
public:
    // FALSE makes SendQuery fail, either because nothing is lined up or because the request
    // refuses its notice. A refused request is already off the queue by then, so it is used up.
    // Only a request whose notice was accepted becomes pending.
    BOOL MakeRequest() override
    {
        if (m_next.empty())
            return FALSE;
        // This copy keeps the request alive past pop_front, which destroys the pointer held by the
        // queue.
        CTSPtr<CFakeRequest> request = m_next.front();
        m_next.pop_front();
        CTSPtr<ITSRequest> started(request.Get());
        if (!SetRequestNotify(started))
            return FALSE;
        AddPendingRequest(started);
        return TRUE;
    }
    // Counts the results that really reach the view; dropped, late and failed answers must leave
    // the count alone.
    BOOL HandleResult(ITSResult* pResult) override
    {
        ++m_nResults;
        SetTitleWithTime(pResult->GetTime());
        return TRUE;
    }
    // Records the last state asked for, so FALSE means that a query is running.
    void EnableControls(BOOL bEnable) override { m_bEnabled = bEnable; }
    BOOL HasAllAccountsEntry() override { return m_bAllAccounts; }
    void AutoQuery() { m_bAutoQuery = true; }
    // Counts instead of querying, so a requery that becomes due can be seen without another
    // request being lined up.
    void Requery() override { ++m_nRequeries; }

    std::deque<CTSPtr<CFakeRequest>> m_next;
    int m_nResults = 0;
    int m_nRequeries = 0;
    BOOL m_bEnabled = TRUE;
    BOOL m_bAllAccounts = FALSE;
};

class ViewTitleBaseTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        const CString strFolder = ZulWindowsPath(m_logs.Path());
        // The log goes into this test's own temporary folder, where ViewLog reads it back; entries
        // of other tests cannot mix in.
        ASSERT_TRUE(MULogInit(strFolder, 0, MULOG_DEFAULT_LEVELS, FALSE, FALSE, 0));
        ASSERT_TRUE(CMULog::storage(strFolder, MULOG_CHANNEL_TS, "Mu", TRUE, FALSE));
        ASSERT_TRUE(CMuLogMgr::Init(MULOG_CHANNEL_TS));
        g_boxes.clear();
        MU_WINDOW_CALLS calls = {RecordBox, nullptr, nullptr};
        muSetWindowCalls(&calls);
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 400, 300, nullptr, nullptr));
        m_pView = new CQueryProbeView;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 0xE900));
    }
    void TearDown() override
    {
        // The window may be missing when SetUp stopped at a failed assertion. It goes before the
        // box hook and the log do, so whatever the view tells or writes while closing is still
        // caught.
        if (m_host.m_hWnd != NULL)
            m_host.DestroyWindow();
        muSetWindowCalls(nullptr);
        MULogFini();
        CLanguagePackDesktop::TearDown();
    }
    // The pointer returned shares the request with the queue, so the test can still complete it,
    // or count its cancels, after the view has taken it.
    CTSPtr<CFakeRequest> LineUp(int nKind, BOOL bRefuse = FALSE)
    {
        CTSPtr<CFakeRequest> request = CTSPtr<CFakeRequest>::Adopt(new CFakeRequest(nKind, bRefuse));
        m_pView->m_next.push_back(request);
        return request;
    }
    // The log's entries of the view's module, without time and level.
    std::vector<std::string> ViewLog() const
    {
        std::vector<std::string> lines;
        for (const auto& entry : std::filesystem::directory_iterator(m_logs.Path())) {
            std::ifstream in(entry.path());
            for (std::string line; std::getline(in, line);) {
                const size_t nAt = line.find("CViewTitleBase - ");
                // Skips the 17 characters of the marker, so "CViewTitleBase - [CHECK_RESULT] x" is
                // kept as "[CHECK_RESULT] x" and whatever stands before it on the line is dropped.
                if (nAt != std::string::npos)
                    lines.push_back(line.substr(nAt + 17));
            }
        }
        return lines;
    }

    zultest::CTempFolder m_logs;
    CWnd m_host;
    CQueryProbeView* m_pView = nullptr;
};

// Follows one query from start to end. While it runs the controls are off and one request is
// pending; after the answer both are undone, and the user flag and the notice record are gone too.
TEST_F(ViewTitleBaseTest, AGoodResultReachesTheViewAndEndsTheQuery)
{
    CTSPtr<CFakeRequest> request = LineUp(7);
    m_pView->SetUserQuery(TRUE);
    ASSERT_TRUE(m_pView->SendQuery());
    EXPECT_FALSE(m_pView->m_bEnabled);
    EXPECT_EQ(m_pView->GetPendingCount(), 1);
    request->Complete(0);
    PumpUntilIdle();
    EXPECT_EQ(m_pView->m_nResults, 1);
    EXPECT_TRUE(m_pView->m_bEnabled);
    EXPECT_FALSE(m_pView->IsUserQuery());
    EXPECT_EQ(m_pView->GetPendingCount(), 0);
    EXPECT_EQ(m_pView->GetNoticeRecordCount(), 0);
    EXPECT_TRUE(g_boxes.empty());
    EXPECT_NE(m_pView->GetTimeText().Find("[2026/12/28 10:15:00]"), -1);

    // The same notice again finds no record and does nothing.
    request->PostNoticeAgain();
    PumpUntilIdle();
    EXPECT_EQ(m_pView->m_nResults, 1);
}

// A query of the same kind sent before the last one answered replaces it:
// the earlier answer is not taken for the later query's (whose result is not
// there yet), and the later answer ends the query without a box. The earlier
// answer comes round after the later query was sent, or its notice was taken
// before and only the done message it posted waits in the queue.
TEST_F(ViewTitleBaseTest, TheAnswerOfAReplacedQueryIsNotTheNextOnes)
{
    for (const BOOL bNoticeTaken : { FALSE, TRUE }) {
        SCOPED_TRACE(bNoticeTaken ? "the done message overtaken" : "the answer overtaken");
        // The same view serves both rounds, so the count starts again.
        m_pView->m_nResults = 0;
        CTSPtr<CFakeRequest> first = LineUp(7);
        ASSERT_TRUE(m_pView->SendQuery());
        if (bNoticeTaken)
            first->CompleteNow(0);
        CTSPtr<CFakeRequest> second = LineUp(7);
        ASSERT_TRUE(m_pView->SendQuery());
        if (!bNoticeTaken)
            first->Complete(0);
        PumpUntilIdle();
        EXPECT_TRUE(g_boxes.empty());
        // The first answer must neither count as a result nor end the second query, which is still
        // the one pending.
        EXPECT_EQ(m_pView->m_nResults, 0);
        EXPECT_EQ(m_pView->GetPendingCount(), 1);
        second->Complete(0);
        PumpUntilIdle();
        EXPECT_TRUE(g_boxes.empty());
        EXPECT_EQ(m_pView->m_nResults, 1);
        EXPECT_EQ(m_pView->GetPendingCount(), 0);
        EXPECT_TRUE(m_pView->m_bEnabled);
    }
}

// The time-out itself cancels the request, shows one box and turns the controls on again. The
// answer that comes afterwards finds no query waiting, so neither the results nor the boxes grow.
TEST_F(ViewTitleBaseTest, AResultAfterTheTimeOutIsDropped)
{
    CTSPtr<CFakeRequest> request = LineUp(7);
    ASSERT_TRUE(m_pView->SendQuery());
    AdvanceTime(VIEWTITLE_QUERY_TIMEOUT);
    ASSERT_EQ(g_boxes.size(), 1u) << "the time-out is told";
    EXPECT_EQ(request->m_nCancels, 1);
    EXPECT_TRUE(m_pView->m_bEnabled);
    request->Complete(0);
    PumpUntilIdle();
    EXPECT_EQ(m_pView->m_nResults, 0);
    EXPECT_EQ(g_boxes.size(), 1u);
}

// The trade manager holds on to the latest query only until it is answered or cancelled. The
// answered request therefore sees no cancel, and the second sees exactly one although
// CancelRequest is called twice more. The final count of 1 is the first query's result; the
// cancelled one adds nothing.
TEST_F(ViewTitleBaseTest, TheTradeManagersCancelDropsTheLatestQueryOnce)
{
    CTSPtr<CFakeRequest> done = LineUp(7);
    ASSERT_TRUE(m_pView->SendQuery());
    done->Complete(0);
    PumpUntilIdle();
    DealMgr()->CancelRequest();
    EXPECT_EQ(done->m_nCancels, 0) << "an answered query is no longer outstanding";

    CTSPtr<CFakeRequest> request = LineUp(8);
    ASSERT_TRUE(m_pView->SendQuery());
    DealMgr()->CancelRequest();
    EXPECT_EQ(request->m_nCancels, 1);
    EXPECT_TRUE(m_pView->m_bEnabled);
    EXPECT_EQ(m_pView->GetPendingCount(), 0);
    DealMgr()->CancelRequest();
    EXPECT_EQ(request->m_nCancels, 1);
    request->Complete(0);
    PumpUntilIdle();
    EXPECT_EQ(m_pView->m_nResults, 1);
    EXPECT_TRUE(g_boxes.empty());
}

// Nothing is lined up, so MakeRequest fails at once. Only the second attempt, made as a user
// query, writes a line, and the test compares that line letter by letter.
TEST_F(ViewTitleBaseTest, AFailedStartIsLoggedOnceForAUserQueryOnly)
{
    EXPECT_FALSE(m_pView->SendQuery());
    EXPECT_TRUE(ViewLog().empty()) << "a silent query writes nothing";
    m_pView->SetUserQuery(TRUE);
    EXPECT_FALSE(m_pView->SendQuery());
    EXPECT_EQ(ViewLog(), (std::vector<std::string> {"[CHECK_REQUSET] Make Request Fail"}));
    EXPECT_TRUE(m_pView->m_bEnabled);
    EXPECT_TRUE(m_pView->IsUserQuery()) << "the flag stays as it was";

    // A request that refuses its notice keeps no record.
    LineUp(7, TRUE);
    EXPECT_FALSE(m_pView->SendQuery());
    EXPECT_EQ(m_pView->GetNoticeRecordCount(), 0);
    EXPECT_TRUE(g_boxes.empty());
}

TEST_F(ViewTitleBaseTest, ErrorsAreToldAndLoggedButNoBoxShowsOverAModalDialog)
{
    struct Case {
        const char* name;
        int nCode;
        BOOL bModal;
        size_t nBoxes;
        const char* log;
    };
    const Case cases[] = {
        {"no result", -1, FALSE, 1, "[CHECK_RESULT] "},
        {"an error code", 5, FALSE, 1, "[CHECK_RESULT] Code:E42 CodeMsg:no such account"},
        {"an error code under a modal dialog", 5, TRUE, 0, "[CHECK_RESULT] Code:E42 CodeMsg:no such account"},
    };
    // The log grows over the cases, so each one must add exactly one line to what was there
    // before.
    size_t nLines = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_boxes.clear();
        CTSPtr<CFakeRequest> request = LineUp(7);
        m_pView->SetUserQuery(TRUE);
        ASSERT_TRUE(m_pView->SendQuery());
        // A modal dialog disables its owner window; disabling the host gives the view the same
        // state without opening a dialog. It is enabled again before the checks, so the next case
        // starts normally.
        m_host.EnableWindow(!c.bModal);
        request->Complete(c.nCode);
        PumpUntilIdle();
        m_host.EnableWindow(TRUE);
        EXPECT_EQ(g_boxes.size(), c.nBoxes);
        if (c.nBoxes > 0 && c.nCode > 0) {
            EXPECT_NE(g_boxes[0].find("E42"), std::string::npos);
        }
        const std::vector<std::string> log = ViewLog();
        ASSERT_EQ(log.size(), nLines + 1);
        // Only the beginning is compared, which leaves room for whatever the view writes after it.
        EXPECT_EQ(log.back().substr(0, strlen(c.log)), c.log);
        nLines = log.size();
        EXPECT_EQ(m_pView->m_nResults, 0);
        EXPECT_TRUE(m_pView->m_bEnabled);
    }
}

// The message is sent by hand with key 99, which no request of this test was given. The view still
// clears the user flag, turns the controls on and runs the pending requery, so a lost record
// cannot leave it locked.
TEST_F(ViewTitleBaseTest, ADoneNoticeOfAnUnknownKeyStillEndsTheQuery)
{
    m_pView->SetUserQuery(TRUE);
    m_pView->EnableControls(FALSE);
    m_pView->SetRequeryPending(TRUE);
    m_pView->SendMessage(VIEWTITLE_WM_REQUEST_DONE, 99, 0);
    EXPECT_FALSE(m_pView->IsUserQuery());
    EXPECT_TRUE(m_pView->m_bEnabled);
    EXPECT_FALSE(m_pView->IsRequeryPending());
    EXPECT_EQ(m_pView->m_nRequeries, 1) << "a view that does not auto-query queries again itself";
}

// Closing the window cancels the request, and afterwards both the manager's cancel and the late
// answer have no view to go to. The user flag is set on purpose: a silent query logs no failed
// start, so an empty log would say less about it.
TEST_F(ViewTitleBaseTest, AViewDestroyedWhileARequestIsPendingIgnoresItsLateNotice)
{
    CTSPtr<CFakeRequest> request = LineUp(7);
    m_pView->SetUserQuery(TRUE);
    ASSERT_TRUE(m_pView->SendQuery());
    m_pView->DestroyWindow();
    m_pView = nullptr;
    EXPECT_EQ(request->m_nCancels, 1);
    DealMgr()->CancelRequest();
    request->Complete(0);
    PumpUntilIdle();
    const std::vector<std::string> log = ViewLog();
    EXPECT_TRUE(log.empty()) << "closing is no user cancel";
}

// Eight digits, a space and six digits are reformatted. One character short, the text comes back
// as it was, and so does "2026-12-28 1015", which has the right length of 15 but the wrong shape.
// An empty text gives 19 characters, the length of "2026/12/28 10:15:00".
TEST(ViewTitleBaseTimeTest, OnlyAResultsTimeIsReformatted)
{
    EXPECT_EQ(CViewTitleBase::FormatQueryTime("20261228 101500"), "2026/12/28 10:15:00");
    EXPECT_EQ(CViewTitleBase::FormatQueryTime("20261228 10150"), "20261228 10150");
    EXPECT_EQ(CViewTitleBase::FormatQueryTime("2026-12-28 1015"), "2026-12-28 1015");
    EXPECT_EQ(CViewTitleBase::FormatQueryTime("").GetLength(), 19);
}

// The service lets view 12 reach three months back over a range of one month.
class ViewTitleBaseDateTest : public ViewTitleBaseTest {
protected:
    // The configuration file is written before ZKPInit and SetActService(0), so that service 0 is
    // the SIM1 defined here. The view's ID 12 matches the entry in ViewSettings, and the pickers
    // carry the control IDs under which the view looks for its start and end dates.
    void SetUp() override
    {
        ViewTitleBaseTest::SetUp();
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        ZulResetAppPaths();
        std::ofstream(strConfig + "/TradeService.ini")
            << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\nViewSettings=12:3::::1\nActReports=1:7:4\n";
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ASSERT_TRUE(DealMgr()->SetActService(0));
        ResetTSServiceInfo();
        m_pView->m_nViewID = 12;
        ASSERT_TRUE(m_start.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 120, 24), m_pView, VIEWTITLE_START_DATE_ID));
        ASSERT_TRUE(m_end.Create(WS_CHILD | WS_VISIBLE, CRect(130, 0, 250, 24), m_pView, VIEWTITLE_END_DATE_ID));
    }
    void TearDown() override
    {
        ResetTSServiceInfo();
        ZKPFini();
        ViewTitleBaseTest::TearDown();
    }
    // Sets the process clock to noon, well away from both midnights. CTime counts seconds and the
    // clock takes microseconds, hence the factor of 1000000.
    void Today(int nYear, int nMonth, int nDay)
    {
        CProcessClock::SetWall(static_cast<LONGLONG>(CTime(nYear, nMonth, nDay, 12, 0, 0).GetTime()) * 1000000);
    }
    // Goes through the view's own setter, so the pickers hold what a query would read back.
    void SetRange(const COleDateTime& start, const COleDateTime& end)
    {
        SYSTEMTIME st {};
        start.GetAsSystemTime(st);
        ASSERT_TRUE(m_pView->SetQueryDate(TRUE, &st));
        end.GetAsSystemTime(st);
        ASSERT_TRUE(m_pView->SetQueryDate(FALSE, &st));
    }

    CDateTimeCtrl m_start;
    CDateTimeCtrl m_end;
};

// A page's first query may run before the trade login tells the trade date:
// on a day without trading it still asks for the last trading day.
TEST_F(ViewTitleBaseDateTest, BeforeTheTradeDateIsToldTheListsAskForTheLastTradingDay)
{
    // 9 and 10 January 2027 are a Saturday and a Sunday, so both give Friday the 8th. New Year's
    // Day has no trading and gives 31 December, across the year's end. The 4th and the 8th are
    // trading days and give themselves.
    const struct {
        int nMonth, nDay, nAsked;
    } cases[] = { { 1, 9, 20270108 }, { 1, 10, 20270108 }, { 1, 1, 20261231 }, { 1, 4, 20270104 },
        { 1, 8, 20270108 } };
    for (const auto& day : cases) {
        Today(2027, day.nMonth, day.nDay);
        EXPECT_EQ(MarketTradingDayNumber(), day.nAsked) << day.nMonth << "/" << day.nDay;
        EXPECT_EQ(GetActiveTradeDate(0), day.nAsked) << day.nMonth << "/" << day.nDay;
    }
}

// Three months before 31 May would be 31 February, so the limit falls on the 28th; 31 March
// reaches back over the year's end to 31 December. The limit itself passes silently, and the day
// before it fails with one box.
TEST_F(ViewTitleBaseDateTest, TheEarliestStartIsTheSameDayMonthsBackOrTheMonthsLast)
{
    struct Case {
        int nMonth;
        int nDay;
        int nEarliest;
    };
    const Case cases[] = {{5, 31, 20260228}, {7, 30, 20260430}, {3, 31, 20251231}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nEarliest);
        Today(2026, c.nMonth, c.nDay);
        // Splits a number such as 20260228: divided by 10000 it gives 2026, divided by 100 and
        // reduced modulo 100 it gives 2, and modulo 100 it gives 28.
        const int nYear = c.nEarliest / 10000;
        const int nMonth = c.nEarliest / 100 % 100;
        const int nDay = c.nEarliest % 100;
        g_boxes.clear();
        EXPECT_TRUE(m_pView->CheckEarliestDate(COleDateTime(nYear, nMonth, nDay, 0, 0, 0)));
        EXPECT_FALSE(m_pView->CheckEarliestDate(COleDateTime(nYear, nMonth, nDay, 0, 0, 0) - COleDateTimeSpan(1, 0, 0, 0)));
        ASSERT_EQ(g_boxes.size(), 1u);
        EXPECT_NE(g_boxes[0].find("3"), std::string::npos) << "the message names the months";
    }
}

// The one month allowed is measured as 30 days of elapsed time, hours included. From 1 April 9:00
// the range may end on 1 May 9:00, but not at 10:00.
TEST_F(ViewTitleBaseDateTest, ARangeOfThirtyDaysPassesAndAnHourMoreFails)
{
    Today(2026, 5, 31);
    const COleDateTime start(2026, 4, 1, 9, 0, 0);
    EXPECT_TRUE(m_pView->CheckMaxSpan(start, start + COleDateTimeSpan(30, 0, 0, 0)));
    EXPECT_FALSE(m_pView->CheckMaxSpan(start, start + COleDateTimeSpan(30, 1, 0, 0)));

    SetRange(start, start + COleDateTimeSpan(30, 0, 0, 0));
    EXPECT_EQ(m_pView->GetQueryDate(TRUE), 20260401);
    EXPECT_EQ(m_pView->GetQueryDate(FALSE), 20260501);
    g_boxes.clear();
    EXPECT_TRUE(m_pView->ValidateQueryDateRange(TRUE, TRUE));
    EXPECT_TRUE(g_boxes.empty());

    // One day, the start later in it than the end.
    SetRange(COleDateTime(2026, 5, 4, 15, 0, 0), COleDateTime(2026, 5, 4, 9, 0, 0));
    // The times of day count as well: 15:00 to 9:00 on one day is a reversed range.
    // ValidateQueryStart looks at the start alone and accepts it, and the two calls together show
    // a single box.
    EXPECT_FALSE(m_pView->ValidateQueryDateRange(TRUE, TRUE));
    EXPECT_TRUE(m_pView->ValidateQueryStart());
    EXPECT_EQ(g_boxes.size(), 1u);
}

// Uses the plain fixture, which has neither pickers nor a service configuration. A date then reads
// as 0 and the range is refused, while the two limit checks let even 1990 pass because no limit is
// known.
TEST_F(ViewTitleBaseTest, WithoutPickersOrLimitsNothingIsHeldBack)
{
    EXPECT_EQ(m_pView->GetQueryDate(TRUE), 0);
    EXPECT_FALSE(m_pView->ValidateQueryDateRange(TRUE, TRUE));
    EXPECT_TRUE(m_pView->CheckEarliestDate(COleDateTime(1990, 1, 1, 0, 0, 0)));
    EXPECT_TRUE(m_pView->CheckMaxSpan(COleDateTime(1990, 1, 1, 0, 0, 0), COleDateTime(2026, 1, 1, 0, 0, 0)));
    EXPECT_EQ(m_pView->GetRefreshInterval(), -1);
}

// The service's accounts in a combo box, with a query button.
class ViewTitleBaseAccountTest : public ViewTitleBaseDateTest {
protected:
    void SetUp() override
    {
        ViewTitleBaseDateTest::SetUp();
        m_pCombo = m_pView->GetAccountCombo();
        ASSERT_NE(m_pCombo, nullptr) << "the template has the account choice";
        ASSERT_NE(m_pView->GetDlgItem(VIEWTITLE_QUERY_ID), nullptr);
        // These are static members and would carry the last account of one test into the next,
        // where it would be chosen on connecting.
        CDealMgr::strViewAccLastTradeID.Empty();
        CDealMgr::strViewAccLastTradeIDFutOpt.Empty();
    }
    void TearDown() override
    {
        // Stays empty in a test that adds no account, or when SetUp failed early. The accounts are
        // removed while the service library is still running, since the base TearDown shuts it
        // down.
        if (m_object)
            m_object->ResetAccounts();
        ViewTitleBaseDateTest::TearDown();
    }
    // Writes the fields straight into the raw record by their offsets and adds it to the service,
    // whose object is fetched on first use. The combo box shows the new account only after the
    // test calls OnTradeConnChanged.
    void AddAccount(int nType, const char* pszID, const char* pszText)
    {
        if (!m_object)
            m_object = DealMgr()->GetTSObject("SIM1");
        ASSERT_TRUE(m_object);
        ZKP_ACCOUNT_INFO info {};
        ZKPPutInt(info.data, ZKP_ACC_KIND_OFFSET, nType);
        ZKPPutText(info.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, pszID);
        ZKPPutText(info.data, ZKP_ACC_TEXT_OFFSET, ZKP_ACC_TEXT_SIZE, pszText);
        ASSERT_TRUE(m_object->AddAccount(&info));
    }
    std::vector<std::string> Entries()
    {
        std::vector<std::string> entries;
        for (int i = 0; i < m_pCombo->GetCount(); ++i) {
            CString strText;
            m_pCombo->GetLBText(i, strText);
            entries.push_back(std::string(strText));
        }
        return entries;
    }
    // Whether the view asked itself to query once the messages ran.
    std::string QueryPosted()
    {
        // Both looks take the message out of the queue, so it does not run and cannot be found
        // twice. A requery message wins over a click. A WM_COMMAND of another control is removed
        // too and reported as "none".
        MSG msg;
        if (::PeekMessage(&msg, m_pView->m_hWnd, VIEWTITLE_WM_ACCOUNT_CHANGED, VIEWTITLE_WM_ACCOUNT_CHANGED, PM_REMOVE))
            return "requery";
        if (::PeekMessage(&msg, m_pView->m_hWnd, WM_COMMAND, WM_COMMAND, PM_REMOVE) && LOWORD(msg.wParam) == VIEWTITLE_QUERY_ID)
            return "click";
        return "none";
    }

    CComboBox* m_pCombo = nullptr;
    CTSPtr<ITSObject> m_object;
};

// With two accounts the combo box holds all accounts at 0, A1 at 1 and A2 at 2. The first entry
// carries no account data, and once chosen it outlasts a reconnect although A2 is still stored as
// the last account. A lost connection empties the box.
TEST_F(ViewTitleBaseAccountTest, TheAllAccountsEntryComesOnlyWithTwoAccountsAndSurvivesAReconnect)
{
    m_pView->m_bAllAccounts = TRUE;
    AddAccount(1, "A1", "Stock one");
    m_pView->OnTradeConnChanged("SIM1", TRUE);
    EXPECT_EQ(Entries(), (std::vector<std::string> {"Stock one"})) << "one account, no all-accounts entry";

    AddAccount(1, "A2", "Stock two");
    CDealMgr::strViewAccLastTradeID = "A2";
    m_pView->OnTradeConnChanged("SIM1", TRUE);
    ASSERT_EQ(Entries().size(), 3u);
    EXPECT_EQ(m_pCombo->GetCurSel(), 2) << "the last account used comes back";
    m_pCombo->SetCurSel(0);
    EXPECT_EQ(m_pView->GetCurAccountData(), nullptr);
    m_pView->OnTradeConnChanged("SIM1", TRUE);
    EXPECT_EQ(m_pCombo->GetCurSel(), 0) << "all accounts stays chosen over the last account";

    m_pView->OnTradeConnChanged("SIM1", FALSE);
    EXPECT_EQ(m_pCombo->GetCount(), 0);
}

// The selection takes "aB1" for "Ab1", but FindAccountByID needs the exact spelling. An empty or
// unknown ID selects nothing and returns FALSE.
TEST_F(ViewTitleBaseAccountTest, SelectingIgnoresCaseAndFindingDoesNot)
{
    AddAccount(1, "Ab1", "Stock");
    AddAccount(2, "F9", "Futures");
    m_pView->OnTradeConnChanged("SIM1", TRUE);
    EXPECT_TRUE(m_pView->SelectAccountByID("aB1", TRUE));
    EXPECT_EQ(m_pView->GetCurAccountData()->m_strID, "Ab1");
    EXPECT_EQ(m_pView->GetAccountText(), "Stock");
    EXPECT_EQ(m_pView->FindAccountByID("aB1"), nullptr);
    EXPECT_EQ(m_pView->GetAccountDisplayName("F9"), "Futures");
    EXPECT_FALSE(m_pView->SelectAccountByID("", TRUE));
    EXPECT_FALSE(m_pView->SelectAccountByID("none", TRUE));

    g_boxes.clear();
    EXPECT_FALSE(m_pView->SetAccountIndex(-1, FALSE));
    EXPECT_TRUE(g_boxes.empty()) << "a silent query tells nothing";
    m_pView->SetUserQuery(TRUE);
    // The same failed choice as before, but for a user query: now one box tells of it, and the
    // focus moves to the combo box so that the user can choose.
    EXPECT_FALSE(m_pView->SetAccountIndex(-1, FALSE));
    ASSERT_EQ(g_boxes.size(), 1u);
    CString strNotConnected;
    strNotConnected.LoadString(37449);
    EXPECT_EQ(g_boxes[0], std::string(strNotConnected));
    EXPECT_EQ(::GetFocus(), m_pCombo->m_hWnd);
}

// Entry 0 is all accounts and entries 1 to 4 are A1 to A4, so selecting 2 means A2. A list of
// accounts can be filled from either kind of entry; a single request account or an order needs one
// real account, hence the test for an index above 0.
TEST_F(ViewTitleBaseAccountTest, TheChosenAccountGoesIntoRequestsAndOrders)
{
    m_pView->m_bAllAccounts = TRUE;
    for (const char* pszID : {"A1", "A2", "A3", "A4"})
        AddAccount(1, pszID, pszID);
    m_pView->OnTradeConnChanged("SIM1", TRUE);
    ASSERT_EQ(m_pCombo->GetCount(), 5);
    auto ids = [](const std::vector<ZKP_ACCOUNT_INFO>& accounts) {
        std::vector<std::string> result;
        for (const ZKP_ACCOUNT_INFO& account : accounts)
            result.push_back(std::string(ZKPGetText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE)));
        return result;
    };
    struct Case {
        const char* name;
        int nSelected;
        BOOL bFilled;
        std::vector<std::string> ids;
    };
    const Case cases[] = {
        {"one account", 2, TRUE, {"A2"}},
        {"all accounts", 0, TRUE, {"A1", "A2", "A3", "A4"}},
        {"no selection", -1, FALSE, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_pCombo->SetCurSel(c.nSelected);
        std::vector<ZKP_ACCOUNT_INFO> accounts;
        EXPECT_EQ(m_pView->FillRequestAccounts(m_object.Get(), accounts), c.bFilled);
        EXPECT_EQ(ids(accounts), c.ids);
        ZKP_ACCOUNT_INFO one {};
        EXPECT_EQ(m_pView->FillRequestAccount(m_object.Get(), one), c.nSelected > 0);
        COrder order;
        EXPECT_EQ(m_pView->FillOrderAccount(&order), c.nSelected > 0) << "all accounts is no order's account";
        EXPECT_EQ(order.GetAccount(), c.nSelected > 0 ? "A2" : "");
    }
    ZKP_ACCOUNT_INFO byID {};
    EXPECT_TRUE(m_pView->FillRequestAccountByID(m_object.Get(), byID, "A3"));
    EXPECT_EQ(ZKPGetText(byID.data, ZKP_ACC_REQKIND_OFFSET, 2), "5");
    EXPECT_FALSE(m_pView->FillRequestAccountByID(m_object.Get(), byID, "a3"));

    // Takes the account away from A3's entry. Filling for all accounts stops there and reports
    // failure, leaving A1 and A2 in the list; A4 is not reached.
    m_pCombo->SetItemDataPtr(3, nullptr);
    m_pCombo->SetCurSel(0);
    std::vector<ZKP_ACCOUNT_INFO> accounts;
    EXPECT_FALSE(m_pView->FillRequestAccounts(m_object.Get(), accounts)) << "entry 3 lost its account";
    EXPECT_EQ(ids(accounts), (std::vector<std::string> {"A1", "A2"}));

    COrder order;
    // Only an order without a service gets the active one. One that already names another service
    // is refused and keeps its own.
    EXPECT_FALSE(CViewTitleBase::SetOrderServiceID(nullptr));
    EXPECT_TRUE(CViewTitleBase::SetOrderServiceID(&order));
    EXPECT_EQ(order.GetTSID(), DealMgr()->GetActServiceTSID());
    order.SetTSID("OTHER");
    EXPECT_FALSE(CViewTitleBase::SetOrderServiceID(&order));
    EXPECT_EQ(order.GetTSID(), "OTHER");
}

// The request is made pending directly, without a query, to show that remembering an account
// empties the pending list. Stock and futures accounts are stored apart, so remembering F1 leaves
// S1 in place.
TEST_F(ViewTitleBaseAccountTest, RememberingAnAccountDropsTheRequestsOut)
{
    AddAccount(1, "S1", "Stock");
    AddAccount(2, "F1", "Futures");
    m_pView->OnTradeConnChanged("SIM1", TRUE);
    m_pView->AddPendingRequest(CTSPtr<ITSRequest>(LineUp(7).Get()));
    m_pCombo->SetCurSel(0);
    m_pView->RememberStockAccount();
    EXPECT_EQ(m_pView->GetPendingCount(), 0);
    EXPECT_EQ(CDealMgr::strViewAccLastTradeID, "S1");
    m_pCombo->SetCurSel(1);
    m_pView->RememberFutOptAccount();
    EXPECT_EQ(CDealMgr::strViewAccLastTradeIDFutOpt, "F1");
    EXPECT_EQ(CDealMgr::strViewAccLastTradeID, "S1");
}

// The query button stands for all the children below the title. Hiding moves it up by the title's
// height, and hiding again must not move it a second time; showing brings it back to where it
// began, and showing a title that is already visible moves nothing.
TEST_F(ViewTitleBaseAccountTest, HidingTheTitleLineMovesTheChildrenUpOnce)
{
    const HWND hTitle = ::GetDlgItem(m_pView->m_hWnd, VIEWTITLE_TITLE_ID);
    const HWND hQuery = ::GetDlgItem(m_pView->m_hWnd, VIEWTITLE_QUERY_ID);
    ASSERT_NE(hTitle, nullptr);
    auto top = [this](HWND hWnd) {
        CRect rc;
        ::GetWindowRect(hWnd, &rc);
        m_pView->ScreenToClient(&rc);
        return rc.top;
    };
    CRect rcTitle;
    ::GetWindowRect(hTitle, &rcTitle);
    const int nTop = top(hQuery);
    m_pView->ShowTitleBar(TRUE);
    EXPECT_EQ(top(hQuery), nTop) << "already shown";
    m_pView->ShowTitleBar(FALSE);
    m_pView->ShowTitleBar(FALSE);
    EXPECT_EQ(top(hQuery), nTop - rcTitle.Height());
    EXPECT_FALSE(::IsWindowVisible(hTitle));
    EXPECT_EQ(m_pView->GetTitleShift(), -rcTitle.Height());
    m_pView->ShowTitleBar(TRUE);
    EXPECT_EQ(top(hQuery), nTop);
    EXPECT_TRUE(::IsWindowEnabled(hTitle));
}

// The time label stands in the title line; a hidden line would take it up
// over the window above, so it joins the query button's row at its end.
TEST_F(ViewTitleBaseAccountTest, AHiddenTitleLinesTimeLabelEndsTheQueryRow)
{
    auto rect = [this](UINT nID) {
        CRect rc;
        ::GetWindowRect(::GetDlgItem(m_pView->m_hWnd, nID), &rc);
        m_pView->ScreenToClient(&rc);
        return rc;
    };
    // Taken before the line is hidden, to compare with the place the label returns to.
    const CRect rcInTitle = rect(VIEWTITLE_TIME_ID);
    m_pView->ShowTitleBar(FALSE);
    m_pView->SetTitleWithTime("20261231 090200");
    const CRect rcTime = rect(VIEWTITLE_TIME_ID);
    const CRect rcQuery = rect(VIEWTITLE_QUERY_ID);
    EXPECT_GE(rcTime.top, 0);
    EXPECT_GT(rcTime.left, rcQuery.right) << "beside the row's last control";
    EXPECT_EQ(rcTime.CenterPoint().y, rcQuery.CenterPoint().y);
    m_pView->ShowTitleBar(TRUE);
    // Only the corner is compared, so a width that follows the new text does not matter.
    EXPECT_EQ(rect(VIEWTITLE_TIME_ID).TopLeft(), rcInTitle.TopLeft());
}

// Each case connects with a single account, whose type decides what the view posts to itself:
// types 0 and 5 give a click on the query button, type 2 a requery. The last case repeats type 2
// with the owner's auto-query block on, and nothing is posted.
TEST_F(ViewTitleBaseAccountTest, AnAutoQueryViewQueriesByTheLastAccountsType)
{
    struct Case {
        int nType;
        BOOL bBlocked;
        const char* posted;
    };
    const Case cases[] = {{0, FALSE, "click"}, {2, FALSE, "requery"}, {5, FALSE, "click"}, {2, TRUE, "none"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nType);
        auto* pMutView = new CMutView;
        ASSERT_TRUE(pMutView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 10, 10), &m_host, 0x5000));
        pMutView->SetAutoQueryBlock(c.bBlocked);
        m_pView->SetOwner(pMutView);
        m_pView->AutoQuery();
        m_object = CTSPtr<ITSObject>();
        // Empties the service's accounts, so that X1 of this case's type is the only one the view
        // finds.
        DealMgr()->GetTSObject("SIM1")->ResetAccounts();
        AddAccount(c.nType, "X1", "Any");
        m_pView->OnTradeConnChanged("SIM1", TRUE);
        EXPECT_EQ(QueryPosted(), c.posted);
        // The view outlives this owner and gets another in the next case, so the link is cut
        // before the window goes.
        m_pView->SetOwner(nullptr);
        pMutView->DestroyWindow();
    }
}

// Needs a real main frame and trade view, because a notice counts only for a view that is a tab
// there. The test goes through the notice kinds on the current tab, then a missing record, a view
// outside any trade view, a hidden tab and finally a tab without accounts.
TEST_F(ViewTitleBaseAccountTest, ATradeNoticeReachesOnlyTheCurrentTabOfItsServiceAndAccounts)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    zultest::InstallAppWindowCalls();
    app->SetRegistryKey("ZulViewTitleBaseNoticeTest");
    GetSysParam()->SetUseLastPage(FALSE);
    GetMgrZK()->AddService(new CTradeSvcMuc2("SIM1", "Broker one"));
    auto* pFrame = new CMainFrame;
    ASSERT_TRUE(pFrame->CreateMain(0, NULL));
    // Closed on every path, so that none of its windows outlives the test.
    std::unique_ptr<void, std::function<void(void*)>> closeFrame(pFrame->GetSafeHwnd(), [this](void* hWnd) {
        if (::IsWindow(static_cast<HWND>(hWnd)))
            ::DestroyWindow(static_cast<HWND>(hWnd));
        PumpUntilIdle();
        GetMgrZK()->TermPre();
    });
    ASSERT_TRUE(UsePaneLayout(pFrame, "<GroupDocs><GroupDoc ID=\"500\"><View-0 Class=\"CViewTitleBase\"/><View-1 Class=\"CViewTitleBase\"/></GroupDoc></GroupDocs>"));
    auto* pMutView = new CMutView;
    ASSERT_TRUE(pMutView->Create(nullptr, nullptr, WS_CHILD, CRect(0, 0, 400, 300), pFrame, 0x5000));
    ASSERT_TRUE(pMutView->SetGroupDoc(0));
    // FromHandlePermanent returns only an object already attached to the window, not a temporary
    // wrapper, so the cast tests the tab's real class.
    auto* pTab = dynamic_cast<CViewTitleBase*>(CWnd::FromHandlePermanent(pMutView->GetActiveWnd()));
    ASSERT_NE(pTab, nullptr);
    AddAccount(1, "A1", "Stock one");
    AddAccount(2, "F1", "Futures one");
    pTab->OnTradeConnChanged("SIM1", TRUE);
    MSG msg;
    // Connecting may itself post a requery; left in the queue, it would be taken for the answer to
    // the first case.
    while (::PeekMessage(&msg, pTab->m_hWnd, VIEWTITLE_WM_ACCOUNT_CHANGED, VIEWTITLE_WM_ACCOUNT_CHANGED, PM_REMOVE)) {
    }

    struct Case {
        const char* name;
        int nKind;
        const char* pszTSID;
        const char* pszAccount;
        int nType;
        int nAt72;
        int nAt76;
        int nAt116;
        int nMask;
        bool bQueries;
    };
    // The fields at 72, 76 and 116 are named by their offsets because their meaning depends on the
    // kind. In '0' | '7' << 8 the shift comes first, which puts '0' in the low byte and '7' in the
    // next. That report queries with mask 4, as in the ActReports entry 1:7:4 of the service file,
    // and is ignored with mask 2.
    const Case cases[] = {
        {"another service", 2, "SIM2", "A1", 1, 0, 0, 0, 1, false},
        {"account closed", 0, "SIM1", "", 0, 300, 0, 0, 0, true},
        {"account changed, no flag", 0, "SIM1", "", 0, 100, 0, 0, 0, false},
        {"account changed", 0, "SIM1", "", 0, 100, 1, 0, 0, true},
        {"a report of no account", 1, "SIM1", "", 0, 0, 0, 0, 0, true},
        {"a report the view cares for", 1, "SIM1", "A1", 1, '0' | '7' << 8, 0, 0, 4, true},
        {"a report of another category", 1, "SIM1", "A1", 1, '0' | '7' << 8, 0, 0, 2, false},
        {"a report of another account", 1, "SIM1", "B9", 1, '0' | '7' << 8, 0, 0, 4, false},
        {"kind 2 of the chosen account", 2, "SIM1", "A1", 1, 0, 0, 0, 0, true},
        {"kind 2 of an account not chosen", 2, "SIM1", "F1", 2, 0, 0, 0, 0, false},
        {"kind 3 of another type", 3, "SIM1", "A1", 2, 0, 0, 0, 0, false},
        {"orders, with interest", 4, "SIM1", "A1", 1, 0, 0, 0, 1, true},
        {"orders, without interest", 4, "SIM1", "A1", 1, 0, 0, 0, 0, false},
        {"a match", 5, "SIM1", "A1", 1, 0, 0, 0, 1, true},
        {"an event asking a query", 6, "SIM1", "", 0, 0, 0, 3, 0, true},
        {"another event", 6, "SIM1", "", 0, 0, 0, 2, 0, false},
        {"an unknown kind", 7, "SIM1", "A1", 1, 0, 0, 0, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
        ZKPPutText(record, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, c.pszTSID);
        ZKPPutText(record, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, c.pszAccount);
        ZKPPutInt(record, ZK_NOTIFY_ACCKIND_OFFSET, c.nType);
        ZKPPutInt(record, 72, c.nAt72);
        ZKPPutInt(record, 76, c.nAt76);
        ZKPPutInt(record, 116, c.nAt116);
        // The return value is 0 whether or not a query follows; only the posted message tells them
        // apart. Looking for it also removes it, so the next case starts with it gone.
        EXPECT_EQ(pTab->OnTradeNotify(c.nKind, record, c.nMask), 0);
        EXPECT_EQ(::PeekMessage(&msg, pTab->m_hWnd, VIEWTITLE_WM_ACCOUNT_CHANGED, VIEWTITLE_WM_ACCOUNT_CHANGED, PM_REMOVE)
                != FALSE,
            c.bQueries);
    }

    // Without a chosen account the entries are scanned up to the first of
    // another type than the notice's.
    pTab->GetAccountCombo()->SetCurSel(-1);
    EXPECT_TRUE(pTab->IsViewAccount(1, "A1"));
    // The scan for type 2 meets A1 of type 1 first and stops there, so F1 is not found although it
    // is in the list.
    EXPECT_FALSE(pTab->IsViewAccount(2, "F1"));
    EXPECT_FALSE(pTab->IsViewAccount(1, "B9"));

    EXPECT_EQ(pTab->OnTradeNotify(2, nullptr, 0), 0);
    EXPECT_TRUE(::PeekMessage(&msg, pTab->m_hWnd, VIEWTITLE_WM_ACCOUNT_CHANGED, VIEWTITLE_WM_ACCOUNT_CHANGED, PM_REMOVE))
        << "a notice without a record";
    // This view sits directly in the plain host window, so the same notice that made the tab query
    // does nothing here.
    m_pView->OnTradeNotify(2, nullptr, 0);
    EXPECT_FALSE(::PeekMessage(&msg, m_pView->m_hWnd, VIEWTITLE_WM_ACCOUNT_CHANGED, VIEWTITLE_WM_ACCOUNT_CHANGED, PM_REMOVE))
        << "a view that is no trade view's current tab";

    // A notice for a hidden tab's view is kept until the tab shows.
    pMutView->SelectTab(1);
    auto* pHidden = dynamic_cast<CViewTitleBase*>(pMutView->GetTabView(1));
    ASSERT_NE(pHidden, nullptr);
    pMutView->SelectTab(0);
    // Empties the view's requery messages and tells how many there were, so it serves both for
    // cleaning up and for counting.
    auto drained = [&msg](CWnd* pWnd) {
        int nCount = 0;
        while (::PeekMessage(&msg, pWnd->m_hWnd, VIEWTITLE_WM_ACCOUNT_CHANGED, VIEWTITLE_WM_ACCOUNT_CHANGED, PM_REMOVE))
            ++nCount;
        return nCount;
    };
    drained(pHidden);
    pMutView->SelectTab(1);
    pMutView->SelectTab(0);
    EXPECT_EQ(drained(pHidden), 0) << "showing a tab alone queries nothing";
    // Gives the hidden view its accounts; without them the match for A1 below would concern no
    // account of that view. The requery this may post is drained before the counting starts.
    pHidden->OnTradeConnChanged("SIM1", TRUE);
    drained(pHidden);
    BYTE match[ZK_NOTIFY_RECORD_SIZE] = {};
    ZKPPutText(match, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, "SIM1");
    ZKPPutText(match, ZK_NOTIFY_ACCOUNT_OFFSET, ZK_NOTIFY_ACCOUNT_SIZE, "A1");
    ZKPPutInt(match, ZK_NOTIFY_ACCKIND_OFFSET, 1);
    pHidden->OnTradeNotify(5, match, 1);
    EXPECT_EQ(drained(pHidden), 0) << "no query while hidden";
    pMutView->SelectTab(1);
    EXPECT_EQ(drained(pHidden), 1) << "the fill it missed is queried when the tab shows";
    // Leaving and showing the tab again must bring no second query: the missed notice is used up
    // by the first showing.
    pMutView->SelectTab(0);
    pMutView->SelectTab(1);
    EXPECT_EQ(drained(pHidden), 0) << "once";
    pMutView->SelectTab(0);
    drained(pTab);

    // After the disconnect the tab has no accounts. Kind 6 with 3 at offset 116 asked for a query
    // in the table above, but here it must not.
    pTab->OnTradeConnChanged("SIM1", FALSE);
    BYTE record[ZK_NOTIFY_RECORD_SIZE] = {};
    ZKPPutText(record, ZK_NOTIFY_TSID_OFFSET, ZK_NOTIFY_TSID_SIZE, "SIM1");
    pTab->OnTradeNotify(6, record, 0);
    ZKPPutInt(record, 116, 3);
    pTab->OnTradeNotify(6, record, 0);
    EXPECT_FALSE(::PeekMessage(&msg, pTab->m_hWnd, VIEWTITLE_WM_ACCOUNT_CHANGED, VIEWTITLE_WM_ACCOUNT_CHANGED, PM_REMOVE))
        << "an empty account choice";
    pMutView->DestroyWindow();
}

}

namespace {

// Measures the text in the toolkit's bold font without drawing it. DT_NOPREFIX counts an ampersand
// as a character, and the old font goes back before the DC is released.
int BoldWidth(CWnd* pWnd, const char* pszText)
{
    CClientDC dc(pWnd);
    CFont* pOld = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    CRect rc(0, 0, 0, 0);
    dc.DrawText(pszText, &rc, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    dc.SelectObject(pOld);
    return rc.Width();
}

// The second argument is the index of the last column to size, so 2 is past the end of this list
// of two and fails. Column 0 is measured as "1,234,567", the text with its separators, not as the
// "1234567" it holds.
TEST_F(ViewTitleBaseTest, ListColumnsFitTheirFormattedNumbersAndNeverNarrow)
{
    CXTListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 40, 400, 200), m_pView, 1000));
    list.InsertColumn(0, "Key", LVCFMT_LEFT, 10);
    list.InsertColumn(1, "Value", LVCFMT_RIGHT, 500);
    list.InsertItem(0, "1234567");
    list.SetItemText(0, 1, "x");
    EXPECT_FALSE(m_pView->AutoSizeListColumns(&list, 2));
    ASSERT_TRUE(m_pView->AutoSizeListColumns(&list, 1));
    const int nRef = BoldWidth(&list, "國");
    // With a reference character 12 wide and a number 55 wide this is 18 + 55 + 4 = 77; a fraction
    // is cut off.
    const int nNeeded = static_cast<int>(nRef * 1.5 + BoldWidth(&list, "1,234,567") + 4);
    EXPECT_EQ(list.GetColumnWidth(0), nNeeded);
    EXPECT_EQ(list.GetColumnWidth(1), 500) << "a wider column keeps its width";
    EXPECT_EQ(m_pView->GetListWidth(1), nNeeded + 500);
    EXPECT_EQ(m_pView->GetListWidth(0), 0);
    EXPECT_EQ(m_pView->GetNeededColumnWidths().size(), 2u);
}

// The formats lie row after row, three to a row, so row 1 and column 1 take entry 1 * 3 + 1 = 4,
// the green one. Drawing goes into a bitmap filled with a colour that no format uses, which shows
// where nothing was drawn.
TEST_F(ViewTitleBaseTest, DrawnRowsTakeTheirFormatsAndLeaveEmptyCellsAlone)
{
    CListCtrl list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 100), m_pView, 1000));
    for (int i = 0; i < 3; ++i)
        list.InsertColumn(i, "C", LVCFMT_LEFT, 100);
    list.InsertItem(0, "a");
    list.InsertItem(1, "b");
    list.SetItemText(1, 1, "c");
    const COLORREF kBack[6] = {RGB(1, 0, 0), RGB(2, 0, 0), RGB(3, 0, 0), RGB(200, 0, 0), RGB(0, 200, 0), RGB(0, 0, 200)};
    CListCellFormats formats;
    for (COLORREF clr : kBack)
        formats.push_back({0, RGB(255, 255, 255), clr});
    CBitmap bitmap;
    CClientDC screen(&list);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    bitmap.CreateCompatibleBitmap(&screen, 300, 100);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 300, 100, RGB(9, 9, 9));
    DRAWITEMSTRUCT dis {};
    dis.hDC = dc.GetSafeHdc();
    dis.itemID = 1;
    ASSERT_TRUE(m_pView->DrawListItem(&dis, &list, formats, TRUE));
    CRect rcRow;
    list.GetItemRect(1, &rcRow, LVIR_BOUNDS);
    // Just below the row's top edge, where background is expected rather than text.
    const int y = rcRow.top + 1;
    EXPECT_EQ(dc.GetPixel(150, y), RGB(0, 200, 0)) << "row 1 takes entries 3 to 5";
    EXPECT_EQ(dc.GetPixel(250, y), RGB(9, 9, 9)) << "an empty cell is not drawn";
    EXPECT_FALSE(m_pView->DrawListItem(&dis, nullptr, formats, TRUE));
    // A bitmap cannot be deleted while it is selected into a DC, so the original one goes back
    // first.
    dc.SelectObject(pOld);
}

} // namespace

namespace {

// Records the area each of its paints covers.
class CPaintRecorder : public CWnd {
public:
    std::vector<CRect> m_painted;

protected:
    // The update area is read before the message is passed on, because painting validates it and
    // would leave an empty rectangle.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_PAINT) {
            CRect rc;
            ::GetUpdateRect(m_hWnd, &rc, FALSE);
            m_painted.push_back(rc);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

TEST_F(ViewTitleBaseTest, AShorterLabelTextHasTheParentRepaintTheLabelsArea)
{
    m_pView->ShowWindow(SW_SHOW);
    CPaintRecorder parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_CHILD | WS_VISIBLE, 0, 0, 400, 100, m_pView->m_hWnd, nullptr));
    CViewTitleLabel label;
    const CRect rcLabel(10, 20, 390, 50);
    ASSERT_TRUE(label.Create("", WS_CHILD | WS_VISIBLE | SS_LEFT, rcLabel, &parent, 4242));
    PumpUntilIdle();
    label.SetLabelText("a long title that the short one replaces");
    // Forgets the paints caused by the first text, so that only those of the shorter one are
    // looked at.
    parent.m_painted.clear();
    label.SetLabelText("W");
    ASSERT_FALSE(parent.m_painted.empty()) << "painted before SetLabelText returns";
    CRect rcBoth;
    // Cut down to the label's place, the last paint must equal all of it; covering only the width
    // of the new text would leave the rest of the long title on screen.
    rcBoth.IntersectRect(&parent.m_painted.back(), &rcLabel);
    EXPECT_EQ(rcBoth, rcLabel);
    CString strText;
    label.GetWindowText(strText);
    EXPECT_EQ(strText, "W");
    // This label has no window, and the call only has to return.
    CViewTitleLabel unmade;
    unmade.SetLabelText("nothing happens");
    label.DestroyWindow();
    parent.DestroyWindow();
}

// Sends the colour message by hand with a memory DC, so the pixels can be read back. MFC's parent
// window passes it on to the label, which fills its background. The label's top lies at the view's
// top, so its first row must have the gradient's first colour.
TEST_F(ViewTitleBaseTest, ALabelDrawsTheViewsGradientUnderItsText)
{
    m_pView->ShowWindow(SW_SHOW);
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "parent", WS_CHILD | WS_VISIBLE, 0, 0, 400, 100, m_pView->m_hWnd, nullptr));
    CViewTitleLabel label;
    ASSERT_TRUE(label.Create("title", WS_CHILD | WS_VISIBLE | SS_LEFT, CRect(10, 0, 110, 100), &parent, 4243));
    CClientDC screen(&label);
    CDC dc;
    dc.CreateCompatibleDC(&screen);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&screen, 100, 100);
    CBitmap* pOld = dc.SelectObject(&bitmap);
    // What was on screen there before: the label must not leave it showing.
    dc.FillSolidRect(0, 0, 100, 100, RGB(0, 0, 0));
    parent.SendMessage(WM_CTLCOLORSTATIC, reinterpret_cast<WPARAM>(dc.GetSafeHdc()), reinterpret_cast<LPARAM>(label.m_hWnd));
    EXPECT_EQ(dc.GetPixel(50, 0), GetColor(6)) << "the view's gradient at its top";
    EXPECT_NE(dc.GetPixel(99, 99), RGB(0, 0, 0)) << "to the label's corner";
    dc.SelectObject(pOld);
    label.DestroyWindow();
    parent.DestroyWindow();
}

} // namespace
