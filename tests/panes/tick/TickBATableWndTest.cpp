#include "outside/muGraphic/Bar.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/PriceVolumeArray.h"
#include "panes/tick/TickBATableWnd.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

namespace {

class TickBATableWndTest : public CTickQuoteBoardDesktop {
protected:
    CTickBATableWnd* OpenTable(const char* pszSymbol, int nWidth, int nHeight, int nLayout = 1)
    {
        CTickBATableWnd* pTable = Open<CTickBATableWnd>(pszSymbol, nWidth, nHeight);
        EXPECT_NE(pTable, nullptr);
        if (pTable == nullptr)
            return nullptr;
        m_pPane->m_data.SetLayoutOverride(nLayout);
        // The book in depth comes with the next book change.
        ZNSimAdvance(60000);
        Deliver();
        pTable->UpdateWindow();
        return pTable;
    }
    static long long Sum(const CPriceVolumeArray& list)
    {
        long long nSum = 0;
        for (int i = 0; i <= list.GetLast(); ++i)
            nSum += list[i].GetVolume();
        return nSum;
    }
};

} // namespace

TEST(PriceVolumeArray, SortsByPriceAndClearsTheUsedPart)
{
    CPriceVolumeArray list;
    list.SetSize(10);
    const int prices[4] = {105, 100, 105, 101};
    for (int i = 0; i < 4; ++i)
        list.ElementAt(i).Set(prices[i], i + 1);
    list.Sort(CPriceVolumeArray::ComparePrice);
    // Nothing is used yet: nothing moves.
    EXPECT_EQ(list[0].GetPrice(), 105);
    list.SetLast(3);
    list.Sort(CPriceVolumeArray::ComparePrice);
    const int sorted[4] = {100, 101, 105, 105};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(list[i].GetPrice(), sorted[i]);
    EXPECT_EQ(list[0].GetVolume(), 2);
    CPriceVolumeItem a;
    CPriceVolumeItem b;
    a.Set(7, 1);
    b.Set(7, 2);
    EXPECT_EQ(CPriceVolumeArray::ComparePrice(&a, &b), 0);
    EXPECT_EQ(CPriceVolumeItem().GetPrice(), MU_NOVALUE);
    list.ElementAt(9).Set(9, 9);
    list.SetLast(2);
    list.Clear(FALSE);
    EXPECT_EQ(list[2].GetPrice(), 0);
    EXPECT_EQ(list[3].GetPrice(), 105);
    list.Clear(TRUE);
    EXPECT_EQ(list[9].GetPrice(), 0);
    list.ElementAt(9).Set(9, 9);
    list.SetLast(-1);
    list.Clear(TRUE);
    EXPECT_EQ(list[9].GetPrice(), 9);
}

TEST_F(TickBATableWndTest, BarsFillTheirShareTowardThePrices)
{
    CTickBATableWnd* pTable = OpenTable("2330.TW", 100, 40);
    ASSERT_NE(pTable, nullptr);
    CDC* pDC = m_pPane->GetBufferDC(100, 20, FALSE);
    ASSERT_NE(pDC, nullptr);
    auto filled = [&](int x) { return pDC->GetPixel(x, 5) == RGB(255, 0, 0); };
    pDC->FillSolidRect(0, 0, 100, 20, RGB(0, 0, 0));
    CBar::DrawBar(pDC, CRect(0, 0, 100, 10), 4, 1, RGB(255, 0, 0), BAR_STYLE_TOWARD_RIGHT);
    EXPECT_TRUE(filled(99));
    EXPECT_TRUE(filled(75));
    EXPECT_FALSE(filled(74));
    pDC->FillSolidRect(0, 0, 100, 20, RGB(0, 0, 0));
    CBar::DrawBar(pDC, CRect(0, 0, 100, 10), 4, 9, RGB(255, 0, 0), BAR_STYLE_TOWARD_LEFT);
    EXPECT_TRUE(filled(0));
    EXPECT_TRUE(filled(99));
    pDC->FillSolidRect(0, 0, 100, 20, RGB(0, 0, 0));
    CBar::DrawBar(pDC, CRect(0, 0, 100, 10), 0, 9, RGB(255, 0, 0), BAR_STYLE_TOWARD_LEFT);
    CBar::DrawBar(pDC, CRect(0, 0, 100, 10), 9, 0, RGB(255, 0, 0), BAR_STYLE_TOWARD_LEFT);
    EXPECT_FALSE(filled(0));
}

TEST_F(TickBATableWndTest, AStockShowsFiveLevelsWithBarsAndTheBookInDepth)
{
    CTickBATableWnd* pTable = OpenTable("2330.TW", 460, 300);
    ASSERT_NE(pTable, nullptr);
    CStockKey* pKey = m_pPane->GetStockKey();
    ASSERT_EQ(pKey->GetTickCurrentIndex(MU_TICKLIST_DEPTH), 20);
    EXPECT_EQ(pTable->GetSide0().GetLast(), 9);
    EXPECT_EQ(pTable->GetSide1().GetLast(), 9);
    EXPECT_EQ(pTable->GetSide0Volume(), Sum(pTable->GetSide0()));
    EXPECT_EQ(pTable->GetSide0Volume(), pKey->GetField(MU_FIELD_BIDSUM));
    EXPECT_EQ(pTable->GetSide1Volume(), pKey->GetField(MU_FIELD_ASKSUM));
    // Sorted by price: the best bid last, the best ask first.
    EXPECT_EQ(pTable->GetSide0()[9].GetPrice(), pKey->GetField(MU_FIELD_BID1));
    EXPECT_EQ(pTable->GetSide1()[0].GetPrice(), pKey->GetField(MU_FIELD_ASK1));
    EXPECT_TRUE(pTable->DrewBars());
    // Ten rows do not fit under the levels: a scroll bar.
    EXPECT_TRUE(pTable->NeedsScroll());
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-table");
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    pTable->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    EXPECT_EQ(si.nMax, 9);
    pTable->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    pTable->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    EXPECT_EQ(si.nPos, 10 - static_cast<int>(si.nPage));
}

TEST_F(TickBATableWndTest, NarrowTheTableIsPlain)
{
    CTickBATableWnd* pTable = OpenTable("2330.TW", 230, 400);
    ASSERT_NE(pTable, nullptr);
    EXPECT_FALSE(pTable->DrewBars());
    SaveWindowPng(pTable->GetSafeHwnd(), "panes/tick-ba-table-plain");
}

TEST_F(TickBATableWndTest, HongKongShowsItsBestLevelsAndAnIndexNoTable)
{
    CTickBATableWnd* pTable = OpenTable("0700.HK", 460, 200);
    ASSERT_NE(pTable, nullptr);
    EXPECT_TRUE(pTable->IsSymbolSupported());
    EXPECT_FALSE(pTable->IsTableType());
    EXPECT_TRUE(pTable->DrewBars());
}
