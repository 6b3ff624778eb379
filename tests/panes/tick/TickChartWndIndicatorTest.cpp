/*
 * Exercises the indicator strip of a tick chart: how an indicator id and a symbol type select a
 * value kind, format and unit, how the scale is rounded, which entries belong to the shown trades,
 * and what gets painted. OpenIndicator builds a pane whose chart class is swapped for one that
 * takes its statistics from a plain vector, so a test decides the entries and then calls the
 * window's steps directly. The paint tests set the range by hand, draw into a memory canvas and
 * look at pixel colours. The last fixture uses the chart's own series instead of given entries.
 */
#include "tests/panes/tick/GivenStatSeries.h"
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include "base/QuoteFieldUtil.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickStatSeries.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// 09:00 as seconds since midnight, 32400. Entry times are written as offsets from it, so T0 + 600
// is 09:10.
const int T0 = 9 * 3600;

// The pane creates its chart through an MFC runtime class, which calls the default constructor. A
// test therefore cannot pass entries in at construction and has to set m_entries on the finished
// window.
class CIndicatorChart : public CTableTickChart {
    DECLARE_DYNCREATE(CIndicatorChart)
public:
    // Passes the id, kind and flags through unchanged and replaces just the source of the data.
    // The entries are read at the moment a series is made, so filling m_entries later does not
    // reach a series that already exists.
    CTickStatSeries* NewIndicatorSeries(int nInd, int nKind, BOOL bPercent, BOOL bTickMode) override
    {
        auto* pSeries = new CGivenStatSeries(nInd, nKind, bPercent, bTickMode);
        pSeries->Give(m_entries);
        return pSeries;
    }
    // Gives writable access to the window's grid values, so that the axis test can place labels at
    // exact rows instead of taking the computed ones.
    double* Labels() { return m_adIndLabels; }
    // Replaces the times of the trades on screen. An empty list leaves no trade shown, which is
    // the case GetIndicatorTickRange has to refuse.
    void ShowTrades(std::initializer_list<UINT> times)
    {
        m_arrSecsTimes.RemoveAll();
        for (UINT t : times)
            m_arrSecsTimes.Add(t);
    }
    std::vector<TickStatData> m_entries;
};

IMPLEMENT_DYNCREATE(CIndicatorChart, CTableTickChart)

class CIndicatorPane : public CTestTickPane {
public:
    // Swaps the class for the tick chart child alone; the other children keep the test pane's
    // classes. RUNTIME_CLASS needs the DYNCREATE pair on CIndicatorChart, without which MFC could
    // not create the window from here.
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CIndicatorChart) : CTestTickPane::GetChildClass(nIndex);
    }
};

// The value initialisation zeroes whatever else the record holds, so an entry differs from an
// empty one just by its time and first three values.
TickStatData Entry(int t, double v0, double v1, double v2)
{
    TickStatData e = {};
    e.nTime = t;
    e.dValue[0] = v0;
    e.dValue[1] = v1;
    e.dValue[2] = v2;
    return e;
}

class TickChartWndIndicatorTest : public CTickChartWindowDesktop {
protected:
    // The chart of 2330.TW showing indicator nInd over the given entries.
    CIndicatorChart* OpenIndicator(int nInd, std::vector<TickStatData> entries, CRect rc = CRect(0, 0, 600, 400))
    {
        // A failed Open, a child of another class or a refused series gives nullptr, so callers
        // assert on the result before using it.
        auto* pPane = Open<CIndicatorPane>("2330.TW", 4, rc);
        auto* pChart = pPane != nullptr ? dynamic_cast<CIndicatorChart*>(pPane->GetChild(0)) : nullptr;
        if (pChart == nullptr)
            return nullptr;
        pChart->UseOwnColors();
        // One session from 09:00 to 13:30, 270 minutes, fixes the time axis whatever the symbol's
        // market would give.
        pChart->SetSessions({{T0, 13 * 3600 + 1800}});
        static_cast<CTestTickPane*>(m_pPane)->m_data.SetShowInd(1);
        static_cast<CTestTickPane*>(m_pPane)->m_data.SetInd(nInd);
        // Must come before CreateIndicatorSeries, because NewIndicatorSeries hands over m_entries
        // as they are then. The vector is taken by value and moved, so a test that opens several
        // indicators in a loop keeps its own copy.
        pChart->m_entries = std::move(entries);
        pChart->SetIndicatorShown(TRUE);
        if (!pChart->CreateIndicatorSeries(pChart->GetStockKey(), nInd))
            return nullptr;
        return pChart;
    }
};

