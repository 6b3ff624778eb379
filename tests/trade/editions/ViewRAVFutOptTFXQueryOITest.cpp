// The futures and options open-interest view over the simulated market and
// the brokerage test service's book: the starting positions with live
// prices, profit at the product's point value and margin; a product the
// product table lacks; merging and filtering; closing checked positions.
#include "trade/editions/ViewRAVFutOptTFXQueryOI.h"

#include "base/OrderKindText.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockKeyProducts.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/workspace/MutView.h"
#include "trade/editions/FutOptRiskSummary.h"
#include "trade/editions/ViewRAVTradeM.h"
#include "trade/editions/ViewRAVTradeMFutOpt.h"
#include "trade/RUVServiceInfo.h"
#include "trade/records/FutOptTFXQueryOIRec.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MarketClock.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Shows the view over four delivered positions: a bought FITX, a sold FIMTX, a bought TXO and a
// FITX spread. Tests that need rows log in, make the view and wait for those four; Row then finds
// one by product, and Position builds orders by hand for the calculations that need no service.
// m_pView is the shared state: TearDown destroys the view it points to, so a test that destroys
// the view itself or borrows it from a trade workspace must set it back to null.
class ViewRAVFutOptTFXQueryOITest : public CHoldingViewTest {
protected:
    // The service's market keeps the terminal's stopped clock, so that both
    // list the same contracts.
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        // The session is started in the base SetUp, so the clock can be set only after it. Login
        // is left to the tests, which puts this moment, ten hours on from the date given, in place
        // before a position is delivered.
        m_session.Sim().Market().SetClock(SimUtcMillis(20240614, 10 * 3600000LL), 0);
    }
    void TearDown() override
    {
        // The view goes while its host window, the session and the stock manager still stand; the
        // base TearDown takes those down.
        if (m_pView != nullptr)
            m_pView->DestroyWindow();
        CHoldingViewTest::TearDown();
    }

    // This name hides the base template, so the call has to name the base class, as the basket
    // test does for its own view.
    void CreateView() { m_pView = CHoldingViewTest::CreateView<CViewRAVFutOptTFXQueryOI>(); }
    // The row of the product's contract: its symbol starts with the product,
    // then no letter; a spread's (bSpread) or a single contract's.
    CFutOptTFXQueryOIRec* Row(const char* pszProduct, bool bSpread = false)
    {
        const int nLength = static_cast<int>(strlen(pszProduct));
        // GetRow gives null past the last row, which ends the loop.
        for (int i = 0; CFutOptTFXQueryOIRec* pRow = m_pView->GetRow(i); ++i) {
            const CString& strSymbol = pRow->GetOrder()->GetSymbol();
            // The length is tested before the character after the product is read. That character
            // keeps a short product from matching a longer one: TX would not find a TXO contract.
            // The spread also starts with FITX, so the prefix alone cannot tell it from the single
            // future.
            if (strSymbol.Find(pszProduct) == 0 && strSymbol.GetLength() > nLength
                && static_cast<bool>(CFutOptTFXQueryOIRec::IsCombination(*pRow->GetOrder())) == bSpread
                && !isalpha(static_cast<unsigned char>(strSymbol[nLength])))
                return pRow;
        }
        return nullptr;
    }
    static COrder Position(const char* pszSymbol, char cSide, int nQty, double dCost, int nType = MUT_TT_FUTURES)
    {
        COrder order;
        order.SetSymbol(pszSymbol);
        order.SetSide(cSide);
        order.SetQuantity(nQty);
        order.m_dMatchPrice = dCost;
        order.SetTradeType(nType);
        // m_nDeal is 2 for options and 1 for the rest; the basket test picks its futures by this
        // field.
        order.m_nDeal = nType == MUT_TT_OPTIONS ? 2 : 1;
        order.m_strCurrency = "NTD";
        // A margin of 1000 a contract makes the sums easy to follow when positions are merged.
        order.m_vExtValue1 = 1000.0 * nQty;
        return order;
    }

    CViewRAVFutOptTFXQueryOI* m_pView = nullptr;
};

