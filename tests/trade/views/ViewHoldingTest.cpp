// The holdings view and the today's deals view over the brokerage test
// service's desk and book: the starting book with values and total; a
// filled margin buy as the holding's margin figures and as the day's sell,
// which reaches the desk with its order type exchanged while the row keeps
// its own; the rules of shown values, queued rows, whole lots and edited
// volumes; and the shipped securities group's tabs that open the views.
#include "trade/views/ViewHolding.h"

#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "trade/records/StockHoldingDealRec.h"
#include "trade/records/StockHoldingRec.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "tests/trade/viewbase/DayLimitsProbe.h"
#include "trade/views/ViewHoldingBuy.h"
#include "trade/views/ViewHoldingSell.h"
#include "trade/views/ViewQueryNext.h"
#include "trade/views/ViewTodayDeal.h"
#include "trade/workspace/MutView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>
#include <vector>

namespace {

// Drives the holding views against a simulated brokerage desk: a test places orders or relies on
// the starting book, creates a view, runs its query, then reads the rows back through Row and
// Cell. Rows and their orders belong to the view, so the pointers Row returns are good only while
// the view keeps those rows. Commands and clicks go in through RunRowCommand or WM_COMMAND, and
// the desk's order list shows what really left the view.
class ViewHoldingTest : public COrderDeskTest {
protected:
    static constexpr int kMarginBuy = 1;
    // Scans the report from the top and returns the first trade row with the symbol, or null when
    // there is none. One symbol can have several rows, such as cash and margin, so a caller that
    // needs a certain one passes its order type; the default of -1 accepts any type.
    static CStockTradeRec* Row(CViewTitleReport* pView, const char* pszSymbol, int nOrderType = -1)
    {
        CXTPReportRecords* pRecords = pView->GetReport()->GetRecords();
        for (int i = 0; i < pRecords->GetCount(); ++i) {
            auto* pRow = dynamic_cast<CStockTradeRec*>(pRecords->GetAt(i));
            if (pRow != nullptr && pRow->GetOrder()->GetSymbol() == pszSymbol
                && (nOrderType < 0 || pRow->GetOrder()->GetOrderType() == nOrderType))
                return pRow;
        }
        return nullptr;
    }
    // Gives -1 for an item that is not a number item, so a wrong column index fails a comparison
    // instead of crashing. The row itself is not checked for null, which is why the tests assert
    // the row before reading its cells.
    static double Cell(CXTPReportRecord* pRow, int nItem)
    {
        auto* pNumber = dynamic_cast<CXTPReportRecordItemNumber*>(pRow->GetItem(nItem));
        return pNumber != nullptr ? pNumber->GetValue() : -1;
    }
    // A board lot of 2330.TW bought at the market on margin.
    void SendMarginBuy()
    {
        COrder order = BoardLotBuyOf2330(kAccount);
        order.SetOrderType(kMarginBuy);
        // CPtrArray holds only the address, so the order has to live until SendOrder returns; as a
        // local of this method it does.
        CPtrArray orders;
        orders.Add(&order);
        int nCount = -1;
        ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL));
    }
};

// A deal row of the order type; the row's order is the test's, as the view's rows' are the view's.
std::unique_ptr<CStockHoldingDealRec> DealRow(int nOrderType, std::vector<std::unique_ptr<COrder>>& orders)
{
    // The vector owns the order through a unique_ptr, so when the vector grows only the pointers
    // move and the address handed to the deal row stays valid.
    orders.push_back(std::make_unique<COrder>());
    orders.back()->SetSymbol("2330.TW");
    orders.back()->SetOrderType(nOrderType);
    return std::make_unique<CStockHoldingDealRec>(FALSE, nullptr, orders.back().get());
}

}

