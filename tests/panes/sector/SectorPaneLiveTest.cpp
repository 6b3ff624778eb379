/*
 * Drives an open sector pane with trades, refreshes, hiding and changed settings, then reads what
 * its grid, title and layout show. Trades travel through the fixture's hub as window messages, and
 * the flashes they cause are counted from the marks in the grid's row records. The layout and
 * settings tests change the pane's own m_data or hand it a modified copy. Each test opens its pane
 * first, since keys, rows and child windows are read from it.
 */
#include "tests/panes/sector/SectorPaneFixture.h"

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/sector/SectorFontMetrics.h"
#include "tests/panes/quote/TradeRecord.h"

class SectorPaneLiveTest : public CSectorPaneFixture {
protected:
    // A trade a step above the key's last, through the hub as the library sends it.
    void Trade(CStockKey* pKey)
    {
        CString strID;
        pKey->GetID(strID, 0);
        // The last price is passed on in steps of a hundredth of the scale: with a scale of 10000
        // and a last of 1230000, nStep is 100 and the record gets 12300 + 5. A scale below 100
        // would make nStep 0.
        const int nStep = pKey->GetScale() / 100;
        ZNSymbolNotify record = zultest::TradeRecord(strID, pKey->GetField(MU_FIELD_LAST) / nStep + 5);
        // Sent rather than posted, because record is a local and the message carries only its
        // address.
        m_hub.SendMessage(WM_ZUL_QUOTEDATA, ZNS_SymbolTick, reinterpret_cast<LPARAM>(&record));
    }
    static int ActiveMarks(const CSectorStockGrid& grid, int nRow)
    {
        int nMarks = 0;
        // nRow must be an existing row, as its record is dereferenced at once.
        for (const CSectorUpdateMark& mark : grid.GetRowRecord(nRow)->marks)
            nMarks += mark.bActive ? 1 : 0;
        return nMarks;
    }
};

TEST_F(SectorPaneLiveTest, AMemberTradeFlashesOnlyItsRow)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    Trade(pPane->GetRowStockKey(4));
    const CSectorStockGrid& grid = pPane->GetGrid();
    EXPECT_EQ(ActiveMarks(grid, 4), 10);
    // Rows 3 and 5 border the traded row, so a flash that spills over by one row shows up here.
    for (int nRow : {0, 3, 5, 6})
        EXPECT_EQ(ActiveMarks(grid, nRow), 0) << nRow;
}

TEST_F(SectorPaneLiveTest, ABaseTradeFlashesTheShareColumnsOfEveryRow)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    // The base index is not a row itself; its trade reaches the rows because their shares are
    // computed from it.
    Trade(pPane->GetBaseIndexKey(0));
    const CSectorStockGrid& grid = pPane->GetGrid();
    for (int nRow = 0; nRow < grid.GetRowCount(); ++nRow) {
        const CSectorGridRow* pRow = grid.GetRowRecord(nRow);
        // A trade is no quote of the day: the day before's share stays.
        EXPECT_TRUE(pRow->marks[6].bActive && pRow->marks[8].bActive) << nRow;
        // Mark 7 is the day before's share and mark 2 the row's own last price, which a base trade
        // leaves alone.
        EXPECT_FALSE(pRow->marks[7].bActive || pRow->marks[2].bActive) << nRow;
    }
}

TEST_F(SectorPaneLiveTest, ARefreshKeepsTheTopRow)
{
    // At a height of 150 not all seven sectors fit, so the grid has somewhere to scroll.
    CTestSectorPane* pPane = Open("1", "1,1", 800, 150, 1);
    ASSERT_NE(pPane, nullptr);
    pPane->GetGrid().SetTopRow(2);
    pPane->SendMessage(WM_MU_REFRESH, 0, 0);
    EXPECT_EQ(pPane->GetGrid().GetTopRow(), 2);
    // Records count from the start of the list, not from the top row, so record 0 is still the
    // first sector.
    EXPECT_EQ(pPane->GetGrid().GetRowRecord(0)->strName, "水泥類指數");
}

