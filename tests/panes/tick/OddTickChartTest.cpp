/*
 * Drives a live odd-lot chart inside a tick pane and checks its settings, scales, painted pixels,
 * data window, drawing tools and partial repaints. COddChartPane hands out CTestOddChart as the
 * class for the plain tick chart kind, and the fixture opens that pane on a symbol and gives the
 * chart its own palette. Tests then change what the chart reads, by capping its list lengths or
 * replacing quote fields, while the stock key keeps the full data to compare against. Settings
 * live in the pane's mode data, so a menu command and a write through Data() meet the same values.
 * Drawing is judged by counting colours in an off-screen print, which needs a colour that the
 * other painted parts do not share.
 */
#include "panes/tick/OddTickChart.h"

#include "charts/tools/InfoRow.h"

#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolArea.h"
#include "charts/tools/ToolMgr.h"
#include "frame/MainFrame.h"
#include "outside/muUtil/ExchAuthUtil.h"
#include "platform/test/desktop/Artifacts.h"
#include "tests/frame/ActivePagePane.h"
#include "tests/frame/MainFrameParent.h"
#include "platform/user/Hooks.h"
#include "platform/user/WindowTable.h"

#include <QImage>
#include <QString>
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include <map>
#include <utility>
#include <vector>

// The board-lot line in a colour no other part of the chart has.
class COddChartColorSet : public CChartColorSet {
public:
    COLORREF GetColor(int nIndex) override
    {
        // Other indexes fall through to the base set, so the rest of the chart keeps the colours
        // of the selected style.
        return nIndex == 612 ? RGB(200, 100, 250) : CChartColorSet::GetColor(nIndex);
    }
};

// The odd-lot chart with colours of its own.
class CTestOddChart : public COddTickChart {
    // The pane is given a CRuntimeClass, not an object, so the chart must be creatable from its
    // run-time information, with a constructor that takes no arguments.
    DECLARE_DYNCREATE(CTestOddChart)
public:
    void UseOwnColors()
    {
        // The style is selected before the chart is pointed at the set. m_colors is a member, so
        // the pointer lasts as long as this object.
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
    }
    // A bar list cut short, as a partial update leaves it; -1 for the whole list.
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        // A cap can shorten a list but not lengthen it: with 50 matches, m_nMatches = 48 gives 48
        // and m_nMatches = 60 gives 50. Matches and bars are capped separately, so a test can have
        // a match whose bar is absent. Asking the key directly still gives the full count.
        const int n = COddTickChart::GetTickCurrentIndex(pKey, nTickKind);
        if (nTickKind == MU_TICKLIST_ODDMATCH && m_nMatches >= 0)
            return std::min(n, m_nMatches);
        return nTickKind == MU_TICKLIST_ODDPRICE && m_nBars >= 0 ? std::min(n, m_nBars) : n;
    }
    int GetQuoteField(CStockKey* pKey, int nFieldID) override
    {
        // The map is searched, not indexed, so an override of 0 still wins and a field the test
        // did not set reaches the base instead of being inserted as 0.
        const auto it = m_quote.find(nFieldID);
        return it != m_quote.end() ? it->second : COddTickChart::GetQuoteField(pKey, nFieldID);
    }
    // The pane a page holds active, when the test puts the chart in one.
    CWnd* GetOwnerPane() override { return m_pOwnerPane != nullptr ? m_pOwnerPane : COddTickChart::GetOwnerPane(); }
    COddChartColorSet m_colors;
    // Replacement quote values by field ID; they stay in force until overwritten or until the map
    // is cleared.
    std::map<int, int> m_quote;
    // A negative cap means no cap, while 0 is a real one that makes the list look empty.
    int m_nBars = -1;
    int m_nMatches = -1;
    CWnd* m_pOwnerPane = nullptr;
};

// The macro defines static members of the class, so it has to stand in the class's own scope,
// before the unnamed namespace opens. Its second argument names the direct base.
IMPLEMENT_DYNCREATE(CTestOddChart, COddTickChart)

namespace {

class COddChartPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CTestOddChart) : CTestTickPane::GetChildClass(nIndex);
    }
};

class OddTickChartTest : public CTickChartWindowDesktop {
protected:
    COddTickChart* OpenOdd(const char* pszSymbol = "2330.TW")
    {
        // The pane is remembered before the chart is checked, and a missing pane or a child of
        // another class gives NULL, which the tests assert against first. The dynamic_cast here is
        // also what makes the static_cast to CTestOddChart in later tests valid.
        COddChartPane* pPane = Open<COddChartPane>(pszSymbol, 4, CRect(0, 0, 600, 400));
        m_pOddPane = pPane;
        auto* pChart = pPane != nullptr ? dynamic_cast<CTestOddChart*>(pPane->GetChild(0)) : nullptr;
        if (pChart != nullptr)
            pChart->UseOwnColors();
        return pChart;
    }
    // Dereferences m_pOddPane, which is NULL until OpenOdd has opened a pane.
    CTickModeData& Data() { return m_pOddPane->m_data; }
    // The chart printed into a canvas of its client size.
    std::unique_ptr<CCanvas> Paint(COddTickChart* pChart)
    {
        // Printing goes to memory and needs no visible window. The canvas starts as RGB(1, 2, 3),
        // so pixels the chart leaves alone are not mistaken for plain black. Several tests also
        // read the body rectangle after this call, once a paint has laid it out.
        CRect rc;
        pChart->GetClientRect(&rc);
        auto canvas = std::make_unique<CCanvas>(rc.Width(), rc.Height(), RGB(1, 2, 3));
        pChart->Print(canvas->DC(), 1);
        return canvas;
    }
    COddChartPane* m_pOddPane = nullptr;
};

