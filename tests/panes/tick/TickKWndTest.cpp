// The tick pane's mini K-line over the simulated market: its layout, its bar
// window and frequency switches, which notifications reach it, and its side
// of the drawing tools with the two cursor labels.
#include "panes/tick/TickKWnd.h"

#include "base/AppContext.h"
#include "base/ColorSet.h"
#include "charts/TAObj.h"
#include "charts/tools/ToolArea.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muUtil/FrequencyUtility.h"
#include "tests/panes/WindowPixels.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

// The chart, counting its paints.
class CPaintedKWnd : public CTickKWnd {
public:
    // Counts before handing on to the real drawing. A paint done inside a call leaves no update
    // region behind, so this count is how a test can see it.
    void DrawContent(CDC* pDC) override
    {
        ++m_nPaints;
        CTickKWnd::DrawContent(pDC);
    }
    int m_nPaints = 0;
};

class TickKWndTest : public CTickQuoteBoardDesktop {
protected:
    // UpdateWindow paints before it returns, so a test starts with a drawn chart and no paint
    // pending. A failed open is passed on as null for the caller to assert.
    CTickKWnd* OpenChart(const char* pszSymbol, int cx = 600, int cy = 360)
    {
        CTickKWnd* pChart = Open<CTickKWnd>(pszSymbol, cx, cy);
        if (pChart != nullptr) {
            pChart->Invalidate();
            pChart->UpdateWindow();
        }
        return pChart;
    }
    // Builds a notification for one symbol that names at most one list. With nCount 0 it names no
    // list, and the value in the first list slot does not count.
    static ZNSymbolNotify Record(const char* pszCode, int nCount, short nList)
    {
        ZNSymbolNotify record;
        memset(&record, 0, sizeof(record));
        // One byte less than the field is copied; the zeroed record supplies the end of the string
        // even for a code that is too long.
        strncpy(record.m_szCode, pszCode, sizeof(record.m_szCode) - 1);
        record.m_lists.m_nCount = nCount;
        record.m_lists.m_nLists[0] = nList;
        return record;
    }
    // Passing FALSE asks for the pending area without erasing, and the question does not validate
    // it, so it can be asked again with the same answer.
    static BOOL HasUpdate(CWnd* pWnd)
    {
        CRect rc;
        return ::GetUpdateRect(pWnd->GetSafeHwnd(), &rc, FALSE);
    }
    // Goes through the menu command, so the switch runs the chart's own handler and not just a
    // setter on the pane's data.
    void Choose(CTickKWnd* pChart, int nFreq)
    {
        pChart->SendMessage(WM_COMMAND, CFrequencyUtility::SwitchKChartPopupID(nFreq));
    }
};

} // namespace

TEST_F(TickKWndTest, DailyBarsFillTheSlotsWithTwoEmptyOnTheRight)
{
    CTickKWnd* pChart = OpenChart("2330.TW");
    ASSERT_NE(pChart, nullptr);
    const CMiniKChart& mini = pChart->GetMini();
    const int nBars = pChart->GetChart()->GetBarCount();
    // With fewer bars than slots the window could not be full, and the checks on both its ends
    // would say little.
    ASSERT_GT(nBars, mini.GetVisible());
    EXPECT_EQ(mini.GetVisible(), CMiniKChart::SlotsFor(mini.GetChartRect().Width()));
    // Bars count from 0 and the last slot may lie past them: with 300 bars the newest is 299, and
    // a last slot of 301 leaves 300 and 301 empty.
    EXPECT_EQ(mini.GetLast() - (nBars - 1), 2);
    EXPECT_EQ(mini.GetLast() - mini.GetFirst() + 1, mini.GetVisible());
    // The price area over the volume, the labels right, the time axis below.
    EXPECT_EQ(mini.GetSubRect(1).top, mini.GetSubRect(0).bottom);
    EXPECT_LE(mini.GetChartRect().right, mini.GetValueAxis().left);
    EXPECT_GE(mini.GetTimeAxis().top, mini.GetChartRect().bottom);
    EXPECT_GT(pChart->GetChart()->GetMainChartIndicatorCount(), 0) << "the default averages";
    ASSERT_EQ(pChart->GetChart()->GetSubChartIndicatorCount(), 1);
    EXPECT_TRUE(pChart->GetMini().GetButton().IsWindowVisible());
    // The rectangles alone could be right on a blank window; pixels of this slot show that the
    // chart was painted.
    EXPECT_GT(zultest::CountWindowColor(pChart->GetSafeHwnd(), GetColorSetOf(pChart)->GetColor(41)), 0);
    SaveWindowPng(pChart->GetSafeHwnd(), "panes/tick-mini-k");
}

