/*
 * Opens a tick chart in a pane and checks how it turns settings, trading hours, quote fields and
 * data records into what it shows. The chart has to be opened first, because the settings that
 * Data() reaches belong to the pane. A test then writes settings or quote fields, calls the chart
 * method that reads them and compares the result with a table of cases. Session times are seconds
 * since midnight, and prices are whole numbers without a decimal point, so 550 is 5.50 at two
 * decimals.
 */
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muStock/StockKey.h"

#include <algorithm>
#include <cstring>

namespace {

class TickChartWndTest : public CTickChartWindowDesktop {
protected:
    // The cast is unchecked and the reference points into the pane, so call this only while
    // m_pPane is an open test pane.
    CTickModeData& Data() { return static_cast<CTestTickPane*>(m_pPane)->m_data; }
};

// Point width grows in steps with the client width: 1 up to 100 pixels, 2 up to 200, and 4 at 201.
// A minimised window gets 1 whatever width the message carries, and a width of 0 also gives 1, so
// the point width stays positive.
TEST_F(TickChartWndTest, WidthGivesPixelsPerTickAndMinimisingOne)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    const struct {
        UINT nType;
        int cx;
        int nWidth;
    } cases[] = {{SIZE_RESTORED, 100, 1}, {SIZE_RESTORED, 101, 2}, {SIZE_RESTORED, 200, 2},
        {SIZE_RESTORED, 201, 4}, {SIZE_MINIMIZED, 600, 1}, {SIZE_RESTORED, 0, 1}};
    for (const auto& c : cases) {
        // The message is sent straight to the chart, with the width in the low word. SendMessage
        // returns after the handler has run, so the new point width can be read at once.
        pChart->SendMessage(WM_SIZE, c.nType, MAKELPARAM(c.cx, 300));
        EXPECT_EQ(pChart->GetPointWidth(), c.nWidth) << c.cx;
    }
}

TEST_F(TickChartWndTest, SessionsEndWithTheCloseExtensionOfTheSymbolsType)
{
    // Both symbols close at 13:30, which is 48600 seconds. The stock's session runs 7 minutes on
    // to 49020, and the index's runs 10 minutes on to 49200.
    struct {
        const char* pszSymbol;
        UINT nEnd;
    } cases[] = {{"2330.TW", 13 * 3600 + 1800 + 7 * 60}, {"TSE.TW", 13 * 3600 + 1800 + 10 * 60}};
    for (const auto& c : cases) {
        CTableTickChart* pChart = OpenTableChart(c.pszSymbol);
        ASSERT_NE(pChart, nullptr) << c.pszSymbol;
        ASSERT_TRUE(pChart->UpdateChartMode());
        ASSERT_EQ(pChart->GetSessionCount(), 1) << c.pszSymbol;
        EXPECT_EQ(pChart->SessionStart(0), 9u * 3600) << c.pszSymbol;
        EXPECT_EQ(pChart->SessionEnd(0), c.nEnd) << c.pszSymbol;
        // The next symbol opens a new pane, so the old one is destroyed here and the pointer
        // cleared, leaving the fixture without a pointer to a destroyed window.
        m_pPane->DestroyWindow();
        m_pPane = nullptr;
    }
}

TEST_F(TickChartWndTest, OnlyTheLastOfSeveralSessionsIsExtended)
{
    CTableTickChart* pChart = OpenTableChart("0700.HK");
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    ASSERT_GT(pKey->GetTradeTime(1), 0) << "Hong Kong trades a morning and an afternoon";
    ASSERT_TRUE(pChart->LoadTradeSessions(pKey, &Data()));
    const int n = pChart->GetSessionCount();
    ASSERT_GE(n, 2);
    // The extension is given in minutes while session ends are in seconds, hence the factor of 60.
    const UINT nExt = static_cast<UINT>(pChart->GetCloseExtension(pKey, &Data()) * 60);
    for (int i = 0; i < n; ++i) {
        // The last four digits of a trade time hold the session's end as HHMM. For 1200 that is 12
        // * 60 + 0 = 720 minutes, or 43200 seconds.
        const int v = pKey->GetTradeTime(i);
        const UINT nEnd = static_cast<UINT>((v % 10000 / 100 * 60 + v % 100) * 60);
        // An extension on an earlier session would run into the break, so those must end exactly
        // at their trade time.
        EXPECT_EQ(pChart->SessionEnd(i), i == n - 1 ? nEnd + nExt : nEnd) << i;
    }
}

