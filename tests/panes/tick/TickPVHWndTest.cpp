/*
 * Checks the windows that show traded volume by price, two tables and a chart, against quote data
 * from a simulator. A test puts a list into the simulator with SetList; Deliver then carries the
 * records on to the stock key and the window, which merges them and builds its shown rows. The
 * test reads back those rows, the scroll bar, the tool tips or the painted image. Where it matters
 * who hears of a change and when, DeliverRecords hands the records over one by one instead. Zoom
 * and frequency are also read from the pane's data, where the windows keep them.
 */
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockTickTables.h"
#include "panes/tick/TickPVHChartWnd.h"
#include "panes/tick/TickPVHTableWnd1.h"
#include "tests/panes/tick/HKModuleDesktop.h"

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace {

const char* const kSymbol = "2330.TW";

// The scripted list and the opened window both use kSymbol. They have to agree, because a window
// refuses notifications that carry another symbol's code, and a scripted list would then change
// nothing on screen.
class TickPVHWndTest : public CHKModuleDesktop {
protected:
    // The window asks for list 54 as it opens; the answer must reach it.
    TickPVHWndTest() { m_bDeliverOnOpen = TRUE; }
    // List 54 as the quote server keeps it: one row a price; told as a
    // rebuilt list, or with bWhole FALSE as the trades' change.
    static void SetList(const std::vector<std::pair<int, int>>& rows, BOOL bWhole = TRUE)
    {
        // The rows go in the order given, and the tests pass them by rising price. An entry fills
        // two field slots, price and volume, and m_nCount says so; the rest of the row stays zero.
        std::vector<ZNListRow> list;
        for (const auto& [nPrice, nVolume] : rows) {
            ZNListRow row = {};
            row.m_nCount = 2;
            row.m_nFields[0] = MU_FIELD_LAST;
            row.m_nFields[1] = MU_FIELD_TICKVOL;
            row.m_nValues[0] = nPrice;
            row.m_nValues[1] = nVolume;
            list.push_back(row);
        }
        // A failed ASSERT returns from SetList alone. The calling test runs on, so its own
        // expectations on the rows fail as well.
        ASSERT_TRUE(
            ZNSimSetTickList(kSymbol, MU_TICKLIST_PRICEVOLUME, list.data(), static_cast<int>(list.size()), bWhole));
    }
    // Sets the whole list and delivers it, so the window has merged it when this returns. Tests
    // that need the state between those two steps call SetList by itself.
    void Script(const std::vector<std::pair<int, int>>& rows)
    {
        SetList(rows);
        Deliver();
    }
    // n prices one tick apart around the last price, volumes 100, 200, ...
    std::vector<std::pair<int, int>> Ladder(CStockKey* pKey, int n)
    {
        // Walks n / 2 prices down from the last price, then n prices up. For n = 25 that is 12
        // steps down, so the last price is row 12 of 0 to 24 and the volumes run from 100 to 2500.
        // The - 1 and + 1 move the search off the present price, which would otherwise be found
        // again.
        std::vector<std::pair<int, int>> rows;
        int nPrice = pKey->GetField(MU_FIELD_LAST);
        for (int i = 0; i < n / 2; ++i)
            nPrice = pKey->FindLowerPrice(nPrice - 1);
        for (int i = 0; i < n; ++i) {
            rows.emplace_back(nPrice, 100 * (i + 1));
            nPrice = pKey->FindUpperPrice(nPrice + 1);
        }
        return rows;
    }
    template <class TWnd>
    TWnd* OpenPVH(int cx = 360, int cy = 300)
    {
        // The function returns a value, so it can't use ASSERT; a failed open is recorded and
        // nullptr goes back. Callers therefore assert on the pointer before using it.
        TWnd* pWnd = OpenModule<TWnd>(kSymbol, cx, cy);
        EXPECT_NE(pWnd, nullptr);
        return pWnd;
    }
    // Sums the shown rows. Merging prices into ranges or adding stored days changes the rows, but
    // the total must still match the volume put in, which makes it the handiest check on a merge.
    static long long Total(const CSessionArray& rows)
    {
        long long n = 0;
        for (int i = 0; i < rows.fnGetSize(); ++i)
            n += rows.fnGetSession(i, TRUE)->GetVolume();
        return n;
    }
    // Sends what a click on the button would send. SendMessage returns after the window has
    // handled it, so the new state can be read on the next line.
    void Command(CWnd* pWnd, UINT nID) { pWnd->SendMessage(WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), 0); }
};

} // namespace

