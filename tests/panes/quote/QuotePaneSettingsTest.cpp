/*
 * Checks how a quote pane sizes its columns and how it takes over changed settings. The widths
 * live in two places, the settings' m_arrColumnWidth and the columns of each tile, and most width
 * tests compare the two. A settings test copies the pane's data, alters the copy and passes the
 * live data and the copy to ApplySettings, then looks at what was rebuilt and what was left alone.
 * The timers are driven by sending their messages directly, so the tests decide when a width check
 * or a cue's expiry comes round.
 */
#include "tests/panes/quote/QuotePaneFixture.h"

#include "panes/signal/QuotePaneSignalDataMgr.h"
#include "quotedata/QuoteCellDraw.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// Helpers for reading a tile's width, stepping a timer and copying settings; the pane itself comes
// from the fixture.
class QuotePaneSettingsTest : public CQuotePaneFixture {
protected:
    // Sent, not posted, so the pane has handled the tick by the time this returns.
    void Tick(UINT_PTR nTimer)
    {
        m_pPane->SendMessage(WM_TIMER, nTimer, 0);
    }

    // Gives -1 for a column the tile doesn't have, so a missing one fails the comparison instead
    // of crashing the test.
    int GridWidth(int nGrid, int nCol)
    {
        const CTableColumn* pColumn = m_pPane->GetGrid(nGrid)->GetColumn(nCol);
        return pColumn != nullptr ? pColumn->nWidth : -1;
    }

    // Settings as the dialog hands them back: a copy of the pane's own.
    std::unique_ptr<CQuoteModeData> Copy()
    {
        // Edits to the copy stay out of the pane until ApplySettings compares it with the live
        // data.
        auto pCopy = std::make_unique<CQuoteModeData>();
        pCopy->CopyFrom(&m_pPane->m_data);
        return pCopy;
    }
};

// With no widths in the settings the pane turns automatic sizing on, measures the columns and
// writes the result both to the settings and to the tile.
TEST_F(QuotePaneSettingsTest, APageWithoutWidthsSizesItsColumnsToTheirTexts)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    const CQuoteModeData& data = m_pPane->m_data;
    EXPECT_EQ(data.m_bAutoColumnWidth, 1);
    ASSERT_EQ(data.m_arrColumnWidth.size(), 6u);
    for (int nCol = 0; nCol < 6; ++nCol) {
        EXPECT_GT(data.m_arrColumnWidth[static_cast<size_t>(nCol)], 10u) << nCol;
        EXPECT_EQ(GridWidth(0, nCol), static_cast<int>(data.m_arrColumnWidth[static_cast<size_t>(nCol)])) << nCol;
    }
}

// Built by hand instead of through Open, because the widths must be in the settings before the
// window is created and loaded.
TEST_F(QuotePaneSettingsTest, SavedWidthsAreKeptAndNoWidthCheckRuns)
{
    m_pPane = new CTestQuotePane;
    // One width for each of the six fields of the title below; they all differ, so that a shifted
    // column would show.
    m_pPane->m_data.m_arrColumnWidth = {40, 41, 42, 43, 44, 45};
    m_hub.GetTitleMgr()->AddNewTitle("T_TEST", "test", 0, "1;2;48;78;79;80");
    m_pPane->m_data.m_strTitleListID = "T_TEST";
    CListID id;
    id.SetData(5, kTwice, 0);
    m_pPane->m_data.SetListID(id);
    ASSERT_TRUE(m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 600, 300), CWnd::FromHandle(m_hParent), 1));
    m_pPane->InitialUpdate();
    EXPECT_EQ(m_pPane->m_data.m_bAutoColumnWidth, 0);
    EXPECT_EQ(m_pPane->m_data.m_arrColumnWidth, (std::vector<UINT>{40, 41, 42, 43, 44, 45}));
    // Index 3 holds 43: the tile took the saved list in its order.
    EXPECT_EQ(GridWidth(0, 3), 43);
}

