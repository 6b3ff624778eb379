/*
 * Checks the bid and ask window in two ways: by resizing it to a given number of level rows and
 * scrolling it, and by printing it into a bitmap and reading single pixels. Opening the window
 * also measures the price area and the row height, and the resize helper builds on those two
 * values, so it has to come second.
 */
#include "panes/tick/TickBidAskWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "tests/panes/tick/HKQueueDesktop.h"

#include <gtest/gtest.h>

namespace {

class TickBidAskWndTest : public CHKQueueDesktop {
protected:
    CTickBidAskWnd* OpenWnd()
    {
        CTickBidAskWnd* pWnd = Open<CTickBidAskWnd>("0700.HK", 300, 300);
        if (pWnd == nullptr)
            return nullptr;
        CClientDC dc(pWnd);
        CRect rcRight;
        pWnd->CalcPriceRects(&dc, &m_rcLeftPrice, &rcRight);
        m_h1 = pWnd->GetTextHeight(&dc, 1, FALSE, FALSE);
        return pWnd;
    }
    // A client with room for ROWS level rows under the prices, less one pixel.
    void Resize(CTickBidAskWnd* pWnd, int nRows)
    {
        // With a row height of 16 and nRows 3, the space under the prices is 3 * 16 + 15 = 63
        // pixels, one short of a fourth row. This checks that a partial row is not counted.
        pWnd->MoveWindow(0, 0, 300, m_rcLeftPrice.bottom + nRows * m_h1 + m_h1 - 1, TRUE);
        PumpUntilIdle();
    }
    // SendMessage returns only after the window has handled the scroll, so the position can be
    // read straight away.
    static void Scroll(CTickBidAskWnd* pWnd, UINT nCode, UINT nPos = 0)
    {
        pWnd->SendMessage(WM_VSCROLL, MAKEWPARAM(nCode, nPos), 0);
    }

    CRect m_rcLeftPrice;
    int m_h1 = 0;
};

TEST_F(TickBidAskWndTest, AShortWindowScrollsThroughTheFiveLevels)
{
    CTickBidAskWnd* pWnd = OpenWnd();
    ASSERT_NE(pWnd, nullptr);
    ASSERT_GT(m_h1, 0);
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    // No row fits: the bar holds the range but no page.
    Resize(pWnd, 0);
    EXPECT_EQ(pWnd->GetVisibleRows(), 0);
    ASSERT_TRUE(pWnd->GetScrollBar().IsWindowVisible());
    pWnd->GetScrollBar().GetScrollInfo(&info, SIF_ALL);
    // Levels count from 0, so the last of the five is 4.
    EXPECT_EQ(info.nMax, 4);
    EXPECT_EQ(info.nPage, 0u);
    Resize(pWnd, 5);
    EXPECT_EQ(pWnd->GetVisibleRows(), 5);
    EXPECT_FALSE(pWnd->HasScrollBar());
    EXPECT_FALSE(pWnd->GetScrollBar().IsWindowVisible());
    CClientDC dc(pWnd);
    CRect rcLeft;
    CRect rcRight;
    pWnd->CalcPriceRects(&dc, &rcLeft, &rcRight);
    EXPECT_EQ(pWnd->GetLevelCell(1, 4).right, rcRight.right);
    EXPECT_EQ(pWnd->GetLevelCell(0, 4).top, rcLeft.bottom + 4 * m_h1);

    Resize(pWnd, 3);
    ASSERT_EQ(pWnd->GetVisibleRows(), 3);
    ASSERT_TRUE(pWnd->GetScrollBar().IsWindowVisible());
    pWnd->GetScrollBar().GetScrollInfo(&info, SIF_ALL);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 4);
    EXPECT_EQ(info.nPage, 3u);
    // rcRight was measured while the bar was hidden, so it serves as the full width from which the
    // cell now gives up kScrollWidth.
    EXPECT_EQ(pWnd->GetLevelCell(1, 0).right, rcRight.right - CTickBidAskWnd::kScrollWidth);
    // With five levels and three visible rows the first level can be at most 5 - 3 = 2, so a line
    // down from 2 stays there and a page down from 0 ends at 2.
    const struct {
        int nFrom;
        UINT nCode;
        int nTo;
    } steps[] = {{1, SB_LINEDOWN, 2}, {2, SB_LINEDOWN, 2}, {1, SB_PAGEUP, 0}, {0, SB_LINEUP, 0}, {0, SB_PAGEDOWN, 2},
        {0, SB_THUMBTRACK, 0}};
    for (const auto& s : steps) {
        Scroll(pWnd, SB_THUMBPOSITION, static_cast<UINT>(s.nFrom));
        ASSERT_EQ(pWnd->GetFirstLevel(), s.nFrom);
        // Every code carries position 3, yet only SB_THUMBPOSITION acts on it: the SB_THUMBTRACK
        // case stays at 0.
        Scroll(pWnd, s.nCode, 3);
        EXPECT_EQ(pWnd->GetFirstLevel(), s.nTo) << s.nFrom << " " << s.nCode;
        EXPECT_EQ(pWnd->GetScrollBar().GetScrollPos(), s.nTo) << s.nFrom << " " << s.nCode;
    }