TEST_F(OddTickChartTest, EachSettingCommandWritesItsSettingAndTheScaleKindsStayExclusive)
{
    COddTickChart* pChart = OpenOdd();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    ASSERT_NE(pKey, nullptr);
    // Both odd-lot lists are subscribed before any command runs; the loop below checks the two
    // lists that come and go with the settings.
    EXPECT_TRUE(pKey->IsTickSubscribed(MU_TICKLIST_ODDMATCH));
    EXPECT_TRUE(pKey->IsTickSubscribed(MU_TICKLIST_ODDPRICE));
    // The rows run in order on one chart, and each gives the whole state after its command, so a
    // command that disturbs another setting fails. The start is board lot shown, difference shown,
    // high and low hidden, scale 0, and the last row returns to it. Either scale command flips
    // nCoord: from 0 both lead to 1, from 1 both lead to 0. Moving a row changes what the later
    // ones must expect.
    const struct {
        UINT nID;
        BOOL bBoardLot, bDif, bHighLow;
        int nCoord;
    } steps[] = {
        {ODDTICK_CMD_BOARDLOT, FALSE, TRUE, FALSE, 0},
        {ODDTICK_CMD_PRICEDIF, FALSE, FALSE, FALSE, 0},
        {ODDTICK_CMD_HIGHLOW, FALSE, FALSE, TRUE, 0},
        {ODDTICK_CMD_FITTED, FALSE, FALSE, TRUE, 1}, // unchecking the fitted scale checks the limits
        {ODDTICK_CMD_FITTED, FALSE, FALSE, TRUE, 0},
        {ODDTICK_CMD_LIMITS, FALSE, FALSE, TRUE, 1},
        {ODDTICK_CMD_LIMITS, FALSE, FALSE, TRUE, 0},
        {ODDTICK_CMD_BOARDLOT, TRUE, FALSE, TRUE, 0},
        {ODDTICK_CMD_PRICEDIF, TRUE, TRUE, TRUE, 0},
        {ODDTICK_CMD_HIGHLOW, TRUE, TRUE, FALSE, 0},
    };
    // The button's menu offers the five commands.
    CMenu menu;
    ASSERT_TRUE(menu.LoadMenu(ODDTICK_SETTING_MENU));
    CMenu* pPopup = menu.GetSubMenu(0);
    ASSERT_NE(pPopup, nullptr);
    // Separators report ID 0 and are skipped. The vector keeps menu order, so the comparison
    // checks the order of the commands as well as their presence.
    std::vector<UINT> commands;
    for (UINT i = 0; i < pPopup->GetMenuItemCount(); ++i)
        if (pPopup->GetMenuItemID(static_cast<int>(i)) != 0)
            commands.push_back(pPopup->GetMenuItemID(static_cast<int>(i)));
    EXPECT_EQ(commands, (std::vector<UINT> {ODDTICK_CMD_BOARDLOT, ODDTICK_CMD_PRICEDIF, ODDTICK_CMD_HIGHLOW,
                            ODDTICK_CMD_FITTED, ODDTICK_CMD_LIMITS}));
    for (const auto& s : steps) {
        pChart->OnSettingCommand(s.nID);
        EXPECT_EQ(Data().GetShowTickChartForOdd(), s.bBoardLot) << s.nID;
        EXPECT_EQ(Data().GetShowOddPriceDifForOdd(), s.bDif) << s.nID;
        EXPECT_EQ(Data().GetShowHighLowPriceForOdd(), s.bHighLow) << s.nID;
        EXPECT_EQ(Data().GetChartCoordTypeForOdd(), s.nCoord) << s.nID;
        EXPECT_EQ(pChart->IsMenuChecked(ODDTICK_CMD_FITTED), s.nCoord == 0) << s.nID;
        EXPECT_EQ(pChart->IsMenuChecked(ODDTICK_CMD_LIMITS), s.nCoord == 1) << s.nID;
        // The minute bars are subscribed just while the board-lot line is shown, and the
        // difference list just while its strip is. Comparing both sides with FALSE makes any
        // nonzero BOOL count as true.
        EXPECT_EQ(pKey->IsTickSubscribed(MU_TICKLIST_MINUTES) != FALSE, s.bBoardLot != FALSE) << s.nID;
        EXPECT_EQ(pKey->IsTickSubscribed(MU_TICKLIST_ODDDIF) != FALSE, s.bDif != FALSE) << s.nID;
    }
}

