// The holding order views over the brokerage test service's account book:
// the rows the starting book makes, what a checked row sends to the
// service's desk, the checks that stop a send, and the odd-lot rule.
#include "trade/editions/ViewRAVStockHoldingBuy.h"

#include "outside/muTrade/StockHoldingImport.h"
#include "outside/muUtil/StrUtil.h"
#include "platform/user/ModalResponder.h"
#include "tests/trade/editions/HoldingViewFixture.h"
#include "trade/workspace/MutView.h"
#include "outside/muStock/StockKey.h"
#include "tests/trade/viewbase/DayLimitsProbe.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/StockMgr2.h"
#include "trade/TradeMessages.h"
#include "trade/editions/RAVStockHoldingEqualRec.h"
#include "trade/editions/RAVStockHoldingSellRec.h"
#include "trade/editions/ViewRAVStockHolding.h"
#include "outside/muTrade/MutPicker.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/MutRecItemComboSpin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

namespace {

// Logs in before each test and adds what the tests share: a view with its first query answered,
// its records by index, the texts of the message boxes shown, and the rows made of a single
// holding.
class ViewRAVStockHoldingBuyTest : public CHoldingViewTest {
protected:
    void SetUp() override
    {
        CHoldingViewTest::SetUp();
        LogIn();
    }

    // The view with the rows of its first query in.
    template <class TView>
    TView* ShowView(int nRows)
    {
        // A wrong row count fails the test but still returns the view, because a gtest ASSERT
        // cannot be used in a function that returns a value.
        TView* pView = CreateView<TView>();
        EXPECT_TRUE(WaitForRows(pView, nRows));
        return pView;
    }
    static CStockTradeRec* Row(CViewTitleReport* pView, int nRow)
    {
        // Indexes the records, not the visible rows, so a row keeps its index when the filter
        // hides it. A record of another type gives null.
        return dynamic_cast<CStockTradeRec*>(pView->GetReport()->GetRecords()->GetAt(nRow));
    }
    // The list belongs to the session class and grows with each box, so a test that compares the
    // whole list clears it before each case.
    std::vector<std::string>& Boxes() { return CBrokerSimTradeSession::Boxes(); }
    // The rows the view makes of one holding alone.
    static std::vector<CStockTradeRec*> RowsOf(CViewRAVStockHoldingBuy* pView, const COrder& holding)
    {
        // Filling from an empty set drops the rows of the view's query or of an earlier call. The
        // pointers returned by an earlier call on the same view must therefore not be used after
        // this one.
        CTSPtr<CGivenHoldings> none = CTSPtr<CGivenHoldings>::Adopt(new CGivenHoldings);
        pView->FillRows(none.Get());
        // Subscribed, as the view's last query left it.
        if (!holding.GetSymbol().IsEmpty())
            StockMgr()->AddPoolStockKey(holding.GetSymbol(), 0);
        // AddHoldingRows appends to the list and returns how many rows it made. With the list
        // emptied first, that number must equal all the records found.
        const int nAdded = pView->AddHoldingRows(holding);
        std::vector<CStockTradeRec*> rows;
        for (int i = 0; i < pView->GetReport()->GetRecords()->GetCount(); ++i)
            rows.push_back(Row(pView, i));
        EXPECT_EQ(nAdded, static_cast<int>(rows.size()));
        return rows;
    }
    // Expected texts come from the same string resources the view loads, so a reworded string does
    // not break the comparisons.
    static std::string Text(UINT nID) { return std::string(CStrUtil::LoadResourceString(nID)); }
};

TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewOffersCashOddLotAndMarginSellsAndSendsTheCheckedOnes)
{
    CViewRAVStockHoldingSell* pView = ShowView<CViewRAVStockHoldingSell>(4);
    // The cell counts board lots in thousands and odd lots in shares: 2000 shares show as 2, 300
    // show as 300. The holding of 2317 makes two rows, its whole lots and its odd remainder. The
    // margin sell has condition 5.
    struct {
        const char* symbol;
        int nTradeType;
        int nCondition;
        int nShares;
        double dShown;
    } wanted[] = {
        { "2317.TW", 0, 0, 2000, 2 },
        { "2317.TW", 11, 0, 300, 300 },
        { "2330.TW", 0, 0, 3000, 3 },
        { "2454.TW", 0, 5, 1000, 1 },
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        CStockTradeRec* pRow = Row(pView, i);
        ASSERT_NE(pRow, nullptr);
        const COrder& order = *pRow->GetOrder();
        EXPECT_EQ(std::string(order.GetSymbol()), wanted[i].symbol);
        EXPECT_EQ(order.GetTradeType(), wanted[i].nTradeType);
        EXPECT_EQ(order.GetOrderType(), wanted[i].nCondition);
        EXPECT_EQ(order.GetQuantity(), wanted[i].nShares);
        EXPECT_EQ(order.GetSide(), 'S');
        auto* pVolume = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(RAVORDER_COL_VOLUME));
        ASSERT_NE(pVolume, nullptr);
        EXPECT_EQ(pVolume->GetNumber(), wanted[i].dShown);
        EXPECT_GT(order.GetPrice(), 0) << "the current price";
    }

    // 10 is the answer when no row is checked. The box is shown and nothing reaches the service's
    // desk.
    EXPECT_EQ(pView->SendCheckedOrders(), 10);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], Text(37462)) << "no row checked";
    EXPECT_TRUE(m_session.Sim().GetDeskOrders(kAccount).empty());

    CStockTradeRec* pTsmc = Row(pView, 2);
    pTsmc->GetItem(RAVORDER_COL_CHECK)->SetChecked(TRUE);
    auto* pVolume = dynamic_cast<CMutRecItemComboSpin*>(pTsmc->GetItem(RAVORDER_COL_VOLUME));
    // SetNumber changes the cell alone. OnValueChanged, which an edit by the user would raise,
    // carries it into the order, so the two calls belong together: 2 in the cell becomes 2000
    // shares.
    pVolume->SetNumber(0);
    pView->OnValueChanged(pTsmc, RAVORDER_COL_VOLUME);
    EXPECT_EQ(pView->SendCheckedOrders(), 11);
    EXPECT_EQ(Boxes().back(), Text(37460)) << "a checked row of no quantity";
    pVolume->SetNumber(2);
    pView->OnValueChanged(pTsmc, RAVORDER_COL_VOLUME);
    EXPECT_EQ(pTsmc->GetOrder()->GetQuantity(), 2000);

    // RunSellAction also sends the checked rows. It returns 4 for this view, made outside a trade
    // workspace, and 1 for the one in the shipped tabs; in both cases the order is on the desk.
    EXPECT_EQ(pView->RunSellAction(), 4) << "sent, with no trade workspace to show the order in";
    std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].strSymbol, "2330.TW");
    EXPECT_EQ(desk[0].strSide, "S");
    // The desk keeps quantities as text in lots, so 2000 shares arrive as 2.
    EXPECT_EQ(desk[0].strOriginal, "2");
    pView->DestroyWindow();
}