TEST_F(ViewRAVFutOptTFXQueryOITest, TheStartingPositionsShowWithLivePricesProfitAtThePointValueAndMargin)
{
    LogIn();
    RUVServiceInfo* pInfo = GetTSServiceInfo(DealMgr()->GetActServiceTSID());
    ASSERT_NE(pInfo, nullptr);
    // Set before the view is made, because the view's first query fills the summary list that has
    // to show this name.
    pInfo->SetCurrencyName("UST", "美元");
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4)) << "the view queries once it is set up";

    // The point value is written out here rather than read from the product table, so the profit
    // is worked out independently of the view. The option is not required to have a live price, so
    // bQuoted is false for it.
    struct {
        const char* product;
        char cSide;
        int nQty;
        double dPointValue;
        bool bQuoted;
    } expected[] = {
        { "FITX", 'B', 2, 200, true },
        { "FIMTX", 'S', 1, 50, true },
        { "TXO", 'B', 3, 50, false },
    };
    double dTotal = 0;
    for (const auto& position : expected) {
        CFutOptTFXQueryOIRec* pRow = Row(position.product);
        ASSERT_NE(pRow, nullptr) << position.product;
        const COrder& order = *pRow->GetOrder();
        EXPECT_EQ(order.GetSide(), position.cSide) << position.product;
        EXPECT_EQ(pRow->GetCellValue(FUTOI_COL_QTY), position.nQty);
        EXPECT_EQ(pRow->GetCellValue(FUTOI_COL_CLOSABLE), position.nQty);
        const double dPrice = pRow->GetCellValue(FUTOI_COL_PRICE);
        if (position.bQuoted) {
            EXPECT_GT(dPrice, 0) << position.product << " is quoted live";
        }
        // A leg without a trade is valued at the price the service delivered.
        const double dValued = dPrice > 0 ? dPrice : order.m_adExt[MUT_OI_REF_PRICE];
        // GetLegPrice must make the same choice between live and delivered price as the line
        // above.
        EXPECT_EQ(CViewRAVFutOptTFXQueryOI::GetLegPrice(order.GetSymbol(), order.m_adExt[MUT_OI_REF_PRICE]), dValued);
        // The margin divides the profit in the return column, so it has to be above zero.
        EXPECT_GT(pRow->GetCellValue(FUTOI_COL_MARGIN), 0) << position.product;
        // The sign turns for a sold position. FIMTX sold at 20000 and valued at 19990 gives -10 *
        // 50 * 1 * -1, a gain of 500.
        const double dProfit = (dValued - order.m_dMatchPrice) * position.dPointValue * position.nQty
            * (position.cSide == 'B' ? 1 : -1);
        EXPECT_NEAR(pRow->GetCellValue(FUTOI_COL_PROFIT), dProfit, 1e-6) << position.product;
        EXPECT_NEAR(pRow->GetCellValue(FUTOI_COL_RETURN), dProfit / pRow->GetCellValue(FUTOI_COL_MARGIN) * 100, 1e-6);
        EXPECT_EQ(pRow->GetItem(FUTOI_COL_PROFIT)->GetCaption(nullptr).IsEmpty(), FALSE);
        EXPECT_EQ(pRow->GetItem(FUTOI_COL_CURRENCY)->GetCaption(nullptr), "NTD");
        dTotal += dProfit;
    }
    // The spread bought the near month and sold the next: its leg row shows the second month.
    CFutOptTFXQueryOIRec* pSpread = Row("FITX", true);
    ASSERT_NE(pSpread, nullptr);
    // The count is asserted before GetAt(0), as the leg is the spread's single child record.
    ASSERT_EQ(pSpread->GetChilds()->GetCount(), 1);
    auto* pLeg = dynamic_cast<CFutOptTFXQueryOIRec*>(pSpread->GetChilds()->GetAt(0));
    ASSERT_NE(pLeg, nullptr);
    EXPECT_EQ(pLeg->GetItem(FUTOI_COL_SIDE)->GetCaption(nullptr), CStrUtil::LoadResourceString(37144));
    const CString strLeg = pLeg->GetItem(FUTOI_COL_SYMBOL)->GetCaption(nullptr);
    const CString strSpread = pSpread->GetItem(FUTOI_COL_SYMBOL)->GetCaption(nullptr);
    ASSERT_FALSE(strLeg.IsEmpty());
    EXPECT_EQ(strSpread.Right(strLeg.GetLength() + 1), "/" + strLeg) << "the leg as the spread names its second month";
    EXPECT_GT(pLeg->GetCellValue(FUTOI_COL_COST), 0) << "the second month's average price";
    EXPECT_GT(pLeg->GetCellValue(FUTOI_COL_REFPRICE), 0) << "and its delivered price";
    EXPECT_EQ(pSpread->GetSideColor(), GetColor(40)) << "coloured by the sold second month";
    // With the spread added, dTotal covers the four positions, and the first entry of the profit
    // summary has to match it.
    dTotal += pSpread->GetCellValue(FUTOI_COL_PROFIT);
    m_pView->GetReport()->UpdateWindow();
    SaveWindowPng(m_pView->GetSafeHwnd(), "trade/oi-view-spread");
    ASSERT_GE(m_pView->GetProfitSummary().size(), 3u);
    EXPECT_EQ(m_pView->GetProfitSummary()[0].first, "NTD");
    EXPECT_NEAR(m_pView->GetProfitSummary()[0].second, dTotal, 1e-6);
    ASSERT_NE(m_pView->GetSummaryList(), nullptr);
    // The currencies run along one line of the list: NTD in column 1 and the next one's name in
    // column 3.
    ASSERT_EQ(m_pView->GetSummaryList()->GetItemCount(), 1);
    EXPECT_EQ(m_pView->GetSummaryList()->GetItemText(0, 1), " NTD");
    EXPECT_EQ(m_pView->GetSummaryList()->GetItemText(0, 3), " 美元") << "the service's name of the currency";
}

