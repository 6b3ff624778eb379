// The trade workspace's 期權成交回報: a futures fill from the brokerage test
// service's desk listed with its side, contract, quantity and live price and
// counted in the sold total; a given answer's spread as two rows, a fill
// that cannot be read left blank, the totals alike in both presentations and
// following the product filter, the groups' weighted prices and the sums.
#include "trade/queryviews/edition/ViewRAVTFXMatchOrder.h"

#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muUtil/StrUtil.h"
#include "tests/trade/editions/OrderDeskFixture.h"
#include "tests/trade/queryviews/QueryListDriving.h"
#include "trade/TradeMessages.h"
#include "trade/queryviews/TFXProductFilter.h"
#include "trade/queryviews/edition/RAVTFXQueryMatchRec.h"
#include "trade/viewbase/MutReportCtrl.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Makes a fill with both legs under the caller's control. Left at their defaults, the second leg's
// side, quantity, price and symbol are zero or empty, which suits codes of a single leg.
ZKP_TFX_QUERYMATCH_RECORD Fill(const char* pszOrderNo, int nCode, int nSide, int nQty, double dPrice,
    const char* pszSymbol = "FITX209901.TF", int nSide2 = 0, int nQty2 = 0, double dPrice2 = 0,
    const char* pszSymbol2 = "")
{
    ZKP_TFX_QUERYMATCH_RECORD record {};
    BYTE* p = record.data;
    ZKPPutText(p, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE, pszOrderNo);
    // The fill's own id joins the order number and the quantity, as in "C1-2" and "C1-3", so two
    // fills of one order differ here as long as their quantities do.
    ZKPPutText(p, ZKP_TFM_OMID_OFFSET, ZKP_TFM_ID_SIZE, (std::string(pszOrderNo) + "-" + std::to_string(nQty)).c_str());
    ZKPPutText(p, ZKP_TFM_ACCOUNT_OFFSET, ZKP_TFM_ID_SIZE, COrderDeskTest::kFutAccount);
    ZKPPutText(p, ZKP_TFM_SYMBOL_OFFSET, ZKP_TFM_SYMBOL_SIZE, pszSymbol);
    ZKPPutText(p, ZKP_TFM_SYMBOL2_OFFSET, ZKP_TFM_SYMBOL_SIZE, pszSymbol2);
    ZKPPutInt(p, ZKP_TFM_TRADETYPE_OFFSET, nCode);
    ZKPPutInt(p, ZKP_TFM_SIDE_OFFSET, nSide);
    ZKPPutInt(p, ZKP_TFM_QTY_OFFSET, nQty);
    ZKPPutInt(p, ZKP_TFM_SIDE2_OFFSET, nSide2);
    ZKPPutInt(p, ZKP_TFM_QTY2_OFFSET, nQty2);
    ZKPPutInt(p, ZKP_TFM_DATE_OFFSET, 20261228);
    ZKPPutInt(p, ZKP_TFM_TIME_OFFSET, 100000);
    // Prices sit at byte offsets in a plain byte array, so they are copied in bytewise instead of
    // written through a double pointer that might be misaligned.
    memcpy(p + ZKP_TFM_PRICE_OFFSET, &dPrice, sizeof dPrice);
    memcpy(p + ZKP_TFM_PRICE2_OFFSET, &dPrice2, sizeof dPrice2);
    return record;
}

// Reads back a price the way Fill stores it, by copying the bytes out.
double DoubleAt(const ZKP_TFX_QUERYMATCH_RECORD& record, int nOffset)
{
    double dValue = 0;
    memcpy(&dValue, record.data + nOffset, sizeof dValue);
    return dValue;
}

// Stands in for the service's answer. The pointers from GetRecord lead into m_records and hold
// only while the vector does not grow, so it is filled completely before TakeAnswer.
class CGivenFills : public CTSRefCounted<ITSResultTFXQueryMatch> {
public:
    int GetCount() override { return static_cast<int>(m_records.size()); }
    const ZKP_TFX_QUERYMATCH_RECORD* GetRecord(int nIndex) override { return &m_records[static_cast<size_t>(nIndex)]; }
    std::vector<ZKP_TFX_QUERYMATCH_RECORD> m_records;
};

