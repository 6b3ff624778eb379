/*
 * Tests the advance/decline pane in two settings: over scripted keys, where each price, time and
 * volume is chosen by the test, and over the simulated market, where the pane resolves its own
 * keys. The scripted tests go from static tables and coordinate maths through series building and
 * scaling to the settings sheet, printing, tooltips and painting. A pane's data must be in place
 * before it is created, which is what m_prepare is for. Snapshots are kept per chart ID outside
 * the pane, so the fixture clears them before each test.
 */
#include "base/TextUtil.h"
#include "base/FontRef.h"
#include "outside/muStock/muStockConstants.h"
#include "panes/AdvModeData.h"
#include "panes/index/AdvPaneWnd.h"
#include "platform/mfc/PropertySheetCodes.h"
#include "platform/test/desktop/DialogRun.h"
#include "tests/panes/index/IndexPaneDesktop.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Row = CScriptedKey::Row;

// Seconds since midnight, the unit of every scripted time: At(9, 5) is (9 * 60 + 5) * 60 = 32700.
int At(int nHour, int nMinute, int nSecond = 0)
{
    return (nHour * 60 + nMinute) * 60 + nSecond;
}

// An advance/decline pane over its own settings and scripted keys, the
// mainland minutes given as records.
class CTestAdvPane : public CAdvPaneWnd {
public:
    CTestAdvPane()
    {
        m_data.SetFontSize(14);
        m_data.Validate();
        // Field 6 is the reference price: 1700000 hundredths are 17000.00, the base of the 5 %
        // rule tested below.
        m_index.SetQuoteField(6, 1700000);
        m_index.SetQuoteField(5, '0');
        m_stat.SetQuoteField(3, 20240614);
    }
    CAdvModeData* GetAdvModeData() override { return &m_data; }
    BOOL ResolveKeys() override
    {
        m_pStockKeyIndex = &m_index;
        // Charts 11 and 12 have no statistics key, so the null here is a regular state that the
        // pane must cope with.
        m_pStockKeyStat = m_data.GetAdvID() == 11 || m_data.GetAdvID() == 12 ? nullptr : &m_stat;
        return TRUE;
    }
    int GetMinuteRecords(int nList, std::vector<MUMinTick>& records) override
    {
        // Charts 11 and 12 read lists 1 and 11; list 1 gives the main minutes and any other number
        // the second series.
        records = nList == 1 ? m_minutes : m_second;
        return static_cast<int>(records.size());
    }
    // The scripted prices are in hundredths.
    int GetPriceScale() const override { return 100; }
    BOOL IsKeyQuoteValid(CStockKey*) const override { return TRUE; }
    int GetKeyTradeTime(int nSession) const override
    {
        // Start and end share one number as HMM or HHMM: 9301130 is 9:30 to 11:30 and 13001500 is
        // 13:00 to 15:00. MU_NOVALUE says there is no such session, so charts other than 11 and 12
        // have one session and these two have a midday break.
        if (m_data.GetAdvID() == 11 || m_data.GetAdvID() == 12)
            return nSession == 0 ? 9301130 : (nSession == 1 ? 13001500 : MU_NOVALUE);
        return nSession == 0 ? 9001330 : MU_NOVALUE;
    }

    CAdvModeData m_data;
    CScriptedKey m_index;
    CScriptedKey m_stat;
    std::vector<MUMinTick> m_minutes;
    std::vector<MUMinTick> m_second;
};

MUMinTick Minute(int nTime, int nPrice, int nVolume)
{
    MUMinTick tick = {};
    tick.lTime = nTime;
    tick.lClose = nPrice;
    tick.lVolume = nVolume;
    return tick;
}

class AdvPaneWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        // Snapshots are static and outlive a pane, so those of an earlier test would otherwise add
        // to the counts here. IDs 11 and 12 are left out, as they have no statistics key.
        for (int nID = 1; nID <= 10; ++nID)
            CAdvPaneWnd::ResetSnapshots(nID);
        // LatestDate returns a reference, so the assignment clears the stored date itself.
        CAdvSnapshotCache::LatestDate() = 0;
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 640, 400);
    }
    void TearDown() override
    {
        if (m_pPane != NULL)
            m_pPane->DestroyWindow();
        ::DestroyWindow(m_hParent);
        CLanguagePackDesktop::TearDown();
    }
    CTestAdvPane* Open(int nID, int nType, int nWidth = 640, int nHeight = 400)
    {
        m_pPane = new CTestAdvPane;
        m_pPane->m_data.SetAdvID(nID);
        m_pPane->m_data.SetType(nType);
        // Runs after the ID and type are set but before Create and InitialUpdate, so the first
        // build of the series already finds the scripted lists.
        if (m_prepare)
            m_prepare(m_pPane);
        EXPECT_TRUE(m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, nWidth, nHeight),
            CWnd::FromHandle(m_hParent), 1));
        m_pPane->InitialUpdate();
        m_pPane->UpdateWindow();
        return m_pPane;
    }
    // One snapshot of TSEADV.TW's list 11 at position 0, appended as a
    // kind-4 record of it appends it.
    static void Snapshot(CTestAdvPane* pPane, int nTime, int nPrice, int nVolume)
    {
        // The list is replaced, not extended, so position 0 always holds the newest snapshot.
        // ValidateSnapshots runs before the append and decides whether the stored ones are kept,
        // so swapping the two calls would put the new snapshot at risk of being dropped with the
        // old.
        pPane->m_stat.SetList(11, {Row {{47, nTime}, {48, nPrice}, {51, nVolume}}});
        pPane->ValidateSnapshots(1);
        pPane->AppendSnapshot(1);
    }
    // The index's day: one record a minute from 9:00.
    static void FillIndexDay(CScriptedKey& key, int nMinutes)
    {
        std::vector<Row> rows;
        // Prices swing 40.00 around 17000.00, with a full wave about every 126 minutes, and
        // volumes cycle from 20000 to 23000 in steps of 500, so lines and bars both have a visible
        // shape.
        for (int i = 0; i < nMinutes; ++i)
            rows.push_back(Row {{47, At(9, 0) + 60 * i}, {48, 1700000 + static_cast<int>(4000 * std::sin(i / 20.0))},
                {51, 20000 + 500 * (i % 7)}, {52, 1}});
        key.SetList(1, rows);
    }
    HWND m_hParent = NULL;
    CTestAdvPane* m_pPane = NULL;
    std::function<void(CTestAdvPane*)> m_prepare;
};

} // namespace

TEST(AdvPaneWndCharts, EachChartIdNamesItsTickListsAndIndex)
{
    // The first two kinds are the lists of the index series and the next two those of the
    // statistics: ID 1 reads its index from list 1 and its snapshots from list 11. IDs 0 and 13
    // lie just outside the known range and must leave all five at -1 with an empty symbol.
    struct Case {
        int nAdvID;
        BOOL bKnown;
        int kinds[5];
        const char* pszIndex;
    } cases[] = {
        {0, FALSE, {-1, -1, -1, -1, -1}, ""},
        {1, TRUE, {1, 1, 11, 11, 2}, "TSE.TW"},
        {6, TRUE, {6, 7, 17, 18, 2}, "TSE.TW"},
        {8, TRUE, {8, 8, 14, 14, 1}, "TSE.TW"},
        {10, TRUE, {26, 26, 23, 23, 1}, "TSE.TW"},
        {11, TRUE, {1, 11, 1, 11, 2}, "000001.SH"},
        {12, TRUE, {1, 11, 1, 11, 2}, "399001.SZ"},
        {13, FALSE, {-1, -1, -1, -1, -1}, ""},
    };
    for (const Case& c : cases) {
        int kinds[5] = {-1, -1, -1, -1, -1};
        EXPECT_EQ(CAdvPaneWnd::GetTickKinds(c.nAdvID, &kinds[0], &kinds[1], &kinds[2], &kinds[3], &kinds[4]), c.bKnown);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(kinds[i], c.kinds[i]) << c.nAdvID << " " << i;
        EXPECT_STREQ(CAdvPaneWnd::GetIndexSymbol(c.nAdvID), c.pszIndex);
    }
}

TEST(AdvPaneWndCoordinates, ValuesAndPositionsMapIntoTheArea)
{
    const CRect rc(10, 20, 110, 120);
    // A value over the maximum is held one row inside the top, at 21, and a missing one goes one
    // row inside the bottom, at 119, so neither is drawn on the border.
    EXPECT_EQ(CAdvPaneWnd::ValueToY(500, 0, 100, rc), rc.top + 1);
    EXPECT_EQ(CAdvPaneWnd::ValueToY(CAdvPaneWnd::MISSING, 0, 100, rc), rc.bottom - 1);
    EXPECT_EQ(CAdvPaneWnd::ValueToY(50, 0, 100, rc), 71);
    EXPECT_EQ(CAdvPaneWnd::IndexToX(0, 0, 80, rc), 11);
    // The last position, 80, falls on 107 and so stays left of the area's right edge at 110.
    EXPECT_EQ(CAdvPaneWnd::IndexToX(80, 0, 80, rc), 11 + 96);
}