TEST_F(TickChartWndIndicatorTest, ValueKindsFollowTheIdAndSymbolType)
{
    CStockKey* pKey = nullptr;
    auto* pChart = OpenIndicator(13, {});
    ASSERT_NE(pChart, nullptr);
    pKey = pChart->GetStockKey();
    // A local copy of the real symbol's attributes. Changing the symbol type in it gives two
    // attribute sets that differ in that one field, so a difference between them in the results
    // comes from the type.
    BaseAttr attr = pKey->GetBaseAttr();
    CStockAttr type2;
    attr.m_nSymbolType = 2;
    type2.SetAttr(attr);
    CStockAttr type11;
    attr.m_nSymbolType = 11;
    type11.SetAttr(attr);
    // Starts at a value that is no kind, so the checks prove that the call writes its output, also
    // on failure, where id 70 must leave 0.
    int nKind = -1;
    EXPECT_TRUE(CTickChartWnd::GetIndicatorSeriesKind(&type11, 17, &nKind));
    EXPECT_EQ(nKind, 3);
    EXPECT_FALSE(CTickChartWnd::GetIndicatorSeriesKind(&type11, 70, &nKind));
    EXPECT_EQ(nKind, 0);
    // A kind of 0 marks an id that must be refused, and a format of 0 means that the format string
    // must come back empty. Ids 1 and 78 are accepted while 0 and 79 are not, and 70 is a gap
    // between them. For id 13 the type changes the format but not the kind.
    const struct {
        int nID;
        CStockAttr* pAttr;
        int nKind;
        UINT nFormat;
    } cases[] = {{13, &type2, 1, 39161}, {13, &type11, 1, 39162}, {11, &type2, 10, 39161}, {11, &type11, 10, 39162},
        {1, &type2, 3, 0}, {44, &type2, 8, 0}, {78, &type2, 10, 39162}, {0, &type2, 0, 0}, {79, &type2, 0, 0},
        {70, &type2, 0, 0}};
    for (const auto& c : cases) {
        CString strFormat;
        EXPECT_EQ(CTickChartWnd::GetIndicatorValueKind(c.nID, c.pAttr, &strFormat, &nKind, FALSE), c.nKind != 0)
            << c.nID;
        // nKind still holds the previous case's result. After id 78 it is 10, so the 0 wanted for
        // id 0 shows that a refusal resets it.
        EXPECT_EQ(nKind, c.nKind) << c.nID;
        CString strWanted;
        if (c.nFormat != 0)
            strWanted.LoadString(c.nFormat);
        EXPECT_STREQ(strFormat, strWanted) << c.nID;
    }
    CString strName;
    EXPECT_TRUE(CTickChartWnd::GetIndicatorName(13, &strName));
    EXPECT_FALSE(strName.IsEmpty());
    EXPECT_FALSE(CTickChartWnd::GetIndicatorName(0, &strName));
    EXPECT_FALSE(CTickChartWnd::GetIndicatorName(79, &strName));
}

