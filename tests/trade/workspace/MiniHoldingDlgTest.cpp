// The quote pane's two small holdings dialogs over the brokerage test
// service's book: the rows of each kind, the orders a quantity click
// prefills, and the notices a query the user asks for sends to the other
// account windows.
#include "trade/workspace/MiniHKHoldingDlg.h"
#include "trade/workspace/MiniHKHoldingModel.h"
#include "trade/workspace/MiniHoldingDlg.h"

#include "outside/muStock/StockKey.h"
#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muTrade/StockMgr2.h"
#include "panes/QuickReportPaneWnd.h"
#include "panes/reports/QuickReportModeData.h"
#include "platform/user/ModalResponder.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/records/ModeViewHKStockHoldingRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include "tests/trade/workspace/QuickReportPaneFixture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Fixture for both dialogs. Each pane a test opens goes into m_panes and stays open until TearDown
// or the test itself destroys it, so several dialogs can hear each other's notices at once.
class MiniHoldingDlgTest : public CHoldingViewTest {
protected:
    void TearDown() override
    {
        // The panes are children of the fixture's m_host window, so they go before the base class
        // takes its own set-up down.
        for (CTestQuickReportPane* pPane : m_panes)
            pPane->DestroyWindow();
        CHoldingViewTest::TearDown();
    }
    // Makes a pane whose layout decides which dialog it holds: the tests find the Hong Kong dialog
    // under layout 5 and the multi-market one under layout 3. x moves a pane to the right, so that
    // several can be visible side by side.
    CTestQuickReportPane* OpenPane(int nLayout, int x = 0)
    {
        auto* pPane = new CTestQuickReportPane;
        // The layout has to be in place before InitialUpdate, as callers look up that layout's
        // dialog right after this method returns.
        pPane->m_data.SetLayout(nLayout);
        EXPECT_TRUE(pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(x, 0, x + 400, 300), &m_host, 1));
        pPane->InitialUpdate();
        m_panes.push_back(pPane);
        return pPane;
    }
    // Logs in as a given user and then sets the active service's connection state by hand. A
    // failed login leaves only this helper, not the test, because ASSERT returns from the function
    // it stands in.
    void LogInAs(const char* pszID)
    {
        ASSERT_EQ(m_session.Login(pszID, "pw1234"), ZKP_LOGIN_OK);
        DealMgr()->SetConnState(2, DealMgr()->GetActServiceTSID());
    }
    // Sends the dialog the same WM_COMMAND a real button click would, with the button's id and
    // handle. SendMessage returns only when the handler is done, so a query started by the click
    // is already pending for the caller.
    static void ClickQuery(CMiniAccountDlg* pDlg)
    {
        CWnd* pQuery = pDlg->GetDlgItem(MINIACC_QUERY_ID);
        ASSERT_NE(pQuery, nullptr);
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(MINIACC_QUERY_ID, BN_CLICKED), reinterpret_cast<LPARAM>(pQuery->m_hWnd));
    }
    // Pumps until the dialog's query is answered.
    bool WaitForAnswer(CMiniAccountDlg* pDlg)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Messages are pumped at least once before the pending flag is read, then every 10 ms for
        // at most 10 seconds. A query that is still open at the deadline makes the method return
        // false rather than hang the test.
        do {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        } while (pDlg->IsQueryPending() && std::chrono::steady_clock::now() < deadline);
        PumpUntilIdle();
        return !pDlg->IsQueryPending();
    }

    std::vector<CTestQuickReportPane*> m_panes;
};