// The risk summary sums each leg's signed quantity times its figures per
// underlying: a future's first figure is its point value, an option's are
// the key's four risk fields, which the simulated market does not give.
TEST_F(ViewRAVFutOptTFXQueryOITest, TheRiskSummarySumsTheLegsPerUnderlying)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // The list is filled from the same delivered positions as the grid, so it is read only after
    // the four rows are in.
    CXTListCtrl* pRisk = m_pView->GetRiskList();
    ASSERT_NE(pRisk, nullptr);
    ASSERT_EQ(pRisk->GetItemCount(), 1) << "the three positions share one underlying";
    EXPECT_EQ(pRisk->GetItemText(0, 0), "加權指數");
    // Captions and figures alternate from column 1 on, which puts the sums in the even columns 2,
    // 4, 6 and 8.
    EXPECT_EQ(pRisk->GetItemText(0, 1), "Delta");
    EXPECT_EQ(pRisk->GetItemText(0, 2), "350.00") << "2 x 200 less 1 x 50";
    for (int nColumn : {4, 6, 8})
        EXPECT_EQ(pRisk->GetItemText(0, nColumn), "0.00") << nColumn;
    EXPECT_TRUE(pRisk->IsWindowVisible());

    // The same contract bought and sold, with different quantities, shows the netting; the cost of
    // 17000 plays no part in the result.
    std::vector<COrder> positions = {Position("FITX202406.TF", 'B', 2, 17000), Position("FITX202406.TF", 'S', 5, 17000),
        Position("ZZZ9.TF", 'B', 1, 100)};
    // Calc gets its key lookup from the caller. This one reads the pool, where the open view keeps
    // the keys of its rows, and gives null when there is no stock manager.
    const auto rows = CFutOptRiskSummary::Calc(positions, [](const CString& strSymbol) {
        return StockMgr() != nullptr ? StockMgr()->GetPoolStockKey(strSymbol) : nullptr;
    });
    ASSERT_EQ(rows.size(), 1u) << "a contract without a product adds nothing";
    EXPECT_EQ(rows[0].strCode, "TSE.TW");
    // 2 bought less 5 sold is -3, and -3 * 200 is -600.
    EXPECT_DOUBLE_EQ(rows[0].adSums[0], -600) << "quantities sum per symbol before they are valued";
}

TEST_F(ViewRAVFutOptTFXQueryOITest, APositionWhoseProductTheTableLacksShowsNoProfit)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // A copy, so the checks below do not depend on the row staying in the grid.
    const COrder fitx = *Row("FITX")->GetOrder();
    ASSERT_TRUE(CViewRAVFutOptTFXQueryOI::GetContractMultiplier(fitx).has_value());
    EXPECT_EQ(*CViewRAVFutOptTFXQueryOI::GetContractMultiplier(fitx), 200);

    COrder unknown = Position("ZZZ9.TF", 'B', 1, 100);
    // The missing multiplier carries through to the profit as an empty optional, which a caller
    // can tell from a real profit of 0.
    EXPECT_FALSE(CViewRAVFutOptTFXQueryOI::GetContractMultiplier(unknown).has_value());
    EXPECT_FALSE(CViewRAVFutOptTFXQueryOI::CalcFloatingProfit(unknown).has_value())
        << "no point value is no profit, never one at a point value of 1";
}