// The filter shows one kind of row and gives the shown rows its trade type;
// the check menu's condition items check the shown rows by their condition
// and leave the hidden ones as they were.
TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewsFilterShowsOneKindAndItsMenuChecksTheShownRowsByCondition)
{
    CViewRAVStockHoldingSell* pView = ShowView<CViewRAVStockHoldingSell>(4);
    CComboBox& filter = pView->GetTypeFilter();
    ASSERT_NE(filter.m_hWnd, nullptr);
    ASSERT_EQ(filter.GetCount(), 4) << "整股, 定價, 盤中零股, 零股: no emerging stocks without a trade bar for them";
    // Trade type 1 is odd lots, 11 the intraday odd lots.
    for (const auto& [nData, pszText] : {std::pair<int, const char*> {1, "零股"}, {11, "盤中零股"}})
        for (int i = 0; i < filter.GetCount(); ++i)
            if (static_cast<int>(filter.GetItemData(i)) == nData) {
                CString strItem;
                filter.GetLBText(i, strItem);
                EXPECT_STREQ(static_cast<LPCTSTR>(strItem), pszText) << nData;
            }
    CXTPReportRecords* pRecords = pView->GetReport()->GetRecords();
    // Collects the record indexes of the visible rows. Hidden rows stay in the record list, which
    // is why the indexes 0 to 3 stay good under every filter here.
    const auto shown = [&] {
        std::vector<int> rows;
        for (int i = 0; i < pRecords->GetCount(); ++i)
            if (pRecords->GetAt(i)->IsVisible())
                rows.push_back(i);
        return rows;
    };
    // The filter's query answered: the rows of the kind it shows.
    const auto choose = [&](int nData, size_t nShown) {
        for (int i = 0; i < filter.GetCount(); ++i)
            if (static_cast<int>(filter.GetItemData(i)) == nData)
                filter.SetCurSel(i);
        // SetCurSel raises no CBN_SELCHANGE, so the notification a user's choice would cause is
        // sent by hand; without it the view would not learn of the new kind.
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(RAVORDER_FILTER_ID, CBN_SELCHANGE), reinterpret_cast<LPARAM>(filter.m_hWnd));
        // Waits for the row count and for no pending query. The count alone may already match
        // while the answer that remakes the rows is still on its way.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        do
            PumpUntilIdle();
        while ((shown().size() != nShown || pView->GetPendingCount() != 0) && std::chrono::steady_clock::now() < deadline);
        return shown().size() == nShown;
    };
    const auto checked = [&](int nRow) { return Row(pView, nRow)->GetItem(RAVORDER_COL_CHECK)->IsChecked() != FALSE; };
    const auto menu = [&](UINT nItem) {
        // Answers the menu with the chosen item instead of letting it open. It must be in place
        // before the button message, since SendMessage returns only after the handler has dealt
        // with the menu.
        CScopedModalResponder choose([&](const CModalRequest& request, INT_PTR* pResult) {
            *pResult = static_cast<INT_PTR>(nItem);
            return request.kind == ZUL_MODAL_MENU;
        });
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(RAVORDER_MENU_ID, BN_CLICKED), 0);
    };
    const int nOdd = 1;
    const int nMargin = 3;

    // Kind 11 leaves 2317's 300 odd shares alone on view. The row is checked now so that the steps
    // below can show what happens to it while it is hidden.
    ASSERT_TRUE(choose(11, 1));
    EXPECT_EQ(shown(), std::vector<int>{ nOdd });
    Row(pView, nOdd)->GetItem(RAVORDER_COL_CHECK)->SetChecked(TRUE);
    ASSERT_TRUE(choose(0, 3));
    EXPECT_FALSE(Row(pView, nOdd)->IsVisible());
    EXPECT_TRUE(checked(nOdd)) << "kept through the query";

    EXPECT_EQ(pView->GetCheckMenu().GetItemCount(), 5);
    // Among the shown rows 0, 2 and 3 only the margin row becomes checked. Row 1 is true because
    // of the earlier check, not because of this item.
    menu(RAVORDER_CHECK_MARGIN);
    EXPECT_EQ((std::vector<bool>{ checked(0), checked(nOdd), checked(2), checked(nMargin) }),
        (std::vector<bool>{ false, true, false, true }));
    // A condition item sets the shown rows both ways: the two cash rows become checked and the
    // margin row loses its check.
    menu(RAVORDER_CHECK_CASH);
    EXPECT_EQ((std::vector<bool>{ checked(0), checked(nOdd), checked(2), checked(nMargin) }),
        (std::vector<bool>{ true, true, true, false }));
    menu(RAVORDER_UNCHECK_ALL);
    EXPECT_FALSE(checked(0));

    // 58234: a sell row takes price kind 2, its price left to the kind.
    menu(RAVORDER_PRICE_BY_SIDE);
    EXPECT_TRUE(pView->GetCheckMenu().IsItemEnabled(RAVORDER_PRICE_BY_SIDE));
    // Kind 0 still hides the odd-lot row, yet it is expected to take the price kind as well. The
    // price item thus reaches every row, unlike the condition items above.
    for (int nRow : { 0, nOdd, 2, nMargin }) {
        auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton*>(Row(pView, nRow)->GetItem(RAVORDER_COL_PRICE));
        ASSERT_NE(pPrice, nullptr);
        EXPECT_EQ(pPrice->GetOption(), 2) << nRow;
        EXPECT_EQ(Row(pView, nRow)->GetOrder()->GetPriceType(), 2) << nRow;
    }

    // Kind 2 shows the same number of rows as kind 0 but writes its own trade type into their
    // orders, as the loop below checks.
    ASSERT_TRUE(choose(2, 3));
    // The item's state is set when the menu opens, so the menu is opened once under the new kind
    // before the state is read.
    menu(RAVORDER_PRICE_BY_SIDE);
    EXPECT_FALSE(pView->GetCheckMenu().IsItemEnabled(RAVORDER_PRICE_BY_SIDE)) << "not for a fixed price";
    for (int nRow : shown()) {
        EXPECT_EQ(Row(pView, nRow)->GetOrder()->GetTradeType(), 2) << nRow;
        auto* pPrice = dynamic_cast<CMutRecItemComboSpin*>(Row(pView, nRow)->GetItem(RAVORDER_COL_PRICE));
        ASSERT_NE(pPrice, nullptr);
        EXPECT_FALSE(pPrice->IsComboEditable()) << "a fixed price";
    }
    pView->DestroyWindow();
}

// An emerging stock's sell of more than 999 shares goes in whole lots: told
// between the quantity and the price checks.
int RecordAndAnswerYes(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    // Records the text in the same list the session uses, so the tests read Boxes() in the same
    // way whichever handler answers.
    CBrokerSimTradeSession::Boxes().push_back(lpszText);
    return IDYES;
}

TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewSendsAnEmergingStockAboveAThousandInWholeLotsOnly)
{
    CViewRAVStockHoldingSell* pView = ShowView<CViewRAVStockHoldingSell>(4);
    // The price of 10 lies below the day's limits: the question is answered Yes.
    MU_WINDOW_CALLS calls = { RecordAndAnswerYes, nullptr, nullptr };
    muSetWindowCalls(&calls);
    // Code 11 is the whole-lot stop, 13 the price stop, and 7 means that the checks passed. For
    // deal 5, 1500 is over 999 and no multiple of 1000, so it stops; 999 and 2000 pass. With deal
    // 0 the same 1500 passes. At price 0, 1500 still gives 11 because the lot check comes first,
    // and 2000 gets as far as 13.
    struct {
        int nDeal;
        int nShares;
        double dPrice;
        int nCode;
    } cases[] = {
        { 5, 1500, 10, 11 }, { 5, 999, 10, 7 }, { 5, 2000, 10, 7 }, { 0, 1500, 10, 7 },
        { 5, 1500, 0, 11 }, { 5, 2000, 0, 13 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.nDeal << " " << c.nShares << " at " << c.dPrice);
        Boxes().clear();
        COrder order;
        order.m_nDeal = c.nDeal;
        order.SetSymbol("2330.TW");
        // Trade type 9 goes with deal 5, as in the rows the view makes for an emerging holding.
        order.SetTradeType(c.nDeal == 5 ? 9 : 0);
        order.SetQuantity(c.nShares);
        order.SetPrice(c.dPrice);
        order.SetSide('S');
        CViewOrderSet set;
        set.orders.push_back(order);
        // ConfirmAction is called with a set built by hand, so neither the view's rows nor their
        // check marks play a part.
        EXPECT_EQ(pView->ConfirmAction(RAVORDER_CMD_SEND, set), c.nCode);
        if (c.nCode == 11) {
            // Comparing the whole list also shows that no price question followed the lot message.
            EXPECT_EQ(Boxes(), std::vector<std::string>{ Text(59590) });
        }
    }
    pView->DestroyWindow();
}

// 持股賣出 asks before a limit off the tick grid or outside the day's
// limits of a symbol whose key nobody holds; a No keeps the row back.
TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewAsksBeforeALimitOffTheGridOrOutsideTheDaysLimits)
{
    // The limits are read from the running service, so the prices below are set relative to them
    // instead of being fixed numbers.
    zultest::CDayLimits limits;
    ASSERT_TRUE(zultest::ProbeDayLimits("2330.TW", [this] { PumpUntilIdle(); }, &limits));
    const double dDown = limits.dDown;
    const double dUp = limits.dUp;
    const double dUnit = limits.dUnit;
    CViewRAVStockHoldingSell* pView = ShowView<CViewRAVStockHoldingSell>(4);
    // The limit-down price itself counts as inside the limits: it gives 7 and no box. The other
    // two prices raise the question, and its answer gives 13.
    const struct {
        const char* pszKind;
        double dPrice;
        int nCode;
    } cases[] = { { "off the grid", dDown + dUnit, 13 }, { "above the limit-up", dUp + 100, 13 },
        { "the limit-down", dDown, 7 } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pszKind);
        Boxes().clear();
        COrder order;
        order.SetSymbol("2330.TW");
        // One whole lot at price kind 0 passes the quantity checks, so a stop can come from the
        // price alone. The handler that answers Yes is not installed here; with it, a price
        // outside the limits went through with 7 in the test above.
        order.SetQuantity(1000);
        order.SetPriceType(0);
        order.SetPrice(c.dPrice);
        order.SetSide('S');
        CViewOrderSet set;
        set.orders.push_back(order);
        EXPECT_EQ(pView->ConfirmAction(RAVORDER_CMD_SEND, set), c.nCode);
        EXPECT_EQ(Boxes(), c.nCode == 13 ? std::vector<std::string>{ Text(60519) } : std::vector<std::string>{});
    }
    pView->DestroyWindow();
}

