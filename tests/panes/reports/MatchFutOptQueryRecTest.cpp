// The futures and options match rows: the order's cells, its fills as child
// rows, a combination order's second-leg row and the fills that alternate
// between its legs, the open quantity, and the colours by side, state and
// the display row.
#include "panes/reports/MatchFutOptQueryRec.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"
#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportColumns.h"
#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecordItemNumber.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"
#include "platform/kit/XTPReportRows.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

// Builds orders and quotes from plain values, so a test alters just the fields it is about.
// Expected captions come from the string resources and expected colours from the scheme itself,
// which pins resource and colour ids rather than texts and RGB values.
class MatchFutOptQueryRecTest : public CLanguagePackDesktop {
protected:
    // nDeal decides the shape of the row: the tests use 1 for a single order and 3 or 6 for a
    // combination. The two symbols differ and the sides oppose, 'B' for the order and 'S' for
    // m_anExt[0], so a wrong leg or side shows up in a cell or colour.
    static COrder Order(int nDeal = 1)
    {
        COrder order;
        order.m_nDeal = nDeal;
        order.SetOrderNo("F001");
        order.SetSymbol("FITX202701.TF");
        order.SetSymbol2("FITX202702.TF");
        order.SetSide('B');
        order.m_anExt[0] = 'S';
        order.SetVolUnit(1);
        order.SetQuantity(10);
        order.SetPrice(23000);
        order.m_nOpenClose = 0;
        order.m_nStateCode = 500;
        order.m_nMatchQty = 2;
        order.m_dMatchPrice = 22990;
        return order;
    }
    // Fill i is of price 100 + i and i + 1 lots; the combination sides
    // alternate from a buy.
    static COrder WithFills(COrder order, int nCount)
    {
        for (int i = 0; i < nCount; ++i) {
            COrder fill;
            fill.m_dMatchPrice = 100 + i;
            fill.m_nMatchQty = i + 1;
            fill.m_anExt[0] = i % 2 == 0 ? 'B' : 'S';
            order.m_arFills.push_back(fill);
        }
        return order;
    }
    static CString Caption(CXTPReportRecord& record, int nItem)
    {
        return record.GetItem(nItem)->GetCaption(NULL);
    }
    static CMatchFutOptQueryRec* Child(CXTPReportRecord& record, int nIndex)
    {
        return dynamic_cast<CMatchFutOptQueryRec*>(record.GetChilds()->GetAt(nIndex));
    }
    static CString Text(UINT nID)
    {
        CString str;
        str.LoadString(nID);
        return str;
    }
    COLORREF Scheme(int nID) const { return m_pColors->GetColor(nID); }
    // A quote of the limits and the last price, in whole units.
    static void SetQuote(CStockKey& key, int nUp, int nDown, int nLast)
    {
        int values[ZNF_COUNT];
        for (int& value : values)
            value = ZN_NOVALUE;
        values[ZNF_LIMITUP] = nUp;
        values[ZNF_LIMITDOWN] = nDown;
        values[ZNF_PRICE] = nLast;
        BYTE* pData = new BYTE[ZN_QUOTEDATA_SIZE];
        memcpy(pData, values, sizeof(values));
        // ASSERT_TRUE returns from this helper on failure, not from the calling test, which goes
        // on without the quote.
        ASSERT_TRUE(key.SetQuoteData(pData, nullptr, ZN_QUOTEDATA_SIZE, FALSE));
    }

    // The rows are given the same scheme object that supplies the expected values; child rows must
    // hand on this pointer, not a copy.
    ColorSchemePtr m_pColors = std::make_shared<CReportColorScheme>();
};

} // namespace

