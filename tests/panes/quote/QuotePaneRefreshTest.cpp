/*
 * Drives a quote pane through trades, server messages, timers and window messages, and checks
 * which cells it redraws and which cues, bars, subscriptions and row orders it keeps. A test opens
 * a pane through the fixture, changes its live settings in m_data, sends the event and then reads
 * the pane's maps back. Where painting matters, Mark comes before the event and Redrawn after it,
 * giving one string a row with 'x' for a redrawn cell and '.' for one left alone. The colour set
 * is shared through the hub, so it has to be in place before a cue is wanted and outlive the pane
 * that reads it.
 */
#include "tests/panes/quote/QuotePaneFixture.h"

#include "base/ColorSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/signal/QuotePaneSignalDataMgr.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Lends the hub a colour set for the length of a test; the hub gets a pointer to m_colors, not a
// set of its own.
class QuotePaneRefreshTest : public CQuotePaneFixture {
protected:
    void SetUp() override
    {
        CQuotePaneFixture::SetUp();
        // Cues need a colour set; the pane outside a frame takes the hub's.
        m_hub.SetColorSet(&m_colors);
    }
    // The hub lets go of the set only after the fixture has torn down, while m_colors is still a
    // live member.
    void TearDown() override
    {
        CQuotePaneFixture::TearDown();
        m_hub.SetColorSet(NULL);
    }

    // Looks the key up by symbol, so a symbol listed on two rows gives the same argument for both.
    CStockKey* KeyOf(const char* pszCode) { return m_pPane->GetRowKey(pszCode); }

    // A trade at the symbol's open plus nStep.
    void TradeAgainstOpen(const char* pszCode, int nStep)
    {
        // Read afresh on each call, because the step depends on the last price left by the trade
        // before.
        CStockKey* pKey = KeyOf(pszCode);
        // A failed assertion here returns from the helper only; the calling test runs on.
        ASSERT_NE(pKey, nullptr);
        // SendTrade takes a step from the last price, so the distance to the open is turned into
        // one. With an open of 500, a last of 530 and nStep 100 it sends 500 + 100 - 530 = 70, and
        // the new last is 600.
        SendTrade(pszCode, pKey->GetField(7) + nStep - pKey->GetField(MU_FIELD_LAST));
    }

    CColorSet m_colors;
};

// Two futures on one index and a stock, so that one underlying is shared and one row has none.
const char kFutures[] = "FITX202406.TF,FITX202407.TF,2330.TW";

} // namespace

// The cue's colour comes from the last price against the open, not against the trade before: above
// gives 28, below 29, and equal gives 20, which is inactive.
TEST_F(QuotePaneRefreshTest, BackgroundCuesFollowLastAgainstOpen)
{
    struct Case {
        int nStep;
        int nColor;
        BYTE bActive;
    } cases[] = {{1000, 28, 1}, {-1000, 29, 1}, {0, 20, 0}};
    // Each case has a pane of its own, so no cue of the case before can pass for its result.
    for (const Case& c : cases) {
        ASSERT_NE(Open(kTwice, 1, 1), nullptr);
        m_pPane->m_data.m_nBkCue = 1;
        TradeAgainstOpen("2317.TW", c.nStep);
        const auto& cues = m_pPane->GetBkCueMap();
        // The key is the row and the field: 2317.TW is on row 1 of kTwice, and field 2 is the name
        // column.
        auto it = cues.find({1, 2});
        // A cue of colour 20 is kept, but shows as none.
        ASSERT_NE(it, cues.end()) << c.nStep;
        EXPECT_EQ(it->second.nColor, c.nColor) << c.nStep;
        EXPECT_EQ(it->second.bActive, c.bActive) << c.nStep;
        int nShown = 0;
        EXPECT_EQ(m_pPane->GetCellCue(1, 2, &nShown), c.nColor != 20) << c.nStep;
        m_pPane->DestroyWindow();
    }
    // The signal cue is set by every update, changed or not.
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    m_pPane->m_data.m_nSignalCue = 1;
    // Called without a trade, so no price has moved; the signal cue must come all the same, while
    // the background cue, switched off in this pane, must not.
    m_pPane->UpdateCellCues(1, KeyOf("2317.TW"), &m_pPane->m_data, FALSE);
    EXPECT_EQ(m_pPane->GetSignalCueMap().at({1, 48}).nColor, 35);
    EXPECT_TRUE(m_pPane->GetBkCueMap().empty());
}