// A click on a volume or price cell gives its column the picker of the
// row's market; the filter's kind decides the time-in-force column and what
// an odd-lot row may choose.
TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewsPickersAndTimeInForceFollowTheRowsKind)
{
    CViewRAVStockHoldingSell* pView = ShowView<CViewRAVStockHoldingSell>(4);
    CXTPReportColumns* pColumns = pView->GetReport()->GetColumns();
    // Gives the type of the column's picker, or -1 when the column has none.
    const auto pickerOf = [&](int nColumn) {
        CMutPicker* pPicker = dynamic_cast<CMutReportCol*>(pColumns->Find(nColumn))->GetPicker();
        return pPicker != nullptr ? pPicker->GetPickerType() : -1;
    };
    const int nCash = 0;
    const int nOdd = 1;
    EXPECT_EQ(pickerOf(RAVORDER_COL_VOLUME), 0);
    // The picker belongs to the column and is shared by its rows, so each click swaps it for the
    // clicked row's kind. The odd-lot row brings type 1, and the cash row clicked afterwards
    // brings back 0.
    pView->OnRowCellClick(Row(pView, nOdd), RAVORDER_COL_VOLUME);
    pView->OnRowCellClick(Row(pView, nOdd), RAVORDER_COL_PRICE);
    EXPECT_EQ(pickerOf(RAVORDER_COL_VOLUME), 1) << "odd lots in shares";
    EXPECT_EQ(pickerOf(RAVORDER_COL_PRICE), 1);
    pView->OnRowCellClick(Row(pView, nCash), RAVORDER_COL_VOLUME);
    EXPECT_EQ(pickerOf(RAVORDER_COL_VOLUME), 0);
    // For deal 5 the quantity decides the volume picker: 1500 gives 7, the whole lots of 2000 give
    // 9, and the price picker is 7 for both. Deals 1, 3 and 7 give -1 for the volume, and each has
    // its own answer for the price.
    struct {
        int nDeal;
        int nShares;
        int nVolume;
        int nPrice;
    } kinds[] = { { 5, 1500, 7, 7 }, { 5, 2000, 9, 7 }, { 1, 1, -1, 2 }, { 3, 1, -1, -1 }, { 7, 1, -1, 255 } };
    for (const auto& k : kinds) {
        COrder order;
        order.m_nDeal = k.nDeal;
        order.SetQuantity(k.nShares);
        EXPECT_EQ(CViewRAVStockHoldingSell::QuantityPickerKind(order), k.nVolume) << k.nDeal << " " << k.nShares;
        EXPECT_EQ(CViewRAVStockHoldingSell::PricePickerKind(order), k.nPrice) << k.nDeal;
    }

    EXPECT_TRUE(pColumns->Find(RAVORDER_COL_TIF)->IsVisible()) << "a real account's orders choose it";
    auto* pTimeInForce = dynamic_cast<CMutRecItemCombo*>(Row(pView, nCash)->GetItem(RAVORDER_COL_TIF));
    ASSERT_NE(pTimeInForce, nullptr);
    // As with the volume, the cell's new value reaches the order through OnValueChanged.
    pTimeInForce->SetValue('I');
    pView->OnValueChanged(Row(pView, nCash), RAVORDER_COL_TIF);
    EXPECT_EQ(Row(pView, nCash)->GetOrder()->GetTimeInForce(), 'I');

    CComboBox& filter = pView->GetTypeFilter();
    // As a trade bar that trades emerging stocks offers it.
    filter.SetItemData(filter.AddString("9"), 9);
    // Calls the two filter steps directly instead of sending the notification, so the results are
    // checked at once without waiting for an answer.
    const auto apply = [&](int nData) {
        for (int i = 0; i < filter.GetCount(); ++i)
            if (static_cast<int>(filter.GetItemData(i)) == nData)
                filter.SetCurSel(i);
        pView->ApplyTypeFilter();
        pView->ApplyFilterType();
    };
    // Price kind 4 is put in before the filter runs. Odd lots do not allow it, so applying kind 11
    // must both disable the option and put the order back to kind 0.
    Row(pView, nOdd)->GetOrder()->SetPriceType(4);
    apply(11);
    auto* pPrice = dynamic_cast<CMutRecItemComboSpinButton2*>(Row(pView, nOdd)->GetItem(RAVORDER_COL_PRICE));
    ASSERT_NE(pPrice, nullptr);
    EXPECT_FALSE(pPrice->IsOptionEnabled(4)) << "no market price for odd lots";
    EXPECT_EQ(Row(pView, nOdd)->GetOrder()->GetPriceType(), 0);
    // For odd lots the time-in-force cell is locked while its column stays on view. For kind 9
    // below, the whole column goes.
    EXPECT_FALSE(dynamic_cast<CMutRecItemCombo*>(Row(pView, nOdd)->GetItem(RAVORDER_COL_TIF))->IsListEnabled());
    EXPECT_TRUE(pColumns->Find(RAVORDER_COL_TIF)->IsVisible());
    apply(9);
    EXPECT_FALSE(pColumns->Find(RAVORDER_COL_TIF)->IsVisible()) << "not for emerging stocks";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockHoldingBuyTest, ARequeryKeepsTheRowsTheUserCheckedAndTheVolumeTheyTyped)
{
    CViewRAVStockHoldingSell* pView = ShowView<CViewRAVStockHoldingSell>(4);
    CTSPtr<CGivenHoldings> holdings = CTSPtr<CGivenHoldings>::Adopt(new CGivenHoldings);
    // A count's place is the sum of a position kind and a field, here the cash position and its
    // previous-day count. The same sums index m_anExt of an order.
    holdings->Add("2317.TW", MUT_HOLD_CASH + MUT_HOLD_PREV, 2000);
    holdings->Add("2330.TW", MUT_HOLD_CASH + MUT_HOLD_PREV, 3000);
    // Replaces the four rows of the view's own query with two, so 2330 is now at index 1.
    ASSERT_TRUE(pView->FillRows(holdings.Get()));
    CStockTradeRec* pTsmc = Row(pView, 1);
    ASSERT_NE(pTsmc, nullptr);
    pTsmc->GetItem(RAVORDER_COL_CHECK)->SetChecked(TRUE);
    dynamic_cast<CMutRecItemComboSpin*>(pTsmc->GetItem(RAVORDER_COL_VOLUME))->SetNumber(2);
    pView->OnValueChanged(pTsmc, RAVORDER_COL_VOLUME);

    // A fill elsewhere re-queries the account: 2330 is down to one lot.
    CTSPtr<CGivenHoldings> after = CTSPtr<CGivenHoldings>::Adopt(new CGivenHoldings);
    after->Add("2317.TW", MUT_HOLD_CASH + MUT_HOLD_PREV, 2000);
    after->Add("2330.TW", MUT_HOLD_CASH + MUT_HOLD_PREV, 1000);
    // Filling remakes the records, so the row is fetched again below. The check mark and the
    // quantity pass from the old row to the new one, the quantity limited by the holding: 2000
    // typed against 1000 held gives 1000.
    ASSERT_TRUE(pView->FillRows(after.Get()));
    ASSERT_EQ(pView->GetReport()->GetRecords()->GetCount(), 2);
    EXPECT_FALSE(Row(pView, 0)->GetItem(RAVORDER_COL_CHECK)->IsChecked());
    pTsmc = Row(pView, 1);
    EXPECT_TRUE(pTsmc->GetItem(RAVORDER_COL_CHECK)->IsChecked()) << "still checked";
    EXPECT_EQ(pTsmc->GetOrder()->GetQuantity(), 1000) << "the typed 2 lots cut to the one held";

    // The holding is back at 3000 but the row stays at 1000. The cut quantity has become the row's
    // own, and the earlier 2 lots are not restored.
    ASSERT_TRUE(pView->FillRows(holdings.Get()));
    pTsmc = Row(pView, 1);
    EXPECT_EQ(pTsmc->GetOrder()->GetQuantity(), 1000) << "the volume kept, not the holding's";
    EXPECT_EQ(pView->SendCheckedOrders(), 4);
    std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].strSymbol, "2330.TW");
    EXPECT_EQ(desk[0].strOriginal, "1");
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockHoldingBuyTest, TheBuyViewCoversTheShortPositionWithABuyOfCondition6)
{
    CViewRAVStockHoldingBuy* pView = ShowView<CViewRAVStockHoldingBuy>(1);
    CStockTradeRec* pRow = Row(pView, 0);
    ASSERT_NE(pRow, nullptr);
    EXPECT_EQ(std::string(pRow->GetOrder()->GetSymbol()), "2882.TW");
    EXPECT_EQ(pRow->GetOrder()->GetQuantity(), 2000);
    EXPECT_EQ(pRow->GetOrder()->GetSide(), 'S') << "the row shows the short position";
    EXPECT_EQ(pRow->GetOrder()->GetOrderType(), 6);

    // The row's order describes the position, not the order to send. BuildOrders makes the order
    // from it: here the side turns from S to B while condition 6 stays.
    CViewOrderSet set;
    set.orders.push_back(*pRow->GetOrder());
    CViewBuildResult built = pView->BuildOrders(RAVORDER_CMD_SEND, set);
    ASSERT_EQ(built.orders.size(), 1u);
    EXPECT_EQ(built.orders[0].GetSide(), 'B');
    EXPECT_EQ(built.orders[0].GetOrderType(), 6);

    // The same turn is checked through the whole path, from the check mark to the order on the
    // service's desk.
    pRow->GetItem(RAVORDER_COL_CHECK)->SetChecked(TRUE);
    EXPECT_EQ(pView->SendCheckedOrders(), 4);
    std::vector<CBrokerSimOrderDesk::Order> desk = m_session.Sim().GetDeskOrders(kAccount);
    ASSERT_EQ(desk.size(), 1u);
    EXPECT_EQ(desk[0].strSide, "B") << "the short position is covered";
    EXPECT_EQ(desk[0].strOriginal, "2");
    pView->DestroyWindow();
}