TEST_F(OddTickChartTest, TheScaleFitsTheMatchesAndTheBoardLotOrSpansTheLimits)
{
    COddTickChart* pChart = OpenOdd();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDPRICE);
    ASSERT_GT(n, 0);
    BOOL bValid = FALSE;
    EXPECT_EQ(pChart->GetBasePrice(pKey, &bValid), pKey->GetField(MU_FIELD_ODDREF));
    EXPECT_TRUE(bValid);
    // Both ends start at the reference price, so the scale must hold it even if all trading was on
    // one side. With a reference of 1000, highs up to 1010 and lows down to 1004, the range to
    // cover is 1000 to 1010.
    int nHigh = pKey->GetField(MU_FIELD_ODDREF);
    int nLow = nHigh;
    for (int i = 0; i < n; ++i) {
        nHigh = std::max(nHigh, pKey->GetTickField(MU_TICKLIST_ODDPRICE, i, 512));
        nLow = std::min(nLow, pKey->GetTickField(MU_TICKLIST_ODDPRICE, i, 513));
    }
    // The board lot's minute bars count as well, because its line is shown when the chart opens.
    for (int i = 0; i < pKey->GetTickCurrentIndex(MU_TICKLIST_MINUTES); ++i) {
        nHigh = std::max(nHigh, pKey->GetTickField(MU_TICKLIST_MINUTES, i, 512));
        nLow = std::min(nLow, pKey->GetTickField(MU_TICKLIST_MINUTES, i, 513));
    }
    // The fitted scale may be wider than the data, so these are bounds and not equalities; the
    // day's limits bound it from the other side.
    EXPECT_GE(pChart->GetMaxPrice(), nHigh);
    EXPECT_LE(pChart->GetMinPrice(), nLow);
    EXPECT_LE(pChart->GetMaxPrice(), pKey->GetField(MU_FIELD_LIMITUP));
    EXPECT_GE(pChart->GetMinPrice(), pKey->GetField(MU_FIELD_LIMITDOWN));
    pChart->OnSettingCommand(ODDTICK_CMD_LIMITS);
    // The paint is forced before the picture is taken and the new scale is read.
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    ZulWindowImage(pChart->GetSafeHwnd())
        .save(QString::fromStdString(zultest::ArtifactFile("panes/tick-odd-chart-limits.png")), "PNG");
    // The wider limit wins on each side: an odd-lot limit up of 1100 against a board-lot one of
    // 1095 puts the top at 1100.
    EXPECT_EQ(pChart->GetMaxPrice(),
        std::max(pKey->GetField(MU_FIELD_ODDLIMITUP), pKey->GetField(MU_FIELD_LIMITUP)));
    EXPECT_EQ(pChart->GetMinPrice(),
        std::min(pKey->GetField(MU_FIELD_ODDLIMITDOWN), pKey->GetField(MU_FIELD_LIMITDOWN)));
    // The volume scale covers the largest match.
    int nMaxVolume = 0;
    for (int i = 0; i < n; ++i)
        nMaxVolume = std::max(nMaxVolume, pKey->GetTickField(MU_TICKLIST_ODDPRICE, i, MU_FIELD_ODDBARVOL));
    // Unlike the fitted prices, the volume top must equal the largest bar exactly, with no room
    // added.
    EXPECT_EQ(pChart->GetMaxVolume(), nMaxVolume);
}

TEST_F(OddTickChartTest, TheOddLotLineDrawsOverTheBoardLotLineWhichTheSettingHides)
{
    COddTickChart* pChart = OpenOdd();
    ASSERT_NE(pChart, nullptr);
    // The strip starts switched off, so its two colours can be shown to be absent first and
    // present once it is turned on.
    Data().SetShowOddPriceDifForOdd(FALSE);
    auto both = Paint(pChart);
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    ZulWindowImage(pChart->GetSafeHwnd()).save(QString::fromStdString(zultest::ArtifactFile("panes/tick-odd-chart.png")), "PNG");
    const COLORREF crOdd = Color(pChart, 78);
    const COLORREF crBoard = Color(pChart, 612);
    // The thresholds are low bounds, not line lengths: they catch a line that is missing, not one
    // whose path changes with the data.
    EXPECT_GT(both->Count(crOdd), 50);
    EXPECT_GT(both->Count(crBoard), 50);
    EXPECT_GT(both->Count(Color(pChart, 75)), 0) << "volume bars";
    pChart->OnSettingCommand(ODDTICK_CMD_BOARDLOT);
    auto odd = Paint(pChart);
    EXPECT_GT(odd->Count(crOdd), 50);
    // An exact zero can be asked for because the test palette gives index 612 a colour of its own.
    EXPECT_EQ(odd->Count(crBoard), 0);
    EXPECT_TRUE(pChart->GetSettingButton()->IsWindowVisible());
    // The difference strip: bars up and down from the boundary of the two areas.
    const COLORREF crUp = Color(pChart, 76);
    const COLORREF crDown = Color(pChart, 77);
    EXPECT_EQ(odd->Count(crUp) + odd->Count(crDown), 0);
    Data().SetShowOddPriceDifForOdd(TRUE);
    auto dif = Paint(pChart);
    EXPECT_GT(dif->Count(crUp) + dif->Count(crDown), 0);
    // The pointer over the body and a double click there leave the chart whole.
    const CRect rcBody = pChart->GetBodyRect();
    // SendMessage returns after the handler has finished, so the messages are handled strictly in
    // this order. The pump that follows runs whatever they posted before the chart is painted
    // again.
    for (const UINT nMessage : {WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, WM_MOUSEMOVE})
        pChart->SendMessage(nMessage, 0, MAKELPARAM(rcBody.CenterPoint().x, rcBody.CenterPoint().y));
    PumpUntilIdle();
    EXPECT_GT(Paint(pChart)->Count(crOdd), 50);
}

TEST_F(OddTickChartTest, ASymbolWithoutOddLotsShowsTheNotice)
{
    COddTickChart* pChart = OpenOdd("TSE.TW");
    ASSERT_NE(pChart, nullptr);
    auto canvas = Paint(pChart);
    // Index 78 is the odd-lot line's colour, so none of it may appear where the notice stands
    // instead.
    EXPECT_EQ(canvas->Count(Color(pChart, 78)), 0);
    EXPECT_GT(canvas->Count(Color(pChart, 21)), 10) << "the notice's text";
    EXPECT_FALSE(pChart->GetSettingButton()->IsWindowVisible());
}

