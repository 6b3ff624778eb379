// The match report's rows: their cells in column order, one child row per
// fill with the parent's order, key and scheme, quantities in lots, the
// open quantity, their colours by column, side and state, and the price
// cells at the symbol's limits.
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "outside/muTrade/GroupOrder.h"
#include "panes/reports/MatchQueryRec.h"
#include "panes/reports/MatchSortRec.h"
#include "panes/reports/MatchTradeMergerRec.h"

#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecordItemDrawArgs.h"
#include "platform/kit/XTPReportRecordItemMetrics.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Builds the order and fills that the row tests share. The figures fit together: 5000 shares in
// units of 1000 are 5 lots, two fills of 1000 make 2 filled and 3 open, and 499.5 is the average
// of the fill prices 500 and 499. The rows share one colour scheme, and the expected colours are
// looked up in it by number.
class MatchReportRecTest : public CLanguagePackDesktop {
protected:
    static COrder Order()
    {
        COrder order;
        order.SetOrderNo("A001");
        order.SetSymbol("2330");
        order.SetSide('B');
        order.SetVolUnit(1000);
        order.SetQuantity(5000);
        order.SetPrice(500);
        order.m_nMatchQty = 2000;
        order.m_dMatchPrice = 499.5;
        return order;
    }
    // The fills carry a quantity and a price only. What else a fill row shows, such as its order
    // number, has to come from the order.
    static std::vector<COrder> Fills()
    {
        std::vector<COrder> fills(2);
        fills[0].m_nMatchQty = 1000;
        fills[0].m_dMatchPrice = 500;
        fills[1].m_nMatchQty = 1000;
        fills[1].m_dMatchPrice = 499;
        return fills;
    }
    static CString Caption(CXTPReportRecord& record, int nItem)
    {
        return record.GetItem(nItem)->GetCaption(NULL);
    }

    static COrder WithFills(std::vector<COrder> fills)
    {
        COrder order;
        // EXPECT, since a fatal assertion cannot be used in a function that returns a value.
        EXPECT_TRUE(order.ImportOrder(CGroupOrder { Order(), std::move(fills) }));
        return order;
    }

    COLORREF Scheme(int nID) const { return m_pColors->GetColor(nID); }
    // A quote of the limits and the last price, in whole units.
    static void SetQuote(CStockKey& key, int nUp, int nDown, int nLast, int nRef = ZN_NOVALUE)
    {
        int values[ZNF_COUNT];
        // Fields that a test does not set must read as having no value, because a plain 0 could
        // pass for a real price.
        for (int& value : values)
            value = ZN_NOVALUE;
        values[ZNF_LIMITUP] = nUp;
        values[ZNF_LIMITDOWN] = nDown;
        values[ZNF_PRICE] = nLast;
        values[ZNF_REF] = nRef;
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        memcpy(pData, values, sizeof(values));
        ASSERT_TRUE(key.SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    }

    ColorSchemePtr m_pColors = std::make_shared<CReportColorScheme>();
};

} // namespace

TEST_F(MatchReportRecTest, AnOrderRowHasItsCellsAndAChildRowPerFill)
{
    const COrder order = WithFills(Fills());
    // NULL stands for a missing stock key, so the name falls back to the symbol and the live price
    // cell shows two dashes.
    CMatchSortRec row(&order, NULL, m_pColors);
    ASSERT_EQ(row.GetItemCount(), 13);
    EXPECT_EQ(Caption(row, 1), "A001");
    EXPECT_EQ(Caption(row, 2), "2330") << "without a key the name is the symbol";
    EXPECT_EQ(Caption(row, 5), "500.00");
    EXPECT_EQ(Caption(row, 6), "5");
    EXPECT_EQ(Caption(row, 9), "2");
    // The order already says 2000 filled when its two fills of 1000 are imported. Adding them on
    // top would give 4 filled and 1 open instead of 2 and 3.
    EXPECT_EQ(Caption(row, 10), "3") << "the fills are what the order says filled, not twice that";
    EXPECT_EQ(Caption(row, 11), "--");
    ASSERT_EQ(row.GetChilds()->GetCount(), 2);
    // The cast also proves that a fill's row has the same class as its parent, and so the same 13
    // columns.
    auto* pChild = dynamic_cast<CMatchSortRec*>(row.GetChilds()->GetAt(1));
    ASSERT_NE(pChild, nullptr);
    ASSERT_EQ(pChild->GetItemCount(), 13);
    EXPECT_EQ(Caption(*pChild, 8), "499.00");
    EXPECT_EQ(Caption(*pChild, 9), "1");
    EXPECT_EQ(Caption(*pChild, 0), "");
    // The fills were made without an order number, so this one was taken from the parent.
    EXPECT_EQ(pChild->GetOrder()->GetOrderNo(), "A001");
    EXPECT_EQ(pChild->GetColorScheme(), m_pColors);

    // An order without imported fills gets no child rows, even though it says 2000 are filled.
    const COrder alone = Order();
    CMatchSortRec single(&alone, NULL, m_pColors);
    EXPECT_FALSE(single.HasChildren());
    EXPECT_EQ(row.GetRowBackColor(TRUE), m_pColors->GetColor(19));
    EXPECT_EQ(row.GetRowBackColor(FALSE), m_pColors->GetColor(20));
}

