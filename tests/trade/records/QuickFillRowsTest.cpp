// The futures and foreign fill rows of the quick report panes: a futures
// fill as the test service's desk answers it through the real connector, a
// combination fill's leg row, the colours and the mark at drawing, and the
// foreign fill's cells.
#include "base/TextUtil.h"
#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/muTrade/FutOptOIImport.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/OrderUtil.h"
#include "outside/muTrade/TradeColor.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/core/PtrArray.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/kit/XTPReportRows.h"
#include "tests/outside/muTrade/BrokerSimAccountTest.h"
#include "trade/records/QuickFutOptMatchQuery.h"
#include "trade/records/QuickOverseasMatchQuery.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// Runs fill rows against two sources: a fill that went through the simulated broker session, and
// fills set up by hand. Colour and mark tests also need a live grid, which the fixture owns. The
// rows do not free their orders, so the tests delete them.
class QuickFillRowsTest : public CBrokerSimAccountTest {
protected:
    void SetUp() override
    {
        CBrokerSimAccountTest::SetUp();
        // LoadResString and the rows' own texts need the language module as the resource source,
        // so it is loaded and made current before a test builds a row.
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
        // The simulated market is set to a fixed minute, so a run does not depend on the real time
        // of day. The session comes from the base class, hence the base set-up first.
        LONGLONG nOpen = 0;
        ASSERT_TRUE(SimParseLocalMinute("202612281000", &nOpen));
        m_session.Sim().Market().SetClock(nOpen, 0);
    }
    // Undoes SetUp in reverse. The windows go while the resources are still there, and the
    // resource handle is reset before the module is freed so that it does not point at an unloaded
    // one.
    void TearDown() override
    {
        CloseGrid();
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CBrokerSimAccountTest::TearDown();
    }

    static std::string Caption(CXTPReportRecord& row, int nItem)
    {
        CXTPReportRecordItem* pItem = row.GetItem(nItem);
        return pItem != nullptr ? std::string(pItem->GetCaption(nullptr)) : std::string("<none>");
    }

    // A grid of seven columns that shows pRow, its children expanded.
    void ShowInGrid(CStockTradeRec* pRow)
    {
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "fills", WS_POPUP | WS_VISIBLE, 0, 0, 400, 200, nullptr, nullptr));
        ASSERT_TRUE(m_grid.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 400, 200), &m_owner, 1));
        for (int i = 0; i < 7; ++i)
            m_grid.AddColumn(new CXTPReportColumn(i, "x", 50));
        // The grid takes over the record, which is why callers make it with new and do not delete
        // it. The record is expanded before Populate so that its leg row becomes a grid row as
        // well.
        m_grid.AddRecord(pRow)->SetExpanded(TRUE);
        m_grid.Populate();
    }
    // The metrics of a drawn cell of grid row nRow.
    CStockTradeRec* Draw(int nRow, int nColumn)
    {
        // Stands in for the grid's painting: fills in the control, row and column by hand and asks
        // the record for the metrics. Drawing changes the colour of the item itself, so the
        // metrics are dropped and the record is returned for the caller to inspect.
        XTP_REPORTRECORDITEM_DRAWARGS args;
        args.pControl = &m_grid;
        args.pRow = m_grid.GetRows()->GetAt(nRow);
        args.pColumn = m_grid.GetColumns()->GetAt(nColumn);
        XTP_REPORTRECORDITEM_METRICS metrics;
        auto* pRecord = static_cast<CStockTradeRec*>(args.pRow->GetRecord());
        pRecord->GetItemMetrics(&args, &metrics);
        return pRecord;
    }
    // Closes the child before its owner. The handle checks let a test call this early and TearDown
    // call it again without effect.
    void CloseGrid()
    {
        if (m_grid.GetSafeHwnd() != NULL)
            m_grid.DestroyWindow();
        if (m_owner.GetSafeHwnd() != NULL)
            m_owner.DestroyWindow();
    }

    CWnd m_owner;
    CXTPReportControl m_grid;
    HMODULE m_hPack = nullptr;
};

} // namespace

