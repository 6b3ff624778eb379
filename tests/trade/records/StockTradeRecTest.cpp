/*
 * Checks the stock trade row in three settings: its colours in a live grid, the cells it lays out
 * for an order of each market, and the values its spin controls step to. The colour tests set a
 * mode on the trade service and then ask the row for its metrics without painting. The layout
 * tests build rows straight from orders, with no window. The spin tests need the simulated market
 * running first, because symbols, limits and current prices are looked up there. In all of them
 * the row holds a plain pointer to an order that the test owns, so the order is kept alive while
 * the row uses it.
 */
#include "base/AppRegConfig.h"
#include "base/ColorSet.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muTrade/MutPricePicker2.h"
#include "outside/muTrade/MutVolPicker.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/TableNumSpinCtrl.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/muStock/StockKey.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"
#include "trade/RUVServiceInfo.h"
#include "trade/records/StockTradeRec.h"
#include "trade/viewbase/MutRecItemButtons.h"
#include "trade/viewbase/MutRecItemComboSpin.h"
#include "trade/viewbase/MutRecItemTextButtons.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace {

// The grid or the parent's child list takes over the returned row, but the order stays with the
// caller.
CStockTradeRec* OrderRow(COrder* pOrder)
{
    auto* pRow = new CStockTradeRec;
    pRow->AddItem(new CXTPReportRecordItemText("x"));
    pRow->SetOrder(pOrder);
    return pRow;
}

// Service SIM1 of the trade list is the active one; its row colour mode is the test's.
class StockTradeRecColorTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        const std::string strConfig = std::string(getenv("ZUL_HOME")) + "/Config";
        std::filesystem::create_directories(strConfig);
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the proxy starts and SetActService picks entry 0 of the list.
        std::ofstream(strConfig + "/TradeService.ini") << "[TradeService]\nCount=1\n[TS0]\nID=SIM1\nName=Broker one\n";
        ASSERT_TRUE(ZKPInit(NULL, "ZKProxy2", 1));
        ASSERT_TRUE(DealMgr()->SetActService(0));
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "rows", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 300, 200), &m_owner, 1));
        m_grid.AddColumn(new CXTPReportColumn(0, "x", 100));
        m_sell.m_nBS = 'S';
        m_buy.m_nBS = 'B';
        // Just the sell order names its service. The buy order has no service ID, yet its row
        // follows SIM1's mode as well, because SIM1 is the active service.
        m_sell.m_strTSID = "SIM1";
        m_grid.AddRecord(OrderRow(&m_buy));
        CXTPReportRecord* pParent = m_grid.AddRecord(OrderRow(&m_sell));
        pParent->GetChilds()->Add(OrderRow(&m_sell));
        // Expanded before Populate so that the child gets a row too. The visible rows are then 0
        // the buy, 1 the sell and 2 the sell's child.
        pParent->SetExpanded(TRUE);
        m_grid.Populate();
    }
    void TearDown() override
    {
        // The grid goes before the window that owns it, and the services and the proxy are closed
        // after both windows.
        m_grid.DestroyWindow();
        m_owner.DestroyWindow();
        ResetTSServiceInfo();
        ZKPFini();
        CHeadlessDesktop::TearDown();
    }
    // Asks the row for its metrics directly, with just the control and the row filled in. The cast
    // relies on OrderRow having made each record in this grid.
    COLORREF Background(int nRow)
    {
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = &m_grid;
        args.pRow = m_grid.GetRows()->GetAt(nRow);
        XTP_REPORTRECORDITEM_METRICS metrics;
        static_cast<CStockTradeRec*>(args.pRow->GetRecord())->GetItemMetrics(&args, &metrics);
        return metrics.clrBackground;
    }

    CWnd m_owner;
    CXTPReportControl m_grid;
    COrder m_buy;
    COrder m_sell;
};

