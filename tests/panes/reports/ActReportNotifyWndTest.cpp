/*
 * Feeds hand-built report texts to a CActReportNotifyWnd and checks the orders, refreshes and
 * sounds that arrive at its sink. Report() writes the text, and Parse() puts it in the shared
 * m_symbol, queues it, pumps the messages and returns the order the sink was shown. Nothing is
 * shown before that pump. The service and its status table are set up once for the suite, while
 * the window, the sink and the lot sizes are new for each test.
 */
#include "panes/reports/ActReportNotifyWnd.h"

#include "html/AppSettings.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/ZKProxy2/include/LotSizeProvider.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/reports/ActReportCommand.h"
#include "panes/reports/ActReportSink.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "servers/MgrZK2.h"
#include "servers/MsgSymbol.h"
#include "servers/ServerModules.h"
#include "trade/TradeSvcMuc2.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

// Records what the notifier asks of its owner. Shown orders are kept as copies, so a test can read
// them whatever becomes of the pointer after the call.
class CRecordingSink : public IActReportSink {
public:
    void FlashActReport(COrder* pOrder) override { m_flashed.push_back(pOrder->m_strOrderNo); }
    void NotifyActReport(COrder* pOrder) override { m_shown.push_back(*pOrder); }
    void RefreshServiceData(int nService, int nKind) override { m_refreshed.emplace_back(nService, nKind); }
    void PlayReportSound() override { ++m_nSounds; }
    BOOL IsBrokerEdition() override { return m_bBroker; }

    std::vector<CString> m_flashed;
    std::vector<COrder> m_shown;
    std::vector<std::pair<int, int>> m_refreshed;
    int m_nSounds = 0;
    BOOL m_bBroker = TRUE;
};

// Gives one lot size for whatever symbol is asked and reports it as found. Tests change m_nLot
// while the notifier is running.
class CFixedLots : public ILotSizeProvider {
public:
    int GetLotSize(const char*, int* pFound) override
    {
        *pFound = 1;
        return m_nLot;
    }
    int m_nLot = 1000;
};

// Service SIM1 whose report statuses are listed: securities 0 taken, 2
// filled, 3 cancelled, 4 changed; futures 2 filled; foreign 1 taken.
class ActReportNotifyWndTest : public CHeadlessDesktop {
protected:
    static void SetUpTestSuite()
    {
        ZulResetAppPaths();
        // ZUL_HOME must be set in the environment, because a std::string cannot be built from a
        // null pointer.
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        // An entry holds a group, a status code, the flags, a name and sometimes a command
        // template after it. The stream is a temporary that closes at the end of this statement,
        // so the file is complete before ZKPInit runs.
        std::ofstream(strConfig + "/TradeService.ini")
            << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\n"
               "ReportStatus=1:0:0x1:委託;1:2:0x4:成交:Q:[TSID]:[TYPE]:[TT]:[UID]:X;1:3:0x20:取消;1:4:0x40:改量;"
               "2:2:0x4:成交;2:5:0x1000:改價;3:1:0x1:委託;4:0:0x1:委託\n";
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        GetMgrZK()->AddService(new CTradeSvcMuc2("SIM1", "Broker one"));
        // Selects the service by its index, so it has to be added first.
        ASSERT_TRUE(DealMgr()->SetActService(0));
    }
    static void TearDownTestSuite()
    {
        GetMgrZK()->TermPre();
        ZKPFini();
    }
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
        m_pNotifier = std::make_unique<CActReportNotifyWnd>();
        m_pNotifier->SetLotSizeProvider(&m_lots);
        ASSERT_TRUE(m_pNotifier->Create(&m_parent, &m_sink));
        // These settings are static and outlive a test. Setting them here undoes what an earlier
        // test switched off.
        CAppSettings::SetActReportLight(1);
        CAppSettings::SetActReportSound(1);
    }
    void TearDown() override
    {
        // The notifier goes first, while the parent window it was created under still exists.
        m_pNotifier.reset();
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // A report of a kind: its header, then "number=value" items.
    static CString Report(LPCTSTR lpszCategory, int nKind, std::vector<std::pair<int, CString>> items)
    {
        CString text;
        ZKPAppendReportItem(text, ZKM_REPORT_HDR_CATEGORY, lpszCategory);
        ZKPAppendReportItem(text, ZKM_REPORT_HDR_MSGID, "RPT");
        ZKPAppendReportItem(text, ZKM_REPORT_HDR_MSGKEY, "9800-0000001");
        // A negative kind leaves this header item out, which gives the tests a report without a
        // kind.
        if (nKind >= 0) {
            CString kind;
            kind.Format("%d", nKind);
            ZKPAppendReportItem(text, ZKM_REPORT_HDR_KIND, kind);
        }
        // This mark ends the header; the numbered items follow it.
        text += ZKM_REPORT_PARTS;
        for (const auto& [nNumber, value] : items)
            ZKPAppendReportItem(text, nNumber, value);
        return text;
    }

    // The order a report parses to, or FALSE when it is dropped.
    BOOL Parse(const CString& text, COrder& order)
    {
        m_symbol.m_strInstData = text;
        // A report can be queued and still be dropped when it is parsed. Only a count that has
        // grown by exactly one proves that this report was shown.
        const size_t nShown = m_sink.m_shown.size();
        if (!m_pNotifier->QueueDynamicReport(&m_symbol))
            return FALSE;
        PumpUntilIdle();
        if (m_sink.m_shown.size() != nShown + 1)
            return FALSE;
        order = m_sink.m_shown.back();
        return TRUE;
    }

    CWnd m_parent;
    CRecordingSink m_sink;
    CFixedLots m_lots;
    // Declared after the parent, the sink and the lot sizes it is given pointers to, so it is
    // destroyed before them even if TearDown has not released it.
    std::unique_ptr<CActReportNotifyWnd> m_pNotifier;
    CMsgSymbol m_symbol { 0, 1, "RPT", "9800-0000001", "0000001", 1 };
};

