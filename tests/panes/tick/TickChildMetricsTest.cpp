/*
 * Checks what the sub-windows of a tick pane measure and count for themselves: board sizes, text
 * widths, the notice for a kind that cannot be shown, and the per-minute records of trades. Open
 * gives a pane whose key is loaded, while Create leaves it without one until InitialUpdate, which
 * lets a test change the settings first. The sizes are compared with formulas built from the
 * measured fonts, so they hold for whatever fonts are installed. The minute records are compared
 * with the key's own ticks, the last test adding trades through the simulated feed.
 */
#include "panes/tick/TickChildWnd.h"

#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <algorithm>
#include <string>

namespace {

// A chart kind with colours of its own: the tests have no main window to lend it its set.
class CColouredChart : public CTickChildWnd {
    // The pane creates its children from their runtime class, so the class needs this declaration
    // to be usable in GetChildClass.
    DECLARE_DYNCREATE(CColouredChart)
public:
    // Stores the pointer without copying, so the colour set must outlive its use or be taken away
    // again.
    void SetColors(CColorSet* pColors) { m_pColorSet = pColors; }
};

IMPLEMENT_DYNCREATE(CColouredChart, CTickChildWnd)

class CColouredChartPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        // Replaces the child at index 1 alone; the other slots keep the classes of the test pane.
        return nIndex == 1 ? RUNTIME_CLASS(CColouredChart) : CTestTickPane::GetChildClass(nIndex);
    }
};

class TickChildMetricsTest : public CTickPaneDesktop {};

TEST_F(TickChildMetricsTest, TheBoardHeightFollowsTheSymbolsRows)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickChildWnd* pChild = pPane->GetChild(0);
    CClientDC dc(pChild);
    // A board row must hold text in either font, so h is the larger of the two heights, while d is
    // that of font 1 alone.
    const int h = std::max(pChild->GetTextHeight(&dc, 0, FALSE, TRUE), pChild->GetTextHeight(&dc, 1, FALSE, TRUE));
    const int d = pChild->GetTextHeight(&dc, 1, FALSE, TRUE);
    ASSERT_GT(h, 1);
    CStockKey* pKey = pPane->GetStockKey();
    ASSERT_EQ(pKey->GetSymbolType(), 1);
    // A stock without a level count shows five levels and the ratio bar.
    const int q = pKey->GetExchID() == 7 ? 2 : 1;
    // With h = 16, d = 14 and q = 1 this is 11 * 16 + 5 * 14 + 5 = 251. The five rows of height d
    // go with the five levels, and the last 5 pixels remain even without a symbol.
    EXPECT_EQ(pChild->CalcBoardHeight(&dc), (1 + q + 9) * h + 5 * d + 5);
    EXPECT_EQ(pChild->CalcBoardWideWidth(&dc), 25 * pChild->GetTextWidth(&dc, 0, "國", FALSE) + 18);

    pPane->ChangeSymbol("TSE.TW", TRUE, TRUE);
    ASSERT_NE(pPane->GetStockKey(), nullptr);
    // The key is fetched again after the change of symbol, and the height is checked just when it
    // reports type 3.
    if (pPane->GetStockKey()->GetSymbolType() == 3) {
        EXPECT_EQ(pChild->CalcBoardHeight(&dc), 13 * h + 5);
    }
}