TEST_F(TickChartWndTest, ChartKindsAndVolumeKindsFollowTheSettings)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    // Among these chart kinds, 3 alone switches to tick by tick. The volume mode is one less than
    // the volume setting: 2 gives 1, 1 gives 0 and 3 gives 2.
    const struct {
        int nChart;
        int nVolume;
        BOOL bTickByTick;
        int nVolumeMode;
    } cases[] = {{1, 2, FALSE, 1}, {2, 1, FALSE, 0}, {3, 2, TRUE, 1}, {5, 3, FALSE, 2}, {6, 2, FALSE, 1}};
    for (const auto& c : cases) {
        Data().SetChart(c.nChart);
        Data().SetVolume(c.nVolume);
        // The chart takes over the settings in this call, so both must be written before it.
        ASSERT_TRUE(pChart->UpdateChartMode());
        EXPECT_EQ(pChart->IsTickByTick(), c.bTickByTick) << c.nChart;
        EXPECT_EQ(pChart->GetVolumeMode(), c.nVolumeMode) << c.nChart;
    }
}

TEST_F(TickChartWndTest, IndicatorSeriesPercentKindsAndTheirBases)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pStock = pChart->GetStockKey();
    CStockKey* pIndex = NULL;
    ASSERT_TRUE(m_pStockMgr->CreateStockKey("TSE.TW", &pIndex, TRUE));
    // CreateStockKey hands back a raw pointer that this test has to free. The chart's own key,
    // pStock, is not freed here.
    std::unique_ptr<CStockKey> index(pIndex);
    // The same indicator can need different series for an index and for a stock: 13 gives three
    // for the index but one for the stock. The vectors are compared in order, so 55 before 51
    // matters as well.
    EXPECT_EQ(pChart->GetIndicatorTickIDs(pIndex, 13), (std::vector<int> {33, 36, 37}));
    EXPECT_EQ(pChart->GetIndicatorTickIDs(pStock, 13), (std::vector<int> {2}));
    EXPECT_EQ(pChart->GetIndicatorTickIDs(pStock, 64), (std::vector<int> {1}));
    EXPECT_EQ(pChart->GetIndicatorTickIDs(pStock, 67), (std::vector<int> {55, 51}));
    EXPECT_EQ(pChart->GetIndicatorTickIDs(pStock, 79), (std::vector<int> {1}));
    // Series 1 is the pane's own: an indicator of it subscribes nothing.
    ASSERT_TRUE(Data().SetInd(64));
    EXPECT_FALSE(pChart->SubscribeIndicator());
    // For this stock indicator 13 needs series 2, which is not the pane's own, so this time there
    // is something to subscribe.
    ASSERT_TRUE(Data().SetInd(13));
    EXPECT_TRUE(pChart->SubscribeIndicator());

    // A percentage kind may be its own base, as 21 and 36 are, or lean on another kind, as 2 does
    // on 1 and 50 on 49.
    const struct {
        int nKind;
        BOOL bPercent;
        BOOL bBase;
        int nBase;
    } cases[] = {{2, TRUE, TRUE, 1}, {21, TRUE, TRUE, 21}, {36, TRUE, TRUE, 36}, {50, TRUE, TRUE, 49},
        {1, FALSE, FALSE, 0}, {64, FALSE, FALSE, 0}};
    for (const auto& c : cases) {
        // Starting from -1 shows that the output is written even when the call returns FALSE:
        // kinds 1 and 64 must leave 0 behind, not the old value.
        int nBase = -1;
        EXPECT_EQ(CTickChartWnd::IsIndicatorPercentKind(c.nKind), c.bPercent) << c.nKind;
        EXPECT_EQ(CTickChartWnd::GetIndicatorBaseKind(c.nKind, &nBase), c.bBase) << c.nKind;
        EXPECT_EQ(nBase, c.nBase) << c.nKind;
    }
}