TEST_F(MatchFutOptQueryRecTest, ASingleOrderShowsItsCellsAndOneChildRowPerFill)
{
    // The fills add up to 1 + 2 + 3 = 6 lots while m_nMatchQty stays 2, so the two sources can be
    // told apart: column 10 shows the order's 2 and column 11 shows 10 - 6 = 4.
    COrder order = WithFills(Order(), 3);
    // With this price type column 6 shows a text and its number is 0, although the order still has
    // the price 23000. State 7 has no text, which leaves a single space in column 8.
    order.SetPriceType(4);
    order.m_nStateCode = 7;
    CMatchFutOptQueryRec row(&order, NULL, NULL, m_pColors);
    ASSERT_EQ(row.GetItemCount(), 14);
    EXPECT_EQ(Caption(row, 0), "--") << "no order time";
    EXPECT_EQ(Caption(row, 1), "F001");
    EXPECT_EQ(Caption(row, 2), "FITX202701.TF") << "without a key the name is the symbol";
    EXPECT_EQ(Caption(row, 3), Text(37201)) << "a single order shows its own side";
    EXPECT_EQ(Caption(row, 4), Text(50355));
    EXPECT_EQ(Caption(row, 6), Text(37229)) << "a price kind with no price of its own";
    EXPECT_EQ(static_cast<CXTPReportRecordItemNumber*>(row.GetItem(6))->GetValue(), 0);
    EXPECT_EQ(Caption(row, 7), "10");
    EXPECT_EQ(Caption(row, 8), " ") << "a state without a text";
    EXPECT_EQ(Caption(row, 9), "22,990.00");
    EXPECT_EQ(Caption(row, 10), "2");
    EXPECT_EQ(Caption(row, 11), "4") << "10 lots less the 6 the fills say";
    EXPECT_EQ(Caption(row, 12), "--");
    EXPECT_EQ(Caption(row, 13), "--");

    ASSERT_EQ(row.GetChilds()->GetCount(), 3);
    CMatchFutOptQueryRec* pChild = Child(row, 2);
    ASSERT_NE(pChild, nullptr);
    ASSERT_EQ(pChild->GetItemCount(), 14);
    for (int i : { 0, 1, 2, 3, 8, 11, 12, 13 })
        EXPECT_EQ(Caption(*pChild, i), "") << "column " << i;
    EXPECT_EQ(Caption(*pChild, 9), "102.00");
    EXPECT_EQ(Caption(*pChild, 10), "3");
    // The order number is blank in the child's cell 1 but still present in the child's order, so
    // code handed a child row can tell which order it belongs to.
    EXPECT_EQ(pChild->GetOrder()->GetOrderNo(), "F001");
    EXPECT_EQ(pChild->GetColorScheme(), m_pColors);

    const COrder alone = Order();
    CMatchFutOptQueryRec single(&alone, NULL, NULL, m_pColors);
    EXPECT_FALSE(single.HasChildren());
    EXPECT_EQ(Caption(single, 6), "23000.00") << "a kit cell, with no separators";
}

TEST_F(MatchFutOptQueryRecTest, ACombinationOrderHangsItsSecondLegAndTheFillsOfBothLegs)
{
    const COrder none = Order(3);
    CMatchFutOptQueryRec empty(&none, NULL, NULL, m_pColors);
    EXPECT_FALSE(empty.HasChildren()) << "no fills, no second-leg row either";
    // Column 3 takes m_anExt[0], a sell here, where a single order with the same fields shows its
    // buy.
    EXPECT_EQ(Caption(empty, 3), Text(37202)) << "the combination's side";

    // One fill gives one child, the second-leg row, which carries fill 0's side, price and lots
    // beside the second symbol.
    const COrder one = WithFills(Order(6), 1);
    CMatchFutOptQueryRec single(&one, NULL, NULL, m_pColors);
    ASSERT_EQ(single.GetChilds()->GetCount(), 1);
    CMatchFutOptQueryRec* pLeg = Child(single, 0);
    ASSERT_EQ(pLeg->GetItemCount(), 14);
    EXPECT_EQ(Caption(*pLeg, 2), "FITX202702.TF");
    EXPECT_EQ(Caption(*pLeg, 3), Text(37201)) << "fill 0's side";
    EXPECT_EQ(Caption(*pLeg, 9), "100.00");
    EXPECT_EQ(Caption(*pLeg, 10), "1");
    EXPECT_EQ(Caption(*pLeg, 12), "--");
    ASSERT_TRUE(std::holds_alternative<double>(pLeg->GetOrder()->m_vExtValue1))
        << "the second leg's price is kept in the order's first slot";

    CStockKey first;
    CStockKey second;
    // Four fills give four children, not five: child 0 is the second-leg row holding fill 0, and
    // children 1 to 3 hold fills 1 to 3. Their keys go first, second, first, since fill 0 has
    // already gone to the second key.
    const COrder four = WithFills(Order(3), 4);
    CMatchFutOptQueryRec row(&four, &first, &second, m_pColors);
    ASSERT_EQ(row.GetChilds()->GetCount(), 4);
    EXPECT_EQ(Child(row, 0)->GetStockKey(), &second);
    const CStockKey* expected[] = { &first, &second, &first };
    for (int i = 1; i < 4; ++i) {
        CMatchFutOptQueryRec* pChild = Child(row, i);
        ASSERT_EQ(pChild->GetItemCount(), 14);
        EXPECT_EQ(pChild->GetStockKey(), expected[i - 1]) << "fill " << i;
        CString strLots;
        strLots.Format("%d", i + 1);
        EXPECT_EQ(Caption(*pChild, 10), strLots);
    }
}