TEST_F(ActReportNotifyWndTest, SecuritiesReportsTakeTheirStatusFlagsAndQuantities)
{
    struct Case {
        const char* pszStatus;
        const char* pszQ1;
        const char* pszQ2;
        int nFlags;
        int nQty;
        int nMatch;
        int nCancel;
        int nChange;
        const char* pszStatusName;
    };
    // The two quantities are items 22 and 23. A fill puts the first into the matched quantity. A
    // change keeps 10 as the quantity and records 4 - 10 = -6. Status 7 is not in the table, so it
    // has no flags and no quantities, and its code padded to two digits serves as the name.
    const Case cases[] = {
        { "0", "3", "3", 0x1, 3, 0, 0, 0, "委託" },
        { "2", "2", "3", 0x4, 0, 2, 0, 0, "成交" },
        { "3", "1", "0", 0x20, 0, 0, 1, 0, "取消" },
        { "4", "10", "4", 0x40, 10, 0, 0, -6, "改量" },
        { "7", "5", "5", 0, 0, 0, 0, 0, "07" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszStatus);
        COrder order;
        // The spaces around the order number and after the symbol are padding that must be
        // trimmed, and the bare 2330 must come out with its .TW suffix.
        ASSERT_TRUE(Parse(Report("2", 3,
                              { { 1, c.pszStatus }, { 4, " A0001 " }, { 5, "0" }, { 8, "B" }, { 9, "2330 " },
                                  { 18, "612.5" }, { 22, c.pszQ1 }, { 23, c.pszQ2 }, { 30, "20260105" },
                                  { 31, "093015" }, { 35, "0" } }),
            order));
        EXPECT_EQ(order.m_nReportFlags, c.nFlags);
        EXPECT_EQ(order.m_strStatusName, c.pszStatusName);
        EXPECT_EQ(order.m_nQty, c.nQty);
        EXPECT_EQ(order.m_nMatchQty, c.nMatch);
        EXPECT_EQ(order.m_nCancelQty, c.nCancel);
        EXPECT_EQ(order.m_nChangeQty, c.nChange);
        EXPECT_EQ(order.m_strOrderNo, "A0001");
        EXPECT_EQ(order.m_strSymbol, "2330.TW");
        EXPECT_EQ(order.m_nBS, 'B');
        EXPECT_DOUBLE_EQ(order.m_dPrice, 612.5);
        EXPECT_EQ(order.m_nDeal, 0);
        EXPECT_EQ(order.m_nAccountType, 2);
        EXPECT_EQ(order.m_strTSID, "SIM1");
        EXPECT_EQ(order.m_strUID, "0000001");
    }
    // Only order reports ask for a refresh, of the securities data.
    ASSERT_EQ(m_sink.m_refreshed.size(), 1u);
    EXPECT_EQ(m_sink.m_refreshed[0], std::make_pair(0, 1));
}