TEST_F(MiniHoldingDlgTest, AQuantityClickPrefillsWhatTheRowsKindMaySell)
{
    // Each case gives share counts by their index in m_anExt, the clicked item, and the order
    // expected from it. The side, order type and trade type are checked with the quantity, since
    // the row's kind decides all four.
    struct {
        const char* name;
        std::shared_ptr<CMiniHoldingModel> model;
        std::vector<std::pair<int, int>> counts;
        int nAux;
        int nItem;
        BOOL bDayTrade;
        int nQuantity;
        char cSide;
        int nCondition;
        int nTradeType;
    } cases[] = {
        {"HK can sell", std::make_shared<CMiniHKHoldingModel>(),
            {{MUT_HOLD_PREV, 10000}, {MUT_HOLD_BF, 2000}, {MUT_HOLD_SO, 5000}}, 1000, 3, FALSE, 6000, 'S', 0, 0},
        {"HK previous", std::make_shared<CMiniHKHoldingModel>(), {{MUT_HOLD_PREV, 10000}, {MUT_HOLD_BF, 2000}}, 0, 1,
            FALSE, 10000, 'S', 0, 0},
        {"HK bought", std::make_shared<CMiniHKHoldingModel>(), {{MUT_HOLD_PREV, 10000}, {MUT_HOLD_BF, 2000}}, 0, 2,
            FALSE, 2000, 'S', 0, 0},
        {"cash, day trade", MakeHoldingModel(2), {{MUT_HOLD_PREV, 5000}, {MUT_HOLD_BF, 2000}, {MUT_HOLD_SO, 4000}}, 0,
            1, TRUE, 3000, 'S', 0, 0},
        {"cash", MakeHoldingModel(2), {{MUT_HOLD_PREV, 5000}, {MUT_HOLD_BF, 2000}, {MUT_HOLD_SO, 4000}}, 0, 1, FALSE,
            1000, 'S', 0, 0},
        {"margin", MakeHoldingModel(2), {{MUT_HOLD_MARGIN + MUT_HOLD_PREV, 3000}, {MUT_HOLD_MARGIN + MUT_HOLD_SO, 1000}},
            0, 3, FALSE, 2000, 'S', 5, 0},
        {"short", MakeHoldingModel(2), {{MUT_HOLD_SHORT + MUT_HOLD_PREV, 2000}, {MUT_HOLD_SHORT + MUT_HOLD_BO, 1000}},
            0, 5, FALSE, 1000, 'B', 6, 0},
        {"odd lot", MakeHoldingModel(11), {{MUT_HOLD_ODD + MUT_HOLD_CUR, 300}}, 0, 1, FALSE, 300, 'S', 0, 11},
        {"emerging", MakeHoldingModel(9), {{MUT_HOLD_PREV, 2600}}, 0, 1, FALSE, 2000, 'S', 0, 9},
    };
    // The expected quantities follow from the counts. HK can sell: 10000 + 2000 - 5000 - 1000 =
    // 6000. Cash with day trade: 5000 + 2000 - 4000 = 3000; without it the 2000 bought today drop
    // out, leaving 1000. Margin: 3000 - 1000 = 2000. Short: 2000 - 1000 = 1000, to be bought back.
    // Emerging: 2600 comes down to 2000, whole units of 1000, while the odd lot keeps its 300.
    for (const auto& c : cases) {
        auto spHolding = std::make_shared<COrder>();
        spHolding->SetSymbol("2330.TW");
        spHolding->SetVolUnit(1000);
        // The holding itself is a buy, so an 'S' in the result can only have been set by
        // FillActionOrder.
        spHolding->SetSide('B');
        for (const auto& [nIndex, nShares] : c.counts)
            spHolding->m_anExt[nIndex] = nShares;
        // This is the one count held outside m_anExt; only the first case uses it, where it takes
        // another 1000 off what can be sold.
        spHolding->m_nCancelQty = c.nAux;
        CMutReportCtrl report;
        ASSERT_TRUE(report.CreateReport(&m_host, 6947, CRect(0, 0, 200, 100), 74, WS_CHILD)) << c.name;
        ASSERT_TRUE(c.model->AddRow(spHolding, &report)) << c.name;
        auto* pRow = dynamic_cast<CStockTradeRec*>(report.GetRecords()->GetAt(0));
        ASSERT_NE(pRow, nullptr) << c.name;
        // A copy is filled, so the order kept by the row stays as AddRow left it.
        COrder order(*pRow->GetOrder());
        c.model->FillActionOrder(c.nItem, order, nullptr, c.bDayTrade);
        EXPECT_EQ(order.GetQuantity(), c.nQuantity) << c.name;
        EXPECT_EQ(order.GetSide(), c.cSide) << c.name;
        EXPECT_EQ(order.GetOrderType(), c.nCondition) << c.name;
        EXPECT_EQ(order.GetTradeType(), c.nTradeType) << c.name;
        report.GetRecords()->RemoveAll();
        report.DestroyWindow();
    }
    // Item 2 of this kind is no link, so the order must come back untouched; the 7 would show any
    // write to its quantity.
    COrder unchanged;
    unchanged.SetQuantity(7);
    MakeHoldingModel(2)->FillActionOrder(2, unchanged, nullptr, FALSE);
    EXPECT_EQ(unchanged.GetQuantity(), 7) << "a current balance is no link";
}

