/*
 * Checks a live daily chart window through its own calls: where the drawing tool sits, how keys
 * and drags move it, and what the title, labels, tips and stored drawings show as a result. The
 * fixture builds frame, tool manager, pane and chart, in that order, and makes the inspector the
 * current tool. A test then takes the newest bar as its reference point, changes the chart, and
 * reads the outcome from the chart, the inspector, the label windows or the pane's item. Points
 * carry a position counted from the first visible bar, while records and stored anchors use an
 * index over the loaded bars. The keyboard table and the keyboard scheme are not owned by the
 * fixture, so the tests that change them put them back.
 */
#include "charts/TAChartWnd.h"

#include "base/SysParam.h"
#include "charts/settings/MainChartParam.h"

#include "charts/TAObj.h"
#include "charts/ToolPoint.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueRecord.h"
#include "charts/tools/ExamineTool.h"
#include "charts/tools/ToolMgr.h"
#include "charts/tools/ToolRecord.h"
#include "frame/MainFrame.h"
#include "outside/muStock/StockKey.h"
#include "panes/PaneItem.h"
#include "panes/tick/TADataSeries.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/charts/KChartPaneFixture.h"
#include "tests/frame/MainFrameParent.h"

#include <gtest/gtest.h>

namespace {

// Must stay the id of a CInspectorTool, because Inspector() casts whatever the manager returns for
// it. Id 0 is used below for no tool at all.
const int kInspector = 13;

// The daily chart in a pane of a main window, which gives it a tool manager.
class TAChartWndAnchorTest : public CKChartPaneFixture {
protected:
    // The base goes first because m_hParent is needed for the frame. The symbol, frequency and
    // data are set before Create, so the window starts with its bars. A failed ASSERT here makes
    // gtest skip the test body, so the tests use m_pMgr and m_pChart without checking them.
    void SetUp() override
    {
        CKChartPaneFixture::SetUp();
        CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, FALSE);
        ASSERT_NE(pFrame, nullptr);
        m_pMgr = pFrame->GetToolMgr();
        ASSERT_NE(m_pMgr, nullptr);
        auto* pPane = new CTestKChartPane;
        m_pPane = pPane;
        pPane->m_pColors = &m_colors;
        pPane->m_data.CheckSymbol("2330.TW", TRUE, FALSE);
        pPane->m_data.SetFreq(FREQ_DAY);
        pPane->m_data.Validate();
        pPane->m_item.SetToolSymbol("2330.TW");
        ASSERT_TRUE(pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, 640, 400), CWnd::FromHandle(m_hParent), 1));
        pPane->InitialUpdate();
        pPane->SetPaneActive(TRUE);
        PumpUntilIdle();
        m_pChart = dynamic_cast<CTAChartWnd*>(pPane->GetChartWnd());
        ASSERT_NE(m_pChart, nullptr);
        // The tests take Newest() as a point on screen, which holds only while the chart is
        // scrolled to its end.
        ASSERT_TRUE(m_pChart->ShowsNewestBar());
        m_pMgr->SetCurrentTool(kInspector);
    }
    // The cast is unchecked. The tool is fetched anew on each call, so no pointer outlives a
    // change of tool.
    CInspectorTool* Inspector() { return static_cast<CInspectorTool*>(m_pMgr->GetTool(kInspector).get()); }
    CToolPoint Newest() { return NewestToolPoint(m_pChart); }

    CToolMgr* m_pMgr = nullptr;
    CTAChartWnd* m_pChart = nullptr;
};