TEST_F(OddTickChartTest, TheOddLotStateGivesTheWatermarkText)
{
    auto* pChart = static_cast<CTestOddChart*>(OpenOdd());
    ASSERT_NE(pChart, nullptr);
    // The fields hold character codes, so '2' is the integer 50, not 2. In the first three rows
    // 872 chooses the text; in the last two it is '0' and 826 chooses.
    const struct {
        int n872, n826;
        UINT nString;
    } cases[] = {{'2', '0', 40114}, {'3', '0', 40115}, {'7', '0', 40118}, {'0', '1', 64795}, {'0', '2', 64796}};
    for (const auto& c : cases) {
        pChart->m_quote[872] = c.n872;
        pChart->m_quote[826] = c.n826;
        // Starts as FALSE in each pass, so a TRUE afterwards must have been written by the call.
        BOOL bOddState = FALSE;
        CString strExpected;
        strExpected.LoadString(c.nString);
        EXPECT_STREQ(pChart->GetStatusText(pChart->GetStockKey(), &bOddState), strExpected) << c.nString;
        EXPECT_TRUE(bOddState) << c.nString;
    }
    // A state text paints the body in the state colour.
    Data().SetShowOddPriceDifForOdd(FALSE);
    // The overrides of the last row, '0' and '2', are still in force, so this paint shows that
    // row's text.
    EXPECT_GT(Paint(pChart)->Count(Color(pChart, 548)), 20);
}

TEST_F(OddTickChartTest, TheDataWindowListsTheMatchAndTheBoardLotDealAtItsTime)
{
    COddTickChart* pChart = OpenOdd();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    // A match from the middle of the list; the assertion below also rejects a list of one, since 1
    // / 2 is 0.
    const int nMatch = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH) / 2;
    ASSERT_GT(nMatch, 0);
    CToolPoint tool;
    // On this chart nTime holds the index of a match, not a clock time; the clock time is looked
    // up from it below.
    tool.nTime = nMatch;
    tool.dValue = pKey->GetField(MU_FIELD_REF);
    CInfoRow rows[40];
    const int n = pChart->GetDataWindowRows(0, &tool, rows);
    ASSERT_GE(n, 11);
    const int t = pKey->GetTickField(MU_TICKLIST_ODDMATCH, nMatch, MU_FIELD_TIME);
    CString strTime;
    // Times are seconds since midnight: 36125 gives 36125 / 3600 = 10, 602 % 60 = 2 and 36125 % 60
    // = 5, shown as 10:02:05.
    strTime.Format("%02d:%02d:%02d", t / 3600, t / 60 % 60, t % 60);
    EXPECT_STREQ(rows[1].m_strValue, strTime);
    CString strPrice;
    pKey->GetTickFieldString(MU_TICKLIST_ODDMATCH, nMatch, MU_FIELD_LAST, strPrice, 0);
    EXPECT_STREQ(rows[2].m_strValue, strPrice);
    // The board lot's last deal not after the match, its price coloured against the reference.
    int nDeal = pKey->GetTickCurrentIndex(MU_TICKLIST_TRADES) - 1;
    // Walks back from the newest deal and stops at index 0 at the latest. With deals at 100, 105
    // and 110 and a match at 107, it ends on the one at 105. The list must hold at least one deal,
    // as an empty one would start the index at -1.
    while (nDeal > 0 && pKey->GetTickField(MU_TICKLIST_TRADES, nDeal, MU_FIELD_TIME) > t)
        --nDeal;
    const int nDealTime = pKey->GetTickField(MU_TICKLIST_TRADES, nDeal, MU_FIELD_TIME);
    CString strDealTime;
    strDealTime.Format("%02d:%02d:%02d", nDealTime / 3600, nDealTime / 60 % 60, nDealTime % 60);
    // The board-lot rows are the last three, so they are addressed from the end: n - 3 is the time
    // and n - 2 the price.
    EXPECT_STREQ(rows[n - 3].m_strValue, strDealTime);
    const int nDealPrice = pKey->GetTickField(MU_TICKLIST_TRADES, nDeal, MU_FIELD_LAST);
    const int nRef = pKey->GetField(MU_FIELD_REF);
    // The mask drops the top byte and compares the red, green and blue parts alone. Index 28
    // stands for a price above the reference, 29 below it and 27 equal to it.
    EXPECT_EQ(rows[n - 2].m_crValue & 0xFFFFFF, Color(pChart, nDealPrice > nRef ? 28 : nDealPrice < nRef ? 29 : 27));
    // Without the board-lot line the three rows go; past the matches every value is the no-match text.
    Data().SetShowTickChartForOdd(FALSE);
    EXPECT_EQ(pChart->GetDataWindowRows(0, &tool, rows), n - 3);
    tool.nTime = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH) + 5;
    pChart->GetDataWindowRows(0, &tool, rows);
    CString strNone;
    strNone.LoadString(39129);
    EXPECT_STREQ(rows[2].m_strValue, strNone);
    EXPECT_STREQ(rows[5].m_strValue, strNone);
    // A match whose bar has not come yet shows its price but no volume.
    auto* pTest = static_cast<CTestOddChart*>(pChart);
    // With nMatch bars the last bar has index nMatch - 1, so match nMatch is the first one without
    // a bar.
    pTest->m_nBars = nMatch;
    tool.nTime = nMatch;
    pChart->GetDataWindowRows(0, &tool, rows);
    EXPECT_STREQ(rows[2].m_strValue, strPrice);
    EXPECT_STREQ(rows[5].m_strValue, strNone);
    EXPECT_GT(Paint(pChart)->Count(Color(pChart, 78)), 20) << "the line over the bars there are";
}

