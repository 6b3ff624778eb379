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
    m_table->SetLayoutMode(2);
    EXPECT_TRUE(m_table->ScrollColumns(TABLE_SCROLL_RIGHT));
    EXPECT_EQ(m_table->GetLastColumn(), 3);
    EXPECT_EQ(Spans(), (SpanList{{0, 100}, {100, 150}, {150, 250}, {250, 350}, {0, 0}}));
    EXPECT_TRUE(m_table->ScrollColumns(TABLE_SCROLL_RIGHT));
    EXPECT_EQ(m_table->GetFirstScrolledColumn(), 2);
    EXPECT_EQ(Spans(), (SpanList{{0, 100}, {0, 0}, {100, 150}, {150, 250}, {250, 350}}));

    // A resize continues the right-anchored page from its first column.
    m_table->SetWindowPos(NULL, 0, 0, 360, 150, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(m_table->GetLayoutMode(), 3);
    EXPECT_EQ(Spans(), (SpanList{{0, 100}, {0, 0}, {100, 150}, {150, 250}, {250, 350}}));
    m_table->SetWindowPos(NULL, 0, 0, 350, 150, SWP_NOMOVE | SWP_NOZORDER);

    // A step left first shows the clipped first column whole, then moves.
    m_table->SetLayoutMode(1);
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
    ASSERT_TRUE(m_table->IsResizing());
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(160, yHeader));
    SendMessage(hTable, WM_CANCELMODE, 0, 0);
    EXPECT_FALSE(m_table->IsResizing());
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
    ASSERT_TRUE(m_table->IsResizing());
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(260, yHeader));
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON | MK_SHIFT, MAKELPARAM(270, yHeader));
    SendMessage(hTable, WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(50, yHeader));
    EXPECT_EQ(m_table->m_lines, (std::vector<int>{260, 110})) << "only with the left button alone";
    EXPECT_EQ(m_table->GetColumn(1)->nWidth, 100) << "the width waits for the drop";
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(50, yHeader));
    EXPECT_FALSE(m_table->IsResizing());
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
    EXPECT_FALSE(m_table->IsResizing()) << "borders are not dragged while resizing is off";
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

TEST_F(TableWndBaseTest, BordersAreHitWithinAPixelAndTheRightEdgeTakesTheColumnItCuts)
{
    const int yHeader = m_table->GetHeaderHeight() / 2;
    struct Case {
        int x;
        int nCol;
    } cases[] = {{98, -1}, {99, 0}, {100, 0}, {101, 0}, {102, -1}, {199, 1}, {150, -1}, {348, 3}};
    for (const Case& c : cases) {
        int nCol = -1;
        EXPECT_EQ(m_table->HitTestColumnBorder(c.x, yHeader, &nCol), c.nCol >= 0) << c.x;
        EXPECT_EQ(nCol, c.nCol) << c.x;
    }
    int nCol = -1;
    EXPECT_FALSE(m_table->HitTestColumnBorder(100, m_table->GetHeaderHeight() + 2, &nCol)) << "below the header";
    CRect rcHeader;
    EXPECT_TRUE(m_table->HitTestHeader(150, yHeader, &nCol, &rcHeader));
    EXPECT_EQ(nCol, 1);
    EXPECT_EQ(rcHeader, CRect(100, 0, 200, m_table->GetHeaderHeight()));

    // A point in the header or below the rows is no cell, and says so.
    int nRow = 7;
    nCol = 7;
    CRect rcCell(1, 1, 2, 2);
    EXPECT_FALSE(m_table->HitTestCell(150, yHeader, &nRow, &nCol, &rcCell));
    EXPECT_EQ(std::make_pair(nRow, nCol), std::make_pair(-1, -1));
    EXPECT_TRUE(rcCell.IsRectEmpty());
    const int yLastRow = m_table->GetHeaderHeight() + m_table->RowFromY(0) * m_table->GetRowHeight() - 1;
    EXPECT_TRUE(m_table->HitTestCell(150, yLastRow, &nRow, &nCol, &rcCell));
    EXPECT_EQ(nRow, m_table->RowFromY(0) - 1);
    EXPECT_FALSE(m_table->HitTestCell(150, yLastRow + 1, &nRow, &nCol, &rcCell)) << "the part row below";

    CTableColumn info;
    ASSERT_TRUE(m_table->GetColumnInfo(3, &info));
    EXPECT_EQ(info.nWidth, 100);
    EXPECT_EQ(info.rect.right, 351);
    EXPECT_FALSE(m_table->GetColumnInfo(5, &info));
    EXPECT_FALSE(m_table->GetColumnInfo(0, nullptr));

    // A header press is remembered until it is cleared.
    HWND hTable = m_table->GetSafeHwnd();
    SendMessage(hTable, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, yHeader));
    SendMessage(hTable, WM_LBUTTONUP, 0, MAKELPARAM(150, yHeader));
    EXPECT_TRUE(m_table->IsHeaderPressed());
    m_table->ClearHeaderPress();
    EXPECT_FALSE(m_table->IsHeaderPressed());
    EXPECT_EQ(m_table->GetLastClickedHeader(), -1);

    // The slots end at 200.
    while (m_table->GetColumnCount() < TABLE_MAX_COLUMNS)
        m_table->AddColumn("C", 10, TRUE);
    EXPECT_EQ(m_table->AddColumn("C", 10, TRUE), -1);
    EXPECT_EQ(m_table->GetColumnCount(), TABLE_MAX_COLUMNS);
}