TEST_F(TAChartWndAnchorTest, DrawingModePutsTheToolOnTheNewestBar)
{
    m_pChart->EnableDrawTool(TRUE);
    EXPECT_TRUE(m_pChart->HasToolAnchor());
    const CToolPoint newest = Newest();
    EXPECT_EQ(Inspector()->GetInspectedDate(), newest.nDate);
    EXPECT_EQ(Inspector()->GetInspectedValue(), newest.nClose);
    POINT pt = {0, 0};
    ASSERT_TRUE(m_pChart->ToolPointToPixel(0, &newest, &pt));
    EXPECT_EQ(Inspector()->GetCrossLinePoint(), CPoint(pt));

    // A sub-chart's point is its indicator's newest value on the same bar.
    CTAObj* pObj = m_pChart->GetTAObj();
    // Area 0 is the main chart and area n is sub-chart n - 1, so area 1 below needs at least one
    // sub-chart.
    ASSERT_GT(pObj->GetSubChartIndicatorCount(), 0);
    double dValue = 0;
    int nDate = 0;
    int nTime = 0;
    ASSERT_TRUE(m_pChart->GetAreaToolPoint(m_pPane->GetKChartModeData(), 1, &dValue, &nDate, &nTime));
    EXPECT_EQ(nDate, newest.nDate);
    // nPos counts from the left edge of the window and records from the first loaded bar, so the
    // look-back count is added: with 100 bars scrolled off to the left, position 99 is record 199.
    const CTAValueRecordRef pRecord = pObj->GetSubChartIndicator(0)->GetRecord(pObj->GetLookBack() + newest.nPos);
    ASSERT_NE(pRecord, nullptr);
    EXPECT_EQ(dValue, pRecord->GetValue(0));
    EXPECT_NE(dValue, TA_EMPTY_VALUE);
    // With two sub-charts the areas are 0 to 2, so area 3 is the first that does not exist.
    EXPECT_FALSE(m_pChart->GetAreaToolPoint(m_pPane->GetKChartModeData(), pObj->GetSubChartIndicatorCount() + 1,
        &dValue, &nDate, &nTime));

    // The pixel maps back to the same bar.
    CToolPoint back;
    ASSERT_TRUE(m_pChart->PixelToToolPoint(0, &pt, &back));
    EXPECT_EQ(back.nPos, newest.nPos);
    EXPECT_EQ(back.nDate, newest.nDate);
    // A whole pixel cannot hold the exact value, so a fiftieth of the scale is allowed: 2 on a
    // scale from 500 to 600.
    EXPECT_NEAR(back.dValue, newest.dValue, (m_pChart->GetTAObj()->GetValueHigh(0) - m_pChart->GetTAObj()->GetValueLow(0)) / 50);
}

TEST_F(TAChartWndAnchorTest, KeyMovesStepBarsAndAnchorOnlyOnTheNewest)
{
    const CToolPoint newest = Newest();
    CAnchorMoveFlags flags;
    CToolPoint left;
    // The fourth argument steps by bars and the fifth by pixels. The anchor mark depends on where
    // the step ends: it is off one bar to the left and on again when the step back reaches the
    // newest bar.
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &newest, &left, -1, 0, &flags));
    EXPECT_EQ(left.nPos, newest.nPos - 1);
    EXPECT_NE(left.nDate, newest.nDate);
    EXPECT_EQ(left.dValue, left.nClose) << "a bar step takes the bar's close";
    EXPECT_FALSE(m_pChart->HasToolAnchor());

    CToolPoint right;
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &left, &right, 1, 0, &flags));
    EXPECT_EQ(right.nDate, newest.nDate);
    EXPECT_TRUE(m_pChart->HasToolAnchor());
    CToolPoint past;
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &right, &past, 1, 0, &flags));
    EXPECT_EQ(past, right) << "the newest bar is the end";
    // Each move gets the same flags object, so nState has to be read before the next move. Here it
    // belongs to the step that was stopped at the end.
    EXPECT_EQ(flags.nState, 1);
    EXPECT_TRUE(m_pChart->HasToolAnchor());

    // A pixel step keeps the bar and moves the value, within the scale.
    CToolPoint up;
    // Client y grows downwards, so -20 moves up and raises the value.
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &right, &up, 0, -20, &flags));
    EXPECT_EQ(up.nDate, right.nDate);
    EXPECT_GT(up.dValue, right.dValue);
    EXPECT_LE(up.dValue, m_pChart->GetTAObj()->GetValueHigh(0));
    EXPECT_FALSE(m_pChart->MoveToolPoint(6, &right, &up, 1, 0, &flags)) << "no such area";
}

