// The futures and options match report on its page: the fills the trading
// service writes reach the grid by push, one query at a time; answers and
// notices of other handles or forms are ignored; the finance figures come
// from the query server only for users who see them, else the link to the
// transaction page shows; and an address hands over only an announced
// account.
#include "servers/ServerModules.h"
#include "trade/reports/ReportMatchViewFX.h"

#include "trade/reports/ReportFXOPTOI.h"

#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSQueryAccount.h"
#include "outside/ZKProxy2/ZKObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/simmarket/SimMsgRecords.h"
#include "outside/muTrade/OrderHelper.h"
#include "pages/document/muDoc.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecords.h"
#include "servers/MgrMsg.h"
#include "servers/MsgSymbol.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "tests/trade/reports/FakeTDF.h"
#include "tests/trade/reports/ReportPageFixture.h"
#include "tests/trade/reports/TradeUserSteps.h"

#include <gtest/gtest.h>

namespace {

// FillText writes the number 12345 with seven digits, which gives this same text. Change both
// together, or the fills belong to another account.
const char kAccount[] = "0012345";

// A fill as the trading service writes it: "11", the product, the lot
// kind, the account, the order number, the side, the condition, the
// symbol, the price in thousandths, the quantity, date and time, serial.
CString FillText(const char* pszOrderNo, char cSide, const char* pszSymbol, int nPrice, int nQty, const char* pszHead = "11")
{
    CString text;
    // Fields are found by position, so a changed width shifts everything behind it. The order
    // number is padded or cut to 5 characters and the symbol to 10; the side letter stands both
    // before the condition and after the symbol. A price of 17000.5 is passed as 17000500. With a
    // two-character head the text is 94 characters long.
    text.Format("%sF01%07d%-5.5s%c R0%-10.10s%c%010d%21s%04d%5s%s%08d", pszHead, 12345, pszOrderNo, cSide, pszSymbol,
        cSide, nPrice, "", nQty, "", "20261230093000", 1);
    return text;
}

// Joins the simulated market, the quote hub, the message manager and the message channel to one
// open page, so a record appended to the simulated server travels the whole way to the grid.
class ReportMatchFutOptWndTest : public CReportPageFixture {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        CReportPageFixture::SetUp();
        ASSERT_TRUE(m_hub.Init());
        reporttest::AnnounceTradeUser({ kAccount });
        // The hub needs its window before the next line can register that window for record
        // notices.
        ASSERT_TRUE(m_hub.Create(m_pFrame, 0xE901));
        GetMgrMsg()->AddNotifyWnd(ZKM_WM_NOTIFY, m_hub.GetSafeHwnd());
        // The trading service's channel tells the message manager of new records.
        if (GetMgrMsg()->GetSafeHwnd() == NULL) {
            // Created only when the shared manager has no window yet. TearDown does not destroy
            // it, so a later test can find it in place.
            ASSERT_TRUE(GetMgrMsg()->CreateEx(0, AfxRegisterWndClass(0), "msg", WS_POPUP, 0, 0, 0, 0, NULL, NULL));
        }
        // Comes after the window check because the channel is given that window's handle.
        ASSERT_TRUE(ZKMInit(GetMgrMsg()->GetSafeHwnd(), GetMgrMsg()));
        m_pView = OpenPage<CReportMatchViewFX>(RUNTIME_CLASS(CReportMatchViewFX), 900, 600);
        ASSERT_NE(m_pView, nullptr);
    }
    void TearDown() override
    {
        // Answers are cut off first and the channel is closed next, before the hub is
        // unregistered, the records are cleared and the page goes. The market ends last, as it was
        // started first.
        ZNMsgSetNotifyWnd(NULL);
        ZKFini();
        GetMgrMsg()->RemoveNotifyWnd(ZKM_WM_NOTIFY, m_hub.GetSafeHwnd());
        CSimMsgRecords::Get().Clear();
        reporttest::ForgetTradeServices();
        CReportPageFixture::TearDown();
        ZNFini();
    }

    CReportMatchFutOptWnd& Window() { return m_pView->GetReportWnd(); }
    // The account and the window for answers are set before the login message, because that
    // message makes the page send its requests. On return the first answers have been handled.
    void LogIn()
    {
        m_pFrame->SetQueryAccount(kAccount, "");
        ZNMsgSetNotifyWnd(Window().GetSafeHwnd());
        m_pFrame->SetQueryLoggedIn(TRUE);
        m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
        PumpUntilIdle();
    }
    int Rows() { return Window().GetReport().GetRecords()->GetCount(); }
    // Goes by record index, not by the row on screen, and checks no range, so make sure of Rows()
    // first.
    CString Cell(int nRow, int nItem)
    {
        return Window().GetReport().GetRecords()->GetAt(nRow)->GetItem(nItem)->GetCaption(nullptr);
    }
    // Returns the window's own answer: 1 when it acted on the notice, 0 when it ignored it. The
    // symbol lives on the stack, so the message must be sent, not posted. A given text becomes the
    // symbol's single new record, at index 0.
    LRESULT Notice(WPARAM nKind, const char* pszID, const CString& strLast = CString())
    {
        CMsgSymbol symbol(0, -1, pszID, kAccount, kAccount, 0);
        if (!strLast.IsEmpty()) {
            symbol.m_arRecords.Add(strLast);
            symbol.m_nFirst = 0;
            symbol.m_nCount = 1;
        }
        return Window().SendMessage(0x478, nKind, reinterpret_cast<LPARAM>(&symbol));
    }

