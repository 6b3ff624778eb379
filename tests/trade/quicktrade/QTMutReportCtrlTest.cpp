// The futures ladder's grid on the headless desktop, its parent a plain
// window recording what the grid posts and notifies: rows stretched to the
// grid's height with the last whole row drawn, rows per page, scrolls past
// either end, flashes on a clock the test sets, levels, typed prices.
#include "outside/muCommon/muCommon.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "trade/quicktrade/QTCellButtonArray.h"
#include "trade/quicktrade/QTMutReportCtrl.h"
#include "trade/records/QuickTradeRec.h"
#include "trade/viewbase/MutRepImgMgr.h"
#include "trade/viewbase/MutReportCol.h"
#include "trade/viewbase/QTReportItemText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The grid's control id, by which the parent tells the grid's notices from others.
const UINT kGrid = 6950;

// Kept outside the fixture because RecordBox is a plain callback with no object to write to.
// Nothing empties the list, so a second test that records boxes must allow for the entry of the
// first.
std::vector<std::string>& Boxes()
{
    static std::vector<std::string> s_boxes;
    return s_boxes;
}

// Stands in for the message box: it keeps the text, drops the title and answers OK at once, so no
// window waits for a user.
int RecordBox(HWND, LPCTSTR lpszText, LPCTSTR, UINT)
{
    Boxes().push_back(lpszText);
    return IDOK;
}

