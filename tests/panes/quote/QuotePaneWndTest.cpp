#include "tests/panes/quote/QuotePaneFixture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

class QuotePaneWndTest : public CQuotePaneFixture {};

} // namespace

TEST(QuotePaneScrollTest, PagesWrapOnlyInCycleMode)
{
    // 25 rows (last 24), 10 rows a screen.
    struct Case {
        UINT nCode;
        int nStart;
        BOOL bCycle;
        int nExpected;
    } cases[] = {
        {SB_PAGEDOWN, 0, TRUE, 10},
        {SB_PAGEDOWN, 10, TRUE, 15},
        {SB_PAGEDOWN, 15, TRUE, 0},
        {SB_PAGEDOWN, 15, FALSE, 15},
        {SB_LINEDOWN, 15, FALSE, 15},
        {SB_LINEDOWN, 14, FALSE, 15},
        {SB_LINEUP, 0, FALSE, 0},
        {SB_PAGEUP, 4, FALSE, 0},
        {SB_PAGEUP, 15, FALSE, 5},
        {SB_THUMBPOSITION, 3, FALSE, 7},
        {SB_ENDSCROLL, 3, FALSE, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CQuotePaneWnd::ScrollTarget(c.nCode, c.nStart, 10, 24, c.bCycle, 7), c.nExpected)
            << c.nCode << " from " << c.nStart;
}

TEST_F(QuotePaneWndTest, TheQuoteModeShowsTheQuotePaneWithItsTileMatrix)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(4), RUNTIME_CLASS(CQuotePaneWnd));
    ASSERT_NE(Open(kTwice, 2, 3), nullptr);
    for (int nID = QUOTE_GRID_ID_BASE; nID <= QUOTE_GRID_ID_BASE + 5; ++nID)
        EXPECT_NE(::GetDlgItem(m_pPane->GetSafeHwnd(), nID), nullptr) << nID;
    EXPECT_EQ(::GetDlgItem(m_pPane->GetSafeHwnd(), QUOTE_GRID_ID_BASE + 6), nullptr);
    EXPECT_EQ(m_pPane->GetRows().size(), 4u);
    // A list of explicit codes has no top bar.
    EXPECT_EQ(m_pPane->GetTopBarHeight(), 0);
    CListID id;
    id.SetData(1, "Mine", 0);
    m_pPane->m_data.SetListID(id);
    EXPECT_GT(m_pPane->GetTopBarHeight(), 0);
    m_pPane->m_data.m_nShowTitle = 0;
    EXPECT_EQ(m_pPane->GetTopBarHeight(), 0);
}

TEST_F(QuotePaneWndTest, ThreeScreensOfRowsAreSubscribedAroundTheScreen)
{
    // Three tiles of four rows: twelve rows a screen.
    ASSERT_NE(Open(kForty, 3, 1), nullptr);
    ASSERT_EQ(m_pPane->GetRowsPerScreen(), 12);
    ZNSymbolNotify first = zultest::TradeRecord("2330.TW", 1);
    ZNSymbolNotify last = zultest::TradeRecord("4938.TW", 1);
    EXPECT_NE(SendToPane(ZNS_SymbolChange, &first), 0);
    EXPECT_EQ(SendToPane(ZNS_SymbolChange, &last), 0);
    m_pPane->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    m_pPane->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_EQ(m_pPane->m_data.m_nScreenStart, 24);
    EXPECT_EQ(m_pPane->GetGrid(1)->GetTopRow(), 28);
    EXPECT_EQ(SendToPane(ZNS_SymbolChange, &first), 0);
    EXPECT_NE(SendToPane(ZNS_SymbolChange, &last), 0);
    // Hidden, the pane subscribes nothing.
    m_pPane->SetPaneActive(FALSE);
    EXPECT_EQ(SendToPane(ZNS_SymbolChange, &last), 0);
}