TEST_F(OddTickChartTest, TheMatchNearestAnXIsFoundAtBetweenAndBeyondTheMatches)
{
    COddTickChart* pChart = OpenOdd();
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH);
    ASSERT_GT(n, 3);
    // The rectangle is 1800 pixels wide to spread the matches: the cases one pixel inside a gap
    // need neighbours far enough apart to have a clear nearest one.
    const CRect rc(20, 20, 1820, 300);
    const auto xOf = [&](int i) {
        return pChart->TimeToX(rc.left, rc.top, rc.right, rc.bottom,
            pKey->GetTickField(MU_TICKLIST_ODDMATCH, i, MU_FIELD_TIME), FALSE);
    };
    const int k = n / 2;
    ASSERT_LT(xOf(k), xOf(k + 1));
    // With matches k and k + 1 at x = 100 and 110, 101 belongs to k and 109 to k + 1. The left
    // edge falls to match 0, but one pixel past the last match finds nothing and gives -1.
    const struct {
        int x;
        BOOL bFound;
        int nIndex;
    } cases[] = {{xOf(k), TRUE, k}, {xOf(k) + 1, TRUE, k}, {xOf(k + 1) - 1, TRUE, k + 1}, {rc.left, TRUE, 0},
        {xOf(n - 1), TRUE, n - 1}, {xOf(n - 1) + 1, FALSE, -1}};
    for (const auto& c : cases) {
        // No row expects -2, so a call that leaves the index unwritten fails.
        int nIndex = -2;
        EXPECT_EQ(pChart->FindNearestTickAtX(pKey, rc.left, rc.top, rc.right, rc.bottom, c.x, &nIndex), c.bFound)
            << c.x;
        EXPECT_EQ(nIndex, c.nIndex) << c.x;
    }
}

TEST_F(OddTickChartTest, AToolAnchoredAtTheLastMatchStaysThereAsMatchesArrive)
{
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, FALSE);
    ASSERT_NE(pFrame, nullptr);
    ASSERT_NE(pFrame->GetToolMgr(), nullptr);
    // The tool manager belongs to the main frame, so the frame is made and the tool chosen before
    // drawing is enabled on the chart.
    pFrame->GetToolMgr()->SetCurrentTool(13);
    auto* pChart = static_cast<CTestOddChart*>(OpenOdd());
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH);
    ASSERT_GT(n, 3);
    auto* pInspector = static_cast<CInspectorTool*>(pFrame->GetToolMgr()->GetTool(13).get());
    // Hiding two matches makes n - 3 the last index the chart sees, and the inspector starts
    // there. With n = 10 it stands at 7, and at 9 once the cap is lifted.
    pChart->m_nMatches = n - 2;
    pChart->EnableDrawTool(TRUE);
    EXPECT_EQ(pInspector->GetInspectedIndex(), n - 3);
    EXPECT_EQ(pInspector->GetInspectedValue(), pKey->GetTickField(MU_TICKLIST_ODDMATCH, n - 3, MU_FIELD_LAST));
    pChart->m_nMatches = -1;
    ZNSymbolNotify record = SymbolRecord("2330.TW", {MU_TICKLIST_ODDMATCH});
    // Lifting the cap tells the chart nothing; this notice is what makes it look at the list again
    // and move the inspector.
    pChart->OnZNDataNotify(4, &record, TRUE);
    EXPECT_EQ(pInspector->GetInspectedIndex(), n - 1);
}