TEST_F(TickChartWndIndicatorTest, RatiosAndVolumesPrintInTheirSymbolTypesUnits)
{
    CString strScaled;
    strScaled.LoadString(39161);
    CString strPlain;
    strPlain.LoadString(39162);
    // dScale is a double so that the division keeps its fraction and Format receives a
    // floating-point argument: 123456 / 10000 gives 12.3456, where an integer division would give
    // 12.
    const struct {
        int nType;
        double dScale;
        const CString& strFormat;
    } ratios[] = {{2, 10000, strScaled}, {4, 10000, strScaled}, {1, 1, strPlain}};
    for (const auto& c : ratios) {
        // The call takes the format by a writable pointer, so it gets a copy. The wanted text
        // below is built from the untouched original.
        CString strFormat = c.strFormat;
        CString strText;
        const double dShown = CTickChartWnd::FormatIndicatorRatio(123456, &strFormat, c.nType, &strText);
        CString strWanted;
        strWanted.Format(c.strFormat.GetString(), 123456 / c.dScale);
        EXPECT_STREQ(strText, strWanted) << c.nType;
        // The returned number is what the printed text says, scaled back up, not the input. It
        // therefore carries whatever rounding the format applied to 12.3456.
        EXPECT_DOUBLE_EQ(dShown, std::atof(strWanted.GetString()) * c.dScale) << c.nType;
    }
    // Types 3 and 15 print in units of 10000 with their own unit string; type 11 prints the number
    // as it is with another. Text, unit and parsed value are checked together because they must
    // agree on the scale.
    const struct {
        int nType;
        double dScale;
        UINT nFormat;
        UINT nUnit;
    } volumes[] = {{3, 10000, 39161, 39174}, {15, 10000, 39161, 39174}, {11, 1, 39162, 39175}};
    for (const auto& c : volumes) {
        CString strText;
        CString strUnit;
        double dParsed = 0;
        ASSERT_TRUE(CTickChartWnd::FormatIndicatorVolume(123456, c.nType, &strText, &strUnit, FALSE, &dParsed));
        CString strFormat;
        strFormat.LoadString(c.nFormat);
        CString strWanted;
        strWanted.Format(strFormat.GetString(), 123456 / c.dScale);
        CString strUnitWanted;
        strUnitWanted.LoadString(c.nUnit);
        EXPECT_STREQ(strText, strWanted) << c.nType;
        EXPECT_STREQ(strUnit, strUnitWanted) << c.nType;
        EXPECT_DOUBLE_EQ(dParsed, std::atof(strWanted.GetString()) * c.dScale) << c.nType;
    }
    // Both strings start non-empty, so the test sees that a refused symbol type clears them
    // instead of leaving old text. The last argument shows that the parsed value may be left out.
    CString strText = "x";
    CString strUnit = "x";
    EXPECT_FALSE(CTickChartWnd::FormatIndicatorVolume(123456, 1, &strText, &strUnit, FALSE, NULL));
    EXPECT_TRUE(strText.IsEmpty() && strUnit.IsEmpty());
}

TEST_F(TickChartWndIndicatorTest, StepsByRange)
{
    // Pairs on either side of a limit: a range of 19.99 still steps by 1 and 20 already by 5, so a
    // limit belongs to the larger step. The same holds at 1000000 and 2000000.
    const struct {
        double dRange;
        double dStep;
    } steps[] = {{19.99, 1}, {20, 5}, {999999, 2000}, {1000000, 100000}, {1999999, 100000}, {2000000, 200000}};
    for (const auto& c : steps)
        EXPECT_EQ(CTickChartWnd::GetIndicatorStep(c.dRange), c.dStep) << c.dRange;
    // A range of 19 widens to exactly 20.
    EXPECT_EQ(CTickChartWnd::GetIndicatorStep(19.0 * 100 / 95), 5);
}