class ViewRAVTFXMatchOrderTest : public COrderDeskTest {
protected:
    // The cell's text needs both the record, which knows the fill, and the grid's row at the same
    // index. If either is absent or the record is of another type the result is "?", never an
    // empty text, so a missing row cannot pass for a blank cell.
    static CString Caption(CViewRAVTFXMatchOrder* pView, int nRow, int nItem)
    {
        auto* pRow = dynamic_cast<CStockTradeRec*>(pView->GetReport()->GetRecords()->GetAt(nRow));
        CXTPReportRow* pGridRow = pView->GetReport()->GetRows()->GetAt(nRow);
        return pRow != nullptr && pGridRow != nullptr ? pRow->GetCellCaption(pView, pGridRow, nItem) : CString("?");
    }
};

}

TEST_F(ViewRAVTFXMatchOrderTest, AFuturesFillOfTheDeskIsListedAndCountedAsSold)
{
    const std::string fitx = m_session.Sim().Market().NearFuture("FITX");
    ASSERT_FALSE(fitx.empty());
    // The order is filled before the view exists, so the view's own first query has to find it.
    SendFutures(fitx.c_str(), 'S', 2);

    auto* pView = CreateView<CViewRAVTFXMatchOrder>();
    ASSERT_EQ(pView->GetProductCombo().GetCount(), 5);
    ASSERT_TRUE(WaitForRows(pView, 1)) << "the view queries by itself once the filters are set";
    EXPECT_TRUE(pView->GetReport()->IsVirtualMode());
    EXPECT_EQ(Caption(pView, 0, TFXQM_SIDE), CStrUtil::LoadResourceString(37144));
    // Characters 4 to 9 of a symbol such as "FITX202701.TF" are the year and month, "202701".
    EXPECT_NE(Caption(pView, 0, TFXQM_SYMBOL).Find(fitx.substr(4, 6).c_str()), -1) << "the contract's month";
    EXPECT_EQ(Caption(pView, 0, TFXQM_QTY), "2");
    EXPECT_EQ(pView->GetSoldTotal(), 2);
    EXPECT_EQ(pView->GetBoughtTotal(), 0);
    SaveWindowPng(pView->GetSafeHwnd(), "trade/tfx-match");
    pView->DestroyWindow();
}