// Plays the ladder window's part: it takes the grid's posts and notices, writes them down and lets
// nothing act on them, so a test can compare the whole sequence after PumpUntilIdle.
class CLadderParent : public CWnd {
public:
    // Posted messages in order: message, wParam (a typed price's side).
    std::vector<std::pair<UINT, long long>> m_posts;
    // One entry for each WM_QT_PRICEORDER in m_posts, in the same order.
    std::vector<double> m_prices;
    std::vector<UINT> m_codes;

protected:
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* pHeader = reinterpret_cast<NMHDR*>(lParam);
        // Metrics requests come from drawing and not from the user, so they go on to the base
        // class and stay out of m_codes.
        if (pHeader->idFrom != kGrid || pHeader->code == static_cast<UINT>(XTP_NM_REPORT_GETITEMMETRICS))
            return CWnd::OnNotify(wParam, lParam, pResult);
        m_codes.push_back(pHeader->code);
        *pResult = 0;
        // TRUE tells MFC that the notice is dealt with, which ends its routing here.
        return TRUE;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_QT_FOOTERCMD || message == WM_QT_SCROLLOVERFLOW) {
            // Goes through int first so that a negative row count keeps its sign: -1 stays -1 and
            // does not turn into a large unsigned number.
            m_posts.push_back({message, static_cast<long long>(static_cast<int>(wParam))});
            return 1;
        }
        if (message == WM_QT_PRICEORDER) {
            // The message carries a heap object and the receiver owns it. It is freed at the end
            // of this block, so side and price are copied out first.
            std::unique_ptr<QTPRICEORDER> pOrder(reinterpret_cast<QTPRICEORDER*>(wParam));
            m_posts.push_back({message, pOrder->nSide});
            m_prices.push_back(pOrder->dPrice);
            return 1;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

// Columns differ only in item number, width and the number built from the item, 60503 for item 3;
// the rest is shared.
COLUMNDESC Column(int nItem, int nWidth)
{
    return {RUNTIME_CLASS(CMutReportCol), nItem, 60500u + static_cast<UINT>(nItem), nWidth, -1, false, 5, false, true, false};
}

// Each test fills the grid with AddRows, fixes the height of its report area with SetReportHeight,
// and then sends it real mouse or window messages. Results are read from the grid itself or from
// m_parent, whose list of posts is complete only after the queue has been pumped.
class QTMutReportCtrlTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "ladder", WS_POPUP | WS_VISIBLE, 0, 0, 420, 700, nullptr, nullptr));
        ASSERT_TRUE(m_grid.CreateLadder(&m_parent, kGrid, CRect(0, 0, 400, 300), 74));
        // The widths add up to 381, which fits the 400-pixel grid. Columns go in before any record
        // is added.
        const COLUMNDESC columns[7] = {Column(0, 38), Column(1, 61), Column(2, 61), Column(3, 61), Column(4, 61),
            Column(5, 61), Column(6, 38)};
        ASSERT_TRUE(InitReportColumns(&m_grid, columns, 7));
        // Rows of 20 pixels: the grid's rows are 6 taller than the kit's.
        m_grid.GetPaintManager()->m_nRowHeight = 14;
        m_grid.SetScrollEnabled(TRUE);
    }
    void TearDown() override
    {
        // The child goes before its parent, and the shared managers are released only when no grid
        // is left to use them.
        m_grid.DestroyWindow();
        m_parent.DestroyWindow();
        ReleaseSharedReportManagers();
        CLanguagePackDesktop::TearDown();
    }

    // nRows rows, row i priced 1000 - i; those in blanks without a price.
    void AddRows(int nRows, std::vector<int> blanks = {})
    {
        for (int i = 0; i < nRows; ++i) {
            auto* pBuy = new CQTCellButtonArray;
            // Only the buy side gets a button; the second strip stays empty, which the test of a
            // fresh row relies on.
            pBuy->Add(new CQTCellButton(QT_IDC_CANCELBUTTON, QT_IMAGE_CANCELBUTTON, TRUE, TRUE));
            auto* pRecord = new CQuickTradeRec(pBuy, new CQTCellButtonArray);
            // A row listed in blanks never gets its price data set, and that is what the grid
            // takes for a row without a price.
            if (std::find(blanks.begin(), blanks.end(), i) == blanks.end())
                pRecord->GetItem(QT_PRICE_COLUMN)->SetItemData(static_cast<DWORD_PTR>(1000 - i));
            m_grid.AddRecord(pRecord);
        }
        // Records turn into rows only here, so one call after the loop is enough, and GetRows is
        // of no use before it.
        m_grid.Populate();
    }
    // The report area made nHeight pixels high, and drawn.
    void SetReportHeight(int nHeight)
    {
        // Corrects the window by the difference between wanted and present height: at 180 with 105
        // wanted it shrinks by 75. Up to three rounds are allowed, since a resize may change what
        // surrounds the rows.
        for (int i = 0; i < 3 && m_grid.GetReportRectangle().Height() != nHeight; ++i) {
            CRect rc;
            m_grid.GetWindowRect(&rc);
            m_grid.MoveWindow(0, 0, 400, rc.Height() + nHeight - m_grid.GetReportRectangle().Height());
            m_grid.RedrawControl();
            m_grid.UpdateWindow();
        }
        ASSERT_EQ(m_grid.GetReportRectangle().Height(), nHeight);
        // Draws once more even when the height was right from the start, so that row rectangles
        // are up to date for CellPoint.
        m_grid.RedrawControl();
        m_grid.UpdateWindow();
    }
    // Takes x from the column with that item number and y from the row as last drawn, so the row
    // has to be on screen.
    CPoint CellPoint(int nRow, int nItem)
    {
        CRect rcRow = m_grid.GetRows()->GetAt(nRow)->GetRect();
        return CPoint(m_grid.GetColumns()->Find(nItem)->GetRect().CenterPoint().x, rcRow.CenterPoint().y);
    }
    std::vector<int> FlashedRows()
    {
        std::vector<int> rows;
        // One entry for each flash, so a row flashed several times appears several times.
        for (const QTFLASHENTRY& entry : m_grid.GetFlashes())
            rows.push_back(entry.nRow);
        return rows;
    }

    CLadderParent m_parent;
    CQTMutReportCtrl m_grid;
};

