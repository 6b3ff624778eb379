/*
 * Opens a ladder window on a symbol at a chosen width, forces it to paint, and checks what the
 * painting left behind: field rectangles, column widths and drawn figures. The fixture paints
 * while opening, so a test can query at once, and its lookups search the rectangles kept from the
 * latest paint. Other tests hand symbol types, notices or a device context straight to the window
 * and check its answers.
 */
#include "panes/tick/TickBestBuySellWnd.h"

#include "base/FontSetting.h"
#include "outside/muStock/StockKey.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

class TickBestBuySellTest : public CTickQuoteBoardDesktop {
protected:
    // A failed open comes back as NULL without a paint, so each test asserts the pointer before
    // using it.
    CTickBestBuySellWnd* OpenLadder(const char* pszSymbol, int nWidth)
    {
        CTickBestBuySellWnd* pLadder = Open<CTickBestBuySellWnd>(pszSymbol, nWidth, 160);
        if (pLadder != NULL)
            Paint(pLadder);
        return pLadder;
    }
    // RDW_UPDATENOW makes the window paint before RedrawWindow returns; the pump then works off
    // whatever messages are still queued.
    void Paint(CWnd* pWnd)
    {
        ::RedrawWindow(pWnd->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpUntilIdle();
    }
    BOOL Drew(CTickBestBuySellWnd* pLadder, int nField)
    {
        const auto& areas = pLadder->GetFieldAreas();
        return std::any_of(areas.begin(), areas.end(), [&](const auto& a) { return a.second == nField; });
    }
    // Returns the first rectangle recorded for the field. A field that was not drawn gives an
    // empty rectangle at 0,0, whose edges still take part in arithmetic without complaint.
    CRect AreaOf(CTickBestBuySellWnd* pLadder, int nField)
    {
        for (const auto& [rect, nOwn] : pLadder->GetFieldAreas()) {
            if (nOwn == nField)
                return rect;
        }
        return CRect();
    }
};

} // namespace

TEST_F(TickBestBuySellTest, SymbolTypesChooseTheLadderAndTheSeries)
{
    CTickBestBuySellWnd* pLadder = OpenLadder("2330.TW", 420);
    ASSERT_NE(pLadder, nullptr);
    const BaseAttr base = m_pPane->GetStockKey()->GetBaseAttr();
    // An nSeries of -1 means the type has no tick series. The columns vary independently: type 12
    // has draw kind 1 and series 9, type 16 has kind 2 and no series, and type 7 is a ladder
    // symbol with kind 0 and no series.
    const struct {
        int nType;
        BOOL bLadder;
        int nKind;
        int nSeries;
    } cases[] = {{1, TRUE, 1, -1}, {6, TRUE, 1, -1}, {9, TRUE, 1, -1}, {12, TRUE, 1, 9}, {16, TRUE, 2, -1},
                 {2, TRUE, 0, 5}, {15, TRUE, 0, 5}, {27, TRUE, 0, 9}, {5, FALSE, 0, -1}, {20, FALSE, 0, -1},
                 {25, FALSE, 0, -1}, {28, FALSE, 0, -1}, {7, TRUE, 0, -1}};
    for (const auto& c : cases) {
        BaseAttr attr = base;
        attr.m_nSymbolType = c.nType;
        CStockKey key;
        ASSERT_TRUE(key.Setup("2330.TW", 0, &attr, "ZUL", 1, FALSE));
        m_pPane->UseKey(&key);
        // No case expects -1, so a call that left the output unwritten would fail the comparison
        // below.
        int nKind = -1;
        EXPECT_TRUE(pLadder->GetDrawKind(&key, &nKind));
        EXPECT_EQ(nKind, c.nKind) << c.nType;
        EXPECT_EQ(pLadder->IsLadderSymbol(&key), c.bLadder) << c.nType;
        EXPECT_EQ(pLadder->GetTickSeriesOfType(), c.nSeries) << c.nType;
    }
    m_pPane->UseKey(NULL);
    EXPECT_EQ(pLadder->GetTickSeriesOfType(), -1);
    int nKind = -1;
    EXPECT_FALSE(pLadder->GetDrawKind(nullptr, &nKind));
    // Without a key the call fails but still writes the output, replacing -1 with 0.
    EXPECT_EQ(nKind, 0);
}

