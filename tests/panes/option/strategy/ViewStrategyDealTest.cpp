// The strategy trading view's leg grid on the simulated market: its ten
// columns, legs as orders in rows, their edits, their prices from quotes,
// and which products may be legs.
#include "panes/option/strategy/ViewStrategyDeal.h"

#include "frame/NumberGallery.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/StrikeMonth.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "panes/option/strategy/StrategyAnalysisDlg.h"
#include "panes/option/strategy/StrategyLegList.h"
#include "panes/option/strategy/StrategyPane.h"
#include "panes/option/strategy/StrategyStatDlg.h"
#include "platform/kit/XTPCommandBarsTracker.h"
#include "platform/kit/XTPControlGallery.h"
#include "platform/kit/XTPFrameWnd.h"
#include "platform/kit/XTPImageManager.h"
#include "platform/kit/XTPPopupBar.h"
#include "platform/kit/XTPPropExchangeXMLNode.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemBS.h"
#include "trade/viewbase/MutRecItemCombo.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

namespace {

// Bars whose site makes the number gallery, as the frame manager does.
class CGalleryFrame : public CXTPFrameWnd {
protected:
    // Answering TRUE tells the command bars to use the control put into pControl; FALSE leaves
    // every other id to their own default making.
    afx_msg LRESULT OnCreateControl(WPARAM, LPARAM lParam)
    {
        auto* pCreate = reinterpret_cast<XTP_COMMANDBARS_CREATECONTROL*>(lParam);
        if (pCreate->nID != ID_NUMBER_GALLERY)
            return FALSE;
        pCreate->pControl = CreateNumberGallery(pCreate);
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

// MFC finds handlers only through this map, so without the entry OnCreateControl would never run.
BEGIN_MESSAGE_MAP(CGalleryFrame, CXTPFrameWnd)
    ON_MESSAGE(WM_XTP_CREATECONTROL, OnCreateControl)
END_MESSAGE_MAP()

class ViewStrategyDealTest : public CLanguagePackDesktop {
protected:
    // A failed ASSERT ends SetUp at once and the test body is then skipped, but TearDown still
    // runs. The market is started before the view is made, and the two symbols are looked up last,
    // from the contracts that the market supplies.
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 900, 500, nullptr, nullptr));
        // Nothing in the tests deletes this view; it goes as a child window when TearDown destroys
        // the host.
        m_pView = new CViewStrategyDeal;
        ASSERT_TRUE(m_pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 900, 500), &m_host, 0xE900));
        m_pGrid = m_pView->GetReport();
        ASSERT_NE(m_pGrid->GetSafeHwnd(), nullptr);
        // The lookup by target id gives a whole product, not something tradable, so the first
        // contract's own symbol is taken from it for the legs.
        CStrikeMonth* pFutures = CStockMgr2::arrFutures.LookupFromTargetID("FITX00.TF");
        ASSERT_NE(pFutures, nullptr);
        m_strFutures = pFutures->GetFutures(0)->GetSymbolID();
        CStrikeMonth* pOptions = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF");
        ASSERT_NE(pOptions, nullptr);
        // This is simply the first entry of the first month, so tests that need a call in
        // particular pick their own from the list.
        m_strOption = pOptions->GetMonth(0)->GetAt(0)->GetSymbolID();
    }
    // The host goes first, and the view with it, while the symbol lists and the stock manager that
    // the legs refer to still exist. The base fixture is torn down last, the reverse of SetUp.
    void TearDown() override
    {
        m_host.DestroyWindow();
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        StockMgr()->Fini();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }
    // The index counts records in the order they were added, not rows on the screen.
    CStockTradeRec* Row(int i) const
    {
        return CViewStrategyDeal::LegRow(m_pGrid->GetRecords()->GetAt(i));
    }
    // Adds a checked buy leg and returns its row, relying on new legs being appended at the end.
    // The quantity of -1 names none, and the leg then gets one lot. EXPECT is used because an
    // ASSERT cannot leave a function that returns a value.
    CStockTradeRec* AddOne(const CString& strSymbol, BOOL bOption = FALSE)
    {
        EXPECT_TRUE(m_pView->AddLeg(strSymbol, "leg", 'B', bOption, -1));
        // Rows are built from the records only here; tests that focus a row through GetRows need
        // it done.
        m_pGrid->Populate();
        return Row(m_pGrid->GetRecords()->GetCount() - 1);
    }
    // The cell carries both a number and an option, where 4 stands for a market price and 0 for a
    // limit price in the tests below.
    static CMutRecItemComboSpinButton* Price(CStockTradeRec* pRow)
    {
        return dynamic_cast<CMutRecItemComboSpinButton*>(pRow->GetItem(CViewStrategyDeal::COL_PRICE));
    }
    std::vector<DWORD_PTR> TimeInForceChoices() const
    {
        std::vector<DWORD_PTR> choices;
        CXTPReportColumn* pColumn = m_pGrid->GetColumns()->Find(CViewStrategyDeal::COL_TIME_IN_FORCE);
        CXTPReportRecordItemConstraints* pList = pColumn->GetEditOptions()->GetConstraints();
        for (int i = 0; i < pList->GetCount(); ++i)
            choices.push_back(pList->GetAt(i)->m_dwData);
        return choices;
    }

    CWnd m_host;
    // This and m_pGrid are plain pointers, good from SetUp until the host window is destroyed.
    CViewStrategyDeal* m_pView = nullptr;
    CMutReportCtrl* m_pGrid = nullptr;
    CString m_strFutures;
    CString m_strOption;
};

} // namespace

TEST_F(ViewStrategyDealTest, TheGridHasTenColumnsInTheirOrder)
{
    // The position in this table is the column's place in the grid, and nItem is the record item
    // it shows; the two agree for all ten columns.
    const struct {
        int nItem;
        int nWidth;
    } columns[] = {{0, 36}, {1, 38}, {2, 100}, {3, 180}, {4, 64}, {5, 64}, {6, 110}, {7, 204}, {8, 60}, {9, 60}};
    ASSERT_EQ(m_pGrid->GetColumns()->GetCount(), 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(m_pGrid->GetColumns()->GetAt(i)->GetItemIndex(), columns[i].nItem);
        EXPECT_EQ(m_pGrid->GetColumns()->GetAt(i)->GetWidth(), columns[i].nWidth) << i;
    }
    EXPECT_EQ(TimeInForceChoices(), (std::vector<DWORD_PTR>{'R', 'I', 'F'}));
    // Price type 4 is the market price, so R goes from the list and the other two keep their
    // order.
    CViewStrategyDeal::SetTimeInForceChoices(m_pGrid->GetColumns()->Find(9), 4);
    EXPECT_EQ(TimeInForceChoices(), (std::vector<DWORD_PTR>{'I', 'F'})) << "no ROD for a market price";
}