TEST_F(ViewRAVTFXMatchOrderTest, ASpreadTakesTwoRowsAndAnUnreadableFillShowsNothing)
{
    auto* pView = CreateView<CViewRAVTFXMatchOrder>();
    // The view queries by itself on creation; that answer is let in first so it does not replace
    // the given one.
    PumpUntilIdle();
    CTSPtr<CGivenFills> fills = CTSPtr<CGivenFills>::Adopt(new CGivenFills);
    // Two contracts on each leg, and a second price of 0, which must come out as dashes instead of
    // a price of nought.
    fills->m_records.push_back(Fill("A1", 10, 1, 2, 120, "FITX202701.TF", 2, 2, 0, "FITX202702.TF"));
    ZKP_TFX_QUERYMATCH_RECORD unread = Fill("A2", 5, 1, 1, 23000);
    // Blanking the id Fill has written is what makes this fill unreadable. Its side and quantity
    // stay in the record.
    ZKPPutText(unread.data, ZKP_TFM_OMID_OFFSET, ZKP_TFM_ID_SIZE, "");
    fills->m_records.push_back(unread);
    fills->m_records.push_back(Fill("A3", 5, 2, 3, 23010.5));
    // A symbol the quote side prices.
    fills->m_records.push_back(Fill("A4", 5, 2, 1, 600, "2330.TW"));
    ASSERT_TRUE(pView->TakeAnswer(CTSPtr<ITSResultTFXQueryMatch>(fills.Get())));
    // A1 takes rows 0 and 1, then A2, A3 and A4 take one each. The unreadable A2 keeps its row, so
    // the fills after it do not move up.
    ASSERT_EQ(pView->GetReport()->GetRecords()->GetCount(), 5);

    EXPECT_EQ(Caption(pView, 0, TFXQM_ROW), "1");
    EXPECT_EQ(Caption(pView, 1, TFXQM_ROW), "") << "the second leg carries no number";
    EXPECT_EQ(Caption(pView, 0, TFXQM_SIDE), CStrUtil::LoadResourceString(37143));
    EXPECT_EQ(Caption(pView, 1, TFXQM_SIDE), CStrUtil::LoadResourceString(37144)) << "the second leg sells";
    EXPECT_NE(Caption(pView, 1, TFXQM_SYMBOL).Find("FITX"), -1);
    EXPECT_EQ(Caption(pView, 1, TFXQM_PRICE), "--") << "a leg without a price";
    EXPECT_EQ(Caption(pView, 1, TFXQM_ORDERNO), "");
    // The row above and the row below both hold readable fills, so a cell that reused the last
    // order would show text here.
    for (int nItem : {TFXQM_ORDERNO, TFXQM_SIDE, TFXQM_QTY, TFXQM_PRICE})
        EXPECT_EQ(Caption(pView, 2, nItem), "") << "another row's fill is never shown as this one's, " << nItem;
    EXPECT_EQ(Caption(pView, 3, TFXQM_ORDERNO), "A3");
    EXPECT_EQ(Caption(pView, 3, TFXQM_QTY), "3");
    EXPECT_EQ(Caption(pView, 3, TFXQM_PRICE), "23010.5") << "the decimals the price needs";
    EXPECT_EQ(Caption(pView, 0, TFXQM_PRICE), "120");
    EXPECT_EQ(Caption(pView, 3, TFXQM_CURRENT), "--") << "no quote for a contract the market does not list";
    EXPECT_NE(Caption(pView, 4, TFXQM_CURRENT), "--") << "the current price from the quote pool";
    EXPECT_NE(Caption(pView, 4, TFXQM_CURRENT), "");
    EXPECT_EQ(Caption(pView, 99, TFXQM_QTY), "?") << "past the rows";

    // Bought: the spread's first leg and the unread fill; sold: its second leg, A3 and A4.
    EXPECT_EQ(pView->GetBoughtTotal(), 3);
    EXPECT_EQ(pView->GetSoldTotal(), 6);
    // Entry 0 of the combo switches to the grouped presentation, which stays on for the filter
    // checks below.
    SelectByData(pView, pView->GetGroupingCombo(), 0, RAVTFXMATCH_GROUPING_ID);
    EXPECT_TRUE(pView->IsGrouped());
    EXPECT_EQ(pView->GetBoughtTotal(), 3) << "the totals are the same grouped";
    EXPECT_EQ(pView->GetSoldTotal(), 6);
    EXPECT_FALSE(pView->GetReport()->GetColumns()->Find(TFXQM_TIME)->IsVisible());
    // A group has no single time, so that column goes, and the price column takes another caption
    // because it now holds a weighted price.
    EXPECT_EQ(CString(pView->GetReport()->GetColumns()->Find(TFXQM_PRICE)->GetCaption()), CStrUtil::LoadResourceString(61111));

    // Futures alone: the spread leaves the list and the totals.
    SelectByData(pView, pView->GetProductCombo(), 5, TFXPRODUCT_COMBO_ID);
    // A2, A3 and A4 remain, each an order of its own and so a group of its own: 1 bought, 3 + 1 =
    // 4 sold.
    EXPECT_EQ(pView->GetReport()->GetRecords()->GetCount(), 3);
    EXPECT_EQ(pView->GetBoughtTotal(), 1);
    EXPECT_EQ(pView->GetSoldTotal(), 4);
    SelectByData(pView, pView->GetProductCombo(), 10, TFXPRODUCT_COMBO_ID);
    EXPECT_EQ(pView->GetReport()->GetRecords()->GetCount(), 2) << "the spread's two rows";
    EXPECT_EQ(pView->GetBoughtTotal(), 2);
    EXPECT_EQ(pView->GetSoldTotal(), 2);
    pView->DestroyWindow();
}

