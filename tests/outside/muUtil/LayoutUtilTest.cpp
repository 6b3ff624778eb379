#include "outside/muUtil/LayoutUtil.h"

#include "platform/mfc/Wnd.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

namespace {

class LayoutUtilTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }
    HWND Add(int nID, int cx, int cy, bool bVisible = true)
    {
        return ::CreateWindowEx(0, "STATIC", "", WS_CHILD | (bVisible ? WS_VISIBLE : 0), 0, 0, cx, cy, m_hParent,
            reinterpret_cast<HMENU>(static_cast<INT_PTR>(nID)), nullptr, nullptr);
    }
    CRect RectOf(int nID) const
    {
        CRect rc;
        ::GetWindowRect(::GetDlgItem(m_hParent, nID), &rc);
        ::ScreenToClient(m_hParent, reinterpret_cast<POINT*>(&rc.left));
        ::ScreenToClient(m_hParent, reinterpret_cast<POINT*>(&rc.right));
        return rc;
    }

    HWND m_hParent = nullptr;
};

} // namespace

// The trade login's lower rows with the version separator hidden: two check
// boxes on a row, a hidden control that takes no room, stretched rows, and
// a row of buttons that keep their widths.
TEST_F(LayoutUtilTest, RowsStackFromTheTopAndStretchedControlsShareTheWidth)
{
    Add(1181, 80, 16);
    Add(1183, 90, 20);
    Add(1142, 300, 2, false);
    Add(6535, 50, 16);
    Add(1122, 50, 30);
    Add(6900, 70, 24);
    Add(1, 60, 24);
    Add(2, 60, 24);
    const std::vector<LayoutField> rows = {{1181, 1, 1, 0}, {1183, 1, 1, 1}, {1142, 1, 1, 1}, {6535, 1, 0, 1},
        {1122, 1, 0, 1}, {6900, 1, 1, 0}, {1, 1, 1, 0}, {2, 1, 1, 1}};
    ASSERT_TRUE(LayoutUtil(CRect(10, 20, 310, 280), rows, CWnd::FromHandle(m_hParent), 6, FALSE, 14));

    EXPECT_EQ(RectOf(1181), CRect(10, 22, 90, 38));
    EXPECT_EQ(RectOf(1183), CRect(104, 20, 194, 40));
    EXPECT_EQ(RectOf(6535), CRect(10, 46, 310, 62));
    EXPECT_EQ(RectOf(1122), CRect(10, 68, 310, 98));
    EXPECT_EQ(RectOf(6900), CRect(10, 104, 80, 128));
    EXPECT_EQ(RectOf(1), CRect(94, 104, 154, 128));
    EXPECT_EQ(RectOf(2), CRect(168, 104, 228, 128));
    EXPECT_EQ(RectOf(1142), CRect(0, 0, 300, 2));
}

// Spread rows share the area's height; a control left out, or missing,
// takes no room; without a parent or area nothing is laid out.
TEST_F(LayoutUtilTest, SpreadRowsShareTheHeightAndUnusableFieldsTakeNoRoom)
{
    for (int nID = 1102; nID <= 1104; ++nID)
        Add(nID, 40, 10);
    Add(1105, 40, 10);
    const std::vector<LayoutField> rows
        = {{1102, 1, 1, 1}, {1103, 1, 1, 1}, {1105, 0, 1, 1}, {9999, 1, 1, 1}, {1104, 1, 1, 1}};
    ASSERT_TRUE(LayoutUtil(CRect(0, 0, 100, 90), rows, CWnd::FromHandle(m_hParent), 0, TRUE, 6));
    EXPECT_EQ(RectOf(1102), CRect(0, 10, 40, 20));
    EXPECT_EQ(RectOf(1103), CRect(0, 40, 40, 50));
    EXPECT_EQ(RectOf(1104), CRect(0, 70, 40, 80));
    EXPECT_EQ(RectOf(1105), CRect(0, 0, 40, 10));

    EXPECT_FALSE(LayoutUtil(CRect(0, 0, 100, 90), rows, nullptr, 0, TRUE, 6));
    EXPECT_FALSE(LayoutUtil(CRect(0, 0, 0, 0), rows, CWnd::FromHandle(m_hParent), 0, TRUE, 6));
}
