// 線上出金 over the brokerage test service's ledger: a query asks the bank
// accounts and amounts, then the applications; 10,000 NTD applied for,
// confirmed, signed and listed with 取消, then cancelled, the amount back
// where it was; a confirmation cancelled sends nothing; the amount checks
// and the bank chooser.
#include "trade/editions/ViewRAVFutOptPanApply.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/RUVUidList.h"
#include "trade/ViewStateStore.h"
#include "trade/editions/WithdrawConfirmDlg.h"
#include "trade/records/FutOptFXPanApplyWithdrawRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Drives the withdrawal page in a full trade workspace and checks it against the simulator's own
// ledger, so the view is not measured by its own figures. OpenView comes first and leaves the page
// on the futures account. Query then starts the two requests, and WaitForGrids pumps until their
// answers stand in the grids. Available works out from the ledger what is left. The two plain
// tests before the fixture's tests need no desktop: they call the amount checks and build the
// currency row directly.
class ViewRAVFutOptPanApplyTest : public COrderDeskTest {
protected:
    CViewRAVFutOptPanApply* OpenView()
    {
        // The workspace comes up on group 0, while the withdrawal page belongs to group 1, hence
        // the second SetGroupDoc. A failure in either gives null before m_pTradeView is set.
        CMutView* pTradeView = OpenShippedTradeView("ZulFutOptWithdrawTabTest");
        if (pTradeView == nullptr || !pTradeView->SetGroupDoc(1))
            return nullptr;
        m_pTradeView = pTradeView;
        // The trade login leaves the identity it signed in with.
        ZKP_ACCOUNT_INFO account {};
        DealMgr()->GetTSObject()->GetAccount(0, &account);
        // Filed under the active service's TSID, and before the page below is made, so that the
        // page finds it from its first use on.
        GetRUVUidList()->AddIfMissing(DealMgr()->GetActServiceTSID())->m_strCurUID
            = ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE);
        auto* pView = ShowAccountsPage<CViewRAVFutOptPanApply>(pTradeView, 1, 5);
        PumpUntilIdle();
        // The recording is set up again once the page stands. The application test then expects
        // exactly two boxes, its own two refusals.
        CBrokerSimTradeSession::RecordBoxes();
        // Available reads the ledger of kFutAccount, so a page left on another account would be
        // compared with the wrong balance; null is returned instead.
        return pView != nullptr && pView->SelectAccountByID(kFutAccount, FALSE) ? pView : nullptr;
    }
    // Pumps until the grids hold nApply and nWithdraw rows and the query
    // button is free again, for at most ten seconds.
    bool WaitForGrids(CViewRAVFutOptPanApply* pView, int nApply, int nWithdraw)
    {
        // 1000 rounds of 10 ms make the ten seconds. The row counts alone are not enough: after a
        // cancellation the grids already hold 1 and 1, and the pending count tells old rows from a
        // finished query.
        for (int i = 0; i < 1000; ++i) {
            PumpUntilIdle();
            if (pView->GetApplyReport()->GetRecords()->GetCount() == nApply
                && pView->GetReport()->GetRecords()->GetCount() == nWithdraw && pView->GetPendingCount() == 0)
                return true;
            Sleep(10);
        }
        return false;
    }
    // SendMessage returns after the handler has run, so the requests are out by then, but their
    // rows appear only while the caller pumps.
    static void Query(CWnd* pView) { pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0); }
    long long Available()
    {
        // An open withdrawal of 10,000 leaves kBalance - 10000; once cancelled it is skipped, and
        // the full balance counts again.
        long long nLeft = CBrokerSimLedger::kBalance;
        for (const CBrokerSimLedger::Withdrawal& withdrawal : m_session.Sim().GetWithdrawals(kFutAccount))
            if (!withdrawal.bCancelled)
                nLeft -= withdrawal.nAmount;
        return nLeft;
    }

    CMutView* m_pTradeView = nullptr;
};

}

TEST(ViewRAVFutOptPanApplyAmounts, AnAmountIsCheckedInCentsAgainstWhatMayBeWithdrawn)
{
    // The limit itself may be withdrawn: 1000 of 1000 passes, one cent more does not. A fraction
    // is unreadable where the currency has 0 decimals. The last amount is well below the 1e15
    // available, so its length alone refuses it.
    const struct {
        double dAmount;
        double dAvailable;
        int nDecimals;
        CWithdrawCheck check;
    } cases[] = {
        { 0, 1000, 0, CWithdrawCheck::Zero },
        { 1000.01, 1000, 2, CWithdrawCheck::AboveAvailable },
        { 1000, 1000, 0, CWithdrawCheck::Ok },
        { 10.5, 1000, 0, CWithdrawCheck::Unreadable },
        { 10.25, 1000, 2, CWithdrawCheck::Ok },
        { 123456789012.5, 1e15, 2, CWithdrawCheck::TooLong },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CViewRAVFutOptPanApply::CheckAmount(c.dAmount, c.dAvailable, c.nDecimals), c.check) << c.dAmount;
    // The result is in cents whatever the decimals: 1,000.07 gives 1000 * 100 + 7, and 12 without
    // decimals still gives 1200. The second argument limits which fractions are accepted.
    EXPECT_EQ(CViewRAVFutOptPanApply::ParseCents("1,000.07", 2), 100007);
    EXPECT_EQ(CViewRAVFutOptPanApply::ParseCents("12", 0), 1200);
    // Bad text gives no value rather than 0, which keeps it apart from an amount of zero.
    for (const char* pszText : { "", "-5", "1.234", "1.2.3", "12a" })
        EXPECT_FALSE(CViewRAVFutOptPanApply::ParseCents(pszText, 2).has_value()) << pszText;
    EXPECT_FALSE(CViewRAVFutOptPanApply::ParseCents("1.5", 0).has_value()) << "NTD takes no cents";
}

