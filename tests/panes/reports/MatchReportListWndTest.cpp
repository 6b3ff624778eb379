/*
 * Runs the report list in a real window and checks how it shares its width among columns and how
 * far it scrolls. The fixture puts the list in a plain parent window, and Add fills it with parsed
 * lines. Column visibility follows the window's width, the scroll bar follows the line count
 * against the rows that fit, and resizing or clearing must bring both back into range.
 */
#include "panes/reports/MatchReportListWnd.h"

#include "panes/reports/MatchReportBarData.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The tests count these lines and do not read their cells. The line number also becomes the line's
// index, and the modulo keeps the seconds at two digits once there are more than 60 lines.
CMatchReportLine Fill(int nSecond)
{
    char szTime[8];
    snprintf(szTime, sizeof szTime, "0901%02d", nSecond % 60);
    const std::string text = std::string("1001") + "1111111" + "Y1111" + "00B2330  " + "00061000" + "000001"
        + std::string(14, ' ') + "20260105" + szTime + "00000001";
    CMatchReportLine line;
    line.ParseStockReport(text.c_str(), nSecond, "RPT");
    return line;
}

class MatchReportListWndTest : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 900, 400);
        // Create reports success as 0, unlike the usual window call that returns TRUE.
        ASSERT_EQ(m_list.Create(CWnd::FromHandle(m_hParent), CRect(0, 0, 900, 200), CMatchReportBarListWnd::LIST_ID), 0);
        m_list.ResetLayout();
    }
    void TearDown() override
    {
        // The list goes before its parent, because destroying a parent window destroys its
        // children with it.
        m_list.DestroyWindow();
        ::DestroyWindow(m_hParent);
        CLanguagePackDesktop::TearDown();
    }
    void Add(int nCount)
    {
        for (int i = 0; i < nCount; ++i)
            m_list.GetLines().Insert(Fill(i));
        // The lines were put straight into the container, so the scroll bar is brought up to date
        // once they are in.
        m_list.UpdateScrollBar();
    }

    HWND m_hParent = NULL;
    CMatchReportBarListWnd m_list;
};

TEST_F(MatchReportListWndTest, NineTitledColumnsFillTheWidthAndTheRightOnesGiveWayFirst)
{
    ASSERT_EQ(m_list.GetColumnCount(), CMatchReportListWnd::COLUMNS);
    EXPECT_EQ(m_list.GetColumn(1)->strTitle, "時間");
    m_list.InitColumns();
    EXPECT_EQ(m_list.GetColumnCount(), CMatchReportListWnd::COLUMNS) << "again, still nine";
    m_list.ResetLayout();
    int nTotal = 0;
    for (int i = 0; i < CMatchReportListWnd::COLUMNS; ++i) {
        EXPECT_TRUE(m_list.IsColumnVisible(i)) << i;
        nTotal += m_list.GetColumn(i)->nWidth;
    }
    // The sum must match to the pixel, so a remainder left by dividing the spare width has to be
    // handed out too.
    EXPECT_EQ(nTotal, 900) << "the spare width is shared out";

    CDC* pDC = m_list.GetDC();
    const int nFirstThree = m_list.MeasureColumn(pDC, 0) + m_list.MeasureColumn(pDC, 1) + m_list.MeasureColumn(pDC, 2);
    const int nFour = nFirstThree + m_list.MeasureColumn(pDC, 3);
    m_list.ReleaseDC(pDC);
    // One pixel more than the first four columns measure, so columns 0 to 3 fit and 4 to 8 are
    // hidden.
    m_list.MoveWindow(0, 0, nFour + 1, 200);
    for (int i = 0; i < CMatchReportListWnd::COLUMNS; ++i)
        EXPECT_EQ(m_list.IsColumnVisible(i), i <= 3) << i;
    // Nothing fits in 5 pixels, yet columns 0 to 2 keep their shown flag; this is the floor for
    // hiding columns.
    m_list.MoveWindow(0, 0, 5, 200);
    for (int i = 0; i < CMatchReportListWnd::COLUMNS; ++i)
        EXPECT_EQ(m_list.GetColumn(i)->bShown, i <= 2) << "time and order number stay, " << i;
    m_list.MoveWindow(0, 0, 900, 200);
    EXPECT_TRUE(m_list.IsColumnVisible(8)) << "back when the window grows";
}

TEST_F(MatchReportListWndTest, TheScrollBarShowsWhenTheLinesOutgrowTheRowsAndScrollingStaysInRange)
{
    // The row at the top edge is used as the number of rows that fit: that many lines still need
    // no scroll bar.
    const int nRows = m_list.RowFromY(0);
    ASSERT_GT(nRows, 1);
    Add(nRows);
    EXPECT_FALSE(m_list.NeedsScrollBar());
    EXPECT_FALSE(m_list.GetScrollBar().IsWindowVisible());
    m_list.ClearReports();
    Add(nRows * 3);
    ASSERT_TRUE(m_list.NeedsScrollBar());
    EXPECT_TRUE(m_list.GetScrollBar().IsWindowVisible());

    struct Step {
        UINT nCode;
        UINT nPos;
        int nTop;
    };
    const int n = nRows * 3;
    // Each step starts from the top line the step before it left, so their order matters. With 7
    // rows and 21 lines the tops run 0, 1, 8, 14, 14, 7, 14, 2, 2; the second page down would
    // reach 15 and is held at 21 - 7 = 14.
    const Step steps[] = {
        { SB_LINEUP, 0, 0 },
        { SB_LINEDOWN, 0, 1 },
        { SB_PAGEDOWN, 0, 1 + nRows },
        { SB_PAGEDOWN, 0, n - nRows },
        { SB_LINEDOWN, 0, n - nRows },
        { SB_PAGEUP, 0, n - 2 * nRows },
        { SB_THUMBTRACK, 10000, n - nRows },
        { SB_THUMBPOSITION, 2, 2 },
        { SB_ENDSCROLL, 0, 2 },
    };
    for (const Step& step : steps) {
        m_list.SendMessage(WM_VSCROLL, MAKEWPARAM(step.nCode, step.nPos), 0);
        EXPECT_EQ(m_list.GetTopLine(), step.nTop) << step.nCode;
    }
    m_list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    m_list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    m_list.SendMessage(WM_VSCROLL, SB_PAGEDOWN, 0);
    // More rows fit now, so the old top line would leave blank rows below the last line. The list
    // has to move its top line back by itself.
    m_list.MoveWindow(0, 0, 900, 300);
    EXPECT_EQ(m_list.GetTopLine(), n - m_list.RowFromY(0)) << "the last line stays on the last row";
    m_list.ClearReports();
    EXPECT_EQ(m_list.GetTopLine(), 0);
    EXPECT_FALSE(m_list.GetScrollBar().IsWindowVisible());
}

}