// A handle dragged far past the right end stops on the newest bar, and the
// drag point is pulled back onto it.
TEST_F(TAChartWndAnchorTest, ADragPastTheNewestBarStopsOnIt)
{
    const CToolPoint newest = Newest();
    CAnchorMoveFlags flags;
    CToolPoint earlier;
    ASSERT_TRUE(m_pChart->MoveToolPoint(0, &newest, &earlier, -3, 0, &flags));
    POINT ptEarlier = {};
    POINT ptNewest = {};
    ASSERT_TRUE(m_pChart->ToolPointToPixel(0, &earlier, &ptEarlier));
    ASSERT_TRUE(m_pChart->ToolPointToPixel(0, &newest, &ptNewest));
    CToolAnchor in;
    in.nDate = earlier.nDate;
    in.nTime = earlier.nTime;
    in.dValue = earlier.dValue;
    CToolAnchor out;
    CPoint from(ptEarlier);
    // If the bars are 6 pixels apart, the newest is 18 pixels away and this target 360. The height
    // is left unchanged, which is why the value must come out the same below.
    CPoint to(ptEarlier.x + 20 * (ptNewest.x - ptEarlier.x), ptEarlier.y);
    int nState = -1;
    ASSERT_TRUE(m_pChart->ShiftAnchor(0, &in, &out, &from, &to, &nState));
    EXPECT_EQ(out.nDate, newest.nDate);
    EXPECT_EQ(to.x, ptNewest.x);
    EXPECT_DOUBLE_EQ(out.dValue, earlier.dValue);
}

TEST_F(TAChartWndAnchorTest, AnAnchoredToolFollowsOnlyWhileTheNewestBarIsShown)
{
    m_pChart->EnableDrawTool(TRUE);
    const CToolPoint newest = Newest();
    // The inspected point moved away, as a scroll leaves it: following puts it back.
    m_pChart->RepositionTool(TRUE, FALSE, newest.dValue, 19990101, 0);
    m_pChart->FinishToolOperation(TRUE, FALSE);
    EXPECT_EQ(Inspector()->GetInspectedDate(), 19990101);
    // This takes effect because drawing mode and the anchor are both on; the same call below, with
    // the anchor off, must leave the old date.
    m_pChart->FollowNewestBar();
    EXPECT_EQ(Inspector()->GetInspectedDate(), newest.nDate);

    m_pChart->SetToolAnchor(FALSE);
    m_pChart->RepositionTool(TRUE, FALSE, newest.dValue, 19990101, 0);
    m_pChart->FollowNewestBar();
    EXPECT_EQ(Inspector()->GetInspectedDate(), 19990101) << "not anchored";

    m_pChart->SetToolAnchor(TRUE);
    m_pChart->EnableDrawTool(FALSE);
    EXPECT_TRUE(m_pChart->HasToolAnchor()) << "leaving drawing mode keeps the mark";
}

// The title line reads the inspected bar with the two before it (none before
// the first bar), and the pane's newest bars once the inspector is gone.
TEST_F(TAChartWndAnchorTest, TheTitleLineFollowsTheInspectedBarElseTheNewest)
{
    m_pChart->EnableDrawTool(TRUE);
    const std::shared_ptr<CTADataSeries> pMain = m_pChart->GetTAObj()->GetMainDataSet();
    ASSERT_TRUE(pMain);
    const MUHistData* pBars = pMain->GetBars();
    const int nCount = pMain->GetLength();
    ASSERT_GT(nCount, 5);
    // These picks have two, one and no bars before them. More than five bars are required above so
    // that the three stay distinct.
    for (const int nBar : {nCount - 3, 1, 0}) {
        const MUHistData& bar = pBars[nBar];
        m_pChart->RepositionTool(TRUE, FALSE, bar.lClose, bar.lDate, 0);
        m_pChart->FinishToolOperation(TRUE, FALSE);
        ASSERT_EQ(Inspector()->GetInspectedDate(), bar.lDate);
        MUHistData buffer[KCHART_BAR_COUNT];
        const MUHistData* pShown = m_pChart->GetTitleBars(buffer);
        // For an inspected bar the result is assembled in the caller's buffer, so the buffer must
        // live as long as the returned pointer is used.
        ASSERT_EQ(pShown, buffer) << nBar;
        for (int k = 0; k < KCHART_BAR_COUNT; ++k) {
            // The inspected bar is in slot 2 and the older ones before it. For nBar 1 the slots
            // map to -1, 0 and 1, so slot 0 must be zeroed.
            const int nAt = nBar - 2 + k;
            EXPECT_EQ(pShown[k].lDate, nAt >= 0 ? pBars[nAt].lDate : 0) << nBar << " " << k;
            EXPECT_EQ(pShown[k].lClose, nAt >= 0 ? pBars[nAt].lClose : 0) << nBar << " " << k;
        }
    }

    MUHistData buffer[KCHART_BAR_COUNT];
    const MUHistData& newest = pBars[nCount - 1];
    m_pChart->RepositionTool(TRUE, FALSE, 0, 19990101, 0);
    m_pChart->FinishToolOperation(TRUE, FALSE);
    EXPECT_EQ(m_pChart->GetTitleBars(buffer)[2].lDate, newest.lDate) << "a date the bars do not hold";
    m_pMgr->SetCurrentTool(0);
    EXPECT_EQ(m_pChart->GetTitleBars(buffer)[2].lClose, newest.lClose);
}

