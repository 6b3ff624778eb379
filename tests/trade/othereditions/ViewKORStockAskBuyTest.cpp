// The trade workspace's 申購 over the brokerage test service's offerings:
// a row's one action, the cells of what is missing, the keys cut where a
// character starts, the date each action sends, and the shipped tab
// listing the subscription and the open offering, showing the service's
// notice, telling at once that nothing can be signed without the trade
// identity, a refusal kept in the dialog, applying for the open one after
// its confirmation and withdrawing it again.
#include "trade/othereditions/ViewKORStockAskBuy.h"

#include "html/HtmlMessageDlg.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/RUVUidList.h"
#include "trade/editions/HoldingQuery.h"
#include "trade/othereditions/AskBuyConfirmDlg.h"
#include "trade/viewbase/MutRecItemTextButtons.h"
#include "trade/viewbase/ZulReportRecordItemVariant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// An index among the workspace's own tabs, given to SelectTab, unlike the places of the 帳務 pages.
const int kAskBuyTab = 7;

// Makes an offering with the two action flags given, a quantity of 0 and a single date, so that
// the rows have missing values to show as dashes.
COrder Subscription(int nApply, int nCancel)
{
    COrder order;
    order.SetSymbol("3231.TW");
    order.SetQuantity(0);
    order.m_anExt[MUT_PQ_CAN_APPLY] = nApply;
    order.m_anExt[MUT_PQ_CAN_CANCEL] = nCancel;
    order.m_anExt[MUT_PQ_DATES] = 20270104;
    return order;
}

class ViewKORStockAskBuyTest : public COrderDeskTest {
protected:
    // Adds a notice to what the fixture's service is started with. Its text is what the
    // shipped-tab test looks for in the notice dialog.
    std::string ServiceValues() const override
    {
        return "Notices=10009:StockAskBuyMessage:400:300:<p>申購公告</p>\n";
    }
    // The requests of the view's own pages whose name holds strPage: the
    // workspace's other views (the order list among them) ask the same
    // service at times of their own.
    std::vector<CBrokerSimRequest> Asked(const std::string& strPage = "Underwriting")
    {
        // The default text is part of both the applying and the withdrawing page's name, so the
        // number returned grows with either, as it does with a new listing. Callers compare it
        // before and after a step to prove that nothing was sent.
        std::vector<CBrokerSimRequest> asked;
        for (const CBrokerSimRequest& request : m_session.Sim().GetRequests())
            if (request.strPage.find(strPage) != std::string::npos)
                asked.push_back(request);
        return asked;
    }
    CBrokerSimRequest LastAsked(const std::string& strPage)
    {
        // With nothing asked an empty request is returned, so a missing request shows up as a
        // failed comparison of its field instead of back() on an empty list.
        const std::vector<CBrokerSimRequest> asked = Asked(strPage);
        return asked.empty() ? CBrokerSimRequest() : asked.back();
    }
    bool WaitForRows(CViewKORStockAskBuy* pView, int nRows, UINT nSecondAction)
    {
        // Up to 1000 rounds with a 10 ms sleep, so about ten seconds at the least before giving
        // up. The list counts as ready when the row number fits, no question is pending and the
        // second row offers the expected action. The action matters because applying leaves two
        // rows as before, so the count alone could not tell the old list from the new.
        for (int i = 0; i < 1000; ++i) {
            PumpUntilIdle();
            CXTPReportRecords* pRecords = pView->GetReport()->GetRecords();
            if (pRecords->GetCount() == nRows && pView->GetPendingCount() == 0
                && (nRows < 2
                    || CKORStockAskBuyRec::ActionOf(*dynamic_cast<CStockTradeRec*>(pRecords->GetAt(1))->GetOrder())
                        == nSecondAction))
                return true;
            Sleep(10);
        }
        return false;
    }
};

}

