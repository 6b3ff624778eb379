// The financing report on its page: the query it sends for the query
// account, the rows and credit summary a complete answer gives, the live
// ratio of a position, the match summary that the message server's records
// feed, the messages of the states that are no answer, and the query login
// ending with its trade user.
#include "servers/ServerModules.h"
#include "trade/reports/ReportFinanceQueryView.h"

#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSSession.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKReportText.h"
#include "outside/simmarket/SimMsgRecords.h"
#include "outside/muTrade/CreditRecords.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportHyperlink.h"
#include "platform/kit/XTPReportPaintManager.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "quotedata/StockMgr.h"
#include "servers/MgrMsg.h"
#include "servers/MsgSymbol.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/trade/reports/FakeTDF.h"
#include "tests/trade/reports/TradeUserSteps.h"
#include "trade/reports/FinanceQueryRec.h"
#include "trade/reports/ReportMatchWnd.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace {

const char kAccount[] = "0012345";

TDFRecord_F023 Position(const char* pszSymbol, int nKind, int nQuantity, int nAmount1, int nAmount2)
{
    TDFRecord_F023 record {};
    std::strncpy(record.szSymbol, pszSymbol, sizeof record.szSymbol - 1);
    record.nKind = nKind;
    record.nQuantity = nQuantity;
    record.nDate = 20261229;
    record.dPrice = 50;
    record.nAmount1 = nAmount1;
    record.nAmount2 = nAmount2;
    record.dRatio = 166.67;
    return record;
}

class ReportFinanceQueryWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.StartSession("u1");
        }
        g_pStockMgr = &m_hub;
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
        m_pFrame->SetQueryAccount(kAccount, "");
        m_pView = static_cast<CReportFinanceQueryView*>(RUNTIME_CLASS(CReportFinanceQueryView)->CreateObject());
        ASSERT_TRUE(m_pView->CreateEx(0, nullptr, "page", WS_CHILD | WS_VISIBLE, 0, 0, 800, 600, m_pFrame->m_hWnd, nullptr));
    }
    void TearDown() override
    {
        ZNMsgSetNotifyWnd(NULL);
        CSimMsgRecords::Get().Clear();
        reporttest::ForgetTradeServices();
        m_pFrame->DestroyWindow();
        g_pStockMgr = NULL;
        {
            CMUSSession& session = CMUSSession::Get();
            std::lock_guard<std::mutex> guard(session.m_lock);
            session.EndSession();
        }
        CLanguagePackDesktop::TearDown();
    }

    CReportFinanceQueryWnd& Window() { return m_pView->GetReportWnd(); }

    CStockMgr m_hub;
    CMainFrame* m_pFrame = nullptr;
    CReportFinanceQueryView* m_pView = nullptr;
};

} // namespace