TEST_F(MatchReportRecTest, FillAndMergedRowsHaveTheirCells)
{
    COrder fill = Order();
    fill.m_nMatchQty = 3500;
    fill.m_dMatchPrice = 500;
    CMatchQueryRec query(&fill, NULL, m_pColors);
    ASSERT_EQ(query.GetItemCount(), 11);
    EXPECT_EQ(Caption(query, 6), "--") << "no time";
    EXPECT_EQ(Caption(query, 7), "--");
    // The amount is worked out from shares, not whole lots: 3500 x 500 = 1,750,000, where 3 lots
    // would give 1,500,000.
    EXPECT_EQ(Caption(query, 5), "1,750,000") << "an amount in all its digits";

    const COrder order = WithFills(Fills());
    CMatchTradeMergerRec merged(&order, NULL, m_pColors);
    ASSERT_EQ(merged.GetItemCount(), 13);
    EXPECT_EQ(Caption(merged, 3), "5");
    EXPECT_EQ(Caption(merged, 6), "2");
    EXPECT_EQ(Caption(merged, 7), "3");
    // A missing fill time is a single blank in this row, not the two dashes of the query row.
    EXPECT_EQ(Caption(merged, 11), " ") << "no fill time";
    // The total over the fills: 1000 x 500 + 1000 x 499 = 999,000.
    EXPECT_EQ(Caption(merged, 10), "999,000");
    ASSERT_EQ(merged.GetChilds()->GetCount(), 2);
    auto* pSecond = dynamic_cast<CMatchTradeMergerRec*>(merged.GetChilds()->GetAt(1));
    ASSERT_NE(pSecond, nullptr);
    ASSERT_EQ(pSecond->GetItemCount(), 13);
    EXPECT_EQ(Caption(*pSecond, 6), "1");
    // Cell 6 is the fill's own quantity in lots, and cell 8 the running sum up to this fill: 1 + 1
    // = 2.
    EXPECT_EQ(Caption(*pSecond, 8), "2") << "accumulated over the fills";
    EXPECT_EQ(merged.GetRowBackColor(TRUE), m_pColors->GetColor(77));
}