    Resize(pWnd, 5);
    EXPECT_FALSE(pWnd->GetScrollBar().IsWindowVisible());
    EXPECT_EQ(pWnd->GetFirstLevel(), 0);
}

TEST_F(TickBidAskWndTest, TitlesAndBestPricesSitOnTheirColoursInsideAFrameOpenAtTheBottom)
{
    CTickBidAskWnd* pWnd = OpenWnd();
    ASSERT_NE(pWnd, nullptr);
    pWnd->MoveWindow(0, 0, 300, 160, TRUE);
    ScriptQueue({{1001, 1002}, {1003}}, {{2001}});
    pWnd->OnZNDataNotify(5, nullptr, TRUE);
    PumpUntilIdle();
    CColorSet* pColors = GetColorSetOf(pWnd);
    ASSERT_NE(pColors, nullptr);
    const auto color = [pColors](int nSlot) { return pColors->GetColor(nSlot); };
    // Slot 20 is the colour expected where no frame is drawn. If the frame or title colour
    // equalled it, the pixel checks could not tell drawn from undrawn.
    ASSERT_NE(color(70), color(20));
    ASSERT_NE(color(365), color(20));
    CClientDC screen(pWnd);
    CDC dc;
    CBitmap bitmap;
    // The bitmap is made compatible with the window's DC because a fresh memory DC holds a
    // monochrome bitmap, and one modelled on that would lose the colours.
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen) && bitmap.CreateCompatibleBitmap(&screen, 300, 160));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    pWnd->Print(&dc, 1);
    CRect rcLeftTitle;
    CRect rcRightTitle;
    pWnd->CalcTitleRects(&dc, &rcLeftTitle, &rcRightTitle);
    CRect rcLeftPrice;
    CRect rcRightPrice;
    pWnd->CalcPriceRects(&dc, &rcLeftPrice, &rcRightPrice);
    // Right and bottom edges lie one past the last pixel, so right - 2 is the second-last column.
    // In the 300 by 160 window, x 299 and y 159 are the outermost pixels.
    const struct {
        const char* pszWhere;
        CPoint point;
        COLORREF crExpected;
    } cases[] = {
        {"left title", {rcLeftTitle.left + 1, rcLeftTitle.top + 1}, color(365)},
        {"right title", {rcRightTitle.right - 2, rcRightTitle.top + 1}, color(366)},
        {"best bid", {rcLeftPrice.left + 1, rcLeftPrice.bottom - 1}, color(367)},
        {"best ask", {rcRightPrice.right - 2, rcRightPrice.bottom - 1}, color(368)},
        {"left frame", {0, 80}, color(70)},
        {"top frame", {150, 0}, color(70)},
        {"right frame", {299, 80}, color(70)},
        {"no bottom edge", {150, 159}, color(20)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(dc.GetPixel(c.point.x, c.point.y), c.crExpected) << c.pszWhere;
    // The bitmap is destroyed before dc, so it must be deselected first.
    dc.SelectObject(pOld);
    EXPECT_EQ(pWnd->GetLevelCount(0, 0), 1);
    pWnd->Invalidate();
    pWnd->UpdateWindow();
    SaveWindowPng(pWnd->GetSafeHwnd(), "tick/hk-bidask-ladder");
}

} // namespace