TEST_F(ActReportNotifyWndTest, SecuritiesFillsCountedInLotsAreDividedByTheLotSize)
{
    // 3000 shares make 3 lots of 1000 or 6 lots of 500. Sizes 1 and 0 also give 3, so neither is
    // used as the divisor; the result is that of a lot of 1000.
    const std::pair<int, int> lots[] = { { 1000, 3 }, { 1, 3 }, { 0, 3 }, { 500, 6 } };
    for (const auto& [nLot, nMatch] : lots) {
        SCOPED_TRACE(nLot);
        m_lots.m_nLot = nLot;
        COrder order;
        ASSERT_TRUE(Parse(Report("2", 3, { { 1, "2" }, { 5, "0" }, { 9, "2330" }, { 22, "3000" }, { 33, "1" } }),
            order));
        EXPECT_EQ(order.m_nMatchQty, nMatch);
        COrder taken;
        ASSERT_TRUE(Parse(Report("2", 3, { { 1, "0" }, { 5, "0" }, { 9, "2330" }, { 22, "3000" }, { 33, "1" } }),
            taken));
        EXPECT_EQ(taken.m_nQty, nMatch) << "an order's quantity in shares counts lots too";
    }
    COrder odd;
    // With item 5 at 2 the trade type is 1 and the quantity stays undivided. The lot size is still
    // 500 from the last round of the loop, so a division would have shown up as 6.
    ASSERT_TRUE(Parse(Report("2", 3, { { 1, "2" }, { 5, "2" }, { 9, "2330" }, { 22, "3000" }, { 33, "1" } }), odd));
    EXPECT_EQ(odd.m_nTradeType, 1);
    EXPECT_EQ(odd.m_nMatchQty, 3000);
}

TEST_F(ActReportNotifyWndTest, FuturesSpreadFillsSumOrSubtractTheirLegPrices)
{
    COrder same;
    // Both legs are bought, so the price is 10 + 15 = 25. The second leg also turns the deal into
    // 6 and the trade type into 10.
    ASSERT_TRUE(Parse(Report("2", 4,
                          { { 1, "2" }, { 10, "TXFA6" }, { 11, "TXFB6" }, { 12, "F" }, { 15, "B" }, { 16, "B" },
                              { 19, "10" }, { 20, "15" }, { 22, "1" }, { 14, "2" }, { 7, "M" } }),
        same));
    EXPECT_EQ(same.m_nDeal, 6);
    EXPECT_EQ(same.m_nTradeType, 10);
    EXPECT_DOUBLE_EQ(same.m_dPrice, 25);
    EXPECT_EQ(same.m_nMatchQty, 1);
    // Item 14 decides the condition: "2" gives 3, "1" gives 1, and a report without the item gives
    // 2.
    EXPECT_EQ(same.GetCondition(), 3);
    EXPECT_EQ(same.m_nPriceType, 4);
    EXPECT_EQ(same.GetTimeInForce(), '\0') << "the report names no time in force";
    EXPECT_EQ(same.m_strSymbol2, "TXFB6");
    EXPECT_EQ(same.m_nAccountType, 4);
    COrder apart;
    ASSERT_TRUE(Parse(Report("2", 4,
                          { { 1, "2" }, { 10, "TXFA6" }, { 11, "TXFB6" }, { 12, "F" }, { 15, "B" }, { 16, "S" },
                              { 19, "10" }, { 20, "15" }, { 22, "1" } }),
        apart));
    // The legs are on opposite sides, so the prices are subtracted. The result is 5 although the
    // first leg's 10 is the smaller, not -5.
    EXPECT_DOUBLE_EQ(apart.m_dPrice, 5);
    EXPECT_EQ(apart.GetCondition(), 2) << "a report without the 倉別 names none, not a new position";
    COrder closing;
    ASSERT_TRUE(Parse(Report("2", 4, { { 1, "2" }, { 10, "TXFA6" }, { 12, "F" }, { 22, "1" }, { 14, "1" } }), closing));
    EXPECT_EQ(closing.GetCondition(), 1);
    COrder option;
    // Item 12 marks an option here with "O" where the futures have "F". Status 5 is not a fill, so
    // the 2 goes into the quantity and not the matched quantity.
    ASSERT_TRUE(Parse(Report("2", 4, { { 1, "5" }, { 10, "TXO" }, { 12, "O" }, { 22, "2" } }), option));
    EXPECT_EQ(option.m_nDeal, 2);
    EXPECT_EQ(option.m_nTradeType, 6);
    EXPECT_EQ(option.m_nQty, 2);
}