// The room the tile's own drawing asks for each number cell on screen, and
// the column it is in: a cell narrower than that ends its text in "...".
struct CCellNeed {
    int nRow;
    int nCol;
    int nNeeded;
    // The column's present width, or -1 if the tile has no such column.
    int nWidth;
};

// Runs the pane's own cell drawing to ask for the room it needs, so the check follows the same
// rules as the screen and doesn't repeat them here.
std::vector<CCellNeed> CellNeeds(CQuotePaneWnd* pPane, int nColumns)
{
    std::vector<CCellNeed> needs;
    CQuoteGridWnd* pGrid = pPane->GetGrid(0);
    CClientDC dc(pGrid);
    // The measurement is made in the digit font, the one meant for number cells.
    CFont* pOld = dc.SelectObject(pPane->GetGridFont(TRUE));
    const std::vector<CQuoteRow>& rows = pPane->GetRows();
    // Stops at the first tile's last row or at the end of the list, whichever comes first.
    for (int nRow = 0; nRow < pPane->GetRowsPerTile() && nRow < static_cast<int>(rows.size()); ++nRow) {
        // Starts after the code and the name, which are not numbers.
        for (int nCol = 2; nCol < nColumns; ++nCol) {
            const CTableColumn* pColumn = pGrid->GetColumn(nCol);
            int nNeeded = 0;
            CQuoteCellArgs args;
            args.pWnd = pGrid;
            args.pDC = &dc;
            args.nField = pPane->HeaderField(nCol);
            // The item is the row's place in the list, which differs from nRow once the rows are
            // sorted.
            args.nItem = rows[static_cast<size_t>(nRow)].nIndex;
            args.pKey = pPane->GetRowKey(rows[static_cast<size_t>(nRow)].strSymbol);
            // Room to spare, so that the answer is not bounded by the cell.
            args.rcText = CRect(0, 0, 2000, 20);
            args.rcFill = args.rcText;
            args.nCol = nCol;
            args.nRow = nRow;
            args.pCells = pPane->GetCellMarks();
            // DrawQuoteCell hands the needed width back through this pointer.
            args.pNeedWidth = &nNeeded;
            DrawQuoteCell(args);
            needs.push_back({nRow, nCol, nNeeded, pColumn != nullptr ? pColumn->nWidth : -1});
        }
    }
    // The pane's font must not stay selected when the device context goes away.
    dc.SelectObject(pOld);
    return needs;
}

TEST_F(QuotePaneSettingsTest, MeasuredColumnsHoldEveryNumberAndItsMarks)
{
    // Code, name, last, change, change %, volume, bid and open: the price
    // marks and the change triangles sit beside their numbers.
    ASSERT_NE(Open(kForty, 1, 1, "1;2;48;78;79;80;49;51"), nullptr);
    // The first pass checks the widths measured on opening; the fit command at its end makes those
    // the second pass checks.
    for (const char* pszStep : {"measured", "fitted"}) {
        for (const CCellNeed& need : CellNeeds(m_pPane, 8))
            // The cell's text sits one pixel inside each border.
            EXPECT_LE(need.nNeeded, need.nWidth - 2)
                << pszStep << ": row " << need.nRow << " column " << need.nCol;
        // A cell needing 50 pixels passes in a column of 52 or more; the command then fits the
        // columns anew.
        m_pPane->SendMessage(WM_COMMAND, QUOTE_FIT_COLUMNS_ID, 0);
    }
}