TEST_F(MatchReportRecTest, ColoursFollowColumnSideAndState)
{
    const ColorSchemePtr& p = m_pColors;
    struct Case {
        int nSide, nState, nSort, nMerger;
    } const cases[] = {
        { 'B', 501, 31, 88 }, { 'B', 502, 31, 88 }, { 'B', 500, 29, 86 }, { 'B', 0, 1, 1 }, { 'S', 501, 32, 89 },
        { 'S', 500, 30, 87 }, { 'S', 0, 1, 1 }, { 'X', 500, 1, 1 }, { 'B', 700, 1, 1 },
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CMatchSortRec::GetSideStateColor(c.nSide, c.nState, p), Scheme(c.nSort)) << c.nSide << c.nState;
        EXPECT_EQ(CMatchTradeMergerRec::GetSideStateColor(c.nSide, c.nState, p), Scheme(c.nMerger))
            << c.nSide << c.nState;
    }
    EXPECT_EQ(CMatchSortRec::GetStateColor(502, p), Scheme(35));
    // State 0 has a colour of its own here, unlike in the side and state lookup above, where it
    // falls back to 1.
    EXPECT_EQ(CMatchSortRec::GetStateColor(0, p), Scheme(34));
    EXPECT_EQ(CMatchSortRec::GetStateColor(700, p), Scheme(1));
    EXPECT_EQ(CMatchSortRec::GetSideColor('S', p), Scheme(37));
    EXPECT_EQ(CMatchQueryRec::GetSideColor('B', p), Scheme(58));
    EXPECT_EQ(CMatchTradeMergerRec::GetSideColor('S', p), Scheme(95));
    EXPECT_EQ(CMatchQueryRec::GetPriceChangeColor(NULL, p), Scheme(1));

    CStockKey up;
    // The last price of 520 is above the reference of 500 and away from both limits, so the colour
    // is that of a rise alone.
    SetQuote(up, 600, 400, 520, 500);
    EXPECT_EQ(CMatchSortRec::GetPriceChangeColor(&up, p), Scheme(39));
    EXPECT_EQ(CMatchQueryRec::GetPriceChangeColor(&up, p), Scheme(60));

    COrder order = WithFills(Fills());
    // Side and state are set on the order after the import and before the rows are built, so the
    // fill row checked below must take them from the order.
    order.SetSide('S');
    order.m_nStateCode = 500;
    CMatchSortRec sort(&order, NULL, m_pColors);
    CXTPReportRow display;
    // A colour used nowhere in the expected results, so a default passed through unchanged is easy
    // to recognise.
    const COLORREF clrKit = RGB(1, 2, 3);
    auto textColor = [&](CAuthMatchReportRec& row, int nColumn) {
        return row.GetItemTextColor(row.GetItem(nColumn), &display, clrKit);
    };
    EXPECT_EQ(textColor(sort, 0), Scheme(21));
    EXPECT_EQ(textColor(sort, 3), Scheme(30)) << "a taken sell";
    EXPECT_EQ(textColor(sort, 5), Scheme(30));
    EXPECT_EQ(textColor(sort, 7), Scheme(34));
    EXPECT_EQ(textColor(sort, 8), Scheme(37));
    EXPECT_EQ(textColor(sort, 11), Scheme(1)) << "no quote, no change colour";
    auto* pChild = static_cast<CAuthMatchReportRec*>(sort.GetChilds()->GetAt(0));
    EXPECT_EQ(textColor(*pChild, 3), Scheme(30)) << "a fill row takes its order's side and state";
    // Without an item or a row there is nothing to choose a colour by, and the caller's default
    // comes back.
    EXPECT_EQ(sort.GetItemTextColor(NULL, &display, clrKit), clrKit);
    EXPECT_EQ(sort.GetItemTextColor(sort.GetItem(0), NULL, clrKit), clrKit);

    CMatchQueryRec query(&order, NULL, m_pColors);
    EXPECT_EQ(textColor(query, 6), Scheme(59));
    EXPECT_EQ(textColor(query, 10), Scheme(1));

    order.SetSide('B');
    order.m_nStateCode = 502;
    // A new row for the changed order: side B with state 502 gives 88 in the cells for side and
    // state, and 94 in those coloured by side alone.
    CMatchTradeMergerRec merged(&order, NULL, m_pColors);
    EXPECT_EQ(textColor(merged, 2), Scheme(88));
    EXPECT_EQ(textColor(merged, 4), Scheme(88));
    for (int nColumn : { 8, 9, 10 })
        EXPECT_EQ(textColor(merged, nColumn), Scheme(94)) << nColumn;
    EXPECT_EQ(textColor(merged, 11), Scheme(98));
    // The row was built with a NULL key, so there are no limits to compare the price with and the
    // background stays the default.
    EXPECT_EQ(merged.GetItemBackColor(merged.GetItem(4), clrKit), clrKit) << "no limit without a quote";
}