// A cue lasts three seconds by the clock. The steps add up to 1000, 2000, 2999 and 3000 ms, so the
// last one tests the exact limit: at 2999 the cue stays, at 3000 it goes.
TEST_F(QuotePaneRefreshTest, ACueClearsAtTheFirstCheckThreeSecondsOnAndRedrawsOnlyItsCells)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    m_pPane->m_data.m_nBkCue = 1;
    TradeAgainstOpen("2317.TW", 1000);
    HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    struct Step {
        DWORD nAdvance;
        BOOL bKept;
    } steps[] = {{1000, TRUE}, {1000, TRUE}, {999, TRUE}, {1, FALSE}};
    for (const Step& step : steps) {
        AdvanceClock(step.nAdvance);
        // Paints still waiting are let through before the mark, so that what is redrawn afterwards
        // comes from the expiry alone.
        PumpUntilIdle();
        Mark(hGrid);
        m_pPane->ExpireBkCues(TRUE);
        EXPECT_EQ(m_pPane->GetBkCueMap().at({1, 2}).bActive != 0, step.bKept);
        const std::vector<std::string> redrawn = Redrawn(hGrid, 4, 6);
        EXPECT_EQ(redrawn[1], step.bKept ? "......" : ".x....");
        EXPECT_EQ(redrawn[0], "......");
    }
    // An expired cue is not erased from the map: its entry stays, inactive and back at colour 20.
    EXPECT_EQ(m_pPane->GetBkCueMap().at({1, 2}).nColor, 20);
    // With the setting on from the start, the pane's own timer clears them.
    m_pPane->InitialUpdate();
    TradeAgainstOpen("2317.TW", 1000);
    ASSERT_EQ(m_pPane->GetBkCueMap().at({1, 2}).bActive, 1);
    // No call to ExpireBkCues here: six seconds must be enough for the timer to come round after
    // the cue's three have passed.
    AdvanceTime(6000);
    EXPECT_EQ(m_pPane->GetBkCueMap().at({1, 2}).bActive, 0);
}

// Checks a tick's partial drawing in two ways: by the cells it touches, and by comparing the
// pixels left after many ticks with those of a full repaint.
TEST_F(QuotePaneRefreshTest, ATickDrawsOnlyTheCellsWhosePictureChangedAndTheTileStaysAsAFullPaintDrawsIt)
{
    // Every colour index its own colour: the rise and fall cues among them.
    class CDistinctColors : public CColorSet {
    public:
        // The index's low byte becomes red and the next one green, so 28 gives RGB(28, 0, 77) and
        // 29 gives RGB(29, 0, 77). Were rise and fall alike, a turned cue would change no pixel.
        COLORREF GetColor(int nIndex) override { return RGB(nIndex & 0xFF, (nIndex >> 8) & 0xFF, 77); }
    } colors;
    // Set before Open, since a pane outside a frame takes its colours from the hub.
    m_hub.SetColorSet(&colors);
    // Code, name, open, high, low, last, change and K-bar.
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;7;8;9;48;78;253"), nullptr);
    m_pPane->m_data.m_nBkCue = 1;
    HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    // This first trade puts the rise cue on the name, so that the next rise finds it there
    // already.
    TradeAgainstOpen("2317.TW", 100);
    // The prices' cells take every new last, but only the last, the change and
    // the bar look different; the name's cue is the same rise.
    Mark(hGrid);
    TradeAgainstOpen("2317.TW", 200);
    EXPECT_EQ(Redrawn(hGrid, 2, 8)[1], ".....xxx");
    // Below the open the cue turns.
    Mark(hGrid);
    TradeAgainstOpen("2317.TW", -100);
    EXPECT_EQ(Redrawn(hGrid, 2, 8)[1], ".x...xxx");

    // Reads the grid's client area row by row straight from the window, without asking for a
    // paint.
    auto picture = [hGrid] {
        CRect rect;
        ::GetClientRect(hGrid, &rect);
        HDC hdc = ::GetDC(hGrid);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < rect.bottom; ++y) {
            for (int x = 0; x < rect.right; ++x)
                pixels.push_back(::GetPixel(hdc, x, y));
        }
        ::ReleaseDC(hGrid, hdc);
        return pixels;
    };
    ::InvalidateRect(hGrid, NULL, FALSE);
    PumpUntilIdle();
    // The second 150 is a trade at an unchanged price, the negative steps turn the cue and 0 takes
    // it off; 2330.TW moves the opposite way at each step, so that two symbols' rows change.
    for (int nStep : {150, 150, -50, 400, -2000, 0, 10}) {
        TradeAgainstOpen("2317.TW", nStep);
        TradeAgainstOpen("2330.TW", -nStep);
    }
    // Taken before the grid is invalidated, so it holds what the ticks alone have left on the
    // screen.
    const std::vector<COLORREF> ticked = picture();
    ::InvalidateRect(hGrid, NULL, FALSE);
    PumpUntilIdle();
    const std::vector<COLORREF> painted = picture();
    // std::mismatch gets no end for the second range, so the sizes must agree before it runs.
    ASSERT_EQ(ticked.size(), painted.size());
    EXPECT_EQ(std::mismatch(ticked.begin(), ticked.end(), painted.begin()).first, ticked.end());
    // Gone before the colours it reads.
    m_pPane->DestroyWindow();
    // The pointer is cleared so that nothing after this reaches the destroyed window through it.
    m_pPane = nullptr;
    // The local set dies with this test, so the hub must point at the fixture's own again.
    m_hub.SetColorSet(&m_colors);
}