TEST(KORStockAskBuyRows, ARowOffersApplyBeforeCancelAndShowsDashesForWhatIsMissing)
{
    // Where both flags are set, applying wins. With neither there is no command, and the action
    // cell is then no button item at all, so the cast below gives null.
    const struct {
        int nApply;
        int nCancel;
        UINT nAction;
    } cases[] = { { 1, 1, KORAB_APPLY_ID }, { 0, 1, KORAB_CANCEL_ID }, { 1, 0, KORAB_APPLY_ID }, { 0, 0, 0 } };
    for (const auto& c : cases) {
        auto* pOrder = new COrder(Subscription(c.nApply, c.nCancel));
        CKORStockAskBuyRec row(pOrder);
        EXPECT_EQ(CKORStockAskBuyRec::ActionOf(*pOrder), c.nAction);
        auto* pButtons = dynamic_cast<CMutRecItemTextButtons*>(row.GetItem(KORAB_ACTION));
        EXPECT_EQ(pButtons != nullptr, c.nAction != 0) << c.nApply << c.nCancel;
        if (pButtons != nullptr) {
            // Both flags set still make one link, not two.
            ASSERT_EQ(pButtons->GetLinks()->GetSize(), 1);
            EXPECT_EQ(pButtons->GetEntry(0)->m_nCmdID, c.nAction);
        }
        EXPECT_EQ(row.GetItem(KORAB_QTY)->GetCaption(nullptr), "--") << "no lot";
        EXPECT_EQ(row.GetItem(KORAB_DATE5)->GetCaption(nullptr), "--") << "no date";
        auto* pPeriod = dynamic_cast<CZulReportRecordItemVariant*>(row.GetItem(KORAB_PERIOD));
        ASSERT_NE(pPeriod, nullptr);
        ASSERT_EQ(pPeriod->GetLineCount(), 2);
        // The period cell has a line for each end. The one date given fills the first, and the
        // missing second shows dashes.
        EXPECT_EQ(pPeriod->GetSubItem(0)->GetCaption(nullptr), "2027/01/04");
        EXPECT_EQ(pPeriod->GetSubItem(1)->GetCaption(nullptr), "--");
        // The row is parted from its order before the order is deleted, as the row itself lives on
        // to the end of the round and must not be left pointing at freed memory.
        row.SetOrder(nullptr);
        delete pOrder;
    }
}

TEST(KORStockAskBuyConfirm, KeysAreCutTo31BytesWhereACharacterStartsAndEachActionSendsItsDate)
{
    // Room for 31 bytes and the closing zero, the size PutKey has to keep within.
    char szField[32];
    CAskBuyConfirmDlg::PutKey(szField, CString(std::string(40, 'A').c_str()));
    EXPECT_EQ(std::string(szField), std::string(31, 'A'));
    // 30 bytes, then a three-byte character that would end past byte 31.
    CAskBuyConfirmDlg::PutKey(szField, CString((std::string(30, 'B') + "\xE7\x94\xB3").c_str()));
    // Cut at byte 31, the key would end in a lone E7, the first third of a UTF-8 character. The
    // whole character is dropped instead and 30 bytes remain.
    EXPECT_EQ(std::string(szField), std::string(30, 'B'));
    // The buffer still holds the 30 letters from before, so this also shows that a shorter key is
    // properly ended.
    CAskBuyConfirmDlg::PutKey(szField, "2330.TW");
    EXPECT_STREQ(szField, "2330.TW");

    COrder order = Subscription(0, 1);
    // The date differs from the service's trade date on any other day, so the two calls below can
    // be told apart. TRUE is the withdrawal's case, FALSE the application's, as the requests of
    // the shipped tab confirm further down.
    order.m_tTradeDate = COrderUtil::ConvertTime(20261230, 0);
    EXPECT_EQ(CAskBuyConfirmDlg::DateToSend(TRUE, order), 20261230) << "the record's own date";
    EXPECT_EQ(CAskBuyConfirmDlg::DateToSend(FALSE, order), GetActiveTradeDate(-1)) << "the service's trade date";
}