TEST_F(MatchReportRecTest, PricesAtTheLimitsStandOutOnTheirBackgrounds)
{
    CStockKey key;
    // The last price equals the upper limit of 600, which puts the live price cells at a limit as
    // well. No reference is given.
    SetQuote(key, 600, 400, 600);
    COrder order = Order();
    order.SetPrice(600);
    order.m_dMatchPrice = 400;
    std::vector<COrder> fills = Fills();
    fills[0].m_dMatchPrice = 600;
    fills[1].m_dMatchPrice = 400;
    ASSERT_TRUE(order.ImportOrder(CGroupOrder { order, fills }));
    // Set once more after the import, so the average price cell sits at the lower limit whatever
    // the import made of it. The fills' own average, (600 + 400) / 2 = 500, is at neither limit.
    order.m_dMatchPrice = 400;
    const COLORREF clrKit = RGB(1, 2, 3);
    CXTPReportRow display;
    struct Case {
        CAuthMatchReportRec* pRow;
        int nColumn;
        int nBack; // 0: the default
        const char* pszWhat;
    };
    CMatchSortRec sort(&order, &key, m_pColors);
    CMatchQueryRec query(&order, &key, m_pColors);
    CMatchTradeMergerRec merged(&order, &key, m_pColors);
    // The second fill is at 400 and, below, the first at 600, so fill rows are tested at both
    // limits.
    auto* pSortFill = static_cast<CAuthMatchReportRec*>(sort.GetChilds()->GetAt(1));
    auto* pMergedFill = static_cast<CAuthMatchReportRec*>(merged.GetChilds()->GetAt(0));
    // Background 3 marks the upper limit and 4 the lower. The rows with 0 are cells that must stay
    // plain although the order's prices are at the limits.
    const Case cases[] = {
        { &sort, 5, 3, "order price at the upper limit" },
        { &sort, 8, 4, "average fill price at the lower limit" },
        { &sort, 11, 3, "live price at the upper limit" },
        { &sort, 6, 0, "not a price column" },
        { pSortFill, 8, 4, "a fill row's price" },
        { pSortFill, 5, 0, "a fill row's plain cell" },
        { &query, 4, 3, "order price" },
        { &query, 7, 3, "live price" },
        { &query, 5, 0, "the amount" },
        { &merged, 4, 3, "order price" },
        { &merged, 9, 4, "average fill price" },
        { pMergedFill, 9, 3, "a fill row's price" },
        { &merged, 10, 0, "the fill total" },
    };
    for (const Case& c : cases) {
        CXTPReportRecordItem* pItem = c.pRow->GetItem(c.nColumn);
        const COLORREF clrBack = c.pRow->GetItemBackColor(pItem, clrKit);
        const COLORREF clrText = c.pRow->GetItemTextColor(pItem, &display, clrKit);
        if (c.nBack == 0) {
            EXPECT_EQ(clrBack, clrKit) << c.pszWhat;
            continue;
        }
        EXPECT_EQ(clrBack, Scheme(c.nBack)) << c.pszWhat;
        // On a limit background the text uses colour 1, which replaces the colour by side or price
        // change that the cell would otherwise have.
        EXPECT_EQ(clrText, Scheme(1)) << c.pszWhat;
    }

    CXTPReportControl control;
    CXTPReportRow shown;
    // Ties the row to a control and a record, which the drawing arguments below need; no window is
    // created.
    shown.InitRow(&control, &sort);
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pControl = &control;
    args.pRow = &shown;
    args.pItem = sort.GetItem(5);
    XTP_REPORTRECORDITEM_METRICS metrics;
    sort.GetItemMetrics(&args, &metrics);
    EXPECT_EQ(metrics.clrBackground, Scheme(3)) << "the limit background reaches the drawn cell";
    EXPECT_EQ(metrics.clrForeground, Scheme(1));
    args.pItem = sort.GetItem(6);
    // The same metrics are filled again, so the limit background left from cell 5 must be
    // overwritten by the row's own colour, 19 on even rows and 20 on odd ones.
    sort.GetItemMetrics(&args, &metrics);
    EXPECT_EQ(metrics.clrBackground, Scheme(shown.GetIndex() % 2 == 0 ? 19 : 20));
}

TEST_F(MatchReportRecTest, StatesAndPositionEffectsHaveTheirWordsAndNoRowMissesAString)
{
    struct Case {
        int nState, nOpenClose;
        const char *pszState, *pszNote;
    } const cases[] = {
        { 500, 1, "未成交", "平倉" },
        { 501, 2, "部分成交", "自動" },
        { 502, 0, "全部成交", "" },
        { 0, 3, " ", "" },
        { 700, 4, " ", "" },
    };
    // Capturing has to start before the first row is built, because the rows load their strings
    // while being created. Assertion failures go to standard output and are not swallowed.
    testing::internal::CaptureStderr();
    for (const Case& c : cases) {
        COrder order = WithFills(Fills());
        order.m_nStateCode = c.nState;
        order.m_nOpenClose = c.nOpenClose;
        order.SetTradeType(1);
        for (int nType : { 0, 5, 6 }) {
            order.SetOrderType(nType);
            CMatchSortRec sort(&order, NULL, m_pColors);
            EXPECT_EQ(Caption(sort, 7), c.pszState) << c.nState;
            EXPECT_EQ(Caption(sort, 4), c.pszNote) << c.nOpenClose;
            // Built for their string lookups alone; with the sort row, three kinds of row are made
            // for each of 5 x 3 combinations.
            CMatchQueryRec query(&order, NULL, m_pColors);
            CMatchTradeMergerRec merged(&order, NULL, m_pColors);
        }
    }
    // Ends the capture and returns its text, so it can be called just once per capture. A failed
    // lookup is recognised by the word LoadString in it.
    const std::string strErrors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(strErrors.find("LoadString"), std::string::npos) << strErrors;
}