// Field 253 is the bar column. Without it no bar is stored at all; with it UpdateKBar tells
// whether the stored figures changed, which decides on a redraw.
TEST_F(QuotePaneRefreshTest, KBarsAreKeptOnlyWithTheirColumnAndRedrawnOnAChange)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CStockKey* pKey = KeyOf("2317.TW");
    EXPECT_FALSE(m_pPane->UpdateKBar(1, pKey));
    EXPECT_TRUE(m_pPane->GetKBarMap().empty());
    m_pPane->DestroyWindow();

    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48;253"), nullptr);
    pKey = KeyOf("2317.TW");
    EXPECT_EQ(m_pPane->GetKBarMap().count(1), 1u);
    // The bar was stored on opening and no trade has come since, so the same figures are no
    // change.
    EXPECT_FALSE(m_pPane->UpdateKBar(1, pKey));
    // The same key on row 7, where no bar has been kept, counts as a change.
    EXPECT_TRUE(m_pPane->UpdateKBar(7, pKey));
    HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    Mark(hGrid);
    SendTrade("2317.TW", 5000);
    // Element 3 of a kept bar is the last price, so it must follow the trade.
    EXPECT_EQ(m_pPane->GetKBarMap().at(1)[3], pKey->GetField(MU_FIELD_LAST));
    EXPECT_EQ(Redrawn(hGrid, 2, 4)[1][3], 'x');
}

// A row's formed cells can be missing when a quote arrives. The pane must then form the whole row
// anew, not just the cells the trade touches, and must not disturb its neighbours.
TEST_F(QuotePaneRefreshTest, ARowLeftWithoutCellsIsBuiltAgainAndDrawnWholeAtItsNextQuote)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;48;253"), nullptr);
    // Drops the formed cells of all rows, while the rows themselves stay listed.
    m_pPane->GetCellMarks()->Clear();
    HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    Mark(hGrid);
    SendTrade("2317.TW", 5000);
    const std::vector<std::string> redrawn = Redrawn(hGrid, 2, 4);
    // Only the first three columns are compared; the bar's column is left out of this check.
    EXPECT_EQ(redrawn[1].substr(0, 3), "xxx");
    EXPECT_EQ(redrawn[0], "....");
    EXPECT_NE(m_pPane->GetCellMarks()->FindRow(1), nullptr);
}

// Field 137 is the third column, hence the 'x' at index 2 on each of the four rows.
TEST_F(QuotePaneRefreshTest, ASpreadTableChangeRedrawsOnlyTheSpreadColumn)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;137;48"), nullptr);
    HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    Mark(hGrid);
    const short record[40] = {};
    SendToPane(ZNS_SpreadTableChange, record);
    for (const std::string& row : Redrawn(hGrid, 4, 4))
        EXPECT_EQ(row, "..x.");
}

