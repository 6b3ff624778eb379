#include "quotedata/TableWndBase.h"

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// One fixed column and four scrolled ones, 100 pixels each, in 350.
class TableWndBaseTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 200);
        ASSERT_NE(m_hParent, nullptr);
        m_table = std::make_unique<CTableWndBase>();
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

    HWND m_hParent = nullptr;
    std::unique_ptr<CTableWndBase> m_table;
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