TEST_F(ActReportNotifyWndTest, ForeignAndKindSixReportsFillTheirOwnFields)
{
    COrder foreign;
    // Item 18 is the order's price and item 21 the price of the match. Items 22, 24, 25 and 26
    // carry 10, 6, 2 and 4, the same counts that leave a cancel of 2 in the SplitReportVolumes
    // test below.
    ASSERT_TRUE(Parse(Report("2", 2,
                          { { 1, "1" }, { 4, "F1" }, { 8, "S" }, { 9, "AAPL.US" }, { 18, "190" }, { 21, "189.5" },
                              { 22, "10" }, { 24, "6" }, { 25, "2" }, { 26, "4" }, { 42, " USD " } }),
        foreign));
    EXPECT_EQ(foreign.m_nDeal, 4);
    EXPECT_EQ(foreign.m_nReportFlags, 0x1);
    EXPECT_EQ(foreign.m_nQty, 10);
    EXPECT_EQ(foreign.m_nCancelQty, 2);
    EXPECT_EQ(foreign.m_nMatchQty, 2);
    EXPECT_EQ(foreign.m_nChangeQty, 6);
    EXPECT_EQ(foreign.m_strCurrency, "USD");
    EXPECT_DOUBLE_EQ(foreign.m_dMatchPrice, 189.5);
    COrder six;
    // This kind writes the side as a digit, where "4" means a sale. It is also accepted with item
    // 35 at "1", a value that gets a report of kind 3 dropped.
    ASSERT_TRUE(Parse(Report("2", 6, { { 1, "0" }, { 8, "4" }, { 9, "2330" }, { 22, "7" }, { 35, "1" } }), six));
    EXPECT_EQ(six.m_nDeal, 5);
    EXPECT_EQ(six.m_nTradeType, 9);
    EXPECT_EQ(six.m_nBS, 'S');
    EXPECT_EQ(six.m_nQty, 7);
}

TEST_F(ActReportNotifyWndTest, AHongKongOrdersSecuritiesReportCountsShares)
{
    COrder order;
    // The provider's lot size is 1000 here, yet the 100 stays 100, and the .HK suffix is kept as
    // it came.
    ASSERT_TRUE(Parse(Report("2", 3,
                          { { 1, "0" }, { 4, "K00001" }, { 5, "0" }, { 8, "B" }, { 9, "0700.HK" }, { 18, "920" },
                              { 22, "100" }, { 23, "100" }, { 35, "0" } }),
        order));
    EXPECT_EQ(order.m_strSymbol, "0700.HK");
    EXPECT_EQ(order.m_nQty, 100);
    EXPECT_EQ(order.GetVolUnitTypeString(), "股") << "its card counts shares, not lots";
}