TEST_F(ViewHoldingTest, TheStartingBookShowsWithValuesAndTheirTotal)
{
    auto* pView = CreateView<CViewHolding>();
    ASSERT_TRUE(pView->RunQuery());
    ASSERT_EQ(pView->GetReport()->GetRecords()->GetCount(), 4);
    CStockTradeRec* p2330 = Row(pView, "2330.TW");
    ASSERT_NE(p2330, nullptr);
    EXPECT_EQ(Cell(p2330, 3), 3000) << "cash, the day before";
    const double dPrice = Cell(p2330, HOLDING_COL_PRICE);
    EXPECT_GT(dPrice, 0);
    // The value cell is compared with the price times the 3000 shares after the same rounding the
    // view applies to shown values, not with the raw product.
    EXPECT_EQ(Cell(p2330, HOLDING_COL_VALUE), CViewHolding::ShownValue(dPrice * 3000));
    double dTotal = 0;
    for (int i = 0; i < 4; ++i)
        dTotal += Cell(pView->GetReport()->GetRecords()->GetAt(i), HOLDING_COL_VALUE);
    EXPECT_DOUBLE_EQ(pView->GetTotal(), dTotal);
    CString strTotal = pView->GetTotalList().GetItemText(0, 1);
    // atof stops at the first comma, so "1,234" would read as 1 if the thousands marks stayed in.
    strTotal.Remove(',');
    EXPECT_DOUBLE_EQ(std::atof(strTotal), dTotal);
    EXPECT_FALSE(pView->GetTotalList().IsWindowVisible()) << "the total line is kept but not shown";
    // Shown for a moment, the line is the view's own drawing: its label on the list colour 18.
    CXTListCtrl& total = pView->GetTotalList();
    total.ShowWindow(SW_SHOW);
    // Forces the paint at once; GetPixel below reads what is on the window, and a line that has
    // only been shown may not be drawn yet.
    total.UpdateWindow();
    CRect rcLabel;
    total.GetItemRect(0, &rcLabel, LVIR_LABEL);
    {
        CClientDC dc(&total);
        EXPECT_EQ(dc.GetPixel(rcLabel.left + 1, rcLabel.top + 1), GetColor(18));
    }
    total.ShowWindow(SW_HIDE);

    // A double click outside a trade document view makes the row a sell and posts nothing.
    p2330->GetOrder()->SetSide('B');
    pView->RunRowCommand(p2330, VIEWHOLDING_CMD_SELL);
    EXPECT_EQ(p2330->GetOrder()->GetSide(), 'S');
    PumpUntilIdle();
    SaveWindowPng(pView->GetSafeHwnd(), "trade/holdings-view");
    pView->DestroyWindow();
}