TEST(AdvPaneWndCoordinates, BarLabelsStayClearOfTheLowestLineLabel)
{
    // The lowest line label, 15 high, fills rows 193 to 207 around the bar band's top at 200.
    const struct {
        int nTop;
        BOOL bShown;
    } cases[] = {
        {193, FALSE}, // the bars' top label, centred on the same line
        {207, FALSE}, // one row over the line label
        {208, TRUE},
        {240, TRUE},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CAdvPaneWnd::IsBarLabelShown(c.nTop, 200, 15), c.bShown) << c.nTop;
}

TEST_F(AdvPaneWndTest, ANewPaneShowsIDOneAsOneStatisticsChartOfEightySlots)
{
    EXPECT_EQ(CPaneWnd::GetPaneWndClass(3), RUNTIME_CLASS(CAdvPaneWnd));
    CAdvModeData fresh;
    fresh.Validate();
    EXPECT_EQ(fresh.GetAdvID(), 1);
    EXPECT_EQ(fresh.GetType(), 1);
    CTestAdvPane* pPane = Open(1, 1);
    EXPECT_EQ(pPane->GetSlots(), 80);
    EXPECT_FALSE(pPane->GetStatRect().IsRectEmpty());
    EXPECT_TRUE(pPane->GetIndexRect().IsRectEmpty());
}

TEST_F(AdvPaneWndTest, TypeTwoGivesAWideIndexAreaAChartOfTwoHundredPixels)
{
    CTestAdvPane* pPane = Open(1, 2);
    const int nWide = pPane->GetIndexRect().Width();
    ASSERT_GT(nWide, 0);
    // The width at which the index area would be 310 pixels wide.
    CRect rcStat = pPane->GetStatRect();
    // The two charts and their gap together. What surrounds them is taken to keep its width when
    // the pane is resized, so changing the pane by 310 - nArea makes the area 310 wide: if nArea
    // were 630, the pane would become 320 wide. Of the 310, the index takes 200, the gap 4 and the
    // statistics the rest.
    const int nArea = rcStat.right - pPane->GetIndexRect().left;
    pPane->MoveWindow(0, 0, 640 + 310 - nArea, 400);
    pPane->Invalidate();
    pPane->UpdateWindow();
    EXPECT_EQ(pPane->GetIndexRect().Width(), 200);
    EXPECT_EQ(pPane->GetStatRect().left, pPane->GetIndexRect().right + 4);
}

TEST_F(AdvPaneWndTest, SnapshotsReplaceOnTheSameTimeAndStartAnewAfterAGapOrOnANewDate)
{
    CTestAdvPane* pPane = Open(1, 1);
    struct Step {
        int nTime;
        int nDate;
        int nCount;
    } steps[] = {
        {At(10, 0, 0), 20240614, 1},
        {At(10, 0, 0), 20240614, 1},
        {At(10, 0, 30), 20240614, 2},
        {At(10, 1, 1), 20240614, 1},
        {At(10, 1, 6), 20240617, 1},
        {At(10, 1, 11), 20240617, 2},
    };
    for (const Step& step : steps) {
        pPane->m_stat.SetQuoteField(3, step.nDate);
        Snapshot(pPane, step.nTime, 1701000, 300);
        EXPECT_EQ(CAdvPaneWnd::GetSnapshotCount(1), step.nCount) << step.nTime << " " << step.nDate;
    }
    pPane->BuildStatSeries();
    EXPECT_EQ(pPane->GetStatTime(1), At(10, 1, 11));
    // Series 0 is the price brought down from hundredths, 1701000 to 17010.0, while series 1 is
    // the volume as it came.
    EXPECT_DOUBLE_EQ(pPane->GetStat(0, 1), 17010.0);
    EXPECT_DOUBLE_EQ(pPane->GetStat(1, 1), 300.0);
}