TEST(ViewRAVFutOptPanApplyAmounts, ABankAccountOfBothCurrenciesIsOfferedInBoth)
{
    // The key is a pair of texts. Joined by a dash, they form the caption expected for the UST row
    // below, while the NTD row shows the bank's given name.
    CWithdrawBankMap banks;
    banks[{ "8120012", "001" }] = CWithdrawBank { { "NTD", "UST" }, "" };
    banks[{ "0040037", "037" }] = CWithdrawBank { { "NTD" }, "BANK" };
    // NTD finds two accounts, so the cell can be edited, and it starts on 0040037 although that
    // was added second. UST finds one and leaves nothing to choose. JPY finds none.
    const struct {
        const char* pszCurrency;
        const char* pszCaption;
        int nLinks;
        BOOL bEditable;
    } cases[] = {
        { "NTD", "BANK", 1, TRUE },
        { "UST", "8120012-001", 1, FALSE },
        { "JPY", "", 0, FALSE },
    };
    for (const auto& c : cases) {
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_strCurrency = c.pszCurrency;
        auto* pLinks = new CRowCmdLinkArray;
        // One apply link goes in each time, so a count of 0 afterwards means the row took it out
        // because no bank account fits.
        pLinks->Add(new CRowCmdLink(FXAMOUNT_CMD_APPLY, 7, TRUE));
        CRAVFutOptTFXPanApplyAmountRec row(std::move(pOrder), pLinks, banks);
        auto* pBank = dynamic_cast<CMutRecItemCombo*>(row.GetItem(FXAMOUNT_COL_BANK));
        ASSERT_NE(pBank, nullptr);
        EXPECT_EQ(pBank->GetCaption(nullptr), CString(c.pszCaption)) << c.pszCurrency;
        EXPECT_EQ(pBank->IsComboEditable(), c.bEditable) << c.pszCurrency;
        auto* pButtons = dynamic_cast<CMutRecItemButtons*>(row.GetItem(FXAMOUNT_COL_COMMAND));
        EXPECT_EQ(pButtons->GetLinks()->GetSize(), c.nLinks) << c.pszCurrency;
        // The order carries the first key part of the chosen account in m_strSymbol. The caption's
        // first letter tells which account that must be: BANK belongs to 0040037.
        EXPECT_EQ(row.GetOrder()->m_strSymbol, CString(c.nLinks > 0 ? (c.pszCaption[0] == 'B' ? "0040037" : "8120012") : ""));
        delete row.GetOrder();
    }
    EXPECT_EQ(CRAVFutOptTFXPanApplyAmountRec::AmountDecimals("NTD"), 0);
    EXPECT_EQ(CRAVFutOptTFXPanApplyAmountRec::AmountDecimals("UST"), 2);
    // -1 marks a currency without a known number of decimals, which 0 could not do because NTD
    // uses it.
    EXPECT_EQ(CRAVFutOptTFXPanApplyAmountRec::AmountDecimals("JPY"), -1);
}