TEST_F(MatchFutOptQueryRecTest, ACombinationHalvesWhatItsFillsCount)
{
    COrder order = Order(3);
    order.SetQuantity(10);
    order.m_nMatchQty = 2;
    COrder fill;
    fill.m_nMatchQty = 2;
    order.m_arFills.push_back(fill);
    EXPECT_EQ(CMatchFutOptQueryRec::CalcRemainVolume(&order), 8);
    order.m_nDeal = 1;
    EXPECT_EQ(CMatchFutOptQueryRec::CalcRemainVolume(&order), 8) << "a single order counts its fills once";
    order.SetVolUnit(3);
    order.m_nDeal = 6;
    // With a unit of 3 the 8 open come to 8 / 3 = 2 whole lots; the remainder is dropped.
    EXPECT_EQ(CMatchFutOptQueryRec::CalcRemainVolume(&order), 2) << "truncated to lots";
}

TEST_F(MatchFutOptQueryRecTest, ColoursFollowSideStateAndTheDisplayRow)
{
    const ColorSchemePtr& p = m_pColors;
    // For a buy, states 501 and 502 share one colour and 500 has another. State 0, state 7 and a
    // side that is neither 'B' nor 'S' fall back to colour 1.
    struct Case {
        int nSide, nState, nID;
    } const cases[] = {
        { 'B', 501, 183 }, { 'B', 502, 183 }, { 'B', 500, 181 }, { 'B', 0, 1 }, { 'S', 501, 184 },
        { 'S', 500, 182 }, { 'S', 0, 1 }, { 'X', 500, 1 }, { 'B', 7, 1 },
    };
    for (const Case& c : cases)
        EXPECT_EQ(CMatchFutOptQueryRec::GetSideStateColor(c.nSide, c.nState, p), Scheme(c.nID)) << c.nSide << c.nState;
    EXPECT_EQ(CMatchFutOptQueryRec::GetStateColor(502, p), Scheme(35));
    // State 0 has a colour of its own here, though GetSideStateColor gives it the fallback.
    EXPECT_EQ(CMatchFutOptQueryRec::GetStateColor(0, p), Scheme(34));
    EXPECT_EQ(CMatchFutOptQueryRec::GetStateColor(9, p), Scheme(1));
    EXPECT_EQ(CMatchFutOptQueryRec::GetSideColor('S', p), Scheme(37));
    EXPECT_EQ(CMatchFutOptQueryRec::GetPriceChangeColor(NULL, p), Scheme(1));

    CWnd host;
    // Text colours depend on the display row, and display rows exist once a created report has
    // been populated; the children join them when expanded. Hence the real windows and this order
    // of calls.
    ASSERT_TRUE(host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 800, 400, nullptr, nullptr));
    CXTPReportControl report;
    ASSERT_TRUE(report.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 800, 300), &host, 9706));
    for (int i = 0; i < 14; ++i)
        report.AddColumn(new CXTPReportColumn(i, "C", 40));
    const COrder order = WithFills(Order(3), 2);
    auto* pRow = new CMatchFutOptQueryRec(&order, NULL, NULL, m_pColors);
    report.AddRecord(pRow);
    report.Populate();
    report.ExpandAll();
    CXTPReportRows* pRows = report.GetRows();
    // One top row and two children: the second-leg row from fill 0 and the row of fill 1.
    ASSERT_EQ(pRows->GetCount(), 3);
    // Passed in as the control's default colour. Getting it back means that the record left the
    // choice to the control.
    const COLORREF clrKit = RGB(1, 2, 3);
    auto textColor = [&](int nRow, int nColumn) {
        CXTPReportRow* pDisplay = pRows->GetAt(nRow);
        auto* pRecord = static_cast<CMatchFutOptQueryRec*>(pDisplay->GetRecord());
        return pRecord->GetItemTextColor(pRecord->GetItem(nColumn), pDisplay, clrKit);
    };
    // The order's state is 500, so columns 3 and 4 of the same row differ by side alone: 182 for
    // the combination's sell, 181 for the order's own buy.
    EXPECT_EQ(textColor(0, 3), Scheme(182)) << "the top row takes the combination's sell";
    EXPECT_EQ(textColor(1, 3), Scheme(181)) << "child 0 takes fill 0's buy";
    EXPECT_EQ(textColor(2, 9), Scheme(37)) << "child 1 takes fill 1's sell";
    EXPECT_EQ(textColor(0, 4), Scheme(181)) << "the order's own side";
    EXPECT_EQ(textColor(0, 8), Scheme(34));
    EXPECT_EQ(textColor(0, 0), Scheme(178));
    EXPECT_EQ(textColor(0, 13), Scheme(1));
    EXPECT_EQ(pRow->GetItemTextColor(NULL, pRows->GetAt(0), clrKit), clrKit);
    EXPECT_EQ(pRow->GetItemBackColor(pRow->GetItem(6), clrKit), clrKit) << "no limit without a quote";
    EXPECT_EQ(pRow->GetRowBackColor(TRUE), Scheme(176));
    EXPECT_EQ(pRow->GetRowBackColor(FALSE), Scheme(177));
    report.DestroyWindow();
    host.DestroyWindow();
}