TEST_F(ViewKORStockAskBuyTest, TheShippedTabAppliesForTheOpenOfferingAndWithdrawsIt)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulKORAskBuyTabTest");
    ASSERT_NE(pTradeView, nullptr);
    pTradeView->SelectTab(kAskBuyTab);
    auto* pView = dynamic_cast<CViewKORStockAskBuy*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pView, nullptr) << "申購 from the shipped layout";
    pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
    // Two rows with the second open to apply for: the steps below act on row 1.
    ASSERT_TRUE(WaitForRows(pView, 2, KORAB_APPLY_ID));
    CMutReportCtrl* pReport = pView->GetReport();

    zultest::CDialogRun notice;
    CString strNotice;
    EXPECT_TRUE(notice.Run([&] { return static_cast<INT_PTR>(pView->ShowNotice()); },
        [&](HWND hDlg) {
            auto* pDialog = dynamic_cast<CHtmlMessageDlg*>(CWnd::FromHandlePermanent(hDlg));
            // The page is read while the dialog is still up; the IDOK that follows closes it.
            strNotice = pDialog != nullptr ? pDialog->GetShownHtml() : CString();
            ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        }));
    EXPECT_NE(strNotice.Find("申購公告"), -1) << strNotice.GetString();

    // Without the trade identity nothing can be signed: said at once.
    GetRUVUidList()->AddIfMissing(DealMgr()->GetActServiceTSID())->m_strCurUID.Empty();
    // Both identities are emptied, the current and the main one, so that neither can be used to
    // sign.
    GetRUVUidList()->AddIfMissing(DealMgr()->GetActServiceTSID())->m_strMainUID.Empty();
    {
        zultest::CDialogRun run;
        CString strMessage;
        int nState = -1;
        // OK leaves the dialog open with its message, so a second command, the cancel, is needed
        // to end it, and RunAction returns IDCANCEL.
        EXPECT_EQ(run.Run([&] { return pView->RunAction(pReport->GetRows()->GetAt(1), KORAB_APPLY_ID); },
                      [&](HWND hDlg) {
                          ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                          char szText[256] = {};
                          ::GetWindowText(::GetDlgItem(hDlg, ASKBUYCONFIRM_MESSAGE_ID), szText, sizeof szText);
                          strMessage = szText;
                          // The state is judged by what the user sees: a disabled OK button stands
                          // for failure. It must be read before the cancel takes the window away.
                          nState = ::IsWindowEnabled(::GetDlgItem(hDlg, IDOK)) ? ASKBUY_READY : ASKBUY_FAILED;
                          ::SendMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
                      }),
            IDCANCEL);
        EXPECT_EQ(strMessage, CStrUtil::LoadResourceString(62006));
        EXPECT_EQ(nState, ASKBUY_FAILED) << "OK stays off";
    }
    // The trade login leaves the identity it signed in with.
    ZKP_ACCOUNT_INFO account {};
    // The identity is put back from the first account's record, because the applications below
    // have to be signed.
    DealMgr()->GetTSObject()->GetAccount(0, &account);
    GetRUVUidList()->AddIfMissing(DealMgr()->GetActServiceTSID())->m_strCurUID
        = ZKPGetText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE);
    EXPECT_EQ(RecordCaption(pReport, 0, KORAB_SYMBOL), "2356.TW");
    EXPECT_EQ(RecordCaption(pReport, 1, KORAB_SYMBOL), "3231.TW");
    EXPECT_EQ(RecordCaption(pReport, 1, KORAB_PRICE), "110.00");
    EXPECT_EQ(RecordCaption(pReport, 1, KORAB_QTY), "1,000");

    // Another account shows the same list and asks nothing.
    const size_t nAsked = Asked().size();
    SelectHistoryAccount(pView, 0);
    EXPECT_EQ(pReport->GetRecords()->GetCount(), 2);
    EXPECT_EQ(Asked().size(), nAsked);

    zultest::CDialogRun run;
    // The row may be used for several steps because none of them makes the view ask again until
    // the application goes through. After that the list is refilled and the row has to be fetched
    // anew.
    CXTPReportRow* pOpen = pReport->GetRows()->GetAt(1);
    EXPECT_EQ(run.Run([&] { return pView->RunAction(pOpen, KORAB_APPLY_ID); },
                  [](HWND hDlg) { ::SendMessage(hDlg, WM_COMMAND, IDCANCEL, 0); }),
        IDCANCEL);
    EXPECT_EQ(Asked().size(), nAsked) << "nothing sent";
    // Called without a dialog run around it: the action is turned down with -1 before any dialog
    // opens.
    EXPECT_EQ(pView->RunAction(pOpen, KORAB_CANCEL_ID), -1) << "an open offering has no 取消";
    {
        // A refusal stays in the dialog, OK off, and the list asks nothing.
        COrder* pOffer = dynamic_cast<CStockTradeRec*>(pOpen->GetRecord())->GetOrder();
        // The row's own order is altered, since that is what the dialog sends. The service knows
        // no offering of this symbol and refuses it, and the right symbol is put back afterwards
        // for the real application.
        pOffer->SetSymbol("9999.TW");
        CString strMessage;
        EXPECT_EQ(run.Run([&] { return pView->RunAction(pOpen, KORAB_APPLY_ID); },
                      [&](HWND hDlg) {
                          ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                          char szText[256] = {};
                          ::GetWindowText(::GetDlgItem(hDlg, ASKBUYCONFIRM_MESSAGE_ID), szText, sizeof szText);
                          strMessage = szText;
                          EXPECT_FALSE(::IsWindowEnabled(::GetDlgItem(hDlg, IDOK)));
                          ::SendMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
                      }),
            IDCANCEL);
        EXPECT_NE(strMessage.Find("查無此申購案"), -1) << strMessage.GetString();
        pOffer->SetSymbol("3231.TW");
        // Pumped first, so that a question started by a posted message would already be counted as
        // pending.
        PumpUntilIdle();
        EXPECT_EQ(pView->GetPendingCount(), 0) << "not asked again";
    }
    EXPECT_EQ(run.Run([&] { return pView->RunAction(pOpen, KORAB_APPLY_ID); },
                  [&](HWND hDlg) {
                      SaveWindowPng(hDlg, "trade/kor-askbuy-confirm");
                      ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
                  }),
        IDOK);
    // The symbol goes first and the date second. An application carries the service's trade date,
    // not a date from the record.
    EXPECT_EQ(LastAsked("eOrderUnderwriting").Field("p0"), "3231.TW");
    EXPECT_EQ(LastAsked("eOrderUnderwriting").Field("p1"), std::to_string(GetActiveTradeDate(-1)));
    ASSERT_TRUE(WaitForRows(pView, 2, KORAB_CANCEL_ID)) << "asked again: the application may be withdrawn";
    pTradeView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/kor-askbuy");

    // The list was refilled after the application, so the row and its order are taken from the new
    // records.
    CXTPReportRow* pApplied = pReport->GetRows()->GetAt(1);
    const COrder* pOrder = dynamic_cast<CStockTradeRec*>(pApplied->GetRecord())->GetOrder();
    // The date is copied now because withdrawing makes the view ask again, after which the order
    // behind pOrder may be gone.
    const CTime applied(pOrder->m_tTradeDate);
    EXPECT_EQ(run.Run([&] { return pView->RunAction(pApplied, KORAB_CANCEL_ID); },
                  [](HWND hDlg) { ::SendMessage(hDlg, WM_COMMAND, IDOK, 0); }),
        IDOK);
    // The date is put together as one number, so 30 December 2026 becomes 20261230, the form in
    // which the request carries it.
    EXPECT_EQ(LastAsked("eCancelUnderwriting").Field("p1"),
        std::to_string(applied.GetYear() * 10000 + applied.GetMonth() * 100 + applied.GetDay()))
        << "the application's own date";
    // Withdrawing adds a row instead of changing one back: the withdrawn application stays as the
    // second row with no action left, and the offering is listed again by itself.
    ASSERT_TRUE(WaitForRows(pView, 3, 0)) << "the withdrawn application, and the offering open again";
    pTradeView->DestroyWindow();
}