TEST_F(QTMutReportCtrlTest, RowsStretchToTheHeightAndTheLastWholeRowIsDrawn)
{
    AddRows(10);
    EXPECT_TRUE(m_grid.IsFlashTimerRunning());
    // Five whole rows and 5 pixels over: one more pixel a row, the rest to
    // the fifth, which the host shows its totals in.
    SetReportHeight(105);
    const int nTop = m_grid.GetReportRectangle().top;
    // Rows now start 22 pixels apart: 21 of height and one pixel between them. Four of them take
    // 88, which leaves 105 - 88 = 17 for the fifth.
    const std::pair<int, int> drawn105[] = {{0, 21}, {22, 43}, {44, 65}, {66, 87}, {88, 105}};
    for (int i = 0; i < 5; ++i) {
        CRect rc = m_grid.GetRows()->GetAt(i)->GetRect();
        EXPECT_EQ(rc.top - nTop, drawn105[i].first) << i;
        EXPECT_EQ(rc.bottom - nTop, drawn105[i].second) << i;
    }
    EXPECT_EQ(m_grid.GetLastFullRow(), 4);
    EXPECT_EQ(m_grid.HitTestDrawn(CPoint(100, nTop + 100)), m_grid.GetRows()->GetAt(4));
    // Pixel 21 lies between the first row, whose bottom is exclusive, and the second, which starts
    // at 22; it belongs to neither.
    EXPECT_EQ(m_grid.HitTestDrawn(CPoint(100, nTop + 21)), nullptr);

    // Exactly five rows of 20 fit, so there is nothing to share out and no pixel between rows.
    SetReportHeight(100);
    for (int i = 0; i < 5; ++i) {
        CRect rc = m_grid.GetRows()->GetAt(i)->GetRect();
        EXPECT_EQ(rc.top - nTop, 20 * i) << i;
        EXPECT_EQ(rc.Height(), 20) << i;
    }

    SetReportHeight(110);
    EXPECT_EQ(m_grid.GetPageRowCount(0, TRUE), 3);
    // Near an end the rows run out first: from row 8 on only 8 and 9 of the ten remain, and
    // backwards from row 1 there is only row 0.
    EXPECT_EQ(m_grid.GetPageRowCount(8, TRUE), 2);
    EXPECT_EQ(m_grid.GetPageRowCount(1, FALSE), 1);

    // The footer's six cells follow the columns; its second row is its last 22 pixels.
    const CRect rcFooter = m_grid.GetFooterRect();
    EXPECT_EQ(rcFooter.Height(), 44);
    // Seven columns share six cells, so the first cell spans columns 0 and 1 and ends where column
    // 1 does.
    EXPECT_EQ(m_grid.GetFooterCell(0).right, m_grid.GetColumns()->GetAt(1)->GetRect().right);
    EXPECT_EQ(m_grid.GetFooterCell(5).right, rcFooter.right);
    EXPECT_EQ(m_grid.GetFooterRow2().top, rcFooter.bottom - 22);
}

TEST_F(QTMutReportCtrlTest, ScrollsPastEitherEndAreToldOnceAGesture)
{
    AddRows(40);
    SetReportHeight(200);
    const int nLimit = m_grid.GetScrollLimit();
    // Makes sure that one page up from the bottom, ten rows of 20 pixels, does not reach the top
    // and overflow.
    ASSERT_GT(nLimit, 10);

    // Already at the top, so the whole line is overflow: -1, negative meaning above the first row.
    m_grid.SendMessage(WM_VSCROLL, SB_LINEUP, 0);
    m_grid.SetTopRow(nLimit);
    m_grid.SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
    // This one fits entirely and is still told, as an overflow of 0.
    m_grid.SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    m_grid.SetTopRow(0);
    // Three notches of three rows at the top.
    m_grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, 3 * WHEEL_DELTA), MAKELPARAM(10, 10));
    // The footer button moves five rows. Two are left before the limit, so 3 go over, and the
    // button's own command is posted after that.
    m_grid.SetTopRow(nLimit - 2);
    m_grid.SendMessage(WM_COMMAND, QT_IDC_SCROLLDOWN, 0);
    // The grid posts these messages, so none has reached the parent until the queue is pumped.
    PumpUntilIdle();
    const std::vector<std::pair<UINT, long long>> expected = {{WM_QT_SCROLLOVERFLOW, -1}, {WM_QT_SCROLLOVERFLOW, 1},
        {WM_QT_SCROLLOVERFLOW, 0}, {WM_QT_SCROLLOVERFLOW, -9}, {WM_QT_SCROLLOVERFLOW, 3}, {WM_QT_FOOTERCMD, QT_IDC_SCROLLDOWN}};
    EXPECT_EQ(m_parent.m_posts, expected);
    EXPECT_EQ(m_grid.GetTopRowIndex(), nLimit);

    // Locked, only the footer buttons scroll.
    m_parent.m_posts.clear();
    m_grid.SetScrollEnabled(FALSE);
    // Neither the scroll bar nor the wheel may move the rows or post an overflow now; the list
    // below would show an extra entry.
    m_grid.SendMessage(WM_VSCROLL, SB_TOP, 0);
    m_grid.SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), MAKELPARAM(10, 10));
    EXPECT_EQ(m_grid.GetTopRowIndex(), nLimit);
    m_grid.SendMessage(WM_COMMAND, QT_IDC_SCROLLUP, 0);
    PumpUntilIdle();
    // The button's five rows fit this time, so the overflow it posts is 0.
    EXPECT_EQ(m_grid.GetTopRowIndex(), nLimit - 5);
    const std::vector<std::pair<UINT, long long>> locked = {{WM_QT_SCROLLOVERFLOW, 0}, {WM_QT_FOOTERCMD, QT_IDC_SCROLLUP}};
    EXPECT_EQ(m_parent.m_posts, locked);
}

