#include "quotedata/TableWndBase.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The track lines a drag draws and the notices the parent gets.
class CTrackedTable : public CTableWndBase {
public:
    std::vector<int> m_lines;

protected:
    void DrawTrackLine(CPoint pt) override
    {
        m_lines.push_back(pt.x);
        CTableWndBase::DrawTrackLine(pt);
    }
};

struct CNotice {
    UINT nCode;
    UINT_PTR nID;
    int nRow;
    int nCol;
    int nWidth;
};

std::vector<CNotice>* g_pNotices = nullptr;
// Whether the parent answers 8066 by setting the width itself, to 30 less.
bool g_bParentSetsWidth = false;

LRESULT CALLBACK NoticeParentProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NOTIFY && g_pNotices != nullptr) {
        const auto* pInfo = reinterpret_cast<const NMTABLECELL*>(lParam);
        g_pNotices->push_back({pInfo->hdr.code, pInfo->hdr.idFrom, pInfo->nRow, pInfo->nCol, pInfo->nWidth});
        if (pInfo->hdr.code == TABLE_NOTIFY_COLUMNWIDTH && g_bParentSetsWidth) {
            auto* pTable = static_cast<CTableWndBase*>(CWnd::FromHandle(pInfo->hdr.hwndFrom));
            pTable->SetColumnWidth(pInfo->nCol, pInfo->nWidth - 30, TRUE);
        }
        return 0;
    }
    return DefWindowProc(hWnd, message, wParam, lParam);
}

// One fixed column and four scrolled ones, 100 pixels each, in 350.
class TableWndBaseTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
        ASSERT_NE(m_hParent, nullptr);
        SetWindowLongPtr(m_hParent, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&NoticeParentProc));
        g_pNotices = &m_notices;
        g_bParentSetsWidth = false;
        m_table = std::make_unique<CTrackedTable>();
        ASSERT_TRUE(m_table->Create(CWnd::FromHandle(m_hParent), CRect(0, 0, 350, 150), 8050));
        for (int i = 0; i < 5; ++i)
            m_table->AddColumn("C", 100, TRUE);
        m_table->SetFixedColumnCount(1);
        m_table->RecalcLayout();
    }
    void TearDown() override
    {
        m_table->DestroyWindow();
        m_table.reset();
        g_pNotices = nullptr;
        DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }

    // Left and right of every column, 0 and 0 for one not shown.
    std::vector<std::pair<int, int>> Spans() const
    {
        std::vector<std::pair<int, int>> spans;
        for (int i = 0; i < m_table->GetColumnCount(); ++i) {
            const CRect rect = m_table->GetColumnRect(i);
            spans.push_back(m_table->IsColumnVisible(i) ? std::make_pair(rect.left, rect.right) : std::make_pair(0, 0));
        }
        return spans;
    }

    std::vector<UINT> Codes() const
    {
        std::vector<UINT> codes;
        for (const CNotice& notice : m_notices)
            codes.push_back(notice.nCode);
        return codes;
    }

    HWND m_hParent = nullptr;
    std::unique_ptr<CTrackedTable> m_table;
    std::vector<CNotice> m_notices;
};

using SpanList = std::vector<std::pair<int, int>>;

} // namespace

TEST_F(TableWndBaseTest, PagingRightAnchorsTheCutColumnAtTheRightEdge)
{
    EXPECT_EQ(Spans(), (SpanList{{0, 100}, {100, 200}, {200, 300}, {300, 351}, {0, 0}}));
    // A page right ends with the column the edge cut; the first one is
    // clipped at the fixed edge.
    m_table->SetColumnMode(2);
    EXPECT_TRUE(m_table->ScrollColumns(TABLE_SCROLL_RIGHT));
    EXPECT_EQ(m_table->GetLastColumn(), 3);
    EXPECT_EQ(Spans(), (SpanList{{0, 100}, {100, 150}, {150, 250}, {250, 350}, {0, 0}}));
    EXPECT_TRUE(m_table->ScrollColumns(TABLE_SCROLL_RIGHT));
    EXPECT_EQ(m_table->GetFirstScrolledColumn(), 2);
    EXPECT_EQ(Spans(), (SpanList{{0, 100}, {0, 0}, {100, 150}, {150, 250}, {250, 350}}));

    // A resize continues the right-anchored page from its first column.
    m_table->SetWindowPos(NULL, 0, 0, 360, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(m_table->GetColumnMode(), 3);
    EXPECT_EQ(Spans(), (SpanList{{0, 100}, {0, 0}, {100, 150}, {150, 250}, {250, 350}}));
    m_table->SetWindowPos(NULL, 0, 0, 350, 150, SWP_NOMOVE | SWP_NOZORDER);

    // A step left first shows the clipped first column whole, then moves.
    m_table->SetColumnMode(1);
    EXPECT_FALSE(m_table->ScrollColumns(TABLE_SCROLL_LEFT));
    EXPECT_EQ(Spans()[2], std::make_pair(100, 200));
    EXPECT_TRUE(m_table->ScrollColumns(TABLE_SCROLL_LEFT));
    EXPECT_EQ(m_table->GetFirstScrolledColumn(), 1);
    EXPECT_FALSE(m_table->ScrollColumns(TABLE_SCROLL_LEFT));
    EXPECT_EQ(Spans(), (SpanList{{0, 100}, {100, 200}, {200, 300}, {300, 351}, {0, 0}}));
}

TEST_F(TableWndBaseTest, CancelModeEndsADragAtItsWidthAndAHeaderPressWithoutAClick)
{
    HWND hTable = m_table->GetSafeHwnd();
    const int yHeader = m_table->GetHeaderHeight() / 2;
    // Column 0's right border at 100, dragged to 160, then a box takes over.
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, yHeader));
    ASSERT_TRUE(m_table->IsResizingColumn());
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(160, yHeader));
    SendMessage(hTable, WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(m_table->IsResizingColumn());
    EXPECT_NE(GetCapture(), hTable);
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(220, yHeader));
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(220, yHeader));
    EXPECT_EQ(m_table->GetColumn(0)->nWidth, 160);

    // A press on a header cell, cancelled: no longer pressed, no capture.
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, yHeader));
    const int nPressed = m_table->GetLastClickedHeader();
    ASSERT_GE(nPressed, 0);
    EXPECT_TRUE(m_table->GetColumn(nPressed)->bPressed);
    SendMessage(hTable, WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(m_table->GetColumn(nPressed)->bPressed);
    EXPECT_NE(GetCapture(), hTable);
}