TEST_F(TickChartWndIndicatorTest, APercentSeriesShowsZeroToHundredOnFiveGridValues)
{
    // The window is 900 pixels high so that the strip has room for five rows, which the row count
    // check below confirms. With fewer rows the five grid values could not be expected.
    auto* pChart = OpenIndicator(14, {Entry(T0, 0, 0, 40), Entry(T0 + 60, 0, 0, 70)}, CRect(0, 0, 600, 900));
    ASSERT_NE(pChart, nullptr);
    ASSERT_TRUE(pChart->GetIndicator()->IsPercentScale());
    ASSERT_GE(pChart->GetIndicatorRowCount(NULL), 5);
    int nChanged = 0;
    ASSERT_TRUE(pChart->CalcIndicatorRange(NULL, &nChanged));
    double dHigh = 0, dLow = 0;
    pChart->GetIndicatorRange(&dHigh, &dLow);
    EXPECT_EQ(dHigh, 100);
    EXPECT_EQ(dLow, 0);
    // The entries reach just 40 and 70, yet the grid runs over the full percentage in steps of 100
    // / 4 = 25. The data does not move a percent scale.
    const double wanted[] = {0, 25, 50, 75, 100};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(pChart->GetIndicatorLabels()[i], wanted[i]) << i;
}

TEST_F(TickChartWndIndicatorTest, ALineSeriesScalesOnWholeSteps)
{
    // The smallest value is 50 and the largest 900, found in different fields and different
    // entries, so the range has to look at the three values together. Their distance is 850.
    auto* pChart = OpenIndicator(13, {Entry(T0, 120, 340, 50), Entry(T0 + 60, 900, 560, 80)});
    ASSERT_NE(pChart, nullptr);
    int nChanged = 0;
    ASSERT_TRUE(pChart->CalcIndicatorRange(NULL, &nChanged));
    EXPECT_TRUE(nChanged);
    double dHigh = 0, dLow = 0;
    pChart->GetIndicatorRange(&dHigh, &dLow);
    EXPECT_LE(dLow, 50);
    EXPECT_GE(dHigh, 900);
    const int nRows = std::min(pChart->GetIndicatorRowCount(NULL), 4);
    // The unit the scale must fall on: the row count, capped at 4, times the step for the widened
    // range, 850 x 100 / 95 or about 894.7. Both the low end and the height of the scale must be
    // whole multiples of it, so that grid lines meet round numbers.
    const double l = nRows * CTickChartWnd::GetIndicatorStep(850.0 * 100 / 95);
    EXPECT_EQ(std::fmod(dLow, l), 0);
    EXPECT_EQ(std::fmod(dHigh - dLow, l), 0);
}

TEST_F(TickChartWndIndicatorTest, LastRecordBefore)
{
    // The expected index is that of the first record at or after the time, kept within nFrom and
    // nTo. T0 + 90 lies between records 1 and 2 and gives 2; T0 + 600 lies past the end and is
    // held at 2; a search starting at 1 does not go back to 0.
    const TickStatData records[] = {Entry(T0, 0, 0, 1), Entry(T0 + 60, 0, 0, 1), Entry(T0 + 120, 0, 0, 1)};
    EXPECT_EQ(CTickChartWnd::FindLastRecordBefore(records, 0, 2, T0), 0) << "none before";
    EXPECT_EQ(CTickChartWnd::FindLastRecordBefore(records, 0, 2, T0 + 90), 2);
    EXPECT_EQ(CTickChartWnd::FindLastRecordBefore(records, 0, 2, T0 + 600), 2) << "at most nTo";
    EXPECT_EQ(CTickChartWnd::FindLastRecordBefore(records, 1, 2, T0 + 30), 1);
}

TEST_F(TickChartWndIndicatorTest, TickByTickTheStripCoversTheShownTradesEntries)
{
    auto* pChart = OpenIndicator(44, {Entry(T0, 0, 0, 1), Entry(T0 + 10, 0, 0, 2), Entry(T0 + 20, 0, 0, 3),
                                         Entry(T0 + 30, 0, 0, 4), Entry(T0 + 40, 0, 0, 5)});
    ASSERT_NE(pChart, nullptr);
    pChart->SetTickByTick(TRUE);
    int nFrom = -1;
    int nTo = -1;
    pChart->ShowTrades({});
    EXPECT_FALSE(pChart->GetIndicatorTickRange(NULL, NULL, &nFrom, &nTo)) << "no trade shown";
    // Both ends resolve to the first entry at or after the trade's time. Trades at T0 + 10 and T0
    // + 25 give entries 1 and 3, the latter being T0 + 30. A last trade at T0 + 90 is past the
    // final entry and is held at 4.
    const struct {
        std::initializer_list<UINT> shown;
        int nFrom;
        int nTo;
    } cases[] = {{{T0 + 10, T0 + 25}, 1, 3}, {{T0 + 5, T0 + 30}, 1, 3}, {{T0 + 35, T0 + 90}, 4, 4}};
    for (const auto& c : cases) {
        pChart->ShowTrades(c.shown);
        ASSERT_TRUE(pChart->GetIndicatorTickRange(NULL, NULL, &nFrom, &nTo));
        EXPECT_EQ(nFrom, c.nFrom);
        EXPECT_EQ(nTo, c.nTo);
    }
}