TEST_F(ViewRAVFutOptTFXQueryOITest, EqualPositionsMergeAndTheTradeTypeChoiceFilters)
{
    // Symbol and side decide what merges: the first two become one position, while the sold FITX1
    // and the option stay apart, which leaves three.
    std::vector<COrder> positions = {
        Position("FITX1.TF", 'B', 1, 100),
        Position("FITX1.TF", 'B', 3, 200),
        Position("FITX1.TF", 'S', 1, 150),
        Position("TXO1.TF", 'B', 2, 10, MUT_TT_OPTIONS),
    };
    // The later date is given to the second position, so a merge that merely kept the first one's
    // date would fail.
    positions[1].m_tOrderDate = 2000;
    positions[0].m_tOrderDate = 1000;
    const std::vector<COrder> merged = CViewRAVFutOptTFXQueryOI::MergePositions(positions);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_EQ(merged[0].GetQuantity(), 4);
    // The price is weighted by quantity: (1 * 100 + 3 * 200) / 4 = 175. A plain average would give
    // 150.
    EXPECT_DOUBLE_EQ(merged[0].m_dMatchPrice, 175);
    EXPECT_EQ(merged[0].m_tOrderDate, 2000);
    // The margins add up: 1000 for one contract and 3000 for three.
    EXPECT_DOUBLE_EQ(CFutOptTFXQueryOIRec::GetMargin(merged[0]), 4000);

    // A combination follows its family, so a futures combination shows under futures and an option
    // combination under options. Type 9 is none of the named types used here; it passes under
    // MUT_TT_FUTOPT and is turned away by the narrower choice.
    struct {
        int nType, nChosen;
        BOOL bShown;
    } cases[] = {
        { MUT_TT_FUTURES, MUT_TT_FUTURES, TRUE },
        { MUT_TT_OPTIONS, MUT_TT_FUTURES, FALSE },
        { MUT_TT_FUTURES_COMBO, MUT_TT_FUTURES, TRUE },
        { MUT_TT_OPTION_COMBO, MUT_TT_OPTIONS, TRUE },
        { MUT_TT_OPTION_COMBO, MUT_TT_FUTURES, FALSE },
        { 9, MUT_TT_FUTOPT, TRUE },
        { 9, MUT_TT_OPTIONS, FALSE },
    };
    for (const auto& c : cases)
        EXPECT_EQ(CViewRAVFutOptTFXQueryOI::AcceptTradeType(c.nType, c.nChosen), c.bShown) << c.nType << " " << c.nChosen;

    // The adjustment is taken off the quantity: 5 - 2 = 3. With 7 the difference would be -2, and
    // the result stops at 0.
    COrder sold = Position("FITX1.TF", 'S', 5, 100);
    sold.m_anOIAdjust[0] = 2;
    EXPECT_EQ(CFutOptTFXQueryOIRec::GetClosableQuantity(sold), 3);
    sold.m_anOIAdjust[0] = 7;
    EXPECT_EQ(CFutOptTFXQueryOIRec::GetClosableQuantity(sold), 0);
}

TEST_F(ViewRAVFutOptTFXQueryOITest, CheckedPositionsCloseAtTheCurrentPrice)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // TRUE checks the bought side, so the sold FIMTX stays unchecked.
    m_pView->CheckBySide(TRUE);
    EXPECT_TRUE(Row("FITX")->GetItem(FUTOI_COL_CHECK)->IsChecked());
    EXPECT_FALSE(Row("FIMTX")->GetItem(FUTOI_COL_CHECK)->IsChecked());
    EXPECT_TRUE(Row("TXO")->GetItem(FUTOI_COL_CHECK)->IsChecked());
    ASSERT_TRUE(m_pView->ClosePositions());
    ASSERT_EQ(m_pView->GetLastClosing().size(), 2u) << "the bought future and call; the spread is closed apart";
    for (const COrder& order : m_pView->GetLastClosing()) {
        // A closing order takes the opposite side of its position, so bought positions give sells.
        EXPECT_EQ(order.GetSide(), 'S');
        EXPECT_GT(order.GetPrice(), 0);
        EXPECT_EQ(order.m_nOpenClose, 1);
    }
    // 2 futures and 3 options. The sum is compared because the order of the two in the list is not
    // part of the rule.
    EXPECT_EQ(m_pView->GetLastClosing()[0].GetQuantity() + m_pView->GetLastClosing()[1].GetQuantity(), 5);

    // The link closes its own row whatever is checked, and its single order replaces the two of
    // the earlier closing.
    EXPECT_TRUE(m_pView->OnCommandLinkClick(Row("FIMTX"), FUTOI_CMD_CLOSE));
    ASSERT_EQ(m_pView->GetLastClosing().size(), 1u);
    EXPECT_EQ(m_pView->GetLastClosing()[0].GetSide(), 'B');
    EXPECT_EQ(m_pView->GetLastClosing()[0].GetQuantity(), 1);
}

// A user's click on a closable position's box checks it, and a second
// click clears it.
TEST_F(ViewRAVFutOptTFXQueryOITest, AClickOnAPositionsBoxChecksIt)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    CMutReportCtrl* pReport = m_pView->GetReport();
    CFutOptTFXQueryOIRec* pRow = Row("FITX");
    ASSERT_NE(pRow, nullptr);
    // The record and the grid's row are separate objects; focusing needs the row that shows this
    // record.
    CXTPReportRow* pGridRow = pReport->GetRows()->Find(pRow);
    ASSERT_NE(pGridRow, nullptr);
    auto click = [&] {
        pReport->SetFocusedRow(pGridRow);
        // The box's rectangle comes from the last drawing, so the grid is drawn anew before each
        // click reads it.
        pReport->RedrawControl();
        pReport->UpdateWindow();
        // On the box where it was drawn: a spread's expand glyph shares its column.
        const CPoint pt = pRow->GetItem(FUTOI_COL_CHECK)->GetCheckboxRect().CenterPoint();
        Click(pReport->GetSafeHwnd(), pt.x, pt.y);
        PumpUntilIdle();
    };
    click();
    EXPECT_TRUE(pRow->GetItem(FUTOI_COL_CHECK)->IsChecked());
    click();
    EXPECT_FALSE(pRow->GetItem(FUTOI_COL_CHECK)->IsChecked());
}

