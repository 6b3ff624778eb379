/*
 * Checks the spot and futures lines at the top of the option pane on a real window. A test opens a
 * pane through the shared fixture, reads the line rectangles from it, and draws or hit-tests with
 * a stock key from a pool of its own. The hot name is state of the pane: a mouse move or a hit
 * test sets it and the next DrawQuoteLine reads it, so the order of those calls decides the pixels
 * compared.
 */
#include "panes/option/OptionPaneWnd.h"

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/StockkeyPoolMgr.h"
#include "panes/option/OptionModeData.h"
#include "quotedata/SymbolTextUtil.h"
#include "tests/panes/option/OptionPaneFixture.h"

#include <gtest/gtest.h>

namespace {

using zultest::CTestOptionPane;
using OptionPaneQuoteLinesTest = zultest::COptionPaneFixture;

// The settings as a page hands them over: validated, with their larger fonts.
void Validated(CTestOptionPane* pPane)
{
    pPane->m_data.Validate();
}

} // namespace

TEST_F(OptionPaneQuoteLinesTest, TheSpotLineIsAsWideAsItsContentAndTheFuturesLineStandsRightOfIt)
{
    CTestOptionPane* pPane = Open(1, 1, 800, Validated);
    ASSERT_NE(pPane, nullptr);
    PumpUntilIdle();
    SaveWindowPng(pPane->GetSafeHwnd(), "option/quote-lines");
    CStockkeyPoolMgr pool(0);
    ASSERT_TRUE(pool.AddPoolStockKey(pPane->GetSpotID(), FALSE, TRUE, TRUE));
    const CRect rcTop = pPane->GetTopLineRect();
    const CRect rcSpot = pPane->GetSpotLineRect();
    const CRect rcFutures = pPane->GetFuturesLineRect();
    EXPECT_EQ(rcSpot.left, rcTop.left);
    // The line takes its measured width but stops at the top line: 900 measured in a top line of
    // 780 gives 780.
    EXPECT_EQ(rcSpot.Width(), std::min(pPane->MeasureQuoteLine(pool.GetPoolStockKey(pPane->GetSpotID())), rcTop.Width()));
    EXPECT_GT(rcSpot.Width(), 0);
    EXPECT_GE(rcFutures.left, rcSpot.right);
    EXPECT_EQ(rcFutures.right, rcTop.right);
    EXPECT_EQ(pPane->MeasureQuoteLine(nullptr), 0);
}

TEST_F(OptionPaneQuoteLinesTest, TheNameUnderTheMouseIsHotAndUnderlined)
{
    CTestOptionPane* pPane = Open(1, 1, 800, Validated);
    ASSERT_NE(pPane, nullptr);
    const CRect rcSpot = pPane->GetSpotLineRect();
    CStockkeyPoolMgr pool(0);
    ASSERT_TRUE(pool.AddPoolStockKey(pPane->GetSpotID(), FALSE, TRUE, TRUE));
    CStockKey* pKey = pool.GetPoolStockKey(pPane->GetSpotID());
    ASSERT_NE(pKey, nullptr);

    CDC dc;
    CBitmap bits;
    // The bitmap is made from the screen DC, because a new memory DC holds a monochrome bitmap and
    // one compatible with it would have no colours to compare.
    CDC* pScreen = CDC::FromHandle(::GetDC(nullptr));
    ASSERT_TRUE(dc.CreateCompatibleDC(pScreen));
    ASSERT_TRUE(bits.CreateCompatibleBitmap(pScreen, rcSpot.right + 10, rcSpot.bottom + 10));
    ::ReleaseDC(nullptr, pScreen->GetSafeHdc());
    CBitmap* pOld = dc.SelectObject(&bits);
    CFont* pOldFont = dc.SelectObject(pPane->m_data.GetLargerFont(0));
    const CSize name = dc.GetTextExtent(pKey->GetName());
    dc.SelectObject(pOldFont);
    const CPoint ptUnder(rcSpot.left + 1, rcSpot.top + (rcSpot.Height() - name.cy) / 2 + name.cy + 1);
    CString strID;
    pKey->GetID(strID, 0);
    const COLORREF crName = GetSymbolColor(strID, pPane->GetColorSet());
    const COLORREF crBack = pPane->GetColorSet()->GetColor(20);
    // With equal colours both pixel checks below would hold with or without an underline.
    ASSERT_NE(crName, crBack);

    pPane->DrawQuoteLine(&dc, rcSpot, pKey, nullptr, TRUE);
    EXPECT_EQ(dc.GetPixel(ptUnder.x, ptUnder.y), crBack);
    pPane->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(rcSpot.left + 2, rcSpot.CenterPoint().y));
    EXPECT_EQ(pPane->GetHotQuoteLine(), 1);
    EXPECT_EQ(pPane->GetMenuItemID(), OPTION_MENU_QUOTE_LINE);
    CRect rcName;
    pPane->HitTestQuoteName(&rcName, rcSpot.left + 2, rcSpot.CenterPoint().y);
    // The hit area is as wide as the name but as high as the line.
    EXPECT_EQ(rcName, CRect(rcSpot.left, rcSpot.top, rcSpot.left + name.cx, rcSpot.bottom));
    pPane->DrawQuoteLine(&dc, rcSpot, pKey, nullptr, TRUE);
    EXPECT_EQ(dc.GetPixel(ptUnder.x, ptUnder.y), crName);
    // Off both lines nothing is hot.
    pPane->HitTestQuoteName(&rcName, rcSpot.left, rcSpot.bottom + 50);
    EXPECT_EQ(pPane->GetHotQuoteLine(), 0);
    EXPECT_TRUE(rcName.IsRectEmpty());
    // Declared after dc, bits is destroyed before it, and GDI does not delete a bitmap that is
    // still selected.
    dc.SelectObject(pOld);
}

TEST_F(OptionPaneQuoteLinesTest, ATextThatDoesNotFitIsSkippedUnlessForcedAndAlwaysCounted)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CClientDC dc(pPane);
    CString str = "12345.67";
    const int nWidth = dc.GetTextExtent(str).cx;
    const CRect rc(0, 0, nWidth / 2, 20);
    // The result is the start plus the full text width: from 3 with a width of 48 it is 51,
    // although the rectangle is only 24 wide.
    EXPECT_EQ(COptionPaneWnd::DrawTextAt(&dc, rc, 3, 0, &str, FALSE), 3 + nWidth);
    EXPECT_EQ(COptionPaneWnd::DrawTextAt(&dc, rc, 3, 0, &str, TRUE), 3 + nWidth);
}