TEST_F(ViewRAVTFXMatchOrderTest, SortingMovesASpreadsLegsTogether)
{
    auto* pView = CreateView<CViewRAVTFXMatchOrder>();
    PumpUntilIdle();
    CTSPtr<CGivenFills> fills = CTSPtr<CGivenFills>::Adopt(new CGivenFills);
    // The spread is given first with the larger quantity, so a rising sort has to move it as a
    // block below B2.
    fills->m_records.push_back(Fill("B1", 10, 1, 5, 120, "FITX202701.TF", 2, 5, 0, "FITX202702.TF"));
    fills->m_records.push_back(Fill("B2", 5, 2, 1, 23000));
    ASSERT_TRUE(pView->TakeAnswer(CTSPtr<ITSResultTFXQueryMatch>(fills.Get())));
    CMutReportCtrl* pReport = pView->GetReport();
    SortQueryList(pView, TFXQM_QTY, TRUE);
    ASSERT_EQ(pReport->GetRecords()->GetCount(), 3);
    EXPECT_EQ(Caption(pView, 0, TFXQM_ORDERNO), "B2") << "the smaller quantity first";
    EXPECT_EQ(Caption(pView, 1, TFXQM_ORDERNO), "B1");
    EXPECT_EQ(Caption(pView, 2, TFXQM_SIDE), CStrUtil::LoadResourceString(37144)) << "its second leg right below";
    // B1 was number 1 in the answer. The number is worked out from the place after sorting, and it
    // counts fills, not rows.
    EXPECT_EQ(Caption(pView, 1, TFXQM_ROW), "2") << "numbered by the sorted place";
    pView->DestroyWindow();
}