TEST_F(MiniHoldingDlgTest, AHongKongHoldingWithNothingToShowHasNoRowButKeepsItsQuote)
{
    LogInAs("HK01");
    CTestQuickReportPane* pPane = OpenPane(5);
    auto* pDlg = pPane->FindView<CMiniHKHoldingDlg>();
    ASSERT_NE(pDlg, nullptr);
    ASSERT_EQ(pPane->GetActivePage(), pDlg);
    ASSERT_NE(pDlg->GetAccount(), nullptr);
    EXPECT_EQ(pDlg->GetAccount()->m_nType, ZKP_ACCKIND_HKSTOCK);
    // The rows come from the query the pane starts by itself; no button is clicked in this test.
    ASSERT_TRUE(WaitForRows(pDlg->GetReport(), 2)) << "the pane's query lists the starting book";
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "trade/mini-hk-holding");

    // A hand-made answer replaces the service's: one holding with something to show, one with
    // zeros only, and one unread entry. Just the first may become a row.
    CTSPtr<CGivenHoldings> holdings = CTSPtr<CGivenHoldings>::Adopt(new CGivenHoldings);
    holdings->Add("0700.HK", 0, 500);
    holdings->Add("0005.HK", 0, 0);
    holdings->AddUnread();
    // Removes the two rows of the first query, so that the count below covers the given holdings
    // alone.
    pDlg->GetReport()->GetRecords()->RemoveAll();
    EXPECT_TRUE(pDlg->BuildRows(holdings.Get()));
    ASSERT_EQ(pDlg->GetReport()->GetRecords()->GetCount(), 1);
    EXPECT_EQ(dynamic_cast<CStockTradeRec*>(pDlg->GetReport()->GetRecords()->GetAt(0))->GetOrder()->GetSymbol(), "0700.HK");
    // Rows and quotes are kept apart: 0005.HK has no row but still has a key, while a symbol
    // absent from the given holdings has none.
    EXPECT_NE(pDlg->GetQuoteKey("0005.HK"), nullptr) << "its quote stays listed";
    EXPECT_EQ(pDlg->GetQuoteKey("2330.TW"), nullptr);
}

TEST_F(MiniHoldingDlgTest, TheKindButtonShowsTheLastAnswerInAnotherKindWithoutAQuery)
{
    ASSERT_TRUE(StockMgr()->Create(nullptr, 0));
    LogIn();
    CTestQuickReportPane* pPane = OpenPane(3);
    auto* pDlg = pPane->FindView<CMiniHoldingDlg>();
    ASSERT_NE(pDlg, nullptr);
    ASSERT_EQ(pPane->GetActivePage(), pDlg);
    ASSERT_TRUE(WaitForRows(pDlg->GetReport(), 4)) << "cash, margin and short of the starting book";
    EXPECT_EQ(pDlg->GetKind(), 2);
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "trade/mini-holding");

    // The probe joins after the opening query has been answered, so whatever it records was caused
    // by the kind button.
    CAccountNoticeProbe probe;
    ASSERT_TRUE(probe.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    StockMgr()->AddNotifyWnd(probe.GetSafeHwnd());
    CMenuDropButton* pKind = pDlg->GetKindButton();
    ASSERT_NE(pKind, nullptr);
    EXPECT_EQ(pKind->GetItemCount(), 3);
    // The kinds run in sequence on one dialog, each starting from the state the last one left.
    // Choosing 0 is a dismissed menu: the kind stays 2, but the grid is emptied, hence 0 rows
    // where the case before had 4.
    struct {
        int nChosen;
        int nKind;
        int nRows;
    } kinds[] = {{11, 11, 1}, {9, 9, 0}, {2, 2, 4}, {0, 2, 0}};
    for (const auto& k : kinds) {
        // The responder must exist before the click, because the menu opens and is answered inside
        // SendMessage. It lives for one pass of the loop, so each case has its own choice.
        CScopedModalResponder choose([&](const CModalRequest& request, INT_PTR* pResult) {
            *pResult = k.nChosen;
            return request.kind == ZUL_MODAL_MENU;
        });
        pDlg->SendMessage(WM_COMMAND, MAKEWPARAM(MINIACC_KIND_ID, BN_CLICKED), reinterpret_cast<LPARAM>(pKind->m_hWnd));
        EXPECT_FALSE(pDlg->IsQueryPending()) << k.nChosen;
        EXPECT_EQ(pDlg->GetKind(), k.nKind) << k.nChosen;
        EXPECT_EQ(pDlg->GetReport()->GetRecords()->GetCount(), k.nRows) << k.nChosen;
    }
    // Lets any notice still queued reach the probe; without this the empty list would prove
    // little.
    PumpUntilIdle();
    EXPECT_TRUE(probe.m_notices.empty()) << "a kind shown anew tells no one";
    pDlg->SendMessage(MINIACC_WM_REFRESH, 0, 0);
    EXPECT_TRUE(WaitForRows(pDlg->GetReport(), 4)) << "a query fills the dismissed grid in its kind";
    probe.DestroyWindow();
    for (CTestQuickReportPane* pOpen : m_panes)
        pOpen->DestroyWindow();
    // The panes are destroyed here so that they are gone before StockMgr is shut down. Emptying
    // the list keeps TearDown from calling DestroyWindow through the same pointers again.
    m_panes.clear();
    StockMgr()->Fini();
}