TEST_F(ViewStrategyDealTest, ALegIsAnOrderPricedNowAndASecondOnItsSymbolIsPricedAtOnce)
{
    CStockTradeRec* pFirst = AddOne(m_strFutures);
    ASSERT_NE(pFirst, nullptr);
    COrder* pOrder = pFirst->GetOrder();
    ASSERT_NE(pOrder, nullptr);
    // The strategy mark matters beyond this test: an order that lacks it does not come back from a
    // saved layout.
    EXPECT_NE(pOrder->m_dwFlags & MUT_OF_STRATEGY, 0u);
    // Leg kind 1 with product kind 5 marks a futures leg; the option leg further down has 2 and 6.
    EXPECT_EQ(pOrder->GetLegKind(), 1);
    EXPECT_EQ(pOrder->GetProductKind(), 5);
    EXPECT_EQ(pOrder->GetQuantity(), 1);
    EXPECT_EQ(pOrder->GetTimeInForce(), 'R');
    EXPECT_GT(pOrder->GetCurrentPrice(), 0.0);
    // The price is filled in already, yet the flag below stays off, so the flag tells whether the
    // next quote may still replace the price, not whether there is one.
    EXPECT_DOUBLE_EQ(pOrder->GetPrice(), pOrder->GetCurrentPrice());
    EXPECT_FALSE(pFirst->IsPriceInitialised()) << "the first quote prices it";
    // The first leg already holds this symbol's key, so the second has no first quote to wait for
    // and counts as priced from the start.
    CStockTradeRec* pSecond = AddOne(m_strFutures);
    EXPECT_TRUE(pSecond->IsPriceInitialised());
    CStockKey* pKey = StockMgr()->GetPoolStockKey(m_strFutures);
    // Each leg holds one reference on the key of its symbol, so two legs on one symbol make 2; the
    // deletion below brings it to 1.
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(pKey), 2);
    ASSERT_NE(pKey, nullptr);
    EXPECT_TRUE(pKey->IsTickSubscribed(21)) << "a leg's key keeps list 21";
    CStockTradeRec* pOption = AddOne(m_strOption, TRUE);
    EXPECT_EQ(pOption->GetOrder()->GetLegKind(), 2);
    EXPECT_EQ(pOption->GetOrder()->GetProductKind(), 6);
    EXPECT_EQ(m_pView->GetLegCount(), 3);

    ASSERT_TRUE(m_pView->DeleteLeg(pSecond));
    EXPECT_EQ(StockMgr()->GetStockKeyRefCount(pKey), 1);
    // A null row is refused with FALSE.
    EXPECT_FALSE(m_pView->DeleteLeg(nullptr));
    ASSERT_TRUE(m_pView->ClearLegs());
    EXPECT_EQ(m_pGrid->GetRecords()->GetCount(), 0);
    // The pool forgets a key when its last leg goes, so pKey must not be used from here on.
    EXPECT_EQ(StockMgr()->GetPoolStockKey(m_strFutures), nullptr) << "every hold released";
    EXPECT_EQ(StockMgr()->GetPoolStockKey(m_strOption), nullptr);
}

TEST_F(ViewStrategyDealTest, TheFirstQuotePricesALimitLegAndLaterOnesLeaveItsPrice)
{
    CStockTradeRec* pRow = AddOne(m_strFutures);
    COrder* pOrder = pRow->GetOrder();
    // The price is moved away from the market's first, so that the quote's overwriting it can be
    // seen.
    pOrder->SetPrice(1.0);
    BOOL bChanged = FALSE;
    // A symbol that no leg has answers FALSE and leaves the changed flag as the caller set it.
    EXPECT_FALSE(m_pView->UpdateLegQuotes("2330.TW", 5, m_pGrid, &bChanged)) << "no leg on it";
    EXPECT_FALSE(bChanged);
    EXPECT_TRUE(m_pView->UpdateLegQuotes(m_strFutures, 5, m_pGrid, &bChanged));
    EXPECT_TRUE(bChanged);
    EXPECT_TRUE(pRow->IsPriceInitialised());
    EXPECT_DOUBLE_EQ(pOrder->GetPrice(), pOrder->GetCurrentPrice());
    // The leg now counts as priced, so this value stands for one the user chose and must outlive
    // the next quote.
    pOrder->SetPrice(2.0);
    // The answer is TRUE because a leg on the symbol was found, even though its price is left at
    // 2.0. The changed flag is optional and may be null.
    EXPECT_TRUE(m_pView->UpdateLegQuotes(m_strFutures, 5, m_pGrid, nullptr));
    EXPECT_DOUBLE_EQ(pOrder->GetPrice(), 2.0);
    // A negative second argument and an empty symbol are both turned away, although a leg exists.
    EXPECT_FALSE(m_pView->UpdateLegQuotes(m_strFutures, -1, m_pGrid, nullptr));
    EXPECT_FALSE(m_pView->UpdateLegQuotes("", 5, m_pGrid, nullptr));
}

TEST_F(ViewStrategyDealTest, QuantitiesAreKeptBetweenOneAndAThousand)
{
    CStockTradeRec* pRow = AddOne(m_strFutures);
    auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(CViewStrategyDeal::COL_QUANTITY));
    ASSERT_NE(pCell, nullptr);
    // Traced through the limits: 25 and 1000 pass unchanged, 0 and -3 rise to 1, and 1500 falls to
    // 1000.
    const struct {
        double dTyped;
        int nQuantity;
    } cases[] = {{25, 25}, {0, 1}, {-3, 1}, {1500, 1000}, {1000, 1000}};
    for (const auto& c : cases) {
        // SetNumber alters the cell alone; OnValueChanged is the step that carries the number into
        // the order.
        pCell->SetNumber(c.dTyped);
        m_pView->OnValueChanged(pRow, CViewStrategyDeal::COL_QUANTITY);
        EXPECT_EQ(pRow->GetOrder()->GetQuantity(), c.nQuantity) << c.dTyped;
        // The limited value is written back to the cell as well, so the grid never shows 1500
        // while the order holds 1000.
        EXPECT_DOUBLE_EQ(pCell->GetNumber(), c.nQuantity) << c.dTyped;
    }
}