// Changes only the calling thread's key table, which GetKeyState reads. The whole table is read
// first so that the other keys keep their state.
void HoldControl(BOOL bDown)
{
    BYTE keys[256] = {};
    ::GetKeyboardState(keys);
    // The high bit marks a key as down.
    keys[VK_CONTROL] = bDown ? 0x80 : 0;
    ::SetKeyboardState(keys);
}

// The zoom command a key left in the pane's queue; 0 for none.
UINT PostedCommand(CWnd* pPane)
{
    // Removes every waiting WM_COMMAND and returns the last id, so a call also serves to empty the
    // queue. Only posted commands are found; a sent one goes straight to the window procedure.
    MSG msg = {};
    UINT nID = 0;
    while (::PeekMessage(&msg, pPane->GetSafeHwnd(), WM_COMMAND, WM_COMMAND, PM_REMOVE))
        nID = static_cast<UINT>(msg.wParam);
    return nID;
}

// Only a close-line chart remaps the keys a drawing tool gets.
TEST_F(TAChartWndAnchorTest, ToolKeysAreRemappedOnACloseLineChart)
{
    MainChartParam* pMain = m_pPane->m_data.GetMainChartParam(FREQ_DAY);
    ASSERT_NE(pMain, nullptr);
    // On type 0 the paging keys, the right arrow, 0x5D and Ctrl with a letter of either case
    // become 0x5B, while a plain letter and Ctrl+Left pass through. On type 1 the same keys come
    // back unchanged.
    const struct {
        int nType;
        UINT nKey;
        BOOL bCtrl;
        UINT nTo;
    } cases[] = {
        {0, VK_PRIOR, FALSE, 0x5B}, {0, VK_NEXT, FALSE, 0x5B}, {0, VK_RIGHT, FALSE, 0x5B}, {0, 0x5D, FALSE, 0x5B},
        {0, 'A', FALSE, 'A'}, {0, 'A', TRUE, 0x5B}, {0, 'q', TRUE, 0x5B}, {0, VK_LEFT, TRUE, VK_LEFT},
        {1, VK_PRIOR, FALSE, VK_PRIOR}, {1, 'A', TRUE, 'A'},
    };
    for (const auto& c : cases) {
        pMain->SetChartType(c.nType);
        HoldControl(c.bCtrl);
        EXPECT_EQ(m_pPane->RemapChartKey(c.nKey), c.nTo) << c.nType << " " << c.nKey << " " << c.bCtrl;
    }
    // The key table outlives the test, so a Ctrl left down would reach the tests after it.
    HoldControl(FALSE);
}

// With a tool current, scheme 0 keeps Ctrl+numpad +/- for the bar width and
// scheme 1 numpad +/-, Ctrl+Home and F2 (which puts the inspector away).
TEST_F(TAChartWndAnchorTest, ZoomKeysStillWorkWithAToolCurrent)
{
    CSysParam* pParam = GetSysParam();
    // The scheme is a setting of the shared parameter object, so it is kept here and restored at
    // the end.
    const BOOL bOld = pParam->GetKeyBoardType();
    const struct {
        BOOL bScheme1;
        UINT nKey;
        BOOL bCtrl;
        UINT nPosted;
    } cases[] = {
        {FALSE, VK_ADD, TRUE, KCHART_ID_WIDEN}, {FALSE, VK_SUBTRACT, TRUE, KCHART_ID_NARROW},
        {FALSE, VK_ADD, FALSE, 0}, {TRUE, VK_ADD, FALSE, KCHART_ID_WIDEN}, {TRUE, VK_SUBTRACT, FALSE, KCHART_ID_NARROW},
        {TRUE, VK_HOME, TRUE, KCHART_ID_ZOOM_RESET}, {TRUE, VK_HOME, FALSE, 0},
    };
    for (const auto& c : cases) {
        pParam->SetKeyBoardType(c.bScheme1);
        // The inspector must survive each zoom key, otherwise the next case would run without a
        // tool.
        ASSERT_EQ(m_pMgr->GetCurrentToolID(), kInspector);
        PostedCommand(m_pPane);
        HoldControl(c.bCtrl);
        // Sent rather than posted, so the handler runs while Ctrl still counts as down. The
        // command it posts stays queued for the check below.
        m_pPane->SendMessage(WM_KEYDOWN, c.nKey, 0);
        HoldControl(FALSE);
        EXPECT_EQ(PostedCommand(m_pPane), c.nPosted) << c.bScheme1 << " " << c.nKey << " " << c.bCtrl;
    }
    pParam->SetKeyBoardType(TRUE);
    m_pPane->SendMessage(WM_KEYDOWN, VK_F2, 0);
    EXPECT_EQ(m_pMgr->GetCurrentToolID(), 0);
    pParam->SetKeyBoardType(bOld);
}