TEST_F(ActReportNotifyWndTest, ReportsThatAreNotTradeReportsOfAKnownKindAreDropped)
{
    COrder order;
    // In turn: two reports whose item 35 rules them out, the kinds 1 and 5, another category, a
    // missing kind, a header without items, and an empty text.
    EXPECT_FALSE(Parse(Report("2", 3, { { 1, "0" }, { 35, "1" } }), order));
    EXPECT_FALSE(Parse(Report("2", 4, { { 1, "2" }, { 35, "3" } }), order));
    EXPECT_FALSE(Parse(Report("2", 1, { { 1, "0" } }), order));
    EXPECT_FALSE(Parse(Report("2", 5, { { 1, "0" } }), order));
    EXPECT_FALSE(Parse(Report("1", 3, { { 1, "0" } }), order));
    EXPECT_FALSE(Parse(Report("2", -1, { { 1, "0" } }), order));
    EXPECT_FALSE(Parse(Report("2", 3, {}), order));
    EXPECT_FALSE(Parse("", order));
    // A message of another kind and a missing symbol are refused by the call itself.
    EXPECT_FALSE(m_pNotifier->OnTradeMsg(5, &m_symbol));
    EXPECT_FALSE(m_pNotifier->OnTradeMsg(10, nullptr));
    // Parse also returns FALSE when more than one order is shown, so the empty list is what proves
    // that nothing came through.
    EXPECT_TRUE(m_sink.m_shown.empty());
    EXPECT_EQ(m_sink.m_nSounds, 0);
}

TEST_F(ActReportNotifyWndTest, ReportTimesParseToTheMillisecondOrToTimeZero)
{
    struct Case {
        const char* pszDate;
        const char* pszTime;
        int nHour;
        int nSecond;
        int nMillis;
    };
    // The digits after the point are a fraction: ".5" is 500 ms and ".12" is 120 ms. Four digits
    // are not cut to three but count as no milliseconds, and spaces inside the time are ignored.
    const Case cases[] = {
        { "20260105", "093015.5", 9, 15, 500 },
        { "20260105", "093015.12", 9, 15, 120 },
        { "20260105", "09 30 15.123", 9, 15, 123 },
        { "20260105", "093015.1234", 9, 15, 0 },
        { "20260105", "093015", 9, 15, 0 },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszTime);
        const CTimeMs when = CActReportNotifyWnd::ParseReportTime(c.pszDate, c.pszTime);
        EXPECT_EQ(when.GetTime().GetHour(), c.nHour);
        EXPECT_EQ(when.GetTime().GetSecond(), c.nSecond);
        EXPECT_EQ(when.GetMillis(), c.nMillis);
    }
    // A year before 1900, a month 13, a date one digit short, a time without seconds, and an empty
    // date or time. Each gives time 0 and not a partly filled time.
    const std::pair<const char*, const char*> invalid[] = { { "18991231", "093015" }, { "20261305", "093015" },
        { "2026010", "093015" }, { "20260105", "0930" }, { "", "093015" }, { "20260105", "" } };
    for (const auto& [pszDate, pszTime] : invalid) {
        SCOPED_TRACE(pszDate);
        const CTimeMs when = CActReportNotifyWnd::ParseReportTime(pszDate, pszTime);
        EXPECT_EQ(when.GetTime().GetTime(), 0);
        EXPECT_EQ(when.GetMillis(), 0);
    }
}