TEST_F(ReportFinanceQueryWndTest, AnAnswerGivesThePositionsAndTheCreditSummary)
{
    CString texts[8];
    int nStatus = 0;
    EXPECT_FALSE(Window().IsWindowVisible()) << "the login panel first";
    m_pFrame->SetQueryLoggedIn(TRUE);
    m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    ASSERT_TRUE(Window().IsWindowVisible());
    EXPECT_FALSE(m_pView->GetLoginPanel().IsWindowVisible());
    EXPECT_STREQ(Window().GetRequest().szAccount, kAccount);
    EXPECT_STREQ(Window().GetRequest().szCodes, "F031,F040,F023") << "the main window's sales-menu kind is 2";
    EXPECT_EQ(Window().GetRequest().nFlag, 0);
    ASSERT_NE(Window().GetDataKind(), nullptr);
    CXTPReportColumns* pColumns = Window().GetReport().GetColumns();
    ASSERT_EQ(pColumns->GetCount(), 9);
    EXPECT_STREQ(pColumns->GetAt(2)->GetCaption(), "數量(股)");
    ASSERT_TRUE(Window().FormatCreditSummary(texts, &nStatus) == FALSE || nStatus < 0) << "no credit data yet";

    CFakeTDF answer;
    TDFHeader_F031 summary { 1, 5000000, 4970000, 3000000, 2900000, 180.5, 30000, 100000 };
    answer.m_blocks.push_back(std::make_unique<CFakeBlock>("F031", Bytes(summary), std::string(), 0));
    answer.m_blocks.push_back(std::make_unique<CFakeBlock>("F023", std::string(),
        Bytes(Position("2454.TW", 5, 1000, 30000, 0)) + Bytes(Position("", 6, 1000, 1, 1))
            + Bytes(Position("2882.TW", 6, 2000, 90000, 100000)),
        static_cast<WORD>(sizeof(TDFRecord_F023))));
    Window().LoadAnswer(&answer);
    CXTPReportRecords* pRecords = Window().GetReport().GetRecords();
    ASSERT_EQ(pRecords->GetCount(), 2) << "a position without a symbol is skipped";
    auto* pFirst = DYNAMIC_DOWNCAST(CFinanceQueryPreRec, pRecords->GetAt(0));
    ASSERT_NE(pFirst, nullptr);
    EXPECT_EQ(pFirst->GetOrder()->GetOrderType(), 5);
    EXPECT_STREQ(pFirst->GetItem(1)->GetCaption(nullptr), "融資");
    EXPECT_STREQ(pFirst->GetItem(3)->GetCaption(nullptr), "2026/12/29");
    auto* pRatio = DYNAMIC_DOWNCAST(CXTPReportRecordItemNumber, pFirst->GetItem(6));
    ASSERT_NE(pRatio, nullptr);
    EXPECT_DOUBLE_EQ(pRatio->GetValue(), 166.67) << "the server's ratio";

    ASSERT_TRUE(Window().FormatCreditSummary(texts, &nStatus));
    EXPECT_EQ(nStatus, 1);
    EXPECT_STREQ(texts[1], "30,000 (100,000)") << "loans, then collateral";
    EXPECT_STREQ(texts[3], "5,000,000");
    EXPECT_STREQ(texts[4], "4,970,000");
    EXPECT_STREQ(texts[6], "3,000,000");
    EXPECT_STREQ(texts[7], "2,900,000");
    EXPECT_EQ(CString(texts[2]).Left(8), "180.50% ");

    EXPECT_EQ(Window().SendMessage(WM_REPORT_REFRESH, 0, 0), 0) << "no query server to send to";
    EXPECT_EQ(Window().GetReport().GetRecords()->GetCount(), 0);
    EXPECT_EQ(Window().GetRequest().nFlag, 1);
    EXPECT_EQ(Window().SendMessage(VEX_WM_NOTIFY, 0, 777), 0) << "no query of the window";
}

// A user without a "SalesMenu" value gets the detail kind, its quantities in lots.
TEST_F(ReportFinanceQueryWndTest, SalesMenuKindZeroShowsTheDetailsInLots)
{
    MUSSetUserExtra("");
    m_pFrame->LoadSalesMenuType();
    ASSERT_EQ(m_pFrame->GetSalesMenuType(), 0);
    m_pFrame->SetQueryLoggedIn(TRUE);
    m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    EXPECT_STREQ(Window().GetRequest().szCodes, "F031,F040,F024");
    CXTPReportColumns* pColumns = Window().GetReport().GetColumns();
    ASSERT_EQ(pColumns->GetCount(), 10);
    EXPECT_STREQ(pColumns->GetAt(2)->GetCaption(), "數量(張)");

    CFakeTDF answer;
    answer.m_blocks.push_back(std::make_unique<CFakeBlock>("F024", std::string(),
        Bytes(Position("2882.TW", 6, 2000, 90000, 100000)), static_cast<WORD>(sizeof(TDFRecord_F024))));
    Window().LoadAnswer(&answer);
    CXTPReportRecords* pRecords = Window().GetReport().GetRecords();
    ASSERT_EQ(pRecords->GetCount(), 1);
    auto* pRow = DYNAMIC_DOWNCAST(CFinanceDetailPreRec, pRecords->GetAt(0));
    ASSERT_NE(pRow, nullptr);
    EXPECT_STREQ(pRow->GetItem(2)->GetCaption(nullptr), "2") << "2,000 shares are two lots";
    EXPECT_STREQ(pRow->GetItem(3)->GetCaption(nullptr), "50.00") << "the fill price";
}