TEST_F(TAChartWndAnchorTest, TheLabelsShowThePointsValueBesideThePricesAndItsDateOnTheTimeAxis)
{
    const CToolPoint newest = Newest();
    CTAChartWnd::ToolLabelState state;
    state.nArea = 0;
    state.bShow = TRUE;
    state.point = newest;
    m_pChart->SetToolLabelPoint(state);
    CToolYValueWnd& value = m_pChart->GetToolValueLabel();
    CToolYValueWnd& time = m_pChart->GetToolTimeLabel();
    ASSERT_TRUE(value.IsWindowVisible());
    ASSERT_TRUE(time.IsWindowVisible());
    CString strPrice;
    m_pPane->GetStockKey()->GetPriceString(newest.nClose, strPrice);
    EXPECT_EQ(value.GetText(), strPrice);
    CString strDate;
    // The date is packed as yyyymmdd: 20240614 / 100 is 202406, and % 100 leaves month 6.
    strDate.Format("%04d/%02d/%02d", newest.nDate / 10000, newest.nDate / 100 % 100, newest.nDate % 100);
    EXPECT_EQ(time.GetText(), strDate);

    POINT pt = {0, 0};
    ASSERT_TRUE(m_pChart->ToolPointToPixel(0, &newest, &pt));
    CRect rcValue;
    value.GetWindowRect(&rcValue);
    m_pChart->ScreenToClient(&rcValue);
    // Window rectangles come in screen coordinates, hence the conversion above. Halving an odd
    // height can shift the centre by a pixel.
    EXPECT_NEAR(rcValue.CenterPoint().y, pt.y, 1);
    CRect rcTime;
    time.GetWindowRect(&rcTime);
    m_pChart->ScreenToClient(&rcTime);
    CRect rcClient;
    m_pChart->GetClientRect(&rcClient);
    EXPECT_LE(rcTime.right, rcClient.right) << "the newest bar's date stays on the window";
    EXPECT_GE(rcTime.top, rcValue.bottom);

    state.bShow = FALSE;
    m_pChart->SetToolLabelPoint(state);
    EXPECT_FALSE(value.IsWindowVisible());
    EXPECT_FALSE(time.IsWindowVisible());
    state.bShow = TRUE;
    // The date and value stay valid, so the position alone has to hide the labels.
    state.point.nPos = -1;
    m_pChart->SetToolLabelPoint(state);
    EXPECT_FALSE(value.IsWindowVisible()) << "a bar left of the window";
}