// New option figures or volatilities recompute every computed cell of the
// visible rows; other information tables leave the rows alone.
TEST_F(QuotePaneRefreshTest, NewOptionFiguresRecomputeTheVisibleRows)
{
    ASSERT_NE(Open(kTwice, 1, 1, "1;2;137;48"), nullptr);
    HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    // The message's first short says which table changed: 14 and 15 redraw whole rows, 13, 26 and
    // 0 nothing.
    struct Case {
        short nInfo;
        const char* pszRow;
    } const cases[] = {{14, "xxxx"}, {15, "xxxx"}, {13, "...."}, {26, "...."}, {0, "...."}};
    for (const Case& c : cases) {
        Mark(hGrid);
        const short record[40] = {c.nInfo};
        EXPECT_EQ(SendToPane(ZNS_InfoDataChange, record), 0);
        for (const std::string& row : Redrawn(hGrid, 4, 4))
            EXPECT_EQ(row, c.pszRow) << c.nInfo;
    }
    Mark(hGrid);
    // The message may come without a record, and then the rows stay as they are.
    SendToPane(ZNS_InfoDataChange, nullptr);
    for (const std::string& row : Redrawn(hGrid, 4, 4))
        EXPECT_EQ(row, "....");
}

// The list of underlyings is kept as text without repeats: two futures on TSE.TW give one entry,
// not two.
TEST_F(QuotePaneRefreshTest, RowsSharingAnUnderlyingSubscribeItOnce)
{
    // Spot column: both futures on the index, the stock on none.
    ASSERT_NE(Open(kFutures, 1, 1, "1;2;208;48"), nullptr);
    EXPECT_EQ(m_pPane->GetSpotListText(), "TSE.TW");
    // "SE.TW" and "TSE" are parts of the listed symbol, and the empty text is part of any; a plain
    // search in the list text would accept all three, so whole symbols must be compared.
    struct Case {
        const char* pszSymbol;
        BOOL bSpot;
    } cases[] = {{"TSE.TW", TRUE}, {"SE.TW", FALSE}, {"TSE", FALSE}, {"", FALSE}};
    for (const Case& c : cases)
        EXPECT_EQ(m_pPane->IsSpotSymbol(c.pszSymbol), c.bSpot) << c.pszSymbol;
    EXPECT_NE(m_pPane->GetSpotKey("FITX202407.TF"), nullptr);
    EXPECT_EQ(m_pPane->GetSpotKey("2330.TW"), nullptr);
}

// The text reads symbol, first row, sort column, direction, then ";Idxs:" and the new order. An
// order is taken only if it names each of the four rows exactly once.
TEST_F(QuotePaneRefreshTest, AnotherPanesSortTextReordersOnlyByAFittingList)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CQuoteModeData& data = m_pPane->m_data;
    // In turn: no ";Idxs" mark, an index too few, an index out of range, one given twice, no list
    // at all, and a good text behind a "sort:" prefix. The good one must stay last, since the
    // refused ones are recognised by the order still being empty.
    struct Case {
        const char* pszText;
        BOOL bApplied;
    } cases[] = {
        {"2317.TW,1,48,2:3,2,1,0", FALSE},
        {"2317.TW,1,48,2;Idxs:3,2,1", FALSE},
        {"2317.TW,1,48,2;Idxs:3,2,1,9", FALSE},
        {"2317.TW,1,48,2;Idxs:3,2,2,0", FALSE},
        {"2317.TW,1,48,2;Idxs", FALSE},
        {"sort:2317.TW,1,48,2;Idxs:3,2,1,0", TRUE},
    };
    // The page hands another pane's order on as a list message with a text;
    // without one the message leaves the order alone.
    EXPECT_EQ(m_pPane->SendMessage(WM_PANE_LIST, 0, 0), 0);
    for (const Case& c : cases) {
        m_pPane->SendMessage(WM_PANE_LIST, 0, reinterpret_cast<LPARAM>(c.pszText));
        EXPECT_EQ(!data.m_arrSortIdxInList.empty(), c.bApplied) << c.pszText;
    }
    const std::vector<UINT> order = {3, 2, 1, 0};
    EXPECT_EQ(data.m_arrSortIdxInList, order);
    EXPECT_EQ(data.m_arrSortIdx, order);
    EXPECT_EQ(data.m_nSortColumn, 48);
    EXPECT_EQ(data.m_nAscending, 2);
    EXPECT_EQ(data.m_nScreenStart, 1);
    EXPECT_EQ(data.m_strActiveSymbolID, "2317.TW");
    std::vector<int> items;
    for (const CQuoteRow& row : m_pPane->GetRows())
        items.push_back(row.nIndex);
    EXPECT_EQ(items, (std::vector<int> {3, 2, 1, 0}));
    EXPECT_EQ(m_pPane->GetGrid(0)->GetItemOfRow(0), 3);
    // The same order again changes nothing, whatever else the text says.
    m_pPane->ApplySortText("2330.TW,2,48,2;Idxs:3,2,1,0");
    EXPECT_EQ(data.m_strActiveSymbolID, "2317.TW");
    // Off a warrant page a saved order comes back only with its sort column shown.
    struct Reload {
        int nSortColumn;
        int nFirstItem;
    } reloads[] = {{48, 3}, {7, 0}};
    for (const Reload& r : reloads) {
        data.m_nSortColumn = r.nSortColumn;
        m_pPane->InitialUpdate();
        EXPECT_EQ(m_pPane->GetRows()[0].nIndex, r.nFirstItem) << r.nSortColumn;
    }
}