TEST_F(ViewHoldingTest, AFilledMarginBuyIsTheDaysSellWhichReachesTheDeskExchanged)
{
    // The buy goes in before either view queries, because the rows are read from the desk's book
    // at the time of RunQuery.
    SendMarginBuy();
    auto* pHolding = CreateView<CViewHolding>();
    ASSERT_TRUE(pHolding->RunQuery());
    CStockTradeRec* pRow = Row(pHolding, "2330.TW");
    ASSERT_NE(pRow, nullptr);
    // The index is the sum of a holding kind and a figure within that kind, so the margin group's
    // figure is read here; one board lot makes it 1000.
    EXPECT_EQ(pRow->GetOrder()->m_anExt[MUT_HOLD_MARGIN + MUT_HOLD_BF], 1000);
    EXPECT_EQ(Cell(pRow, 11), 1000) << "margin, bought and filled";
    pHolding->DestroyWindow();

    auto* pDeals = CreateView<CViewTodayDeal>();
    ASSERT_TRUE(pDeals->RunQuery());
    ASSERT_EQ(pDeals->GetReport()->GetRecords()->GetCount(), 1) << "only the margin buy is a day's deal";
    // The order type changes along the way: the buy was sent as type 1, its day's sell is listed
    // as type 5, and the desk receives "6" when the row is sent.
    CStockTradeRec* pSell = Row(pDeals, "2330.TW", 5);
    ASSERT_NE(pSell, nullptr);
    EXPECT_EQ(pSell->GetOrder()->GetSide(), 'S');
    EXPECT_EQ(pSell->GetOrder()->GetQuantity(), 1000);
    EXPECT_GT(pSell->GetOrder()->GetPrice(), 0) << "priced at the quote";
    PumpUntilIdle();
    SaveWindowPng(pDeals->GetSafeHwnd(), "trade/today-deal");

    // The margin buy is already at the desk, so the test compares with this count and then takes
    // the last order as the one the row sent.
    const size_t nBefore = m_session.Sim().GetDeskOrders(kAccount).size();
    pDeals->RunRowCommand(pSell, VIEWHOLDING_CMD_SEND);
    PumpUntilIdle();
    const auto orders = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(orders.size(), nBefore + 1) << "the row's order reached the desk";
    EXPECT_EQ(orders.back().cSide, 'S');
    EXPECT_EQ(orders.back().strOrderType, "6") << "sent with the exchanged type";
    ASSERT_NE(Row(pDeals, "2330.TW"), nullptr);
    // Looked up by symbol alone, so a row that had wrongly taken over the exchanged type would
    // still be found and fail this check.
    EXPECT_EQ(Row(pDeals, "2330.TW")->GetOrder()->GetOrderType(), 5) << "the row keeps its type; the copy sent was exchanged";
    pDeals->DestroyWindow();
}