TEST_F(ViewStrategyDealTest, MarketAndLimitSwitchThePriceAndTheTimeInForce)
{
    CStockTradeRec* pRow = AddOne(m_strFutures);
    COrder* pOrder = pRow->GetOrder();
    // Kept now because switching to market sets the order's price to zero; the way back to limit
    // is compared with it.
    const double dNow = pOrder->GetCurrentPrice();
    Price(pRow)->SetOption(4);
    // The cell's option is set first and the toggle handler then reads it. The answer is the
    // choice now in force: 1 for market, 0 for limit.
    EXPECT_EQ(m_pView->OnCellToggled(pRow, CViewStrategyDeal::COL_PRICE), 1);
    EXPECT_EQ(pOrder->GetPriceType(), 4);
    EXPECT_DOUBLE_EQ(pOrder->GetPrice(), 0.0);
    // Either an empty caption or a zero number will do, as long as no old limit price is left
    // showing.
    EXPECT_TRUE(Price(pRow)->GetCaption(nullptr).IsEmpty() || Price(pRow)->GetNumber() == 0.0);
    // The leg was R, which a market order may not have, so it moves to I, and the column's list
    // shrinks to match.
    EXPECT_EQ(pOrder->GetTimeInForce(), 'I');
    EXPECT_EQ(TimeInForceChoices(), (std::vector<DWORD_PTR>{'I', 'F'}));
    Price(pRow)->SetOption(0);
    EXPECT_EQ(m_pView->OnCellToggled(pRow, CViewStrategyDeal::COL_PRICE), 0);
    EXPECT_EQ(pOrder->GetPriceType(), 0);
    // Going back to limit does not leave the zero in place: the leg takes the current price again
    // and returns to R.
    EXPECT_DOUBLE_EQ(pOrder->GetPrice(), dNow);
    EXPECT_EQ(pOrder->GetTimeInForce(), 'R');
    // A typed price makes a limit leg of ROD.
    pOrder->SetTimeInForce('F');
    Price(pRow)->SetNumber(dNow - 5);
    m_pView->OnValueChanged(pRow, CViewStrategyDeal::COL_PRICE);
    EXPECT_DOUBLE_EQ(pOrder->GetPrice(), dNow - 5);
    EXPECT_EQ(pOrder->GetTimeInForce(), 'R');
    // A typed price counts as the leg's first price, so a later quote will not overwrite it.
    EXPECT_TRUE(pRow->IsPriceInitialised());

    auto* pSide = dynamic_cast<CMutRecItemBS*>(pRow->GetItem(CViewStrategyDeal::COL_SIDE));
    ASSERT_NE(pSide, nullptr);
    // Index 1 of the side cell is sell; the order changes only when the toggle handler runs.
    pSide->SetSelected(1);
    EXPECT_EQ(m_pView->OnCellToggled(pRow, CViewStrategyDeal::COL_SIDE), 1);
    EXPECT_EQ(pOrder->GetSide(), 'S');
}

TEST_F(ViewStrategyDealTest, SpaceTogglesAndDeleteRemovesTheFocusedLegAndTheHeaderChecksAll)
{
    AddOne(m_strFutures);
    AddOne(m_strOption, TRUE);
    // The key handler works on the focused row, so one must be chosen before any key is sent.
    m_pGrid->SetFocusedRow(m_pGrid->GetRows()->GetAt(0));
    // New legs start checked, so the first press unchecks and the second checks again.
    m_pView->OnGridKeyDown(VK_SPACE);
    EXPECT_FALSE(CViewStrategyDeal::IsLegChecked(Row(0)));
    m_pView->OnGridKeyDown(VK_SPACE);
    EXPECT_TRUE(CViewStrategyDeal::IsLegChecked(Row(0)));
    CXTPReportColumn* pCheck = m_pGrid->GetColumns()->Find(CViewStrategyDeal::COL_CHECK);
    // A null row with the check column stands for a click on the header. Both legs are checked
    // already and stay so on this first click; only the second clears them. The header thus keeps
    // a state of its own and does not work it out from the rows.
    m_pView->OnGridClick(nullptr, pCheck);
    EXPECT_TRUE(CViewStrategyDeal::IsLegChecked(Row(0)) && CViewStrategyDeal::IsLegChecked(Row(1)));
    m_pView->OnGridClick(nullptr, pCheck);
    EXPECT_FALSE(CViewStrategyDeal::IsLegChecked(Row(0)) || CViewStrategyDeal::IsLegChecked(Row(1)));
    m_pGrid->SetFocusedRow(m_pGrid->GetRows()->GetAt(0));
    // With the first record gone the option leg moves up, which is why Row(0) is the option below.
    m_pView->OnGridKeyDown(VK_DELETE);
    ASSERT_EQ(m_pView->GetLegCount(), 1);
    EXPECT_EQ(Row(0)->GetOrder()->GetSymbol(), m_strOption);
}

TEST_F(ViewStrategyDealTest, OnlyIndexFuturesAndIndexOptionsAreStrategyProducts)
{
    // The mini contract is a second futures product, showing that the rule is not tied to one
    // target id.
    CStrikeMonth* pMini = CStockMgr2::arrFutures.LookupFromTargetID("FIMTX00.TF");
    ASSERT_NE(pMini, nullptr);
    // The refused cases cover a stock, an index that is not a derivative, and a futures-like
    // symbol that the market does not know.
    const struct {
        CString strSymbol;
        BOOL bDealed;
    } cases[] = {{m_strFutures, TRUE}, {pMini->GetFutures(0)->GetSymbolID(), TRUE}, {m_strOption, TRUE},
        {"2330.TW", FALSE}, {"TSE.TW", FALSE}, {"NOSUCH.TF", FALSE}};
    for (const auto& c : cases) {
        // The buffer is fresh and zeroed for each case, so nothing written for one product can
        // colour the answer for the next.
        BYTE record[96] = {};
        EXPECT_EQ(CViewStrategyDeal::IsDealedProd(c.strSymbol, record), c.bDealed) << c.strSymbol.GetString();
    }
    // Even an allowed product is refused when there is no buffer for its record.
    EXPECT_FALSE(CViewStrategyDeal::IsDealedProd(m_strFutures, nullptr));
}