TEST_F(QTMutReportCtrlTest, AClickFlashesItsCellForHalfASecondAndLevelsSkipRowsWithoutAPrice)
{
    AddRows(20, {12});
    // All 20 rows of 20 pixels are on screen, so each can be clicked without scrolling.
    SetReportHeight(400);
    CPoint pt = CellPoint(3, 2);
    Click(m_grid.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    ASSERT_EQ(FlashedRows(), std::vector<int>({3}));
    auto* pCell = static_cast<CQTReportItemText*>(m_grid.GetRows()->GetAt(3)->GetRecord()->GetItem(2));
    EXPECT_TRUE(pCell->IsFlashing());
    // Flashing does not swallow the click; the parent still gets its notice.
    EXPECT_NE(std::find(m_parent.m_codes.begin(), m_parent.m_codes.end(), static_cast<UINT>(NM_CLICK)), m_parent.m_codes.end());
    // The flash lasts through 500 milliseconds and is gone at 501. The tick is sent by hand, so
    // the test does not wait for the timer.
    AdvanceTime(500);
    m_grid.SendMessage(WM_QT_FLASHTICK);
    EXPECT_EQ(FlashedRows().size(), 1u);
    AdvanceTime(1);
    m_grid.SendMessage(WM_QT_FLASHTICK);
    EXPECT_TRUE(FlashedRows().empty());
    EXPECT_FALSE(pCell->IsFlashing());

    // In double-click mode a single click flashes nothing; the right button
    // flashes only when it is on.
    // Well apart, so that no click makes a double click with the one before.
    AdvanceTime(1000);
    m_grid.SetDblClickMode(TRUE);
    pt = CellPoint(4, 2);
    Click(m_grid.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    // Switched back so that the right-click setting alone decides about the next click.
    m_grid.SetDblClickMode(FALSE);
    pt = CellPoint(5, 2);
    Click(m_grid.m_hWnd, pt.x, pt.y, WM_RBUTTONDOWN);
    PumpUntilIdle();
    // Covers both clicks above, the left one on row 4 and the right one on row 5.
    EXPECT_TRUE(FlashedRows().empty());
    m_grid.SetRightClick(TRUE);
    pt = CellPoint(6, 2);
    Click(m_grid.m_hWnd, pt.x, pt.y, WM_RBUTTONDOWN);
    PumpUntilIdle();
    EXPECT_EQ(FlashedRows(), std::vector<int>({6}));
    // A row without a price flashes nothing.
    pt = CellPoint(12, 2);
    Click(m_grid.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    // The flash of row 6 is still there because the clock has not moved; row 12 has added nothing.
    EXPECT_EQ(FlashedRows(), std::vector<int>({6}));
    AdvanceTime(600);
    m_grid.SendMessage(WM_QT_FLASHTICK);

    // Levels two rows apart: down for the buys, up for the sells; the blank
    // row counts as a level.
    m_grid.SetMultiLevel(TRUE);
    m_grid.SetLevelStep(2);
    m_grid.SetLevelCount(3);
    // Item 1 counts down the ladder and item 5 up. From row 8 the levels are 8, 10 and 12; row 12
    // is blank and uses up its turn without flashing, and row 14 is not taken in its place. From
    // row 18 the next would be 20, past the last row, 19.
    const struct {
        int nRow;
        int nColumn;
        std::vector<int> rows;
    } levels[] = {{6, 1, {6, 8, 10}}, {10, 5, {10, 8, 6}}, {8, 1, {8, 10}}, {18, 1, {18}}};
    for (const auto& level : levels) {
        pt = CellPoint(level.nRow, level.nColumn);
        Click(m_grid.m_hWnd, pt.x, pt.y);
        PumpUntilIdle();
        EXPECT_EQ(FlashedRows(), level.rows) << level.nRow << "," << level.nColumn;
        // Lets the flashes run out, or the next case would find them in its list.
        AdvanceTime(600);
        m_grid.SendMessage(WM_QT_FLASHTICK);
    }
    // Step 0 flashes one cell three times.
    m_grid.SetLevelStep(0);
    pt = CellPoint(4, 1);
    Click(m_grid.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    EXPECT_EQ(FlashedRows(), std::vector<int>({4, 4, 4}));

    // The hover lights the levels and stays lit when the mouse leaves.
    m_grid.SetLevelStep(2);
    pt = CellPoint(6, 1);
    MoveMouse(m_grid.m_hWnd, pt.x, pt.y);
    PumpUntilIdle();
    // Count 3 and step 2 from row 6 light rows 6, 8 and 10.
    EXPECT_EQ(m_grid.GetHoverLevels().size(), 3u);
    m_grid.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(m_grid.GetHoverLevels().size(), 3u);
    // All bits set unpacks to the point (-1, -1), which lies on no cell, and that clears the
    // hover.
    m_grid.SendMessage(WM_MOUSEMOVE, 0, static_cast<LPARAM>(-1));
    EXPECT_TRUE(m_grid.GetHoverLevels().empty());
}

TEST_F(QTMutReportCtrlTest, ATypedPriceIsAPlainDecimalNumber)
{
    // Spaces around the number and a missing digit part on either side of the point are accepted,
    // even a lone point, which reads as 0. A second point, a comma, a sign, an exponent or no text
    // at all is refused.
    const struct {
        const char* pszText;
        BOOL bValid;
        double dValue;
    } cases[] = {{"12.5", TRUE, 12.5}, {" 7 ", TRUE, 7}, {"5.", TRUE, 5}, {".5", TRUE, 0.5}, {".", TRUE, 0},
        {"17250", TRUE, 17250}, {"1.2.3", FALSE, 0}, {"1,2", FALSE, 0}, {"", FALSE, 0}, {"   ", FALSE, 0},
        {"abc", FALSE, 0}, {"-5", FALSE, 0}, {"1e3", FALSE, 0}};
    for (const auto& c : cases) {
        // No accepted text gives -1, so a value that was never written would show.
        double dValue = -1;
        EXPECT_EQ(CQTMutReportCtrl::ParsePrice(c.pszText, &dValue), c.bValid) << c.pszText;
        // After a refusal the output is not looked at, so nothing here promises what it holds.
        if (c.bValid) {
            EXPECT_DOUBLE_EQ(dValue, c.dValue) << c.pszText;
        }
    }

    SetReportHeight(100);
    m_grid.GetPriceEdit().SetWindowText("12.5");
    m_grid.SendMessage(WM_COMMAND, QT_IDC_SELLATPRICE, 0);
    // Only the box call is replaced. The struct is local, so the hook is taken out again before it
    // goes out of scope.
    MU_WINDOW_CALLS calls = {RecordBox, NULL, NULL};
    muSetWindowCalls(&calls);
    m_grid.GetPriceEdit().SetWindowText("1,2");
    m_grid.SendMessage(WM_COMMAND, QT_IDC_BUYATPRICE, 0);
    PumpUntilIdle();
    // Comes before the assertions, since a failed ASSERT would leave the test with the hook still
    // set.
    muSetWindowCalls(NULL);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_EQ(Boxes()[0], "價格格式不正確，請重新輸入。");
    // Side 1 is the sell. The buy with the text 1,2 ended at the box and posted nothing.
    const std::vector<std::pair<UINT, long long>> posts = {{WM_QT_PRICEORDER, 1}};
    EXPECT_EQ(m_parent.m_posts, posts);
    EXPECT_EQ(m_parent.m_prices, std::vector<double>({12.5}));
}

TEST_F(QTMutReportCtrlTest, ARowStartsBlankWithItsLoneButtonCentredAndSelectionKeepsTheTextColours)
{
    // Wider than the button's 38 pixels; at the usual width of 38 the button would fill the column
    // and its centring could not be seen.
    m_grid.GetColumns()->GetAt(0)->SetWidth(60);
    AddRows(3);
    SetReportHeight(100);
    CXTPReportRecord* pRecord = m_grid.GetRecords()->GetAt(0);
    ASSERT_EQ(pRecord->GetItemCount(), 7);
    for (int i = 1; i <= 5; ++i) {
        ASSERT_NE(dynamic_cast<CQTReportItemText*>(pRecord->GetItem(i)), nullptr) << i;
        // A fresh cell shows one space and not an empty string.
        EXPECT_EQ(pRecord->GetItem(i)->GetCaption(NULL), " ") << i;
    }
    // Only the order columns may flash and light.
    EXPECT_TRUE(static_cast<CQTReportItemText*>(pRecord->GetItem(1))->CanFlash());
    EXPECT_FALSE(static_cast<CQTReportItemText*>(pRecord->GetItem(2))->CanFlash());
    EXPECT_FALSE(static_cast<CQTReportItemText*>(pRecord->GetItem(3))->IsHoverEnabled());
    auto* pButtons = reinterpret_cast<CQTCellButtonArray*>(pRecord->GetItem(0)->GetItemData());
    const CRect rcCell = m_grid.GetRows()->GetAt(0)->GetItemRect(pRecord->GetItem(0));
    EXPECT_EQ(pButtons->GetAt(0)->m_rc.Width(), 38);
    EXPECT_EQ(pButtons->GetAt(0)->m_rc.CenterPoint().x, rcCell.CenterPoint().x);
    // The sell side's strip is empty: nothing to hit.
    auto* pSells = reinterpret_cast<CQTCellButtonArray*>(pRecord->GetItem(6)->GetItemData());
    EXPECT_EQ(pSells->GetSize(), 0);

    // A selected row: the cell's own text colour on light green.
    pRecord->GetItem(2)->SetTextColor(RGB(200, 0, 0));
    CXTPReportRow* pRow = m_grid.GetRows()->GetAt(0);
    // Filled in by hand, as the kit does before drawing a cell, so the colours can be asked for
    // without painting.
    XTP_REPORTRECORDITEM_DRAWARGS args;
    args.pControl = &m_grid;
    args.pRow = pRow;
    args.pItem = pRecord->GetItem(2);
    XTP_REPORTRECORDITEM_METRICS metrics;
    pRecord->GetItemMetrics(&args, &metrics);
    // GetItemMetrics also writes the highlight pair into the grid's paint manager, which all cells
    // share, so it is read straight after the call for this cell.
    EXPECT_EQ(static_cast<COLORREF>(m_grid.GetPaintManager()->m_clrHighlightText), RGB(200, 0, 0));
    EXPECT_EQ(static_cast<COLORREF>(m_grid.GetPaintManager()->m_clrHighlight), RGB(196, 223, 155));
    EXPECT_EQ(metrics.clrForeground, RGB(200, 0, 0));
}

} // namespace