TEST_F(TickChartWndTest, RecordsConcernTheChartByIdSeriesAndCount)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ZNSymbolNotify rebuilt;
    memset(&rebuilt, 0, sizeof(rebuilt));
    strcpy(rebuilt.m_szCode, "2330.TW");
    // A record of kind 6 names a single list. The symbol is the same in both checks, so the list
    // number alone decides: 60 concerns the chart and 28 does not.
    rebuilt.m_rebuilt.m_nList = 60;
    EXPECT_TRUE(pChart->IsNotifyForMe(pKey, 6, &rebuilt));
    rebuilt.m_rebuilt.m_nList = 28;
    EXPECT_FALSE(pChart->IsNotifyForMe(pKey, 6, &rebuilt));

    CString strReadID;
    pKey->GetReadID(strReadID, 0);
    // A record may name the symbol by its read ID instead of its code, and the lower-case form has
    // to match too.
    strReadID.MakeLower();
    ZNSymbolNotify full = SymbolRecord("2330.TW", {});
    // The count is one more than a record's list can hold, and such a record is refused although
    // its symbol matches.
    full.m_lists.m_nCount = ZN_TICKLIST_MAX + 1;
    const struct {
        ZNSymbolNotify record;
        int nKind;
        // Kind 4 is accepted on the symbol alone, with an empty list. Kind 5 also needs a series
        // the chart uses, such as 50 or 1 but not 28, and kind 8 is refused even with the right
        // symbol and series.
        BOOL bMine;
    } cases[] = {
        {SymbolRecord("2330.TW", {}), 4, TRUE},
        {SymbolRecord("2330.TW", {50}), 5, TRUE},
        {SymbolRecord("2330.TW", {28}), 5, FALSE},
        {SymbolRecord(strReadID, {1}), 5, TRUE},
        {SymbolRecord("2317.TW", {1}), 5, FALSE},
        {full, 5, FALSE},
        {SymbolRecord("2330.TW", {1}), 8, FALSE},
    };
    for (const auto& c : cases) {
        // The table is const but the method takes a plain pointer, hence the cast.
        EXPECT_EQ(pChart->IsNotifyForMe(pKey, c.nKind, const_cast<ZNSymbolNotify*>(&c.record)), c.bMine)
            << c.record.m_szCode << " kind " << c.nKind;
    }
}

TEST_F(TickChartWndTest, AOneChartPaneCountsTheChartByWhatItsSlotShows)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    ZNSymbolNotify day = SymbolRecord("2330.TW", {});
    // The one-chart slot shows the quote board, then the chart again: the
    // chart is chosen directly, whatever the pane's kind list holds.
    Data().SetLayoutOverride(1);
    const struct {
        int nKind;
        BOOL bHandled;
    } cases[] = {{2, FALSE}, {1, TRUE}};
    for (const auto& c : cases) {
        ASSERT_TRUE(m_pPane->SetSubchartKind(c.nKind)) << c.nKind;
        // The 7 is a marker. A chart that handles the record resets the anchor to -1, while one
        // that ignores it leaves the 7, so the anchor tells which happened.
        pChart->GetRedrawAnchors().m_series[RedrawAnchors::MinPrice].nFirst = 7;
        pChart->OnZNDataNotify(3, &day, TRUE);
        EXPECT_EQ(pChart->GetRedrawAnchors().m_series[RedrawAnchors::MinPrice].nFirst == -1, c.bHandled)
            << c.nKind;
    }
    // With four charts in the layout the record is handled again. The marker has to be planted
    // anew, because the last case of the loop has already reset it.
    Data().SetLayoutOverride(4);
    pChart->GetRedrawAnchors().m_series[RedrawAnchors::MinPrice].nFirst = 7;
    pChart->OnZNDataNotify(3, &day, TRUE);
    EXPECT_EQ(pChart->GetRedrawAnchors().m_series[RedrawAnchors::MinPrice].nFirst, -1) << "every slot is shown";
}

TEST_F(TickChartWndTest, HidingDropsTheMinutesAndShowingAsksForThemAgain)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    EXPECT_TRUE(pKey->IsTickSubscribed(50));
    // The cycle runs twice, so a subscription that is dropped or renewed only the first time is
    // noticed.
    for (BOOL bActive : {FALSE, TRUE, FALSE, TRUE}) {
        pChart->OnWindowStatus(bActive);
        EXPECT_EQ(pKey->IsTickSubscribed(50), bActive) << bActive;
    }
    EXPECT_FALSE(pKey->RemoveTickID(62)) << "never asked for";
}