TEST_F(StockTradeRecColorTest, RowsTakeTheColoursOfTheServicesMode)
{
    ASSERT_EQ(m_grid.GetRows()->GetCount(), 3);
    // The numbers are indexes for GetColor. Mode 0 colours by side, 39 for the buy and 40 for the
    // sell. Mode 1 alternates by position, and the child takes 47 like its parent at row 1,
    // although its own row 2 is even. Mode 5 uses one colour for all three.
    struct {
        int nMode;
        int anBackground[3];
        BOOL bSideText;
    } cases[] = {
        {0, {39, 40, 40}, FALSE},
        {1, {46, 47, 47}, TRUE},
        {5, {14, 14, 14}, FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMode);
        // The grid is not populated again after this, so the row has to read the mode whenever
        // metrics are asked for.
        GetTSServiceInfo("SIM1")->SetColorMode(c.nMode);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Background(i), GetColor(c.anBackground[i])) << i;
        CXTPReportRecordItemText cell("S");
        CStockTradeRec::SetSideTextColor(&cell, &m_sell, FALSE);
        // Mode 1 backgrounds say nothing about the side, so there the text must carry it. In the
        // other two modes the test asks just that the cell did not get colour 1.
        EXPECT_EQ(cell.GetTextColor() == GetColor(1), c.bSideText);
    }
    // A row without an order keeps the default background.
    GetTSServiceInfo("SIM1")->SetColorMode(0);
    static_cast<CStockTradeRec*>(m_grid.GetRows()->GetAt(0)->GetRecord())->SetOrder(nullptr);
    EXPECT_EQ(Background(0), GetColor(14));
}

// A row that takes its text from the colour set takes its background from
// it too; a side background keeps the grid's own text, which reads on it.
TEST_F(StockTradeRecColorTest, ColourSetRowsTakeTextAndBackgroundFromOneSource)
{
    // A dark set: each index its own colour.
    struct CIndexColors : CColorSet {
        // Index 58 gives RGB(58, 1, 2), so the red part of a wrong colour tells which index was
        // asked for.
        COLORREF GetColor(int nIndex) override { return RGB(nIndex, 1, 2); }
    } colors;
    CXTPReportPaintManager* pPaint = m_grid.GetPaintManager();
    const COLORREF clrGridText = pPaint->m_clrWindowText;
    // If the set's text colour equalled the grid's own, the cases below could not tell which
    // source was used.
    ASSERT_NE(colors.GetColor(21), clrGridText);
    struct {
        int nMode;
        COLORREF clrBackground;
        COLORREF clrText;
    } cases[] = {
        {0, GetColor(40), clrGridText},
        {1, colors.GetColor(58), colors.GetColor(21)},
        {5, colors.GetColor(20), colors.GetColor(21)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nMode);
        // Each case starts from the default text colour, so nothing from the case before can show
        // up in its result.
        pPaint->m_clrWindowText.SetDefaultValue();
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = &m_grid;
        args.pRow = m_grid.GetRows()->GetAt(1);
        XTP_REPORTRECORDITEM_METRICS metrics;
        // The test fills in the grid's text colour itself, as mode 0 is expected to leave the
        // foreground as it finds it.
        metrics.clrForeground = pPaint->m_clrWindowText;
        // The mode and the colour set are passed in here, so this path does not depend on the
        // service's setting.
        static_cast<CStockTradeRec*>(args.pRow->GetRecord())->ApplyColorSetMetrics(c.nMode, &args, &metrics, &colors);
        EXPECT_EQ(metrics.clrBackground, c.clrBackground);
        EXPECT_EQ(metrics.clrForeground, c.clrText);
    }
    pPaint->m_clrWindowText.SetDefaultValue();
}

TEST(StockTradeRecTest, SmallTexts)
{
    // A negative count means the decimals are unknown; "%f" then prints the default six.
    EXPECT_STREQ(CStockTradeRec::GetPriceFormat(-1), "%f");
    EXPECT_STREQ(CStockTradeRec::GetPriceFormat(0), "%.0f");
    EXPECT_STREQ(CStockTradeRec::GetPriceFormat(2), "%.2f");
    CStockTradeRec row;
    // In C++ -3 % 2 is -1 and not 1, so a test for "equals 1" would put negative odd rows among
    // the even ones. They must get the odd colour, 47.
    EXPECT_EQ(row.GetRowBkColor(-3), GetColor(47));
    EXPECT_EQ(row.GetRowBkColor(4), GetColor(46));
    EXPECT_EQ(CStockTradeRec::GetRowIndexInParent(nullptr), -1);
}