TEST_F(ViewStrategyDealTest, QuotesWhileLoadingAreDropped)
{
    CStockTradeRec* pRow = AddOne(m_strFutures);
    char szSymbol[20] = {};
    // Copying one byte less than the zeroed array holds keeps the text terminated whatever the
    // symbol's length.
    strncpy(szSymbol, m_strFutures, sizeof(szSymbol) - 1);
    m_pView->SetLoading(TRUE);
    // The quote message is answered with 1 while loading but the leg stays unpriced. SendMessage
    // returns only after the handler has run, so the stack buffer outlives its use and the result
    // can be checked at once.
    EXPECT_EQ(m_pView->SendMessage(0x464, 4, reinterpret_cast<LPARAM>(szSymbol)), 1);
    EXPECT_FALSE(pRow->IsPriceInitialised());
    m_pView->SetLoading(FALSE);
    // The very same message prices the leg once loading is over, so the flag alone made the
    // difference.
    m_pView->SendMessage(0x464, 4, reinterpret_cast<LPARAM>(szSymbol));
    EXPECT_TRUE(pRow->IsPriceInitialised());
}

TEST_F(ViewStrategyDealTest, TheAnalysisPanelKeepsTheCheckedLegsAndTheChartIsDocked)
{
    // The panels are asked for only after the initial update, and the legs are added after it so
    // that they can reach the analysis panel.
    m_pView->OnInitialUpdate();
    AddOne(m_strFutures);
    CStrategyAnalysisDlg* pAnalysis = m_pView->GetAnalysisPanel();
    ASSERT_NE(pAnalysis, nullptr);
    ASSERT_NE(m_pView->GetStatPanel(), nullptr);
    // The two panels are tied both ways: the analysis panel knows the statistics dialog, and that
    // dialog reports to the analysis panel's window.
    EXPECT_EQ(pAnalysis->GetStatDlg(), m_pView->GetStatPanel());
    EXPECT_EQ(m_pView->GetStatPanel()->GetNotifyWnd(), pAnalysis->GetSafeHwnd());
    ASSERT_NE(m_pView->GetChartWnd(), nullptr) << "made by class name";
    EXPECT_EQ(pAnalysis->GetLegList().GetLegCount(), 1) << "a new leg is checked";
    CStockTradeRec* pOption = AddOne(m_strOption, TRUE);
    EXPECT_EQ(pAnalysis->GetLegList().GetLegCount(), 2);
    // SetItemCheck changes only the box in the grid; OnLegChecked passes the change on to the
    // panel's leg list.
    m_pGrid->SetItemCheck(pOption, 0, FALSE);
    m_pView->OnLegChecked(pOption, CViewStrategyDeal::COL_CHECK);
    EXPECT_EQ(pAnalysis->GetLegList().GetLegCount(), 1);
    // Checking all adds only the option leg that was missing, so the futures leg is not listed
    // twice: 1 becomes 2.
    m_pView->CheckAllLegs(TRUE);
    EXPECT_EQ(pAnalysis->GetLegList().GetLegCount(), 2);
    ASSERT_TRUE(m_pView->DeleteLeg(pOption));
    EXPECT_EQ(pAnalysis->GetLegList().GetLegCount(), 1) << "a checked leg leaves the panel";
    // Unchecking empties the panel's list while the futures leg itself stays in the grid.
    m_pView->CheckAllLegs(FALSE);
    EXPECT_EQ(pAnalysis->GetLegList().GetLegCount(), 0);
}

// Field, symbol and side together make the key. A row that matches an earlier one in all three
// adds its quantity there; a difference in any one starts a new position.
TEST_F(ViewStrategyDealTest, PositionRowsOfOneSymbolSideAndFieldAreMerged)
{
    const struct {
        int nField;
        const char* pszSymbol;
        int nSide;
        int nQuantity;
    } rows[] = {
        { 0, "FITX202701", 1, 2 },
        { 0, "FITX202701", 1, 5 },
        { 0, "FITX202701", 2, 1 },
        { 3, "FITX202701", 1, 4 },
        { 0, "TXO202701C25000", 1, 1500 },
        { 0, "FITX202701", 1, 1 },
    };
    std::vector<CViewStrategyDeal::Position> positions;
    for (const auto& row : rows) {
        // The zeroed record leaves the second leg's symbol and quantity empty, and such a record
        // adds one position, not two.
        ZKP_FUTOI record {};
        ZKPPutInt(record.data, ZKP_FUTOI_TYPE_OFFSET, row.nField);
        ZKPPutText(record.data, ZKP_FUTOI_SYMBOL_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, row.pszSymbol);
        ZKPPutInt(record.data, ZKP_FUTOI_SIDE_OFFSET, row.nSide);
        ZKPPutInt(record.data, ZKP_FUTOI_QTY_OFFSET, row.nQuantity);
        CViewStrategyDeal::MergePosition(positions, record.data);
    }
    // A spread that bought the first month and sold the second holds each.
    ZKP_FUTOI spread {};
    ZKPPutText(spread.data, ZKP_FUTOI_SYMBOL_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, "FITX202701");
    ZKPPutInt(spread.data, ZKP_FUTOI_SIDE_OFFSET, 1);
    ZKPPutInt(spread.data, ZKP_FUTOI_QTY_OFFSET, 1);
    ZKPPutText(spread.data, ZKP_FUTOI_SYMBOL2_OFFSET, ZKP_FUTOI_SYMBOL_SIZE, "FITX202702");
    ZKPPutInt(spread.data, ZKP_FUTOI_SIDE2_OFFSET, 2);
    ZKPPutInt(spread.data, ZKP_FUTOI_QTY2_OFFSET, 1);
    CViewStrategyDeal::MergePosition(positions, spread.data);
    // A null record is passed over and leaves the list as it was.
    CViewStrategyDeal::MergePosition(positions, nullptr);
    // Positions stand in the order they were first seen. The first sums 2, 5 and 1 from the rows
    // and 1 from the spread's first leg, which makes 9.
    const struct {
        int nField;
        const char* pszSymbol;
        int nSide;
        int nQuantity;
    } expected[] = {
        { 0, "FITX202701", 1, 9 },
        { 0, "FITX202701", 2, 1 },
        { 3, "FITX202701", 1, 4 },
        { 0, "TXO202701C25000", 1, 1500 },
        { 0, "FITX202702", 2, 1 },
    };
    // An ASSERT, since the loop below indexes the expected table by the position's number.
    ASSERT_EQ(positions.size(), std::size(expected));
    for (size_t i = 0; i < positions.size(); ++i) {
        EXPECT_EQ(positions[i].nField, expected[i].nField) << i;
        EXPECT_EQ(positions[i].strSymbol, expected[i].pszSymbol) << i;
        EXPECT_EQ(positions[i].nSide, expected[i].nSide) << i;
        EXPECT_EQ(positions[i].nQuantity, expected[i].nQuantity) << i << ": not capped here";
    }
}