TEST_F(TickBestBuySellTest, AWideLadderDrawsBarsBetweenVolumesAndPrices)
{
    CTickBestBuySellWnd* pLadder = OpenLadder("2330.TW", 420);
    ASSERT_NE(pLadder, nullptr);
    ASSERT_GT(pLadder->GetMaxLevelVolume(), 0);
    const int* pLower = pLadder->GetLowerWidths();
    // Entries 1 and 4 are the widths left for the two bars. Bars need at least 50 pixels on both
    // sides; the narrow test checks the other side of that limit.
    EXPECT_GE(pLower[1], 50);
    EXPECT_GE(pLower[4], 50);
    for (int nField : {106, 107, 17, 21, 22, 26, 27, 31, 32, 36})
        EXPECT_TRUE(Drew(pLadder, nField)) << nField;
    // The bid bar lies between the bid volume and the bid price, 15 pixels before the price.
    const CRect rcVolume = AreaOf(pLadder, 22);
    const CRect rcPrice = AreaOf(pLadder, 17);
    EXPECT_GE(rcPrice.left - rcVolume.right, pLower[1] + 15);
    SaveWindowPng(pLadder->GetSafeHwnd(), "panes/best-ladder");
}

TEST_F(TickBestBuySellTest, ANarrowLadderDropsTheBars)
{
    CTickBestBuySellWnd* pLadder = OpenLadder("2330.TW", 200);
    ASSERT_NE(pLadder, nullptr);
    // The smaller of the two widths decides, so one side falling short is enough to drop both
    // bars.
    EXPECT_LT(std::min(pLadder->GetLowerWidths()[1], pLadder->GetLowerWidths()[4]), 50);
    const CRect rcVolume = AreaOf(pLadder, 22);
    const CRect rcPrice = AreaOf(pLadder, 17);
    // An undrawn price would have left == 0 and slip under the upper bound below, so the rectangle
    // is checked first.
    ASSERT_FALSE(rcPrice.IsRectEmpty());
    EXPECT_LT(rcPrice.left - rcVolume.right, 50);
    SaveWindowPng(pLadder->GetSafeHwnd(), "panes/best-ladder-narrow");
}

TEST_F(TickBestBuySellTest, HitTestFindsValuesOnly)
{
    CTickBestBuySellWnd* pLadder = OpenLadder("2330.TW", 420);
    ASSERT_NE(pLadder, nullptr);
    const CRect rcPrice = AreaOf(pLadder, 18);
    EXPECT_EQ(pLadder->HitTestField(rcPrice.CenterPoint()), std::make_pair(TRUE, 18));
    // A miss still carries field number 1, so a caller must test the first member before using the
    // second.
    EXPECT_EQ(pLadder->HitTestField(CPoint(-3, -3)), std::make_pair(FALSE, 1));
}

TEST_F(TickBestBuySellTest, AQuoteNoticeForAnotherSymbolRepaintsOnlyALadderWithoutSeries)
{
    CTickBestBuySellWnd* pLadder = OpenLadder("2330.TW", 420);
    ASSERT_NE(pLadder, nullptr);
    // Zero-filling the struct and copying at most size - 1 characters keeps the code terminated.
    ZNSymbolNotify other {};
    strncpy(other.m_szCode, "2317.TW", sizeof(other.m_szCode) - 1);
    other.m_lists.m_nCount = 1;
    other.m_lists.m_nLists[0] = 1;
    ZNSymbolNotify own = other;
    // The lower-case suffix shows that symbol codes are matched without regard to case.
    strncpy(own.m_szCode, "2330.tw", sizeof(own.m_szCode) - 1);
    EXPECT_TRUE(pLadder->IsNotifyForSymbol(ZNS_SymbolTick, &own, 9));
    EXPECT_FALSE(pLadder->IsNotifyForSymbol(ZNS_SymbolTick, &other, 9));
    // The symbol still matches, but a tick notice listing 4 instead of 1 is turned down. A symbol
    // change, below, is accepted even with an empty list.
    own.m_lists.m_nLists[0] = 4;
    EXPECT_FALSE(pLadder->IsNotifyForSymbol(ZNS_SymbolTick, &own, 9));
    own.m_lists.m_nCount = 0;
    EXPECT_TRUE(pLadder->IsNotifyForSymbol(ZNS_SymbolChange, &own, 9));
    EXPECT_FALSE(pLadder->IsNotifyForSymbol(ZNS_SymbolChange, nullptr, 9));
}