TEST_F(TickKWndTest, LayoutsByHeightShowBothAreasFramesOrNothing)
{
    CTickKWnd* pChart = OpenChart("2330.TW");
    ASSERT_NE(pChart, nullptr);
    // At a height of 40 the price area and the button still have rectangles but the button window
    // is hidden. At 20 the price area is empty too, though the button keeps its rectangle.
    const struct {
        int cx, cy;
        BOOL bChart, bDrawn, bButton;
    } cases[] = {{600, 360, TRUE, TRUE, TRUE}, {600, 40, TRUE, FALSE, TRUE}, {600, 20, FALSE, FALSE, TRUE}};
    for (const auto& c : cases) {
        pChart->MoveWindow(0, 0, c.cx, c.cy);
        pChart->Invalidate();
        pChart->UpdateWindow();
        const CMiniKChart& mini = pChart->GetMini();
        EXPECT_EQ(!mini.GetSubRect(0).IsRectEmpty(), c.bChart) << c.cx << "x" << c.cy;
        EXPECT_EQ(!mini.GetButtonRect().IsRectEmpty(), c.bButton) << c.cx << "x" << c.cy;
        EXPECT_EQ(pChart->GetMini().GetButton().IsWindowVisible(), c.bDrawn) << c.cx << "x" << c.cy;
    }
    // A chart area 16 pixels wide has no button; one pixel more has.
    const int nAxes = 600 - pChart->GetMini().GetChartRect().Width();
    // nAxes is the width the chart area does not get. If the chart had 540 of the 600 pixels, that
    // would be 60, and windows 76 and 77 wide would give it 16 and 17.
    for (int nWidth : {16, 17}) {
        pChart->MoveWindow(0, 0, nAxes + nWidth, 300);
        ASSERT_EQ(pChart->GetMini().GetChartRect().Width(), nWidth);
        EXPECT_EQ(pChart->GetMini().GetButtonRect().IsRectEmpty(), nWidth == 16);
    }
}

TEST_F(TickKWndTest, AFrequencyChoiceIsKeptAndReloadsOnceTheSameChangesNothing)
{
    CTickKWnd* pChart = OpenChart("2330.TW");
    ASSERT_NE(pChart, nullptr);
    const int nDays = pChart->GetChart()->GetBarCount();
    Choose(pChart, FREQ_WEEK);
    EXPECT_EQ(m_pPane->m_data.GetFreq(), FREQ_WEEK);
    // The same history makes fewer weeks than days, so a smaller count shows that the bars were
    // really reloaded.
    EXPECT_LT(pChart->GetChart()->GetBarCount(), nDays);
    EXPECT_EQ(pChart->GetFrequency(m_pPane->GetStockKey(), &m_pPane->m_data), FREQ_WEEK);
    // Clears the paint left by the first choice; otherwise the check after the second one would
    // see it and fail.
    pChart->UpdateWindow();
    const int nFirst = pChart->GetMini().GetFirst();
    Choose(pChart, FREQ_WEEK);
    EXPECT_FALSE(HasUpdate(pChart));
    EXPECT_EQ(pChart->GetMini().GetFirst(), nFirst);
    // The simulated market has no adjusted data: an adjusted day shows days.
    m_pPane->m_data.SetFreqType(FREQ_ADJ_DAY);
    // GetFrequency gives what the chart can show, which may differ from the type stored in the
    // pane's data.
    EXPECT_EQ(pChart->GetFrequency(m_pPane->GetStockKey(), &m_pPane->m_data), FREQ_DAY);
    Choose(pChart, FREQ_MIN5);
    EXPECT_EQ(m_pPane->m_data.GetFreq(), FREQ_MIN5);
    EXPECT_GT(pChart->GetChart()->GetBarCount(), 0);
}