TEST_F(QuotePaneWndTest, ATradeRedrawsOnlyTheCellsItChangedInEveryRowOfTheSymbol)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    HWND hGrid = ::GetDlgItem(m_pPane->GetSafeHwnd(), QUOTE_GRID_ID_BASE);
    Mark(hGrid);
    SendTrade("2317.TW");
    // Columns: code, name, last, change, change %, volume.
    const std::vector<std::string> redrawn = Redrawn(hGrid, 4, 6);
    EXPECT_EQ(redrawn[0], "......");
    EXPECT_EQ(redrawn[1][0], '.');
    EXPECT_EQ(redrawn[1][1], '.');
    EXPECT_EQ(redrawn[1][2], 'x');
    EXPECT_EQ(redrawn[2], "......");
    Mark(hGrid);
    SendTrade("2330.TW");
    const std::vector<std::string> twice = Redrawn(hGrid, 4, 6);
    EXPECT_EQ(twice[0].substr(0, 3), "..x");
    EXPECT_EQ(twice[1], "......");
    EXPECT_EQ(twice[2].substr(0, 3), "..x");
    EXPECT_EQ(twice[3], "......");
}

TEST_F(QuotePaneWndTest, ARowOffTheScreenRedrawsNothing)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    HWND hGrid = ::GetDlgItem(m_pPane->GetSafeHwnd(), QUOTE_GRID_ID_BASE);
    const int nRows = m_pPane->GetRowsPerScreen();
    ASSERT_LT(nRows, 30);
    Mark(hGrid);
    SendTrade("3008.TW");
    for (const std::string& row : Redrawn(hGrid, nRows, 6))
        EXPECT_EQ(row, "......");
}

TEST_F(QuotePaneWndTest, AHiddenPaneOnlyMarksItselfForAnUpdateWhenShown)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    const short record[40] = {};
    m_pPane->SetPaneActive(FALSE);
    for (int nKind : {ZNS_ExchChange, ZNS_GropTypeChange, ZNS_GroupChange}) {
        m_pPane->SetDirty(FALSE);
        SendToPane(nKind, record);
        EXPECT_TRUE(m_pPane->IsDirty()) << nKind;
    }
    m_pPane->SetPaneActive(TRUE);
    EXPECT_FALSE(m_pPane->IsDirty());
    EXPECT_EQ(m_pPane->GetRows().size(), 4u);
    // Shown, a group change for another list is no change.
    SendToPane(ZNS_GropTypeChange, record);
    EXPECT_FALSE(m_pPane->IsDirty());
}

TEST_F(QuotePaneWndTest, OnlyTheRunningJobsStatusMovesTheProgressState)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    // Without a job, a record with no job id is nobody's.
    const ZNBackProcStatus none {200, 10, 0, 0};
    SendToPane(ZNS_BackProcStatus, &none);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_IDLE);
    TakeServerRecords();
    m_pPane->SortByField(48, TRUE);
    const int nJob = m_pPane->GetBackProcJob();
    ASSERT_GT(nJob, 0);
    const ZNBackProcStatus other {200, 10, nJob + 1, 0};
    SendToPane(ZNS_BackProcStatus, &other);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_IDLE);
    const ZNBackProcStatus running {200, 10, nJob, 0};
    SendToPane(ZNS_BackProcStatus, &running);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_SHOWN);
    SendToPane(ZNS_BackProcStatus, &other);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_SHOWN);
    const ZNBackProcStatus finished {200, 200, nJob, 1};
    SendToPane(ZNS_BackProcStatus, &finished);
    EXPECT_EQ(CQuotePaneWnd::GetBackProcState(), QUOTE_BACKPROC_IDLE);
    EXPECT_EQ(m_pPane->GetBackProcJob(), 0);
}