TEST(StockTradeRecTest, AnOrderEntryRowLaysOutTheCellsOfItsMarket)
{
    // dShown is the number the quantity cell displays, which can differ from the order's share
    // count. nFixedCell is the cell the user may not change, with -1 for none.
    struct Case {
        const char* name;
        int nDeal;
        int nTradeType;
        DWORD dwFlags;
        DWORD dwEntryKind;
        int nQty;
        int nCells;
        int nQtyCell;
        double dShown;
        int nFixedCell;
    };
    // Board lots show thousands, so 3000 shares read 3, while odd, emerging and Hong Kong shares
    // keep their count. The three Hong Kong rows differ just in the entry kind: 0x2 and 0x4 give
    // the short layout of 10 cells, 0 the 14 cells of securities.
    const Case cases[] = {
        {"board lots", 0, 0, 0, 0, 3000, 14, 9, 3, -1},
        {"odd shares cannot change their order type", 0, 1, 0, 0, 300, 14, 9, 300, 4},
        {"a fixed price cannot change", 0, 2, 0, 0, 2000, 14, 9, 2, 10},
        {"futures", 1, 5, 0, 0, 3, 11, 6, 3, -1},
        {"an option combination", 3, 8, 0, 0, 2, 11, 6, 2, -1},
        {"a strategy leg", 2, 6, 0x400, 0, 1, 10, 6, 1, 8},
        {"emerging shares keep their order type", 5, 9, 0, 0, 1500, 12, 8, 1500, 4},
        {"Hong Kong by lots", 4, 0, 0, 0x2, 400, 10, 7, 400, -1},
        {"Hong Kong by market", 4, 0, 0, 0x4, 400, 10, 7, 400, -1},
        {"Hong Kong as securities", 4, 0, 0, 0, 400, 14, 9, 400, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        COrder order;
        order.m_nDeal = c.nDeal;
        order.m_nTradeType = c.nTradeType;
        order.m_dwFlags = c.dwFlags;
        order.m_dwEntryKind = c.dwEntryKind;
        order.m_nQty = c.nQty;
        order.m_nBS = 'B';
        order.m_nCondition = 'R';
        auto* pDelete = new CRowCmdLinkArray;
        pDelete->Add(new CRowCmdLink(6905, 5, TRUE));
        // The first argument becomes the tick in cell 0, and the delete links go to cell 1. The
        // order is declared before the row and so outlives it.
        CStockTradeRec row(TRUE, pDelete, &order, new CRowCmdLinkArray);
        ASSERT_EQ(row.GetItemCount(), c.nCells);
        EXPECT_EQ(row.GetOrder(), &order);
        EXPECT_TRUE(row.GetItem(0)->IsChecked());
        auto* pButtons = dynamic_cast<CMutRecItemButtons*>(row.GetItem(1));
        ASSERT_NE(pButtons, nullptr);
        EXPECT_EQ(pButtons->GetLinks()->GetLink(0)->m_nCmdID, 6905u);
        auto* pQuantity = dynamic_cast<CMutRecItemComboSpin*>(row.GetItem(c.nQtyCell));
        ASSERT_NE(pQuantity, nullptr);
        EXPECT_EQ(pQuantity->GetNumber(), c.dShown);
        if (c.nFixedCell >= 0) {
            auto* pCombo = dynamic_cast<CMutRecItemCombo*>(row.GetItem(c.nFixedCell));
            // The fixed cell is a combo in some layouts and an ordinary cell in others, and the
            // two report being locked through different calls.
            EXPECT_FALSE(pCombo != nullptr ? pCombo->IsComboEditable() : row.GetItem(c.nFixedCell)->IsEditable());
        }
    }

    COrder combination;
    combination.m_nDeal = 3;
    combination.m_nTradeType = 8;
    CStockTradeRec row(FALSE, nullptr, &combination, nullptr);
    auto* pPrice = dynamic_cast<CMutRecItemComboSpin*>(row.GetItem(7));
    ASSERT_NE(pPrice, nullptr);
    EXPECT_FALSE(pPrice->IsListEnabled()) << "no picker for an option combination";
    // An option combination offers two conditions, with 'I' as the first in the list.
    CXTPReportRecordItemConstraints* pConditions = row.GetItem(9)->GetEditOptions(nullptr)->GetConstraints();
    ASSERT_EQ(pConditions->GetCount(), 2);
    EXPECT_EQ(pConditions->GetAt(0)->m_dwData, static_cast<DWORD_PTR>('I'));

    COrder leg;
    leg.m_nDeal = 2;
    // Deal kind 2 with this flag is enough for the leg's layout; the trade type is left at its
    // default.
    leg.m_dwFlags = 0x400;
    // Set before the row is built, because the price cell is filled during construction and
    // nothing here refreshes it.
    leg.SetCurrentPrice(123.5);
    CStockTradeRec legRow(TRUE, nullptr, &leg, nullptr);
    auto* pAdjust = dynamic_cast<CMutRecItemTextButtons*>(legRow.GetItem(4));
    ASSERT_NE(pAdjust, nullptr);
    EXPECT_EQ(pAdjust->GetEntry(0)->m_nCmdID, 6952u) << "a strategy leg's adjust button";
    auto* pPriceNow = dynamic_cast<CXTPReportRecordItemNumber*>(legRow.GetItem(5));
    ASSERT_NE(pPriceNow, nullptr);
    EXPECT_DOUBLE_EQ(pPriceNow->GetValue(), 123.5) << "the leg's current price";
    EXPECT_FALSE(legRow.IsPriceInitialised()) << "its price not yet taken from a quote";
    legRow.SetPriceInitialised(TRUE);
    EXPECT_TRUE(legRow.IsPriceInitialised());

    // With no order there is no market to choose a layout for, so the row stays without cells even
    // though link arrays were given.
    CStockTradeRec empty(TRUE, new CRowCmdLinkArray, nullptr, new CRowCmdLinkArray);
    EXPECT_EQ(empty.GetItemCount(), 0);
    EXPECT_EQ(empty.GetOrder(), nullptr);
}

// Spin steps over the simulated market's keys.
class StockTradeRecSpinTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        // GetSpinValue tells a price from a volume by this kind, not by the cell, so it must be
        // set before any step.
        m_price.SetSpinKind(MUT_SPIN_PRICE);
        m_volume.SetSpinKind(MUT_SPIN_VOLUME);
    }
    void TearDown() override
    {
        ZNFini();
        CHeadlessDesktop::TearDown();
    }
    // Each step uses a fresh row and passes the starting value in, so no result depends on the
    // step before.
    double Step(COrder& order, CTableNumSpinCtrl& spin, int nSteps, double dValue)
    {
        CStockTradeRec row;
        row.SetOrder(&order);
        return row.GetSpinValue(nullptr, nSteps, &spin, dValue);
    }

    CTableNumSpinCtrl m_price;
    CTableNumSpinCtrl m_volume;
};