TEST_F(TickKWndTest, OnlyItsSymbolsRecordsOfItsListReachTheChart)
{
    auto* pChart = Open<CPaintedKWnd>("2330.TW", 600, 360);
    ASSERT_NE(pChart, nullptr);
    // Codes match without regard to case. A record that names lists must name the chart's: list 1
    // passes and 51 does not. The kind counts as well, as ZNS_ExchChange is refused even for the
    // chart's own symbol.
    const struct {
        int nKind;
        const char* pszCode;
        int nCount;
        short nList;
        BOOL bConcerns;
    } cases[] = {{ZNS_SymbolTick, "2330.TW", 1, 1, TRUE}, {ZNS_SymbolTick, "2330.tw", 0, 0, TRUE},
        {ZNS_SymbolTick, "2317.TW", 0, 0, FALSE}, {ZNS_SymbolTick, "2330.TW", 1, 51, FALSE},
        {ZNS_SymbolDayStart, "2330.TW", 0, 0, TRUE}, {ZNS_DBDataChange, "2317.TW", 0, 0, FALSE},
        {ZNS_ExchChange, "2330.TW", 0, 0, FALSE}};
    for (const auto& c : cases) {
        const ZNSymbolNotify record = Record(c.pszCode, c.nCount, c.nList);
        EXPECT_EQ(pChart->IsNotifyForChart(c.nKind, reinterpret_cast<const char*>(&record)), c.bConcerns)
            << c.nKind << " " << c.pszCode << " " << c.nList;
    }
    // A notification without data concerns no symbol and must be refused before it is read as a
    // record.
    EXPECT_FALSE(pChart->IsNotifyForChart(ZNS_SymbolTick, nullptr));
    // Another symbol's tick leaves the picture as it is.
    pChart->UpdateWindow();
    ZNSymbolNotify other = Record("2317.TW", 0, 0);
    pChart->OnZNDataNotify(ZNS_SymbolTick, &other, FALSE);
    pChart->OnZNDataNotify(ZNS_HistDataChange, &other, FALSE);
    EXPECT_FALSE(HasUpdate(pChart));
    // Its own trade repaints at once.
    const int nPaints = pChart->m_nPaints;
    // The paint happens inside the call and leaves no update region, so the test compares paint
    // counts here instead of asking HasUpdate.
    ZNSymbolNotify own = Record("2330.TW", 0, 0);
    pChart->OnZNDataNotify(ZNS_SymbolTick, &own, FALSE);
    EXPECT_GT(pChart->m_nPaints, nPaints);
}

TEST_F(TickKWndTest, NewMinuteBarsAtTheRightEndKeepTheNewestInView)
{
    CTickKWnd* pChart = OpenChart("2330.TW");
    ASSERT_NE(pChart, nullptr);
    Choose(pChart, FREQ_MIN1);
    const int nBefore = pChart->GetChart()->GetBarCount();
    ASSERT_GT(nBefore, 0);
    // Five minutes in milliseconds, time enough for new one-minute bars. Deliver must come before
    // the second count, since the chart learns of them by notification.
    ZNSimAdvance(5 * 60000);
    Deliver();
    const int nAfter = pChart->GetChart()->GetBarCount();
    EXPECT_GT(nAfter, nBefore);
    const CMiniKChart& mini = pChart->GetMini();
    // The last slot may lie past the newest bar, so this is a lower bound; with the check on the
    // first slot it puts the newest bar inside the window.
    EXPECT_GE(mini.GetLast(), nAfter - 1) << "the newest bar stays in view";
    EXPECT_LE(mini.GetFirst(), nAfter - 1);
}