TEST_F(OddTickChartTest, ToolPointsSitOnTheDrawnMatchesAndTipsNameOnlyTheOddLotLine)
{
    auto* pChart = static_cast<CTestOddChart*>(OpenOdd());
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    Data().SetShowTickChartForOdd(FALSE);
    Data().SetShowOddPriceDifForOdd(FALSE);
    auto canvas = Paint(pChart);
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH);
    ASSERT_GT(n, 3);
    const COLORREF crOdd = Color(pChart, 78);
    // Looks at a square of 3 by 3 pixels, which allows one pixel of rounding between placing a
    // point and drawing the line.
    const auto lineNear = [&](POINT pt) {
        for (int dx = -1; dx <= 1; ++dx)
            for (int dy = -1; dy <= 1; ++dy)
                if (canvas->At(pt.x + dx, pt.y + dy) == crOdd)
                    return true;
        return false;
    };
    const int nDate = pKey->GetField(MU_FIELD_DATE);
    // An early match, a middle one and the last; n > 3 keeps the three apart, since n = 3 would
    // give 1, 1 and 2.
    for (const int k : {1, n / 2, n - 1}) {
        CToolPoint tool;
        tool.nDate = nDate;
        // Both members carry the index of the match; the price goes in dValue.
        tool.nPos = tool.nTime = k;
        tool.dValue = pKey->GetTickField(MU_TICKLIST_ODDMATCH, k, MU_FIELD_LAST);
        POINT pt {};
        ASSERT_TRUE(pChart->ToolPointToPixel(0, &tool, &pt)) << k;
        EXPECT_TRUE(lineNear(pt)) << "the point of match " << k << " lies on the drawn line";
        CToolPoint back;
        EXPECT_TRUE(pChart->PixelToToolPoint(0, &pt, &back)) << k;
        // Going to a pixel and back must return the same index, or a tool would jump to a
        // neighbour when placed.
        EXPECT_EQ(back.nTime, k);
        EXPECT_EQ(pChart->HitTestSubChart(CPoint(pt)), 0);
        // A tip names the odd-lot line there, never one in the volume area below it.
        TOOLINFO ti {};
        const INT_PTR nID = pChart->OnToolHitTest(CPoint(pt), &ti);
        // The mask keeps the low word of the result, where the line's number is, and ignores the
        // higher bits.
        EXPECT_EQ(nID & 0xFFFF, 1) << k;
        CString strLabel;
        pChart->FormatTimeLabel(0, &tool, &strLabel);
        CString strTime;
        pKey->GetTickFieldString(MU_TICKLIST_ODDMATCH, k, MU_FIELD_TIME, strTime, 0);
        EXPECT_NE(strLabel.Find(strTime), -1) << strLabel.GetString();
        EXPECT_NE(strLabel.Find(pKey->GetName()), -1);
        POINT ptVolume {};
        tool.dValue = 0;
        pChart->ToolPointToPixel(1, &tool, &ptVolume);
        const int t = pKey->GetTickField(MU_TICKLIST_ODDMATCH, k, MU_FIELD_TIME);
        CToolArea area;
        ASSERT_TRUE(pChart->GetSubChartScale(1, &area));
        // The minute starts at t - t % 60, so a match at 36125 is placed at 36120. The x here can
        // therefore differ from that of the same match in the price area.
        EXPECT_EQ(ptVolume.x, pChart->TimeToX(area.m_rcArea.left, area.m_rcArea.top, area.m_rcArea.right,
                                  area.m_rcArea.bottom, t - t % 60, FALSE))
            << "the volume area places a match at its minute";
        ti = TOOLINFO {};
        EXPECT_EQ(pChart->OnToolHitTest(area.m_rcArea.CenterPoint(), &ti), 0);
    }
    EXPECT_TRUE(pChart->IsLastTickPoint(0, nDate, n - 1));
    EXPECT_FALSE(pChart->IsLastTickPoint(0, nDate, n - 2));
    EXPECT_TRUE(pChart->IsLastTickPoint(2, nDate, 0)) << "the empty indicator area's points are today's last";
    EXPECT_FALSE(pChart->IsLastTickPoint(2, nDate - 1, 0));
    // A stored point is placed today, but not at the day's end nor while the market is closed in its hours.
    CToolPoint found;
    BOOL bExact = FALSE;
    const double dPrice = pKey->GetTickField(MU_TICKLIST_ODDMATCH, 1, MU_FIELD_LAST);
    EXPECT_TRUE(pChart->FindToolPoint(0, nDate, 1, dPrice, &found, &bExact));
    EXPECT_TRUE(bExact);
    // Overrides pile up: the next refusal overwrites this value and adds 872, and the map is
    // cleared afterwards so that the checks below read real fields again.
    pChart->m_quote[MU_FIELD_QUOTERIGHT] = EXCHAUTH_EOD;
    EXPECT_FALSE(pChart->FindToolPoint(0, nDate, 1, dPrice, &found, &bExact));
    pChart->m_quote[MU_FIELD_QUOTERIGHT] = EXCHAUTH_TWCLOSE;
    pChart->m_quote[872] = '1';
    EXPECT_FALSE(pChart->FindToolPoint(0, nDate, 1, dPrice, &found, &bExact));
    pChart->m_quote.clear();
    // Before the first match the data rectangle is the whole area and no point is taken.
    pChart->m_nMatches = 0;
    CToolArea area;
    ASSERT_TRUE(pChart->GetSubChartScale(0, &area));
    CRect rcData;
    int nFirst = -2;
    int nLast = -2;
    pChart->GetSubChartDataRect(area.m_rcArea, 0, &rcData, &nFirst, &nLast);
    EXPECT_EQ(rcData, area.m_rcArea);
    // First 0 and last -1 describe an empty range, so a loop from first to last runs zero times.
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nLast, -1);
    const POINT ptInside = area.m_rcArea.CenterPoint();
    CToolPoint none;
    EXPECT_FALSE(pChart->PixelToToolPoint(0, &ptInside, &none));
}