// Follows the fit mode through its life: the command turns it on, scrolling keeps it up to date,
// and a dragged border ends it.
TEST_F(QuotePaneSettingsTest, FittedColumnsNarrowAndFollowNewRowsUntilABorderIsDragged)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    // A reference to the live settings, so later reads see what the pane has written since.
    std::vector<UINT>& widths = m_pPane->m_data.m_arrColumnWidth;
    // Plays the grid's notice of a dragged border: column 2, now 300 wide.
    NotifyFromGrid(TABLE_NOTIFY_COLUMNWIDTH, 2, 300);
    ASSERT_EQ(GridWidth(0, 2), 300);
    m_pPane->SendMessage(WM_COMMAND, QUOTE_FIT_COLUMNS_ID, 0);
    EXPECT_TRUE(m_pPane->IsAutoFitColumns());
    EXPECT_LT(widths[2], 300u) << "the fit may narrow";
    EXPECT_EQ(GridWidth(0, 2), static_cast<int>(widths[2]));

    // A narrowed column widens again when the next rows are subscribed.
    widths[2] = 12;
    // The settings and the tile are narrowed together; setting only one would leave them at odds
    // before the scroll.
    m_pPane->GetGrid(0)->SetColumnWidth(2, 12, FALSE);
    m_pPane->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    EXPECT_GT(widths[2], 12u);
    EXPECT_EQ(GridWidth(0, 2), static_cast<int>(widths[2]));

    // The same notice as a user's drag: from here on the pane must not move the column again, even
    // with new rows.
    NotifyFromGrid(TABLE_NOTIFY_COLUMNWIDTH, 2, 12);
    EXPECT_FALSE(m_pPane->IsAutoFitColumns());
    m_pPane->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    EXPECT_EQ(widths[2], 12u) << "a dragged border stays";
}

// A trade only marks a check as due; the measuring waits for a tick whose count divides by three.
// The count starts at 2, so the first tick is number 3 and measures, 4 and 5 pass, and 6 measures
// again.
TEST_F(QuotePaneSettingsTest, TheWidthTimerMeasuresOnEveryThirdTickOnly)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    std::vector<UINT>& widths = m_pPane->m_data.m_arrColumnWidth;
    // A narrowed last-price column must widen again to fit its text.
    widths[2] = 12;
    m_pPane->GetGrid(0)->SetColumnWidth(2, 12, FALSE);
    SendTrade("2330.TW");
    EXPECT_TRUE(m_pPane->IsWidthCheckDue());
    Tick(QUOTE_TIMER_WIDTHS);
    EXPECT_FALSE(m_pPane->IsWidthCheckDue()) << "the counter starts at 2";
    EXPECT_GT(widths[2], 12u);
    EXPECT_EQ(GridWidth(0, 2), static_cast<int>(widths[2]));

    widths[2] = 12;
    m_pPane->GetGrid(0)->SetColumnWidth(2, 12, FALSE);
    // A large step makes the text itself longer, so this check also covers growth and not just the
    // narrowed column.
    SendTrade("2330.TW", 100000);
    ASSERT_TRUE(m_pPane->IsWidthCheckDue());
    Tick(QUOTE_TIMER_WIDTHS);
    Tick(QUOTE_TIMER_WIDTHS);
    EXPECT_TRUE(m_pPane->IsWidthCheckDue()) << "ticks 4 and 5 wait";
    EXPECT_EQ(widths[2], 12u);
    Tick(QUOTE_TIMER_WIDTHS);
    EXPECT_FALSE(m_pPane->IsWidthCheckDue());
    EXPECT_GT(widths[2], 12u) << "the grown text widened its column";
    EXPECT_EQ(GridWidth(0, 2), static_cast<int>(widths[2]));
}

// A paused pane neither counts the tick nor drops the due check, so the measuring is put off, not
// lost.
TEST_F(QuotePaneSettingsTest, TimersWaitWhileThePaneIsNotShown)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    m_pPane->SetTimerPaused(TRUE);
    SendTrade("2330.TW");
    ASSERT_TRUE(m_pPane->IsWidthCheckDue());
    const int nTicks = m_pPane->GetWidthTicks();
    Tick(QUOTE_TIMER_WIDTHS);
    EXPECT_EQ(m_pPane->GetWidthTicks(), nTicks);
    EXPECT_TRUE(m_pPane->IsWidthCheckDue());
}