TEST_F(TickKWndTest, SymbolChangesAndHistoryNoticesThenDestructionLeaveNothingBehind)
{
    CTickKWnd* pChart = OpenChart("2330.TW");
    ASSERT_NE(pChart, nullptr);
    for (const char* pszSymbol : {"2317.TW", "TSE.TW", "2330.TW"}) {
        ASSERT_TRUE(m_pPane->Open(pszSymbol));
        // The pane takes the new symbol first and the chart is told afterwards, so the chart finds
        // the new key when it reloads.
        pChart->OnSymbolChange();
        ZNSymbolNotify record = Record(pszSymbol, 0, 0);
        std::memset(record.m_kindData, 0, sizeof(record.m_kindData));
        // The record holds the library's own frequency code, so the application's constant is
        // converted before it goes into the short field.
        record.m_nFrequency = static_cast<short>(CTAStockKey::beta_From(FREQ_DAY));
        pChart->OnZNDataNotify(ZNS_HistDataChange, &record, FALSE);
    }
    EXPECT_GT(pChart->GetChart()->GetBarCount(), 0);
    // The order matters: the window goes first, then the pane lets go of its pointer, and only
    // then is the board freed, so the pane never points at a dead object.
    pChart->DestroyWindow();
    m_pPane->m_pBoard = nullptr;
    m_pBoard.reset();
}

