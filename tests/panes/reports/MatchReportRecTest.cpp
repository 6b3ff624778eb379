// The match report's rows: their cells in column order, one child row per
// fill with the parent's order, key and scheme, quantities in lots, the
// open quantity, and the stripe colours of the scheme.
#include "outside/muTrade/GroupOrder.h"
#include "panes/reports/MatchQueryRec.h"
#include "panes/reports/MatchSortRec.h"
#include "panes/reports/MatchTradeMergerRec.h"

#include "platform/kit/XTPReportRecordItem.h"
#include "platform/kit/XTPReportRecords.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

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
        EXPECT_TRUE(order.ImportOrder(CGroupOrder { Order(), std::move(fills) }));
        return order;
    }

    ColorSchemePtr m_pColors = std::make_shared<CReportColorScheme>();
};

} // namespace

TEST_F(MatchReportRecTest, AnOrderRowHasItsCellsAndAChildRowPerFill)
{
    const COrder order = WithFills(Fills());
    CMatchSortRec row(&order, NULL, m_pColors);
    ASSERT_EQ(row.GetItemCount(), 13);
    EXPECT_EQ(Caption(row, 1), "A001");
    EXPECT_EQ(Caption(row, 2), "2330") << "without a key the name is the symbol";
    EXPECT_EQ(Caption(row, 5), "500.00");
    EXPECT_EQ(Caption(row, 6), "5");
    EXPECT_EQ(Caption(row, 9), "2");
    EXPECT_EQ(Caption(row, 10), "3") << "the fills are what the order says filled, not twice that";
    EXPECT_EQ(Caption(row, 11), "--");
    ASSERT_EQ(row.GetChilds()->GetCount(), 2);
    auto* pChild = dynamic_cast<CMatchSortRec*>(row.GetChilds()->GetAt(1));
    ASSERT_NE(pChild, nullptr);
    ASSERT_EQ(pChild->GetItemCount(), 13);
    EXPECT_EQ(Caption(*pChild, 8), "499.00");
    EXPECT_EQ(Caption(*pChild, 9), "1");
    EXPECT_EQ(Caption(*pChild, 0), "");
    EXPECT_EQ(pChild->GetOrder()->GetOrderNo(), "A001");
    EXPECT_EQ(pChild->GetColorScheme(), m_pColors);

    const COrder alone = Order();
    CMatchSortRec single(&alone, NULL, m_pColors);
    EXPECT_FALSE(single.HasChildren());
    EXPECT_EQ(row.GetRowBackColor(TRUE), m_pColors->GetColor(56));
    EXPECT_EQ(row.GetRowBackColor(FALSE), m_pColors->GetColor(57));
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

    const COrder order = WithFills(Fills());
    CMatchTradeMergerRec merged(&order, NULL, m_pColors);
    ASSERT_EQ(merged.GetItemCount(), 13);
    EXPECT_EQ(Caption(merged, 3), "5");
    EXPECT_EQ(Caption(merged, 6), "2");
    EXPECT_EQ(Caption(merged, 7), "3");
    EXPECT_EQ(Caption(merged, 11), " ") << "no fill time";
    ASSERT_EQ(merged.GetChilds()->GetCount(), 2);
    auto* pSecond = dynamic_cast<CMatchTradeMergerRec*>(merged.GetChilds()->GetAt(1));
    ASSERT_NE(pSecond, nullptr);
    ASSERT_EQ(pSecond->GetItemCount(), 13);
    EXPECT_EQ(Caption(*pSecond, 6), "1");
    EXPECT_EQ(Caption(*pSecond, 8), "2") << "accumulated over the fills";
    EXPECT_EQ(merged.GetRowBackColor(TRUE), m_pColors->GetColor(77));
}