// Each row is priced as it is made: the cover at the current price, a sell
// at its trade type's fit price, a cash buy-back at the best ask.
TEST_F(ViewRAVStockHoldingBuyTest, HoldingsMakeOnlyTheRowsTheirCountsAllowEachPricedAsItIsMade)
{
    CViewRAVStockHoldingSell* pSell = ShowView<CViewRAVStockHoldingSell>(4);
    CViewRAVStockHoldingBuy* pBuy = ShowView<CViewRAVStockHoldingBuy>(0);
    CViewRAVStockHoldingEqual* pEqual = ShowView<CViewRAVStockHoldingEqual>(0);
    // Looked up at each use, since RowsOf is what subscribes the symbol. The expected prices then
    // come from the same quote the rows were priced with.
    const auto key = [] { return StockMgr()->GetPoolStockKey("2330.TW"); };
    COrder holding;
    holding.SetSymbol("2330.TW");
    holding.SetVolUnit(1000);
    // One holding feeds all three views, each reading its own counts. Odd lots: 300 less 100
    // leaves 200 to sell. Short: 2500 less 400 leaves 2100, cut to 2000. Cash sold today: 3000
    // less 1000 leaves 2000 to buy back.
    holding.m_anExt[MUT_HOLD_ODD + MUT_HOLD_PREV] = 300;
    holding.m_anExt[MUT_HOLD_ODD + MUT_HOLD_SO] = 100;
    holding.m_anExt[MUT_HOLD_SHORT + MUT_HOLD_PREV] = 2500;
    holding.m_anExt[MUT_HOLD_SHORT + MUT_HOLD_BO] = 400;
    holding.m_anExt[MUT_HOLD_CASH + MUT_HOLD_SF] = 3000;
    holding.m_anExt[MUT_HOLD_CASH + MUT_HOLD_BO] = 1000;

    // The cash position has no previous-day count yet, so the odd lots make the sell view's single
    // row.
    std::vector<CStockTradeRec*> sells = RowsOf(pSell, holding);
    ASSERT_EQ(sells.size(), 1u);
    EXPECT_NE(dynamic_cast<CRAVStockHoldingSellRec*>(sells[0]), nullptr);
    EXPECT_EQ(sells[0]->GetOrder()->GetTradeType(), 11);
    EXPECT_EQ(sells[0]->GetOrder()->GetQuantity(), 200);
    EXPECT_EQ(sells[0]->GetOrder()->GetPrice(), COrderUtil::GetFitPrice3(key(), 11));
    EXPECT_GT(sells[0]->GetOrder()->GetPrice(), 0);
    // The held column ends in the unit's text, and for odd lots the number is in shares.
    EXPECT_EQ(std::string(sells[0]->GetItem(RAVORDER_COL_HELD)->GetCaption(nullptr)), "200" + Text(37274));

    std::vector<CStockTradeRec*> covers = RowsOf(pBuy, holding);
    ASSERT_EQ(covers.size(), 1u);
    EXPECT_EQ(covers[0]->GetOrder()->GetQuantity(), 2000) << "2100 in whole lots";
    EXPECT_EQ(covers[0]->GetOrder()->GetPrice(), CStockMgr2::GetPriceNow(key(), nullptr, ""));

    std::vector<CStockTradeRec*> offsets = RowsOf(pEqual, holding);
    ASSERT_EQ(offsets.size(), 1u);
    EXPECT_NE(dynamic_cast<CRAVStockHoldingEqualRec*>(offsets[0]), nullptr);
    EXPECT_EQ(offsets[0]->GetOrder()->GetQuantity(), 2000) << "3000 sold less 1000 bought back";
    EXPECT_EQ(offsets[0]->GetOrder()->GetPrice(), COrderUtil::GetFitPrice(key(), 'B'));

    // Deal 5 turns the cash part into an emerging sale of type 9 that keeps all 1500 shares. Its
    // price is looked up with type 0, not 9. The odd lots are still in the holding, hence two
    // rows.
    holding.m_nDeal = 5;
    holding.m_anExt[MUT_HOLD_CASH + MUT_HOLD_PREV] = 1500;
    std::vector<CStockTradeRec*> emerging = RowsOf(pSell, holding);
    ASSERT_EQ(emerging.size(), 2u);
    EXPECT_EQ(emerging[0]->GetOrder()->GetTradeType(), 9);
    EXPECT_EQ(emerging[0]->GetOrder()->GetQuantity(), 1500) << "not cut to whole lots";
    EXPECT_EQ(emerging[0]->GetOrder()->GetPrice(), COrderUtil::GetFitPrice3(key(), 0));

    // Without a symbol RowsOf subscribes nothing, so no key exists to price the row from. The row
    // is made all the same.
    COrder nameless;
    nameless.m_anExt[MUT_HOLD_CASH + MUT_HOLD_PREV] = 1000;
    std::vector<CStockTradeRec*> unnamed = RowsOf(pSell, nameless);
    ASSERT_EQ(unnamed.size(), 1u);
    EXPECT_EQ(dynamic_cast<CMutRecItemButtons*>(unnamed[0]->GetItem(RAVORDER_COL_COMMAND)), nullptr)
        << "no send button without a symbol";
    EXPECT_EQ(unnamed[0]->GetOrder()->GetPrice(), 0) << "no key: unpriced until a quote";
    for (CViewTitleReport* pView : std::initializer_list<CViewTitleReport*> { pSell, pBuy, pEqual })
        pView->DestroyWindow();
}

TEST_F(ViewRAVStockHoldingBuyTest, TheEqualViewSellsBackOnlyTheDaysBuysItsSalesHaveNotOffset)
{
    CViewRAVStockHoldingEqual* pEqual = ShowView<CViewRAVStockHoldingEqual>(0);
    // Sales use up the day's buys before the shares held from earlier: 2000 bought and 1000 sold
    // leave 1000 although 3000 were held. The remainder is cut to whole lots: 2500 gives 2000, and
    // 2000 less 1500 leaves 500, which gives nothing.
    struct {
        int nPrevious;
        int nBought;
        int nSold;
        int nSellBack;
    } cases[] = {
        { 0, 2000, 0, 2000 },
        { 0, 2500, 0, 2000 },
        { 3000, 2000, 1000, 1000 },
        { 3000, 2000, 2000, 0 },
        { 3000, 2000, 3000, 0 },
        { 0, 2000, 1500, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.nPrevious << " held, " << c.nBought << " bought, " << c.nSold << " sold");
        COrder holding;
        holding.SetSymbol("2330.TW");
        holding.SetVolUnit(1000);
        holding.m_anExt[MUT_HOLD_CASH + MUT_HOLD_PREV] = c.nPrevious;
        holding.m_anExt[MUT_HOLD_CASH + MUT_HOLD_BF] = c.nBought;
        holding.m_anExt[MUT_HOLD_CASH + MUT_HOLD_SO] = c.nSold;
        int nSellBack = 0;
        // A row shows the position's side, so a day's cash buy is marked B with condition 0
        // although a sell would be sent for it. Quantities are summed, so having no such row
        // counts as 0.
        for (CStockTradeRec* pRow : RowsOf(pEqual, holding))
            if (pRow->GetOrder()->GetSide() == 'B' && pRow->GetOrder()->GetOrderType() == 0)
                nSellBack += pRow->GetOrder()->GetQuantity();
        EXPECT_EQ(nSellBack, c.nSellBack);
    }
    pEqual->DestroyWindow();
}

// The sell view as the trade workspace makes it, with what the mode layouts
// read: the title, and form controls at given places.
class CSellViewProbe : public CViewRAVStockHoldingSell {
public:
    // The title is a protected member of the view; this opens it to the test for reading.
    const CString& Title() const { return m_strTitle; }
};

// A control and its left edge in the view's client coordinates, used both for where it is placed
// and for where it is expected afterwards.
struct CPlacedControl {
    int nID;
    int nLeft;
};

