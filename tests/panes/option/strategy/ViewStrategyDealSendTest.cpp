// Sending a strategy's checked legs through the trade manager to the test
// brokerage: one futures or options order a leg, in grid order, for the
// chosen account; what stays in the grid after.
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "panes/option/strategy/ViewStrategyDeal.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/brokersim/BrokerSimTradeSession.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

// Each test drives a live strategy view against a simulated market and a logged-in brokerage
// session, all built afresh by the fixture. Tests put legs into the view and send it command 752
// to send them or 757 to fetch open positions, then compare the brokerage's desk or book with the
// legs in the grid. The market must run before the session starts, and the login must succeed
// before the view is told of its connection. The market's contract lists are global, so teardown
// empties them for the next test.
class ViewStrategyDealSendTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        m_hNotify = zultest::CreatePlainWindow();
        ASSERT_TRUE(m_session.Start(m_hNotify));
        ASSERT_EQ(m_session.Login("9801234", "pw1234"), ZKP_LOGIN_OK);
        CBrokerSimTradeSession::RecordBoxes();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 900, 500, nullptr, nullptr));
        // The fixture never deletes this pointer. Destroying m_host takes the child window with
        // it, so the view must not be used after that.
        m_pView = new CViewStrategyDeal;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), &m_host, 0xE900));
        // The view is created after the login, so the test reports the connection to it by hand.
        m_pView->OnTradeConnChanged(DealMgr()->GetActServiceTSID(), TRUE);
        // The contract ids come from the loaded market, so the tests need not spell out any expiry
        // or strike.
        m_strFutures = CStockMgr2::arrFutures.LookupFromTargetID("FITX00.TF")->GetFutures(0)->GetSymbolID();
        m_strOption = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF")->GetMonth(0)->GetAt(0)->GetSymbolID();
    }
    void TearDown() override
    {
        // The windows go while the session still runs, and m_hNotify outlives the session that was
        // given its handle.
        m_host.DestroyWindow();
        m_session.Stop();
        DestroyWindow(m_hNotify);
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        StockMgr()->Fini();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }
    // Goes through the grid's record at row i, so the index is a row position and shifts when an
    // earlier leg leaves.
    COrder* Leg(int i) const
    {
        return CViewStrategyDeal::LegRow(m_pView->GetReport()->GetRecords()->GetAt(i))->GetOrder();
    }

    HWND m_hNotify = NULL;
    CBrokerSimTradeSession m_session;
    CWnd m_host;
    CViewStrategyDeal* m_pView = nullptr;
    CString m_strFutures;
    CString m_strOption;
};

} // namespace

TEST_F(ViewStrategyDealSendTest, TheFuturesAccountIsOfferedAndTheCheckedLegsGoInGridOrder)
{
    CComboBox* pCombo = m_pView->GetAccountCombo();
    ASSERT_EQ(pCombo->GetCount(), 1) << "only the futures and options account";
    EXPECT_EQ(static_cast<const TSAccountRecord*>(pCombo->GetItemDataPtr(pCombo->GetCurSel()))->m_strID, "F9801234");
    ASSERT_TRUE(m_pView->AddLeg(m_strFutures, "fut", 'B', FALSE, 2));
    ASSERT_TRUE(m_pView->AddLeg(m_strOption, "opt", 'S', TRUE, 3));
    ASSERT_TRUE(m_pView->AddLeg(m_strOption, "opt", 'B', TRUE, 1));
    m_pView->GetReport()->Populate();
    // Unchecks the third leg only, so two of the three legs are due to be sent.
    m_pView->GetReport()->SetItemCheck(m_pView->GetReport()->GetRecords()->GetAt(2), 0, FALSE);
    m_pView->CheckDlgButton(CViewStrategyDeal::KEEP_ORDER_ID, BST_UNCHECKED);
    // SendMessage returns only after the handler has run, so the desk can be read straight away.
    m_pView->SendMessage(WM_COMMAND, 752);
    const std::vector<CBrokerSimOrderDesk::Order> orders = m_session.Sim().GetDeskOrders("F9801234");
    ASSERT_EQ(orders.size(), 2u);
    EXPECT_EQ(orders[0].strSide, "B");
    EXPECT_EQ(orders[0].strOriginal, "2");
    EXPECT_EQ(orders[1].strSide, "S");
    EXPECT_EQ(orders[1].strOriginal, "3");
    ASSERT_EQ(m_pView->GetLegCount(), 1) << "the desk's legs go without KeepOrder";
    // The unchecked leg, a buy of 1, has moved up from row 2 to row 0.
    EXPECT_EQ(Leg(0)->GetSide(), 'B');
    EXPECT_EQ(Leg(0)->GetQuantity(), 1);
    EXPECT_EQ(CDealMgr::strAccLastTradeIDFutOpt, "F9801234");
}