TEST_F(StockTradeRecSpinTest, VolumesStepByTheTradingUnit)
{
    COrder hk;
    hk.m_nDeal = 4;
    hk.m_strSymbol = "0939.HK";
    COrder foreign;
    foreign.m_nDeal = 5;
    foreign.m_strSymbol = "ZZZZ.US";
    COrder tw;
    tw.m_nDeal = 0;
    tw.m_nTradeType = 0;
    tw.m_strSymbol = "2330.TW";
    // Hong Kong volumes are first cut to a whole thousand and then stepped: 2300 becomes 2000, so
    // +1 gives 3000, -1 gives 1000 and 0 steps give 2000. The .TW order counts in lots, steps by 1
    // and stops at 1 on the way down.
    struct {
        COrder* pOrder;
        double dValue;
        int nSteps;
        double dResult;
    } cases[] = {
        {&hk, 2300, 1, 3000},
        {&hk, 2300, -1, 1000},
        {&hk, 2300, 0, 2000},
        {&hk, 0, 1, 1000},
        {&foreign, 1000, 1, 2000},
        {&foreign, 1001, -1, 1000},
        // Kept as it is: a thousand's step down from 1002 lands on the unit minimum.
        {&foreign, 1002, -1, 1},
        {&tw, 5, 1, 6},
        {&tw, 5, -1, 4},
        {&tw, 1, -1, 1},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Step(*c.pOrder, m_volume, c.nSteps, c.dValue), c.dResult)
            << c.pOrder->m_strSymbol << " " << c.dValue << " " << c.nSteps;
}

