/*
 * Tests the two quote lists a tick pane can show, an index's derivatives (kind 18) and a stock's
 * peers (kind 19), together with the grid that draws them. A test opens a pane on a symbol, takes
 * the list from the pane's child slot and the grid from the list, then sends mouse, timer and
 * notice messages and reads back state or pixels. Simulated trades go through the market, the
 * list's pooled key and the hub's notice, in that order. Range and column-width arithmetic is
 * tested on static functions with no window at all.
 */
#include "panes/tick/TickCompareWnd.h"
#include "panes/tick/TickDerivedWnd.h"

#include "base/SymbolInput.h"
#include "base/SysParam.h"
#include "outside/muKWSymbolAlertMgr/muKWSymbolAlertMgr.h"
#include "tests/outside/muKWSymbolAlertMgr/AlertedSymbols.h"
#include "tests/frame/MainFrameParent.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/QuoteFieldGrid.h"
#include "quotedata/QuoteCellDraw.h"
#include "tests/panes/tick/QuoteListDesktop.h"
#include "tests/panes/tick/TickChartWindowDesktop.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

class CColoredDerivedWnd : public CColoredList<CTickDerivedWnd> {
    DECLARE_DYNCREATE(CColoredDerivedWnd)
};
// The template between the two classes is not named here; CTickDerivedWnd is given as the runtime
// base, so runtime type checks go from this class straight to the real list. DYNCREATE is what
// lets a window be created from the RUNTIME_CLASS handed out below.
IMPLEMENT_DYNCREATE(CColoredDerivedWnd, CTickDerivedWnd)

class CColoredCompareWnd : public CColoredList<CTickCompareWnd> {
    DECLARE_DYNCREATE(CColoredCompareWnd)
};
IMPLEMENT_DYNCREATE(CColoredCompareWnd, CTickCompareWnd)

class CListTestPane : public CTestTickPane {
public:
    // Swaps in the coloured versions for the two list kinds; other kinds keep the class the test
    // pane gives them.
    CRuntimeClass* GetChildClass(int nKind) override
    {
        if (nKind == 18)
            return RUNTIME_CLASS(CColoredDerivedWnd);
        if (nKind == 19)
            return RUNTIME_CLASS(CColoredCompareWnd);
        return CTestTickPane::GetChildClass(nKind);
    }
};

