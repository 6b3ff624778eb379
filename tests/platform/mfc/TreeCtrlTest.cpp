/*
 * Tests CTreeCtrl through its item calls and through real mouse and key input. Each test makes its
 * own tree inside a shared host window, fills it with MakeTree and destroys it before the host
 * goes. The tree reports to the host, whose OnNotify records the code and, for some codes, the
 * details; it then returns what m_answer says, which is how a test refuses an expansion or a
 * selection.
 */
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// The tree's parent: it records the notifications and answers them through ANSWER.
class CTreeHost : public CWnd {
public:
    std::vector<UINT> m_codes;
    // Shallow copies: the item handles can be compared later, but text pointers in them may no
    // longer be valid.
    std::vector<NMTREEVIEW> m_trees;
    std::function<LRESULT(NMHDR*)> m_answer;

protected:
    // Returning TRUE marks the notification as handled, so the result set here is what the tree
    // gets. Without an m_answer that is 0, which lets the tree go ahead.
    BOOL OnNotify(WPARAM, LPARAM lParam, LRESULT* pResult) override
    {
        auto* header = reinterpret_cast<NMHDR*>(lParam);
        m_codes.push_back(header->code);
        // These codes come with an NMTREEVIEW. Others may bring a smaller structure, and copying
        // that as an NMTREEVIEW would read past its end.
        if (header->code == TVN_SELCHANGED || header->code == TVN_ITEMEXPANDING || header->code == TVN_ITEMEXPANDED ||
            header->code == TVN_DELETEITEM)
            m_trees.push_back(*reinterpret_cast<NMTREEVIEW*>(lParam));
        *pResult = m_answer ? m_answer(header) : 0;
        return TRUE;
    }
};

// Positive when the right value is larger, which puts larger item data first. The difference has
// to fit in an int.
int CALLBACK ByParamDescending(LPARAM left, LPARAM right, LPARAM)
{
    return static_cast<int>(right - left);
}

class TreeCtrlTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_host.CreateEx(0, nullptr, "host", WS_POPUP | WS_VISIBLE, 0, 0, 300, 300, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_host.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // Builds two roots, the first with two children. Items go in at the end by default, so 2330
    // stands before 2317, an order the tests count on. STYLE adds to the basic styles.
    void MakeTree(CTreeCtrl& tree, DWORD style = 0)
    {
        ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE | TVS_HASBUTTONS | TVS_LINESATROOT | style, CRect(0, 0, 250, 250),
            &m_host, 7));
        m_market = tree.InsertItem("上市");
        m_otc = tree.InsertItem("上櫃");
        m_tsmc = tree.InsertItem("2330", m_market);
        m_hon = tree.InsertItem("2317", m_market);
    }

    std::vector<UINT> CodesOf(UINT code) const
    {
        std::vector<UINT> out;
        for (UINT c : m_host.m_codes)
            if (c == code)
                out.push_back(c);
        return out;
    }

    CTreeHost m_host;
    HTREEITEM m_market = nullptr, m_otc = nullptr, m_tsmc = nullptr, m_hon = nullptr;
};

TEST_F(TreeCtrlTest, ItemsFormTheirHierarchyAndSort)
{
    CTreeCtrl tree;
    MakeTree(tree);
    EXPECT_EQ(tree.GetCount(), 4u);
    EXPECT_EQ(tree.GetRootItem(), m_market);
    EXPECT_EQ(tree.GetNextSiblingItem(m_market), m_otc);
    EXPECT_EQ(tree.GetChildItem(m_market), m_tsmc);
    EXPECT_EQ(tree.GetParentItem(m_hon), m_market);
    EXPECT_EQ(tree.GetParentItem(m_market), nullptr);
    EXPECT_TRUE(tree.ItemHasChildren(m_market));
    EXPECT_FALSE(tree.ItemHasChildren(m_otc));
    EXPECT_STREQ(tree.GetItemText(m_tsmc), "2330");

    // Sorted insertion puts 1101 before both children, although those two are not in order
    // themselves.
    HTREEITEM sorted = tree.InsertItem("1101", m_market, TVI_SORT);
    EXPECT_EQ(tree.GetChildItem(m_market), sorted);
    tree.SetItemData(sorted, 1);
    tree.SetItemData(m_tsmc, 3);
    tree.SetItemData(m_hon, 2);
    // With the data 3, 2 and 1 the descending order is 2330, 2317, 1101.
    TVSORTCB sort = {m_market, ByParamDescending, 0};
    EXPECT_TRUE(tree.SortChildrenCB(&sort));
    EXPECT_EQ(tree.GetChildItem(m_market), m_tsmc);
    EXPECT_EQ(tree.GetNextSiblingItem(m_tsmc), m_hon);

    // A branch goes with its children, each told, the children first.
    m_host.m_trees.clear();
    EXPECT_TRUE(tree.DeleteItem(m_market));
    // The branch itself and its three children, 1101 included.
    ASSERT_EQ(m_host.m_trees.size(), 4u);
    EXPECT_EQ(m_host.m_trees.back().itemOld.hItem, m_market);
    EXPECT_EQ(tree.GetCount(), 1u);
    // The handle belongs to a deleted item; asking for its text yields an empty string.
    EXPECT_STREQ(tree.GetItemText(m_tsmc), "");
    tree.DestroyWindow();
}

