/*
 * Checks how an option pane draws and lays itself out: the shared paint buffer, printing against
 * the screen, the split of the grid, the first row shown and the column widths. Pictures are
 * compared by the share of equal pixels, with some tolerance, while the layout is checked to the
 * exact number. The sizing and centring rules that are static are called without a pane.
 */
#include "panes/option/OptionPaneWnd.h"

#include "panes/option/OptionModeData.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/WindowTable.h"
#include "tests/panes/option/OptionPaneFixture.h"

#include <gtest/gtest.h>

#include <QImage>

#include <algorithm>

namespace {

using zultest::CTestOptionPane;
using OptionPanePaintTest = zultest::COptionPaneFixture;

// Reads the bitmap now selected into the DC, whose size is the size of the buffer. If nothing can
// be read, the zeroed structure gives 0 by 0.
CSize BitmapSize(CDC* pDC)
{
    BITMAP bm {};
    ::GetObject(::GetCurrentObject(pDC->GetSafeHdc(), OBJ_BITMAP), sizeof(bm), &bm);
    return CSize(bm.bmWidth, bm.bmHeight);
}

// Pixels alike in both images inside rc, out of all of rc's.
double SameShare(const QImage& a, const QImage& b, const CRect& rc)
{
    // The mask drops the alpha byte, so just the colours are compared. An empty rectangle gives 0
    // and not a division by zero, which makes a check for a high share fail. The rectangle must
    // lie within both images.
    int nSame = 0;
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            nSame += (a.pixel(x, y) & 0xFFFFFF) == (b.pixel(x, y) & 0xFFFFFF) ? 1 : 0;
    return rc.IsRectEmpty() ? 0 : static_cast<double>(nSame) / (rc.Width() * rc.Height());
}

} // namespace

// The buffer outlives a single pane, so its starting size may already exceed what is asked for;
// the test measures it first and then checks growth relative to that.
TEST_F(OptionPanePaintTest, EveryPanePaintsThroughOneBufferThatOnlyGrows)
{
    CDC* pFirst = COptionPaneWnd::GetPaintDC(64, 48, FALSE);
    ASSERT_NE(pFirst, nullptr);
    const CSize size = BitmapSize(pFirst);
    EXPECT_GE(size.cx, 64);
    EXPECT_GE(size.cy, 48);
    EXPECT_EQ(COptionPaneWnd::GetPaintDC(10, 10, FALSE), pFirst) << "a smaller pane takes the same buffer";
    EXPECT_EQ(BitmapSize(pFirst), size);
    // Width and height grow separately: 20 pixels more in width with a height of 1 widens the
    // bitmap and keeps its height.
    CDC* pWider = COptionPaneWnd::GetPaintDC(size.cx + 20, 1, FALSE);
    ASSERT_NE(pWider, nullptr);
    EXPECT_EQ(BitmapSize(pWider), CSize(size.cx + 20, size.cy)) << "wider, never lower";
    CDC* pAgain = COptionPaneWnd::GetPaintDC(1, 1, TRUE);
    ASSERT_NE(pAgain, nullptr);
    EXPECT_EQ(BitmapSize(pAgain), CSize(size.cx + 20, size.cy)) << "made anew at the size it had";
}

TEST_F(OptionPanePaintTest, APrintedPaneShowsItsTablesAsTheScreenDoes)
{
    CTestOptionPane* pPane = Open(1, 1, 600);
    ASSERT_NE(pPane, nullptr);
    CRect rcPane;
    pPane->GetClientRect(&rcPane);
    PumpUntilIdle();
    const QImage screen = ZulWindowImage(pPane->GetSafeHwnd());
    // A print preview hides the page view, and with it the pane, while the pane prints.
    for (BOOL bHidden : {FALSE, TRUE}) {
        // The paper has the pane's client size, so a pixel has the same coordinates on screen and
        // in print.
        const HWND hPaper = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, rcPane.Width(), rcPane.Height());
        ASSERT_NE(hPaper, nullptr);
        PumpUntilIdle();
        // Kept as the counterpart: the print must resemble the screen and also differ from this
        // empty paper, or a pane that drew nothing might go unnoticed.
        const QImage blank = ZulWindowImage(hPaper);
        if (bHidden)
            pPane->GetParent()->ShowWindow(SW_HIDE);
        {
            // The inner block releases the DC before the paper's picture is taken.
            CClientDC paper(CWnd::FromHandle(hPaper));
            pPane->Print(&paper, 1);
        }
        pPane->GetParent()->ShowWindow(SW_SHOW);
        const QImage printed = ZulWindowImage(hPaper);
        if (!bHidden)
            SaveWindowPng(hPaper, "option/print");
        const char* pszHow = bHidden ? ", the pane hidden" : "";
        for (BOOL bCall : {TRUE, FALSE}) {
            CRect rcTable;
            // Window rectangles are in screen coordinates and must be turned into the pane's own
            // to index the images.
            pPane->GetTable(bCall)->GetWindowRect(&rcTable);
            pPane->ScreenToClient(&rcTable);
            EXPECT_GT(SameShare(screen, printed, rcTable), 0.95) << (bCall ? "call" : "put") << " table" << pszHow;
            EXPECT_LT(SameShare(blank, printed, rcTable), 0.9) << "the table was printed" << pszHow;
        }
        EXPECT_GT(SameShare(screen, printed, pPane->GetStrikeColumnRect()), 0.95) << "the middle column" << pszHow;
        DestroyWindow(hPaper);
    }
}