TEST_F(OddTickChartTest, TheInspectorClickedOnAMatchShowsItAndFollowsNoNewMatch)
{
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, FALSE);
    ASSERT_NE(pFrame, nullptr);
    CToolMgr* pMgr = pFrame->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    const int kInspector = 13;
    pMgr->SetCurrentTool(kInspector);
    auto* pChart = static_cast<CTestOddChart*>(OpenOdd());
    ASSERT_NE(pChart, nullptr);
    // From here GetOwnerPane answers with the frame's active page pane instead of the pane the
    // fixture opened, so the chart is clicked as part of the active page.
    pChart->m_pOwnerPane = OpenActivePagePane(pFrame);
    ASSERT_NE(pChart->m_pOwnerPane, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH);
    ASSERT_GT(n, 3);
    Paint(pChart);
    pChart->EnableDrawTool(TRUE);
    // For n > 3 the middle index is not the last one, which is what separates this case from a
    // tool that follows new matches.
    const int k = n / 2;
    CToolPoint tool;
    tool.nDate = pKey->GetField(MU_FIELD_DATE);
    tool.nPos = tool.nTime = k;
    tool.dValue = pKey->GetTickField(MU_TICKLIST_ODDMATCH, k, MU_FIELD_LAST);
    POINT pt {};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &tool, &pt));
    // Button down and up at the same point make a click without a drag.
    pChart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(pt.x, pt.y));
    pChart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pt.x, pt.y));
    auto* pInspector = static_cast<CInspectorTool*>(pMgr->GetTool(kInspector).get());
    EXPECT_EQ(pInspector->GetInspectedIndex(), k);
    pChart->Invalidate(FALSE);
    pChart->UpdateWindow();
    ZulWindowImage(pChart->GetSafeHwnd())
        .save(QString::fromStdString(zultest::ArtifactFile("panes/tick-odd-chart-tool.png")), "PNG");
    // Off the last match the inspector stays where it was clicked as matches arrive.
    ZNSymbolNotify record = SymbolRecord("2330.TW", {MU_TICKLIST_ODDMATCH});
    pChart->OnZNDataNotify(4, &record, TRUE);
    EXPECT_EQ(pInspector->GetInspectedIndex(), k);
}

TEST_F(OddTickChartTest, ANewMatchRedrawsTheTitleAndInvalidatesANarrowTailThatEndsAsAWholePaintWould)
{
    auto* pChart = static_cast<CTestOddChart*>(OpenOdd());
    ASSERT_NE(pChart, nullptr);
    CStockKey* pKey = pChart->GetStockKey();
    const int n = pKey->GetTickCurrentIndex(MU_TICKLIST_ODDMATCH);
    ASSERT_GT(n, 4);
    Data().SetShowHighLowPriceForOdd(FALSE);
    for (const BOOL bBoardLot : {FALSE, TRUE}) {
        Data().SetShowTickChartForOdd(bBoardLot);
        // Scales that already hold the last match, and the day without it as the screen showed it.
        pChart->OnRefresh();
        ZNSymbolNotify record = SymbolRecord("2330.TW", {MU_TICKLIST_ODDMATCH, MU_TICKLIST_ODDPRICE});
        pChart->OnZNDataNotify(4, &record, TRUE);
        // The scales are brought up to date with the last match included, and only then is that
        // match hidden and the old screen painted. Otherwise a match that set a new high could
        // change the scale, and a narrow tail would no longer be enough.
        pChart->m_nMatches = pChart->m_nBars = n - 1;
        auto before = Paint(pChart);
        // Empties the update region, so whatever is invalid afterwards comes from the notice that
        // follows.
        pChart->ValidateRect(NULL);
        pChart->m_nMatches = pChart->m_nBars = -1;
        pChart->OnZNDataNotify(4, &record, TRUE);
        CRgn update;
        update.CreateRectRgn(0, 0, 0, 0);
        // GetUpdateRgn copies into an existing region, hence the empty one created first, and
        // leaves the window's own update region as it is.
        ASSERT_NE(::GetUpdateRgn(pChart->GetSafeHwnd(), static_cast<HRGN>(update.GetSafeHandle()), FALSE), NULLREGION);
        CRect rcPrice;
        CRect rcVolume;
        ASSERT_TRUE(pChart->CalcPriceUpdateRect(&rcPrice));
        ASSERT_TRUE(pChart->CalcVolumeUpdateRect(&rcVolume));
        const CRect rcBody = pChart->GetBodyRect();
        ASSERT_FALSE(rcPrice.IsRectEmpty());
        // Less than a quarter of the body: with a body 560 pixels wide, the tail must stay under
        // 140.
        EXPECT_LT(rcPrice.Width(), rcBody.Width() / 4) << bBoardLot;
        EXPECT_TRUE(update.PtInRegion(rcPrice.CenterPoint().x, rcPrice.CenterPoint().y));
        EXPECT_TRUE(update.PtInRegion(rcVolume.CenterPoint().x, rcVolume.CenterPoint().y));
        EXPECT_FALSE(update.PtInRegion(rcBody.left + 12, rcBody.CenterPoint().y)) << "the day's start stays";
        const CRect& rcTitle = pChart->GetTitleRect();
        EXPECT_FALSE(update.PtInRegion(rcTitle.left + 2, rcTitle.CenterPoint().y)) << "the title is drawn at once";
        pChart->ValidateRect(NULL);
        // The old screen with those parts drawn again is the day drawn whole.
        for (CRect rc : {rcPrice, rcVolume, pChart->GetTitleRect()}) {
            CRgn clip;
            clip.CreateRectRgnIndirect(&rc);
            // The clip confines a full DrawContent to one rectangle, much as a paint of that part
            // would be. The device context keeps a copy of the region, so clip may be destroyed at
            // the end of the pass, and selecting NULL lifts the clipping for the next rectangle.
            before->DC()->SelectClipRgn(&clip);
            pChart->DrawContent(before->DC());
            before->DC()->SelectClipRgn(NULL);
        }
        auto whole = Paint(pChart);
        CRect rcDiffer;
        // Scans from the window's corner, not the body's, so the title above the body is compared
        // too. The differing pixels are gathered into one bounding rectangle for the failure
        // message.
        for (int x = 0; x < rcBody.right; ++x)
            for (int y = 0; y < rcBody.bottom; ++y)
                if (before->At(x, y) != whole->At(x, y))
                    rcDiffer.UnionRect(&rcDiffer, CRect(x, y, x + 1, y + 1));
        EXPECT_TRUE(rcDiffer.IsRectEmpty())
            << bBoardLot << ": differs in " << rcDiffer.left << "-" << rcDiffer.right << " x " << rcDiffer.top << "-"
            << rcDiffer.bottom;
    }
}

