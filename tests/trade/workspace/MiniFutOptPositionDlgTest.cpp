// The quote pane's small positions dialog in the quick report pane, over the
// simulated market and the brokerage test service's book: the starting
// positions as its rows, the closing order a quantity click makes, the kind
// filter, and a logout emptying it.
#include "trade/workspace/MiniFutOptPositionDlg.h"

#include "outside/muTrade/DealMgr.h"
#include "panes/QuickReportPaneWnd.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/records/ModeViewFutOptOIRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

class MiniFutOptPositionDlgTest : public CHoldingViewTest {
protected:
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        m_session.Sim().Market().SetClock(SimUtcMillis(20240614, 10 * 3600000LL), 0);
    }
    void TearDown() override
    {
        if (m_pPane != nullptr)
            m_pPane->DestroyWindow();
        CHoldingViewTest::TearDown();
    }
    // A quick report pane over the host, set up as a page sets its panes up.
    CMiniFutOptPositionDlg* OpenPane()
    {
        CRuntimeClass* pClass = CPaneWnd::GetPaneWndClass(15);
        EXPECT_EQ(pClass, RUNTIME_CLASS(CQuickReportPaneWnd)) << "mode 15 is the quick report pane";
        m_pPane = static_cast<CQuickReportPaneWnd*>(pClass->CreateObject());
        EXPECT_TRUE(m_pPane->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 300), &m_host, 1));
        m_pPane->InitialUpdate();
        return m_pPane->GetPositionsPage();
    }
    static COrder Position(int nType, char cSide)
    {
        COrder order;
        order.SetSymbol("FITX202406.TF");
        order.SetTradeType(nType);
        order.SetSide(cSide);
        order.SetQuantity(2);
        order.m_dPrice = 17000;
        return order;
    }

    CQuickReportPaneWnd* m_pPane = nullptr;
};

TEST_F(MiniFutOptPositionDlgTest, ThePaneShowsTheAccountsPositionsAndALogoutEmptiesIt)
{
    LogIn();
    CMiniFutOptPositionDlg* pDlg = OpenPane();
    ASSERT_NE(pDlg->GetSafeHwnd(), nullptr);
    EXPECT_EQ(m_pPane->GetActivePage(), pDlg);
    EXPECT_TRUE(pDlg->IsWindowVisible());
    CRect rcPage;
    pDlg->GetWindowRect(&rcPage);
    EXPECT_EQ(rcPage.Size(), CSize(400, 300)) << "the page fills the pane";
    ASSERT_NE(pDlg->GetAccount(), nullptr);
    EXPECT_TRUE(pDlg->GetAccount()->m_nType == 0 || pDlg->GetAccount()->m_nType == 2);
    ASSERT_TRUE(WaitForRows(pDlg->GetReport(), 3)) << "the pane's query lists the starting book";

    struct {
        const char* product;
        const char* side;
        int nQty;
    } expected[] = {{"FITX", "B", 2}, {"FIMTX", "S", 1}, {"TXO", "B", 3}};
    CXTPReportRecords* pRecords = pDlg->GetReport()->GetRecords();
    for (const auto& position : expected) {
        CModeViewFutOptOIRec* pFound = nullptr;
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            auto* pRow = dynamic_cast<CModeViewFutOptOIRec*>(pRecords->GetAt(i));
            if (pRow != nullptr && pRow->GetOrder()->GetSymbol().Find(position.product) == 0
                && !isalpha(static_cast<unsigned char>(pRow->GetOrder()->GetSymbol()[strlen(position.product)])))
                pFound = pRow;
        }
        ASSERT_NE(pFound, nullptr) << position.product;
        EXPECT_EQ(pFound->GetOrder()->GetSide(), position.side[0]) << position.product;
        EXPECT_EQ(pFound->GetOrder()->GetQuantity(), position.nQty) << position.product;
        EXPECT_EQ(pFound->GetItem(MODEOI_COL_QTY)->GetCaption(nullptr), CString(std::to_string(position.nQty).c_str()));
    }

    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "trade/quick-report-positions");

    DealMgr()->SetConnState(0, DealMgr()->GetActServiceTSID());
    pDlg->RefreshByConnection();
    EXPECT_EQ(pRecords->GetCount(), 0);
    EXPECT_EQ(pDlg->GetAccount(), nullptr);
    EXPECT_EQ(pDlg->GetAccountCombo()->GetCount(), 0);
}

TEST_F(MiniFutOptPositionDlgTest, AQuantityClickClosesASingleLegPositionAndOtherCellsHandItOverAsItIs)
{
    struct {
        const char* name;
        int nType;
        char cSide;
        int nItem;
        char cOrderSide;
        // -1: the position's own.
        int nOpenClose;
    } cases[] = {
        {"long future, quantity", 5, 'B', MODEOI_COL_QTY, 'S', 1},
        {"short option, quantity", 6, 'S', MODEOI_COL_QTY, 'B', 1},
        {"no side, quantity", 7, ' ', MODEOI_COL_QTY, 'N', 1},
        {"long future, symbol", 5, 'B', MODEOI_COL_SYMBOL, 'B',-1},
        {"long future, side", 5, 'B', MODEOI_COL_SIDE, 'B',-1},
        {"spread, quantity", 10, 'B', MODEOI_COL_QTY, 'B',-1},
    };
    for (const auto& c : cases) {
        const COrder position = Position(c.nType, c.cSide);
        const COrder order = CMiniFutOptPositionDlg::MakeOrder(position, c.nItem, nullptr);
        EXPECT_EQ(order.m_nBS, c.cOrderSide) << c.name;
        EXPECT_EQ(order.m_nOpenClose, c.nOpenClose < 0 ? position.m_nOpenClose : c.nOpenClose) << c.name;
        EXPECT_EQ(order.m_dPrice, 17000) << c.name << ": without a quote the price stays";
        EXPECT_EQ(order.GetQuantity(), 2) << c.name;
    }
}

TEST_F(MiniFutOptPositionDlgTest, EachKindListsItsTradeTypesAndTheirLegs)
{
    struct {
        int nKind;
        int nType;
        bool bShown;
        int nLegs;
    } cases[] = {
        {7, 5, true, 1}, {7, 8, true, 1}, {7, 10, true, 1},
        {6, 6, true, 1}, {6, 8, true, 1}, {6, 5, false, 1},
        {5, 5, true, 1}, {5, 10, true, 1}, {5, 8, false, 1},
        {8, 8, true, 2}, {10, 10, true, 2}, {10, 5, false, 2}, {9, 9, true, 0},
    };
    for (const auto& c : cases) {
        int nLegs = -1;
        EXPECT_EQ(CMiniFutOptPositionDlg::MatchesKind(c.nKind, c.nType, &nLegs) != FALSE, c.bShown)
            << c.nKind << "/" << c.nType;
        EXPECT_EQ(nLegs, c.nLegs) << c.nKind;
    }
}

}