namespace {

// The rows and header cells a paint reaches.
class CPaintLog : public CTableWndBase {
public:
    std::vector<int> m_rows;
    std::vector<int> m_headers;

protected:
    int GetTextHeight() override { return 14; }
    void DrawHeaderCell(int nCol, CRect*, CDC*) override { m_headers.push_back(nCol); }
    void DrawRowCells(int nRow, CRect* pRowRect, CDC* pDC) override
    {
        m_rows.push_back(nRow);
        CTableWndBase::DrawRowCells(nRow, pRowRect, pDC);
    }
};

} // namespace

TEST_F(TableWndBaseTest, APaintDrawsOnlyTheHeaderAndRowsItsClipMeets)
{
    CPaintLog table;
    ASSERT_TRUE(table.Create(CWnd::FromHandle(m_hParent), CRect(0, 0, 350, 150), 8052));
    for (int i = 0; i < 3; ++i)
        table.AddColumn("C", 100, TRUE);
    table.SetFixedColumnCount(1);
    table.RecalcLayout();
    CClientDC dc(&table);
    const int nRowHeight = table.GetRowHeight();
    const int yRow2 = table.GetHeaderHeight() + 2 * nRowHeight;
    const CRect rcClip(0, yRow2, 350, yRow2 + nRowHeight);
    table.PaintTable(&dc, &rcClip);
    EXPECT_EQ(table.m_rows, std::vector<int>{2});
    EXPECT_TRUE(table.m_headers.empty());
    const CRect rcHeaderClip(150, 0, 160, 2);
    table.PaintTable(&dc, &rcHeaderClip);
    EXPECT_EQ(table.m_headers, std::vector<int>{1});
    table.m_rows.clear();
    table.DrawTable(&dc);
    EXPECT_EQ(static_cast<int>(table.m_rows.size()), table.RowFromY(0));
    // A table without columns draws nothing.
    table.m_rows.clear();
    table.RemoveAllColumns();
    table.DrawTable(&dc);
    EXPECT_TRUE(table.m_rows.empty());
    table.DestroyWindow();
}

TEST_F(TableWndBaseTest, ADrawingPassCountsItsRowsOnceAndATableResizedAfterItCountsAnew)
{
    CPaintLog table;
    ASSERT_TRUE(table.Create(CWnd::FromHandle(m_hParent), CRect(0, 0, 350, 150), 8053));
    for (int i = 0; i < 3; ++i)
        table.AddColumn("C", 100, TRUE);
    table.RecalcLayout();
    CClientDC dc(&table);
    const int nRows = table.RowFromY(0);
    ASSERT_GT(nRows, 0);
    table.DrawTable(&dc);
    EXPECT_EQ(static_cast<int>(table.m_rows.size()), nRows);
    table.SetWindowPos(NULL, 0, 0, 350, 150 + 3 * table.GetRowHeight(), SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(table.RowFromY(0), nRows + 3);
    table.m_rows.clear();
    table.DrawTable(&dc);
    EXPECT_EQ(static_cast<int>(table.m_rows.size()), nRows + 3);
    table.DestroyWindow();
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

namespace {

// Header cells and cells drawn as framed labels, so that a picture shows the layout.
class CLabelTable : public CTableWndBase {
protected:
    int GetTextHeight() override { return 14; }
    void DrawBackground(CDC* pDC, const RECT* pRect) override { pDC->FillSolidRect(pRect, RGB(255, 255, 255)); }
    void DrawHeaderCell(int nCol, CRect* pRect, CDC* pDC) override
    {
        pDC->FillSolidRect(pRect, RGB(220, 220, 220));
        pDC->FillSolidRect(pRect->right - 1, pRect->top, 1, pRect->Height(), RGB(128, 128, 128));
        CString strTitle;
        strTitle.Format("Col %d", nCol);
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(strTitle, pRect, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    }
    void DrawCell(int nRow, int nCol, CRect* pRect, CDC* pDC) override
    {
        pDC->FillSolidRect(pRect->right - 1, pRect->top, 1, pRect->Height(), RGB(200, 200, 200));
        CString strText;
        strText.Format("%d.%d", nRow, nCol);
        pDC->SetBkMode(TRANSPARENT);
        pDC->DrawText(strText, pRect, DT_RIGHT | DT_VCENTER | DT_SINGLELINE);
    }
};

} // namespace

TEST_F(TableWndBaseTest, APictureOfAFixedColumnAndAPageOfScrolledOnes)
{
    m_table->ShowWindow(SW_HIDE);
    CLabelTable table;
    ASSERT_TRUE(table.Create(CWnd::FromHandle(m_hParent), CRect(0, 0, 350, 150), 8051));
    for (int i = 0; i < 6; ++i)
        table.AddColumn("C", 70 + 10 * i, TRUE);
    table.SetFixedColumnCount(1);
    table.RecalcLayout();
    EXPECT_TRUE(table.ScrollColumns(TABLE_SCROLL_RIGHT));
    table.Invalidate(FALSE);
    PumpUntilIdle();
    // The header is drawn grey across the fixed column and the page.
    CClientDC dc(&table);
    EXPECT_EQ(dc.GetPixel(5, 2), RGB(220, 220, 220));
    EXPECT_EQ(dc.GetPixel(340, 2), RGB(220, 220, 220));
    EXPECT_FALSE(SaveWindowPng(table.GetSafeHwnd(), "quotedata/table-base").empty());
    table.DestroyWindow();
}