TEST_F(TickChartWndIndicatorTest, NoIndicatorShownDoesNothing)
{
    auto* pChart = OpenIndicator(13, {Entry(T0, 1, 2, 3)});
    ASSERT_NE(pChart, nullptr);
    pChart->SetIndicatorShown(FALSE);
    CStockKey* pKey = pChart->GetStockKey();
    EXPECT_FALSE(pChart->LoadIndicatorSeries(pKey, 13));
    EXPECT_EQ(pChart->UpdateIndicatorSeries(13), FALSE);
    // Starts at 1 so that the 0 checked below must have been written by the refused call. Callers
    // can read the flag even when no range was computed.
    int nChanged = 1;
    EXPECT_FALSE(pChart->CalcIndicatorRange(NULL, &nChanged));
    EXPECT_EQ(nChanged, 0);
    int nIndex = -1;
    CRect rc(0, 0, 500, 100);
    EXPECT_FALSE(pChart->FindNearestIndicatorAtX(rc, 10, &nIndex));
}

class TickChartWndIndicatorPaintTest : public TickChartWndIndicatorTest {
protected:
    // The columns of a colour over a canvas.
    static int Columns(CCanvas& canvas, COLORREF cr, int cx, int cy)
    {
        int n = 0;
        for (int x = 0; x < cx; ++x)
            for (int y = 0; y < cy; ++y)
                if (canvas.At(x, y) == cr) {
                    ++n;
                    // One matching pixel settles the column, so a tall bar and a single dot both
                    // add one. The result measures width, not area.
                    break;
                }
        return n;
    }
};

TEST_F(TickChartWndIndicatorPaintTest, LinesTakeTheirSeriesColours)
{
    const std::vector<TickStatData> entries
        = {Entry(T0, 100, 300, 500), Entry(T0 + 600, 200, 400, 600), Entry(T0 + 1200, 150, 350, 550)};
    // Indicator 44 draws one line although its entries carry three values, and 13 draws three. The
    // absent colours catch a line drawn for a value the indicator does not use.
    struct Case {
        int nInd;
        std::vector<int> drawn;
        std::vector<int> absent;
    } cases[] = {{44, {76}, {77, 78}}, {13, {76, 77, 78}, {}}};
    for (const Case& c : cases) {
        auto* pChart = OpenIndicator(c.nInd, entries);
        ASSERT_NE(pChart, nullptr) << c.nInd;
        // The entries lie between 100 and 600, so this range keeps the lines inside the canvas,
        // and a missing colour cannot be blamed on clipping.
        pChart->SetIndicatorRange(700, 0);
        CCanvas canvas(400, 120, Color(pChart, 20));
        pChart->DoDrawIndicator(canvas.DC(), CRect(0, 0, 400, 120));
        for (int nColor : c.drawn)
            EXPECT_GT(canvas.Count(Color(pChart, nColor)), 0) << c.nInd << " colour " << nColor;
        for (int nColor : c.absent)
            EXPECT_EQ(canvas.Count(Color(pChart, nColor)), 0) << c.nInd << " colour " << nColor;
    }
}