TEST_F(TickBestBuySellTest, OnlyAPaintDrawsTheLadder)
{
    CTickBestBuySellWnd* pLadder = OpenLadder("2330.TW", 420);
    ASSERT_NE(pLadder, nullptr);
    // The areas must hold something first, or finding them empty after DrawContent would prove
    // nothing.
    ASSERT_FALSE(pLadder->GetFieldAreas().empty());
    CClientDC dc(pLadder);
    pLadder->DrawContent(&dc);
    EXPECT_TRUE(pLadder->GetFieldAreas().empty());
    Paint(pLadder);
    EXPECT_FALSE(pLadder->GetFieldAreas().empty());
}

TEST_F(TickBestBuySellTest, TheTablesPutTheDCsPenBack)
{
    CTickBestBuySellWnd* pLadder = OpenLadder("2330.TW", 420);
    ASSERT_NE(pLadder, nullptr);
    CClientDC dc(pLadder);
    CPen own(PS_SOLID, 3, RGB(1, 2, 3));
    CPen other(PS_SOLID, 1, RGB(4, 5, 6));
    CPen* pFirst = dc.SelectObject(&own);
    const CRect rc(0, 0, 420, 160);
    pLadder->DrawLevelsNoBar(&dc, rc, 5, 0, 6);
    pLadder->DrawLevelsWithBar(&dc, rc, 5, 0, 6);
    // SelectObject returns the pen that was current, which is how the test learns what the two
    // tables left selected.
    CPen* pAfter = dc.SelectObject(&other);
    ASSERT_NE(pAfter, nullptr);
    EXPECT_EQ(pAfter->GetSafeHandle(), own.GetSafeHandle());
    // Both local pens are destroyed before dc, and GDI does not delete a pen that is still
    // selected, so the first pen goes back in.
    dc.SelectObject(pFirst);
}

// At every size the pane's strip steps through, on a narrow and a wide ladder
// of a stock and a future, every price and volume is drawn whole where the
// table's smallest size would hold it in its cell.
TEST_F(TickBestBuySellTest, EveryFigureIsDrawnWholeAtEveryFontSize)
{
    const std::array<int, 15>& sizes = CFontSetting::GetSizeTable();
    for (const char* pszSymbol : {"2330.TW", "FITX202406.TF"}) {
        for (int nWidth : {240, 420}) {
            SCOPED_TRACE(std::string(pszSymbol) + " " + std::to_string(nWidth));
            m_nFontSize = sizes.front();
            CTickBestBuySellWnd* pLadder = OpenLadder(pszSymbol, nWidth);
            ASSERT_NE(pLadder, nullptr);
            for (int nSize : sizes) {
                SCOPED_TRACE(nSize);
                StepFontSize(pLadder, nSize);
                // An empty list would let the loop below pass without checking a figure.
                ASSERT_FALSE(pLadder->GetDrawnFigures().empty());
                for (const auto& figure : pLadder->GetDrawnFigures()) {
                    // Text too wide for its cell even at the smallest size is left out, since no
                    // choice of font could draw it whole.
                    if (SmallestSizeHolds(pLadder, figure.strText, figure.rcCell.Width())) {
                        EXPECT_TRUE(figure.bWhole) << figure.strText.GetString();
                    }
                }
            }
            ClosePane();
        }
    }
}