TEST_F(SectorPaneLiveTest, AHiddenPaneRebuildsWhenShown)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    pPane->ShowWindow(SW_HIDE);
    pPane->SetPaneActive(FALSE);
    EXPECT_EQ(pPane->GetBaseIndexKey(0), nullptr);
    pPane->m_data.SetGroupIdx("3");
    pPane->m_data.SetGroupSubIdx("3,1");
    // While the pane is inactive the group change must not rebuild it: the title stays that of the
    // old group until the pane is shown and activated.
    pPane->SendMessage(WM_ZUL_QUOTEDATA, ZNS_GroupChange, 0);
    EXPECT_EQ(pPane->GetTitleText(), "台股上市類股");
    pPane->ShowWindow(SW_SHOW);
    pPane->SetPaneActive(TRUE);
    EXPECT_EQ(pPane->GetTitleText(), "港股恒生分類指數");
    ASSERT_NE(pPane->GetBaseIndexKey(0), nullptr);
}

TEST_F(SectorPaneLiveTest, TheLayoutSharesTheHeightAsTheSettingsSay)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const auto rectOf = [pPane](CWnd& child) { return ChildRect(pPane, child); };
    const int nTitle = pPane->GetTitleHeight();
    const int h = SectorFont::TextSize(NULL, pPane->m_data.GetLargerFont(0), "國").cy;
    EXPECT_EQ(nTitle, h + h / 2);
    EXPECT_EQ(rectOf(pPane->GetTabCtrl()).Height(), SECTOR_TAB_HEIGHT);
    EXPECT_TRUE(pPane->GetSummary().IsWindowVisible());
    const int F = SectorFont::Height(pPane->m_data.GetFont(0));
    const int nLeast = pPane->GetGrid().GetMinHeight() + nTitle;
    // Six text lines or fewer under the grid's least height: the grid takes it all.
    pPane->RecalcLayout(800, nLeast + 6 * F + SECTOR_TAB_HEIGHT);
    EXPECT_FALSE(pPane->GetSummary().IsWindowVisible());
    EXPECT_FALSE(pPane->GetTabCtrl().IsWindowVisible());
    pPane->RecalcLayout(800, nLeast + 6 * F + 1 + SECTOR_TAB_HEIGHT);
    EXPECT_TRUE(pPane->GetSummary().IsWindowVisible());
    EXPECT_EQ(rectOf(pPane->GetSummary()).Height(), 6 * F + 1);
    EXPECT_EQ(rectOf(pPane->GetGrid()).top, nTitle);
    pPane->m_data.SetShowTitle(0);
    EXPECT_EQ(pPane->GetTitleHeight(), 0);
}

TEST_F(SectorPaneLiveTest, TheSettingsMoveThePaneToAnotherGroupAndLayout)
{
    CTestSectorPane* pPane = Open();
    ASSERT_NE(pPane, nullptr);
    const auto rectOf = [pPane](CWnd& child) { return ChildRect(pPane, child); };
    // Sorts first, so that the check of the sort type below proves the move to another group drops
    // the sort.
    pPane->OnHeaderClick(2);
    CSectorModeData changed;
    changed.CopyFrom(&pPane->m_data);
    changed.SetGroupIdx("3");
    changed.SetGroupSubIdx("3,1");
    changed.SetLayout(1);
    ASSERT_TRUE(pPane->ApplySettings(&pPane->m_data, &changed));
    EXPECT_EQ(Symbols(pPane), "HSF.HK,HSP.HK,HSC.HK");
    EXPECT_EQ(pPane->m_data.GetSortType(), 0);
    EXPECT_EQ(pPane->GetGrid().GetColumnCount(), 10);
    EXPECT_TRUE(rectOf(pPane->GetSummary()).IsRectEmpty());
    pPane->Invalidate();
    pPane->UpdateWindow();
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/sector/sector-hk-layout1");
}