// Two stocks share a contract: it is subscribed once, yet its trade must reach both rows.
TEST_F(QuotePaneRefreshTest, RowsSharingARelatedContractBothRefreshWithIt)
{
    // FITX202407.TF stands first in the list, and it is the one the pane takes.
    for (const char* pszSymbol : {"2330.TW", "2317.TW"})
        m_hub.SetRelatedSymbols(pszSymbol, 7, {"FITX202407.TF", "FITX202406.TF"});
    // 0050.TW has its contract under 6 instead of 7, so the pane finds none for it and keeps no
    // entry in the map.
    m_hub.SetRelatedSymbols("0050.TW", 6, {"FITX202406.TF"});
    ASSERT_NE(Open("2330.TW,2317.TW,0050.TW", 1, 1, "1;2;66;48"), nullptr);
    struct Case {
        const char* pszSymbol;
        const char* pszRelated;
    } cases[] = {{"2330.TW", "FITX202407.TF"}, {"2317.TW", "FITX202407.TF"}, {"0050.TW", ""}, {"", ""},
        {"9999.TW", ""}};
    for (const Case& c : cases)
        EXPECT_EQ(m_pPane->GetRelatedSymbol(c.pszSymbol), c.pszRelated) << c.pszSymbol;
    const auto& related = m_pPane->GetRelatedMap();
    ASSERT_EQ(related.size(), 2u);
    EXPECT_EQ(related.at("2330.TW"), related.at("2317.TW"));
    EXPECT_TRUE(m_pPane->IsRelatedSymbol(related.at("2330.TW")));
    EXPECT_EQ(m_pPane->GetRelatedListText(), related.at("2330.TW")) << "subscribed once";

    // Cells left stale: the related contract's trade forms those of its rows again.
    HWND hGrid = m_pPane->GetGrid(0)->GetSafeHwnd();
    Mark(hGrid);
    CCalcFieldService* pCells = m_pPane->GetCellMarks();
    int nColumn = -1;
    // Cells are addressed by column index, so field 66 is first turned into its place in the row.
    ASSERT_TRUE(pCells->LookupColumn(66, nColumn));
    for (int nItem = 0; nItem < 3; ++nItem) {
        ASSERT_NE(pCells->FindRow(nItem), nullptr) << nItem;
        // A wrong text makes the refresh visible: forming the cell again changes its picture,
        // whereas a row that is passed over keeps "stale" and is not redrawn.
        pCells->FindRow(nItem)->GetCellPtr(nColumn)->SetText("stale");
    }
    SendTrade("FITX202407.TF");
    const std::vector<std::string> redrawn = Redrawn(hGrid, 3, 4);
    EXPECT_EQ(redrawn[0][2], 'x');
    EXPECT_EQ(redrawn[1][2], 'x');
    EXPECT_EQ(redrawn[2], "....");
}