TEST_F(TickPVHWndTest, TodaysRowsAreTheTradesSummedByPriceAndFollowNewTrades)
{
    auto* pTable = OpenPVH<CTickPVHTableWnd>();
    ASSERT_NE(pTable, nullptr);
    CStockKey* pKey = pTable->GetStockKey();
    // Works out the expected rows from the single trades, independently of the window's own list.
    // The map sorts by price, the same order in which fnGetSession(i, TRUE) hands out the rows.
    auto sums = [pKey] {
        std::map<int, long long> m;
        for (int i = 0; i < pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES); ++i)
            m[pKey->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_LAST)] +=
                pKey->GetTickField(MU_TICKLIST_TRADES, i, MU_FIELD_TICKVOL);
        return m;
    };
    std::map<int, long long> expected = sums();
    ASSERT_GT(expected.size(), 1u);
    ASSERT_EQ(pTable->GetShownCount(), static_cast<int>(expected.size()));
    int i = 0;
    for (const auto& [nPrice, nVolume] : expected) {
        EXPECT_EQ(pTable->GetShownRows().fnGetSession(i, TRUE)->GetPrice(), nPrice);
        // The index moves on here, in the second of the two checks, so both look at the same row.
        EXPECT_EQ(pTable->GetShownRows().fnGetSession(i++, TRUE)->GetVolume(), nVolume);
    }
    const int nTrades = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES);
    // The simulator decides when the next trade comes, so time moves in steps of 5000 until the
    // trade count changes, for at most 40 steps. The assertion after the loop catches the case
    // where none came.
    for (int n = 0; n < 40 && pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) == nTrades; ++n) {
        ZNSimAdvance(5000);
        Deliver();
    }
    ASSERT_GT(pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES), nTrades);
    expected = sums();
    long long nTotal = 0;
    for (const auto& entry : expected)
        nTotal += entry.second;
    EXPECT_EQ(Total(pTable->GetShownRows()), nTotal);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-pvh-table.png")), "PNG");
}