TEST_F(ViewHoldingTest, TheSellViewOffersMarginLinesFirstAndTheBuyViewTheShortsInWholeLots)
{
    auto* pSell = CreateView<CViewHoldingSell>();
    ASSERT_TRUE(pSell->RunQuery());
    CXTPReportRecords* pRecords = pSell->GetReport()->GetRecords();
    std::vector<int> types;
    for (int i = 0; i < pRecords->GetCount(); ++i)
        types.push_back(static_cast<CStockTradeRec*>(pRecords->GetAt(i))->GetOrder()->GetOrderType());
    EXPECT_EQ(types, (std::vector<int> { 5, 0, 0 })) << "2454.TW on margin, then the cash shares of 2317.TW and 2330.TW";
    CStockTradeRec* pCash = Row(pSell, "2330.TW", 0);
    ASSERT_NE(pCash, nullptr);
    EXPECT_EQ(pCash->GetOrder()->GetQuantity(), 3000);
    EXPECT_EQ(pCash->GetOrder()->GetSide(), 'S');
    // A volume typed in lots, and the price option of the order's own price.
    auto* pVolume = dynamic_cast<CMutRecItemComboSpin*>(pCash->GetItem(6));
    ASSERT_NE(pVolume, nullptr);
    // SetNumber changes the cell alone; the OnValueChanged call then has to carry it to the order,
    // where 2 lots become 2 x 1000 = 2000 shares.
    pVolume->SetNumber(2);
    pSell->OnValueChanged(pCash, 6);
    EXPECT_EQ(pCash->GetOrder()->GetQuantity(), 2000);
    // Cleared so that a price above zero afterwards proves that OnPriceChoice filled it in.
    pCash->GetOrder()->SetPrice(0);
    ASSERT_TRUE(pSell->OnPriceChoice(pCash));
    EXPECT_GT(pCash->GetOrder()->GetPrice(), 0) << "the current price";
    EXPECT_EQ(dynamic_cast<CMutRecItemComboSpin*>(pCash->GetItem(7))->GetNumber(), pCash->GetOrder()->GetPrice());
    pSell->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWHOLDINGSELL_CHECKMARGIN_ID, BN_CLICKED), 0);
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        const bool bMargin = static_cast<CStockTradeRec*>(pRecords->GetAt(i))->GetOrder()->GetOrderType() == 5;
        // Both directions are checked: margin rows (type 5) must be ticked and the cash rows must
        // not be.
        EXPECT_EQ(pRecords->GetAt(i)->GetItem(0)->IsChecked() != FALSE, bMargin) << i;
    }
    // Every row priced at its side's limit: the sells at the day's low limit.
    const double dNow = pCash->GetOrder()->GetPrice();
    pSell->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWHOLDING_PRICEALL_ID, BN_CLICKED), 0);
    for (int i = 0; i < pRecords->GetCount(); ++i) {
        auto* pRow = static_cast<CStockTradeRec*>(pRecords->GetAt(i));
        auto* pPrice = dynamic_cast<CMutRecItemComboSpinRadio*>(pRow->GetItem(7));
        ASSERT_NE(pPrice, nullptr);
        // Option 2 is the low limit used for sells; the buy view below expects option 1, the high
        // limit, from the same button. Cell option and order price type must agree, or the row
        // would show one price kind and send another.
        EXPECT_EQ(pPrice->GetOption(), 2) << i;
        EXPECT_EQ(pRow->GetOrder()->GetPriceType(), 2) << i;
        EXPECT_EQ(pPrice->GetNumber(), pRow->GetOrder()->GetPrice()) << i;
    }
    EXPECT_GT(pCash->GetOrder()->GetPrice(), 0);
    EXPECT_LT(pCash->GetOrder()->GetPrice(), dNow) << "the low limit, below the current price";
    PumpUntilIdle();
    SaveWindowPng(pSell->GetSafeHwnd(), "trade/holding-sell");
    pSell->DestroyWindow();

    auto* pBuy = CreateView<CViewHoldingBuy>();
    ASSERT_TRUE(pBuy->RunQuery());
    ASSERT_EQ(pBuy->GetReport()->GetRecords()->GetCount(), 1);
    // Type 6 marks the short position, which is closed by buying, hence side 'B' and the full 2000
    // shares as whole lots.
    CStockTradeRec* pShort = Row(pBuy, "2882.TW", 6);
    ASSERT_NE(pShort, nullptr);
    EXPECT_EQ(pShort->GetOrder()->GetSide(), 'B');
    EXPECT_EQ(pShort->GetOrder()->GetQuantity(), 2000);
    pBuy->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWHOLDING_PRICEALL_ID, BN_CLICKED), 0);
    EXPECT_EQ(dynamic_cast<CMutRecItemComboSpinRadio*>(pShort->GetItem(7))->GetOption(), 1) << "a buy at the high limit";
    EXPECT_EQ(pShort->GetOrder()->GetPriceType(), 1);
    pBuy->DestroyWindow();

    // A fixed-price session has no price to choose.
    auto* pFixed = new CViewHoldingSell;
    ASSERT_TRUE(pFixed->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 500), &m_host, 0xE901));
    pFixed->SetTradeType(2);
    // The column is hidden rather than removed, so Find still returns it and the item indexes of
    // the other columns do not move.
    EXPECT_FALSE(pFixed->GetReport()->GetColumns()->Find(7)->IsVisible());
    EXPECT_FALSE(pFixed->GetDlgItem(VIEWHOLDING_PRICEALL_ID)->IsWindowVisible());
    pFixed->DestroyWindow();
}