TEST_F(ViewRAVFutOptTFXQueryOITest, TheFuturesBasketsCellEditsChangeTheClosingOrderTheyShow)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    m_pView->CheckBySide(TRUE);
    ASSERT_TRUE(m_pView->ClosePositions());
    // A copy that has to outlive closing, which holds bare addresses into it. The vector must not
    // grow once they are taken.
    std::vector<COrder> orders = m_pView->GetLastClosing();
    CPtrArray closing;
    for (COrder& order : orders)
        if (order.m_nDeal == 1)
            closing.Add(&order);
    ASSERT_EQ(closing.GetSize(), 1);
    auto* pBasket = CHoldingViewTest::CreateView<CViewRAVTradeMFutOpt>();
    ASSERT_TRUE(pBasket->AddOrders(&closing));
    CXTPReportRecord* pRow = pBasket->GetRecordAt(0);
    // A reference to the order the basket holds, so the cell edits below can be read straight from
    // it.
    COrder& order = *pBasket->GetOrderAt(0);
    auto* pQuantity = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(FUTBASKET_COL_QUANTITY));
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(FUTBASKET_COL_PRICE));
    ASSERT_NE(pQuantity, nullptr);
    ASSERT_NE(pPrice, nullptr);

    // SetNumber changes the cell alone; OnCellValueChanged carries the value to the order. On a
    // refusal the cell goes back to the order's 2 and a box is shown.
    pQuantity->SetNumber(1.5);
    pBasket->OnCellValueChanged(pRow, FUTBASKET_COL_QUANTITY);
    EXPECT_EQ(order.GetQuantity(), 2) << "a part of a contract is refused";
    EXPECT_EQ(pQuantity->GetNumber(), 2);
    EXPECT_FALSE(CBrokerSimTradeSession::Boxes().empty());
    pQuantity->SetNumber(1);
    pBasket->OnCellValueChanged(pRow, FUTBASKET_COL_QUANTITY);
    EXPECT_EQ(order.GetQuantity(), 1);

    // Price type 4 is the market order: it clears the price and moves the time in force from R to
    // I.
    pPrice->SetOption(4);
    pBasket->OnCellChoice(pRow, FUTBASKET_COL_PRICE);
    EXPECT_EQ(order.m_nPriceType, 4);
    EXPECT_EQ(order.GetPrice(), 0);
    EXPECT_EQ(order.GetTimeInForce(), 'I') << "a market order rests on no book";
    // Back at type 0, a limit order needs a price again, and the time in force returns to R.
    pPrice->SetOption(0);
    pBasket->OnCellChoice(pRow, FUTBASKET_COL_PRICE);
    EXPECT_EQ(order.m_nPriceType, 0);
    EXPECT_GT(order.GetPrice(), 0) << "the limit the quote fits";
    EXPECT_EQ(order.GetTimeInForce(), 'R');

    dynamic_cast<CMutRecItemCombo*>(pRow->GetItem(FUTBASKET_COL_TIMEINFORCE))->SetValue('F');
    pBasket->OnCellValueChanged(pRow, FUTBASKET_COL_TIMEINFORCE);
    EXPECT_EQ(order.GetTimeInForce(), 'F');

    // The clock beside the buttons, in its trade colour.
    CString strClock;
    pBasket->GetClockLabel()->GetWindowText(strClock);
    // The terminal's clock stands still, so the label and this second reading fall in the same
    // minute.
    EXPECT_EQ(strClock, MarketNow().Format("[%Y-%m-%d %H:%M]"));
    EXPECT_EQ(pBasket->GetClockLabel()->GetStateColors().first, GetColor(41));
    // TearDown destroys m_pView and not the basket, which therefore has to go here.
    pBasket->DestroyWindow();
}