// A width set by hand switches automatic sizing off for the whole pane, and the timer then leaves
// the count alone too.
TEST_F(QuotePaneSettingsTest, AWidthSetByHandEndsTheWidthChecks)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    NotifyFromGrid(TABLE_NOTIFY_COLUMNWIDTH, 2, 77);
    EXPECT_EQ(m_pPane->m_data.m_bAutoColumnWidth, 0);
    EXPECT_EQ(m_pPane->m_data.m_arrColumnWidth[2], 77u);
    SendTrade("2330.TW", 100000);
    const int nTicks = m_pPane->GetWidthTicks();
    // Three ticks in a row would include a measuring one if they were still counted.
    for (int i = 0; i < 3; ++i)
        Tick(QUOTE_TIMER_WIDTHS);
    EXPECT_EQ(m_pPane->GetWidthTicks(), nTicks);
    EXPECT_EQ(m_pPane->m_data.m_arrColumnWidth[2], 77u);
    EXPECT_EQ(GridWidth(0, 2), 77);
}

// A double click on the header fits that one column in both tiles, but does not bring automatic
// sizing back.
TEST_F(QuotePaneSettingsTest, AHeaderDoubleClickFitsTheColumn)
{
    ASSERT_NE(Open(kTwice, 1, 2), nullptr);
    NotifyFromGrid(TABLE_NOTIFY_COLUMNWIDTH, 1, 200);
    // Read from the second tile, to show that the notice reached more than one.
    ASSERT_EQ(GridWidth(1, 1), 200);
    NotifyFromGrid(TABLE_NOTIFY_HEADERDBLCLK, 1, 0);
    const UINT nFitted = m_pPane->m_data.m_arrColumnWidth[1];
    EXPECT_GT(nFitted, 10u);
    EXPECT_LT(nFitted, 200u);
    EXPECT_EQ(GridWidth(0, 1), static_cast<int>(nFitted));
    EXPECT_EQ(GridWidth(1, 1), static_cast<int>(nFitted));
    EXPECT_EQ(m_pPane->m_data.m_bAutoColumnWidth, 0);
}

// Equal window handles before and after show that the tiles were kept and only their columns set.
TEST_F(QuotePaneSettingsTest, ChangedWidthsGoToEveryTileWithoutReloadingTheTitle)
{
    ASSERT_NE(Open(kForty, 1, 2), nullptr);
    auto pNew = Copy();
    pNew->m_arrColumnWidth = {50, 51, 52, 53, 54, 55};
    const HWND hFirst = m_pPane->GetGrid(0)->GetSafeHwnd();
    EXPECT_TRUE(m_pPane->ApplySettings(&m_pPane->m_data, pNew.get()));
    for (int nGrid = 0; nGrid < 2; ++nGrid)
        EXPECT_EQ(GridWidth(nGrid, 4), 54) << nGrid;
    EXPECT_EQ(m_pPane->GetGrid(0)->GetSafeHwnd(), hFirst);
}

// Going from two by two to one by two leaves tiles 0 and 1. The old tile's handle is taken first,
// since afterwards only the handle can tell that its window is gone.
TEST_F(QuotePaneSettingsTest, FewerTileRowsRecreateTheTiles)
{
    ASSERT_NE(Open(kForty, 2, 2), nullptr);
    const HWND hOld = m_pPane->GetGrid(3)->GetSafeHwnd();
    auto pNew = Copy();
    pNew->m_nRow = 1;
    EXPECT_TRUE(m_pPane->ApplySettings(&m_pPane->m_data, pNew.get()));
    EXPECT_EQ(m_pPane->GetGridCount(), 2);
    EXPECT_EQ(m_pPane->GetGrid(2), nullptr);
    EXPECT_FALSE(::IsWindow(hOld));
    // The tiles show consecutive parts of the list, so the second begins where the first one's
    // rows end.
    EXPECT_EQ(m_pPane->GetGrid(1)->GetTopRow(), m_pPane->GetRowsPerTile());
}