TEST_F(ViewStrategyDealSendTest, KeptLegsAreResetAndALegWithoutASideSendsNothing)
{
    ASSERT_TRUE(m_pView->AddLeg(m_strFutures, "fut", 'S', FALSE, 1));
    m_pView->GetReport()->Populate();
    m_pView->CheckDlgButton(CViewStrategyDeal::KEEP_ORDER_ID, BST_CHECKED);
    m_pView->SendMessage(WM_COMMAND, 752);
    ASSERT_EQ(m_session.Sim().GetDeskOrders("F9801234").size(), 1u);
    ASSERT_EQ(m_pView->GetLegCount(), 1);
    EXPECT_TRUE(Leg(0)->GetOrderNo().IsEmpty()) << "reset to be sent again";
    EXPECT_NE(Leg(0)->m_dwFlags & MUT_OF_STRATEGY, 0u);

    // 'N' is neither 'B' nor 'S', so this leg has no side to send.
    Leg(0)->SetSide('N');
    // Emptied so that the count of one below belongs to the second send alone.
    m_session.Boxes().clear();
    m_pView->SendMessage(WM_COMMAND, 752);
    EXPECT_EQ(m_session.Sim().GetDeskOrders("F9801234").size(), 1u) << "nothing more sent";
    ASSERT_EQ(m_session.Boxes().size(), 1u);
}

TEST_F(ViewStrategyDealSendTest, ADroppedConnectionEmptiesTheGridAndTheAccounts)
{
    ASSERT_TRUE(m_pView->AddLeg(m_strFutures, "fut", 'B', FALSE, 1));
    m_pView->GetReport()->Populate();
    m_pView->OnTradeConnChanged(DealMgr()->GetActServiceTSID(), FALSE);
    EXPECT_EQ(m_pView->GetLegCount(), 0);
    EXPECT_EQ(m_pView->GetAccountCombo()->GetCount(), 0);
    EXPECT_FALSE(m_pView->GetDlgItem(752)->IsWindowEnabled());
    // The dropped connection also takes the leg's contract out of the stock pool.
    EXPECT_EQ(StockMgr()->GetPoolStockKey(m_strFutures), nullptr);
}

TEST_F(ViewStrategyDealSendTest, TheOpenPositionsBecomeLegsOfTheirSidesAndQuantities)
{
    // The service's market keeps the terminal's stopped clock, so that both
    // list the same near contracts.
    m_session.Sim().Market().SetClock(SimUtcMillis(20240614, 10 * 3600000LL), 0);
    struct Expected {
        CString strSymbol;
        int nSide;
        long long nQuantity;
    };
    // Entries stay in the order first met in the book, and the legs are compared with them by
    // index.
    std::vector<Expected> expected;
    auto add = [&expected](const std::string& symbol, int nSide, long long nQuantity) {
        // A buffer for IsDealedProd to work with; only the returned verdict is used here.
        BYTE record[96] = {};
        if (!CViewStrategyDeal::IsDealedProd(symbol.c_str(), record))
            return;
        // Holdings of one symbol on one side add up. With 3 of A bought outright and a spread A/B
        // bought for 2, A is expected as a buy of 5 and B as a sell of 2.
        for (Expected& e : expected)
            if (e.strSymbol == symbol.c_str() && e.nSide == nSide) {
                e.nQuantity += nQuantity;
                return;
            }
        expected.push_back({ symbol.c_str(), nSide, nQuantity });
    };
    // The book's spread ("near/next", bought first) holds each month.
    for (const auto& [key, position] : m_session.Sim().Book().GetPositions("F9801234")) {
        const size_t nSlash = key.first.find('/');
        // Without a slash nSlash is npos, and substr(0, npos) gives the whole key, so outright
        // positions pass through here too.
        add(key.first.substr(0, nSlash), key.second, position.nQty);
        if (nSlash != std::string::npos)
            add(key.first.substr(nSlash + 1), key.second == 'B' ? 'S' : 'B', position.nQty);
    }
    // Two or more expected legs also keep the wait below from ending at once on the single leg
    // added next.
    ASSERT_GE(expected.size(), 2u) << "the near FITX and FIMTX contracts at least are strategy products";
    // A leg put in beforehand, to show that the query replaces the grid's content and does not add
    // to it.
    ASSERT_TRUE(m_pView->AddLeg(m_strOption, "opt", 'S', TRUE, 1));
    m_pView->GetReport()->Populate();
    m_pView->SendMessage(WM_COMMAND, 757);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // The positions arrive after the command has returned, so messages are pumped until the leg
    // count fits. After ten seconds the loop gives up and the assertion below reports the
    // mismatch.
    while (m_pView->GetLegCount() != static_cast<int>(expected.size()) && std::chrono::steady_clock::now() < deadline) {
        PumpUntilIdle();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(m_pView->GetLegCount(), static_cast<int>(expected.size())) << "the book's positions replace the legs";
    for (int i = 0; i < m_pView->GetLegCount(); ++i) {
        const COrder* pLeg = m_pView->GetLeg(i);
        SCOPED_TRACE((LPCTSTR)pLeg->GetSymbol());
        EXPECT_EQ(pLeg->GetSymbol(), expected[static_cast<size_t>(i)].strSymbol);
        EXPECT_EQ(pLeg->GetSide(), expected[static_cast<size_t>(i)].nSide);
        EXPECT_EQ(pLeg->GetQuantity(), expected[static_cast<size_t>(i)].nQuantity);
        // Symbols that begin with TXO must be of leg kind 2, the others of kind 1.
        EXPECT_EQ(pLeg->GetLegKind(), pLeg->GetSymbol().Find("TXO") == 0 ? 2 : 1);
    }
    EXPECT_TRUE(m_pView->GetDlgItem(752)->IsWindowEnabled()) << "the query's end gives the controls back";
}