TEST(ViewHoldingRulesTest, ShownValuesQueuedRowsWholeLotsAndEditedVolumes)
{
    // Fractions are cut off toward zero, with a small allowance for values just under a whole
    // number: .9985 is still cut, .9995 counts as the next one. A floor would turn -7.5 into -8,
    // not -7.
    EXPECT_EQ(CViewHolding::ShownValue(12345.9985), 12345);
    EXPECT_EQ(CViewHolding::ShownValue(12345.9995), 12346);
    EXPECT_EQ(CViewHolding::ShownValue(-7.5), -7);

    // Whole lots round down to a multiple of 1000, so 1999 gives 1000 and 999 gives nothing; a
    // negative holding gives 0.
    struct {
        int nShares;
        int nLots;
    } lots[] = { { 1999, 1000 }, { 999, 0 }, { 3000, 3000 }, { -500, 0 } };
    for (const auto& c : lots)
        EXPECT_EQ(CViewTodayDeal::WholeLots(c.nShares), c.nLots) << c.nShares;

    // Trade type 0 sells the whole lots and type 1 the odd shares left over, so 2500 shares split
    // into 2000 and 500. A holding of exactly 3000 leaves no odd shares, and a negative one sells
    // nothing.
    struct {
        int nShares;
        int nTradeType;
        int nSold;
    } sells[] = { { 2500, 0, 2000 }, { 999, 0, 0 }, { -10, 0, 0 }, { 2500, 1, 500 }, { 3000, 1, 0 } };
    for (const auto& c : sells)
        EXPECT_EQ(CViewHoldingSell::SellableShares(c.nShares, c.nTradeType), c.nSold) << c.nShares << " " << c.nTradeType;

    // A typed volume counts lots for trade type 0, so 2.5 becomes 2500 shares, and shares for type
    // 1, where the half is dropped. Market kind 4 overrides the lot rule even with trade type 0.
    COrder order;
    order.SetTradeType(0);
    EXPECT_EQ(CViewHolding::EditedVolume(order, 2.5), 2500);
    order.SetTradeType(1);
    EXPECT_EQ(CViewHolding::EditedVolume(order, 2.5), 2);
    order.SetTradeType(0);
    order.m_nDeal = 4;
    EXPECT_EQ(CViewHolding::EditedVolume(order, 2.5), 2) << "Hong Kong counts shares";

    // The view never gets a window here; the pending-row list is used without one.
    CViewHolding view;
    // Declared before the rows, so the rows are destroyed first and never outlive the orders they
    // point to.
    std::vector<std::unique_ptr<COrder>> orders;
    std::vector<std::unique_ptr<CStockHoldingDealRec>> rows;
    for (int nType : { 5, 5, 0, 5 }) {
        rows.push_back(DealRow(nType, orders));
        view.InsertPendingRow(rows.back().get());
    }
    std::vector<int> types;
    for (CXTPReportRecord* pRecord : view.GetPendingRows())
        types.push_back(static_cast<CStockTradeRec*>(pRecord)->GetOrder()->GetOrderType());
    // The last type 5 row goes ahead of the type 0 row that was queued before it, so margin rows
    // lead whatever order they come in.
    EXPECT_EQ(types, (std::vector<int> { 5, 5, 5, 0 }));
    // The view holds plain pointers to rows the test owns and is destroyed after them, so its list
    // is emptied while the rows still exist.
    view.ClearPendingRows();
}