// Cues already showing must go at once; with the setting off they are not left to wait for their
// expiry.
TEST_F(QuotePaneSettingsTest, TurningTheBackgroundCueOffEndsEveryCue)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    m_pPane->m_data.m_nBkCue = 1;
    SendTrade("2330.TW");
    ASSERT_FALSE(m_pPane->GetBkCueMap().empty());
    auto pNew = Copy();
    pNew->m_nBkCue = 0;
    EXPECT_TRUE(m_pPane->ApplySettings(&m_pPane->m_data, pNew.get()));
    EXPECT_TRUE(m_pPane->GetBkCueMap().empty());
}

// The FALSE returned outside a frame doesn't mean that nothing happened: the new list is loaded
// all the same, so a caller can't take it as a sign that the old rows are still there.
TEST_F(QuotePaneSettingsTest, ANewListReloadsTheRowsAndFailsWithoutAPaneItem)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    auto pNew = Copy();
    CListID id;
    id.SetData(5, "2330.TW,2317.TW", 0);
    pNew->SetListID(id);
    EXPECT_FALSE(m_pPane->ApplySettings(&m_pPane->m_data, pNew.get())) << "outside a frame";
    EXPECT_EQ(m_pPane->GetSymbolRowCount(), 2);
}

// The same windows, widths and first row show that equal settings cause no rebuilding, measuring
// or scrolling.
TEST_F(QuotePaneSettingsTest, EqualSettingsChangeNothing)
{
    ASSERT_NE(Open(kForty, 1, 2), nullptr);
    const std::vector<UINT> widths = m_pPane->m_data.m_arrColumnWidth;
    const HWND hFirst = m_pPane->GetGrid(0)->GetSafeHwnd();
    const int nStart = m_pPane->m_data.m_nScreenStart;
    auto pNew = Copy();
    EXPECT_TRUE(m_pPane->ApplySettings(&m_pPane->m_data, pNew.get()));
    EXPECT_EQ(m_pPane->m_data.m_arrColumnWidth, widths);
    EXPECT_EQ(m_pPane->GetGrid(0)->GetSafeHwnd(), hFirst);
    EXPECT_EQ(m_pPane->m_data.m_nScreenStart, nStart);
}

// ApplySettings passes the new settings on to the signal data, but a field changed directly in
// m_data doesn't reach it.
TEST_F(QuotePaneSettingsTest, TheSignalDataKeepsItsOwnCopyOfTheSettings)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CQuotePaneSignalDataMgr* pSignals = m_pPane->GetSignalData();
    ASSERT_NE(pSignals, nullptr);
    // A snapshot: it has to be fetched again after each change to show the new state.
    CQuoteModeData held;
    ASSERT_TRUE(pSignals->GetModeData(&held));
    EXPECT_EQ(held.m_strTitleListID, "T_TEST");
    EXPECT_EQ(held.m_nShowMessageField, 0);
    auto pNew = Copy();
    pNew->m_nShowMessageField = 1;
    EXPECT_TRUE(m_pPane->ApplySettings(&m_pPane->m_data, pNew.get()));
    ASSERT_TRUE(pSignals->GetModeData(&held));
    EXPECT_EQ(held.m_nShowMessageField, 1);
    m_pPane->m_data.m_nShowMessageField = 0;
    ASSERT_TRUE(pSignals->GetModeData(&held));
    EXPECT_EQ(held.m_nShowMessageField, 1) << "a copy, not the pane's settings";
    EXPECT_FALSE(pSignals->ApplyModeData(nullptr));
    // A manager that was never given settings has none to hand out and says so.
    EXPECT_FALSE(CQuotePaneSignalDataMgr().GetModeData(&held));
}