TEST_F(TickChartWndIndicatorPaintTest, ANarrowRepaintAtTheNewestMinuteDrawsWhatAFullPaintDraws)
{
    std::vector<TickStatData> entries;
    for (int i = 0; i < 120; ++i)
        entries.push_back(Entry(T0 + 60 * i, 100 + (i * 37) % 200, 300 + (i * 53) % 150, 50 + (i * 29) % 300));
    for (int nInd : {13, 76}) {
        SCOPED_TRACE(nInd);
        auto* pChart = OpenIndicator(nInd, entries);
        ASSERT_NE(pChart, nullptr);
        pChart->SetIndicatorRange(500, -100);
        CRect rcInd;
        ASSERT_TRUE(pChart->GetIndicatorChartRect(NULL, &rcInd));
        // The canvas starts at 0,0 and reaches one pixel past the strip, so the strip is drawn at
        // its window coordinates and the two canvases can be compared point by point.
        const CRect rcCanvas(0, 0, rcInd.right + 1, rcInd.bottom + 1);
        CCanvas full(rcCanvas.Width(), rcCanvas.Height(), Color(pChart, 20));
        // Without a remembered anchor the pass has to start at the first entry, which makes this
        // canvas the reference for the narrow repaints.
        pChart->GetRedrawAnchors().Reset();
        pChart->DoDrawIndicator(full.DC(), rcInd);
        // A trade of the newest minute: the pass resumes there, in the strip right of it.
        pChart->AnchorIndicatorAtLastEntry();
        const RedrawAnchor& anchor = pChart->GetRedrawAnchors().m_series[RedrawAnchors::Indicator];
        ASSERT_EQ(anchor.nFirst, 119);
        // A strip from right of the anchor resumes at it; one over it walks back.
        for (int nLeft : {anchor.nX + 2, anchor.nX - 2}) {
            CCanvas part(rcCanvas.Width(), rcCanvas.Height(), Color(pChart, 20));
            const CRect rcStrip(nLeft, rcInd.top, rcInd.right, rcInd.bottom);
            // The rectangle passed to the paint stays the whole strip; the clip region alone tells
            // it that just a narrow part is wanted.
            part.DC()->IntersectClipRect(&rcStrip);
            pChart->DoDrawIndicator(part.DC(), rcInd);
            int nDiffer = 0;
            int nDrawn = 0;
            for (int x = rcStrip.left; x < rcStrip.right; ++x)
                for (int y = rcStrip.top; y < rcStrip.bottom; ++y) {
                    nDiffer += part.At(x, y) != full.At(x, y) ? 1 : 0;
                    nDrawn += full.At(x, y) != Color(pChart, 20) ? 1 : 0;
                }
            // Left of the anchor there must be something drawn, or comparing two blank strips
            // would pass. Right of the newest entry the strip may rightly be empty, so nothing is
            // required there.
            if (nLeft < anchor.nX) {
                EXPECT_GT(nDrawn, 0);
            }
            EXPECT_EQ(nDiffer, 0) << nLeft - anchor.nX;
        }
    }
}

TEST_F(TickChartWndIndicatorPaintTest, BarsOfADayOn2000PixelsAreFiveWide)
{
    // Over 2010 pixels the 270 session minutes get about 7.4 pixels a minute. The two bars are ten
    // minutes, some 74 pixels, apart and cannot overlap, and their opposite signs give them
    // different colours, so each can be measured by itself.
    auto* pChart = OpenIndicator(76, {Entry(T0 + 600, 0, 0, 40), Entry(T0 + 1200, 0, 0, -20)}, CRect(0, 0, 2200, 400));
    ASSERT_NE(pChart, nullptr);
    pChart->SetIndicatorRange(50, -50);
    CCanvas canvas(2010, 120, Color(pChart, 20));
    pChart->DoDrawIndicatorBar(canvas.DC(), CRect(0, 0, 2010, 120));
    EXPECT_EQ(Columns(canvas, Color(pChart, 76), 2010, 120), 5);
    EXPECT_EQ(Columns(canvas, Color(pChart, 77), 2010, 120), 5);
}