TEST_F(ViewRAVTFXMatchOrderTest, AnEmptyAnswerASizeOfNothingAndTheTotalsLine)
{
    auto* pView = CreateView<CViewRAVTFXMatchOrder>();
    PumpUntilIdle();
    CTSPtr<CGivenFills> none = CTSPtr<CGivenFills>::Adopt(new CGivenFills);
    ASSERT_TRUE(pView->TakeAnswer(CTSPtr<ITSResultTFXQueryMatch>(none.Get())));
    EXPECT_EQ(pView->GetReport()->GetRecords()->GetCount(), 0);
    // Neither sum can hide the other here, since quantities only add up; zero together means zero
    // each.
    EXPECT_EQ(pView->GetBoughtTotal() + pView->GetSoldTotal(), 0);

    CRect rcBefore;
    pView->GetReport()->GetWindowRect(&rcBefore);
    // Three sizes with nothing to lay out: minimised, no width and no height. Following any of
    // them could squeeze the grid, so its height is compared with the one before.
    for (auto [nType, cx, cy] : {std::make_tuple(SIZE_MINIMIZED, 300, 200), std::make_tuple(SIZE_RESTORED, 0, 200),
             std::make_tuple(SIZE_RESTORED, 300, 0)}) {
        // SendMessage returns only when the handler has run, so the rectangle read next already
        // shows its effect. The window itself is not resized.
        pView->SendMessage(WM_SIZE, static_cast<WPARAM>(nType), MAKELPARAM(cx, cy));
        CRect rcAfter;
        pView->GetReport()->GetWindowRect(&rcAfter);
        EXPECT_EQ(rcAfter.Height(), rcBefore.Height()) << "the layout stays, " << nType << " " << cx << "x" << cy;
    }

    // The totals line is 1.6 full-width characters high, cut to a whole pixel.
    CClientDC dc(pView);
    CFont* pOld = dc.SelectObject(XTPPaintManager()->GetRegularBoldFont());
    CRect rcChar(0, 0, 0, 0);
    // DT_CALCRECT only measures: it widens rcChar to the character and draws nothing.
    dc.DrawText("國", &rcChar, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    // The earlier font goes back before the device context is released, so the shared bold font is
    // not left selected in it.
    dc.SelectObject(pOld);
    // Starts at zero, so a height above zero proves that the view answered the message.
    MEASUREITEMSTRUCT measure {};
    measure.CtlType = ODT_LISTVIEW;
    measure.CtlID = RAVTFXMATCH_TOTALS_ID;
    pView->SendMessage(WM_MEASUREITEM, RAVTFXMATCH_TOTALS_ID, reinterpret_cast<LPARAM>(&measure));
    // The cast drops the fraction: a character 16 pixels high gives 25.6 and so a line of 25.
    EXPECT_EQ(measure.itemHeight, static_cast<UINT>(rcChar.Height() * 1.6));
    EXPECT_GT(measure.itemHeight, 0u);
    pView->DestroyWindow();
}

TEST(TFXMatchGroupsTest, AGroupSumsItsLegsAtTheirWeightedPrices)
{
    // Merge returns a pair: whether the fill opened a new group, and a pointer to the group's
    // record. Fills join when their order number, side and symbol agree.
    CViewRAVTFXMatchOrder::CGroups groups;
    const auto first = groups.Merge(Fill("C1", 10, 1, 2, 100, "FITX202701.TF", 2, 1, 5, "FITX202702.TF"));
    ASSERT_TRUE(first.first);
    const ZKP_TFX_QUERYMATCH_RECORD* pGroup = first.second;
    // The second fill is added into the record pGroup already points to, so the pointer from the
    // first call is read again below.
    EXPECT_FALSE(groups.Merge(Fill("C1", 10, 1, 3, 110, "FITX202701.TF", 2, 3, 7, "FITX202702.TF")).first);
    EXPECT_EQ(ZKPGetInt(pGroup->data, ZKP_TFM_QTY_OFFSET), 5);
    // Each leg is weighted by its own quantities: (200 + 330) / 5 = 106 for the first, and (5 +
    // 21) / 4 = 6.5 for the second, whose quantities are 1 and 3.
    EXPECT_DOUBLE_EQ(DoubleAt(*pGroup, ZKP_TFM_PRICE_OFFSET), (2 * 100.0 + 3 * 110.0) / 5);
    EXPECT_EQ(ZKPGetInt(pGroup->data, ZKP_TFM_QTY2_OFFSET), 4);
    EXPECT_DOUBLE_EQ(DoubleAt(*pGroup, ZKP_TFM_PRICE2_OFFSET), (1 * 5.0 + 3 * 7.0) / 4);

    // No quantity at all keeps the price rather than divide by it.
    EXPECT_TRUE(groups.Merge(Fill("C2", 5, 1, 0, 50)).first);
    // The quantities add up to 0 + 0, which would be the divisor of the weighted price.
    EXPECT_FALSE(groups.Merge(Fill("C2", 5, 1, 0, 70)).first);
    // Another side, symbol or order is a group of its own.
    EXPECT_TRUE(groups.Merge(Fill("C1", 10, 2, 3, 110, "FITX202701.TF", 2, 3, 7, "FITX202702.TF")).first);
    EXPECT_TRUE(groups.Merge(Fill("C1", 10, 1, 3, 110, "FITX202703.TF", 2, 3, 7, "FITX202702.TF")).first);
    EXPECT_TRUE(groups.Merge(Fill("C3", 10, 1, 3, 110, "FITX202701.TF", 2, 3, 7, "FITX202702.TF")).first);
}

// Checks that AddToTotals puts a leg's quantity under bought for side 1 and under sold for side 2.
// In D4 the first leg sells 4 and the second buys 5, so the result is 5 bought and 4 sold, not the
// order of the legs.
TEST(TFXMatchGroupsTest, EachLegCountsOnItsSide)
{
    struct {
        ZKP_TFX_QUERYMATCH_RECORD record;
        double dBought, dSold;
    } cases[] = {
        {Fill("D1", 5, 1, 2, 100), 2, 0},
        {Fill("D2", 6, 2, 3, 100), 0, 3},
        {Fill("D3", 10, 1, 4, 100, "A", 2, 5, 1, "B"), 4, 5},
        {Fill("D4", 7, 2, 4, 100, "A", 1, 5, 1, "B"), 5, 4},
    };
    for (const auto& c : cases) {
        // AddToTotals adds to what it is given, so both sums start again at zero for each case.
        double dBought = 0;
        double dSold = 0;
        CViewRAVTFXMatchOrder::AddToTotals(c.record, dBought, dSold);
        // An exact comparison works although these are doubles, because small whole numbers have
        // no rounding in them.
        EXPECT_EQ(dBought, c.dBought) << ZKPGetText(c.record.data, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE).GetString();
        EXPECT_EQ(dSold, c.dSold) << ZKPGetText(c.record.data, ZKP_TFM_ORDERNO_OFFSET, ZKP_TFM_ID_SIZE).GetString();
    }
}

// The filter combo and the records use 7 and 8 differently, so TransformTradeType swaps the two
// and leaves 5 as it is. Without the swap, choosing every kind would match only combinations,
// whose records carry 7.
TEST(TFXProductFilterTest, TheEveryKindEntryPassesEveryCode)
{
    EXPECT_EQ(TransformTradeType(7), 8);
    EXPECT_EQ(TransformTradeType(8), 7);
    EXPECT_EQ(TransformTradeType(5), 5);
    // These are the codes as records carry them, before any swap: combinations and spreads have a
    // second leg to show and count.
    EXPECT_TRUE(IsTwoLegCode(7));
    EXPECT_TRUE(IsTwoLegCode(10));
    EXPECT_FALSE(IsTwoLegCode(5));
}