TEST_F(ReportFinanceQueryWndTest, TheMessageServersFillsFeedTheMatchSummaryAlone)
{
    m_pFrame->SetQueryLoggedIn(TRUE);
    m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    ZNMsgSetNotifyWnd(Window().GetSafeHwnd());
    const CString strMsgID = Window().GetMsgRequest().MsgID;
    ASSERT_FALSE(strMsgID.IsEmpty()) << "the query server's own entry";
    EXPECT_STREQ(Window().GetMsgRequest().MsgKey, kAccount);
    CString strFill = ZKPReportHeader(strMsgID, kAccount);
    ZKPAppendReportItem(strFill, ZKM_RPT_STATUS, ZKM_RPT_FILLED);
    ZKPAppendReportItem(strFill, ZKM_RPT_ORDERNO, "A001");
    ZKPAppendReportItem(strFill, ZKM_RPT_SIDE, "B");
    ZKPAppendReportItem(strFill, ZKM_RPT_SYMBOL, "2330");
    ZKPAppendReportItem(strFill, ZKM_RPT_PRICE, "500");
    ZKPAppendReportItem(strFill, ZKM_RPT_QUANTITY, "1000");
    CStringArray records;
    records.Add(strFill);
    ZKSimSetMsgRecords(strMsgID, kAccount, CSimMsgRecords::kDefaultRecordLength, records);

    CMsgSymbol other(0, -1, strMsgID, "0099999", "0099999", 0);
    EXPECT_EQ(Window().SendMessage(WM_ZUL_MESSAGEDATA, 3, reinterpret_cast<LPARAM>(&other)), 0) << "another account";
    CMsgSymbol own(0, -1, strMsgID, kAccount, kAccount, 0);
    ASSERT_EQ(m_pView->SendMessage(WM_ZUL_MESSAGEDATA, 3, reinterpret_cast<LPARAM>(&own)), 1) << "through the page";
    EXPECT_NE(Window().GetMsgQueryHandle(), 0u);
    PumpUntilIdle();
    EXPECT_EQ(Window().GetMsgQueryHandle(), 0u);
    CAuthMatchSummary summary;
    ASSERT_TRUE(Window().GetHelper().AuthMatchCalcSummary(summary));
    EXPECT_EQ(summary.w1, 1000) << "the bought shares";
    EXPECT_EQ(summary.w3, 1) << "in one fill";
    EXPECT_EQ(Window().GetReport().GetRecords()->GetCount(), 0) << "the fills are no positions";

    Window().RecalcLayout(CRect(0, 0, 800, 600));
    CRect rcReport;
    Window().GetReport().GetWindowRect(rcReport);
    Window().ScreenToClient(rcReport);
    EXPECT_LE(rcReport.bottom, Window().GetSummaryRect().top) << "the summary band is under the grid";
    EXPECT_GT(Window().GetSummaryRect().Height(), 0);
    EXPECT_LE(Window().GetSummaryRect().bottom, 598);
}

// The financing page lets go of an ended query login as the match page does.
TEST_F(ReportFinanceQueryWndTest, TheQueryLoginEndsWithItsTradeUser)
{
    for (const reporttest::CUserLeaving& leaving : reporttest::kUserLeavings) {
        SCOPED_TRACE(leaving.pszName);
        reporttest::AnnounceTradeUser({ kAccount });
        m_pView->GetLoginPanel().GetDlgItem(IDC_QUERYLOGIN_ACCOUNT)->SetWindowText(kAccount);
        m_pFrame->SetQueryAccount(kAccount, "pw1234");
        m_pFrame->SetQueryLoggedIn(TRUE);
        m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
        const CString strMsgID = Window().GetMsgRequest().MsgID;
        ASSERT_FALSE(strMsgID.IsEmpty());
        ASSERT_NE(GetMgrMsg()->GetMsgSymbol(strMsgID, kAccount), nullptr);

        leaving.pfnLeave(m_pFrame);
        EXPECT_FALSE(m_pFrame->IsQueryLoggedIn());
        EXPECT_TRUE(m_pView->GetLoginPanel().IsWindowVisible());
        EXPECT_FALSE(Window().IsWindowVisible());
        CString strField;
        m_pView->GetLoginPanel().GetDlgItem(IDC_QUERYLOGIN_ACCOUNT)->GetWindowText(strField);
        EXPECT_EQ(strField, "");
        EXPECT_STREQ(Window().GetRequest().szAccount, "");
        EXPECT_EQ(GetMgrMsg()->GetMsgSymbol(strMsgID, kAccount), nullptr) << "the pair is released";
    }
}

TEST(FinanceQueryRecTest, TheLiveRatioOfEachKind)
{
    struct Case {
        int nKind;
        int nQuantity;
        double dPrice;
        double dAmount1;
        double dAmount2;
        double dRatio;
    };
    const Case cases[] = {
        { 5, 2000, 25.5, 30000, 0, 170 },
        { 5, 2000, 25.5, 0, 0, 0 },
        { 6, 1000, 60, 40000, 45000, 8500.0 / 60 },
        { 6, 1000, 0, 40000, 45000, 0 },
        { 0, 1000, 60, 40000, 45000, 0 },
        { 5, 2000, 50, 80000, 0, 125 },
        { 6, 1000, 40, 30000, 20000, 125 },
    };
    for (const Case& c : cases) {
        CCredit credit;
        credit.strSymbol = "2330.TW";
        credit.nKind = c.nKind;
        credit.nQuantity = c.nQuantity;
        credit.dAmount1 = c.dAmount1;
        credit.dAmount2 = c.dAmount2;
        COrder order;
        ASSERT_TRUE(order.ImportOrder(credit));
        EXPECT_NEAR(CFinanceQueryRec::CalcRatio(order, c.dPrice), c.dRatio, 1e-9) << c.nKind << " " << c.dPrice;
    }
    COrder order;
    EXPECT_FALSE(order.ImportOrder(CCredit())) << "no symbol";
}