// The mode layouts move and hide the form's controls when the form has
// them, rewrite the class's column table for the views made afterwards,
// and stop after the title on the shipped form, which has none of them.
TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewsModesLoadTheirTitleAndMoveTheFormsControlsWhenPresent)
{
    // In the first case 751 moves from 300 to the 200 of 752, and 755 and the send button shift
    // left by the same 100. In mode 2 the send button moves by 350 less 200, the gap between 755
    // and 751. The volume caption changes only where both 751 and 752 are present, and the price
    // column is hidden only where both 751 and 755 are.
    struct {
        int nMode;
        std::vector<CPlacedControl> placed;
        UINT nTitle;
        std::vector<CPlacedControl> moved;
        std::vector<int> hidden;
        int nSendMove;
        bool bPriceShown;
        UINT nVolumeCaption;
    } cases[] = {
        { 1, { { 751, 300 }, { 752, 200 }, { 753, 250 }, { 755, 400 } }, 37303, { { 751, 200 }, { 755, 300 } },
            { 752, 753 }, 100, true, 37588 },
        { 11, { { 751, 260 }, { 752, 200 } }, 37303, { { 751, 200 } }, { 752 }, 60, true, 37588 },
        { 1, { { 751, 300 } }, 37303, { { 751, 300 } }, {}, 0, true, 37574 },
        { 1, { { 752, 200 } }, 37303, {}, { 752 }, 0, true, 37574 },
        { 2, { { 751, 200 }, { 755, 350 } }, 37304, { { 751, 200 } }, { 755 }, 150, false, 37574 },
        { 2, { { 755, 350 } }, 37304, {}, {}, 0, true, 37574 },
        { 2, {}, 37304, {}, {}, 0, true, 37574 },
        { 0, {}, 37302, {}, {}, 0, true, 37574 },
    };
    // GetWindowRect answers in screen coordinates, while the controls were placed in the view's,
    // so the rectangle is converted before it is compared.
    const auto leftOf = [](CWnd* pView, int nID) {
        CRect rc;
        pView->GetDlgItem(nID)->GetWindowRect(&rc);
        pView->ScreenToClient(&rc);
        return rc.left;
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.nMode << " with " << c.placed.size() << " controls");
        CSellViewProbe* pView = CreateView<CSellViewProbe>();
        // The controls are held by pointer because a CWnd object cannot be copied. They are freed
        // at the end of the pass, after the view's DestroyWindow has taken their windows with it.
        std::vector<std::unique_ptr<CStatic>> controls;
        for (const CPlacedControl& placed : c.placed) {
            controls.push_back(std::make_unique<CStatic>());
            ASSERT_TRUE(controls.back()->Create("", WS_CHILD | WS_VISIBLE, CRect(placed.nLeft, 20, placed.nLeft + 40, 40), pView, placed.nID));
        }
        ASSERT_NE(pView->GetDlgItem(RAVORDER_SEND_ID), nullptr) << "the shipped form's send button";
        // Read before the mode is set, because the button's expected place is given as a distance
        // from here.
        const int nSendLeft = leftOf(pView, RAVORDER_SEND_ID);
        pView->SetViewMode(c.nMode);
        EXPECT_EQ(std::string(pView->Title()), Text(c.nTitle));
        for (const CPlacedControl& moved : c.moved)
            EXPECT_EQ(leftOf(pView, moved.nID), moved.nLeft) << moved.nID;
        for (int nID : c.hidden) {
            EXPECT_FALSE(pView->GetDlgItem(nID)->IsWindowVisible()) << nID;
            EXPECT_FALSE(pView->GetDlgItem(nID)->IsWindowEnabled()) << nID;
        }
        EXPECT_EQ(leftOf(pView, RAVORDER_SEND_ID), nSendLeft - c.nSendMove);
        // The column description belongs to the class, not to one view, so it changes for later
        // views while this view's existing column stays as it was built.
        EXPECT_EQ(CViewRAVStockHoldingSell::GetColumnDesc(RAVORDER_COL_PRICE).bVisible, c.bPriceShown);
        EXPECT_EQ(CViewRAVStockHoldingSell::GetColumnDesc(RAVORDER_COL_VOLUME).nCaptionID, c.nVolumeCaption);
        EXPECT_TRUE(pView->GetReport()->GetColumns()->Find(RAVORDER_COL_PRICE)->IsVisible()) << "built before the mode";
        // The next view of the class is built from the table as the mode left it.
        CViewRAVStockHoldingSell* pNext = CreateView<CViewRAVStockHoldingSell>();
        EXPECT_EQ(pNext->GetReport()->GetColumns()->Find(RAVORDER_COL_PRICE)->IsVisible() != FALSE, c.bPriceShown);
        pNext->DestroyWindow();
        // Puts the class's column table back. Without it the hidden price column of mode 2 would
        // carry over into the next case, which expects its new view to show that column.
        pView->ApplyDefaultModeLayout();
        pView->DestroyWindow();
    }
    CViewRAVStockHoldingBuy* pBuy = CreateView<CViewRAVStockHoldingBuy>();
    CSellViewProbe* pSell = CreateView<CSellViewProbe>();
    std::vector<std::unique_ptr<CStatic>> controls;
    // Mode 2 leaves the price column alone when 755 stands without 751, so both are placed. Their
    // positions are not checked here, and the ID simply serves as the left edge.
    for (int nID : { 751, 755 }) {
        controls.push_back(std::make_unique<CStatic>());
        ASSERT_TRUE(controls.back()->Create("", WS_CHILD | WS_VISIBLE, CRect(nID, 20, nID + 40, 40), pSell, nID));
    }
    pSell->SetViewMode(2);
    CViewRAVStockHoldingBuy* pBuyAfter = CreateView<CViewRAVStockHoldingBuy>();
    EXPECT_TRUE(pBuyAfter->GetReport()->GetColumns()->Find(RAVORDER_COL_PRICE)->IsVisible()) << "only the sell view's table";
    // The table outlives the views, so it is restored before they go; otherwise later tests would
    // build sell views without the price column.
    pSell->ApplyDefaultModeLayout();
    for (CWnd* pView : std::initializer_list<CWnd*> { pBuy, pSell, pBuyAfter })
        pView->DestroyWindow();
}

// 58234 follows the filter's choice when the menu opens, and keeps its
// state without one.
TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewsPriceBySideItemIsOffForFixedPriceAndEmergingStocks)
{
    CViewRAVStockHoldingSell* pView = ShowView<CViewRAVStockHoldingSell>(4);
    CComboBox& filter = pView->GetTypeFilter();
    filter.SetItemData(filter.AddString("9"), 9);
    const auto open = [&](int nData) {
        // Clears the selection first, so a kind the list does not hold, such as -1, leaves the
        // filter with no choice.
        filter.SetCurSel(-1);
        for (int i = 0; i < filter.GetCount(); ++i)
            if (static_cast<int>(filter.GetItemData(i)) == nData)
                filter.SetCurSel(i);
        // Closes the menu with no item chosen. Opening it is enough to bring the item's state up
        // to date.
        CScopedModalResponder none([](const CModalRequest& request, INT_PTR* pResult) {
            *pResult = 0;
            return request.kind == ZUL_MODAL_MENU;
        });
        pView->SendMessage(WM_COMMAND, MAKEWPARAM(RAVORDER_MENU_ID, BN_CLICKED), 0);
        return pView->GetCheckMenu().IsItemEnabled(RAVORDER_PRICE_BY_SIDE) != FALSE;
    };
    // The order of the cases matters. The first -1 follows kind 2 and must stay off, the second
    // follows kind 1 and must stay on.
    struct {
        int nData;
        bool bEnabled;
    } cases[] = { { 0, true }, { 2, false }, { -1, false }, { 11, true }, { 9, false }, { 1, true }, { -1, true } };
    for (const auto& c : cases)
        EXPECT_EQ(open(c.nData), c.bEnabled) << c.nData;
    pView->DestroyWindow();
}