TEST_F(TickChartWndIndicatorPaintTest, ALabelTooNearTheTopKeepsOnlyItsGridLine)
{
    auto* pChart = OpenIndicator(13, {Entry(T0, 100, 300, 500)});
    ASSERT_NE(pChart, nullptr);
    // The grid values: one at the very top row but one, one in the middle.
    pChart->SetIndicatorRange(1000, 0);
    const CRect rcPlot(0, 0, 300, 100);
    CCanvas canvas(400, 100, Color(pChart, 20));
    double* pLabels = pChart->Labels();
    // On 100 rows, 0 to 99, this value lies 98 rows above the bottom, which is row 1. Text centred
    // there would not fit.
    const double dNear = 1000.0 * 98 / 99;
    // The three 2000s lie above the scale's top of 1000, which leaves two grid values inside it.
    const double labels[] = {500, dNear, 2000, 2000, 2000};
    std::copy(std::begin(labels), std::end(labels), pLabels);
    pChart->DrawIndicatorAxis(canvas.DC(), CRect(300, 0, 400, 100), rcPlot);
    const int yNear = pChart->IndicatorToY(dNear, rcPlot);
    const int yMid = pChart->IndicatorToY(500, rcPlot);
    auto rowHas = [&](int y, int left, int right, COLORREF cr) {
        for (int x = left; x < right; ++x)
            if (canvas.At(x, y) == cr)
                return true;
        return false;
    };
    EXPECT_TRUE(rowHas(yNear, 0, 300, Color(pChart, 73))) << "grid line kept";
    EXPECT_TRUE(rowHas(yMid, 0, 300, Color(pChart, 73)));
    // Counts text rows over the whole label column. With the label at row 1 dropped, the middle
    // one is left to supply them, so a count above 0 shows that dropping one label does not drop
    // the other.
    int nTextRows = 0;
    for (int y = 0; y < 100; ++y)
        nTextRows += rowHas(y, 300, 400, Color(pChart, 21)) ? 1 : 0;
    EXPECT_GT(nTextRows, 0) << "the middle label";
    EXPECT_FALSE(rowHas(yNear, 300, 400, Color(pChart, 21))) << "no text at the top";
}

} // namespace

namespace {

class TickChartWndIndicatorLiveTest : public CTickChartWindowDesktop {};

TEST_F(TickChartWndIndicatorLiveTest, TheMarketsTradesFillTheBarsAndRepaintOnlyTheStrip)
{
    CTableTickChart* pChart = OpenTableChart();
    ASSERT_NE(pChart, nullptr);
    // The settings live in the pane, so they are written there first and ApplyIndicator then makes
    // the chart follow them.
    CTickModeData& data = static_cast<CTestTickPane*>(m_pPane)->m_data;
    data.SetShowInd(1);
    data.SetInd(76);
    pChart->ApplyIndicator();
    ASSERT_TRUE(pChart->IsIndicatorShown());
    ASSERT_NE(pChart->GetIndicator(), nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    CRect rc;
    pChart->CalcIndLabel(pKey, &rc, 5, NULL);
    ASSERT_GT(pChart->GetIndicatorEntryCount(), 0);
    BOOL bBar = FALSE;
    for (int i = 0; i < pChart->GetIndicatorEntryCount(); ++i) {
        const TickStatData* pEntry = pChart->GetIndicatorEntry(i);
        // Entries without a valid time are skipped, so a stray value in an unused slot does not
        // count as a bar.
        bBar = bBar || (IsValidDaySeconds(pEntry->nTime) && pEntry->dValue[2] != 0);
    }
    EXPECT_TRUE(bBar) << "the day's buys and sells give bars";
    // Nothing new: the scale stays, and only the strip is repainted.
    pChart->CalcIndLabel(pKey, &rc, 5, NULL);
    CRect rcInd;
    ASSERT_TRUE(pChart->GetIndicatorChartRect(NULL, &rcInd));
    EXPECT_EQ(rc.top, rcInd.top);
    EXPECT_EQ(rc.bottom, rcInd.bottom);
}

} // namespace