TEST_F(QuotePaneWndTest, MembershipIsAskedFromAnotherThreadWhileTheListIsReplaced)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    std::atomic<bool> bStop {false};
    std::atomic<int> nAnswers {0};
    std::thread reader([&] {
        while (!bStop) {
            m_pPane->IsSymbolInList("2317.TW");
            ++nAnswers;
        }
    });
    // The list is replaced only once the reader is reading.
    while (nAnswers == 0)
        std::this_thread::yield();
    for (int i = 0; i < 20; ++i) {
        CListID id;
        id.SetData(5, i % 2 == 0 ? "2317.TW" : kTwice, 0);
        m_pPane->m_data.SetListID(id);
        m_pPane->InitialUpdate();
    }
    bStop = true;
    reader.join();
    EXPECT_TRUE(m_pPane->IsSymbolInList("2317.TW"));
    EXPECT_FALSE(m_pPane->IsSymbolInList("2331.TW"));
}

TEST_F(QuotePaneWndTest, TilesShowConsecutiveBlocksOfRows)
{
    ASSERT_NE(Open(kForty, 2, 2), nullptr);
    const int nPerTile = m_pPane->GetRowsPerTile();
    ASSERT_GT(nPerTile, 0);
    m_pPane->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_pPane->GetGrid(i)->GetTopRow(), 1 + i * nPerTile) << i;
    m_pPane->SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    PumpUntilIdle();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/quote-pane");
}

TEST_F(QuotePaneWndTest, APrintedPaneShowsItsTilesAsTheScreenDoes)
{
    ASSERT_NE(Open(kForty, 1, 2), nullptr);
    CClientDC screen(m_pPane);
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, 600, 300));
    CBitmap* pOld = dc.SelectObject(&bitmap);
    dc.FillSolidRect(0, 0, 600, 300, kMarker);
    m_pPane->PrintAt(&dc, 1, 0, CRect(0, 0, 600, 300), 0, 0);
    int nCompared = 0;
    int nDiffering = 0;
    // The tiles and the scroll bar.
    std::vector<HWND> children = {m_pPane->GetGrid(0)->GetSafeHwnd(), m_pPane->GetGrid(1)->GetSafeHwnd(),
        ::GetDlgItem(m_pPane->GetSafeHwnd(), QUOTE_SCROLLBAR_ID)};
    for (HWND hChild : children) {
        ASSERT_TRUE(::IsWindowVisible(hChild));
        CRect rect;
        ::GetWindowRect(hChild, &rect);
        m_pPane->ScreenToClient(&rect);
        ASSERT_GT(rect.Width(), 0);
        HDC hDC = ::GetDC(hChild);
        for (int y = 0; y < rect.Height(); y += 5) {
            for (int x = 0; x < rect.Width(); x += 5) {
                ++nCompared;
                nDiffering += ::GetPixel(hDC, x, y) != dc.GetPixel(rect.left + x, rect.top + y);
            }
        }
        ::ReleaseDC(hChild, hDC);
    }
    dc.SelectObject(pOld);
    EXPECT_GT(nCompared, 1000);
    EXPECT_EQ(nDiffering, 0);
}

TEST_F(QuotePaneWndTest, AColumnWidensOnTheWidthTimerWhenATradeOutgrowsIt)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    auto tick = [&] {
        for (int i = 0; i < 3; ++i)
            m_pPane->SendMessage(WM_TIMER, QUOTE_TIMER_WIDTHS, 0);
    };
    tick();
    ASSERT_GT(m_pPane->m_data.m_arrColumnWidth.size(), 2u);
    const UINT nBefore = m_pPane->m_data.m_arrColumnWidth[2];
    // Ten thousand times the price: the last's text grows by four digits.
    SendTrade("2317.TW", 100000000);
    tick();
    EXPECT_GT(m_pPane->m_data.m_arrColumnWidth[2], nBefore);
}