    CReportMatchViewFX* m_pView = nullptr;
};

} // namespace

TEST(MatchFutOptFillTextTest, OnlyWholeFuturesFillTextsMakeFills)
{
    // Each refused text differs from the first in one point: the head, the side, the quantity or
    // the length. Cut to 70 characters it still holds the quantity, which ends at 67, but not the
    // date, time and serial.
    const struct {
        CString strText;
        BOOL bTaken;
    } cases[] = {
        { FillText("F0001", 'B', "TXFB6", 17000000, 2), TRUE },
        { FillText("F0001", 'B', "TXFB6", 17000000, 2, "10"), FALSE },
        { FillText("F0001", 'N', "TXFB6", 17000000, 2), FALSE },
        { FillText("F0001", 'B', "TXFB6", 17000000, 0), FALSE },
        { FillText("F0001", 'B', "TXFB6", 17000000, 2).Left(70), FALSE },
    };
    for (const auto& c : cases) {
        // A new helper for each case, so that no earlier fill can influence the answer.
        COrderHelper helper;
        EXPECT_EQ(helper.AddReportText(c.strText), c.bTaken) << c.strText;
    }
    COrderHelper helper;
    ASSERT_TRUE(helper.AddReportText(FillText("F0001", 'S', "TXFB6", 17100500, 1)));
    // Same order number and even the same serial, yet it counts as a second fill of one order.
    ASSERT_TRUE(helper.AddReportText(FillText("F0001", 'S', "TXFB6", 17200500, 3)));
    CGroupOrderVector orders;
    ASSERT_TRUE(helper.ViewLayoutAuthMatch(MUT_LAYOUT_BYTIME, 1, 0, orders));
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].fills.size(), 2u);
    EXPECT_EQ(orders[0].order.m_nMatchQty, 4);
    // The mean is weighted by quantity: (17100.5 + 51601.5) / 4 = 17175.5, where a plain mean
    // would be 17150.5.
    EXPECT_DOUBLE_EQ(orders[0].order.m_dMatchPrice, (17100.5 + 3 * 17200.5) / 4);
    EXPECT_EQ(orders[0].order.GetSide(), 'S');
}

// Through the stand-ins: the fills the trading service writes for the
// account reach the grid by push, without a query of the user's.
TEST_F(ReportMatchFutOptWndTest, FillsOfTheAccountReachTheGridByPush)
{
    // Appended before the login, so this is the fill already held when the page subscribes; the
    // second one below arrives afterwards.
    ZKSimAppendMsgRecord("RPTF", kAccount, FillText("F0001", 'B', "TXFB6", 17000000, 1));
    LogIn();
    EXPECT_STREQ(Window().GetFillRequest().MsgID, "RPTF");
    EXPECT_STREQ(Window().GetFillRequest().MsgKey, kAccount);
    EXPECT_STREQ(Window().GetHeaderRequest().szCodes, "Q011");
    ASSERT_EQ(Rows(), 1) << "the fill the pair held";
    EXPECT_EQ(Cell(0, 1), "F0001");

    ZKSimAppendMsgRecord("RPTF", kAccount, FillText("F0002", 'S', "TXFB6", 17010000, 2));
    // The message channel tells the record from its own thread.
    for (int i = 0; i < 200 && Rows() < 2; ++i) {
        // The push needs both the other thread's time and this thread's message loop, so the wait
        // alternates between them, for at least two seconds before it gives up.
        PumpUntilIdle();
        Sleep(10);
    }
    ASSERT_EQ(Rows(), 2) << "the new fill by push";
    EXPECT_EQ(Cell(1, 1), "F0002");
    // No handle and nothing pending: the rows did not come from a query.
    EXPECT_EQ(Window().GetFillQuery(), 0u);
    EXPECT_FALSE(Window().IsFillQueryPending());
}

TEST_F(ReportMatchFutOptWndTest, OneQueryAtATimeAndForeignAnswersAndNoticesAreIgnored)
{
    LogIn();
    EXPECT_EQ(Notice(2, "RPTF"), 1) << "a new record starts a query";
    EXPECT_TRUE(Window().IsFillQueryPending());
    EXPECT_EQ(Notice(3, "RPTF"), 0) << "none while one runs";
    // The second parameter carries the query handle. One that is not the window's own must leave
    // the running query pending.
    EXPECT_EQ(Window().SendMessage(ZNM_WM_QUERYREADY, 0, Window().GetFillQuery() + 77), 0) << "another handle";
    EXPECT_TRUE(Window().IsFillQueryPending());
    EXPECT_EQ(Notice(3, "9800", "99not a ready key"), 0) << "a notice not beginning 12";
    EXPECT_EQ(Window().SendMessage(VEX_WM_NOTIFY, 0, 987654), 1) << "the window's own message, no answer of its";
    // The query's own answer is handled only once messages are pumped; a pump further up would end
    // the query before the checks that need it running.
    PumpUntilIdle();
    EXPECT_FALSE(Window().IsFillQueryPending());
}

