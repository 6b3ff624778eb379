/*
 * Opens the best bid and ask board in a test pane over the simulated market and checks which board
 * it shows, how it scrolls and which level it marks. The fixture logs in, opens the future and
 * advances the market until the tenth level is there, since the scrolling and marker tests need a
 * full book. Expected values come from the same key the board reads, so they hold for whatever
 * prices the market produces. Settings changed by the board are read back from the pane.
 */
#include "panes/level2/TickBestBuySellExWnd.h"

#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "tests/panes/level2/Level2BoardDesktop.h"

#include <gtest/gtest.h>

namespace {

class TickBestBuySellExWndTest : public CLevel2BoardDesktop {
protected:
    // The entitled future's board, its ten levels in.
    CTickBestBuySellExWnd* OpenBoard(int cx, int cy)
    {
        LogIn();
        auto* pWnd = Open<CTickBestBuySellExWnd>(kLevel2Future, cx, cy);
        if (pWnd == nullptr)
            return nullptr;
        // Field 235 is the last level to wait for. After three tries the board is returned anyway,
        // so a test that needs the level has to check it.
        for (int i = 0; i < 3 && pWnd->GetStockKey()->GetField(235) == MU_NOVALUE; ++i) {
            ZNSimAdvance(5000);
            Deliver();
        }
        pWnd->OnWindowStatus(TRUE);
        return pWnd;
    }
    SCROLLINFO Bar(CTickBestBuySellExWnd* pWnd)
    {
        SCROLLINFO info = {};
        info.cbSize = sizeof(info);
        pWnd->GetScrollBar().GetScrollInfo(&info, SIF_ALL);
        return info;
    }
};

} // namespace

TEST_F(TickBestBuySellExWndTest, TheBoardFollowsTheSymbolAndTheLevel2Entitlement)
{
    // The future stands here twice, kind 2 before the login and 3 after it. The row without a
    // login must come first, because the loop has no step of its own that logs out.
    struct Case {
        const char* pszSymbol;
        BOOL bLoggedIn;
        int nKind;
    } cases[] = {{"2330.TW", FALSE, 1}, {"0700.HK", FALSE, 2}, {kLevel2Future, FALSE, 2}, {kLevel2Future, TRUE, 3},
        {"TSE.TW", FALSE, 0}};
    for (const Case& c : cases) {
        if (c.bLoggedIn)
            LogIn();
        auto* pWnd = Open<CTickBestBuySellExWnd>(c.pszSymbol);
        ASSERT_NE(pWnd, nullptr) << c.pszSymbol;
        EXPECT_EQ(pWnd->GetShownKind(), c.nKind) << c.pszSymbol << " logged in " << c.bLoggedIn;
        EXPECT_EQ(pWnd->GetLayoutButton().IsWindowVisible() != FALSE, c.nKind == 3) << c.pszSymbol;
        Close();
    }
}

TEST_F(TickBestBuySellExWndTest, TheStackedBoardScrollsItsTwentyTwoRowsAndTheButtonSwitchesLayout)
{
    CTickBestBuySellExWnd* pWnd = OpenBoard(360, 600);
    ASSERT_NE(pWnd, nullptr);
    ASSERT_EQ(pWnd->GetShownKind(), BBSEX_STACKED);
    ASSERT_NE(pWnd->GetStockKey()->GetField(235), MU_NOVALUE) << "the tenth bid level";
    int h = 0;
    CRect rcContent;
    {
        CClientDC dc(pWnd);
        h = pWnd->GetRowHeight(&dc);
        rcContent = pWnd->CalcContentRect(&dc);
    }
    ASSERT_GT(h, 0);
    // Ten rows fit: a range of 22 rows with a page of ten, the last position 12.
    pWnd->MoveWindow(0, 0, 360, rcContent.top + 10 * h + 16 + h / 2);
    // Rows count from 0, so 22 rows give a maximum of 21, and the last position is 21 - 10 + 1 =
    // 12. The half row added to the height must not count towards the page.
    SCROLLINFO info = Bar(pWnd);
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 21);
    EXPECT_EQ(info.nPage, 10u);
    for (int i = 0; i < 5; ++i)
        pWnd->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(Bar(pWnd).nPos, 12);
    // The high word of the parameter is the thumb position, here 0, so the picture starts at the
    // first row again.
    pWnd->SendMessage(WM_VSCROLL, SB_THUMBPOSITION, 0);
    pWnd->Invalidate();
    pWnd->UpdateWindow();
    SaveWindowPng(pWnd->GetSafeHwnd(), "level2/best-bidask-ex-stacked");

    // All rows fit: the bar stays, without a range.
    pWnd->MoveWindow(0, 0, 360, 900);
    EXPECT_EQ(Bar(pWnd).fMask, 0u);
    EXPECT_TRUE(pWnd->GetScrollBar().IsWindowVisible());

    pWnd->SendMessage(WM_COMMAND, BBSEX_BUTTON_ID, 0);
    EXPECT_EQ(pWnd->GetLayoutChoice(), BBSEX_SIDE_BY_SIDE);
    EXPECT_EQ(pWnd->GetShownKind(), BBSEX_SIDE_BY_SIDE);
    EXPECT_EQ(m_pPane->m_data.GetBestBuySellQdtType(), BBSEX_SIDE_BY_SIDE) << "kept in the pane's settings";
    EXPECT_EQ(pWnd->GetLayoutButton().GetCheck(), 0);
    // The pane grows along with its child, which would otherwise be clipped to the old width in
    // the picture.
    m_pPane->MoveWindow(0, 0, 520, 360);
    pWnd->MoveWindow(0, 0, 520, 360);
    pWnd->Invalidate();
    pWnd->UpdateWindow();
    SaveWindowPng(pWnd->GetSafeHwnd(), "level2/best-bidask-ex-side");
    const auto& areas = pWnd->GetFieldAreas();
    for (int nField : {235, 245, 251, 260})
        EXPECT_TRUE(std::any_of(areas.begin(), areas.end(), [&](const auto& a) { return a.second == nField; }))
            << nField;
}

// The stand-in's extra quote is a side's heaviest level: a diamond beside that level.
TEST_F(TickBestBuySellExWndTest, TheExtraQuoteAtALevelMarksThatLevel)
{
    CTickBestBuySellExWnd* pWnd = OpenBoard(360, 600);
    ASSERT_NE(pWnd, nullptr);
    CStockKey* pKey = pWnd->GetStockKey();
    for (int nSide : {17, 27}) {
        int nHeaviest = -1;
        int nVolume = 0;
        for (int i = 0; i < 10; ++i) {
            // The ten volumes of a side lie in two runs of fields. For side 17, levels 0 to 4 are
            // 22 to 26 and levels 5 to 9 are 236 to 240; for side 27 they are 32 to 36 and 246 to
            // 250.
            const int nField = (i < 5 ? nSide + 5 + i : (nSide == 17 ? 236 : 246) + i - 5);
            // The comparison is strict, so of two equal volumes the level nearer the top counts as
            // the heaviest.
            if (pKey->GetField(nField) != MU_NOVALUE && pKey->GetField(nField) > nVolume) {
                nVolume = pKey->GetField(nField);
                nHeaviest = i;
            }
        }
        ASSERT_GE(nHeaviest, 0) << nSide;
        int nLevel = -1;
        EXPECT_EQ(pWnd->GetMarkerKind(nSide, &nLevel), 5) << nSide;
        EXPECT_EQ(nLevel, nHeaviest) << nSide;
    }
}