// The loaded texts widen a fitted column by its last title row's field, and
// never narrow one.
TEST_F(QuotePaneWndTest, LoadedTextsWidenAFittedColumnByItsLastTitleRow)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CMUTitle title("T_ROWS", "rows", 0, FALSE);
    title.AddTitleField({{1, -1, -1}});
    title.AddTitleField({{2, -1, -1}});
    title.AddTitleField({{48, -1, 38}});
    ASSERT_TRUE(m_hub.GetTitleMgr()->AddNewTitle(&title));
    m_pPane->m_data.m_strTitleListID = "T_ROWS";
    m_pPane->InitialUpdate();
    PumpUntilIdle();
    const std::vector<UINT> fitted = m_pPane->m_data.m_arrColumnWidth;
    ASSERT_EQ(fitted.size(), 3u);
    const CString strLong = "-123456789.99";
    const UINT nLong = static_cast<UINT>(m_pPane->FieldTextWidth(38, strLong, FALSE));
    ASSERT_GT(nLong, fitted[2]);
    struct Case {
        const char* pszWhat;
        std::vector<UINT> widths;
        std::vector<std::pair<int, CString>> texts;
        std::vector<UINT> after;
    };
    const Case cases[] = {
        {"the last row's text", fitted, {{38, strLong}}, {fitted[0], fitted[1], nLong}},
        {"a first row's text", fitted, {{48, strLong}}, fitted},
        {"a shorter text", {fitted[0], fitted[1], nLong + 5}, {{38, "1"}}, {fitted[0], fitted[1], nLong + 5}},
        {"no text", fitted, {}, fitted},
        {"unfitted first column", {0, fitted[1], fitted[2]}, {{38, strLong}}, {0, fitted[1], fitted[2]}},
        {"no width for the last column", {fitted[0], fitted[1]}, {{38, strLong}}, {fitted[0], fitted[1]}},
    };
    for (const Case& c : cases) {
        m_pPane->m_data.m_arrColumnWidth = c.widths;
        CFieldTextCache texts;
        for (const auto& [nField, strText] : c.texts)
            texts.SetText(nField, strText);
        EXPECT_EQ(m_pPane->GrowColumnsFromCache(&texts), c.after != c.widths) << c.pszWhat;
        EXPECT_EQ(m_pPane->m_data.m_arrColumnWidth, c.after) << c.pszWhat;
        if (c.after != c.widths) {
            EXPECT_EQ(m_pPane->GetGrid(0)->GetColumn(2)->nWidth, static_cast<int>(c.after[2])) << c.pszWhat;
        }
    }
}

