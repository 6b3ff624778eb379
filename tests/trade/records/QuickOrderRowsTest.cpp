// The quick report's futures and foreign order rows: their cells by price
// kind and fills, a combination's leg row and colours, and the colours a
// trade report draws them in.
#include "base/TextUtil.h"
#include "base/OrderKindText.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/TradeColor.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/kit/XTPReportRows.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/records/QuickFutOptAuthQuery.h"
#include "trade/records/QuickOverseasAuthQuery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Checks order rows in two ways: captions straight from a row that stands alone, and colours from
// a row placed in a real grid. The rows leave their order to the test, which frees it after the
// last use.
class QuickOrderRowsTest : public CLanguagePackDesktop {
protected:
    // Some tests close the grid themselves and others never create it, so the handles are checked
    // first. The windows go before the base class takes down the desktop.
    void TearDown() override
    {
        if (m_grid.GetSafeHwnd() != NULL)
            m_grid.DestroyWindow();
        if (m_owner.GetSafeHwnd() != NULL)
            m_owner.DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }

    // An order of 5 with 2 cancelled, which leaves 3. The volume unit is 1, so quantities appear
    // undivided, and with no order number set, the sequence S01 stands in for it.
    static std::unique_ptr<COrder> Order(int nTradeType, char cSide)
    {
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_nTradeType = nTradeType;
        pOrder->m_nDeal = 1;
        pOrder->SetVolUnit(1);
        pOrder->SetSymbol("FITXA7.TF");
        pOrder->m_nBS = cSide;
        pOrder->m_nQty = 5;
        pOrder->m_nCancelQty = 2;
        pOrder->m_nPriceDecimals = 0;
        pOrder->m_nResult = 1;
        pOrder->m_strOrderSeq = "S01";
        return pOrder;
    }
    static std::string Caption(CXTPReportRecord& row, int nItem)
    {
        CXTPReportRecordItem* pItem = row.GetItem(nItem);
        return pItem != nullptr ? std::string(pItem->GetCaption(nullptr)) : std::string("<none>");
    }
    void ShowInGrid(CStockTradeRec* pRow, int nColumns)
    {
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "orders", WS_POPUP | WS_VISIBLE, 0, 0, 600, 200, nullptr, nullptr));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 200), &m_owner, 1));
        for (int i = 0; i < nColumns; ++i)
            m_grid.AddColumn(new CXTPReportColumn(i, "x", 30));
        // The grid owns the record from here on. Expanding it before Populate gives the leg row a
        // grid row of its own, at index 1 under its parent.
        m_grid.AddRecord(pRow)->SetExpanded(TRUE);
        m_grid.Populate();
    }
    // The colours of grid row nRow after its cell of item nColumn was drawn.
    template <class TRow>
    TRow* Colour(int nRow, int nColumn)
    {
        // No column is set, because the item number goes to UpdateCellColors directly. The cast is
        // unchecked, so TRow must be the real type of the record in that row.
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = &m_grid;
        args.pRow = m_grid.GetRows()->GetAt(nRow);
        auto* pRow = static_cast<TRow*>(args.pRow->GetRecord());
        pRow->UpdateCellColors(&args, nColumn);
        return pRow;
    }

    CWnd m_owner;
    CXTPReportControl m_grid;
};

} // namespace