TEST_F(QuickFillRowsTest, AFuturesFillFromTheDeskShowsItsNumberContractSideQuantityAndTime)
{
    const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
    ASSERT_FALSE(fitx.empty());
    COrder order;
    order.SetProductKind(5);
    // The market is derived from the same product kind 5, so the two settings cannot disagree.
    order.SetMarket(COrderUtil::Transform(5));
    order.SetAccount("F9801234");
    order.SetOrderKind(5);
    order.SetSide('S');
    order.SetSymbol(fitx.c_str());
    order.SetQuantity(2);
    order.SetPriceType(4);
    order.SetTimeInForce('R');
    // The array holds a bare pointer to the order on the stack. The reply is read from that same
    // order if sending fails, which puts the desk's reason into the test output.
    CPtrArray orders;
    orders.Add(&order);
    int nCount = 0;
    ASSERT_TRUE(DealMgr()->SendOrder(orders, MUT_AUTH_NEW, &nCount, NULL)) << order.GetReplyText().GetString();

    // The fill takes the real route: a typed request, the raw result, its typed view, and then the
    // import of record 0 into an order.
    ZKP_TFX_QUERY_INFO info;
    CTSPtr<ITSRequest> request;
    ASSERT_EQ(ZKPRequest_TFXQueryMatch(m_object.Get(), &request, &info), 1);
    CTSPtr<ITSResult> result = Run(request.Get(), "F9801234");
    CTSPtr<ITSResultTFXQueryMatch> fills;
    ASSERT_EQ(ZKPResult_TFXQueryMatch(result.Get(), &fills), 1);
    ASSERT_EQ(fills->GetCount(), 1);
    auto pFill = std::make_unique<COrder>();
    ASSERT_TRUE(pFill->ImportFutOptQueryMatchData(fills->GetRecord(0)));
    // Copied before the move, since pFill is empty afterwards. The expected texts come from this
    // copy because the order number and the contract are known only at run time.
    const COrder fill = *pFill;

    CQuickFutOptMatchQuery row(std::move(pFill), FALSE);
    ASSERT_EQ(row.GetItemCount(), 7);
    ASSERT_NE(row.GetOrder(), nullptr);
    EXPECT_FALSE(fill.m_strOrderNo.IsEmpty());
    EXPECT_EQ(Caption(row, 0), std::string(fill.m_strOrderNo));
    EXPECT_EQ(Caption(row, 1), std::string(fill.FormatSymbolString(0)));
    EXPECT_EQ(std::string(row.GetItem(1)->GetTooltip()), std::string(fill.FormatSymbolString(1)));
    EXPECT_EQ(Caption(row, 3), std::string(LoadResString(37202))) << "the side word alone";
    EXPECT_EQ(row.GetItem(3)->GetTextColor(), GetColor(1));
    EXPECT_EQ(Caption(row, 5), "2");
    EXPECT_FALSE(Caption(row, 6).empty()) << "the fill's time";
    EXPECT_FALSE(std::string(row.GetItem(6)->GetTooltip()).empty());
    EXPECT_EQ(row.GetChilds()->GetCount(), 0) << "a single leg has no leg row";
    // Asking for a leg row on a single leg is refused with FALSE, so callers need not test the
    // trade type first.
    EXPECT_FALSE(row.AddLegRow(FALSE));
    delete row.GetOrder();
}

TEST_F(QuickFillRowsTest, ACombinationFillHasOneLegRowOfItsSecondLegAndDrawsItsSideByIt)
{
    auto pFill = std::make_unique<COrder>();
    pFill->m_nTradeType = MUT_TT_FUTURES_COMBO;
    pFill->m_nDeal = 6;
    pFill->SetSymbol("FITXA7.TF");
    pFill->SetSymbol2("FITXB7.TF");
    pFill->m_nBS = 'B';
    pFill->m_cSide2 = 'S';
    pFill->m_nOpenClose = 1;
    pFill->m_dPrice = 23150;
    pFill->m_nPriceDecimals = 0;
    pFill->m_nMatchQty = 3;
    // The leg row has its own price and quantity fields. 2.5 would be 2.500 at three decimals and
    // loses its trailing zeros, while the main row's 23150 follows m_nPriceDecimals.
    pFill->m_dPrice1 = 2.5;
    pFill->m_nQty2 = 3;
    pFill->m_nQty = 3000;
    CQuickFutOptMatchQuery row(std::move(pFill), TRUE);
    EXPECT_EQ(Caption(row, 2), std::string(LoadResString(37277)));
    EXPECT_EQ(Caption(row, 4), "23150");
    EXPECT_EQ(Caption(row, 5), "3") << "the fill's quantity, not divided by a unit";
    EXPECT_EQ(Caption(row, 6), "") << "no time";
    ASSERT_EQ(row.GetChilds()->GetCount(), 1);
    auto* pLeg = dynamic_cast<CQuickFutOptMatchQuery*>(row.GetChilds()->GetAt(0));
    ASSERT_NE(pLeg, nullptr);
    // Both rows point at the same order, so the single delete at the end covers the leg row too.
    EXPECT_EQ(pLeg->GetOrder(), row.GetOrder());
    ASSERT_EQ(pLeg->GetItemCount(), 7);
    EXPECT_EQ(Caption(*pLeg, 0), "");
    EXPECT_EQ(Caption(*pLeg, 3), std::string(LoadResString(37202)));
    EXPECT_EQ(Caption(*pLeg, 4), "2.5") << "three decimals, trimmed";
    EXPECT_EQ(Caption(*pLeg, 5), "3");
    EXPECT_NE(Caption(*pLeg, 1), "");

    delete row.GetOrder();
}

