// 期權買賣報告書 over the brokerage test service's ledger: the month list
// across a new year with its padding, the day's earliest date, and the
// shipped 期權帳務 tab showing the market's month's report of the futures
// account, then its day's; without a refresh interval another view's query
// asks nothing.
#include "trade/othereditions/ViewKORTFXQueryReport.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Passed in place of ShowAccountsPage's default tab 8, which belongs to the securities group.
const int kFutOptAccountsTab = 5;
const int kReportPlace = 3;

class ViewKORTFXQueryReportTest : public COrderDeskTest {
protected:
    // Gives up after 1000 rounds of at least 10 ms, about ten seconds. Both conditions matter: the
    // text shows the wanted page is there, and the pending count shows no answer is still due that
    // could replace it. Choose a text the page does not already show, or the wait can end on the
    // old one.
    bool WaitForPage(CViewKORTFXQueryReport* pView, const CString& strPart)
    {
        for (int i = 0; i < 1000; ++i) {
            PumpUntilIdle();
            if (pView->GetShownPage().Find(strPart) >= 0 && pView->GetPendingCount() == 0)
                return true;
            Sleep(10);
        }
        return false;
    }
    // Each match overwrites the one before, so the newest request for the report page is returned,
    // or a default one if there was none.
    CBrokerSimRequest LastReportRequest()
    {
        CBrokerSimRequest asked;
        for (const CBrokerSimRequest& request : m_session.Sim().GetRequests())
            if (request.strPage == "efReport3.aspx")
                asked = request;
        return asked;
    }
};

// The month comes in as text, so the tests spell out the expected padding instead of computing it
// the way the view does.
CString MonthText(int nYear, const char* pszMonth)
{
    CString strText;
    strText.Format(CStrUtil::LoadResourceString(62007), nYear, pszMonth);
    return strText;
}

}

TEST(KORTFXQueryReportDates, JanuaryReachesBackIntoTheYearBeforeAndTheDayStartsOnAFirst)
{
    // Asking for 3 months back gives four entries, the current month first. From January 2027 the
    // next one is 202612, so the year has to drop with the month.
    const auto entries = CViewKORTFXQueryReport::MonthEntries(COleDateTime(2027, 1, 15, 0, 0, 0), 3);
    ASSERT_EQ(entries.size(), 4u);
    const int months[] = { 202701, 202612, 202611, 202610 };
    for (size_t i = 0; i < entries.size(); ++i)
        EXPECT_EQ(entries[i].second, months[i]);
    EXPECT_EQ(entries[0].first, MonthText(2027, "  1")) << "padded to three below 10";
    EXPECT_EQ(entries[1].first, MonthText(2026, "12"));
    EXPECT_EQ(entries[3].first, MonthText(2026, "10"));

    // The start is the first day of the month three months back. From 31 May that is 1 February;
    // keeping the day would give 31 February, which does not exist. From 31 January it crosses
    // into October of the year before.
    const struct {
        COleDateTime today;
        COleDateTime start;
    } cases[] = {
        { COleDateTime(2027, 5, 31, 0, 0, 0), COleDateTime(2027, 2, 1, 0, 0, 0) },
        { COleDateTime(2027, 1, 31, 0, 0, 0), COleDateTime(2026, 10, 1, 0, 0, 0) },
        { COleDateTime(2027, 3, 1, 0, 0, 0), COleDateTime(2026, 12, 1, 0, 0, 0) },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CViewKORTFXQueryReport::RangeStart(c.today, 3), c.start) << c.today.Format("%Y%m%d").GetString();
}

TEST_F(ViewKORTFXQueryReportTest, TheShippedTabShowsTheMonthsReportThenADays)
{
    // The months and the day are the market's, not the machine's.
    ASSERT_TRUE(ZNSetServerTime(20261228, 100000));
    // Opened only after the server time is set, since the view's month list and day picker take
    // their dates from it.
    CMutView* pTradeView = OpenShippedTradeView("ZulKORTFXReportTabTest");
    ASSERT_NE(pTradeView, nullptr);
    // Tab numbers count within a group, so the group is switched before ShowAccountsPage selects
    // tab 5.
    ASSERT_TRUE(pTradeView->SetGroupDoc(1));
    auto* pView = ShowAccountsPage<CViewKORTFXQueryReport>(pTradeView, kReportPlace, kFutOptAccountsTab);
    ASSERT_NE(pView, nullptr) << "期權買賣報告書 from the shipped layout";
    PumpUntilIdle();
    ASSERT_TRUE(pView->SelectAccountByID(kFutAccount, FALSE));
    EXPECT_EQ(pView->GetMonthCombo().GetCount(), 4);
    EXPECT_FALSE(pView->GetDlgItem(VIEWTITLE_START_DATE_ID)->IsWindowVisible()) << "by month: the month list";

    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    ASSERT_TRUE(WaitForPage(pView, kFutAccount)) << pView->GetShownPage().GetString();
    const CString strMonth = "202612";
    EXPECT_EQ(LastReportRequest().Field("p0"), "1");
    EXPECT_EQ(LastReportRequest().Field("p1"), std::string(strMonth.GetString()));
    // The request carries the month as 202612, while the page prints it as 2026/12.
    EXPECT_NE(pView->GetShownPage().Find(strMonth.Left(4) + "/" + strMonth.Mid(4)), -1);
    for (const char* pszCaption : { "月對帳單", "帳號", "帳戶餘額", "已出金", "保證金", "可用餘額" })
        EXPECT_NE(pView->GetShownPage().Find(pszCaption), -1) << pszCaption;
    // The captions have to appear in Chinese only, so the English ones must be absent.
    for (const char* pszEnglish : { "Balance", "Withdrawn", "Margin", "Available" })
        EXPECT_EQ(pView->GetShownPage().Find(pszEnglish), -1) << pszEnglish;
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/kor-tfx-report");

    // Without a refresh interval another view's query asks nothing.
    const size_t nAsked = m_session.Sim().GetRequestCount();
    pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    // Pumped first, so that a query set off by the message would have reached the service before
    // the counts are compared.
    PumpUntilIdle();
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nAsked);

    pView->GetKindCombo().SetCurSel(1);
    // SetCurSel alone does not notify the view. The message carries the combo box's handle, as a
    // real selection change does.
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(KORTFXREPORT_KIND_ID, CBN_SELCHANGE),
        reinterpret_cast<LPARAM>(pView->GetKindCombo().m_hWnd));
    EXPECT_TRUE(pView->GetDlgItem(VIEWTITLE_START_DATE_ID)->IsWindowVisible()) << "by day: the day";
    EXPECT_FALSE(pView->GetMonthCombo().IsWindowVisible());
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    const CString strDay = "2026/12/28";
    ASSERT_TRUE(WaitForPage(pView, strDay)) << pView->GetShownPage().GetString();
    // p0 tells the two reports apart, "1" for a month and "0" for a day, and p1 changes with it
    // from six digits to eight.
    EXPECT_EQ(LastReportRequest().Field("p0"), "0");
    EXPECT_EQ(LastReportRequest().Field("p1"), "20261228") << "the day picker starts on the market's day";
    pTradeView->DestroyWindow();
}