// The top bar over the directory's groups: the group combo lists the groups
// the settings select, the list combo the chosen group's sub-groups, and a
// pick in either shows that list.
TEST_F(QuotePaneWndTest, TheTopBarsCombosChooseTheGroupAndTheList)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CQuoteModeData& data = m_pPane->m_data;
    data.m_arrGroupType = {2, 2, 1};
    data.m_arrGroupID = {"TWSE", "TPEx", "1"};
    data.SetListID(CListID(2, "TWSE"));
    // Without selected groups only the list combo shows, at the left edge.
    m_pPane->InitialUpdate();
    PumpUntilIdle();
    auto placeOf = [this](CWnd& combo) {
        CRect rect;
        combo.GetWindowRect(&rect);
        m_pPane->ScreenToClient(&rect);
        return rect;
    };
    EXPECT_FALSE(m_pPane->GetGroupCombo().IsWindowVisible());
    EXPECT_TRUE(m_pPane->GetListCombo().IsWindowVisible());
    EXPECT_EQ(placeOf(m_pPane->GetListCombo()).left, 0);

    data.m_arrSelectedGroup = {0, 1, 2, 7};
    m_pPane->InitialUpdate();
    PumpUntilIdle();
    CMUCustomizeComboBox& groups = m_pPane->GetGroupCombo();
    CMUCustomizeComboBox& lists = m_pPane->GetListCombo();
    ASSERT_GE(groups.GetCount(), 2);
    EXPECT_EQ(groups.GetCurSel(), 0);
    EXPECT_TRUE(groups.IsWindowVisible());
    EXPECT_EQ(placeOf(lists).left, 156);
    EXPECT_GT(m_pPane->GetTopBarHeight(), 0);
    const CRect rcTitle = m_pPane->GetTitleLabelRect();
    EXPECT_EQ(rcTitle.right, 600 - 6);
    EXPECT_EQ(rcTitle.bottom, m_pPane->GetTopBarHeight());

    // A sub-group picked in the list combo becomes the pane's list.
    ASSERT_GE(lists.GetCount(), 2);
    CListID picked;
    ASSERT_TRUE(m_pPane->GetListItemList(1, &picked));
    EXPECT_EQ(picked.GetType(), 2);
    EXPECT_EQ(picked.GetID().Find("TWSE,"), 0);
    lists.SetCurSel(1);
    m_pPane->SendMessage(WM_COMMAND, MAKEWPARAM(QUOTE_LIST_COMBO_ID, CBN_SELENDOK),
        reinterpret_cast<LPARAM>(lists.GetSafeHwnd()));
    EXPECT_TRUE(*data.GetListID(0) == picked);
    EXPECT_EQ(lists.GetCurSel(), 1);
    EXPECT_GT(m_pPane->GetSymbolRowCount(), 0);

    // The second group shows its first sub-group.
    groups.SetCurSel(1);
    m_pPane->SendMessage(WM_COMMAND, MAKEWPARAM(QUOTE_GROUP_COMBO_ID, CBN_SELENDOK),
        reinterpret_cast<LPARAM>(groups.GetSafeHwnd()));
    EXPECT_EQ(data.GetListID(0)->GetID().Find("TPEx"), 0);
    EXPECT_EQ(groups.GetCurSel(), 1);
    m_pPane->UpdateWindow();
    SaveWindowPng(m_pPane->GetSafeHwnd(), "panes/quote-topbar");

    // A locked symbol keeps the list.
    data.m_nLockSymbol = 1;
    const CListID locked = *data.GetListID(0);
    m_pPane->ChooseList(CListID(2, "TWSE"));
    EXPECT_TRUE(*data.GetListID(0) == locked);
}

// Three tiles of four rows over forty symbols: the keys move the cursor and
// the screen follows it.
TEST_F(QuotePaneWndTest, TheCursorKeysMoveTheCursorRowAndTheScreenFollows)
{
    ASSERT_NE(Open(kForty, 3, 1), nullptr);
    ASSERT_EQ(m_pPane->GetRowsPerScreen(), 12);
    struct Step {
        UINT nKey;
        int nCursor;
        int nScreen;
    } steps[] = {
        {VK_UP, 0, 0},        // Up at 0 stays
        {VK_DOWN, 1, 0},
        {VK_RIGHT, 5, 0},     // the same row of the next tile
        {VK_RIGHT, 9, 0},
        {VK_RIGHT, 9, 0},     // no tile after the last
        {VK_LEFT, 5, 0},
        {VK_PRIOR, 0, 0},     // never above row 0
        {VK_NEXT, 12, 12},
        {VK_NEXT, 24, 24},
        {VK_NEXT, 36, 28},    // the last screen
        {VK_NEXT, 36, 28},    // Page Down on the last page does nothing
        {VK_DOWN, 37, 28},
        {VK_DOWN, 38, 28},
        {VK_DOWN, 39, 28},
        {VK_DOWN, 39, 28},    // Down at the end stays
        {VK_PRIOR, 27, 27},
        {VK_UP, 26, 26},      // one line up past the top of the screen
    };
    for (const Step& step : steps) {
        m_pPane->SendMessage(WM_KEYDOWN, step.nKey, 0);
        EXPECT_EQ(m_pPane->GetCurRow(), step.nCursor) << step.nKey << " to " << step.nCursor;
        EXPECT_EQ(m_pPane->m_data.m_nScreenStart, step.nScreen) << step.nKey << " to " << step.nCursor;
        EXPECT_EQ(m_pPane->GetFocusGrid(), (step.nCursor - step.nScreen) / 4);
    }
    EXPECT_EQ(m_pPane->m_data.m_strActiveSymbolID, m_pPane->GetRows()[26].strSymbol);
    // Outside a main window Enter opens nothing and the cursor stays.
    m_pPane->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_EQ(m_pPane->GetCurRow(), 26);
}