TEST_F(ViewRAVFutOptTFXQueryOITest, TheShippedGroupsShowTheOpenInterestAndTheBasketByClassName)
{
    LogIn();
    CMutView* pTradeView = OpenShippedTradeView("ZulOpenInterestTabTest");
    ASSERT_NE(pTradeView, nullptr);
    pTradeView->SelectTab(2);
    // FromHandlePermanent gives back an existing C++ object and makes no temporary wrapper, so the
    // cast tests the class the tab really made.
    auto* pBasket = dynamic_cast<CViewRAVTradeM*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pBasket, nullptr) << "證券下單暫存匣 is made by its class name";
    PumpUntilIdle();

    // Tab numbers count within a group: tab 2 is the securities basket in group 0 and the futures
    // basket in group 1.
    ASSERT_TRUE(pTradeView->SetGroupDoc(1));
    pTradeView->SelectTab(3);
    // The workspace's tab owns this window; m_pView borrows it until the next tab switch.
    m_pView = dynamic_cast<CViewRAVFutOptTFXQueryOI*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(m_pView, nullptr) << "期權未平倉 is made by its class name";
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    m_pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/open-interest");
    m_pView->CheckBySide(TRUE);
    ASSERT_TRUE(m_pView->ClosePositions());
    // The tab switch takes the view away with its orders.
    std::vector<COrder> orders = m_pView->GetLastClosing();
    CPtrArray closing;
    for (COrder& order : orders)
        closing.Add(&order);
    pTradeView->SelectTab(2);
    // Cleared at once, as the switch has taken the view away and TearDown would otherwise destroy
    // it through a dead pointer.
    m_pView = nullptr;
    auto* pFutBasket = dynamic_cast<CViewRAVTradeMFutOpt*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pFutBasket, nullptr) << "期權下單暫存匣 is made by its class name";
    // What the main window hands the basket of the group's order bucket.
    EXPECT_TRUE(pFutBasket->AddOrders(&closing));
    ASSERT_EQ(pFutBasket->GetOrderCount(), 2);
    // Each column shows the cell of its kind: the captions over the futures rows.
    CXTPReportColumns* pColumns = pFutBasket->GetReport()->GetColumns();
    // The columns and a row's cells pair up by index, so unequal counts would put captions over
    // the wrong cells.
    ASSERT_EQ(pColumns->GetCount(), pFutBasket->GetRecordAt(0)->GetItemCount());
    EXPECT_EQ(pColumns->Find(FUTBASKET_COL_SYMBOL)->GetCaption(), CString("商品"));
    EXPECT_EQ(pColumns->Find(FUTBASKET_COL_QUANTITY)->GetCaption(), CString("口數"));
    EXPECT_EQ(pColumns->Find(FUTBASKET_COL_PRICE)->GetCaption(), CString("委託價"));
    for (int i = 0; i < pFutBasket->GetOrderCount(); ++i) {
        CXTPReportRecord* pRow = pFutBasket->GetRecordAt(i);
        const COrder& order = *pFutBasket->GetOrderAt(i);
        const CString strSymbol = pRow->GetItem(FUTBASKET_COL_SYMBOL)->GetCaption(nullptr);
        EXPECT_FALSE(strSymbol.IsEmpty());
        EXPECT_EQ(strSymbol, order.FormatSymbolString(0));
        EXPECT_EQ(dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(FUTBASKET_COL_QUANTITY))->GetNumber(),
            order.GetQuantity());
        EXPECT_EQ(dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(FUTBASKET_COL_PRICE))->GetNumber(),
            order.GetPrice());
        EXPECT_FALSE(pRow->GetItem(FUTBASKET_COL_QUOTE)->GetCaption(nullptr).IsEmpty()) << "the live price";
        EXPECT_EQ(pRow->GetItem(FUTBASKET_COL_OPENCLOSE)->GetCaption(pColumns->Find(FUTBASKET_COL_OPENCLOSE)),
            GetOrderKindName(order.m_nOpenClose));
    }
    pFutBasket->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/edition-basket");

    // The checked rows reach the desk as the closing orders they are.
    const CString strAccount = pFutBasket->GetOrderAt(0)->GetAccount();
    ASSERT_TRUE(pFutBasket->SendCheckedOrders());
    std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(std::string(strAccount));
    ASSERT_EQ(desk.size(), 2u);
    int nContracts = 0;
    for (const CBrokerSimOrderDesk::Order& placed : desk) {
        EXPECT_TRUE(placed.bContract) << "a futures close is booked as a futures order";
        EXPECT_EQ(placed.strOffset, "1") << "as the close it is";
        EXPECT_EQ(placed.strOrderNo.substr(0, 1), "F");
        EXPECT_EQ(placed.strSide, "S");
        // The desk keeps the quantity as text; the 2 futures and 3 options add up to the 5 checked
        // below.
        nContracts += std::stoi(placed.strOriginal);
    }
    EXPECT_EQ(nContracts, 5);
    EXPECT_EQ(pFutBasket->GetOrderCount(), 0) << "accepted rows leave";

    // The rows the basket writes into its layout at a logout it takes back
    // at the next login: its futures row fits its bar's kind.
    ASSERT_TRUE(pFutBasket->AddOrders(&closing));
    // The first argument is the loading flag: FALSE writes the layout out, TRUE reads it in. The
    // text of the first node is what the second one is loaded from.
    CXTPPropExchangeXMLNode kept(FALSE, pugi::xml_node(), "View-2");
    kept.SetCompactMode(TRUE);
    pFutBasket->ExchangeLayout(&kept);
    CXTPPropExchangeXMLNode back(TRUE, pugi::xml_node(), "View-2");
    ASSERT_TRUE(back.LoadFromString(kept.GetXML()));
    pFutBasket->ExchangeLayout(&back);
    bool bFutures = false;
    for (int i = 0; i < pFutBasket->GetOrderCount(); ++i)
        bFutures = bFutures || pFutBasket->GetOrderAt(i)->GetSymbol().Find("FITX") == 0;
    EXPECT_TRUE(bFutures);
    // The basket is a child of the workspace and goes with it.
    pTradeView->DestroyWindow();
}

}