TEST(OddTickChartWatermarkTest, TheWatermarkIsThreeFontsHighButFitsTheBody)
{
    // The sign of the font height does not matter: 3 * 12 = 36, which fits as 600 / 4 = 150 per
    // character. At width 60 each character has 60 / 4 = 15, which is smaller and wins. At width 3
    // the division gives 0 and the result is held at 1, since GDI reads a height of 0 as its
    // default size.
    const struct {
        int nFont, nWidth, nChars, nHeight;
    } cases[] = {{-12, 600, 4, 36}, {12, 600, 4, 36}, {-12, 60, 4, 15}, {-12, 3, 4, 1}};
    for (const auto& c : cases)
        EXPECT_EQ(COddTickChart::CalcWatermarkFontHeight(c.nFont, c.nWidth, c.nChars), c.nHeight) << c.nWidth;
}

} // namespace

namespace {

// The tool modes the main window hears of (0x603: tool id, 1).
std::vector<std::pair<HWND, WPARAM>> g_toolModes;
// A hook procedure gets no pointer of the caller's, so the handle and the record are globals; this
// allows one recording at a time.
HHOOK g_hToolModeHook = NULL;

LRESULT CALLBACK RecordToolModes(int nCode, WPARAM wParam, LPARAM lParam)
{
    // This kind of hook runs after a window procedure has handled a sent message, and lParam then
    // points to a CWPRETSTRUCT. Posted messages do not pass here.
    const auto* pMsg = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    // A negative code must be passed on without being processed, so it is tested before the
    // message is read.
    if (nCode >= 0 && pMsg->message == 0x603 && pMsg->lParam == 1)
        g_toolModes.emplace_back(pMsg->hwnd, pMsg->wParam);
    return CallNextHookEx(g_hToolModeHook, nCode, wParam, lParam);
}

// The recording lasts as long as the object.
struct CToolModeRecording {
    CToolModeRecording()
    {
        // The list is emptied before the hook is set, so modes told earlier do not count. The hook
        // covers the current thread alone.
        g_toolModes.clear();
        g_hToolModeHook = SetWindowsHookEx(WH_CALLWNDPROCRET, RecordToolModes, NULL, GetCurrentThreadId());
    }
    ~CToolModeRecording()
    {
        UnhookWindowsHookEx(g_hToolModeHook);
        g_hToolModeHook = NULL;
    }
    // A copy would remove the same hook a second time when destroyed, so copying is ruled out.
    CToolModeRecording(const CToolModeRecording&) = delete;
    CToolModeRecording& operator=(const CToolModeRecording&) = delete;
};

// A double click on the chart's body switches the cross line (tool 13) on
// and off and tells the main window; one on the title switches nothing.
TEST_F(OddTickChartTest, ADoubleClickOnTheBodySwitchesTheCrossLineForThePane)
{
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, FALSE);
    ASSERT_NE(pFrame, nullptr);
    CToolMgr* pMgr = pFrame->GetToolMgr();
    ASSERT_NE(pMgr, nullptr);
    pMgr->SetCurrentTool(0);
    auto* pChart = static_cast<CTestOddChart*>(OpenOdd());
    ASSERT_NE(pChart, nullptr);
    Paint(pChart);
    ASSERT_FALSE(pChart->GetBodyRect().IsRectEmpty());
    const CPoint ptBody = pChart->GetBodyRect().CenterPoint();
    const CPoint ptTitle = pChart->GetTitleRect().CenterPoint();
    // Makes sure the second step really clicks outside the body.
    ASSERT_FALSE(pChart->GetBodyRect().PtInRect(ptTitle));
    m_pOddPane->SetActiveToolChild(pChart);
    CToolModeRecording recording;
    // Without the hook the list would stay empty and the failure would look like the chart's.
    ASSERT_NE(g_hToolModeHook, nullptr);
    // nTold is a running total: the body click gives tool 13 and one message, the title click
    // changes neither, and the second body click gives tool 0 and two messages.
    struct Step {
        CPoint pt;
        int nTool;
        size_t nTold;
    } steps[] = {{ptBody, 13, 1}, {ptTitle, 13, 1}, {ptBody, 0, 2}};
    for (const Step& s : steps) {
        pChart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(s.pt.x, s.pt.y));
        EXPECT_EQ(pMgr->GetCurrentToolID(), s.nTool) << s.pt.y;
        // Has to stop the test on failure, because back() on an empty vector is undefined.
        ASSERT_EQ(g_toolModes.size(), s.nTold) << s.pt.y;
        EXPECT_EQ(g_toolModes.back().first, pFrame->GetSafeHwnd());
        EXPECT_EQ(g_toolModes.back().second, static_cast<WPARAM>(s.nTool));
    }
    // With end-of-day data there is no match to cross.
    pChart->m_quote[MU_FIELD_QUOTERIGHT] = EXCHAUTH_EOD;
    // The tool is already 0 after the steps, so a double click that still worked would show up as
    // 13.
    pChart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(ptBody.x, ptBody.y));
    EXPECT_EQ(pMgr->GetCurrentToolID(), 0);
}

} // namespace