TEST_F(ReportMatchFutOptWndTest, TheFinanceFiguresOnlyForUsersWhoSeeThem)
{
    for (const char* pszExtra : { "", "ShowFutureFin=0" }) {
        SCOPED_TRACE(pszExtra);
        // The setting has to be loaded before the login, which decides on the requests. The checks
        // below follow the flag the frame reports, not the text set here.
        MUSSetUserExtra(pszExtra);
        m_pFrame->LoadSalesMenuType();
        const BOOL bFin = m_pFrame->IsShowFutureFin();
        LogIn();
        if (!bFin) {
            EXPECT_EQ(Window().GetHeaderQuery(), 0u) << "no query-server request without the figures";
        }
        // Just one of the two areas has room: the summary when the figures are shown, otherwise
        // the link.
        EXPECT_EQ(Window().GetLinkRect().IsRectEmpty(), bFin) << "the transaction link without them";
        EXPECT_EQ(Window().GetSummaryRect().IsRectEmpty(), !bFin);
        // Handed over directly, so the formatting is checked in both passes, even in one where the
        // window sent no request.
        TDFHeader_Q011 header {};
        header.adFigures[0] = 1234567;
        CFakeTDF answer(VEX_TDF_STATE_ASYNC_COMPLETE);
        answer.m_blocks.push_back(std::make_unique<CFakeBlock>("Q011", Bytes(header), std::string(), 0));
        Window().LoadHeaderAnswer(&answer);
        CString texts[6];
        BOOL negative[6] = {};
        ASSERT_TRUE(Window().FormatSummaryFigures(texts, negative));
        EXPECT_EQ(texts[0], "1,234,567");
        // Both passes use the same page, so report and login are cleared for the next pass to log
        // in afresh.
        m_pView->ResetReport();
        m_pFrame->SetQueryLoggedIn(FALSE);
    }

}

// The query login names the person by his securities account; both futures
// pages ask, and hear of, his futures account, not another person's.
TEST_F(ReportMatchFutOptWndTest, TheFuturesPagesAreTheQueryAccountHoldersFuturesAccount)
{
    reporttest::AnnounceTradePerson("u1", "0012346", "F0012346");
    // A second person, so that taking the wrong holder would show as F0099999.
    reporttest::AnnounceTradePerson("u2", "0099999", "F0099999");
    // Set by hand because LogIn() would put kAccount in its place.
    m_pFrame->SetQueryAccount("0012346", "");
    ZNMsgSetNotifyWnd(Window().GetSafeHwnd());
    m_pFrame->SetQueryLoggedIn(TRUE);
    m_pView->SendMessage(WM_QUERYLOGIN_SUCCEEDED, 0, 0);
    PumpUntilIdle();
    EXPECT_STREQ(Window().GetFillRequest().MsgKey, "F0012346");
    EXPECT_STREQ(Window().GetHeaderRequest().szAccount, "F0012346");
    // Opened after the login and sent no login message by the test, so it has to find the account
    // by itself.
    auto* pPositions = OpenPage<CReportFXOPTOI>(RUNTIME_CLASS(CReportFXOPTOI), 900, 600);
    ASSERT_NE(pPositions, nullptr);
    PumpUntilIdle();
    EXPECT_STREQ(pPositions->GetReportWnd().GetHeaderRequest().szAccount, "F0012346");
    EXPECT_STREQ(pPositions->GetReportWnd().GetMsgRequest().MsgKey, "F0012346") << "its ready notices too";
}

TEST_F(ReportMatchFutOptWndTest, AnAddressHandsOverOnlyAnAnnouncedAccount)
{
    // The account is found on either side of the comma; an address without a query gives an empty
    // text.
    const struct {
        const char* pszAddress;
        const char* pszAccount;
    } cases[] = {
        { "module://11?0012345,x", "0012345" },
        { "module://11?,0012345", "0012345" },
        { "module://11", "" },
    };
    for (const auto& c : cases) {
        CPageUrl url;
        url.Parse(c.pszAddress);
        EXPECT_EQ(CReportMatchViewFX::TakeAddressAccount(&url), c.pszAccount) << c.pszAddress;
        // Taking the account also empties the query, so the address cannot hand it over a second
        // time.
        EXPECT_EQ(url.GetQuery(), "") << c.pszAddress;
    }
    // SetUp announced kAccount alone, which makes the other number a stranger's.
    EXPECT_TRUE(MUSIsAnnouncedAccount(kAccount));
    EXPECT_FALSE(MUSIsAnnouncedAccount("0099999")) << "another user's account opens nothing";
}