TEST_F(TickChildMetricsTest, KeptTextWidthsAreTheDirectMeasureAlsoPastTheBound)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickChildWnd* pChild = pPane->GetChild(0);
    CClientDC dc(pChild);
    const char* const texts[] = {"國", "1075.00", "09:30:15", "12,345", "--", "1075.00 國", "+1.25%"};
    // Compares the cached width with a direct measure for each text, font and size. A cache that
    // left font or size out of its key would answer with another combination's width.
    auto expectDirect = [&](const char* pszWhen) {
        for (const char* pszText : texts) {
            for (int nFont : {0, 1}) {
                for (BOOL bSmaller : {FALSE, TRUE}) {
                    EXPECT_EQ(pChild->GetTextWidthCached(&dc, nFont, pszText, bSmaller),
                        pChild->GetTextWidth(&dc, nFont, pszText, bSmaller))
                        << pszWhen << " " << pszText << " font " << nFont << " smaller " << bSmaller;
                }
            }
        }
    };
    expectDirect("measured first");
    expectDirect("kept");
    // A day's worth of new volumes: the kept texts start over and still answer right.
    for (int i = 0; i < 20000; ++i)
        pChild->GetTextWidthCached(&dc, 1, std::to_string(1000000 + i).c_str(), TRUE);
    expectDirect("past the bound");
    EXPECT_EQ(pChild->GetTextWidthCached(&dc, 1, "", TRUE), 0);
}

TEST_F(TickChildMetricsTest, WithoutAKeyTheBoardTakesItsLeast)
{
    CTestTickPane* pPane = Create("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickChildWnd* pChild = pPane->GetChild(1);
    CClientDC dc(pPane);
    // Without a key there are no rows or columns, and just the fixed parts of the two formulas are
    // left.
    EXPECT_EQ(pChild->CalcBoardHeight(&dc), 5);
    EXPECT_EQ(pChild->CalcBoardWideWidth(&dc), 18);
    // Not yet shown, the sub-window already reaches its pane's settings.
    EXPECT_EQ(pChild->GetOwnerWnd(), pPane);
    EXPECT_EQ(pChild->GetModeData(), &pPane->m_data);
}

TEST_F(TickChildMetricsTest, AKindTheSingleLayoutCannotShowDrawsANoticeInstead)
{
    auto* pPane = Create<CColouredChartPane>("2330.TW", 1);
    ASSERT_NE(pPane, nullptr);
    // The kind is set before InitialUpdate, so the first layout already has to deal with it.
    pPane->m_data.SetSubchart(38);
    pPane->InitialUpdate();
    // Kind 38 is not offered: the slot shows the first offered kind, the chart.
    auto* pShown = dynamic_cast<CColouredChart*>(pPane->GetChild(pPane->GetLayoutChild(0)));
    ASSERT_NE(pShown, nullptr);
    CColorSet colors;
    colors.SetStyle(0);
    pShown->SetColors(&colors);
    CClientDC dc(pShown);
    EXPECT_TRUE(pShown->DrawNotice(&dc));
    // The notice belongs to the single layout: with layout 4 the same child draws none.
    pPane->m_data.SetLayout(4);
    EXPECT_FALSE(pShown->DrawNotice(&dc));
    // The colour set is a local of this test, so the child must let go of it before it goes out of
    // scope.
    pShown->SetColors(NULL);
}

TEST_F(TickChildMetricsTest, MinuteRecordsCoverTheTradesOfTheirMinute)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CTickChildWnd* pChild = pPane->GetChild(1);
    CStockKey* pKey = pPane->GetStockKey();
    const int nCount = pKey->GetTickCurrentIndex(1);
    ASSERT_GT(nCount, 2);
    // The range is half open, first tick to one past the last. One that starts at nCount holds no
    // trade and returns 0; a range that changed records returns 1.
    EXPECT_EQ(pChild->UpdateMinuteStats(nCount, nCount + 1), 0);
    EXPECT_EQ(pChild->UpdateMinuteStats(0, nCount), 1);
    const std::vector<CTickMinuteRec>& recs = pChild->GetMinuteRecs();
    ASSERT_FALSE(recs.empty());
    long long nVolume = 0;
    for (size_t r = 0; r < recs.size(); ++r) {
        for (int i = recs[r].nFirstTick; i < recs[r].nEndTick; ++i) {
            const int t = pKey->GetTickField(1, i, 47);
            // A record is named by the second its minute starts at: 36059 gives 36000. The first
            // minute of the day would give 0 and is raised to 1.
            EXPECT_EQ(std::max(t - t % 60, 1), recs[r].nMinute) << i;
        }
        if (r > 0) {
            EXPECT_NE(recs[r].nMinute, recs[r - 1].nMinute);
        }
        nVolume += recs[r].nVolume;
    }
    long long nTicks = 0;
    for (int i = 0; i < nCount; ++i)
        nTicks += pKey->GetTickField(1, i, 51);
    // Equal sums show that no trade is left out or counted in two records.
    EXPECT_EQ(nVolume, nTicks);
    // Counting the same trades again recounts their records and changes nothing.
    const size_t nRecords = recs.size();
    EXPECT_EQ(pChild->UpdateMinuteStats(0, nCount), 1);
    // recs refers to the child's own list, so records added by the second count would show up in
    // its size.
    EXPECT_EQ(recs.size(), nRecords);
}