TEST_F(ViewRAVFutOptPanApplyTest, AnApplicationIsConfirmedListedAndCancelled)
{
    CViewRAVFutOptPanApply* pView = OpenView();
    ASSERT_NE(pView, nullptr) << "線上出金";
    EXPECT_EQ(pView->GetPhase(), 1);
    const long long nStart = Available();
    Query(pView);
    ASSERT_TRUE(WaitForGrids(pView, 1, 0)) << "the currency row, then no application yet";
    EXPECT_EQ(pView->GetPhase(), 1) << "the bank accounts, then the applications";
    EXPECT_EQ(pView->GetBanks().size(), 2u);
    CXTPReportRecord* pRow = pView->GetApplyReport()->GetRecords()->GetAt(0);
    // The row's order holds both amounts: m_dPrice is what may be withdrawn, m_dPrice2 what the
    // user enters.
    COrder* pOrder = dynamic_cast<CStockTradeRec*>(pRow)->GetOrder();
    EXPECT_DOUBLE_EQ(pOrder->m_dPrice, static_cast<double>(nStart));

    zultest::CDialogRun run;
    // These two calls run outside run.Run because a refused amount must return before a dialog
    // opens.
    pOrder->m_dPrice2 = 0;
    EXPECT_EQ(pView->Apply(pRow), -1);
    pOrder->m_dPrice2 = static_cast<double>(nStart) + 1;
    EXPECT_EQ(pView->Apply(pRow), -1) << "no dialog for what the account cannot cover";
    ASSERT_EQ(CBrokerSimTradeSession::Boxes().size(), 2u);
    EXPECT_NE(CBrokerSimTradeSession::Boxes()[0].find("不可為 0"), std::string::npos);
    EXPECT_NE(CBrokerSimTradeSession::Boxes()[1].find("超過"), std::string::npos);

    pOrder->m_dPrice2 = 10000;
    // Counted after the refusals, so the comparison below covers the cancelled confirmation alone.
    const size_t nAsked = m_session.Sim().GetRequestCount();
    EXPECT_EQ(run.Run([&] { return pView->Apply(pRow); }, [](HWND hDlg) { ::SendMessage(hDlg, WM_COMMAND, IDCANCEL, 0); }),
        WITHDRAWCONFIRM_CANCELLED);
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nAsked) << "nothing sent";
    EXPECT_EQ(run.Run([&] { return pView->Apply(pRow); },
                  [&](HWND hDlg) {
                      SaveWindowPng(hDlg, "trade/futopt-withdraw-confirm");
                      ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                  }),
        IDOK);
    // The ledger is read without pumping: the application is booked by the time Apply returns, and
    // only the grid has to wait for the new query.
    EXPECT_EQ(Available(), nStart - 10000);
    ASSERT_TRUE(WaitForGrids(pView, 1, 1)) << "asked again after the application";
    CXTPReportRecord* pApplied = pView->GetReport()->GetRecords()->GetAt(0);
    // Two decimals are shown here even for NTD, which takes no cents on entry.
    EXPECT_EQ(pApplied->GetItem(FXAPPLY_COL_AMOUNT)->GetCaption(nullptr), CString("10,000.00"));
    auto* pCancel = dynamic_cast<CMutRecItemButtons*>(pApplied->GetItem(FXAPPLY_COL_COMMAND));
    ASSERT_EQ(pCancel->GetLinks()->GetSize(), 1) << "取消 while it is open";
    m_pTradeView->UpdateWindow();
    SaveWindowPng(m_pTradeView->GetSafeHwnd(), "trade/futopt-withdraw");

    EXPECT_EQ(run.Run([&] { return pView->Cancel(pApplied); }, [](HWND hDlg) { ::SendMessage(hDlg, WM_COMMAND, IDOK, 0); }),
        IDOK);
    EXPECT_EQ(Available(), nStart) << "the ledger's amount is back";
    ASSERT_TRUE(WaitForGrids(pView, 1, 1));
    // The record is fetched anew, since the query after the cancellation may have replaced the one
    // in pApplied.
    pCancel = dynamic_cast<CMutRecItemButtons*>(pView->GetReport()->GetRecords()->GetAt(0)->GetItem(FXAPPLY_COL_COMMAND));
    EXPECT_EQ(pCancel->GetLinks()->GetSize(), 0) << "a cancelled application has no 取消";
}

// Each answer is kept under its own name in the trade view, with its
// account, and a view shows the kept answers again without asking.
TEST_F(ViewRAVFutOptPanApplyTest, TheAnswersAreKeptUnderTheirNamesAndShownAgain)
{
    CViewRAVFutOptPanApply* pView = OpenView();
    ASSERT_NE(pView, nullptr);
    Query(pView);
    ASSERT_TRUE(WaitForGrids(pView, 1, 0));
    // The names come from string resources, so the lookup uses the same text as the view whichever
    // language pack is loaded.
    const CString strBanks = CStrUtil::LoadResourceString(59575);
    const CString strWithdrawals = CStrUtil::LoadResourceString(59576);
    const CString strBankAccounts = CStrUtil::LoadResourceString(59577);
    for (const CString& strName : { strBanks, strWithdrawals }) {
        const CViewState* pState = pView->FindViewState(strName, TRUE);
        ASSERT_NE(pState, nullptr) << strName.GetString();
        EXPECT_EQ(pState->m_strAccount, kFutAccount);
        EXPECT_FALSE(pState->m_strData.IsEmpty());
    }
    EXPECT_EQ(pView->FindViewState(strBankAccounts, TRUE), nullptr) << "no account change yet";
    // Only this refresh creates the third state; the ordinary query before it must leave that name
    // unused.
    pView->RefreshBankAccounts();
    ASSERT_NE(pView->FindViewState(strBankAccounts, TRUE), nullptr);

    const size_t nAsked = m_session.Sim().GetRequestCount();
    pView->ClearContent();
    ASSERT_EQ(pView->GetApplyReport()->GetRecords()->GetCount(), 0);
    // The banks return first, because the currency row is built from the bank map.
    EXPECT_TRUE(pView->RestoreBankAccountCache());
    EXPECT_EQ(pView->GetBanks().size(), 2u);
    EXPECT_TRUE(pView->RestoreResultCache());
    EXPECT_EQ(pView->GetApplyReport()->GetRecords()->GetCount(), 1);
    EXPECT_EQ(pView->GetPhase(), 1);
    EXPECT_EQ(m_session.Sim().GetRequestCount(), nAsked) << "shown without asking";
}