TEST_F(TickPVHWndTest, ZoomCommandsSourcesAndARestartedSeries)
{
    auto* pTable = OpenPVH<CTickPVHTableWnd>();
    ASSERT_NE(pTable, nullptr);
    CStockKey* pKey = pTable->GetStockKey();
    Script(Ladder(pKey, 25));
    ASSERT_EQ(pTable->GetShownCount(), 25);
    // 25 rows are more than the 20 of level 2, so level 3 is the lowest that holds them.
    EXPECT_EQ(pTable->FindFittingZoom(), 3);
    // Fewer from all rows: the fitting level 3 steps down to 2, 20 rows.
    struct Step {
        UINT nID;
        int nZoom;
        int nRows;
    };
    // The steps build on each other. At level 1 a further PVH_ID_FEWER stays at 10 rows, and at
    // level 3, where the 25 rows already show, PVH_ID_MORE has nothing to add.
    const Step steps[] = {{PVH_ID_FEWER, 2, 20}, {PVH_ID_FEWER, 1, 10}, {PVH_ID_FEWER, 1, 10}, {PVH_ID_MORE, 2, 20},
        {PVH_ID_MORE, 3, 25}, {PVH_ID_MORE, 3, 25}, {PVH_ID_ALL, 3, 25}};
    for (const Step& s : steps) {
        Command(pTable, s.nID);
        EXPECT_EQ(pTable->GetZoom(), s.nZoom) << s.nID;
        EXPECT_EQ(pTable->GetShownCount(), s.nRows) << s.nID;
    }
    // All rows shows no more than level 3 does, so the level stays and is kept.
    EXPECT_EQ(m_pPane->m_data.GetPVHZoom(), 3);
    // Levels 0 and 6 lie outside the steps walked above and both give 320 rows.
    EXPECT_EQ(CTickPVHWnd::GetZoomRowCount(0), 320);
    EXPECT_EQ(CTickPVHWnd::GetZoomRowCount(6), 320);
    EXPECT_EQ(CTickPVHWnd::GetZoomRowCount(1), 10);
    Command(pTable, PVH_ID_FEWER);
    EXPECT_EQ(m_pPane->m_data.GetPVHZoom(), 2);

    // Several days: the stored days (of an earlier date) and today's rows.
    Command(pTable, PVH_ID_DAYS);
    EXPECT_EQ(pTable->GetFreq(), PVH_FREQ_DAYS);
    EXPECT_EQ(m_pPane->m_data.GetPVHFreq(), PVH_FREQ_DAYS);
    // Changing the frequency resets the zoom, here from the 2 just stored to 0.
    EXPECT_EQ(pTable->GetZoom(), 0);
    BOOL bOtherDay = FALSE;
    ASSERT_TRUE(pTable->CompareStoredDate(pKey, &bOtherDay));
    EXPECT_TRUE(bOtherDay);
    long long nStored = 0;
    // Field 1 of a stored row is its volume as text. It is divided by the multiplier row by row,
    // before adding, since dividing the sum instead could round differently.
    for (int i = 0; i < pKey->GetDBItemCount(MU_DB_PRICEVOLUME, ""); ++i)
        nStored += atoll(pKey->GetDBItemStringArrayAt(MU_DB_PRICEVOLUME, i, "")->GetAt(1)) / pKey->GetField(MU_FIELD_MULTIPLIER);
    ASSERT_GT(nStored, 0);
    // The ladder's volumes add up to 100 * (1 + 2 + ... + 25) = 32500. The earlier zoom steps
    // changed how the rows were grouped, not this sum.
    const long long nToday = 100LL * 25 * 26 / 2;
    EXPECT_EQ(Total(pTable->GetShownRows()), nStored + nToday);
    EXPECT_GT(pTable->GetShownCount(), 25);
    // Without a dated store nothing stored is read, and today's rows count.
    pKey->ReleaseDBData(MU_DB_PRICEVOLUME_DAYS, "");
    // Releasing the store notifies nobody, so the test repeats the two steps itself: read the
    // stored days again, then rebuild the shown rows from them and today's.
    pTable->LoadStoredDays();
    pTable->BuildShowArray(pKey);
    EXPECT_EQ(Total(pTable->GetShownRows()), nToday);
    Command(pTable, PVH_ID_TODAY);
    EXPECT_EQ(pTable->GetFreq(), PVH_FREQ_TODAY);

    // A series restarted shorter is merged again from its start.
    Script(Ladder(pKey, 8));
    EXPECT_EQ(pTable->GetShownCount(), 8);
    EXPECT_EQ(Total(pTable->GetShownRows()), 100LL * 8 * 9 / 2);
    // FALSE means there was nothing new to merge: the delivery in Script had already brought the
    // window up to date.
    EXPECT_FALSE(pTable->MergeTodayTicks(FALSE));
    // Shortened under the window: only the key hears of it.
    SetList(Ladder(pKey, 3));
    // The key now holds 3 rows while the window has merged 8. MergeTodayTicks has to notice that
    // the series is shorter than what it merged and start over, giving 100 + 200 + 300 = 600;
    // adding to the old rows would leave the 3600 of before in the sum.
    DeliverRecords([pKey](int nKind, BYTE* pRecord) { pKey->OnZNSDataNotify(nKind, pRecord); });
    ASSERT_EQ(pKey->GetTickCurrentIndex(MU_TICKLIST_PRICEVOLUME), 3);
    EXPECT_TRUE(pTable->MergeTodayTicks(FALSE));
    pTable->BuildShowArray(pKey);
    EXPECT_EQ(Total(pTable->GetShownRows()), 600);
}