// An alert notice repaints only the rows of symbols whose cue is new or has just ended, and each
// such change is used up by the notice that shows it.
TEST_F(QuotePaneSettingsTest, CueNoticesRepaintTheRowsOfNewAndExpiredCues)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CQuotePaneSignalDataMgr* pSignals = m_pPane->GetSignalData();
    ASSERT_NE(pSignals, nullptr);
    m_pPane->m_data.m_nShowMessageField = 1;
    m_pPane->m_data.m_arrCheckedAlertID = {"AL000001.TW"};
    ASSERT_TRUE(pSignals->ApplyModeData(&m_pPane->m_data));
    // The clock stands still at the signal's own time, so the cue is fresh and ends only through
    // the timer calls below.
    pSignals->SetClock([] { return 36000; });
    auto pItems = std::make_shared<SignalItemVector>(1, std::make_shared<CSignalItem>());
    pItems->front()->m_strSymbol = "2330.TW";
    pItems->front()->m_nTime = 36000;
    pSignals->OnSignalData("AL000001.TW", pItems);
    pSignals->WaitIdle();
    PumpUntilIdle();
    const HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    EXPECT_EQ(SendToPane(ZNS_ExchAlert, nullptr), 0);

    struct Case {
        const char* pszText;
        short nKind;
        BOOL bPending;
        int nTicks;
        std::vector<std::string> rows;
    } cases[] = {
        // 2330.TW is listed twice; both rows show its cue.
        {"0", 8, TRUE, 0, {"xxxxxx", "......", "xxxxxx", "......"}},
        {"0", 8, FALSE, 0, {"......", "......", "......", "......"}},
        {"0", 7, TRUE, 0, {"......", "......", "......", "......"}},
        {"1", 8, FALSE, 4, {"xxxxxx", "......", "xxxxxx", "......"}},
        {"1", 8, FALSE, 0, {"......", "......", "......", "......"}},
    };
    for (const Case& c : cases) {
        pSignals->SetNotifyPending(c.bPending);
        for (int i = 0; i < c.nTicks; ++i)
            pSignals->OnCueTimer();
        // The expiry is finished and its paints are through before the mark, so that only the
        // notice itself counts.
        pSignals->WaitIdle();
        PumpUntilIdle();
        Mark(hGrid);
        ZNMsgData record = {};
        record.m_nKind = c.nKind;
        std::strcpy(record.m_szText, c.pszText);
        SendToPane(ZNS_ExchAlert, &record);
        PumpUntilIdle();
        EXPECT_EQ(Redrawn(hGrid, 4, 6), c.rows) << c.pszText << " kind " << c.nKind << " ticks " << c.nTicks;
    }
    EXPECT_FALSE(pSignals->IsNotifyPending());
}

// The number before the comma is replaced and the name after it kept: "1,Mine" becomes "6,Mine". A
// second call changes nothing and still succeeds.
TEST_F(QuotePaneSettingsTest, AChangedTypeSixListTakesTheKindOfItsChange)
{
    CQuoteModeData data;
    CListID id;
    id.SetData(6, "1,Mine", 0);
    data.SetListID(id);
    EXPECT_TRUE(data.RefreshListID(6));
    EXPECT_EQ(data.GetListID(0)->GetID(), "6,Mine");
    EXPECT_EQ(data.GetListID(0)->GetType(), 6);
    EXPECT_TRUE(data.RefreshListID(6)) << "already of that kind";
    EXPECT_EQ(data.GetListID(0)->GetID(), "6,Mine");
}

} // namespace