TEST_F(QuickOrderRowsTest, AFuturesOrdersPriceVolumesAndFillTextsByItsKindAndFills)
{
    auto pMarket = Order(5, 'B');
    // Kind 4 with the price left at 0 gives the market word. The limit order below also has price
    // 0, but its kind 0 gives the number, so both fields decide the text.
    pMarket->m_nPriceType = 4;
    CQuickFutOptAuthQuery market(FALSE, nullptr, std::move(pMarket), FALSE);
    ASSERT_EQ(market.GetItemCount(), 17);
    EXPECT_EQ(Caption(market, 0), "S01");
    // The expected side text is built from the row's own order, so the order must still exist
    // here; it is deleted after the last check.
    EXPECT_EQ(Caption(market, 4), std::string(GetLegSideText(market.GetOrder(), 'B', 7)));
    EXPECT_EQ(market.GetItem(4)->GetTextColor(), GetColor(0));
    EXPECT_EQ(Caption(market, 5), std::string(LoadResString(37229))) << "a market order without a price";
    EXPECT_EQ(Caption(market, 6), "5");
    EXPECT_EQ(Caption(market, 7), "3") << "less the cancelled";
    EXPECT_EQ(Caption(market, 8), "--") << "no fills";
    EXPECT_EQ(Caption(market, 9), "--");
    EXPECT_EQ(Caption(market, 12), "2");
    EXPECT_EQ(market.GetChilds()->GetCount(), 0) << "a single leg has no leg row";
    delete market.GetOrder();

    auto pLimit = Order(5, 'S');
    pLimit->m_nPriceType = 0;
    pLimit->m_nMatchQty = 1;
    pLimit->m_dMatchPrice = 23150.5;
    // The fill price has two decimals at most: 23150.50 loses its trailing zero and reads 23150.5.
    // The fill cells leave -- as soon as there is a matched quantity.
    pLimit->m_nMatchDecimals = 2;
    pLimit->m_nResult = 0;
    pLimit->m_strMessage = "no";
    CQuickFutOptAuthQuery limit(FALSE, nullptr, std::move(pLimit), FALSE);
    EXPECT_EQ(Caption(limit, 5), "0") << "a price of 0 of another kind is a number";
    EXPECT_EQ(Caption(limit, 8), "1");
    EXPECT_EQ(Caption(limit, 9), "23150.5");
    EXPECT_EQ(limit.GetItem(10)->GetHyperlinksCount(), 1) << "a failed order's message is a link";
    delete limit.GetOrder();
}

TEST_F(QuickOrderRowsTest, ACombinationHasOneLegRowAndBothTakeTheSecondLegsColours)
{
    auto pOrder = Order(MUT_TT_FUTURES_COMBO, 'B');
    pOrder->m_nDeal = 6;
    pOrder->SetSymbol2("FITXB7.TF");
    // Opposite sides keep the two rules apart: the side colour of both rows comes from the second
    // leg, while the text colour of cell 4 follows the leg its row stands for.
    pOrder->m_cSide2 = 'S';
    COrder* pShown = pOrder.get();
    auto* pRow = new CQuickFutOptAuthQuery(FALSE, nullptr, std::move(pOrder), FALSE);
    EXPECT_EQ(pRow->GetSideColor(), GetColor(40)) << "the second leg sells";
    ASSERT_EQ(pRow->GetChilds()->GetCount(), 1);
    auto* pLeg = dynamic_cast<CQuickFutOptAuthQuery*>(pRow->GetChilds()->GetAt(0));
    ASSERT_NE(pLeg, nullptr);
    ASSERT_EQ(pLeg->GetItemCount(), 17);
    // Emptiness must equal the condition, so this checks both ways at once: cells 3 and 4 of the
    // leg row have text and the other fifteen are blank.
    for (int i = 0; i < 17; ++i)
        EXPECT_EQ(Caption(*pLeg, i).empty(), i != 3 && i != 4) << i;
    EXPECT_EQ(pLeg->GetSideColor(), GetColor(40));

    ShowInGrid(pRow, 17);
    ASSERT_EQ(m_grid.GetRows()->GetCount(), 2);
    // Leg, main row, then leg again: the order of the calls would expose a colour that one row's
    // drawing leaves behind in the other.
    EXPECT_EQ(Colour<CQuickFutOptAuthQuery>(1, 0)->GetItem(4)->GetTextColor(), GetColor(1)) << "the leg's side";
    EXPECT_EQ(Colour<CQuickFutOptAuthQuery>(0, 0)->GetItem(4)->GetTextColor(), GetColor(0));
    EXPECT_EQ(Colour<CQuickFutOptAuthQuery>(1, 0)->GetItem(4)->GetTextColor(), GetColor(1)) << "also after a redraw";
    // The grid is closed before the order is deleted, as its rows still point at it. The owner
    // window is left to TearDown.
    m_grid.DestroyWindow();
    delete pShown;
}