TEST_F(TickKWndTest, AToolPointRoundTripsToItsBarAndTheLabelsFollowIt)
{
    CTickKWnd* pChart = OpenChart("2330.TW");
    ASSERT_NE(pChart, nullptr);
    const CMiniKChart& mini = pChart->GetMini();
    const CRect rcPrice = mini.GetSubRect(0);
    const int nPitch = CMiniKChart::SLOT_WIDTH;
    // The middle of the eleventh slot, counted from 0: with a pitch of 8 it lies 84 pixels past
    // the bar offset. The middle keeps the point clear of the slot's edges, where rounding could
    // pick a neighbour.
    const CPoint pt(rcPrice.left + mini.GetBarOffset() + 10 * nPitch + nPitch / 2, rcPrice.CenterPoint().y);
    CToolPoint tp;
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &pt, &tp));
    POINT back = {0, 0};
    ASSERT_TRUE(pChart->ToolPointToPixel(0, &tp, &back));
    CToolPoint again;
    ASSERT_TRUE(pChart->PixelToToolPoint(0, &back, &again));
    // Bars are compared and not pixels, as the way back need only land in the same slot.
    EXPECT_EQ(again.nPos, tp.nPos) << "the same bar";
    EXPECT_EQ(again.nDate, tp.nDate);
    // A stored date finds its loaded bar; before the first or after the last none.
    CToolPoint found;
    BOOL bShown = FALSE;
    EXPECT_TRUE(pChart->FindToolPoint(0, tp.nDate, tp.nTime, tp.dValue, &found, &bShown));
    EXPECT_TRUE(bShown);
    // Dates are numbers of the form yyyymmdd, so these two lie far before and far after the loaded
    // bars.
    EXPECT_FALSE(pChart->FindToolPoint(0, 19000101, 0, tp.dValue, &found, &bShown));
    EXPECT_FALSE(pChart->FindToolPoint(0, 29991231, 0, tp.dValue, &found, &bShown));
    // Only the newest bar's point follows new bars.
    int nClose = 0;
    int nNewest = 0;
    int nTimeKey = 0;
    ASSERT_TRUE(pChart->GetChart()->GetInstantBarInfo(m_pPane->GetStockKey(), &nClose, &nNewest, &nTimeKey, TRUE));
    // HasToolAnchor repeats the answer of the latest IsToolAtLastBar: true after the newest bar,
    // false after the older one. The question therefore changes state, and the calls must stay in
    // these pairs.
    EXPECT_TRUE(pChart->IsToolAtLastBar(nNewest, nTimeKey));
    EXPECT_TRUE(pChart->HasToolAnchor());
    EXPECT_FALSE(pChart->IsToolAtLastBar(tp.nDate, tp.nTime));
    EXPECT_FALSE(pChart->HasToolAnchor());
    // Names, areas and hits.
    CString strName;
    ASSERT_TRUE(pChart->GetSubChartName(1, &strName));
    EXPECT_EQ(strName, "2001,5,10,2,1");
    EXPECT_EQ(pChart->FindSubChart(strName, FALSE), 1);
    // A name that matches no area gives 0, which is also the number of the price area, so the
    // caller cannot tell the two apart by the result.
    EXPECT_EQ(pChart->FindSubChart("2", FALSE), 0);
    EXPECT_EQ(pChart->FindSubChart("1,2,3", FALSE), 0);
    // The right edge of a rectangle is already outside it, yet this pixel still counts as area 0.
    // A point below the volume gives -1.
    EXPECT_EQ(pChart->HitTestSubChart(CPoint(rcPrice.right, rcPrice.bottom - 1)), 0) << "a pixel right of it";
    EXPECT_EQ(pChart->HitTestSubChart(CPoint(rcPrice.left, mini.GetSubRect(1).bottom + 1)), -1);
    CToolArea area;
    ASSERT_TRUE(pChart->GetSubChartScale(1, &area));
    EXPECT_EQ(area.m_rcArea, mini.GetSubRect(1));
    // The cursor labels: the price at the label column, the date on the bar,
    // never past the column's right edge.
    pChart->ShowValueMark(tp.dValue, 0, tp, 0, TRUE);
    EXPECT_TRUE(mini.GetValueLabel().IsWindowVisible());
    EXPECT_TRUE(mini.GetTimeLabel().IsWindowVisible());
    CString strDate;
    // Splits the number by its digits: 20240315 gives 2024, then 202403 % 100 = 3, then 15, shown
    // as 2024/03/15.
    strDate.Format("%04d/%02d/%02d", tp.nDate / 10000, tp.nDate / 100 % 100, tp.nDate % 100);
    EXPECT_EQ(mini.GetTimeLabel().GetText(), strDate);
    EXPECT_FALSE(mini.GetValueLabel().GetText().IsEmpty());
    CRect rcValue;
    mini.GetValueLabel().GetWindowRect(&rcValue);
    // GetWindowRect answers in screen coordinates, while the chart's own rectangles are in client
    // coordinates.
    pChart->ScreenToClient(&rcValue);
    EXPECT_EQ(rcValue.left, mini.GetValueAxis().left);
    SaveWindowPng(pChart->GetSafeHwnd(), "panes/tick-mini-k-tool");
    CToolPoint last = tp;
    // Positions count from the first slot shown. In a window of 100 slots the rightmost is 99 and
    // the newest bar 97, so this gives 96, close to the edge the date label must not cross.
    last.nPos = mini.GetLast() - mini.GetFirst() - 3;
    pChart->ShowValueMark(tp.dValue, 0, last, 0, TRUE);
    CRect rcTime;
    mini.GetTimeLabel().GetWindowRect(&rcTime);
    pChart->ScreenToClient(&rcTime);
    EXPECT_LE(rcTime.right, mini.GetValueAxis().right);
    // FALSE as the last argument takes both labels away, whatever the point says.
    pChart->ShowValueMark(0, 0, tp, 0, FALSE);
    EXPECT_FALSE(mini.GetValueLabel().IsWindowVisible());
    EXPECT_FALSE(mini.GetTimeLabel().IsWindowVisible());
}