namespace {

TEST_F(ViewRAVFutOptTFXQueryOITest, TheViewGivesBackEveryQuoteKeyItsRowsTook)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // The symbols are copied out, since the rows they come from are gone when the pool is asked at
    // the end.
    const CString strCall = Row("TXO")->GetOrder()->GetSymbol();
    const CString strFuture = Row("FITX")->GetOrder()->GetSymbol();
    ASSERT_NE(StockMgr()->GetPoolStockKey(strCall), nullptr);
    // Futures alone: the call's row goes, its key stays for the summary.
    const std::vector<std::pair<CString, double>> summary = m_pView->GetProfitSummary();
    m_pView->SelectTradeType(1);
    ASSERT_EQ(m_pView->GetReport()->GetRecords()->GetCount(), 3) << "the two futures and the spread";
    EXPECT_NE(StockMgr()->GetPoolStockKey(strCall), nullptr);
    EXPECT_EQ(m_pView->GetProfitSummary(), summary) << "the summary counts every position";
    m_pView->SelectTradeType(0);
    // Choosing the same type twice fills the rows once more. A key taken a second time and given
    // back once would still be in the pool after the view is destroyed.
    m_pView->SelectTradeType(0);
    m_pView->DestroyWindow();
    m_pView = nullptr;
    // The pool drops a key when its last user gives it back, so null here shows that the view kept
    // none of the two.
    EXPECT_EQ(StockMgr()->GetPoolStockKey(strCall), nullptr);
    EXPECT_EQ(StockMgr()->GetPoolStockKey(strFuture), nullptr);
}

}

namespace {

// A quote of one contract values every row again with the total: after the
// market moved, the rows' floating profits add up to 浮動損益合計 at the
// first quote, a spread's second month's among them.
TEST_F(ViewRAVFutOptTFXQueryOITest, TheRowsAddUpToTheTotalAfterAnyQuote)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // 40 * 60000 ms is forty minutes of market time, enough for the prices to have moved on.
    ZNSimAdvance(40 * 60000LL);
    PumpUntilIdle();
    // Rows valued at another moment than the quote's: each is valued again.
    for (int i = 0; CFutOptTFXQueryOIRec* pRow = m_pView->GetRow(i); ++i)
        pRow->SetCell(FUTOI_COL_PROFIT, 12345, "12,345");
    CFutOptTFXQueryOIRec* pSpread = Row("FITX", true);
    ASSERT_NE(pSpread, nullptr);
    // The quote is for the spread's second month, so a view that compares only first symbols would
    // miss the spread.
    m_pView->OnQuoteNotify(pSpread->GetOrder()->GetSymbol2());
    EXPECT_NE(pSpread->GetCellValue(FUTOI_COL_PROFIT), 12345) << "the second month values the spread again";
    double dRows = 0;
    for (int i = 0; CFutOptTFXQueryOIRec* pRow = m_pView->GetRow(i); ++i)
        dRows += pRow->GetCellValue(FUTOI_COL_PROFIT);
    // Asserted, because the lines below read the first entry.
    ASSERT_FALSE(m_pView->GetProfitSummary().empty());
    EXPECT_EQ(m_pView->GetProfitSummary()[0].first, "NTD");
    EXPECT_NEAR(m_pView->GetProfitSummary()[0].second, dRows, 1e-6);
}

// A quote of a spread's second month goes to its leg row only, and one of
// another contract leaves the spread as it was.
TEST_F(ViewRAVFutOptTFXQueryOITest, ASpreadsRowTakesTheQuoteOfEachLegInItsOwnRow)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    CFutOptTFXQueryOIRec* pSpread = Row("FITX", true);
    ASSERT_NE(pSpread, nullptr);
    auto* pLeg = dynamic_cast<CFutOptTFXQueryOIRec*>(pSpread->GetChilds()->GetAt(0));
    ASSERT_NE(pLeg, nullptr);
    COrder& spread = *pSpread->GetOrder();
    // One key belongs to the spread's second month, the other to a contract the spread has no part
    // in.
    CStockKey* pSecond = StockMgr()->GetPoolStockKey(spread.GetSymbol2());
    CStockKey* pOther = StockMgr()->GetPoolStockKey(Row("FIMTX")->GetOrder()->GetSymbol());
    ASSERT_NE(pSecond, nullptr);
    ASSERT_NE(pOther, nullptr);
    // The mark goes into the three places a quote could write: the spread's own cell, the leg's
    // cell and the leg price kept in the order.
    const double dMark = -1;
    pSpread->SetCell(FUTOI_COL_PRICE, dMark, "");
    pLeg->SetCell(FUTOI_COL_PRICE, dMark, "");
    spread.m_adExt[MUT_OI_LEG_PRICE] = dMark;

    // Both ways into the update have to refuse the foreign contract, and the leg's mark shows that
    // nothing was written before the refusal.
    EXPECT_FALSE(m_pView->UpdateDerivativeRow(pOther, pSpread));
    EXPECT_FALSE(m_pView->UpdateRowValues(&spread, pSpread, pOther)) << "not a position of that contract";
    EXPECT_EQ(pLeg->GetCellValue(FUTOI_COL_PRICE), dMark);

    ASSERT_TRUE(m_pView->UpdateDerivativeRow(pSecond, pSpread));
    // Nothing is pumped between the update and this reading, so both see the same price.
    const double dPrice = CStockMgr2::GetPriceNow(pSecond, nullptr, "");
    EXPECT_EQ(pLeg->GetCellValue(FUTOI_COL_PRICE), dPrice);
    EXPECT_EQ(spread.m_adExt[MUT_OI_LEG_PRICE], dPrice);
    EXPECT_EQ(pSpread->GetCellValue(FUTOI_COL_PRICE), dMark) << "the first month's cell keeps its price";
}