TEST_F(ViewHoldingTest, TheShippedStockGroupOpensTheHoldingDealAndOrderDetailViewsAfterItsDealsTab)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulHoldingViewTabsTest");
    ASSERT_NE(pTradeView, nullptr);
    CXTPTabControl* pTabs = pTradeView->GetTabControl();
    std::set<CString> captions;
    for (int i = 0; i < pTabs->GetItemCount(); ++i)
        EXPECT_TRUE(captions.insert(pTabs->GetItem(i)->GetCaption()).second)
            << "no two tabs of a group share a caption: " << pTabs->GetItem(i)->GetCaption().GetString();
    const struct {
        int nTab;
        CRuntimeClass* pClass;
        UINT nTitle;
    } tabs[] = {
        { 10, RUNTIME_CLASS(CViewHolding), 37301 },
        { 11, RUNTIME_CLASS(CViewHoldingSell), 37302 },
        { 12, RUNTIME_CLASS(CViewHoldingBuy), 37305 },
        { 13, RUNTIME_CLASS(CViewTodayDeal), 37307 },
        { 14, RUNTIME_CLASS(CViewQueryNext), 37309 },
    };
    for (const auto& tab : tabs) {
        pTradeView->SelectTab(tab.nTab);
        // FromHandlePermanent returns only a CWnd object already tied to the handle, never a
        // temporary wrapper, so the runtime class compared below is that of the real view.
        CWnd* pView = CWnd::FromHandlePermanent(pTradeView->GetActiveWnd());
        ASSERT_NE(pView, nullptr) << tab.nTab;
        // The class must match exactly; a base or derived view in the tab would fail.
        EXPECT_EQ(pView->GetRuntimeClass(), tab.pClass) << tab.nTab;
        CString strTitle;
        if (CWnd* pTitle = pView->GetDlgItem(VIEWTITLE_TITLE_ID))
            pTitle->GetWindowText(strTitle);
        EXPECT_EQ(strTitle, CStrUtil::LoadResourceString(tab.nTitle)) << "the view's own title: tab " << tab.nTab;
    }
    // The loop ended on tab 14, so the holding tab has to be made active again before its window
    // is fetched.
    pTradeView->SelectTab(10);
    auto* pHolding = dynamic_cast<CViewHolding*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pHolding, nullptr);
    ASSERT_TRUE(pHolding->RunQuery());
    EXPECT_EQ(pHolding->GetReport()->GetRecords()->GetCount(), 4) << "the desk's starting book";
    pTradeView->DestroyWindow();
}

TEST_F(ViewHoldingTest, ASellLimitOffTheGridOrOutsideTheDaysLimitsAsksBeforeItGoes)
{
    zultest::CDayLimits limits;
    ASSERT_TRUE(zultest::ProbeDayLimits("2330.TW", [this] { PumpUntilIdle(); }, &limits));
    const double dDown = limits.dDown;
    const double dUp = limits.dUp;
    const double dUnit = limits.dUnit;
    auto* pSell = CreateView<CViewHoldingSell>();
    ASSERT_TRUE(pSell->RunQuery());
    const struct {
        const char* pszKind;
        double dPrice;
        bool bAsks;
    } cases[] = {{"off the grid", dDown + dUnit, true}, {"above the limit-up", dUp + 100, true},
        {"below the limit-down", dDown - 100, true}, {"the limit-up", dUp, false}};
    for (const auto& c : cases) {
        // Fetched anew for each case, so no row pointer is carried over a message loop in which
        // the view may have replaced its rows.
        CStockTradeRec* pCash = Row(pSell, "2330.TW", 0);
        ASSERT_NE(pCash, nullptr) << c.pszKind;
        pCash->GetOrder()->SetQuantity(1000);
        // Price type 0 sends the order's own price; with a limit type the price set on the next
        // line would not be what is tested.
        pCash->GetOrder()->SetPriceType(0);
        pCash->GetOrder()->SetPrice(c.dPrice);
        CBrokerSimTradeSession::Boxes().clear();
        const size_t nBefore = m_session.Sim().GetDeskOrders(kAccount).size();
        pSell->RunRowCommand(pCash, VIEWHOLDING_CMD_SEND);
        PumpUntilIdle();
        // Stops before Boxes()[0] is read from an empty list. It demands a box only of the cases
        // that should ask; the limit-up case passes it either way.
        ASSERT_FALSE(c.bAsks && CBrokerSimTradeSession::Boxes().empty()) << c.pszKind;
        if (c.bAsks) {
            EXPECT_EQ(CBrokerSimTradeSession::Boxes()[0], std::string(CStrUtil::LoadResourceString(60519))) << c.pszKind;
        }
        // The question is not answered with yes here, so an order that asks stays back and the
        // count does not move; only the order at the limit-up adds one.
        EXPECT_EQ(m_session.Sim().GetDeskOrders(kAccount).size(), nBefore + (c.bAsks ? 0 : 1)) << c.pszKind;
    }
    pSell->DestroyWindow();
}