TEST_F(ViewStrategyDealTest, TheBottomDockTakesThreeFifthsAndTheChartTheRestBelowTheStatistics)
{
    m_host.SetWindowPos(nullptr, 0, 0, 1400, 900, SWP_NOZORDER | SWP_NOMOVE);
    // The view gets its size before the initial update, so the panels are laid out for it from the
    // start.
    m_pView->SetWindowPos(nullptr, 0, 0, 1400, 900, SWP_NOZORDER | SWP_NOMOVE);
    m_pView->OnInitialUpdate();
    // Messages still waiting are handled before anything is measured, so that the rectangles are
    // the settled ones.
    PumpUntilIdle();
    CWnd* pChart = m_pView->GetChartWnd();
    ASSERT_NE(pChart, nullptr);
    ASSERT_NE(m_pView->GetStatPanel(), nullptr);
    CRect rcView;
    m_pView->GetClientRect(&rcView);
    CRect rcStat;
    CRect rcChart;
    CRect rcAnalysis;
    m_pView->GetStatPanel()->GetWindowRect(&rcStat);
    pChart->GetWindowRect(&rcChart);
    m_pView->GetAnalysisPanel()->GetWindowRect(&rcAnalysis);
    // GetWindowRect answers in screen coordinates; all three are brought into the view's own so
    // that they compare with rcView.
    m_pView->ScreenToClient(&rcStat);
    m_pView->ScreenToClient(&rcChart);
    m_pView->ScreenToClient(&rcAnalysis);
    // Three fifths in whole pixels: a client height of 900 gives 540.
    const int nDock = rcView.Height() * 3 / 5;
    EXPECT_GT(rcChart.top, rcStat.top) << "the chart is below the statistics";
    // The 80 pixels are an allowance for what else takes height in the dock. With 540 for the
    // dock, the chart must be taller than 460 less the statistics.
    EXPECT_GT(rcChart.Height(), nDock - rcStat.Height() - 80) << "the chart is not squeezed to its caption";
    EXPECT_GT(rcAnalysis.Height(), nDock - 80) << "the analysis panel takes the dock's height";
    EXPECT_LT(rcAnalysis.left, rcView.right);
    EXPECT_GE(rcAnalysis.left, rcStat.right) << "the analysis panel is right of the statistics";
}

// A view laid out while still small, as a tab made before its window took
// its size, and grown afterwards gives the chart the height the statistics
// leave in the bottom three fifths; so does a view shrunk and grown again.
TEST_F(ViewStrategyDealTest, TheChartGetsItsHeightWhenTheViewGrowsAfterItsLayout)
{
    m_host.SetWindowPos(nullptr, 0, 0, 1400, 900, SWP_NOZORDER | SWP_NOMOVE);
    // At this height the bottom three fifths come to only 228 pixels, too few for the statistics
    // and a chart to share comfortably.
    m_pView->SetWindowPos(nullptr, 0, 0, 1400, 380, SWP_NOZORDER | SWP_NOMOVE);
    m_pView->OnInitialUpdate();
    PumpUntilIdle();
    CWnd* pChart = m_pView->GetChartWnd();
    ASSERT_NE(pChart, nullptr);
    // Measures afresh at each call and gives the chart's height beside the least it must exceed,
    // computed as in the test above. For a height of 700 that is 420 less the statistics and 80.
    auto heights = [&] {
        CRect rcView;
        CRect rcStat;
        CRect rcChart;
        m_pView->GetClientRect(&rcView);
        m_pView->GetStatPanel()->GetWindowRect(&rcStat);
        pChart->GetWindowRect(&rcChart);
        return std::make_pair(rcChart.Height(), rcView.Height() * 3 / 5 - rcStat.Height() - 80);
    };
    // The sizes run in order on one view, each starting from the layout the last one left. After
    // the first growth come three squeezes, down to a height of 40, and then the view must recover
    // twice.
    const struct {
        int cx;
        int cy;
    } sizes[] = {{1400, 900}, {1400, 200}, {300, 120}, {1400, 40}, {1400, 900}, {1400, 700}};
    for (const auto& size : sizes) {
        m_pView->SetWindowPos(nullptr, 0, 0, size.cx, size.cy, SWP_NOZORDER | SWP_NOMOVE);
        PumpUntilIdle();
        // The small sizes serve only to squeeze the panes; there is no room in them for a fair
        // measure.
        if (size.cy < 700)
            continue;
        const auto [nChart, nLeast] = heights();
        EXPECT_GT(nChart, nLeast) << size.cx << " x " << size.cy;
    }
}

TEST_F(ViewStrategyDealTest, TheMultiplierMultipliesEveryQuantityUpToAThousand)
{
    // 400 times 3 is 1200 and is held at 1000. A factor of 1 does not leave the quantity alone but
    // puts it back to one lot, so 7 becomes 1. The other two are plain products.
    const struct {
        int nQuantity;
        int nFactor;
        int nExpected;
    } cases[] = {
        { 400, 3, 1000 },
        { 7, 1, 1 },
        { 3, 2, 6 },
        { 1, 10, 10 },
    };
    for (const auto& c : cases) {
        // Here the quantity is given outright, where AddOne leaves it to the default.
        ASSERT_TRUE(m_pView->AddLeg(m_strFutures, "fut", 'B', FALSE, c.nQuantity));
        m_pGrid->Populate();
        m_pView->MultiplyLegs(c.nFactor);
        CStockTradeRec* pRow = Row(m_pGrid->GetRecords()->GetCount() - 1);
        EXPECT_EQ(pRow->GetOrder()->GetQuantity(), c.nExpected) << c.nQuantity << " x " << c.nFactor;
        auto* pCell = dynamic_cast<CMutRecItemComboSpin*>(pRow->GetItem(CViewStrategyDeal::COL_QUANTITY));
        ASSERT_NE(pCell, nullptr);
        // The cell is checked besides the order, since the multiplier must keep both in step.
        EXPECT_EQ(pCell->GetNumber(), c.nExpected);
        // Cleared so that the next factor meets only its own leg and does not multiply this one
        // again.
        m_pView->ClearLegs();
        m_pGrid->Populate();
    }
}

