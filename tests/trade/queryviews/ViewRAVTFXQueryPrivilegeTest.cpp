// 帳戶權益 over the brokerage test service's ledger: the currencies of the
// view's setting, the day's equity page of the futures account reached
// through the shipped 期貨選擇權 tabs, the refresh timer asking only on
// its tab after a change; the request's currency field and the market's
// day, and a page without markup shown as written.
#include "trade/queryviews/edition/ViewRAVTFXQueryPrivilege.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muTrade/muTradeConstants.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class ViewRAVTFXQueryPrivilegeTest : public COrderDeskTest {
protected:
    std::string ServiceValues() const override
    {
        return "Currencies=NTD:台幣\nViewSettings=5216:::30:NTD,,UST\n";
    }
};

}

TEST(ViewRAVTFXQueryPrivilegeRequest, TheCurrencyIsCutToFiveBytesAtACharacter)
{
    const struct {
        const char* pszCode;
        const char* pszField;
        size_t nLength;
    } cases[] = {
        { "NTD", "NTD", 3 },
        { "ABCDE", "ABCDE", 5 },
        { "ABCDEFG", "ABCDE", 5 },
        { "台幣", "台", 3 },
        { "", "", 0 },
    };
    for (const auto& c : cases) {
        char szField[5];
        memset(szField, 'x', sizeof szField);
        CViewRAVTFXQueryPrivilege::PutCurrency(szField, c.pszCode);
        EXPECT_EQ(std::string(szField, c.nLength), c.pszField) << c.pszCode;
        for (size_t i = c.nLength; i < sizeof szField; ++i)
            EXPECT_EQ(szField[i], '\0') << c.pszCode << " " << i;
    }
    EXPECT_EQ(CViewRAVTFXQueryPrivilege::PageHtml("A & B > C\r\n"), "<pre>A &amp; B &gt; C\r\n</pre>");
    EXPECT_EQ(CViewRAVTFXQueryPrivilege::PageHtml("<p>x</p>"), "<p>x</p>");
}

TEST_F(ViewRAVTFXQueryPrivilegeTest, TheDaysEquityPageShowsForTheAccountItWasAskedFor)
{
    // The market's day, not the machine's, is the day asked for.
    ASSERT_TRUE(ZNSetServerTime(20261228, 100000));
    CMutView* pTradeView = OpenShippedTradeView("ZulFutOptEquityTabTest");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_TRUE(pTradeView->SetGroupDoc(1));
    pTradeView->SelectTab(4);
    auto* pView = dynamic_cast<CViewRAVTFXQueryPrivilege*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pView, nullptr) << "帳戶權益";
    ASSERT_EQ(pView->GetCurrencies().size(), 2u) << "an empty code is left out";
    EXPECT_EQ(pView->GetCurrencies()[0].second, CString("台幣"));
    EXPECT_EQ(pView->GetCurrencies()[1].second, CString("UST")) << "a currency not listed goes by its code";
    PumpUntilIdle();
    ASSERT_TRUE(pView->SelectAccountByID(kFutAccount, FALSE));
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    for (int i = 0; i < 1000 && pView->GetShownPage().Find(kFutAccount) < 0; ++i) {
        PumpUntilIdle();
        Sleep(10);
    }
    // Every figure under its caption in the terminal's language, in a table.
    const CString strPage = pView->GetShownPage();
    ASSERT_NE(strPage.Find(kFutAccount), -1) << strPage.GetString();
    for (const char* pszCaption : { "帳戶權益", "帳號", "幣別", "台幣", "帳戶餘額", "已出金", "保證金", "可用餘額", "<table" })
        EXPECT_NE(strPage.Find(pszCaption), -1) << pszCaption << "\n" << strPage.GetString();
    for (const char* pszEnglish : { "Account", "Balance", "Withdrawn", "Margin", "Available", "<pre>" })
        EXPECT_EQ(strPage.Find(pszEnglish), -1) << pszEnglish << "\n" << strPage.GetString();
    CBrokerSimRequest asked;
    for (const CBrokerSimRequest& request : m_session.Sim().GetRequests())
        if (request.strPage == "efEquity.aspx")
            asked = request;
    EXPECT_EQ(asked.Field("p1"), "NTD") << "the currency chosen";
    EXPECT_EQ(asked.Field("p0"), "20261228") << "the market's day as yyyymmdd";
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/futopt-equity");
    {
        // Right of the title controls, the view's gradient runs from the
        // trade colour 6 at the top towards colour 4, not the plain fill.
        CRect rcClient, rcPage;
        pView->GetClientRect(&rcClient);
        pView->GetPageWnd().GetWindowRect(&rcPage);
        pView->ScreenToClient(&rcPage);
        CClientDC dc(pView);
        const COLORREF top = dc.GetPixel(rcClient.right - 2, 0);
        const COLORREF low = dc.GetPixel(rcClient.right - 2, rcPage.top - 1);
        EXPECT_EQ(top, GetColor(6));
        for (int nShift : { 0, 8, 16 }) {
            const int nTop = (GetColor(6) >> nShift) & 0xFF, nBottom = (GetColor(4) >> nShift) & 0xFF;
            const int nLow = (low >> nShift) & 0xFF;
            EXPECT_TRUE(nLow >= std::min(nTop, nBottom) && nLow <= std::max(nTop, nBottom)) << nShift;
        }
    }

    // Another account chosen keeps the page; the held one is for its account.
    const CString strShown = pView->GetShownPage();
    EXPECT_FALSE(pView->SelectAccountByID("9801234", FALSE)) << "a securities account is not the view's";
    EXPECT_EQ(pView->GetShownPage(), strShown);

    // A new list marks the page changed; away from its tab the timer asks
    // nothing, shown again it asks once.
    pView->SendMessage(MUT_WM_LOGIN_NOTIFY, 8, 0);
    EXPECT_TRUE(pView->IsChanged());
    pTradeView->SelectTab(3);
    pView->SendMessage(WM_TIMER, TFXPRIVILEGE_TIMER, 0);
    EXPECT_TRUE(pView->IsChanged()) << "not asked away from its tab";
    pTradeView->SelectTab(4);
    pView->SendMessage(WM_TIMER, TFXPRIVILEGE_TIMER, 0);
    EXPECT_FALSE(pView->IsChanged()) << "asked";
}