// Follows a signal from the settings to the cue text and on to its expiry, then checks that the
// registration goes with the pane's active state.
TEST_F(QuotePaneRefreshTest, TheSignalColumnShowsTheCueOfAListedSymbolsFreshSignal)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CString strText;
    int nColor = 0;
    CQuotePaneSignalDataMgr* pSignals = m_pPane->GetSignalData();
    ASSERT_NE(pSignals, nullptr);
    EXPECT_FALSE(pSignals->IsRegistered()) << "without the message column";
    m_pPane->m_data.m_nShowMessageField = 1;
    m_pPane->m_data.m_arrCheckedAlertID = {"AL000001.TW"};
    // The signal data works on a copy of the settings, so changes to m_data must be handed over
    // before it can act on them.
    ASSERT_TRUE(pSignals->ApplyModeData(&m_pPane->m_data));
    m_pPane->InitialUpdate();
    EXPECT_TRUE(pSignals->IsRegistered());
    // Seconds since midnight: 36000 is 10:00:00, so a signal at 35990 is ten seconds old and shows
    // as 09:59:50.
    pSignals->SetClock([] { return 36000; });
    auto pItems = std::make_shared<SignalItemVector>();
    for (const char* pszSymbol : {"2330.TW", "2454.TW"}) {
        auto pItem = std::make_shared<CSignalItem>();
        pItem->m_strSymbol = pszSymbol;
        pItem->m_nTime = 35990;
        pItems->push_back(pItem);
    }
    pSignals->OnSignalData("AL000001.TW", pItems);
    // The items are worked on apart from this call, so the cue may be read only once that work is
    // done.
    pSignals->WaitIdle();
    ASSERT_TRUE(m_pPane->GetSignalCueText("2330.TW", strText, &nColor));
    EXPECT_EQ(strText.Left(9), "09:59:50 ");
    EXPECT_TRUE(nColor == 27 || nColor == 28 || nColor == 29) << nColor;
    EXPECT_FALSE(m_pPane->GetSignalCueText("2454.TW", strText, &nColor)) << "not in the pane's list";
    // Four message-timer ticks later the cue is gone.
    for (int i = 0; i < 4; ++i)
        m_pPane->SendMessage(WM_TIMER, QUOTE_TIMER_MESSAGE, 0);
    pSignals->WaitIdle();
    EXPECT_FALSE(pSignals->HasCue("2330.TW"));

    m_pPane->SetPaneActive(FALSE);
    EXPECT_FALSE(pSignals->IsRegistered());
    m_pPane->SetPaneActive(TRUE);
    EXPECT_TRUE(pSignals->IsRegistered());
}

// Six tiles in two rows and three columns. The next tile is the one to the right, then the first
// of the row below. With option 0, tile 4 is row 0, column 2, so the next is row 1, column 0,
// which is number 1; tile 5 is the last and gives -1.
TEST_F(QuotePaneRefreshTest, TilesAreNumberedByTheTileOrder)
{
    ASSERT_NE(Open(kForty, 2, 3), nullptr);
    struct Case {
        int nPaneOption;
        int nFrom;
        BOOL bForward;
        int nNext;
    } cases[] = {
        // Down the columns: grid r + 2c.
        {0, 0, TRUE, 2},
        {0, 4, TRUE, 1},
        {0, 5, TRUE, -1},
        {0, 1, FALSE, 4},
        {0, 0, FALSE, -1},
        // Along the rows: grid c + 3r.
        {1, 0, TRUE, 1},
        {1, 2, TRUE, 3},
        {1, 5, TRUE, -1},
        {1, 3, FALSE, 2},
    };
    for (const Case& c : cases) {
        m_pPane->m_data.m_nPaneOption = c.nPaneOption;
        m_pPane->SetFocusGrid(c.nFrom);
        int nRow = -1;
        int nCol = -1;
        EXPECT_EQ(m_pPane->GetNextGridPosition(c.bForward, &nRow, &nCol), c.nNext)
            << c.nPaneOption << " from " << c.nFrom;
    }
    // The next tile with rows in view goes down the columns whatever the order.
    struct Find {
        int nFrom;
        BOOL bForward;
        int nFound;
    } finds[] = {{0, TRUE, 2}, {4, TRUE, 1}, {5, TRUE, -1}, {1, FALSE, 4}};
    for (const Find& f : finds) {
        m_pPane->SetFocusGrid(f.nFrom);
        // When no tile is found the number must read -1, as the table's third case expects.
        int nGrid = -1;
        EXPECT_EQ(m_pPane->FindNextGridWithRows(f.bForward, &nGrid), f.nFound >= 0) << f.nFrom;
        EXPECT_EQ(nGrid, f.nFound) << f.nFrom;
    }
    // Moving by key goes along the rows of a column: 0 to 3, then the cursor
    // to the first row of the new tile.
    const int nPerTile = m_pPane->GetGrid(0)->RowFromY(0);
    m_pPane->SetFocusGrid(0);
    // Option 1 is still set from the last case, so tile 3 lies under tile 0, and after it comes
    // tile 1 at the top of the next column.
    m_pPane->MoveToNextGrid(TRUE);
    EXPECT_EQ(m_pPane->GetFocusGrid(), 3);
    EXPECT_EQ(m_pPane->GetCurRow(), 3 * nPerTile);
    m_pPane->MoveToNextGrid(TRUE);
    EXPECT_EQ(m_pPane->GetFocusGrid(), 1);
    m_pPane->MoveToNextGrid(FALSE);
    EXPECT_EQ(m_pPane->GetFocusGrid(), 3);
    // Going back puts the cursor on the tile's last row, not its first: with 5 rows a tile, tile 3
    // is entered at row 15 going forward and at 19 going back.
    EXPECT_EQ(m_pPane->GetCurRow(), 4 * nPerTile - 1);
}