TEST_F(TreeCtrlTest, ExpandingIsToldTheFirstTimeAndThePartnerMayRefuse)
{
    CTreeCtrl tree;
    MakeTree(tree);
    // A nonzero answer to TVN_ITEMEXPANDING refuses the expansion.
    m_host.m_answer = [](NMHDR* header) { return header->code == TVN_ITEMEXPANDING ? 1 : 0; };
    EXPECT_FALSE(tree.Expand(m_market, TVE_EXPAND));
    EXPECT_EQ(tree.GetItemState(m_market, TVIS_EXPANDED), 0u);
    m_host.m_answer = nullptr;
    m_host.m_codes.clear();
    // The refused attempt did not count as the first, so this one is still told. Closing and
    // opening again below adds nothing, and the count stays at 1.
    EXPECT_TRUE(tree.Expand(m_market, TVE_EXPAND));
    EXPECT_EQ(CodesOf(TVN_ITEMEXPANDED).size(), 1u);
    EXPECT_TRUE(tree.Expand(m_market, TVE_COLLAPSE));
    EXPECT_TRUE(tree.Expand(m_market, TVE_EXPAND));
    EXPECT_EQ(CodesOf(TVN_ITEMEXPANDED).size(), 1u);
    EXPECT_EQ(tree.GetNextVisibleItem(m_market), m_tsmc);

    // Closing an item with the selection inside moves the selection to it.
    EXPECT_TRUE(tree.SelectItem(m_hon));
    // The reset also deletes the children, so m_hon and m_tsmc are dead handles from here on. It
    // makes the item forget that it was ever opened, which is why the next expansion is told
    // again.
    EXPECT_TRUE(tree.Expand(m_market, TVE_COLLAPSE | TVE_COLLAPSERESET));
    EXPECT_EQ(tree.GetSelectedItem(), m_market);
    EXPECT_EQ(tree.GetChildItem(m_market), nullptr);
    m_host.m_codes.clear();
    tree.InsertItem("2454", m_market);
    EXPECT_TRUE(tree.Expand(m_market, TVE_EXPAND));
    EXPECT_EQ(CodesOf(TVN_ITEMEXPANDING).size(), 1u);
    tree.DestroyWindow();
}

TEST_F(TreeCtrlTest, MouseAndKeysSelectAndOpen)
{
    CTreeCtrl tree;
    MakeTree(tree);
    PumpUntilIdle();
    CRect label;
    // TRUE asks for the rectangle of the text alone, not the whole row, so its centre is sure to
    // be on the label.
    ASSERT_TRUE(tree.GetItemRect(m_otc, &label, TRUE));
    Click(tree.m_hWnd, label.CenterPoint().x, label.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_EQ(tree.GetSelectedItem(), m_otc);
    ASSERT_FALSE(m_host.m_trees.empty());
    EXPECT_EQ(m_host.m_trees.back().action, static_cast<UINT>(TVC_BYMOUSE));
    EXPECT_EQ(m_host.m_trees.back().itemNew.hItem, m_otc);

    // The button opens without selecting.
    CRect market;
    tree.GetItemRect(m_market, &market, TRUE);
    // Ten pixels left of the label is where the button of a root item stands.
    Click(tree.m_hWnd, market.left - 10, market.CenterPoint().y);
    PumpUntilIdle();
    EXPECT_NE(tree.GetItemState(m_market, TVIS_EXPANDED), 0u);
    EXPECT_EQ(tree.GetSelectedItem(), m_otc);

    // The first root is open now, so the row above the second root is its last child.
    PressKey(tree.m_hWnd, VK_UP);
    PumpUntilIdle();
    EXPECT_EQ(tree.GetSelectedItem(), m_hon);
    // Left on a child goes to the parent; a second Left, on the open parent, closes it.
    PressKey(tree.m_hWnd, VK_LEFT);
    PumpUntilIdle();
    EXPECT_EQ(tree.GetSelectedItem(), m_market);
    PressKey(tree.m_hWnd, VK_LEFT);
    PumpUntilIdle();
    EXPECT_EQ(tree.GetItemState(m_market, TVIS_EXPANDED), 0u);

    // Down would go to the second root, as the first is closed, but the host refuses the change
    // and the selection stays.
    m_host.m_answer = [](NMHDR* header) { return header->code == TVN_SELCHANGING ? 1 : 0; };
    PressKey(tree.m_hWnd, VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(tree.GetSelectedItem(), m_market);
    tree.DestroyWindow();
}

TEST_F(TreeCtrlTest, CheckBoxesToggleByTheirStateImage)
{
    CTreeCtrl tree;
    MakeTree(tree, TVS_CHECKBOXES);
    PumpUntilIdle();
    EXPECT_FALSE(tree.GetCheck(m_otc));
    EXPECT_TRUE(tree.SetCheck(m_otc, TRUE));
    EXPECT_TRUE(tree.GetCheck(m_otc));
    UINT flags = 0;
    CRect label;
    tree.GetItemRect(m_market, &label, TRUE);
    // Eight pixels left of the label falls on the check box. The hit test confirms this before the
    // click relies on it.
    CPoint box(label.left - 8, label.CenterPoint().y);
    EXPECT_EQ(tree.HitTest(box, &flags), m_market);
    EXPECT_EQ(flags, static_cast<UINT>(TVHT_ONITEMSTATEICON));
    Click(tree.m_hWnd, box.x, box.y);
    PumpUntilIdle();
    EXPECT_TRUE(tree.GetCheck(m_market));
    tree.DestroyWindow();
}

} // namespace