TEST_F(ViewStrategyDealTest, OptionLegsMoveOneStrikeOfTheirKindAndStopAtTheEnd)
{
    COptSymbolList* pMonth = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF")->GetMonth(0);
    ASSERT_GE(pMonth->GetCount(), 6);
    // A month's list holds calls and puts together. Only the calls are collected, in list order,
    // because a leg moves among strikes of its own kind and would pass over a put in between.
    std::vector<CSymbolInfoFutOpt*> calls;
    for (int i = 0; i < pMonth->GetCount(); ++i)
        if (pMonth->GetAt(i)->m_nCallFlag != 0)
            calls.push_back(pMonth->GetAt(i));
    ASSERT_GE(calls.size(), 3u);
    // The second call has a neighbour on each side, so it can move both up and down.
    const CString strMiddle = calls[1]->GetSymbolID();
    AddOne(strMiddle, TRUE);
    AddOne(m_strFutures);
    EXPECT_TRUE(m_pView->ShiftOptionStrikes(TRUE));
    EXPECT_EQ(m_pView->GetLeg(0)->GetSymbol(), calls[2]->GetSymbolID()) << "the next call up";
    EXPECT_EQ(m_pView->GetLeg(1)->GetSymbol(), m_strFutures) << "futures never move";
    // Two steps down undo the step up and go one further: from calls[2] through calls[1] to
    // calls[0].
    EXPECT_TRUE(m_pView->ShiftOptionStrikes(FALSE));
    EXPECT_TRUE(m_pView->ShiftOptionStrikes(FALSE));
    EXPECT_EQ(m_pView->GetLeg(0)->GetSymbol(), calls[0]->GetSymbolID());
    EXPECT_FALSE(m_pView->ShiftOptionStrikes(FALSE)) << "the lowest call stays";
    // This leg has a lower strike to go to, but the first leg stands at the lowest, so the move is
    // refused for all of them and no leg shifts alone.
    AddOne(strMiddle, TRUE);
    EXPECT_FALSE(m_pView->ShiftOptionStrikes(FALSE)) << "one leg at its end keeps every leg";
    EXPECT_EQ(m_pView->GetLeg(2)->GetSymbol(), strMiddle);
    // Only the first leg ever stood on this strike, and moving off it released the key.
    EXPECT_EQ(StockMgr()->GetPoolStockKey(calls[2]->GetSymbolID()), nullptr) << "the old strike's hold went";
}

TEST_F(ViewStrategyDealTest, AllMarketAllLimitAndOneTimeInForceForEveryLeg)
{
    CStockTradeRec* pFirst = AddOne(m_strFutures);
    CStockTradeRec* pSecond = AddOne(m_strOption, TRUE);
    // One leg is R and the other F, so that the switch to market shows both what it changes and
    // what it leaves.
    pSecond->GetOrder()->SetTimeInForce('F');
    // The answer tells whether any leg's price type changed, which is why the repeat below gives
    // FALSE.
    EXPECT_TRUE(m_pView->SetAllLegPrices(TRUE));
    EXPECT_EQ(pFirst->GetOrder()->GetPriceType(), 4);
    EXPECT_EQ(pFirst->GetOrder()->GetTimeInForce(), 'I') << "ROD becomes IOC";
    EXPECT_EQ(pSecond->GetOrder()->GetTimeInForce(), 'F') << "FOK stays";
    EXPECT_EQ(Price(pFirst)->GetOption(), 4);
    EXPECT_FALSE(m_pView->SetAllLegPrices(TRUE)) << "nothing changed the second time";

    // Only the cell is given this number; the order is still a market order without a price.
    Price(pFirst)->SetNumber(12345);
    // R is not allowed at market, so setting it turns the legs to limit, and the order takes its
    // price from its cell.
    m_pView->SetAllTimeInForce('R');
    for (CStockTradeRec* pRow : {pFirst, pSecond}) {
        EXPECT_EQ(pRow->GetOrder()->GetTimeInForce(), 'R');
        EXPECT_EQ(pRow->GetOrder()->GetPriceType(), 0) << "ROD legs are limit legs";
    }
    EXPECT_EQ(pFirst->GetOrder()->GetPrice(), 12345) << "at the price the cell held";

    m_pView->SetAllTimeInForce('I');
    // FALSE means only that no price type changed: the time in force is still put back to R.
    EXPECT_FALSE(m_pView->SetAllLegPrices(FALSE)) << "limit already";
    EXPECT_EQ(pFirst->GetOrder()->GetTimeInForce(), 'R') << "limit forces ROD";
    CString strText;
    // The %g format writes 12345 without decimals, which is how the cell must show it.
    strText.Format("%g", pFirst->GetOrder()->GetPrice());
    EXPECT_EQ(Price(pFirst)->GetCaption(nullptr), strText);
}

TEST_F(ViewStrategyDealTest, SavedLegsLoadBackAppendedCheckedAndForeignOrdersAreDropped)
{
    CStockTradeRec* pFirst = AddOne(m_strFutures);
    // Side, quantity, price and time in force all differ from a new leg's, so a leg merely made
    // afresh on loading could not pass for the saved one.
    pFirst->GetOrder()->SetSide('S');
    pFirst->GetOrder()->SetQuantity(7);
    pFirst->GetOrder()->SetPrice(12345);
    pFirst->GetOrder()->SetTimeInForce('F');
    AddOne(m_strOption, TRUE);
    m_pView->CheckDlgButton(CViewStrategyDeal::KEEP_ORDER_ID, BST_CHECKED);
    pugi::xml_document doc;
    {
        // The first argument is FALSE for storing and TRUE for loading. The braces end the storing
        // object before the document is read.
        CXTPPropExchangeXMLNode store(FALSE, doc, "Layout");
        m_pView->ExchangeLayout(&store);
    }
    // The box is cleared after saving, so only the load can set it again.
    m_pView->CheckDlgButton(CViewStrategyDeal::KEEP_ORDER_ID, BST_UNCHECKED);
    // Unchecking the original makes sure that the check seen on the loaded leg is its own.
    m_pGrid->SetItemCheck(pFirst, 0, FALSE);
    CXTPPropExchangeXMLNode load(TRUE, doc, "Layout");
    m_pView->ExchangeLayout(&load);
    EXPECT_EQ(m_pView->IsDlgButtonChecked(CViewStrategyDeal::KEEP_ORDER_ID), BST_CHECKED);
    ASSERT_EQ(m_pView->GetLegCount(), 4) << "the two legs again, after those there";
    // Legs 0 and 1 are the ones there before; the loaded pair follows as 2 and 3, in the order
    // they were saved.
    const COrder* pLoaded = m_pView->GetLeg(2);
    EXPECT_EQ(pLoaded->GetSymbol(), m_strFutures);
    EXPECT_EQ(pLoaded->GetSide(), 'S');
    EXPECT_EQ(pLoaded->GetQuantity(), 7);
    EXPECT_EQ(pLoaded->GetPrice(), 12345);
    EXPECT_EQ(pLoaded->GetTimeInForce(), 'F');
    EXPECT_EQ(m_pView->GetLeg(3)->GetLegKind(), 2);
    EXPECT_TRUE(CViewStrategyDeal::IsLegChecked(m_pGrid->GetRecords()->GetAt(2)));
    EXPECT_TRUE(Row(2)->IsPriceInitialised()) << "its symbol was in use already";

    // Of the four legs now there, one loses its mark. Three come back and join the four, which
    // makes 7.
    Row(0)->GetOrder()->m_dwFlags &= ~MUT_OF_STRATEGY;
    pugi::xml_document again;
    {
        CXTPPropExchangeXMLNode store(FALSE, again, "Layout");
        m_pView->ExchangeLegs(&store);
    }
    CXTPPropExchangeXMLNode reload(TRUE, again, "Layout");
    m_pView->ExchangeLegs(&reload);
    EXPECT_EQ(m_pView->GetLegCount(), 7) << "an order without the strategy mark is dropped";
}