TEST_F(OptionPanePaintTest, TheGridSplitsByShowTypeAndGivesThePutsTwoThirdsBesideTheArbitrageColumns)
{
    // The area is 400 wide and the middle column takes 100, leaving 300. Both sides get 150 each,
    // or 100 and 200 with the arbitrage columns. With one side alone the middle column moves to
    // the left edge and the table gets all 300.
    struct {
        int nShowType;
        int nArbitrage;
        int nCall;
        CRect rcMiddle;
        int nPut;
    } const cases[] = {
        {1, 0, 150, CRect(150, 0, 250, 100), 150},
        {1, 1, 100, CRect(100, 0, 200, 100), 200},
        {2, 0, 300, CRect(0, 0, 100, 100), 0},
        {3, 0, 0, CRect(0, 0, 100, 100), 300},
    };
    for (const auto& c : cases) {
        CTestOptionPane* pPane = Open(1, c.nShowType, 400, [&](CTestOptionPane* p) { p->m_data.SetShowArbitrage(c.nArbitrage); });
        ASSERT_NE(pPane, nullptr);
        CRect out[2];
        pPane->SplitGridArea(CRect(0, 0, 400, 100), 100, out);
        EXPECT_EQ(out[0].Width(), c.nCall) << c.nShowType << "/" << c.nArbitrage;
        EXPECT_EQ(pPane->GetStrikeColumnRect(), c.rcMiddle) << c.nShowType << "/" << c.nArbitrage;
        EXPECT_EQ(out[1].Width(), c.nPut) << c.nShowType << "/" << c.nArbitrage;
        if (c.nPut > 0) {
            EXPECT_EQ(out[1].right, 400);
        }
    }
}

TEST(OptionPaneCentringTest, TheAtTheMoneyRowGoesMidPageWithinTheLines)
{
    // Half a page is taken off the row and the result kept between 0 and lines less visible rows.
    // Row 20 of 40 with 10 visible gives 15; row 38 gives 33, cut to 30; row 2 gives -3, raised to
    // 0. Fewer lines than a page, or none, give 0.
    struct {
        int nAtm;
        int nLines;
        int nVisible;
        int nTop;
    } const cases[] = {
        {2, 40, 10, 0}, {38, 40, 10, 30}, {20, 40, 10, 15}, {5, 8, 10, 0}, {0, 0, 10, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(COptionPaneWnd::CentredTopRow(c.nAtm, c.nLines, c.nVisible), c.nTop) << c.nAtm << " of " << c.nLines;
}

TEST_F(OptionPanePaintTest, TheChainOpensCentredOnTheMoneyAndAPaneGrownAtTheEndKeepsItsPageFull)
{
    CTestOptionPane* pPane = Open(1, 1, 240);
    ASSERT_NE(pPane, nullptr);
    const int v = pPane->GetVisibleRows();
    const int n = pPane->GetLineCount();
    // The pane must be too short for the chain, or there would be nothing to scroll.
    ASSERT_LT(v, n);
    EXPECT_EQ(pPane->GetFirstLine(), COptionPaneWnd::CentredTopRow(pPane->FindAtTheMoneyRow(), n, v));
    // Centred once: a scroll stands through another try.
    pPane->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, n - v),
        reinterpret_cast<LPARAM>(pPane->GetScrollBar()->GetSafeHwnd()));
    // Asks for centring a second time; the scrolled position must survive it.
    pPane->CentreAtTheMoney();
    ASSERT_EQ(pPane->GetFirstLine(), n - v);
    const int nRowHeight = pPane->GetTable(TRUE)->GetRowHeight();
    // Exactly three rows taller. With 8 of 40 rows visible the last top row is 32; with 11 it is
    // 29, so keeping 32 would leave three empty rows at the end.
    pPane->MoveWindow(0, 0, 1280, 240 + 3 * nRowHeight);
    PumpUntilIdle();
    ASSERT_EQ(pPane->GetVisibleRows(), v + 3);
    EXPECT_EQ(pPane->GetFirstLine(), n - v - 3) << "the top row moved up by the three rows gained";
}

TEST_F(OptionPanePaintTest, AColumnIsAsWideAsItsTitleOrItsWidestValue)
{
    CTestOptionPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    CClientDC dc(pPane);
    CFont* pDigit = pPane->GetPaneFont(2);
    // The padding depends on the font: half the width of a zero, rounded down, plus 4 pixels, so a
    // zero 7 wide adds 7.
    const int z = COptionPaneWnd::MeasureTextWidth(&dc, pDigit, "0");
    // A field without a sample of its own measures "999.99".
    EXPECT_EQ(pPane->GetDataColumnWidth(&dc, 9999), COptionPaneWnd::MeasureTextWidth(&dc, pDigit, "999.99") + z / 2 + 4);
    for (int nCol = 0; nCol < pPane->GetColumnCount(); ++nCol) {
        const int nField = pPane->GetColumnField(nCol);
        const int nWidth = pPane->GetTable(FALSE)->GetColumn(nCol)->nWidth;
        // Holding against both measures means the wider of title and value sets the lower limit.
        EXPECT_GE(nWidth, pPane->GetDataColumnWidth(&dc, nField)) << nField;
        EXPECT_GE(nWidth, pPane->GetTitleWidth(&dc, nField)) << nField;
    }
}