// A quote prices only an unpriced row the user has not priced; a price
// choice goes into the order only for a quoted symbol.
TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewsRowsTakeTheQuoteOnlyWhenUnpricedAndTheChoiceOnlyWhenQuoted)
{
    CViewRAVStockHoldingSell* pView = ShowView<CViewRAVStockHoldingSell>(4);
    CStockTradeRec* pRow = Row(pView, 2);
    ASSERT_NE(pRow, nullptr);
    COrder& order = *pRow->GetOrder();
    // The current price is put in m_dPrice2. A row at 0 takes 512, one at 500 keeps its own, and a
    // current price of 0 changes nothing.
    struct {
        double dPrice;
        double dNow;
        bool bFixed;
        double dAfter;
    } quotes[] = { { 0, 512, false, 512 }, { 500, 512, false, 500 }, { 0, 0, false, 0 }, { 0, 512, true, 0 } };
    for (const auto& q : quotes) {
        SCOPED_TRACE(testing::Message() << q.dPrice << " now " << q.dNow << (q.bFixed ? " fixed" : ""));
        // Entering a price through the cell marks the row as priced by the user, even at 0, so the
        // quote no longer fills it. This case comes last because nothing in the loop takes the
        // mark away.
        if (q.bFixed) {
            dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(RAVORDER_COL_PRICE))->SetNumber(0);
            pView->OnValueChanged(pRow, RAVORDER_COL_PRICE);
        }
        order.SetPrice(q.dPrice);
        order.m_dPrice2 = q.dNow;
        // TRUE comes back even when the price is left alone. FALSE is the answer to a null row or
        // a null order, as checked below.
        EXPECT_TRUE(pView->OnRowQuoteUpdated(&order, pRow, nullptr));
        EXPECT_EQ(order.GetPrice(), q.dAfter);
    }
    EXPECT_FALSE(pView->OnRowQuoteUpdated(&order, nullptr, nullptr));
    EXPECT_FALSE(pView->OnRowQuoteUpdated(nullptr, pRow, nullptr));

    // Choices 1 and 4 become the order's price kind and clear its price, since the kind now sets
    // it. Choice 0 keeps the typed 10, and 7 falls back to kind 0 with the price kept. Starting
    // from kind 3 makes each change visible.
    struct {
        int nChoice;
        int nType;
        double dPrice;
    } choices[] = { { 1, 1, 0 }, { 4, 4, 0 }, { 0, 0, 10 }, { 7, 0, 10 } };
    for (const auto& c : choices) {
        order.SetPriceType(3);
        order.SetPrice(10);
        EXPECT_EQ(CViewRAVStockHoldingSell::SetOrderPriceType(pRow, c.nChoice, RAVORDER_COL_PRICE), 0);
        EXPECT_EQ(order.GetPriceType(), c.nType) << c.nChoice;
        EXPECT_EQ(order.GetPrice(), c.dPrice) << c.nChoice;
    }
    // Kind 3 staying in place shows that the choice was dropped, not turned into kind 0 as with
    // choice 7.
    order.SetSymbol("9999.TW");
    order.SetPriceType(3);
    CViewRAVStockHoldingSell::SetOrderPriceType(pRow, 1, RAVORDER_COL_PRICE);
    EXPECT_EQ(order.GetPriceType(), 3) << "no quote of the symbol";
    pView->DestroyWindow();
}

TEST_F(ViewRAVStockHoldingBuyTest, TheShippedStockGroupShowsTheHoldingOrderViewsAsItsFifthToSeventhTabs)
{
    CMutView* pTradeView = OpenShippedTradeView("ZulHoldingSellTabsTest");
    ASSERT_NE(pTradeView, nullptr);
    // Tabs count from 0, so 4 is the fifth.
    pTradeView->SelectTab(4);
    // FromHandlePermanent finds the object that owns the window and makes no temporary wrapper, so
    // the cast tests the class the layout really created.
    auto* pView = dynamic_cast<CViewRAVStockHoldingSell*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pView, nullptr) << "持股賣出 is made by its class name";
    EXPECT_TRUE(WaitForRows(pView, 4));
    pView->UpdateWindow();
    SaveWindowPng(pTradeView->GetSafeHwnd(), "trade/holding-sell");
    // A sent row: the workspace shows the order in its query view.
    dynamic_cast<CStockTradeRec*>(pView->GetReport()->GetRecords()->GetAt(2))->GetItem(RAVORDER_COL_CHECK)->SetChecked(TRUE);
    EXPECT_EQ(pView->RunSellAction(), 1);
    EXPECT_EQ(m_session.Sim().GetDeskOrders(kAccount).size(), 1u);
    // The switch to the query view is checked after the waiting messages have been handled.
    PumpUntilIdle();
    EXPECT_EQ(pTradeView->GetActiveTab(), 0) << "the group's query view, 500,0";
    pTradeView->SelectTab(4);
    pTradeView->SelectTab(5);
    EXPECT_NE(dynamic_cast<CViewRAVStockHoldingBuy*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd())), nullptr)
        << "融券回補";
    pTradeView->SelectTab(6);
    EXPECT_NE(dynamic_cast<CViewRAVStockHoldingEqual*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd())), nullptr)
        << "當日沖銷";
    pTradeView->DestroyWindow();
}

// In the odd-lot group the sell view's filter starts at odd lots, and a
// group change chooses the group's kind again.
TEST_F(ViewRAVStockHoldingBuyTest, TheSellViewsFilterStartsAtItsTradeGroupsKind)
{
    CMainFrame* pFrame = OpenTradeFrame("ZulHoldingSellGroupTest");
    ASSERT_NE(pFrame, nullptr);
    // The layout holds two groups, and SetGroupDoc(5) below opens 505, whose single view is the
    // sell view.
    ASSERT_TRUE(UsePaneLayout(pFrame, "<GroupDocs><GroupDoc ID=\"500\" InitView=\"0\"/>"
                                      "<GroupDoc ID=\"505\" InitView=\"0\">"
                                      "<View-0 Class=\"CViewRAVStockHoldingSell\"/></GroupDoc></GroupDocs>"));
    auto* pTradeView = new CMutView;
    ASSERT_TRUE(pTradeView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 500), pFrame, 0x4000));
    ASSERT_TRUE(pTradeView->SetGroupDoc(5));
    auto* pView = dynamic_cast<CViewRAVStockHoldingSell*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
    ASSERT_NE(pView, nullptr);
    EXPECT_EQ(pView->GetFilterData(), 11);
    // Moves the selection without a notification, so the kind 11 read afterwards can come only
    // from handling the group change.
    pView->GetTypeFilter().SetCurSel(0);
    pView->SendMessage(WM_ZUL_GROUPCHANGED, 0, 0);
    EXPECT_EQ(pView->GetFilterData(), 11);
    pTradeView->DestroyWindow();
}