// The width rules by field, against w (a wide character in the text font) and
// d (a digit in the digit font); with bPrint both come from the print font.
TEST_F(QuotePaneSettingsTest, FieldWidthsFollowTheirRulesInTheScreenAndThePrintFonts)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    CQuoteModeData& data = m_pPane->m_data;
    // Measures a text in a given font on the pane's device context and puts the former font back.
    const auto extent = [this](CFont* pFont, const char* pszText) {
        CClientDC dc(m_pPane);
        CFont* pOld = dc.SelectObject(pFont);
        const int cx = dc.GetTextExtent(pszText).cx;
        dc.SelectObject(pOld);
        return cx;
    };
    // Each rule is a sum of these three. With w = 16, d = 8 and t = 36, field 80 gets 4 * 16 + 4 =
    // 68, field 126 gets 12 * 8 + 4 = 100, and field 51 gets 36 + 8 + 4 = 48.
    const int w = extent(m_pPane->GetGridFont(FALSE), "國");
    const int d = extent(m_pPane->GetGridFont(TRUE), "8");
    const int t = extent(m_pPane->GetGridFont(TRUE), "12.50");
    ASSERT_GT(w, 0);
    ASSERT_GT(d, 0);
    // The name has fourteen characters, but the width stops at six of them.
    EXPECT_EQ(m_pPane->FieldTextWidth(1, "台灣積體電路製造股份有限公司", FALSE), 6 * w + 8) << "names stop at six";
    EXPECT_EQ(m_pPane->FieldTextWidth(80, "12.50", FALSE), 4 * w + 4);
    EXPECT_EQ(m_pPane->FieldTextWidth(126, "12.50", FALSE), 12 * d + 4);
    EXPECT_EQ(m_pPane->FieldTextWidth(51, "12.50", FALSE), t + d + 4);
    // The change marks need room beside the number: with d = 8 and t = 36 the column takes 64 with
    // them and 52 without.
    data.m_nShowUpDownSymbol = 1;
    EXPECT_EQ(m_pPane->FieldTextWidth(78, "12.50", FALSE), t + 3 * d + 4);
    data.m_nShowUpDownSymbol = 0;
    // The half digit is cut off before the 4 is added: with t = 36 and d = 7, 46.5 becomes 46 and
    // the width is 50.
    EXPECT_EQ(m_pPane->FieldTextWidth(78, "12.50", FALSE), static_cast<int>(t + 1.5 * d) + 4);
    EXPECT_EQ(m_pPane->ExtraTextWidth(1000, "", FALSE), d + 1);

    // The print font is the largest size: every rule widens with it, and
    // fitting for print leaves the screen's widths alone.
    CFont* pPrint = m_pPane->GetPrintFont();
    ASSERT_NE(pPrint, nullptr);
    const int dPrint = extent(pPrint, "8");
    ASSERT_GT(dPrint, d);
    EXPECT_EQ(m_pPane->FieldTextWidth(126, "12.50", TRUE), 12 * dPrint + 4);
    // A copy, because fitting for print writes its widths into the same vector.
    const std::vector<UINT> screen = data.m_arrColumnWidth;
    ASSERT_TRUE(m_pPane->FitColumns(pPrint, TRUE, TRUE));
    for (size_t i = 0; i < screen.size(); ++i)
        EXPECT_GT(data.m_arrColumnWidth[i], screen[i]) << i;
    // The tile still has its former width although the settings now hold the print widths, so the
    // two differ after a print fit.
    EXPECT_EQ(GridWidth(0, 2), static_cast<int>(screen[2]));
}

// Locking the symbols greys both combos and cycling checks its button at
// once, not at the next layout.
TEST_F(QuotePaneSettingsTest, ALockAndCyclingShowOnTheBarAtOnce)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    CWnd& group = m_pPane->GetGroupCombo();
    CWnd& list = m_pPane->GetListCombo();
    ASSERT_TRUE(::IsWindow(list.GetSafeHwnd()));
    ASSERT_TRUE(::IsWindow(group.GetSafeHwnd()));
    // A locked group could grey its combo for a reason of its own and spoil the check.
    ASSERT_FALSE(m_pPane->m_data.IsGroupLocked());
    // On and then off: the second pass copies the locked settings left by the first, so both
    // changes are real ones.
    for (int nOn : {1, 0}) {
        auto pNew = Copy();
        pNew->m_nLockSymbol = nOn;
        pNew->m_nCycleMode = nOn;
        EXPECT_TRUE(m_pPane->ApplySettings(&m_pPane->m_data, pNew.get()));
        EXPECT_EQ(list.IsWindowEnabled(), !nOn) << nOn;
        EXPECT_EQ(group.IsWindowEnabled(), !nOn) << nOn;
        EXPECT_EQ(m_pPane->GetCycleButton().GetCheck(), nOn) << nOn;
    }
}