// A cursor the wheel left off the screen: Up or Down brings back its page
// (not the fewest rows), its tile holding it.
TEST_F(QuotePaneWndTest, AKeyOnACursorOffTheScreenBringsBackItsPage)
{
    ASSERT_NE(Open(kForty, 3, 1), nullptr);
    struct Case {
        int nCursor;
        UINT nKey;
        int nCursorAfter;
        int nScreen;
    } cases[] = {
        {5, VK_DOWN, 6, 0},
        {5, VK_UP, 4, 0},
        {13, VK_DOWN, 14, 12},
    };
    for (const Case& c : cases) {
        const int nOnScreen = c.nCursor % 12;
        m_pPane->m_data.m_nScreenStart = c.nCursor - nOnScreen;
        m_pPane->SelectCell(nOnScreen % 4, QUOTE_GRID_ID_BASE + static_cast<UINT>(nOnScreen / 4));
        ASSERT_EQ(m_pPane->GetCurRow(), c.nCursor);
        m_pPane->m_data.m_nScreenStart = 28;
        m_pPane->UpdateCursorTiles();
        ASSERT_EQ(m_pPane->GetFocusGrid(), -1);
        m_pPane->SendMessage(WM_KEYDOWN, c.nKey, 0);
        EXPECT_EQ(m_pPane->GetCurRow(), c.nCursorAfter) << c.nCursor << " key " << c.nKey;
        EXPECT_EQ(m_pPane->m_data.m_nScreenStart, c.nScreen) << c.nCursor << " key " << c.nKey;
        EXPECT_EQ(m_pPane->GetFocusGrid(), (c.nCursorAfter - c.nScreen) / 4);
        EXPECT_EQ(m_pPane->m_data.m_strActiveSymbolID, m_pPane->GetRows()[static_cast<size_t>(c.nCursorAfter)].strSymbol);
    }
}

// Two tile rows of three tiles: Left and Right step to the tile beside,
// Up and Down across a tile's edge go by the tile order.
TEST_F(QuotePaneWndTest, AcrossATileEdgeTheCursorFollowsTheTileOrder)
{
    ASSERT_NE(Open(kForty, 2, 3), nullptr);
    const int p = m_pPane->GetRowsPerTile();
    ASSERT_GT(p, 1);
    ASSERT_LE(5 * p, 40);
    struct Step {
        int nPaneOption;
        int nFrom;
        UINT nKey;
        int nCursor;
    } steps[] = {
        // Tiles down the columns (r + 2c): the one beside is two on.
        {0, 1, VK_RIGHT, 2 * p + 1},
        {0, 4 * p, VK_RIGHT, p},          // after the last column, the next tile row
        {0, p, VK_LEFT, 4 * p},
        {0, p - 1, VK_DOWN, p},           // on into the tile below
        {0, p, VK_UP, p - 1},
        // Tiles along the rows (c + 3r): the one beside is the next.
        {1, 1, VK_RIGHT, p + 1},
        {1, p - 1, VK_DOWN, 3 * p},       // the tile below, not the one beside
        {1, 4 * p - 1, VK_DOWN, p},       // after the bottom tile, the next tile column
        {1, p, VK_UP, 4 * p - 1},         // before the top tile, the previous column's bottom
        {1, 3 * p, VK_UP, p - 1},
    };
    for (const Step& step : steps) {
        m_pPane->m_data.m_nPaneOption = step.nPaneOption;
        m_pPane->SelectCell(step.nFrom % p, QUOTE_GRID_ID_BASE + static_cast<UINT>(step.nFrom / p));
        ASSERT_EQ(m_pPane->GetCurRow(), step.nFrom);
        m_pPane->SendMessage(WM_KEYDOWN, step.nKey, 0);
        EXPECT_EQ(m_pPane->GetCurRow(), step.nCursor)
            << "order " << step.nPaneOption << " from " << step.nFrom << " key " << step.nKey;
        EXPECT_EQ(m_pPane->m_data.m_nScreenStart, 0);
        EXPECT_EQ(m_pPane->GetFocusGrid(), step.nCursor / p);
    }
}