TEST_F(TickPVHWndTest, SettingsReadBackAndNotificationsOfOthersChangeNothing)
{
    auto* pTable = OpenPVH<CTickPVHTableWnd>();
    ASSERT_NE(pTable, nullptr);
    m_pPane->m_data.SetPVHFreq(PVH_FREQ_DAYS);
    m_pPane->m_data.SetPVHZoom(4);
    // Becoming active loads frequency and zoom from the pane's data, replacing what the window
    // held. Becoming inactive, below, leaves the stored zoom at 4 and gives up the subscription to
    // the list.
    pTable->OnWindowStatus(TRUE);
    EXPECT_EQ(pTable->GetFreq(), PVH_FREQ_DAYS);
    EXPECT_EQ(pTable->GetZoom(), 4);
    EXPECT_LE(pTable->GetShownCount(), 80);
    pTable->OnWindowStatus(FALSE);
    EXPECT_EQ(m_pPane->m_data.GetPVHZoom(), 4);
    EXPECT_FALSE(pTable->GetStockKey()->IsTickSubscribed(MU_TICKLIST_PRICEVOLUME));

    ZNSymbolNotify record = {};
    strcpy(record.m_szCode, kSymbol);
    record.m_lists.m_nCount = 1;
    record.m_lists.m_nLists[0] = MU_TICKLIST_TRADES;
    // The symbol is right but the record names the trades list alone, which this window does not
    // show. Changing that one entry to the price list is enough to make it the window's own.
    EXPECT_FALSE(pTable->IsOwnNotify(5, &record));
    record.m_lists.m_nLists[0] = MU_TICKLIST_PRICEVOLUME;
    EXPECT_TRUE(pTable->IsOwnNotify(5, &record));
    // A count past what a record holds is bounded, not trusted.
    record.m_lists.m_nCount = 0x7FFFFFFF;
    EXPECT_TRUE(pTable->IsOwnNotify(4, &record));
    strcpy(record.m_szCode, "2317.TW");
    EXPECT_FALSE(pTable->IsOwnNotify(5, &record));
    EXPECT_FALSE(pTable->IsOwnNotify(3, &record));
    EXPECT_FALSE(pTable->IsOwnNotify(7, &record));
}

TEST_F(TickPVHWndTest, TablesColourAndOrderTheRows)
{
    auto* pTable = OpenPVH<CTickPVHTableWnd1>(300, 220);
    ASSERT_NE(pTable, nullptr);
    CStockKey* pKey = pTable->GetStockKey();
    std::vector<std::pair<int, int>> rows = Ladder(pKey, 12);
    // Rows 3 and 7 tie at 5000. The largest volume left is row 11 with 1200, so the expected order
    // begins 3, 7, 11.
    rows[3].second = 5000;
    rows[7].second = 5000;
    Script(rows);
    ASSERT_EQ(pTable->GetShownCount(), 12);
    EXPECT_FALSE(pTable->IsPriceOrder());
    // Heaviest first; equal volumes keep their price order.
    EXPECT_EQ(pTable->GetShownRows().fnGetSession(0, FALSE)->GetPrice(), rows[3].first);
    EXPECT_EQ(pTable->GetShownRows().fnGetSession(1, FALSE)->GetPrice(), rows[7].first);
    EXPECT_EQ(pTable->GetShownRows().fnGetSession(2, FALSE)->GetPrice(), rows[11].first);
    const QImage image = Paint();
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-pvh-table-volume.png")), "PNG");
    // The scroll bar: every row fits this window, so it is cleared and disabled.
    CClientDC dc(pTable);
    CPVHTableLayout layout;
    ASSERT_TRUE(pTable->CalcTableLayout(&dc, layout));
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    pTable->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    // Groups times rows is the number of lines the window can show. The range is checked where
    // these hold the 12 rows; with fonts that leave fewer lines the check is passed over.
    if (layout.nGroups * layout.nRows >= 12) {
        EXPECT_EQ(si.nMax, 0);
    }
    // A tool tip a shown row, beside the five buttons'.
    EXPECT_EQ(pTable->GetRowTips()->GetToolCount(), 5 + 12);
}