TEST_F(TableWndBaseTest, ADraggedBorderMovesATrackLineAndTheDropReportsTheWidth)
{
    HWND hTable = m_table->GetSafeHwnd();
    const int yHeader = m_table->GetHeaderHeight() / 2;
    // Column 1 spans 100 to 200; dragged past its left edge the line stops 10 in.
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, yHeader));
    ASSERT_TRUE(m_table->IsResizingColumn());
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(260, yHeader));
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(270, yHeader));
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, yHeader));
    EXPECT_EQ(m_table->m_lines, (std::vector<int>{260, 110})) << "only with the left button alone";
    EXPECT_EQ(m_table->GetColumn(1)->nWidth, 100) << "the width waits for the drop";
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(50, yHeader));
    EXPECT_FALSE(m_table->IsResizingColumn());
    EXPECT_NE(GetCapture(), hTable);
    ASSERT_EQ(Codes(), (std::vector<UINT>{TABLE_NOTIFY_COLUMNDRAG, TABLE_NOTIFY_COLUMNDRAG, TABLE_NOTIFY_COLUMNWIDTH}));
    EXPECT_EQ(m_notices[0].nWidth, 1);
    EXPECT_EQ(m_notices[1].nWidth, 0);
    EXPECT_EQ(m_notices[2].nCol, 1);
    EXPECT_EQ(m_notices[2].nWidth, 10);
    // A parent that does not set widths leaves the drop to the table.
    EXPECT_EQ(m_table->GetColumn(1)->nWidth, 10);

    // A parent that sets the width has the last word.
    g_bParentSetsWidth = true;
    m_notices.clear();
    m_table->SetColumnWidth(1, 100, FALSE);
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200, yHeader));
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(240, yHeader));
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(240, yHeader));
    ASSERT_EQ(m_notices.size(), 3u);
    EXPECT_EQ(m_notices[2].nWidth, 140);
    EXPECT_EQ(m_table->GetColumn(1)->nWidth, 110);

    // A double click on a border asks for a fit; one on a header cell does not.
    m_notices.clear();
    SendMessage(hTable, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(150, yHeader));
    EXPECT_TRUE(m_notices.empty());
    m_table->EnableColumnResize(FALSE);
    const int xBorder = m_table->GetColumnRect(0).right;
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(xBorder, yHeader));
    EXPECT_FALSE(m_table->IsResizingColumn()) << "borders are not dragged while resizing is off";
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(xBorder, yHeader));
    m_notices.clear();
    SendMessage(hTable, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(xBorder, yHeader));
    ASSERT_EQ(Codes(), (std::vector<UINT>{TABLE_NOTIFY_HEADERDBLCLK}));
    EXPECT_EQ(m_notices[0].nCol, 0);
}

TEST_F(TableWndBaseTest, HeaderAndCellPressesReportWhereTheyLand)
{
    HWND hTable = m_table->GetSafeHwnd();
    const int yHeader = m_table->GetHeaderHeight() / 2;
    const int yRow = m_table->GetHeaderHeight() + m_table->GetRowHeight() / 2;
    // Released inside the pressed cell: 8063; outside it: nothing, the press stays known.
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, yHeader));
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(160, yHeader));
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, yHeader));
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(250, yHeader));
    ASSERT_EQ(Codes(), (std::vector<UINT>{TABLE_NOTIFY_HEADERCLICK}));
    EXPECT_EQ(m_notices[0].nCol, 1);
    EXPECT_EQ(m_table->GetLastClickedHeader(), 1);
    EXPECT_FALSE(m_table->GetColumn(1)->bPressed);
    // A cell, then the empty area below the rows: row -1.
    m_notices.clear();
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, yRow));
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(150, yRow));
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 149));
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(150, 149));
    ASSERT_EQ(Codes(), (std::vector<UINT>{TABLE_NOTIFY_CELLCLICK, TABLE_NOTIFY_CELLCLICK}));
    EXPECT_EQ(m_notices[0].nRow, 0);
    EXPECT_EQ(m_notices[0].nCol, 1);
    EXPECT_EQ(m_notices[1].nRow, -1);
}

TEST_F(TableWndBaseTest, ACancelBeforeAnyMoveKeepsTheWidth)
{
    HWND hTable = m_table->GetSafeHwnd();
    const int yHeader = m_table->GetHeaderHeight() / 2;
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, yHeader));
    SendMessage(hTable, WM_CANCELMODE, 0, 0);
    EXPECT_EQ(m_table->GetColumn(0)->nWidth, 100);
    EXPECT_EQ(Codes(), (std::vector<UINT>{TABLE_NOTIFY_COLUMNDRAG, TABLE_NOTIFY_COLUMNDRAG}));
}