TEST_F(MatchFutOptQueryRecTest, PricesAtTheLimitsStandOutOnTheirBackgrounds)
{
    CStockKey key;
    // The order price 23000 equals the upper limit, the fill price is set to the lower limit
    // 21000, and the last price 22000 lies between them and keeps the default background.
    SetQuote(key, 23000, 21000, 22000);
    COrder order = Order();
    order.m_dMatchPrice = 21000;
    CMatchFutOptQueryRec row(&order, &key, NULL, m_pColors);
    EXPECT_EQ(Caption(row, 12), "22000") << "the key's last price";
    EXPECT_EQ(row.GetOrder()->GetCurrentPrice(), 22000);
    CXTPReportRow display;
    const COLORREF clrKit = RGB(1, 2, 3);
    EXPECT_EQ(row.GetItemBackColor(row.GetItem(6), clrKit), Scheme(3)) << "the order price at the upper limit";
    // At a limit the text takes colour 1 in place of a side colour, together with the changed
    // background.
    EXPECT_EQ(row.GetItemTextColor(row.GetItem(6), &display, clrKit), Scheme(1));
    EXPECT_EQ(row.GetItemBackColor(row.GetItem(9), clrKit), Scheme(4)) << "the fill price at the lower limit";
    EXPECT_EQ(row.GetItemTextColor(row.GetItem(9), &display, clrKit), Scheme(1));
    EXPECT_EQ(row.GetItemBackColor(row.GetItem(12), clrKit), clrKit);
    EXPECT_EQ(row.GetItemBackColor(row.GetItem(7), clrKit), clrKit) << "not a price column";
}