TEST_F(ViewStrategyDealTest, AnOrdersFileSavedLoadsItsLegsAndGarbageLoadsNothing)
{
    AddOne(m_strFutures);
    AddOne(m_strOption, TRUE);
    const std::string strDir = ::testing::TempDir();
    const CString strPath = (strDir + "strategy-orders.xml").c_str();
    ASSERT_TRUE(m_pView->SaveOrdersFile(strPath));
    // The file is read into the view that wrote it, so its two legs are added to the two still
    // there.
    ASSERT_TRUE(m_pView->LoadOrdersFile(strPath));
    EXPECT_EQ(m_pView->GetLegCount(), 4);
    EXPECT_EQ(m_pView->GetLeg(3)->GetSymbol(), m_strOption);
    // The flag must be off again after a load, or the view would go on dropping quotes; the same
    // is checked after a failed load below.
    EXPECT_FALSE(m_pView->IsLoading());
    const std::string strGarbage = strDir + "strategy-garbage.xml";
    if (FILE* pFile = std::fopen(strGarbage.c_str(), "w")) {
        // The text breaks off inside a tag, so it is no well-formed XML and the load must fail
        // without adding any leg.
        std::fputs("<QvxOrdersFile><Orders><Order", pFile);
        std::fclose(pFile);
    }
    EXPECT_FALSE(m_pView->LoadOrdersFile(strGarbage.c_str()));
    EXPECT_EQ(m_pView->GetLegCount(), 4);
    EXPECT_FALSE(m_pView->IsLoading());
}

TEST_F(ViewStrategyDealTest, TheLayoutsReferenceButtonsAreReadOnceAndTakeTheLoadPositionsPlace)
{
    pugi::xml_document doc;
    // The middle element has no RefView, while the first has 0, which is a real value and must not
    // be taken for a missing one.
    ASSERT_TRUE(doc.load_string("<Layout><StrategyButtons><StrategyButton RefView=\"0\"/><StrategyButton/>"
                                "<StrategyButton RefView=\"3\"/></StrategyButtons></Layout>"));
    CXTPPropExchangeXMLNode load(TRUE, doc, "Layout");
    m_pView->ExchangeLayout(&load);
    ASSERT_EQ(m_pView->GetStrategyButtonCount(), 2u) << "a button without RefView is skipped";
    EXPECT_EQ(m_pView->GetStrategyButton(0)->GetRefView(), 0);
    // Buttons are numbered without the skipped element, so the third element is button 1.
    EXPECT_EQ(m_pView->GetStrategyButton(1)->GetRefView(), 3);
    CXTPPropExchangeXMLNode again(TRUE, doc, "Layout");
    m_pView->ExchangeLayout(&again);
    EXPECT_EQ(m_pView->GetStrategyButtonCount(), 2u) << "read once";

    CWnd* pPositions = m_pView->GetDlgItem(757);
    ASSERT_NE(pPositions, nullptr);
    CRect rcBefore;
    pPositions->GetWindowRect(&rcBefore);
    m_pView->ScreenToClient(&rcBefore);
    // Called twice on purpose: a second call must neither make the buttons again nor push the
    // positions button further along.
    m_pView->CreateStrategyButtons();
    m_pView->CreateStrategyButtons();
    for (int i = 0; i < 2; ++i) {
        CWnd* pButton = m_pView->GetDlgItem(760 + i);
        ASSERT_NE(pButton, nullptr);
        CRect rc;
        pButton->GetWindowRect(&rc);
        m_pView->ScreenToClient(&rc);
        // The buttons start where the positions button stood, each a button's width and 2 pixels
        // on. At a width of 80 they lie at 0, 82 and 164 from there, the last being the positions
        // button itself.
        EXPECT_EQ(rc.left, rcBefore.left + i * (rcBefore.Width() + 2));
    }
    CRect rcAfter;
    pPositions->GetWindowRect(&rcAfter);
    m_pView->ScreenToClient(&rcAfter);
    EXPECT_EQ(rcAfter.left, rcBefore.left + 2 * (rcBefore.Width() + 2)) << "it follows the last one, once";

    // No other button of the row lies under them, to show through their gaps.
    for (CWnd* pChild = m_pView->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetNextWindow()) {
        const int nID = pChild->GetDlgCtrlID();
        if (nID < 730 || nID > 759 || nID == 757 || (pChild->GetStyle() & WS_VISIBLE) == 0)
            continue;
        CRect rcChild;
        pChild->GetWindowRect(&rcChild);
        m_pView->ScreenToClient(&rcChild);
        for (int nButton : { 760, 761, 757 }) {
            CRect rcButton;
            m_pView->GetDlgItem(nButton)->GetWindowRect(&rcButton);
            m_pView->ScreenToClient(&rcButton);
            CRect rcBoth;
            // IntersectRect answers nonzero only for a shared area, so controls that merely touch
            // at an edge pass.
            EXPECT_FALSE(rcBoth.IntersectRect(rcChild, rcButton)) << "control " << nID << " under " << nButton;
        }
    }

    // The id in the low word with a zero high word is what a button click sends.
    m_pView->SendMessage(WM_COMMAND, 760);
    EXPECT_EQ(m_pView->GetLegCount(), 0) << "a trade view's tab that is no strategy view gives nothing";
    m_pView->DestroyStrategyButtons();
    EXPECT_EQ(m_pView->GetStrategyButtonCount(), 0u);
    // The windows go along with the list of buttons, so the id finds nothing.
    EXPECT_EQ(m_pView->GetDlgItem(760), nullptr);
}