TEST_F(QuickOrderRowsTest, InATradeReportEveryCellIsBlackButTheSidesAndAFailedStatus)
{
    auto pOrder = Order(5, 'S');
    pOrder->m_nResult = 0;
    COrder* pShown = pOrder.get();
    auto* pRow = new CQuickFutOptAuthQuery(FALSE, nullptr, std::move(pOrder), TRUE);
    ShowInGrid(pRow, 17);
    // A marker colour, so that the black read afterwards is known to come from the update and not
    // from the cell's starting state.
    pRow->GetItem(6)->SetTextColor(RGB(1, 2, 3));
    Colour<CQuickFutOptAuthQuery>(0, 6);
    EXPECT_EQ(pRow->GetItem(6)->GetTextColor(), 0u);
    Colour<CQuickFutOptAuthQuery>(0, 4);
    EXPECT_EQ(pRow->GetItem(4)->GetTextColor(), GetColor(1));
    Colour<CQuickFutOptAuthQuery>(0, 10);
    EXPECT_EQ(pRow->GetItem(10)->GetTextColor(), RGB(255, 0, 0));
    // The row shares this order, so the change reaches it without a rebuild. The status colour is
    // decided again at the next update, going from red to black.
    pShown->m_nResult = 1;
    Colour<CQuickFutOptAuthQuery>(0, 10);
    EXPECT_EQ(pRow->GetItem(10)->GetTextColor(), 0u);
    m_grid.DestroyWindow();
    delete pShown;
}

TEST_F(QuickOrderRowsTest, AForeignOrdersPriceCellKeepsTheStatusAtItsPlace)
{
    struct Case {
        int nOrderType;
        int nPriceType;
        std::string strPrice;
    };
    // A price of 0 reads as a number for kind 0 and as the market word for kind 4. Order type 10
    // takes precedence over that word and shows the placeholder, although its price kind is also
    // 4.
    const Case cases[] = {
        {0, 0, "0"},
        {0, 4, std::string(LoadResString(37229))},
        {10, 4, std::string(LoadResString(39128))},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "order type " << c.nOrderType << ", price kind " << c.nPriceType);
        auto pOrder = Order(9, 'S');
        pOrder->m_nDeal = 5;
        pOrder->m_nOrderType = c.nOrderType;
        pOrder->m_nPriceType = c.nPriceType;
        pOrder->m_strMessage = "done";
        pOrder->m_strMarketName = "NASDAQ";
        CQuickOverseasAuthQuery row(FALSE, nullptr, std::move(pOrder), FALSE);
        ASSERT_EQ(row.GetItemCount(), 16);
        EXPECT_EQ(Caption(row, 4), c.strPrice);
        EXPECT_EQ(Caption(row, 9), "done") << "the status";
        EXPECT_EQ(Caption(row, 11), "NASDAQ");
        // The cell keeps the kind as a plain number, so it stays readable even where the price
        // cell shows a word or the placeholder.
        EXPECT_EQ(Caption(row, 13), std::to_string(c.nPriceType)) << "the price kind read back";
        EXPECT_EQ(Caption(row, 14), "S01");
        EXPECT_EQ(Caption(row, 8), "--") << "no fill price";
        EXPECT_EQ(row.GetItem(3)->GetTextColor(), GetColor(1));
        // Freed while the row still exists, so the row's destructor at the end of the pass must
        // not use the order.
        delete row.GetOrder();
    }
}