TEST_F(AdvPaneWndTest, IndexSeriesTakeTheirValuesByChartID)
{
    m_prepare = [](CTestAdvPane* pPane) {
        pPane->m_index.SetList(1, {Row {{47, At(9, 0)}, {48, MU_NOVALUE}, {51, 3000}, {52, 1}},
                                      Row {{47, At(9, 1)}, {48, MU_NOVALUE}, {51, 40000}, {52, 1}}});
    };
    CTestAdvPane* pPane = Open(1, 2);
    EXPECT_EQ(pPane->GetIndex(1, 0), CAdvPaneWnd::MISSING) << "series 1 at position 0 is always missing";
    // 40000 shown in ten thousands is 4.0. It is the row's own volume and not the increase over
    // the row before, which would be 3.7.
    EXPECT_DOUBLE_EQ(pPane->GetIndex(1, 1), 4.0);
    // Set to 0 first so that the check below proves the build wrote the minimum: 17000 less 5 % is
    // 16150.
    pPane->m_dIndexMin = 0;
    pPane->m_index.SetList(1, {Row {{47, At(9, 0)}}});
    pPane->BuildIndexSeries(TRUE, FALSE);
    EXPECT_DOUBLE_EQ(pPane->m_dIndexMin, 16150.0) << "no positive value: 5 % below the reference";

    // ID 7 keeps a position's earlier value where the field is negative.
    pPane->m_data.SetAdvID(7);
    pPane->m_index.SetList(8, {Row {{47, At(9, 0)}, {73, 5}}, Row {{47, At(9, 1)}, {73, 50}}});
    pPane->BuildIndexSeries(TRUE, FALSE);
    // The series is not reset between the two builds. The 0 is a valid value and replaces the 5,
    // while the -1 is passed over and leaves the 50 from the first build.
    pPane->m_index.SetList(8, {Row {{47, At(9, 0)}, {73, 0}}, Row {{47, At(9, 1)}, {73, -1}}});
    pPane->BuildIndexSeries(TRUE, FALSE);
    EXPECT_DOUBLE_EQ(pPane->GetIndex(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(pPane->GetIndex(0, 1), 50.0);

    // ID 12: amounts in hundred millions of the quote's multiplier.
    pPane->m_data.SetAdvID(12);
    pPane->m_index.SetQuoteField(128, 100);
    pPane->m_minutes = {Minute(At(9, 30), 1000000, 3000000)};
    pPane->m_second = {Minute(At(9, 30), 1000500, 0)};
    pPane->BuildIndexSeries(TRUE, FALSE);
    ASSERT_EQ(pPane->GetMinutes().size(), 1u);
    // 3000000 shares times the multiplier 100 are 300000000, which is 3.0 hundred millions.
    EXPECT_DOUBLE_EQ(pPane->GetMinutes()[0].dAmount, 3.0);
    EXPECT_DOUBLE_EQ(pPane->GetMinutes()[0].dSecond, 10005.0);
}

TEST_F(AdvPaneWndTest, ScalesFallOnWholeStepsOfTheirGridLines)
{
    CTestAdvPane* pPane = Open(1, 1);
    CFontRef* pFont = CFontRef::FromFont(pPane->m_data.GetFont(0));
    ASSERT_NE(pFont, nullptr);
    // Heights below are given in rows of text, each the font's height plus 2, so the expected line
    // counts do not depend on the font. Six rows give 5 lines, 18 rows only 11, and a single row
    // none.
    const int nPitch = pFont->GetHeight() + 2;
    EXPECT_EQ(pPane->CalcStatScale(6 * nPitch, 1), 5);
    EXPECT_EQ(pPane->CalcStatScale(18 * nPitch, 1), 11);
    EXPECT_EQ(pPane->CalcStatScale(nPitch, 1), 0);

    pPane->m_dStatRef = 17005.3;
    pPane->m_dStatMin = 16998.2;
    pPane->m_dStatMax = 17010.6;
    // Five lines make four steps. The range of 12.4 needs at least 3.1 a step, which goes up to 5,
    // and the ends move out to multiples of it: 16995 to 17015. The minimum and maximum are both
    // input and output, hence the second run to show that they settle.
    EXPECT_EQ(pPane->CalcStatScale(5 * nPitch, 2), 5);
    EXPECT_DOUBLE_EQ(pPane->m_dStatMin, 16995.0);
    EXPECT_DOUBLE_EQ(pPane->m_dStatMax, 17015.0);
    pPane->CalcStatScale(5 * nPitch, 2);
    EXPECT_DOUBLE_EQ(pPane->m_dStatMax, 17015.0) << "a second run changes nothing";

    pPane->m_data.SetAdvID(11);
    pPane->m_index.SetQuoteField(6, 300000);
    pPane->m_minutes = {Minute(At(9, 30), 301000, 10), Minute(At(9, 31), 298900, 10)};
    pPane->m_second = {Minute(At(9, 30), 300500, 0), Minute(At(9, 31), 299000, 0)};
    // The build can keep values from before, so the data of the chart shown until now is cleared
    // first.
    pPane->ResetIndexData();
    pPane->BuildIndexSeries(TRUE, FALSE);
    pPane->m_dIndexRef = 3000;
    pPane->CalcIndexScale(11 * nPitch, 2);
    // The farthest price, 2989, is 11 or about 0.37 % from the reference 3000, so a band of 1 %,
    // or 30 either way, holds both series.
    EXPECT_EQ(pPane->GetBandPercent(), 1);
    EXPECT_DOUBLE_EQ(pPane->m_dIndexMin, 2970.0);
    EXPECT_DOUBLE_EQ(pPane->m_dIndexMax, 3030.0);
    EXPECT_EQ(pPane->ChangeBarLength(0, 2970, 3030, CRect(0, 0, 100, 100)), -1);
    // No change gives -1, meaning no bar. A change of 1000, far beyond the band, is cut to 48, two
    // short of half the area's height.
    EXPECT_EQ(pPane->ChangeBarLength(1000, 2970, 3030, CRect(0, 0, 100, 100)), 50 - 1 - 1);
}

TEST_F(AdvPaneWndTest, TheSettingsSheetEditsACopyThatOkAppliesAndCancelDrops)
{
    CTestAdvPane* pPane = Open(1, 1);
    zultest::CDialogRun run;
    // Cancel has to come first: it is checked against the opening values 1 and 1, which OK then
    // changes for good.
    for (int nButton : {IDCANCEL, IDOK}) {
        run.Run([&] { return pPane->SendMessage(WM_COMMAND, 6115, 0); },
            [&](HWND hSheet) {
                // Selecting by message does not notify the page, so CBN_SELCHANGE is sent by hand.
                // Entry 4, counted from zero, is chart ID 5.
                HWND hPage = reinterpret_cast<HWND>(::SendMessage(hSheet, PSM_GETCURRENTPAGEHWND, 0, 0));
                ::SendMessage(::GetDlgItem(hPage, 1242), CB_SETCURSEL, 4, 0);
                ::SendMessage(hPage, WM_COMMAND, MAKEWPARAM(1242, CBN_SELCHANGE),
                    reinterpret_cast<LPARAM>(::GetDlgItem(hPage, 1242)));
                ::SendMessage(::GetDlgItem(hPage, 1162), BM_CLICK, 0, 0);
                ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(nButton, BN_CLICKED), 0);
            });
        const BOOL bOK = nButton == IDOK;
        EXPECT_EQ(pPane->m_data.GetAdvID(), bOK ? 5 : 1) << nButton;
        EXPECT_EQ(pPane->m_data.GetType(), bOK ? 2 : 1) << nButton;
    }
    // The mainland chart is not offered; a pane that has it keeps it.
    CAdvModeData mainland;
    mainland.CopyFrom(&pPane->m_data);
    mainland.SetAdvID(11);
    pPane->ApplySettings(&pPane->m_data, &mainland);
    // OK is pressed with nothing touched, so a selection box without an entry for ID 11 must not
    // overwrite it.
    run.Run([&] { return pPane->SendMessage(WM_COMMAND, 6115, 0); },
        [&](HWND hSheet) { ::SendMessage(hSheet, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0); });
    EXPECT_EQ(pPane->m_data.GetAdvID(), 11);
    EXPECT_EQ(pPane->GetStatKey(), nullptr) << "the mainland chart has no statistics key";
    EXPECT_EQ(pPane->GetPaneTitle(FALSE).Find(LoadResString(44015)), 0);
}

TEST_F(AdvPaneWndTest, APrintCopiesThePaneAsItPaints)
{
    m_prepare = [](CTestAdvPane* pPane) { FillIndexDay(pPane->m_index, 60); };
    // The odd size, 101 by 49, leaves a narrow remainder when the print copies the pane in tiles.
    CTestAdvPane* pPane = Open(1, 2, 101, 49);
    CClientDC screen(pPane);
    CDC painted;
    CDC printed;
    CBitmap paintedBitmap;
    CBitmap printedBitmap;
    painted.CreateCompatibleDC(&screen);
    printed.CreateCompatibleDC(&screen);
    // Made from the window's DC, because a new memory DC holds a monochrome bitmap and would give
    // another one.
    paintedBitmap.CreateCompatibleBitmap(&screen, 101, 49);
    printedBitmap.CreateCompatibleBitmap(&screen, 101, 49);
    CBitmap* pOldPainted = painted.SelectObject(&paintedBitmap);
    CBitmap* pOldPrinted = printed.SelectObject(&printedBitmap);
    pPane->DrawPane(&painted);
    pPane->Print(&printed, 100);
    int nDiffering = 0;
    int nDrawn = 0;
    for (int y = 0; y < 49; ++y)
        for (int x = 0; x < 101; ++x) {
            nDiffering += painted.GetPixel(x, y) != printed.GetPixel(x, y) ? 1 : 0;
            // Counts pixels unlike the corner's, so that two blank pictures cannot pass as equal.
            nDrawn += painted.GetPixel(x, y) != painted.GetPixel(0, 0) ? 1 : 0;
        }
    EXPECT_GT(nDrawn, 0);
    EXPECT_EQ(nDiffering, 0) << "every tile, the narrow last column too";
    // The bitmaps are destroyed before the DCs, being declared after them, and a bitmap cannot be
    // deleted while selected, so the old ones go back first.
    painted.SelectObject(pOldPainted);
    printed.SelectObject(pOldPrinted);
}

TEST_F(AdvPaneWndTest, AHiddenPaneOnlyMarksItselfDirtyUntilShown)
{
    CTestAdvPane* pPane = Open(1, 1);
    pPane->ShowWindow(SW_HIDE);
    pPane->SetDirty(FALSE);
    CNotifyRecord record("TSE.TW", 1, {});
    pPane->SendMessage(WM_ZUL_QUOTEDATA, 1, record.Get());
    EXPECT_TRUE(pPane->IsDirty());
    pPane->ShowWindow(SW_SHOW);
    // Showing the window may itself leave an update region. Clearing it means that the one found
    // at the end can only come from RedrawIfDirty.
    pPane->ValidateRect(NULL);
    pPane->RedrawIfDirty(FALSE);
    EXPECT_FALSE(pPane->IsDirty());
    CRect rcUpdate;
    EXPECT_TRUE(::GetUpdateRect(pPane->GetSafeHwnd(), &rcUpdate, FALSE));
}

TEST_F(AdvPaneWndTest, ToolIdsNameTheChartSeriesAndPosition)
{
    m_prepare = [](CTestAdvPane* pPane) { FillIndexDay(pPane->m_index, 30); };
    CTestAdvPane* pPane = Open(1, 2);
    CString strSeries1;
    ASSERT_TRUE(pPane->GetIndexTipText(5, 1, &strSeries1));
    // The last four digits are the position and the digit before them says what was hit: 1 is
    // series 0 and 3 is both series. Position 5 is the record of 9:05, as the day has one a minute
    // from 9:00.
    EXPECT_EQ(pPane->GetToolTipTextOf(30005), strSeries1) << "both series hit: the tip shows series 1";
    CString strSeries0;
    ASSERT_TRUE(pPane->GetIndexTipText(5, 0, &strSeries0));
    EXPECT_EQ(pPane->GetToolTipTextOf(10005), strSeries0);
    EXPECT_GE(strSeries0.Find("09:05:00"), 0) << strSeries0.GetString();
    EXPECT_EQ(pPane->GetToolTipTextOf(60005), CString());
}

TEST_F(AdvPaneWndTest, PaintsTheStatisticsSnapshotsBesideTheIndexDay)
{
    m_prepare = [](CTestAdvPane* pPane) { FillIndexDay(pPane->m_index, 150); };
    CTestAdvPane* pPane = Open(1, 2);
    // Snapshots 5 seconds apart stay well under the gap that starts a new series, so all 80 remain
    // and fill the chart's slots, from 11:30:00 to 11:36:35.
    for (int i = 0; i < 80; ++i)
        Snapshot(pPane, At(11, 30) + 5 * i, 1700000 + static_cast<int>(3000 * std::sin(i / 9.0)), 200 + 40 * (i % 5));
    pPane->BuildStatSeries();
    // The scales are taken from the built series, so this follows BuildStatSeries.
    pPane->RecalcScales();
    pPane->Invalidate();
    pPane->UpdateWindow();
    EXPECT_EQ(pPane->GetStatCount(), 80);
    EXPECT_EQ(pPane->GetIndexCount(), 150);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/adv-pane-1");
}

TEST_F(AdvPaneWndTest, PaintsTheMainlandIndexWithAmountAndChangeBars)
{
    m_prepare = [](CTestAdvPane* pPane) {
        pPane->m_index.SetQuoteField(6, 300000);
        pPane->m_index.SetQuoteField(128, 100);
        for (int i = 0; i < 200; ++i) {
            // The first 120 records run from 9:30 to 11:29 and the other 80 from 13:00 to 14:19,
            // leaving out the midday break.
            const int nTime = i < 120 ? At(9, 30) + 60 * i : At(13, 0) + 60 * (i - 120);
            pPane->m_minutes.push_back(Minute(nTime, 300000 + static_cast<int>(2500 * std::sin(i / 25.0)), 1000000 + 9000 * (i % 11)));
            pPane->m_second.push_back(Minute(nTime, 300000 + static_cast<int>(1800 * std::sin(i / 30.0)), 0));
        }
    };
    CTestAdvPane* pPane = Open(11, 1);
    EXPECT_EQ(pPane->GetIndexCount(), 200);
    // Type 1 hides the index area for chart 1, but the mainland chart consists of it and shows it
    // all the same.
    EXPECT_FALSE(pPane->GetIndexRect().IsRectEmpty());
    EXPECT_GT(pPane->GetBandPercent(), 0);
    SaveWindowPng(pPane->GetSafeHwnd(), "panes/adv-pane-11");
}

namespace {

// A pane of the simulated market's keys over its own settings.
class CMarketAdvPane : public CAdvPaneWnd {
public:
    CMarketAdvPane()
    {
        m_data.SetFontSize(14);
        m_data.Validate();
        // Set after Validate, which gives fresh settings type 1; type 2 is needed for the index
        // chart.
        m_data.SetType(2);
    }
    CAdvModeData* GetAdvModeData() override { return &m_data; }
    CAdvModeData m_data;
};

class AdvPaneMarketTest : public CIndexPaneDesktop {};

} // namespace

TEST_F(AdvPaneMarketTest, TheIndexChartFollowsTheIndexDayAsTheMarketRuns)
{
    CMarketAdvPane* pPane = Open<CMarketAdvPane>(640, 400);
    ASSERT_NE(pPane, nullptr);
    ASSERT_NE(pPane->GetIndexKey(), nullptr);
    const int nBefore = pPane->GetIndexCount();
    EXPECT_GT(nBefore, 0);
    // Five minutes in milliseconds. Advancing only makes the trades; Deliver brings them to the
    // pane, so the count is read after it.
    ZNSimAdvance(5 * 60000);
    Deliver();
    EXPECT_GT(pPane->GetIndexCount(), nBefore) << "new trades of the index extend its series";
    PaintPane(pPane);
    EXPECT_FALSE(pPane->GetIndexRect().IsRectEmpty());
}

TEST_F(AdvPaneMarketTest, TheMainlandChartTakesTheIndexMinutes)
{
    auto* pPane = new CMarketAdvPane;
    // The ID has to be set before the window exists, so the pane is created here by hand instead
    // of through Open, and is then registered for notifications before its first update.
    pPane->m_data.SetAdvID(12);
    ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), m_pFrame, 0x7F00));
    m_pPane = pPane;
    m_hub.AddNotifyWnd(pPane->GetSafeHwnd());
    pPane->InitialUpdate();
    Deliver();
    ASSERT_NE(pPane->GetIndexKey(), nullptr);
    EXPECT_EQ(pPane->GetStatKey(), nullptr);
    ZNSimAdvance(3 * 60000);
    Deliver();
    pPane->BuildIndexSeries(TRUE, FALSE);
    ASSERT_FALSE(pPane->GetMinutes().empty());
    const double dRef = static_cast<double>(pPane->GetIndexKey()->GetField(6)) / pPane->GetIndexKey()->GetScale();
    // A tenth either way allows for the market's movement, yet a price left unscaled or divided by
    // the wrong power of ten would fall far outside.
    EXPECT_NEAR(pPane->GetMinutes().back().dPrice, dRef, dRef * 0.1) << "prices in the index's own scale";
    EXPECT_GT(pPane->GetMinutes().back().nTime, 0);
}