TEST_F(TickChildMetricsTest, TradesEitherSideOfAMinuteFallIntoTwoRecords)
{
    CTestTickPane* pPane = Open("2330.TW", 4);
    ASSERT_NE(pPane, nullptr);
    CStockKey* pKey = pPane->GetStockKey();
    CTickChildWnd* pChild = pPane->GetChild(1);
    const int nBefore = pKey->GetTickCurrentIndex(1);
    const int nPrice = pKey->GetField(MU_FIELD_LAST);
    const int nTotal = pKey->GetField(MU_FIELD_TOTALVOL);
    // Injects a trade at the last price, so none of the three changes the price. The total is the
    // day's running volume and has to grow by each trade's own volume.
    auto trade = [&](int nSeconds, int nVolume, int nTotalNow) {
        CSimEvent event;
        event.m_nKind = SIM_EVENT_TICK;
        event.m_nSymbol = ZNSimFindSymbol("2330.TW");
        event.m_nTime = SimUtcMillis(20240614, nSeconds * 1000LL);
        event.m_nPrice = nPrice;
        event.m_nVolume = nVolume;
        event.m_nTotalVolume = nTotalNow;
        ZNSimInjectEvent(event);
    };
    // The three trades fall at 10:00:59, 10:01:00 and 10:01:05, so the minute changes between the
    // first and the second.
    trade(10 * 3600 + 59, 3, nTotal + 3);
    trade(10 * 3600 + 60, 4, nTotal + 7);
    trade(10 * 3600 + 65, 2, nTotal + 9);
    ZNSimSync();
    // The test's hub has no window for the feed: the key reads the day's trades itself.
    ASSERT_TRUE(pKey->LoadSnapshot());
    const int nCount = pKey->GetTickCurrentIndex(1);
    ASSERT_EQ(nCount, nBefore + 3);
    // Each range starts where the one before ended. The second call takes the trades on both sides
    // of the boundary, so it must open a new record by itself.
    EXPECT_EQ(pChild->UpdateMinuteStats(0, nCount - 3), 1);
    EXPECT_EQ(pChild->UpdateMinuteStats(nCount - 3, nCount - 1), 1);
    // At the minute's close price, within its range: counted, nothing to redraw.
    EXPECT_EQ(pChild->UpdateMinuteStats(nCount - 1, nCount), 2);
    const std::vector<CTickMinuteRec>& recs = pChild->GetMinuteRecs();
    ASSERT_GE(recs.size(), 2u);
    EXPECT_EQ(recs[recs.size() - 2].nMinute, 36000);
    EXPECT_EQ(recs.back().nMinute, 36060);
    // The last record joins the trades of 4 and 2 from two separate calls, and its end index moves
    // on to nCount.
    EXPECT_EQ(recs.back().nVolume, 6);
    EXPECT_EQ(recs.back().nFirstTick, nCount - 2);
    EXPECT_EQ(recs.back().nEndTick, nCount);
}

} // namespace