TEST_F(TickPVHWndTest, TheTableScrollsWhenRowsOutnumberItsLines)
{
    auto* pTable = OpenPVH<CTickPVHTableWnd>(150, 160);
    ASSERT_NE(pTable, nullptr);
    Script(Ladder(pTable->GetStockKey(), 60));
    CClientDC dc(pTable);
    CPVHTableLayout layout;
    ASSERT_TRUE(pTable->CalcTableLayout(&dc, layout));
    ASSERT_EQ(layout.nGroups, 1);
    // The last part of the test relies on this: three rows have to fit without scrolling.
    ASSERT_GE(layout.nRows, 5);
    pTable->UpdateScrollBar(TRUE);
    SCROLLINFO si = {sizeof(si), SIF_ALL, 0, 0, 0, 0, 0};
    pTable->GetScrollBar()->GetScrollInfo(&si, SIF_ALL);
    // Positions count from 0, so 60 rows end at 59, and the page is the number of visible lines.
    EXPECT_EQ(si.nMax, 59);
    EXPECT_EQ(static_cast<int>(si.nPage), layout.nRows);
    // Centred on the last price: the ladder's middle row.
    EXPECT_NEAR(si.nPos + layout.nRows / 2, 60 - 30 - 1, 1);
    pTable->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    SCROLLINFO after = {sizeof(after), SIF_ALL, 0, 0, 0, 0, 0};
    pTable->GetScrollBar()->GetScrollInfo(&after, SIF_ALL);
    EXPECT_EQ(after.nPos, std::min(si.nPos + layout.nRows, 60 - layout.nRows));
    // Rows gone past the position: the bar moves back into range.
    Script(Ladder(pTable->GetStockKey(), 3));
    pTable->GetScrollBar()->GetScrollInfo(&after, SIF_ALL);
    EXPECT_EQ(after.nMax, 0);
    Paint();
}

TEST_F(TickPVHWndTest, ChartScalesAndHighlightsTheLastPrice)
{
    // These values agree with a fifth added on top and the result rounded up at its leading digit:
    // 150 gives 180 and then 200, while 5000 gives exactly 6000. No volume still yields a scale of
    // 12. The value 4.0e9 is beyond a 32-bit int, so the sum has to be done in floating point.
    EXPECT_EQ(CTickPVHChartWnd::CalcVolumeScaleMax(0.0), 12.0);
    EXPECT_EQ(CTickPVHChartWnd::CalcVolumeScaleMax(1000.0), 2000.0);
    EXPECT_EQ(CTickPVHChartWnd::CalcVolumeScaleMax(5000.0), 6000.0);
    EXPECT_EQ(CTickPVHChartWnd::CalcVolumeScaleMax(150.0), 200.0);
    EXPECT_GT(CTickPVHChartWnd::CalcVolumeScaleMax(4.0e9), 4.8e9);
    const CRect rcPlot(10, 10, 110, 210);
    // The plot covers pixel rows 10 to 209, as a CRect's bottom lies outside it. The low price
    // lands on 209, the high on 10, and 900, far above the scale, is held at the top edge. Half
    // the volume scale ends at column 59 of 10 to 109.
    EXPECT_EQ(CTickPVHChartWnd::PriceToY(100, rcPlot, 200, 100), 209);
    EXPECT_EQ(CTickPVHChartWnd::PriceToY(200, rcPlot, 200, 100), 10);
    EXPECT_EQ(CTickPVHChartWnd::PriceToY(900, rcPlot, 200, 100), 10);
    EXPECT_EQ(CTickPVHChartWnd::VolumeToX(50.0, rcPlot, 100.0), 59);

    auto* pChart = OpenPVH<CTickPVHChartWnd>(420, 320);
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int nLast = pKey->GetField(MU_FIELD_LAST);
    // One price: the scale runs a tick each way.
    Script({{nLast, 300}});
    EXPECT_EQ(pChart->GetScaleHigh(), pKey->FindUpperPrice(nLast + 1));
    EXPECT_EQ(pChart->GetScaleLow(), pKey->FindLowerPrice(nLast - 1));
    // Today's scale stays within the limits.
    const int nUp = pKey->GetField(MU_FIELD_LIMITUP);
    // The top row sits at the upper limit. The extra tick that a single price was given above
    // would lead past it, so the scale has to end at the limit itself.
    Script({{pKey->GetField(MU_FIELD_LIMITDOWN), 10}, {nLast, 40}, {nUp, 20}});
    EXPECT_EQ(pChart->GetScaleHigh(), nUp);
    Script(Ladder(pKey, 30));
    Paint();
    // An x of -1 means no highlighted bar was drawn, so the painting has to come first.
    EXPECT_NE(pChart->GetHighlightEnd().x, -1);
    EXPECT_GE(pChart->GetBarTips()->GetToolCount(), 30);
    // Merged into ranges, the row holding the last price is still the highlighted one.
    Command(pChart, PVH_ID_FEWER);
    Command(pChart, PVH_ID_FEWER);
    EXPECT_EQ(pChart->GetShownCount(), 10);
    const QImage image = Paint();
    EXPECT_NE(pChart->GetHighlightEnd().x, -1);
    image.save(QString::fromStdString(zultest::ArtifactFile("panes/tick-pvh-chart.png")), "PNG");
    // Samples one pixel to the left of the recorded end, which is still inside the bar.
    EXPECT_TRUE(IsColor(image, pChart->GetHighlightEnd().x - 1, pChart->GetHighlightEnd().y, Color(99)));
}