// A query the user asks for in one dialog is told with its kind: the other
// dialog of that kind follows, the sender and the other family do not, and
// a hidden dialog never queries.
TEST_F(MiniHoldingDlgTest, AUserQueryIsFollowedOnlyByTheVisibleDialogsOfItsKind)
{
    ASSERT_TRUE(StockMgr()->Create(nullptr, 0));
    LogInAs("HK01");
    auto* pHK = OpenPane(5)->FindView<CMiniHKHoldingDlg>();
    auto* pOtherHK = OpenPane(5, 400)->FindView<CMiniHKHoldingDlg>();
    auto* pStock = OpenPane(3, 800)->FindView<CMiniHoldingDlg>();
    ASSERT_TRUE(pHK != nullptr && pOtherHK != nullptr && pStock != nullptr);
    // All three opening queries must be over first; otherwise a pending flag seen later could
    // belong to them and not to the click.
    for (CMiniAccountDlg* pDlg : {static_cast<CMiniAccountDlg*>(pHK), static_cast<CMiniAccountDlg*>(pOtherHK),
             static_cast<CMiniAccountDlg*>(pStock)})
        ASSERT_TRUE(WaitForAnswer(pDlg));
    CAccountNoticeProbe probe;
    ASSERT_TRUE(probe.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, CRect(0, 0, 1, 1), nullptr, 0));
    StockMgr()->AddNotifyWnd(probe.GetSafeHwnd());

    ClickQuery(pHK);
    // The answer may already be in by the time this line runs, so either a pending query or filled
    // rows will do.
    EXPECT_TRUE(pHK->IsQueryPending() || pHK->GetReport()->GetRecords()->GetCount() > 0);
    ASSERT_TRUE(WaitForAnswer(pHK));
    // The notice reaches everyone before the followers' answers.
    PumpUntilIdle();
    ASSERT_EQ(probe.m_notices.size(), 1u);
    // A notice carries the sender's window handle and its kind, 3 for the Hong Kong dialog. The
    // handle lets the sender recognise its own notice, and the kind lets the other family pass it
    // over.
    EXPECT_EQ(probe.m_notices[0], std::make_pair(reinterpret_cast<WPARAM>(pHK->GetSafeHwnd()), LPARAM(3)));
    EXPECT_FALSE(pHK->IsQueryPending()) << "the sender ignores its own notice";
    EXPECT_FALSE(pStock->IsQueryPending()) << "the multi-market dialog follows kind 1 only";
    // The second dialog was never clicked, so an answer here belongs to the query it started on
    // the notice. That query must stay silent, or two dialogs of one kind would keep setting each
    // other off.
    ASSERT_TRUE(WaitForAnswer(pOtherHK));
    PumpUntilIdle();
    EXPECT_EQ(probe.m_notices.size(), 1u) << "the follower's automatic query tells no one";
    EXPECT_EQ(pOtherHK->GetReport()->GetRecords()->GetCount(), 2);

    // Once hidden, the dialog is tried with each trigger in turn: a notice of its own kind, one
    // without sender or kind, a trade notice, and a click on its query button.
    pOtherHK->ShowWindow(SW_HIDE);
    pOtherHK->GetReport()->GetRecords()->RemoveAll();
    pOtherHK->SendMessage(MINIACC_WM_ACCOUNT_CHANGED, reinterpret_cast<WPARAM>(pHK->GetSafeHwnd()), 3);
    pOtherHK->SendMessage(MINIACC_WM_ACCOUNT_CHANGED, 0, 0);
    pOtherHK->SendMessage(MINIACC_WM_TRADE_NOTICE, 0, 0);
    ClickQuery(pOtherHK);
    EXPECT_FALSE(pOtherHK->IsQueryPending()) << "a hidden dialog never queries";

    // A server message other than a trade message is no connection notice.
    std::vector<char> block(400, 0);
    const int nKind = 17;
    // The block has an int at byte 72 and its text right behind it at byte 76; the remaining zeros
    // end the string. The dialog must return 0 and keep its two rows, although the text speaks of
    // a logout.
    std::memcpy(block.data() + 72, &nKind, sizeof(nKind));
    std::strcpy(block.data() + 76, "0 logout");
    EXPECT_EQ(pHK->SendMessage(MINIACC_WM_CONN_NOTICE, 3, reinterpret_cast<LPARAM>(block.data())), 0);
    EXPECT_EQ(pHK->GetReport()->GetRecords()->GetCount(), 2);
    probe.DestroyWindow();
    for (CTestQuickReportPane* pOpen : m_panes)
        pOpen->DestroyWindow();
    m_panes.clear();
    StockMgr()->Fini();
}

}
