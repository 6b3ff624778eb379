// The credit view: a position's ratio and the account's by the formulas
// written out here, and, over the brokerage test service's credit book from
// the shipped 帳務 tabs, the positions priced at their live quotes, a quote
// of a symbol reaching every row of it and nothing else reaching them.
#include "trade/views/ViewBookRate.h"

#include "brokersim/BrokerSimCredit.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/muTradeConstants.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Which page of the shipped accounts layout holds this view, as passed to ShowAccountsPage.
const int kBookRatePlace = 13;

// Builds an order with the inputs both kinds of ratio share. The repaid shares go into m_anExt[0]
// and are taken off the quantity: 3000 shares with 1000 repaid count as 2000. The money figures
// are filled in by the tests.
COrder Position(int nOrderType, int nShares, int nRepaid, double dPrice)
{
    COrder order;
    order.SetOrderType(nOrderType);
    order.m_nQty = nShares;
    order.m_anExt[0] = nRepaid;
    order.SetCurrentPrice(dPrice);
    return order;
}

// Writes the number without decimals or grouping. The callers pass the result through
// ConvertNumber, which gives the form the cells are compared in.
CString Number(double dWhole)
{
    CString text;
    text.Format("%.0f", dWhole);
    return text;
}

class ViewBookRateTest : public COrderDeskTest {
protected:
    // Turns the child's screen rectangle into the view's client coordinates, so the positions of
    // two children can be compared with each other.
    static CRect ClientRectOf(CWnd* pView, CWnd* pChild)
    {
        CRect rc;
        pChild->GetWindowRect(&rc);
        pView->ScreenToClient(&rc);
        return rc;
    }
};

}

TEST(ViewBookRateRatios, ARowsRatioFollowsItsKind)
{
    // Financed: price x shares held x 100 / the loan still open, else the loan.
    // Short: collateral and proceeds x 100 / price x shares owed.
    struct {
        // With 2000 shares at 1000, type 1 gives 2,000,000 x 100 / 1,200,000 = 166.67. Type 5 has
        // no open loan and falls back on the first figure: 2,000,000 x 100 / 1,000,000 = 200.00.
        // Type 2 gives 3,000,000 x 100 / 2,000,000 = 150.00. A missing loan or a zero price gives
        // "0" without decimals, so no division by zero takes place.
        int nOrderType;
        int nFigure1;
        int nFigure2;
        int nFigure12;
        double dPrice;
        const char* pszRatio;
    } cases[] = {
        { 1, 1000000, 1200000, 0, 1000, "166.67" },
        { 5, 1000000, 0, 0, 1000, "200.00" },
        { 1, 0, 0, 0, 1000, "0" },
        { 2, 0, 0, 3000000, 1000, "150.00" },
        { 6, 0, 0, 3000000, 0, "0" },
        { 1, 1000000, 0, 0, 0, "0" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nOrderType);
        COrder order = Position(c.nOrderType, 3000, 1000, c.dPrice);
        // Slot 1 is the original loan, slot 2 the loan still open and slot 12 the collateral and
        // proceeds of a short sale.
        order.m_anExt[1] = c.nFigure1;
        order.m_anExt[2] = c.nFigure2;
        order.m_anExt[12] = c.nFigure12;
        EXPECT_EQ(CViewBookRate::RowRatio(c.dPrice, order), c.pszRatio);
    }
    // 1,000 lots of a 1,000 share: the products pass what 32 bits hold.
    COrder large = Position(1, 1000000, 0, 1000);
    // 1000 x 1,000,000 x 100 is 100,000,000,000, far past 2,147,483,647. Divided by 600,000,000 it
    // gives 166.67, so the product has to be formed in a wider type than int.
    large.m_anExt[2] = 600000000;
    EXPECT_EQ(CViewBookRate::RowRatio(1000, large), "166.67");
}

TEST(ViewBookRateRatios, TheAccountsRatioSumsEveryPosition)
{
    COrder financed = Position(1, 2000, 0, 1000);
    financed.m_anExt[2] = 1200000;
    COrder shorted = Position(2, 3000, 1000, 1000);
    shorted.m_anExt[12] = 3000000;
    // (1000 x 2000 + 3,000,000) x 100 / (1,200,000 + 1000 x 2000).
    EXPECT_DOUBLE_EQ(CViewBookRate::OverallRatio({ &financed, &shorted }), 156.25);
    // An account without positions has nothing to divide by and gives 0.
    EXPECT_DOUBLE_EQ(CViewBookRate::OverallRatio({}), 0);
    // The collateral is there, but the divisor is 1000 shares x price 0, so the result must be 0
    // and not an infinite ratio.
    COrder unpriced = Position(2, 1000, 0, 0);
    unpriced.m_anExt[12] = 500000;
    EXPECT_DOUBLE_EQ(CViewBookRate::OverallRatio({ &unpriced }), 0) << "no base without a price";
}