// A trade at a price the table shows repaints that row's line only; a new
// price, which moves the rows, repaints the table.
TEST_F(TickPVHWndTest, ATradeAtAShownPriceRepaintsItsLineOnly)
{
    auto* pTable = OpenPVH<CTickPVHTableWnd>();
    ASSERT_NE(pTable, nullptr);
    CStockKey* pKey = pTable->GetStockKey();
    std::vector<std::pair<int, int>> ladder = Ladder(pKey, 6);
    Script(ladder);
    // The list's records straight to the key and the table, the area each
    // one invalidated read before anything paints it.
    auto invalidated = [&](const std::vector<std::pair<int, int>>& rows) {
        ::ValidateRect(pTable->GetSafeHwnd(), NULL);
        // FALSE sends the rows as a change by trades and not as a rebuilt list. The ValidateRect
        // before it clears any older update area, so what is read below comes from these records.
        SetList(rows, FALSE);
        CRect rcSeen;
        DeliverRecords([&](int nKind, BYTE* pRecord) {
            // The key goes first, because the table reads its rows from the key when it is
            // notified.
            pKey->OnZNSDataNotify(nKind, pRecord);
            pTable->OnZNDataNotify(nKind, pRecord, FALSE);
            CRect rc;
            // GetUpdateRect with FALSE reads the pending area without erasing or clearing it. The
            // union keeps an area seen after one record even if handling the next one paints it
            // away.
            if (::GetUpdateRect(pTable->GetSafeHwnd(), &rc, FALSE))
                rcSeen = rcSeen.IsRectEmpty() ? rc : (rcSeen | rc);
        });
        return rcSeen;
    };
    CClientDC dc(pTable);
    CPVHTableLayout layout;
    ASSERT_TRUE(pTable->CalcTableLayout(&dc, layout));
    // Row 2 goes from 300 to 307 at an unchanged price, so no row moves. The area may be two
    // pixels higher than a line.
    ladder[2].second += 7;
    const CRect rcOne = invalidated(ladder);
    EXPECT_FALSE(rcOne.IsRectEmpty());
    EXPECT_LE(rcOne.Height(), layout.nRowHeight + 2) << rcOne.top << "-" << rcOne.bottom;
    EXPECT_EQ(pTable->GetShownRows().fnGetSession(2, TRUE)->GetVolume(), ladder[2].second);

    ladder.emplace_back(pKey->FindUpperPrice(ladder.back().first + 1), 50);
    EXPECT_GT(invalidated(ladder).Height(), 3 * layout.nRowHeight);
}
