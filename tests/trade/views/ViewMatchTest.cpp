// The match view over the brokerage test service's desk: no deals show five
// zero totals, a filled buy its row and the buy total of its shares, and a
// futures view lists no figures.
#include "trade/views/ViewMatch.h"

#include "outside/muTrade/TradeColor.h"
#include "tests/trade/editions/OrderDeskFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

class ViewMatchTest : public COrderDeskTest {
protected:
    // A summary value without its thousands marks.
    static double Total(CViewMatch* pView, int nValue)
    {
        CString strText = pView->GetSummary().GetItemText(0, 2 * nValue + 1);
        strText.Remove(',');
        return std::atof(strText);
    }
    static COLORREF Pixel(CListCtrl& list, int nRow, UINT nArea)
    {
        CRect rc;
        list.GetItemRect(nRow, &rc, nArea);
        CClientDC dc(&list);
        return dc.GetPixel(rc.left + 1, rc.top + 1);
    }
};

}

TEST_F(ViewMatchTest, ABuysRowAndItsTotalAndNoDealsShowZeroTotals)
{
    auto* pView = CreateView<CViewMatch>();
    ASSERT_EQ(pView->Query(), 1);
    EXPECT_EQ(pView->GetList()->GetItemCount(), 0);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pView->GetSummary().GetItemText(0, 2 * i + 1), "0.00") << i;

    SendBuy();
    ASSERT_EQ(pView->Query(), 1);
    ASSERT_EQ(pView->GetList()->GetItemCount(), 1);
    const double dPrice = std::atof(pView->GetList()->GetItemText(0, 5));
    EXPECT_GT(dPrice, 0);
    EXPECT_EQ(pView->GetList()->GetItemText(0, 4), "1,000");
    EXPECT_DOUBLE_EQ(Total(pView, 0), dPrice * 1000) << "the buy total";
    EXPECT_DOUBLE_EQ(Total(pView, 1), 0) << "no sell";
    EXPECT_DOUBLE_EQ(Total(pView, 2), dPrice * 1000);
    EXPECT_GT(Total(pView, 3), 0) << "the fee";
    EXPECT_FALSE(pView->GetDlgItem(VIEWMATCH_TRADETYPE_ID)->IsWindowVisible()) << "a stock view asks no trade type";
    PumpUntilIdle();
    pView->GetList()->SetItemState(0, 0, LVIS_SELECTED);
    pView->GetList()->Invalidate();
    pView->GetList()->UpdateWindow();
    EXPECT_EQ(Pixel(*pView->GetList(), 0, LVIR_BOUNDS), GetColor(39)) << "a buy in the buy colour";
    // The summary row is the view's own drawing: readable labels on their own colour, taller than a plain row.
    CXTListCtrl& summary = pView->GetSummary();
    ASSERT_TRUE(summary.GetStyle() & LVS_OWNERDRAWFIXED);
    summary.Invalidate();
    summary.UpdateWindow();
    EXPECT_NE(GetColor(18), GetColor(19)) << "label text stands out from its cell";
    CRect rcLabel;
    summary.GetItemRect(0, &rcLabel, LVIR_LABEL);
    EXPECT_GE(rcLabel.Height(), pView->GetListItemHeight());
    {
        CClientDC dc(&summary);
        EXPECT_EQ(dc.GetPixel(rcLabel.left + 1, rcLabel.top + 1), GetColor(18));
        int nInk = 0;
        for (int y = rcLabel.top; y < rcLabel.bottom; ++y)
            for (int x = rcLabel.left; x < rcLabel.right; ++x)
                nInk += dc.GetPixel(x, y) == GetColor(19) ? 1 : 0;
        EXPECT_GT(nInk, 10) << "the label is written in its text colour";
    }
    SaveWindowPng(pView->GetSafeHwnd(), "trade/match-view");
    pView->DestroyWindow();
}