TEST_F(ViewRAVFutOptTFXQueryOITest, ALostConnectionGivesBackEveryKeyAndALoginShowsThePositionsAgain)
{
    LogIn();
    CreateView();
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    const CString strCall = Row("TXO")->GetOrder()->GetSymbol();
    const CString strTSID = DealMgr()->GetActServiceTSID();
    // The notification is called directly, and its effect is checked without pumping: rows, keys
    // and summary have to go within the call.
    m_pView->OnTradeConnChanged(strTSID, FALSE);
    EXPECT_EQ(m_pView->GetReport()->GetRecords()->GetCount(), 0);
    EXPECT_EQ(StockMgr()->GetPoolStockKey(strCall), nullptr) << "no stale key after the log-out";
    EXPECT_TRUE(m_pView->GetProfitSummary().empty());
    // The connection is reported first; the account message after it, without sender or kind, is
    // what asks for the positions again.
    m_pView->OnTradeConnChanged(strTSID, TRUE);
    m_pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, 0, 0);
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    EXPECT_NE(StockMgr()->GetPoolStockKey(strCall), nullptr);
}

TEST_F(ViewRAVFutOptTFXQueryOITest, ABroadcastReachesOnlyTheShownTabFromAnotherViewOfItsKind)
{
    LogIn();
    CMutView* pTradeView = OpenShippedTradeView("ZulOpenInterestBroadcastTest");
    ASSERT_NE(pTradeView, nullptr);
    ASSERT_TRUE(pTradeView->SetGroupDoc(1));
    pTradeView->SelectTab(3);
    m_pView = dynamic_cast<CViewRAVFutOptTFXQueryOI*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(m_pView, nullptr);
    ASSERT_TRUE(WaitForRows(m_pView, 4));
    // Whether the trade pane is the frame's active child depends on how the window came up, so the
    // first case takes its expected answer from here.
    const BOOL bTradeShown = m_pFrame->GetActiveChildID() == 2;
    const WPARAM other = reinterpret_cast<WPARAM>(m_hHost);
    const WPARAM self = reinterpret_cast<WPARAM>(m_pView->GetSafeHwnd());
    // The sender's window travels in wParam and the kind in lParam. The view passes over its own
    // broadcast and one of kind 1, while a message with neither sender nor kind makes it query
    // without regard to the active pane.
    const struct {
        WPARAM sender;
        LPARAM kind;
        bool bQueries;
    } cases[] = {
        { other, 2, bTradeShown != FALSE },
        { self, 2, false },
        { other, 1, false },
        { 0, 0, true },
    };
    for (const auto& c : cases) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // An unfinished query from the case before would look like one started by this message, so
        // the count has to reach 0 first.
        while (m_pView->GetPendingCount() > 0 && std::chrono::steady_clock::now() < deadline)
            PumpUntilIdle();
        ASSERT_EQ(m_pView->GetPendingCount(), 0);
        m_pView->SendMessage(VIEWTITLE_WM_ACCOUNT_CHANGED, c.sender, c.kind);
        // Read straight after SendMessage, before pumping can bring the answer and lower the count
        // again.
        EXPECT_EQ(m_pView->GetPendingCount() > 0, c.bQueries) << c.sender << " " << c.kind;
    }
    // Emptied first, so the value found below can only come from this selection.
    CDealMgr::strViewAccLastTradeIDFutOpt.Empty();
    CComboBox* pAccounts = m_pView->GetAccountCombo();
    m_pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_COMBO_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(pAccounts->m_hWnd));
    EXPECT_EQ(CDealMgr::strViewAccLastTradeIDFutOpt, m_pView->GetCurAccountData()->m_strID) << "remembered for the futures views";
    // The view belongs to the workspace, which goes down with the main window, so TearDown must
    // not destroy it separately.
    m_pView = nullptr;
}

}