TEST_F(TickChartWndTest, ScaleStatesAroundTheBasePrice)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    // The range is 10000 to 12000. A base of 11000 lies exactly in the middle (state 1), 10500
    // lies inside but off centre (state 2), and 12500 lies outside (state 3).
    const struct {
        int nBase;
        int nState;
    } cases[] = {{11000, 1}, {10500, 2}, {12500, 3}};
    for (int nLabel : {1, 2}) {
        Data().SetYLabel(nLabel);
        for (const auto& c : cases) {
            pChart->m_quote[MU_FIELD_REF] = c.nBase;
            pChart->SetPriceRange(12000, 10000);
            int nState = 0;
            int nType = 0;
            ASSERT_TRUE(pChart->GetScaleState(pKey, &nState, &nType));
            EXPECT_EQ(nState, c.nState) << c.nBase;
            // The lines are drawn on the axis's scale: only a percentage axis
            // splits the panel, at a base price inside the range.
            TickPriceMapping map;
            // The rectangle is 201 pixels high, so its rows run from 0 to 200. The top price falls
            // on row 0 and the bottom price on row 200, whether the panel is split or not.
            ASSERT_TRUE(pChart->GetPriceMapping(pKey, CRect(0, 0, 100, 201), &map));
            EXPECT_EQ(map.bSingle, nLabel == 1 || c.nState == 3) << c.nBase << " label " << nLabel;
            EXPECT_EQ(map.nBase, c.nBase);
            EXPECT_EQ(map.ToY(12000), 0) << c.nBase;
            EXPECT_EQ(map.ToY(10000), 200) << c.nBase;
        }
    }
}

TEST_F(TickChartWndTest, PriceScaleKindsAndLabelFormats)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    Data().SetYScale(2);
    int nType = 0;
    int nParam = 0;
    // A limit-up of zero is not the same as none. With the field present and 0 the scale type is
    // 3, and once the field is erased it falls back to 2.
    pChart->m_quote[MU_FIELD_LIMITUP] = 0;
    ASSERT_TRUE(pChart->GetPriceScaleType(pKey, &nType, &nParam));
    EXPECT_EQ(nType, 3);
    EXPECT_EQ(pChart->GetPriceScaleCenter(pKey), 3);
    pChart->m_quote.erase(MU_FIELD_LIMITUP);
    ASSERT_TRUE(pChart->GetPriceScaleType(pKey, &nType, &nParam));
    EXPECT_EQ(nType, 2);

    // A step of one hundredth at 5.00 keeps both of the symbol's decimals.
    pChart->m_quote[MU_FIELD_REF] = 500;
    pChart->SetPriceRange(550, 450);
    ASSERT_EQ(pKey->GetDecimalPt(), 2);
    ASSERT_EQ(CTickChartWnd::GetStepDecimals(pKey, 500), 0);
    CString text;
    // The last argument asks for one more decimal: 550 reads "5.50" without it and "5.500" with
    // it.
    pChart->FormatScaleValue(pKey, 550, text, FALSE);
    EXPECT_EQ(text, "5.50");
    pChart->FormatScaleValue(pKey, 550, text, TRUE);
    EXPECT_EQ(text, "5.500");

    // A price between two of the symbol's prices gets one digit more; a whole price keeps its own text.
    const struct {
        double dValue;
        const char* pszSpread;
        const char* pszLabel;
    } labels[] = {{550.0, "5.500", "5.50"}, {550.4, "5.504", "5.504"}, {549.96, "5.500", "5.500"}};
    // At three decimals 549.96 is 5.4996 and rounds to "5.500". Its label keeps the third digit
    // because the value is not whole, although the rounded text looks as if it were.
    for (const auto& c : labels) {
        pChart->FormatSpreadValue(pKey, c.dValue, text);
        EXPECT_EQ(text, c.pszSpread) << c.dValue;
        pChart->FormatLabelPrice(pKey, c.dValue, text);
        EXPECT_EQ(text, c.pszLabel) << c.dValue;
    }
}