TEST_F(TAChartWndAnchorTest, ThePanesToolsFindTheirBarsAgain)
{
    CPaneItem& item = m_pPane->m_item;
    const CToolPoint newest = Newest();
    CToolRecord line;
    line.nToolID = 1;
    line.nFrequency = FREQ_DAY;
    line.strSubChart = "2";
    // An anchor holds date, time, value and bar index, where -1 means not placed yet. The three
    // cover a bar that can be found, a placed one whose day has no bar, and an unplaced one whose
    // day has no bar.
    line.anchors[0] = {newest.nDate, newest.nTime, newest.dValue, -1};
    line.anchors[1] = {19000104, 0, newest.dValue, 5};
    line.anchors[2] = {19000105, 0, 0, -1};
    CToolRecord weekly = line;
    weekly.nFrequency = FREQ_DAY + 1;
    item.AddTool(line);
    item.AddTool(weekly);
    int nNewestIndex = 0;
    m_pChart->VisibleToBarIndex(newest.nPos, &nNewestIndex);

    // Scrolling places only the anchors not placed yet.
    m_pChart->ReanchorTools(FALSE);
    ASSERT_EQ(item.GetToolCount(), 2);
    EXPECT_EQ(item.GetToolList()[0].anchors[0].nBarIndex, nNewestIndex);
    EXPECT_EQ(item.GetToolList()[0].anchors[1].nBarIndex, 5);
    EXPECT_EQ(item.GetToolList()[0].anchors[2].nBarIndex, -1) << "a day without a bar stays unplaced";
    EXPECT_EQ(item.GetToolList()[1], weekly) << "another frequency's tool";

    // New history: an anchor not found again moves on by the bars added.
    const int nBars = m_pChart->GetTAObj()->GetBarCount();
    // Makes the chart look as if three bars had just been added. Anchors whose date is not found
    // shift by 3, from 5 to 8 and from -1 to 2, while the first is found by its date and stays on
    // the newest bar.
    m_pChart->GetTAObj()->SetPreviousBarCount(nBars - 3);
    m_pChart->ReanchorTools(TRUE);
    EXPECT_EQ(item.GetToolList()[0].anchors[0].nBarIndex, nNewestIndex);
    EXPECT_EQ(item.GetToolList()[0].anchors[1].nBarIndex, 8);
    EXPECT_EQ(item.GetToolList()[0].anchors[2].nBarIndex, 2);
    // Never past the bars there are.
    m_pChart->GetTAObj()->SetPreviousBarCount(0);
    // All bars now count as added, so the shift would take index 8 past the end. The index is then
    // left as it was, not cut to the last bar.
    m_pChart->ReanchorTools(TRUE);
    EXPECT_EQ(item.GetToolList()[0].anchors[1].nBarIndex, 8);
}

} // namespace

TEST_F(TAChartWndAnchorTest, APaintKeysThePanesDrawingsByTheShownSymbol)
{
    CPaneItem& item = m_pPane->m_item;
    item.SetToolSymbol("");
    m_pChart->Invalidate(FALSE);
    // Paints at once, so the symbol can be read without pumping messages.
    m_pChart->UpdateWindow();
    EXPECT_STREQ(item.GetToolSymbol(), "2330.TW");
    CToolRecord rec;
    rec.nToolID = 1;
    rec.strSubChart = "2";
    item.AddTool(rec);
    EXPECT_EQ(item.GetToolDataCommand().Find("[2330.TW]"), 0) << "so the page saves it";
}

// Over the main chart each bar tips its prices under a tool id of its own,
// while no tool is current; right of the bars and off the chart nothing.
TEST_F(TAChartWndAnchorTest, ABarTipsItsPricesWhileNoToolIsCurrent)
{
    CRect rcMain;
    m_pChart->GetAreaRect(0, &rcMain);
    const CPoint ptMid(rcMain.left + rcMain.Width() / 2, rcMain.CenterPoint().y);
    // -1 is MFC's answer for no tool at this point. The same point is asked again after the tool
    // is put away, so only the current tool differs.
    EXPECT_EQ(m_pChart->OnToolHitTest(ptMid, nullptr), -1) << "the inspector speaks for the bars";
    m_pMgr->SetCurrentTool(0);
    const INT_PTR nMid = m_pChart->OnToolHitTest(ptMid, nullptr);
    ASSERT_GE(nMid, 2);
    const INT_PTR nLeft = m_pChart->OnToolHitTest(CPoint(rcMain.left + rcMain.Width() / 4, ptMid.y), nullptr);
    EXPECT_GE(nLeft, 2);
    // Ids grow from left to right, so moving to another bar changes the id, which is what makes
    // MFC replace the tip.
    EXPECT_LT(nLeft, nMid);
    CString strTip;
    ASSERT_TRUE(m_pChart->GetBarTip(ptMid, &strTip));
    EXPECT_GE(strTip.Find(m_pChart->GetStockKey()->GetName()), 0) << strTip.GetString();
    EXPECT_EQ(m_pChart->OnToolHitTest(CPoint(rcMain.left, rcMain.bottom + 40), nullptr), -1);
}
