// The futures currency-transfer view from the shipped 期權帳務 tabs: its
// panel fills the view below the marker and is emptied, and stays empty,
// when the connection goes; its query button asks nothing; the accounts it
// takes by kind.
#include "trade/views/ViewFutoptCurrencyTran.h"

#include "outside/muUI/MUHtmlCtrl.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"

#include <gtest/gtest.h>

namespace {

// ShowAccountsPage takes the place first and the tab second; both are positions in the shipped
// layout and have to follow it when pages move.
const int kFutOptAccountsTab = 5;
const int kCurrencyTranPlace = 6;

class ViewFutoptCurrencyTranTest : public COrderDeskTest {
protected:
    // Whether the panel's page holds the text.
    static bool PanelHolds(CViewFutoptCurrencyTran* pView, LPCTSTR pszText)
    {
        // A panel without an HTML control counts as not holding the text, so a lookup made after
        // the page is gone gives false instead of failing.
        CMUHtmlCtrl* pHtml = pView->GetPanel().GetHtmlCtrl();
        return pHtml != nullptr && pHtml->GetSource().Find(pszText) != -1;
    }
};

}

TEST(ViewFutoptCurrencyTranAccounts, OnlyAccountKindsZeroOneAndFourAreTaken)
{
    CViewFutoptCurrencyTran view;
    // The loop goes one past the highest kind taken, so 2, 3 and 5 are the refusals checked beside
    // 0, 1 and 4.
    for (int nType = 0; nType <= 5; ++nType) {
        TSAccountRecord account;
        account.m_nType = nType;
        EXPECT_EQ(view.AcceptAccount(&account), nType == 0 || nType == 1 || nType == 4) << nType;
    }
    EXPECT_FALSE(view.AcceptAccount(nullptr));
}

TEST_F(ViewFutoptCurrencyTranTest, ThePanelFillsTheBodyAndIsEmptiedWhenTheConnectionGoes)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulCurrencyTranTabTest");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_TRUE(pTradeView->SetGroupDoc(1));
    auto* pView = ShowAccountsPage<CViewFutoptCurrencyTran>(pTradeView, kCurrencyTranPlace, kFutOptAccountsTab);
    ASSERT_NE(pView, nullptr) << "外幣轉帳 from the shipped layout";
    // Pending messages are worked off first, so that the title and the rectangles below are read
    // from a settled layout.
    PumpUntilIdle();
    CString strTitle;
    pView->GetDlgItem(VIEWTITLE_TITLE_ID)->GetWindowText(strTitle);
    EXPECT_EQ(strTitle, CStrUtil::LoadResourceString(37323));
    EXPECT_FALSE(pView->GetDlgItem(VIEWTITLE_COMBO_ID)->IsWindowVisible()) << "no account choice";
    ASSERT_EQ(pView->GetPanel().GetDlgCtrlID(), VIEWCURRENCYTRAN_PANEL_ID);
    CRect rcView;
    pView->GetClientRect(&rcView);
    CRect rcBody;
    pView->GetDlgItem(VIEWCURRENCYTRAN_BODY_ID)->GetWindowRect(&rcBody);
    pView->ScreenToClient(&rcBody);
    CRect rcPanel;
    pView->GetPanel().GetWindowRect(&rcPanel);
    pView->ScreenToClient(&rcPanel);
    // Only the top comes from the marker; the left, right and bottom are those of the view's
    // client area, whatever the marker's own width.
    EXPECT_EQ(rcPanel, CRect(0, rcBody.top, rcView.right, rcView.bottom)) << "from the marker to the bottom, full width";

    // The page gets a known text, so that a query answered by new content would show as its loss.
    pView->GetPanel().SetHTML("<p>transfer</p>");
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    PumpUntilIdle();
    EXPECT_TRUE(PanelHolds(pView, "transfer")) << "the query button asks nothing";
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/currency-tran");

    const CString strTSID = DealMgr()->GetActServiceTSID();
    pView->OnTradeConnChanged(strTSID, FALSE);
    EXPECT_FALSE(PanelHolds(pView, "transfer")) << "emptied as the connection goes";
    // The reconnect uses the same TSID, and the pump gives any refill it might post the chance to
    // arrive before the check.
    pView->OnTradeConnChanged(strTSID, TRUE);
    PumpUntilIdle();
    EXPECT_FALSE(PanelHolds(pView, "transfer")) << "not filled again by itself";
}