TEST_F(ViewRAVStockHoldingBuyTest, TheEqualViewOffsetsTodaysTradesAndKeepsShortRowsLast)
{
    CViewRAVStockHoldingEqual* pView = ShowView<CViewRAVStockHoldingEqual>(0);
    CTSPtr<CGivenHoldings> holdings = CTSPtr<CGivenHoldings>::Adopt(new CGivenHoldings);
    // The short position is entered first, although its row is expected last.
    holdings->Add("2330.TW", MUT_HOLD_SHORT + MUT_HOLD_SF, 2000);
    holdings->Add("2317.TW", MUT_HOLD_CASH + MUT_HOLD_SF, 3000);
    // Adds to the second holding, index 1, so 2317 has a cash and a margin position and makes two
    // rows.
    holdings->Set(1, MUT_HOLD_CASH + MUT_HOLD_BO, 1000);
    holdings->Set(1, MUT_HOLD_MARGIN + MUT_HOLD_BF, 1000);
    ASSERT_TRUE(pView->FillRows(holdings.Get()));
    ASSERT_EQ(pView->GetReport()->GetRecords()->GetCount(), 3);
    // Cash sold 3000 less 1000 leaves 2000 to buy back under condition 0. For the other two rows
    // the side and the condition both turn: a margin buy of condition 5 is offset by a sell of 6,
    // and a short sale of 6 by a buy of 5. The buy view, by contrast, keeps condition 6.
    struct {
        const char* symbol;
        int nCondition;
        char cSide;
        int nShares;
        int nSentCondition;
        char cSent;
    } rows[] = {
        { "2317.TW", 0, 'S', 2000, 0, 'B' },
        { "2317.TW", 5, 'B', 1000, 6, 'S' },
        { "2330.TW", 6, 'S', 2000, 5, 'B' },
    };
    CViewOrderSet set;
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const COrder& order = *Row(pView, i)->GetOrder();
        EXPECT_EQ(std::string(order.GetSymbol()), rows[i].symbol);
        EXPECT_EQ(order.GetOrderType(), rows[i].nCondition);
        EXPECT_EQ(order.GetSide(), rows[i].cSide);
        EXPECT_EQ(order.GetQuantity(), rows[i].nShares);
        set.orders.push_back(order);
    }
    // The built orders come back in the order of the rows, which lets the loop below compare them
    // by index.
    CViewBuildResult built = pView->BuildOrders(RAVORDER_CMD_SEND, set);
    ASSERT_EQ(built.orders.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(built.orders[i].GetOrderType(), rows[i].nSentCondition) << i;
        EXPECT_EQ(built.orders[i].GetSide(), rows[i].cSent) << i;
    }
    pView->DestroyWindow();
}

}

namespace {

// The orders of the rows a sell view shows after its query.
std::vector<COrder*> ShownOrders(CViewTitleReport* pView)
{
    // Walks the visible rows, so records hidden by the filter are left out. The orders belong to
    // the records, so the list has to be gathered again after each query.
    std::vector<COrder*> orders;
    CXTPReportRows* pRows = pView->GetReport()->GetRows();
    for (int i = 0; i < pRows->GetCount(); ++i)
        if (auto* pRow = dynamic_cast<CStockTradeRec*>(pRows->GetAt(i)->GetRecord()))
            orders.push_back(pRow->GetOrder());
    return orders;
}

}

// Over the service's own book, the 興櫃 group's 即時庫存 lists every holding
// with the emerging board's share among them, and its 持股賣出 offers that share as an emerging sale;
// the 證券 group's 持股賣出 offers the listed holdings and not that one.
TEST_F(ViewRAVStockHoldingBuyTest, TheEmergingGroupSellsTheEmergingHoldingItsHoldingsList)
{
    // The service's own book, for an account it has not seen yet.
    m_session.Sim().Book().SetStartingBook(CBrokerSimBook::ServiceBook());
    CMutView* pTradeView = OpenShippedTradeView("ZulEmergingHoldingsTest");
    ASSERT_NE(pTradeView, nullptr);
    // Opens the tab and presses its query button without waiting for the answer; the caller waits
    // with WaitForRows. A tab that holds another kind of window gives null.
    auto query = [&](int nTab) {
        pTradeView->SelectTab(nTab);
        auto* pView = dynamic_cast<CViewTitleReport*>(CWnd::FromHandlePermanent(pTradeView->GetActiveWnd()));
        if (pView != nullptr)
            pView->SendMessage(WM_COMMAND, MAKEWPARAM(VIEWTITLE_QUERY_ID, BN_CLICKED), 0);
        return pView;
    };
    // The bar of a service that trades the emerging board too, as the test
    // brokerage's does.
    pTradeView->GetTradeBar()->SetSupportTrade(0x01 | 0x02 | 0x04 | 0x10 | 0x20);
    // The group is opened after the bar has been given its trades. The sell view's filter offers
    // no emerging kind unless the bar trades it.
    ASSERT_TRUE(pTradeView->SetGroupDoc(11));
    CViewTitleReport* pHoldings = query(3);
    ASSERT_NE(dynamic_cast<CViewRAVStockHolding*>(pHoldings), nullptr) << "即時庫存";
    ASSERT_TRUE(WaitForRows(pHoldings, 5)) << "the four listed holdings and the emerging one";
    std::vector<CString> symbols;
    for (int i = 0; i < pHoldings->GetReport()->GetRecords()->GetCount(); ++i)
        symbols.push_back(Row(pHoldings, i)->GetOrder()->GetSymbol());
    EXPECT_NE(std::find(symbols.begin(), symbols.end(), CString("6588.TW")), symbols.end());

    CViewTitleReport* pSell = query(4);
    ASSERT_NE(dynamic_cast<CViewRAVStockHoldingSell*>(pSell), nullptr) << "持股賣出";
    // WaitForRows counts hidden records too: five are made, but the group's filter leaves just the
    // emerging one on view.
    ASSERT_TRUE(WaitForRows(pSell, 5)) << "the listed holdings' four rows and the emerging one's";
    std::vector<COrder*> offered = ShownOrders(pSell);
    ASSERT_EQ(offered.size(), 1u) << "the emerging share alone";
    EXPECT_EQ(offered[0]->GetSymbol(), "6588.TW");
    EXPECT_EQ(offered[0]->GetTradeType(), 9) << "an emerging sale";
    EXPECT_EQ(offered[0]->GetQuantity(), 2000);

    // The same five rows are made again in this group. Its filter hides 2317's odd lots and the
    // emerging share, which leaves three.
    ASSERT_TRUE(pTradeView->SetGroupDoc(0));
    pSell = query(4);
    ASSERT_NE(dynamic_cast<CViewRAVStockHoldingSell*>(pSell), nullptr);
    ASSERT_TRUE(WaitForRows(pSell, 5));
    offered = ShownOrders(pSell);
    EXPECT_EQ(offered.size(), 3u) << "2330's and 2317's board lots and 2454's margin";
    for (COrder* pOrder : offered)
        EXPECT_NE(pOrder->GetSymbol(), "6588.TW");
    pTradeView->DestroyWindow();
}