TEST_F(ViewBookRateTest, ThePositionsFollowTheirQuotes)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulBookRateTabTest");
    ASSERT_NE(pTradeView, nullptr);
    auto* pView = ShowAccountsPage<CViewBookRate>(pTradeView, kBookRatePlace);
    ASSERT_NE(pView, nullptr) << "信用維持率 from the shipped layout";
    ASSERT_EQ(pView->Query(), 1);
    CXTListCtrl* pList = pView->GetList();
    // The book's financed 2454.TW and short-sold 2882.TW.
    ASSERT_EQ(pList->GetItemCount(), 2);
    std::vector<const COrder*> orders;
    for (int i = 0; i < 2; ++i) {
        // The item data of a row is the pointer to the order behind it. The test reads prices
        // there and hands the same pointers to OverallRatio.
        const auto* pOrder = reinterpret_cast<const COrder*>(pList->GetItemData(i));
        ASSERT_NE(pOrder, nullptr);
        orders.push_back(pOrder);
        EXPECT_NE(pList->GetItemText(i, 1), "") << "priced from its pooled key";
        EXPECT_GT(pOrder->GetCurrentPrice(), 0);
        // The expected ratio is worked out from the price the order holds at this moment, since
        // the quotes are live and no fixed number could be written here.
        CString strRatio = CViewBookRate::RowRatio(pOrder->GetCurrentPrice(), *pOrder);
        EXPECT_NE(strRatio, "0");
        EXPECT_EQ(pList->GetItemText(i, 8), COrderUtil::ConvertNumber(strRatio, -1));
    }
    CXTListCtrl& summary = pView->GetSummary();
    ASSERT_EQ(summary.GetItemCount(), 2);
    EXPECT_EQ(summary.GetItemText(0, 0), CStrUtil::LoadResourceString(37767));
    CString strOverall;
    strOverall.Format("%.2f", CViewBookRate::OverallRatio(orders));
    EXPECT_EQ(summary.GetItemText(0, 1), strOverall);
    // The expected credit left is computed from the simulator's own fills and market,
    // independently of what the view received or shows.
    const CBrokerSimCredit::Figures booked
        = CBrokerSimCredit(m_session.Sim().Book().GetFills(kAccount), m_session.Sim().Market()).GetFigures();
    EXPECT_EQ(summary.GetItemText(1, 1), COrderUtil::ConvertNumber(Number(booked.FinancingLeft()), -1)) << "融資可用額度";
    EXPECT_EQ(summary.GetItemText(1, 3), COrderUtil::ConvertNumber(Number(booked.ShortLeft()), -1)) << "融券可用額度";
    const CRect rcSummary = ClientRectOf(pView, &summary);
    EXPECT_EQ(ClientRectOf(pView, pList).top, rcSummary.bottom) << "the rows right under the figures";

    // A second row of the first symbol: one quote reaches both.
    auto* pCopy = new COrder(*orders[0]);
    // The copy's symbol is added to the pool before its row is added to the list. The end of the
    // test checks that clearing the view leaves no key for this symbol.
    ASSERT_TRUE(StockMgr()->AddPoolStockKey(pCopy->GetSymbol(), 0));
    pCopy->m_nSequence = pView->AddListItem(pCopy);
    // A copy of the text, because it is still needed after ClearContent, when the orders of the
    // rows can no longer be relied on.
    const CString strSymbol = orders[0]->GetSymbol();
    // Empties the price cells of the two rows with the symbol, so a price found there afterwards
    // can have come only from the notice just sent.
    auto blank = [&] {
        for (int i : { 0, 2 })
            pList->SetItemText(i, 1, "");
    };
    // Kind 3 with the right symbol and kind 5 with an empty one must change nothing; kind 5 with
    // the symbol prices both rows. That case stands last so the rows are priced again for the
    // checks and the picture below.
    struct {
        WPARAM nKind;
        LPCTSTR pszSymbol;
        bool bPriced;
    } notices[] = { { 3, strSymbol, false }, { 5, "", false }, { 5, strSymbol, true } };
    for (const auto& notice : notices) {
        SCOPED_TRACE(notice.nKind);
        blank();
        // SendMessage returns after the view has handled the notice, so the cells can be read at
        // once and the symbol's pointer stays valid throughout.
        pView->SendMessage(MUT_WM_QUOTE_NOTIFY, notice.nKind, reinterpret_cast<LPARAM>(notice.pszSymbol));
        for (int i : { 0, 2 })
            EXPECT_EQ(pList->GetItemText(i, 1) != "", notice.bPriced) << "row " << i;
        EXPECT_EQ(pList->GetItemText(1, 1) != "", true) << "the other symbol's row keeps its price";
    }
    // Column 8 is the ratio. Same figures and same quote, so the two rows must agree.
    EXPECT_EQ(pList->GetItemText(2, 8), pList->GetItemText(0, 8));
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/book-rate");

    pView->ClearContent();
    EXPECT_EQ(StockMgr()->GetPoolStockKey(strSymbol), nullptr) << "the rows' keys go with them";
    // Clearing resets the overall ratio to "0" as well, not just the rows.
    EXPECT_EQ(summary.GetItemText(0, 1), "0");
}