class FinanceQueryRowTest : public CLanguagePackDesktop { };

TEST_F(FinanceQueryRowTest, RowsWithoutAPriceOrAKindOrADate)
{
    struct Case {
        int nKind;
        int nDate;
        const char* pszKind;
        const char* pszDate;
        int nColor;
    };
    const Case cases[] = {
        { 5, 20261229, "融資", "2026/12/29", 165 },
        { 6, 0, "融券", "--", 166 },
        { 3, 20261229, "", "2026/12/29", 1 },
    };
    auto pColors = std::make_shared<CReportColorScheme>();
    for (const Case& c : cases) {
        CCredit credit;
        credit.strSymbol = "2330";
        credit.nKind = c.nKind;
        credit.nQuantity = 1000;
        credit.dAmount1 = 30000;
        credit.dAmount2 = 20000;
        credit.dPrice = 41.5;
        credit.nDate = c.nDate;
        credit.dRatio = 132.5;
        COrder order;
        ASSERT_TRUE(order.ImportOrder(credit));
        CFinanceDetailPreRec row(&order, nullptr, pColors, 2);
        ASSERT_EQ(row.GetItemCount(), 10);
        EXPECT_STREQ(row.GetItem(0)->GetCaption(nullptr), "2330") << "no exchange part, no key: the ID";
        EXPECT_STREQ(row.GetItem(1)->GetCaption(nullptr), c.pszKind);
        EXPECT_STREQ(row.GetItem(2)->GetCaption(nullptr), "1,000");
        EXPECT_STREQ(row.GetItem(3)->GetCaption(nullptr), "41.50");
        EXPECT_STREQ(row.GetItem(4)->GetCaption(nullptr), c.pszDate);
        EXPECT_STREQ(row.GetItem(7)->GetCaption(nullptr), "132.50%");
        EXPECT_STREQ(row.GetItem(8)->GetCaption(nullptr), "") << "no price, no ratio";
        EXPECT_STREQ(row.GetItem(9)->GetCaption(nullptr), "--");
        CXTPReportRow shown;
        EXPECT_EQ(row.GetItemTextColor(row.GetItem(5), &shown, RGB(1, 2, 3)), pColors->GetColor(c.nColor)) << c.nKind;
        EXPECT_EQ(row.GetItemTextColor(row.GetItem(5), nullptr, RGB(1, 2, 3)), RGB(1, 2, 3));
        EXPECT_EQ(row.GetRowBackColor(TRUE), pColors->GetColor(163));
    }
}

TEST(FinanceQueryRecTest, ALinkIsDrawnInItsCellsColourAndNoRowShowsSelected)
{
    CCredit credit;
    credit.strSymbol = "2330";
    credit.nKind = MUT_CREDIT_FINANCING;
    COrder order;
    ASSERT_TRUE(order.ImportOrder(credit));
    auto pColors = std::make_shared<CReportColorScheme>();
    CFinanceQueryPreRec row(&order, nullptr, pColors, 2);
    row.GetItem(0)->AddHyperlink(new CXTPReportHyperlink(0, 4));
    CXTPReportControl control;
    CXTPReportRow shown;
    shown.InitRow(&control, &row);
    shown.SetSelected(TRUE);
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pControl = &control;
    args.pRow = &shown;
    args.pItem = row.GetItem(0);
    XTP_REPORTRECORDITEM_METRICS metrics;
    row.GetItemMetrics(&args, &metrics);
    EXPECT_FALSE(shown.IsSelected());
    EXPECT_EQ(metrics.clrForeground, pColors->GetColor(165));
    EXPECT_EQ(static_cast<COLORREF>(control.GetPaintManager()->m_clrHyper), pColors->GetColor(165));
}

TEST(ReportFinanceQueryViewTest, StatesThatAreNoAnswerHaveTheirMessages)
{
    const std::pair<int, UINT> cases[] = { { 6, 0 }, { 7, 50300 }, { 8, 50301 }, { 9, 50302 }, { 10, 57604 },
        { 11, 0 }, { 12, 50303 } };
    for (const auto& c : cases)
        EXPECT_EQ(CReportFinanceQueryView::QueryErrorMessage(c.first), c.second) << c.first;
    CRuntimeClass* pClass = CRuntimeClass::FromName("CReportFinanceQueryView");
    ASSERT_NE(pClass, nullptr) << "module 10's page";
    EXPECT_TRUE(pClass->IsDerivedFrom(RUNTIME_CLASS(CReportViewBase)));
}