TEST_F(ActReportNotifyWndTest, ForeignVolumesLeaveNoCancelWhenTheCountsDisagree)
{
    struct Case {
        int nFlags, nB, nC, nD, nCancel;
    };
    // The counts 6, 2 and 4 fit an order of 10 and leave a cancel of 2; counts that do not fit
    // leave 0, never a negative number. Flag 0x80 alone suppresses the cancel, but together with
    // 0x40 or 0x20 it is worked out again.
    const Case cases[] = { { 0, 6, 2, 4, 2 }, { 0, 3, 2, 4, 0 }, { 0, 6, 5, 4, 0 }, { 0, 0, 0, 0, 0 },
        { 0x80, 6, 2, 4, 0 }, { 0x80 | 0x40, 6, 2, 4, 2 }, { 0x80 | 0x20, 6, 2, 4, 2 } };
    for (const Case& c : cases) {
        // The cancel starts at -1, so a call that leaves it untouched cannot pass for the expected
        // 0.
        int nOrder = 0, nCancel = -1, nMatch = 0, nChange = 0;
        CActReportNotifyWnd::SplitReportVolumes(c.nFlags, nOrder, nCancel, nMatch, nChange, 10, c.nB, c.nC, c.nD);
        EXPECT_EQ(nCancel, c.nCancel) << c.nFlags << " " << c.nB << " " << c.nC << " " << c.nD;
        EXPECT_EQ(nOrder, 10);
        EXPECT_EQ(nMatch, c.nC);
        EXPECT_EQ(nChange, c.nB);
    }
}

TEST_F(ActReportNotifyWndTest, ReportsFromAnotherThreadAreShownByOneDrainWithOneSound)
{
    // The last sound of an earlier test is over a second ago.
    AdvanceTime(1200);
    m_symbol.m_strInstData = Report("2", 3, { { 1, "2" }, { 4, "A1" }, { 9, "2330" }, { 22, "1" } });
    // The worker passes the same m_symbol 20 times. This thread leaves it alone until the join, so
    // the two never use it at once.
    std::thread worker([this] {
        for (int i = 0; i < 20; ++i)
            m_pNotifier->OnTradeMsg(ZKM_NOTIFY_TRADEMSG, &m_symbol);
    });
    worker.join();
    // All 20 wait in the queue, and none is shown until this thread pumps.
    EXPECT_EQ(m_pNotifier->GetQueuedCount(), 20);
    EXPECT_TRUE(m_sink.m_shown.empty());
    PumpUntilIdle();
    EXPECT_EQ(m_pNotifier->GetQueuedCount(), 0);
    EXPECT_EQ(m_sink.m_shown.size(), 20u);
    EXPECT_EQ(m_sink.m_flashed.size(), 20u);
    EXPECT_EQ(m_sink.m_nSounds, 1);
    EXPECT_GT(m_sink.m_shown[0].m_tShowUntil, 0);

    AdvanceTime(1200);
    // 1200 ms after the first sound the interval is over, so this report is heard.
    m_pNotifier->OnTradeMsg(ZKM_NOTIFY_TRADEMSG, &m_symbol);
    PumpUntilIdle();
    EXPECT_EQ(m_sink.m_nSounds, 2);
    // With an interval of 5000 ms the next 1200 ms are too short, so the third report is shown
    // without a sound and the count stays at 2.
    m_pNotifier->SetSoundInterval(5000);
    AdvanceTime(1200);
    m_pNotifier->OnTradeMsg(ZKM_NOTIFY_TRADEMSG, &m_symbol);
    PumpUntilIdle();
    EXPECT_EQ(m_sink.m_nSounds, 2);
}

TEST_F(ActReportNotifyWndTest, SettingsKeepTheBalloonAndTheSoundAway)
{
    // Moves past the sound interval, so that the silence below comes from the settings and not
    // from a recent sound.
    AdvanceTime(2000);
    CAppSettings::SetActReportLight(0);
    CAppSettings::SetActReportSound(0);
    COrder order;
    ASSERT_TRUE(Parse(Report("2", 3, { { 1, "2" }, { 9, "2330" }, { 22, "1" } }), order));
    EXPECT_TRUE(m_sink.m_flashed.empty());
    EXPECT_EQ(m_sink.m_nSounds, 0);
    CAppSettings::SetActReportSound(1);
    // The sound setting is on again, but the sink now says it is no broker edition, and that alone
    // keeps the report silent.
    m_sink.m_bBroker = FALSE;
    ASSERT_TRUE(Parse(Report("2", 3, { { 1, "2" }, { 9, "2330" }, { 22, "1" } }), order));
    EXPECT_EQ(m_sink.m_nSounds, 0);
}