// The multiplier's number gallery and a reference button's cards gallery
// open below their buttons and answer the item clicked; a popup left
// without a choice answers nothing.
TEST_F(ViewStrategyDealTest, TheGalleriesBelowTheButtonsAnswerTheItemClicked)
{
    // An MFC frame deletes itself once its window is destroyed, so it is made with new and never
    // deleted here.
    auto* pFrame = new CGalleryFrame;
    ASSERT_TRUE(pFrame->Create(nullptr, "bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300)));
    ASSERT_TRUE(pFrame->InitCommandBars());
    CXTPCommandBars* pBars = pFrame->GetCommandBars();
    // Makes the action to run while a popup is open: it finds the innermost popup, takes its first
    // control as the gallery and clicks the middle of the given item. A picture is saved only when
    // a name is given.
    auto clickItem = [this](int nItem, const std::string& strPicture) {
        return [this, nItem, strPicture] {
            CXTPCommandBar* pPopup = CXTPCommandBarsTracker::Get()->Innermost();
            ASSERT_NE(pPopup, nullptr);
            auto* pGallery = DYNAMIC_DOWNCAST(CXTPControlGallery, pPopup->GetControl(0));
            ASSERT_NE(pGallery, nullptr);
            if (!strPicture.empty())
                SaveWindowPng(pPopup->GetSafeHwnd(), strPicture);
            const CPoint pt = pGallery->GetItemRect(nItem).CenterPoint();
            Click(pPopup->GetSafeHwnd(), pt.x, pt.y);
        };
    };
    // Items: one, the label, then two to ten.
    DuringModalLoops({clickItem(3, "")});
    // Tracking blocks until the popup closes, so the click has to be queued beforehand. Item 0 is
    // one and item 1 the label, so item 3 is three.
    EXPECT_EQ(m_pView->TrackMultiplierGallery(pBars), 3);
    DuringModalLoops({clickItem(0, "")});
    EXPECT_EQ(m_pView->TrackMultiplierGallery(pBars), 1);
    DuringModalLoops({[this] { PressKey(m_pView->GetSafeHwnd(), VK_ESCAPE); }});
    EXPECT_EQ(m_pView->TrackMultiplierGallery(pBars), 0);
    // Without command bars there is nothing to open, and the answer is 0, the same as for a popup
    // left by Escape.
    EXPECT_EQ(m_pView->TrackMultiplierGallery(nullptr), 0);

    // The array holds plain pointers and does not own the cards; they are deleted one by one at
    // the end.
    CArray<CStrategyPane*, CStrategyPane*> cards;
    for (const char* pszName : {"first", "second"}) {
        auto* pCard = new CStrategyPane;
        pCard->m_strName = pszName;
        pCard->m_strDescription = CString(pszName) + " card";
        cards.Add(pCard);
    }
    auto* pImages = new CXTPImageManager;
    // Items: a label over each card.
    DuringModalLoops({clickItem(3, "panes/option/strategy-gallery")});
    // With a label before each card the items run label, first, label, second, so item 3 is the
    // second card, index 1.
    EXPECT_EQ(m_pView->TrackStrategyGallery(pBars, 744, pImages, &cards), 1);
    // Index 0 is a real card here, so no choice is -1 and not 0. Nothing is queued to close a
    // popup, so the call must return without opening one.
    EXPECT_EQ(m_pView->TrackStrategyGallery(pBars, 744, nullptr, &cards), -1);
    // The image manager is reference counted and is given back by release, not by delete.
    pImages->InternalRelease();
    for (INT_PTR i = 0; i < cards.GetSize(); ++i)
        delete cards[i];
    pFrame->DestroyWindow();
}

// The form's controls, as a trade view shows them with and without its
// title line (the shipped layout hides it): none stands over another or
// off the view's top.
TEST_F(ViewStrategyDealTest, NoControlOverlapsAnotherWithOrWithoutTheTitle)
{
    for (BOOL bTitle : {TRUE, FALSE}) {
        SCOPED_TRACE(bTitle ? "title shown" : "title hidden");
        CWnd host;
        ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 1200, 500, nullptr, nullptr));
        auto* pView = new CViewStrategyDeal;
        // Set before Create, so that the window is made and laid out with this choice already in
        // place.
        pView->m_bShowTitle = bTitle;
        ASSERT_TRUE(pView->Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 1200, 500), &host, 0xE900));
        // A frame would normally send this message once its view exists; the plain host window
        // does not, so the test does.
        pView->SendMessage(WM_INITIALUPDATE);
        std::vector<std::pair<int, CRect>> shown;
        for (CWnd* pChild = pView->GetWindow(GW_CHILD); pChild != nullptr; pChild = pChild->GetWindow(GW_HWNDNEXT)) {
            const int nID = pChild->GetDlgCtrlID();
            // The id ranges pick out the form's own controls; other children of the view are not
            // compared.
            const bool bFormControl = (nID >= 666 && nID <= 670) || (nID >= 730 && nID <= 770) || nID == 6947;
            if (!bFormControl || (pChild->GetStyle() & WS_VISIBLE) == 0)
                continue;
            CRect rc;
            pChild->GetWindowRect(&rc);
            pView->ScreenToClient(&rc);
            EXPECT_GE(rc.top, 0) << nID;
            shown.emplace_back(nID, rc);
        }
        // Guards the pair check below, which would pass with nothing to compare if no control had
        // been found.
        EXPECT_GE(shown.size(), 14u);
        for (size_t i = 0; i < shown.size(); ++i)
            for (size_t j = i + 1; j < shown.size(); ++j) {
                CRect rcBoth;
                // Starting j after i compares each pair once and never a control with itself.
                EXPECT_FALSE(rcBoth.IntersectRect(&shown[i].second, &shown[j].second))
                    << shown[i].first << " and " << shown[j].first;
            }
        // Each round has its own host and view, and the first is gone before the second title
        // setting is tried.
        host.DestroyWindow();
    }
}