TEST_F(TickChartWndTest, TheMinuteAxisLabelsHoursSessionEdgesAndSharedBoundaries)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    const UINT nExt = static_cast<UINT>(pChart->GetCloseExtension(pChart->GetStockKey(), &Data()) * 60);
    // Midnight at the end of a day is at(24, 0) = 86400, not 0, so a session that ends there still
    // ends after it starts.
    auto at = [](int h, int m) { return static_cast<UINT>(h * 3600 + m * 60); };
    const struct {
        std::vector<std::pair<UINT, UINT>> sessions;
        std::vector<const char*> texts;
        // The index of the label shared by the end of one session and the start of the next, or -1
        // if there is none. Sessions that meet at midnight share no such label: the axis simply
        // shows "24" and goes on to "1".
        int nBoundary;
    } cases[] = {
        {{{at(9, 0), at(13, 30) + nExt}}, {"9", "10", "11", "12", "13", "13:30"}, -1},
        {{{at(8, 45), at(10, 0) + nExt}}, {"8:45", "9", "10"}, -1},
        {{{at(9, 30), at(12, 0)}, {at(13, 0), at(16, 0) + nExt}}, {"9:30", "10", "11", "12:00/13:00", "14", "15", "16"},
            3},
        {{{at(22, 0), at(24, 0)}, {at(0, 0), at(2, 0) + nExt}}, {"22", "23", "24", "1", "2"}, -1},
    };
    for (const auto& c : cases) {
        pChart->SetSessions(c.sessions);
        std::vector<TimeLabel> labels;
        EXPECT_EQ(pChart->BuildTimeLabels(&labels), c.nBoundary) << c.texts.front();
        // The loop below indexes the expected texts by label, so a different count has to stop the
        // test here.
        ASSERT_EQ(labels.size(), c.texts.size()) << c.texts.front();
        for (size_t i = 0; i < labels.size(); ++i)
            EXPECT_STREQ(labels[i].strText, c.texts[i]) << c.texts.front() << " " << i;
    }
}


// A Hong Kong day's minute axis at every width: the labels it draws stand at
// least a digit's width apart and inside the axis, so none reads into the
// next ("12:00/13:0016", "12:0013:00"), and the shared noon label is kept
// wherever it fits.
TEST_F(TickChartWndTest, TheMinuteAxisLeavesOutLabelsThatWouldTouch)
{
    CTableTickChart* pChart = OpenTableChart("0700.HK");
    ASSERT_NE(pChart, nullptr);
    ASSERT_TRUE(pChart->LoadTradeSessions(pChart->GetStockKey(), &Data()));
    ASSERT_GE(pChart->GetSessionCount(), 2);
    CFont* pFont = nullptr;
    // Text widths depend on the selected font, so the chart's own font goes into the device
    // context before anything is measured or placed.
    ASSERT_TRUE(pChart->GetChartFont(&pFont, FALSE));
    CClientDC dc(pChart);
    CFont* pOld = dc.SelectObject(pFont);
    const int nDigit = dc.GetTextExtent("0").cx;
    int nWithNoon = 0;
    // From 120 to 900 in steps of 3 makes 261 widths.
    for (int cx = 120; cx <= 900; cx += 3) {
        const CRect rcPanel(0, 0, cx, 200);
        const CRect rcTime(0, 200, cx, 220);
        std::vector<int> grid;
        std::vector<PlacedTimeLabel> placed = pChart->PlaceMinTimeLabels(&dc, rcTime, rcPanel, &grid);
        ASSERT_FALSE(placed.empty()) << cx;
        // The gap check compares neighbours, which needs the labels in order from left to right,
        // whatever order they were placed in.
        std::sort(placed.begin(), placed.end(),
            [](const PlacedTimeLabel& a, const PlacedTimeLabel& b) { return a.nLeft < b.nLeft; });
        for (size_t i = 0; i < placed.size(); ++i) {
            EXPECT_GE(placed[i].nLeft, rcTime.left) << cx << " " << placed[i].strText.GetString();
            EXPECT_LT(placed[i].nRight, rcTime.right) << cx << " " << placed[i].strText.GetString();
            if (i > 0) {
                EXPECT_GE(placed[i].nLeft - placed[i - 1].nRight, nDigit)
                    << cx << ": " << placed[i - 1].strText.GetString() << " " << placed[i].strText.GetString();
            }
            nWithNoon += placed[i].strText == "12:00/13:00" ? 1 : 0;
        }
    }
    // The spacing checks alone would also pass if the noon label were always dropped, so it has to
    // appear more than 100 times over the 261 widths.
    EXPECT_GT(nWithNoon, 100);
    // The old font goes back before the device context is released, since a font must not stay
    // selected in it.
    dc.SelectObject(pOld);
}

} // namespace