TEST_F(StockTradeRecSpinTest, PricesStepAlongTheTickTableWithinTheLimits)
{
    COrder tw;
    tw.m_nDeal = 0;
    tw.m_strSymbol = "2330.TW";
    std::unique_ptr<CStockKey> pKey = CStockTradeRec::FindStockKey("2330.TW");
    ASSERT_NE(pKey, nullptr);
    int nUp = 0;
    int nDown = 0;
    ASSERT_TRUE(CStockMgr2::GetProdUpDowmLimit(pKey.get(), &nUp, &nDown));
    // The limits are integers scaled by this base; with a base of 100, a limit held as 12345 is
    // the price 123.45.
    double dBase = CStockMgr2::GetDecimalBase(pKey.get(), 0);
    // A step beyond either limit stays on the limit.
    EXPECT_DOUBLE_EQ(Step(tw, m_price, 1, nUp / dBase), nUp / dBase);
    EXPECT_DOUBLE_EQ(Step(tw, m_price, -1, nDown / dBase), nDown / dBase);
    double dNow = CStockMgr2::GetPriceNow(pKey.get(), nullptr, "");
    EXPECT_GT(dNow, 0);
    // From an empty price of 0 the first step goes to the current price, not to one tick above
    // zero.
    EXPECT_DOUBLE_EQ(Step(tw, m_price, 1, 0), dNow);
    double dNext = Step(tw, m_price, 1, dNow);
    EXPECT_GT(dNext, dNow);
    // Stepping back must land on the starting price, so up and down steps have to agree on the
    // tick between the two prices.
    EXPECT_DOUBLE_EQ(Step(tw, m_price, -1, dNext), dNow);

    COrder combination;
    combination.m_nDeal = 3;
    combination.m_nPriceDecimals = 2;
    // Two decimals make a step of 0.01: 1.5 - 2 x 0.01 = 1.48. A combination's price may fall
    // below zero, so 200 steps down give -0.5 and are not held at 0.
    EXPECT_DOUBLE_EQ(Step(combination, m_price, -2, 1.5), 1.48);
    EXPECT_DOUBLE_EQ(Step(combination, m_price, -200, 1.5), -0.5);

    // Without a key the last decimal steps.
    COrder unknown;
    unknown.m_strSymbol = "NONE.XX";
    unknown.m_nPriceDecimals = 1;
    // One decimal makes a step of 0.1, so three steps from 10.5 give 10.8.
    EXPECT_DOUBLE_EQ(Step(unknown, m_price, 3, 10.5), 10.8);
}

TEST_F(StockTradeRecSpinTest, ARowWithoutAnOrderGivesNothing)
{
    CStockTradeRec row;
    EXPECT_EQ(row.GetSpinValue(nullptr, 1, &m_price, 10), 0);
    // This control has been given no spin kind, so even with an order the row cannot tell what to
    // step and returns 0, as it does for a null control.
    CTableNumSpinCtrl other;
    COrder order;
    row.SetOrder(&order);
    EXPECT_EQ(row.GetSpinValue(nullptr, 1, &other, 10), 0);
    EXPECT_EQ(row.GetSpinValue(nullptr, 1, nullptr, 10), 0);
    row.SetOrder(nullptr);
    CMutPricePicker2 price;
    CMutVolPicker volume(6);
    // The pickers get their entries from the row's order; without one they are left with a count
    // of 0.
    EXPECT_EQ(row.FillPickerData(&price), 0);
    EXPECT_EQ(row.FillPickerData(&volume), 0);
}

} // namespace