// The message throws away what the pane has gathered from quotes, but not its settings, so cues
// must start again with the next trade.
TEST_F(QuotePaneRefreshTest, ARefreshMessageDropsCuesAndReloadsTheMessages)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    m_pPane->m_data.m_nShowMessageField = 1;
    m_pPane->InitialUpdate();
    m_pPane->m_data.m_nBkCue = 1;
    m_pPane->m_data.m_nSignalCue = 1;
    TradeAgainstOpen("2317.TW", 1000);
    ASSERT_FALSE(m_pPane->GetBkCueMap().empty());
    ASSERT_FALSE(m_pPane->GetSignalCueMap().empty());

    EXPECT_EQ(m_pPane->SendMessage(WM_MU_REFRESH, 0, 0), 0);
    EXPECT_TRUE(m_pPane->GetBkCueMap().empty());
    EXPECT_TRUE(m_pPane->GetSignalCueMap().empty());
    EXPECT_TRUE(m_pPane->GetKBarMap().empty());
    // The next trade cues again.
    TradeAgainstOpen("2317.TW", 2000);
    EXPECT_FALSE(m_pPane->GetBkCueMap().empty());
}

// Cues are kept by row, so those of the rows scrolled away must not stay behind for the new ones.
TEST_F(QuotePaneRefreshTest, ANewWindowOfRowsDropsTheCuesOfTheOldOne)
{
    ASSERT_NE(Open(kForty, 1, 1), nullptr);
    m_pPane->m_data.m_nBkCue = 1;
    TradeAgainstOpen("2330.TW", 1000);
    ASSERT_FALSE(m_pPane->GetBkCueMap().empty());
    m_pPane->SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    // Proves that the page really moved; only then does an empty map say something about the
    // scrolling.
    ASSERT_GT(m_pPane->m_data.m_nScreenStart, 0);
    EXPECT_TRUE(m_pPane->GetBkCueMap().empty());
}

// The message carries a CListID in wParam and returns 1 if the list is taken, 0 if the symbols are
// locked or no list is given.
TEST_F(QuotePaneRefreshTest, AListGivenInWParamBecomesThePanesRows)
{
    ASSERT_NE(Open(kTwice, 1, 1), nullptr);
    CListID id;
    id.SetData(5, "2317.TW,0050.TW", 0);
    // SendMessage returns only after the pane has handled the list, so a local id is enough.
    EXPECT_EQ(m_pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&id), 0), 1);
    EXPECT_EQ(m_pPane->m_data.GetListID(0)->GetID(), "2317.TW,0050.TW");
    ASSERT_EQ(m_pPane->GetRows().size(), 2u);
    // A pane whose symbols are locked keeps its list.
    m_pPane->m_data.m_nLockSymbol = 1;
    CListID other;
    other.SetData(5, "2330.TW", 0);
    EXPECT_EQ(m_pPane->SendMessage(WM_PANE_LIST, reinterpret_cast<WPARAM>(&other), 0), 0);
    EXPECT_EQ(m_pPane->GetRows().size(), 2u);
    EXPECT_EQ(m_pPane->SendMessage(WM_PANE_LIST, 0, 0), 0);
}