TEST_F(QuickFillRowsTest, InATradeReportTheDrawnCellsAreBlackAndTheSidesTakeTheirLegsColours)
{
    auto pFill = std::make_unique<COrder>();
    pFill->m_nTradeType = MUT_TT_OPTION_COMBO;
    pFill->m_nBS = 'B';
    pFill->m_cSide2 = 'S';
    // Kept before the move, as the test must still free the order after the grid has taken the
    // row.
    COrder* pOrder = pFill.get();
    auto* pRow = new CQuickFutOptMatchQuery(std::move(pFill), TRUE);
    ShowInGrid(pRow);
    ASSERT_EQ(m_grid.GetRows()->GetCount(), 2) << "the main row and its leg row";
    // A colour that drawing would not produce, so the 0 read afterwards must have been written by
    // Draw.
    pRow->GetItem(1)->SetTextColor(RGB(1, 2, 3));
    Draw(0, 1);
    EXPECT_EQ(pRow->GetItem(1)->GetTextColor(), 0u);
    Draw(0, 3);
    EXPECT_EQ(pRow->GetItem(3)->GetTextColor(), GetColor(0)) << "the main row by its first leg";
    CStockTradeRec* pLeg = Draw(1, 3);
    ASSERT_NE(pLeg, pRow);
    EXPECT_EQ(pLeg->GetItem(3)->GetTextColor(), GetColor(1)) << "the leg row by the second";
    // Drawing the main row in between checks that the leg's colour is worked out per row and is
    // not left over from the row drawn last.
    Draw(0, 0);
    Draw(1, 3);
    EXPECT_EQ(pLeg->GetItem(3)->GetTextColor(), GetColor(1)) << "also when drawn again";
    // The grid goes before the order, because its rows still refer to the order and could read it
    // while painting.
    CloseGrid();
    delete pOrder;
}

TEST_F(QuickFillRowsTest, AForeignFillShowsItsAmountSideWithThePriceKindAndUndividedQuantity)
{
    auto pFill = std::make_unique<COrder>();
    pFill->m_nDeal = 5;
    // The order number stays empty, so cell 0 falls back to this sequence.
    pFill->m_strOrderSeq = "S07";
    pFill->SetSymbol("AAPL.US");
    pFill->m_nBS = 'B';
    pFill->m_nPriceType = 5;
    pFill->m_dPrice = 0;
    pFill->m_nPriceDecimals = 2;
    pFill->m_nQty = 30;
    pFill->m_adExt[0] = 1234.5;
    pFill->m_strMarketName = "NASDAQ";
    pFill->m_strCurrencyName = "USD";
    CQuickOverseasMatchQuery row(std::move(pFill), FALSE);
    ASSERT_EQ(row.GetItemCount(), 11);
    EXPECT_EQ(Caption(row, 0), "S07") << "the sequence without an order number";
    EXPECT_EQ(Caption(row, 1), "1234.5");
    // The price kind follows the side word in brackets, unlike the futures fill row, which shows
    // the side word alone.
    EXPECT_EQ(Caption(row, 3), std::string(LoadResString(37201) + "(" + LoadResString(51030) + ")"));
    EXPECT_EQ(row.GetItem(3)->GetTextColor(), GetColor(0));
    EXPECT_EQ(Caption(row, 4), "0") << "a price of 0 still has its number cell";
    EXPECT_EQ(Caption(row, 5), "30");
    EXPECT_EQ(Caption(row, 9), "NASDAQ");
    EXPECT_EQ(Caption(row, 10), "USD");
    EXPECT_FALSE(row.IsTradeReport());
    delete row.GetOrder();
}

TEST_F(QuickFillRowsTest, AMarkedRowIsDrawnSelectedAndClearingTheMarkUnselectsIt)
{
    auto pFill = std::make_unique<COrder>();
    pFill->m_nBS = 'S';
    COrder* pOrder = pFill.get();
    auto* pRow = new CQuickOverseasMatchQuery(std::move(pFill), TRUE);
    ShowInGrid(pRow);
    CXTPReportRow* pDrawn = m_grid.GetRows()->GetAt(0);
    // Setting the mark does not by itself select the grid row; the selection is brought into line
    // when a cell is drawn. That is why a Draw follows both changes before the row is checked.
    pRow->SetMarked(TRUE);
    Draw(0, 0);
    EXPECT_TRUE(pDrawn->IsSelected()) << "not selected by the user";
    pRow->SetMarked(FALSE);
    Draw(0, 0);
    EXPECT_FALSE(pDrawn->IsSelected());
    CloseGrid();
    delete pOrder;
}