namespace {

class TickQuoteListWndTest : public CQuoteListDesktop {
protected:
    // A one-window pane whose tabs offer the two lists, showing nKind.
    CTestTickPane* OpenList(const char* pszSymbol, int nKind)
    {
        return OpenListPane<CListTestPane>(pszSymbol, nKind, CRect(0, 0, 640, 360));
    }
    // Kinds count from 1 and child slots from 0, so kind 18 sits in slot 17. A child of another
    // class gives null through the dynamic_cast.
    CTickQuoteListWnd* ListOf(CTestTickPane* pPane, int nKind)
    {
        return dynamic_cast<CTickQuoteListWnd*>(pPane->GetChild(nKind - 1));
    }
    // The pane and its children are repainted at once before the picture is taken, so it shows the
    // present state and not an older paint.
    void SavePng(CWnd* pWnd, const char* pszName)
    {
        ::RedrawWindow(pWnd->GetSafeHwnd(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        SaveWindowPng(pWnd->GetSafeHwnd(), pszName);
    }
    // A trade of the list's symbol nRow a step up, and the hub's notice of it.
    void Trade(CTickQuoteListWnd* pList, int nRow)
    {
        // nRow counts in the list's own symbol order, not in the order a sort shows on screen.
        const CString strCode = pList->GetSymbols()[static_cast<size_t>(nRow)];
        CStockKey* pKey = pList->GetKeyPool()->GetPoolStockKey(strCode);
        ASSERT_NE(pKey, nullptr);
        CSimEvent event;
        event.m_nKind = SIM_EVENT_TICK;
        event.m_nSymbol = ZNSimFindSymbol(strCode);
        // 36030 seconds make 10:00:30 of the day, passed in milliseconds.
        event.m_nTime = SimUtcMillis(20240614, 36030 * 1000LL);
        // Prices are integers scaled by the key's factor, so this adds 5 whole units: with a
        // factor of 100, a last price of 100000 becomes 100500.
        event.m_nPrice = pKey->GetField(MU_FIELD_LAST) + 5 * pKey->GetPriceFactor();
        event.m_nVolume = 3;
        // The total grows by the same 3 as the trade, so the two volumes agree.
        event.m_nTotalVolume = pKey->GetField(MU_FIELD_TOTALVOL) + 3;
        ZNSimInjectEvent(event);
        // The order matters: the market has to take in the trade before the key loads its
        // snapshot, and the key has to hold the new values before the notice makes the list read
        // them.
        ZNSimSync();
        pKey->LoadSnapshot();
        const ZNSymbolNotify record = SymbolRecord(strCode, {1, 50});
        Notify(5, &record);
        PumpUntilIdle();
    }
    // Timer 1 three times: one pass of its every-third-tick rule.
    void LayoutPass(CTickQuoteListWnd* pList)
    {
        // Three ticks in a row hit a rule of every third tick exactly once, wherever its counter
        // stands at the start.
        for (int i = 0; i < 3; ++i)
            pList->SendMessage(WM_TIMER, 1, 0);
    }
    // Builds a zeroed record with just the command code in it. The code is copied by memcpy, so
    // its offset need not be aligned for an int. The record lives until this function returns,
    // which is enough because SendMessage waits for the handler.
    LRESULT LoginCommand(CTickQuoteListWnd* pList, int nCode)
    {
        std::vector<BYTE> record(MUS_NOTIFY_RECORD_SIZE, 0);
        memcpy(record.data() + MUS_NOTIFY_CMD_CODE_OFFSET, &nCode, sizeof(nCode));
        return pList->SendMessage(WM_ZUL_LOGINNOTIFY, MUS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
    }
    // Presses and releases at the same point, the centre of the header cell, in the grid's client
    // coordinates. If the column has no header rectangle, the ASSERT leaves this helper but not
    // the test that called it.
    void ClickHeader(CQuoteFieldGrid* pGrid, int nCol)
    {
        CRect rc;
        ASSERT_TRUE(pGrid->GetHeaderCellRect(nCol, &rc));
        const LPARAM at = MAKELPARAM(rc.CenterPoint().x, rc.CenterPoint().y);
        pGrid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        pGrid->SendMessage(WM_LBUTTONUP, 0, at);
    }
};

TEST_F(TickQuoteListWndTest, AnIndexListsItsDerivativesWithTheirQuotes)
{
    CTestTickPane* pPane = OpenList("TSE.TW", 18);
    ASSERT_NE(pPane, nullptr);
    CTickQuoteListWnd* pList = ListOf(pPane, 18);
    ASSERT_NE(pList, nullptr);
    ASSERT_FALSE(pList->GetSymbols().empty());
    CQuoteFieldGrid* pGrid = pList->GetGrid();
    EXPECT_EQ(pGrid->GetColumnCount(), 8);
    EXPECT_EQ(pGrid->GetFixedColumnCount(), 8);
    EXPECT_EQ(pGrid->GetRowCount(), static_cast<int>(pList->GetSymbols().size()));
    EXPECT_FALSE(pList->GetSubscription().IsEmpty());
    EXPECT_TRUE(pGrid->IsWindowVisible());
}

TEST_F(TickQuoteListWndTest, TheGridMeasuresItsHeaderAndColumnsInThePanesFonts)
{
    CTestTickPane* pPane = OpenList("TSE.TW", 18);
    ASSERT_NE(pPane, nullptr);
    CQuoteFieldGrid* pGrid = ListOf(pPane, 18)->GetGrid();
    CModeData* pData = pGrid->GetModeData();
    ASSERT_NE(pData, nullptr);
    ASSERT_GT(pGrid->GetHeaderTextHeight(), 0);
    // The header is its text's height and 6 pixels more.
    EXPECT_EQ(pGrid->GetHeaderTextHeight() + 6, pGrid->GetHeaderHeight());

    // Measured apart in the digit font on the grid's own DC.
    CClientDC dc(pGrid);
    CFont* pOld = dc.SelectObject(pData->GetFont(1));
    const auto width = [&](const char* psz) { return static_cast<int>(dc.GetTextExtent(psz).cx); };
    // The padding is counted in digit widths: field 48 gets two zeros, field 51 one. If "1.5"
    // measures 20 pixels and "0" measures 8, the columns come to 36 and 28.
    const int z = width("0");
    for (const char* pszText : {"1.5", "-123,456,789.25"}) {
        EXPECT_EQ(pGrid->CalcColumnWidth(48, pszText), width(pszText) + 2 * z) << pszText;
        EXPECT_EQ(pGrid->CalcColumnWidth(51, pszText), width(pszText) + z) << pszText;
    }
    // Field 47 takes its width from a fixed pattern and not from the text passed in, so even "x"
    // gives the full width. Field 3 gets 0.
    EXPECT_EQ(pGrid->CalcColumnWidth(47, "x"), width("00:00:000"));
    EXPECT_EQ(pGrid->CalcColumnWidth(3, "1.5"), 0);
    dc.SelectObject(pOld);
    // A grid that was never created has no pane to take fonts from, and must answer 0 instead of
    // measuring.
    CQuoteFieldGrid loose;
    EXPECT_EQ(loose.CalcColumnWidth(48, "1.5"), 0);
}

TEST_F(TickQuoteListWndTest, AHeaderSortsDescendingThenAscendingThenNot)
{
    CTestTickPane* pPane = OpenList("TSE.TW", 18);
    ASSERT_NE(pPane, nullptr);
    CQuoteFieldGrid* pGrid = ListOf(pPane, 18)->GetGrid();
    ASSERT_GT(pGrid->GetRowCount(), 1);
    const int nCount = pGrid->GetRowCount();
    // Lists, from the first row shown to the last, which item of the data each one holds.
    const auto order = [&] {
        std::vector<int> rows;
        for (int i = 0; i < nCount; ++i)
            rows.push_back(pGrid->GetRowDataIndex(i));
        return rows;
    };
    std::vector<int> dataOrder(static_cast<size_t>(nCount));
    for (int i = 0; i < nCount; ++i)
        dataOrder[static_cast<size_t>(i)] = i;
    int nCol = 0;
    int nState = 0;
    // Three clicks on one header go through the states 1, 2 and 0. The pane's data has to hold the
    // same state under kind 18 after each click, and the column stays 0 even when the sort is off.
    for (int nExpected : {1, 2, 0}) {
        ClickHeader(pGrid, 0);
        EXPECT_EQ(pGrid->GetSortColumn(), 0);
        EXPECT_EQ(pGrid->GetSortState(), nExpected);
        pPane->m_data.GetGridSortState(&nCol, &nState, 18);
        EXPECT_EQ(nCol, 0);
        EXPECT_EQ(nState, nExpected);
        if (nExpected == 1) {
            Trade(ListOf(pPane, 18), 0);
            SavePng(pPane, "panes/tick-derived-grid");
        }
    }
    // With the sort off, row i shows item i again, although a trade came in while the list was
    // sorted.
    EXPECT_EQ(order(), dataOrder);
    // Another column starts at state 1 and doesn't carry on the cycle of the first.
    ClickHeader(pGrid, 1);
    EXPECT_EQ(pGrid->GetSortState(), 1);
}

TEST_F(TickQuoteListWndTest, ASortOfAPartlySubscribedListWaitsForEveryItem)
{
    CTestTickPane* pPane = OpenList("2330.TW", 19);
    ASSERT_NE(pPane, nullptr);
    CTickQuoteListWnd* pList = ListOf(pPane, 19);
    // The subscription is one text with commas between the symbols, so "A,B,C" has two commas and
    // counts 3. An empty text is handled apart, as it would otherwise count 1.
    const auto listed = [&] {
        const CString& strList = pList->GetSubscription();
        return strList.IsEmpty() ? 0 : static_cast<int>(std::count(strList.GetString(), strList.GetString() + strList.GetLength(), ',')) + 1;
    };
    const int nCount = static_cast<int>(pList->GetSymbols().size());
    ASSERT_LT(listed(), nCount) << "the view subscribes only the rows around it";
    ClickHeader(pList->GetGrid(), 4);
    // A job number other than 0 means the sort is waiting for items still to be fetched. With 0
    // there is nothing to wait for, and the checks after this block must hold straight away.
    const int nJob = pList->GetBackProcJob();
    if (nJob != 0) {
        EXPECT_LT(listed(), nCount);
        // A report of a finished job under a number that isn't the list's. It must change nothing;
        // the same report with the right number then completes the subscription and lets the sort
        // go ahead.
        ZNBackProcStatus status = {nCount, nCount / 2, nJob + 1, TRUE};
        pList->OnZNDataNotify(ZNS_BackProcStatus, &status, FALSE);
        EXPECT_LT(listed(), nCount) << "another job's end is not this list's";
        status.m_nJobID = nJob;
        pList->OnZNDataNotify(ZNS_BackProcStatus, &status, FALSE);
    }
    EXPECT_EQ(pList->GetBackProcJob(), 0);
    EXPECT_EQ(listed(), nCount);
    EXPECT_EQ(pList->GetGrid()->GetSortState(), 1);
    // Every item subscribed, the next click only sorts again.
    ClickHeader(pList->GetGrid(), 4);
    EXPECT_EQ(pList->GetBackProcJob(), 0);
    EXPECT_EQ(pList->GetGrid()->GetSortState(), 2);
}

TEST_F(TickQuoteListWndTest, AStockIsComparedWithItsTagPeers)
{
    CTestTickPane* pPane = OpenList("2330.TW", 19);
    ASSERT_NE(pPane, nullptr);
    CTickQuoteListWnd* pList = ListOf(pPane, 19);
    ASSERT_NE(pList, nullptr);
    EXPECT_FALSE(pList->GetSymbols().empty());
    EXPECT_EQ(pList->GetGrid()->GetColumnCount(), 7);
    SavePng(pPane, "panes/tick-compare-grid");
}

TEST_F(TickQuoteListWndTest, ANameIsALinkOnlyWhereItIsDrawnAndLosesItsHoverWithTheMouse)
{
    CTestTickPane* pPane = OpenList("2330.TW", 19);
    ASSERT_NE(pPane, nullptr);
    CTickQuoteListWnd* pList = ListOf(pPane, 19);
    ASSERT_NE(pList, nullptr);
    ASSERT_FALSE(pList->GetSymbols().empty());
    CQuoteFieldGrid* pGrid = pList->GetGrid();
    CRect rcName;
    ASSERT_TRUE(pGrid->GetCellRect(0, 0, &rcName));
    CClientDC dc(pGrid);
    CFont* pOld = dc.SelectObject(pGrid->GetModeData()->GetFont(0));
    // Column 0 keeps room for the selection marker in each row, so the name starts after the
    // margin and the marker's width, whether or not the row is selected.
    const int nNameLeft = rcName.left + CTableWndBase::kCellMargin + dc.GetTextExtent(CQuoteFieldGrid::kSelectionMarker).cx;
    // A name wider than its cell is cut at the cell's edge, and so is its link.
    const int nNameRight = std::min<int>(rcName.right, nNameLeft + dc.GetTextExtent(GetSymbolDisplayName(pList->GetSymbols()[0], "", FALSE)).cx);
    dc.SelectObject(pOld);
    const int y = rcName.CenterPoint().y;
    ASSERT_LT(nNameRight, rcName.right) << "the cell is wider than its name";
    EXPECT_FALSE(pGrid->IsOnSymbolLink(CPoint(nNameLeft - 1, y), rcName, 0)) << "the marker's room";
    EXPECT_TRUE(pGrid->IsOnSymbolLink(CPoint(nNameLeft, y), rcName, 0));
    EXPECT_FALSE(pGrid->IsOnSymbolLink(CPoint(nNameRight + 1, y), rcName, 0)) << "the blank after the name";
    // The row number one past the last item has no symbol behind it, so it is no link even at a
    // point where a name is drawn.
    EXPECT_FALSE(pGrid->IsOnSymbolLink(CPoint(nNameLeft, y), rcName, static_cast<int>(pList->GetSymbols().size())));

    pGrid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(nNameLeft + 1, y));
    EXPECT_EQ(pGrid->GetHoverRow(), pGrid->GetTopRow());
    pGrid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(nNameRight + 2, y));
    EXPECT_EQ(pGrid->GetHoverRow(), -1);
    pGrid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(nNameLeft + 1, y));
    ASSERT_EQ(pGrid->GetHoverRow(), pGrid->GetTopRow());
    // The handler answers 1 and the hover goes, though no mouse move to a blank place came first.
    EXPECT_EQ(pGrid->SendMessage(WM_MOUSELEAVE, 0, 0), 1);
    EXPECT_EQ(pGrid->GetHoverRow(), -1);
}

TEST_F(TickQuoteListWndTest, TheWidthTimerRefitsOnlyWhenAskedOrATextGrew)
{
    CTestTickPane* pPane = OpenList("TSE.TW", 18);
    ASSERT_NE(pPane, nullptr);
    CTickQuoteListWnd* pList = ListOf(pPane, 18);
    ASSERT_NE(pList, nullptr);
    ASSERT_FALSE(pList->GetSymbols().empty());
    CFieldTextCache* pProbe = pList->GetWidthProbe();
    // Uses up a refit left over from opening the pane, so the flags checked from here on come from
    // the test's own messages.
    LayoutPass(pList);
    EXPECT_FALSE(pList->IsRefreshWanted());
    EXPECT_FALSE(pProbe->GetFullRefresh());
    EXPECT_FALSE(pProbe->IsTextGrown());

    // These login commands leave the widths alone; only the next one, 18, sets both the list's
    // flag and the probe's, and one layout pass clears the two together.
    for (int nCode : {27, 28, 4}) {
        EXPECT_EQ(LoginCommand(pList, nCode), 0);
        EXPECT_FALSE(pList->IsRefreshWanted()) << nCode;
        EXPECT_FALSE(pProbe->GetFullRefresh()) << nCode;
    }
    LoginCommand(pList, 18);
    EXPECT_TRUE(pList->IsRefreshWanted());
    EXPECT_TRUE(pProbe->GetFullRefresh());
    LayoutPass(pList);
    EXPECT_FALSE(pList->IsRefreshWanted());
    EXPECT_FALSE(pProbe->GetFullRefresh());

    // A quote asks for a refit only when one of its texts outgrew its field's.
    Trade(pList, 0);
    // Whether 5 more makes a text wider depends on the quote, so the two flags are compared with
    // each other and not with a fixed value.
    EXPECT_EQ(pList->IsRefreshWanted(), pProbe->IsTextGrown());
    LayoutPass(pList);
    EXPECT_FALSE(pList->IsRefreshWanted());
    // Each refresh tells of its own texts only.
    pProbe->SetTextGrown(TRUE);
    Trade(pList, 0);
    EXPECT_EQ(pList->IsRefreshWanted(), pProbe->IsTextGrown());
}

// The cases fit one rule: the span is three views but at least 20 rows, starts one view above the
// top row, and is pushed back inside the list. For 50 rows, 10 in view and top 40, it would be 30
// to 60, so it moves to 20 to 50. With 4 in view and top 30, it is 26 to 46. A list shorter than
// the span is taken whole.
TEST(TickQuoteListRange, TheRowsSubscribedAroundTheView)
{
    struct Case {
        int nCount;
        int nInView;
        int nTop;
        int nStart;
        int nEnd;
    } cases[] = {
        {50, 10, 0, 0, 30},
        {50, 10, 15, 5, 35},
        {50, 10, 40, 20, 50},
        {50, 4, 0, 0, 20},
        {50, 4, 30, 26, 46},
        {8, 10, 0, 0, 8},
        {0, 10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1 shows up an output that was never written, which 0 would hide in the
        // cases that expect 0.
        int nStart = -1;
        int nEnd = -1;
        CTickQuoteListWnd::CalcSubscribedRange(c.nCount, c.nInView, c.nTop, &nStart, &nEnd);
        EXPECT_EQ(nStart, c.nStart) << c.nCount << " " << c.nInView << " " << c.nTop;
        EXPECT_EQ(nEnd, c.nEnd) << c.nCount << " " << c.nInView << " " << c.nTop;
    }
}

TEST(TickQuoteListWidths, ColumnsDropInTheirOrderThenFillTheWidth)
{
    const std::vector<int> order = {7, 2, 5, 6, 4, 3};
    std::vector<int> widths = {60, 50, 40, 40, 40, 40, 40, 40};
    // The widths add up to 350. Dropping columns 7, 2 and 5 in that order leaves 310, 270 and then
    // 230, which fits in 260, so column 6 stays. The 30 pixels left over are shared out until the
    // sum is exactly 260.
    CTickQuoteListWnd::FitColumnWidths(widths, 260, order);
    EXPECT_EQ(widths[7], 0);
    EXPECT_EQ(widths[2], 0);
    EXPECT_EQ(widths[5], 0);
    EXPECT_GT(widths[0], 60);
    EXPECT_GT(widths[6], 0);
    int nSum = 0;
    for (int w : widths)
        nSum += w;
    EXPECT_EQ(nSum, 260);
    // Even with the whole drop list gone, columns 0 and 1 need 110 pixels and just 50 are there.
    // They aren't in the drop list, so they must keep some width.
    std::vector<int> narrow = {60, 50, 40, 40, 40, 40, 40, 40};
    CTickQuoteListWnd::FitColumnWidths(narrow, 50, order);
    EXPECT_GT(narrow[0], 0);
    EXPECT_GT(narrow[1], 0);
}

// The grid as it paints, into a canvas of its client size.
std::unique_ptr<CCanvas> Picture(CQuoteFieldGrid* pGrid)
{
    // Calls the grid's drawing directly on a memory canvas, so the result depends neither on an
    // update region nor on what covers the window.
    CRect rc;
    pGrid->GetClientRect(&rc);
    auto canvas = std::make_unique<CCanvas>(rc.Width(), rc.Height(), RGB(1, 2, 3));
    pGrid->DrawTable(canvas->DC());
    return canvas;
}

// The box around the pixels of rc that differ from crBack; empty for none.
CRect Ink(CCanvas& canvas, const CRect& rc, COLORREF crBack)
{
    CRect ink;
    // UnionRect ignores an empty rectangle, so the first differing pixel becomes the box by
    // itself. Right and bottom are exclusive: a lone pixel at 5,7 gives 5,7,6,8.
    for (int y = rc.top; y < rc.bottom; ++y)
        for (int x = rc.left; x < rc.right; ++x)
            if (canvas.At(x, y) != crBack)
                ink.UnionRect(ink, CRect(x, y, x + 1, y + 1));
    return ink;
}

// "GridLineType" 1 draws rows' and columns' lines, 2 the columns' only,
// 0 none, all in the one grid-line colour.
TEST_F(TickQuoteListWndTest, GridLinesFollowTheSystemsLineType)
{
    CTestTickPane* pPane = OpenList("TSE.TW", 18);
    ASSERT_NE(pPane, nullptr);
    CQuoteFieldGrid* pGrid = ListOf(pPane, 18)->GetGrid();
    ASSERT_GT(pGrid->GetRowCount(), 2);
    const COLORREF crLine = RGB(0x77, 0x78, 0x7B);
    CSysParam* pParam = GetSysParam();
    // The line type belongs to the shared system settings, so the old value is kept and put back
    // for later tests.
    const int nOldType = pParam->GetGridLineType();
    struct Case {
        int nType;
        BOOL bRows;
        BOOL bColumns;
    } cases[] = {{1, TRUE, TRUE}, {2, FALSE, TRUE}, {0, FALSE, FALSE}};
    for (const Case& c : cases) {
        pParam->SetGridLineType(c.nType);
        if (c.nType == 1)
            SavePng(pPane, "panes/tick-derived-grid-lines");
        auto picture = Picture(pGrid);
        CRect rcCell;
        ASSERT_TRUE(pGrid->GetCellRect(1, 1, &rcCell));
        // A row's line is the last pixel row inside the cell, while a column's line lies at the
        // cell's right, one pixel past its exclusive edge. Each is sampled halfway along, clear of
        // the crossing lines.
        EXPECT_EQ(picture->At(rcCell.left + rcCell.Width() / 2, rcCell.bottom - 1) == crLine, c.bRows) << c.nType;
        EXPECT_EQ(picture->At(rcCell.right, rcCell.top + rcCell.Height() / 2) == crLine, c.bColumns) << c.nType;
        CRect rcFirst;
        ASSERT_TRUE(pGrid->GetCellRect(0, 0, &rcFirst));
        // The first column has a line at its left edge too. The sample sits 2 pixels down, away
        // from the line above.
        EXPECT_EQ(picture->At(rcFirst.left, rcFirst.top + 2) == crLine, c.bColumns) << c.nType;
    }
    pParam->SetGridLineType(nOldType);
}

// A header cell held down looks sunken; a name's title sits left, a value's
// right.
TEST_F(TickQuoteListWndTest, HeaderCellsShowTheirPressAndTheirFieldsAlignment)
{
    CTestTickPane* pPane = OpenList("TSE.TW", 18);
    ASSERT_NE(pPane, nullptr);
    CTickQuoteListWnd* pList = ListOf(pPane, 18);
    CQuoteFieldGrid* pGrid = pList->GetGrid();
    CColorSet* pColors = pList->GetColorSet();
    ASSERT_NE(pColors, nullptr);
    const COLORREF crBack = pColors->GetColor(50);
    ASSERT_EQ(pGrid->GetColumnField(0), 2);
    ASSERT_EQ(pGrid->GetColumnField(1), 48);
    // Wide enough to leave blank space beside the titles, without which the gaps left and right
    // would not tell the alignment.
    pGrid->SetColumnWidth(0, 120, FALSE);
    pGrid->SetColumnWidth(1, 120, FALSE);
    pGrid->RecalcLayout();
    CRect rcName;
    CRect rcPrice;
    ASSERT_TRUE(pGrid->GetHeaderCellRect(0, &rcName));
    ASSERT_TRUE(pGrid->GetHeaderCellRect(1, &rcPrice));
    {
        auto picture = Picture(pGrid);
        CRect rcInside = rcName;
        // Keeps the raised edge out of the ink, which would otherwise fill the whole cell and hide
        // where the title sits.
        rcInside.DeflateRect(2, 2);
        const CRect inkName = Ink(*picture, rcInside, crBack);
        ASSERT_FALSE(inkName.IsRectEmpty());
        EXPECT_LT(inkName.left - rcName.left, rcName.right - inkName.right) << "a name's title sits left";
        rcInside = rcPrice;
        rcInside.DeflateRect(2, 2);
        const CRect inkPrice = Ink(*picture, rcInside, crBack);
        ASSERT_FALSE(inkPrice.IsRectEmpty());
        EXPECT_GT(inkPrice.left - rcPrice.left, rcPrice.right - inkPrice.right) << "a value's title sits right";
        EXPECT_EQ(picture->At(rcPrice.left, rcPrice.top), pColors->GetColor(52)) << "raised";
    }
    const LPARAM at = MAKELPARAM(rcPrice.CenterPoint().x, rcPrice.CenterPoint().y);
    pGrid->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
    {
        auto picture = Picture(pGrid);
        EXPECT_EQ(picture->At(rcPrice.left, rcPrice.top), pColors->GetColor(53)) << "sunken";
        // The press shows on the held cell alone; its neighbour stays raised.
        EXPECT_EQ(picture->At(rcName.left, rcName.top), pColors->GetColor(52));
    }
    // Ends the press without a button-up, so the test leaves no half-made click behind and makes
    // no full one.
    pGrid->SendMessage(WM_CANCELMODE, 0, 0);
}

// In borderless full screen no ">>" is drawn and column 0 is not indented
// for it: the name starts at the cell's margin and its column is narrower.
TEST_F(TickQuoteListWndTest, BorderlessFullScreenDropsTheMarkerAndItsIndent)
{
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
    ASSERT_NE(pFrame, nullptr);
    CTestTickPane* pPane = OpenList("2330.TW", 19);
    ASSERT_NE(pPane, nullptr);
    CQuoteFieldGrid* pGrid = ListOf(pPane, 19)->GetGrid();
    ASSERT_GT(pGrid->GetRowCount(), 0);
    CRect rcName;
    ASSERT_TRUE(pGrid->GetCellRect(0, 0, &rcName));
    // One pixel inside the margin: in the marker's room in the normal mode, and on the name once
    // the indent is gone.
    const CPoint ptStart(rcName.left + CTableWndBase::kCellMargin + 1, rcName.CenterPoint().y);
    const int nWidth = pGrid->CalcColumnWidth(2, "2330");
    EXPECT_EQ(pGrid->GetSelectionMarker(), ">>");
    EXPECT_FALSE(pGrid->IsOnSymbolLink(ptStart, rcName, 0)) << "the marker's room";
    pFrame->SetDispMode(2);
    ASSERT_TRUE(pFrame->IsBorderlessFullScreen());
    EXPECT_EQ(pGrid->GetSelectionMarker(), "");
    EXPECT_TRUE(pGrid->IsOnSymbolLink(ptStart, rcName, 0));
    EXPECT_LT(pGrid->CalcColumnWidth(2, "2330"), nWidth);
    pFrame->SetDispMode(0);
}

// A symbol with alerts gets its mark at the name cell's right end, and the
// name gives way to it: it ends two pixels before the mark.
TEST_F(TickQuoteListWndTest, ANameGivesWayToItsAlertMark)
{
    CAlertedSymbols alerts;
    FiniKWSymbolAlertMgr();
    ASSERT_TRUE(InitKWSymbolAlertMgr(&alerts, reinterpret_cast<IKWApp*>(&alerts)));
    CMainFrame* pFrame = MakeMainFrameTheParent(m_hParent, TRUE);
    ASSERT_NE(pFrame, nullptr);
    CTestTickPane* pPane = OpenList("2330.TW", 19);
    ASSERT_NE(pPane, nullptr);
    CTickQuoteListWnd* pList = ListOf(pPane, 19);
    CQuoteFieldGrid* pGrid = pList->GetGrid();
    ASSERT_GT(pGrid->GetRowCount(), 0);
    const CString strSymbol = pList->GetSymbols()[static_cast<size_t>(pGrid->GetRowDataIndex(pGrid->GetTopRow()))];
    // As wide as the marker and the name: the mark's square would cover its end.
    CClientDC dc(pGrid);
    CFont* pOld = dc.SelectObject(pGrid->GetModeData()->GetFont(0));
    // Just both margins, the marker and the name, with nothing to spare, so the name has to be
    // shortened as soon as a mark needs room.
    const int nWidth = 2 * CTableWndBase::kCellMargin + dc.GetTextExtent(CString(CQuoteFieldGrid::kSelectionMarker)
        + GetSymbolDisplayName(strSymbol, "", FALSE)).cx;
    dc.SelectObject(pOld);
    pGrid->SetColumnWidth(0, nWidth, FALSE);
    pGrid->RecalcLayout();
    CRect rcName;
    ASSERT_TRUE(pGrid->GetCellRect(0, 0, &rcName));
    // The mark is a square 2 pixels lower than the row and 1 pixel in from the cell's right. For a
    // row 20 high in a cell that ends at 200 it starts at 200 - 1 - 18 = 181, and the name must
    // end by 179.
    const int nMarkLeft = rcName.right - 1 - (rcName.Height() - 2);
    const COLORREF crRow = pList->GetColorSet()->GetColor(58);
    // One pixel is left off above and below, so that grid lines don't count as ink.
    const CRect rcBeforeMark(rcName.left, rcName.top + 1, nMarkLeft, rcName.bottom - 1);
    const CRect inkPlain = Ink(*Picture(pGrid), rcBeforeMark, crRow);
    ASSERT_FALSE(inkPlain.IsRectEmpty());
    ASSERT_GE(inkPlain.right, nMarkLeft - 1) << "without a mark the name runs on";
    // No notice is sent: the grid has to ask for alerts while it paints, so the next picture
    // already shows the mark.
    alerts.m_symbols.insert(std::string(strSymbol));
    auto picture = Picture(pGrid);
    const CRect inkMarked = Ink(*picture, rcBeforeMark, crRow);
    ASSERT_FALSE(inkMarked.IsRectEmpty());
    EXPECT_LE(inkMarked.right, nMarkLeft - 2);
    EXPECT_NE(picture->At(nMarkLeft + rcName.Height() / 2, rcName.CenterPoint().y), crRow) << "the mark";
    // The pane goes while the alert manager still stands, since its grid asks the manager as it
    // paints. The manager goes next, before the local alerts object it was given is destroyed.
    pPane->DestroyWindow();
    m_pPane = nullptr;
    FiniKWSymbolAlertMgr();
}

} // namespace

namespace {

// The using line makes the member's address available to the test. The pointer taken through this
// class still has the type of a CQuoteFieldGrid member, so it can be called on the pane's real
// grid, which is not a CHeaderProbe.
class CHeaderProbe : public CQuoteFieldGrid {
public:
    using CQuoteFieldGrid::DrawHeaderCell;
};

} // namespace

// A header too narrow for a character and an ellipsis shows the ellipsis
// alone, whatever its title; a wide one shows its own title.
TEST_F(TickQuoteListWndTest, ANarrowHeaderShowsOnlyAnEllipsis)
{
    CTestTickPane* pPane = OpenList("TSE.TW", 18);
    ASSERT_NE(pPane, nullptr);
    CQuoteFieldGrid* pGrid = ListOf(pPane, 18)->GetGrid();
    ASSERT_NE(pGrid->GetModeData(), nullptr);
    int nValue = -1;
    for (int i = 0; i < pGrid->GetColumnCount() && nValue < 0; ++i) {
        if (!IsTextField(pGrid->GetColumnField(i)))
            nValue = i;
    }
    ASSERT_GE(nValue, 0);
    CClientDC dc(pGrid);
    CFont* pOldFont = dc.SelectObject(pGrid->GetModeData()->GetFont(0));
    // Three pixels short of one wide character with an ellipsis. The second width tried is 4
    // pixels less again, hence the check below that more than 4 remain.
    const int nNarrow = dc.GetTextExtent(CString("國...")).cx - 3;
    dc.SelectObject(pOldFont);
    ASSERT_GT(nNarrow, 4);
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&dc));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 240, 24));
    CBitmap* pOld = mem.SelectObject(&bitmap);
    // Gives the column a title, clears the bitmap and draws one header cell at 4,2. The pixels of
    // the whole bitmap are returned, so anything drawn outside the cell counts in a comparison as
    // well.
    const auto draw = [&](const char* pszTitle, int nWidth) {
        pGrid->SetColumnTitle(nValue, pszTitle);
        mem.FillSolidRect(0, 0, 240, 24, RGB(1, 2, 3));
        CRect rc(4, 2, 4 + nWidth, 22);
        (pGrid->*(&CHeaderProbe::DrawHeaderCell))(nValue, &rc, &mem);
        std::vector<COLORREF> pixels;
        for (int y = 0; y < 24; ++y)
            for (int x = 0; x < 240; ++x)
                pixels.push_back(mem.GetPixel(x, y));
        return pixels;
    };
    // Titles whose first characters are narrow would fit a letter before
    // the ellipsis; the rule leaves the ellipsis alone all the same.
    for (const int nWidth : {nNarrow, nNarrow - 4}) {
        // The reference is the same cell with "..." as its real title, so the comparison needs no
        // knowledge of fonts or edges.
        const std::vector<COLORREF> ellipsis = draw("...", nWidth);
        for (const char* pszTitle : {"1國國國", "il國國", "成交量", "1.5%漲幅"}) {
            EXPECT_TRUE(draw(pszTitle, nWidth) == ellipsis) << pszTitle << " at " << nWidth;
            // Guards the check above, which would also pass if the drawing ignored titles
            // altogether.
            EXPECT_FALSE(draw(pszTitle, 200) == draw("...", 200)) << "wide, " << pszTitle << " shows itself";
        }
    }
    // The bitmap is declared after the memory DC and so is destroyed first; GDI can't delete a
    // bitmap while a DC still has it selected.
    mem.SelectObject(pOld);
}