TEST_F(ActReportNotifyWndTest, ReportsStillQueuedWhenTheWindowGoesAreFreed)
{
    m_symbol.m_strInstData = Report("2", 3, { { 1, "0" }, { 9, "2330" }, { 22, "1" } });
    ASSERT_TRUE(m_pNotifier->QueueDynamicReport(&m_symbol));
    ASSERT_TRUE(m_pNotifier->QueueDynamicReport(&m_symbol));
    // Destroys the window with two reports still waiting. The pump that follows must not deliver
    // them to the sink.
    m_pNotifier.reset();
    PumpUntilIdle();
    EXPECT_TRUE(m_sink.m_shown.empty());
}

TEST_F(ActReportNotifyWndTest, TheReportCommandFollowsTheStatusTemplate)
{
    COrder fill;
    ASSERT_TRUE(Parse(Report("2", 3, { { 1, "2" }, { 9, "2330" }, { 22, "1" } }), fill));
    // Status 2 has its own template, Q:[TSID]:[TYPE]:[TT]:[UID]:X, and each bracketed name is
    // replaced by the order's value. Status 0 has none and gets a default that ends in 1.
    EXPECT_EQ(BuildActReportCommand(&fill), "Q:SIM1:0:0:0000001:X");
    COrder taken;
    ASSERT_TRUE(Parse(Report("2", 3, { { 1, "0" }, { 9, "2330" }, { 22, "1" } }), taken));
    EXPECT_EQ(BuildActReportCommand(&taken), "Q:SIM1:0:0:0000001:1");
    // Without an order the command still names the service; only the user part stays empty.
    EXPECT_EQ(BuildActReportCommand(nullptr), "Q:SIM1:0:0::1");
}

}

// A report names its symbols as the trading system does; the notifier
// gives them the quote server's names, a spread's second leg too.
TEST_F(ActReportNotifyWndTest, ReportSymbolsTakeTheQuoteServersNames)
{
    ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)));
    // The destructor disconnects on each way out of the test, including the early return of a
    // failed ASSERT.
    struct QuotesOff {
        ~QuotesOff() { ZNFini(); }
    } quotesOff;
    char* block = nullptr;
    int nCount = 0;
    ASSERT_TRUE(ZNFindSymbol("FITX", &block, &nCount, nullptr, FALSE, 0));
    std::string future;
    // The block holds nCount entries of ZN_FINDSYMBOL_SIZE bytes, with the symbol's text starting
    // two bytes into each. The loop stops at the first one that ends in ".TF".
    for (int i = 0; i < nCount && future.empty(); ++i) {
        const std::string id = block + i * ZN_FINDSYMBOL_SIZE + 2;
        if (id.size() > 3 && id.compare(id.size() - 3, 3, ".TF") == 0)
            future = id;
    }
    // The symbol found is a copy in a std::string, so the block can be freed before it is used.
    ZNFreeBuffer(block);
    ASSERT_FALSE(future.empty());
    // Removing the three characters of ".TF" gives the name a report would carry.
    const CString trade = future.substr(0, future.size() - 3).c_str();
    EXPECT_EQ(CActReportNotifyWnd::ToTerminalSymbol(trade), future.c_str());
    EXPECT_EQ(CActReportNotifyWnd::ToTerminalSymbol("NOSUCH"), "NOSUCH") << "an unknown text stays";

    COrder spread;
    // Both legs name the same future, the first with trailing spaces that must not spoil the
    // lookup.
    ASSERT_TRUE(Parse(Report("2", 4,
                          {{1, "2"}, {10, trade + "  "}, {11, trade}, {12, "F"}, {15, "B"}, {16, "S"}, {19, "10"},
                              {20, "15"}, {22, "1"}}),
        spread));
    CString strSymbol;
    CString strName;
    // The first leg is stored as ConvertSymbol gives it for this deal, so the expected text is
    // made the same way. The second leg keeps the quote server's name as it is.
    COrderUtil::ConvertSymbol(future.c_str(), spread.m_nDeal, strSymbol, strName);
    EXPECT_EQ(spread.m_strSymbol, strSymbol) << "the first leg";
    EXPECT_EQ(spread.m_strSymbol2, future.c_str()) << "the second leg";
}