TEST_F(QuotePaneWndTest, TheCursorStartsOnTheSavedSymbolElseOnTheFirstRow)
{
    ASSERT_NE(Open(kForty, 3, 1), nullptr);
    const CString strSaved = m_pPane->GetRows()[25].strSymbol;
    m_pPane->m_data.m_strActiveSymbolID = strSaved;
    m_pPane->m_data.m_nScreenStart = 20;
    EXPECT_EQ(m_pPane->RestoreActiveRow(), 20);
    EXPECT_EQ(m_pPane->GetCurRow(), 25);

    // A symbol gone from the list: the first row, which the settings take.
    m_pPane->m_data.m_strActiveSymbolID = "9999.TW";
    EXPECT_EQ(m_pPane->RestoreActiveRow(), 0);
    EXPECT_EQ(m_pPane->GetCurRow(), 0);
    EXPECT_EQ(m_pPane->m_data.m_strActiveSymbolID, m_pPane->GetRows()[0].strSymbol);
}

// The page asks the pane for the cursor row's symbol, whether it takes one
// and whether a key is a drawing tool's.
TEST_F(QuotePaneWndTest, ThePageGetsTheCursorSymbolAndNeverTheKeysOfADrawingTool)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CString strID;
    EXPECT_FALSE(m_pPane->GetActiveSymbolID(NULL));
    m_pPane->SelectCell(1, QUOTE_GRID_ID_BASE);
    ASSERT_TRUE(m_pPane->GetActiveSymbolID(&strID));
    EXPECT_EQ(strID, "2317.TW");
    for (UINT nMessage : {WM_KEYDOWN, WM_KEYUP, WM_CHAR, WM_LBUTTONDOWN}) {
        MSG msg = {};
        msg.message = nMessage;
        msg.wParam = VK_DOWN;
        EXPECT_FALSE(m_pPane->WantKeyMessage(&msg)) << nMessage;
    }
    const CString strActive = m_pPane->m_data.m_strActiveSymbolID;
    CString strKnown = "2454.TW";
    CString strUnknown = "NOSUCH.TW";
    EXPECT_TRUE(m_pPane->AcceptSymbol(&strKnown));
    EXPECT_FALSE(m_pPane->AcceptSymbol(&strUnknown));
    // Only tested: the settings keep their active symbol.
    EXPECT_EQ(m_pPane->m_data.m_strActiveSymbolID, strActive);
    EXPECT_EQ(m_pPane->GetStyle() & WS_CLIPCHILDREN, static_cast<DWORD>(WS_CLIPCHILDREN));
}

// A caption's room: the sort arrow's one character only on the sort
// column, ten characters for the message column.
TEST_F(QuotePaneWndTest, OnlyTheSortColumnsCaptionMakesRoomForTheArrow)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48;79"), nullptr);
    CClientDC dc(NULL);
    CFont* pOld = dc.SelectObject(m_pPane->GetTextFont());
    const int c = dc.GetTextExtent("國").cx;
    dc.SelectObject(pOld);
    const int nLast = m_pPane->MeasureColumnWidth(0, 2);
    const int nChange = m_pPane->MeasureColumnWidth(0, 3);
    EXPECT_EQ(m_pPane->MeasureColumnWidth(0, 4), 10 * c);
    m_pPane->SortByField(48, TRUE);
    EXPECT_EQ(m_pPane->MeasureColumnWidth(0, 2), nLast + c);
    EXPECT_EQ(m_pPane->MeasureColumnWidth(0, 3), nChange);
    EXPECT_EQ(m_pPane->MeasureColumnWidth(0, 4), 10 * c);
}
