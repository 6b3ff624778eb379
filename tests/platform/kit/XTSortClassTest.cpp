/*
 * Fills a report list, sorts it through CXTSortClass and reads the rows back. The second column
 * and the item data both carry the row's first index, so a check can tell whether a whole row
 * moved together and whether equal keys kept their order.
 */
#include "platform/kit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class XTSortClassTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_owner.CreateEx(0, nullptr, "list", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
        ASSERT_TRUE(m_list.Create(WS_CHILD | WS_VISIBLE | LVS_REPORT, CRect(0, 0, 300, 200), &m_owner, 1202));
        m_list.InsertColumn(0, "value", LVCFMT_LEFT, 120);
        m_list.InsertColumn(1, "row", LVCFMT_LEFT, 60);
    }
    // The list goes before the window that is its parent, and both go before the desktop they were
    // created on.
    void TearDown() override
    {
        m_list.DestroyWindow();
        m_owner.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }

    // Row i shows texts[i] and "r<i>", and carries i as its item data.
    void Fill(const std::vector<std::string>& texts)
    {
        m_list.DeleteAllItems();
        for (size_t i = 0; i < texts.size(); ++i) {
            int item = m_list.InsertItem(static_cast<int>(i), texts[i].c_str());
            m_list.SetItemText(item, 1, ("r" + std::to_string(i)).c_str());
            m_list.SetItemData(item, i);
        }
    }

    CWnd m_owner;
    CListCtrl m_list;
};

// At each sorted row, order gives the index into texts of the entry expected there, so both
// vectors need the same length.
struct SortCase {
    const char* name;
    int type;
    BOOL ascending;
    std::vector<std::string> texts;
    // The rows' first places, in their sorted order.
    std::vector<int> order;
};

TEST_F(XTSortClassTest, SortsEachTypeStablyAndRowsKeepTheirDataAndCells)
{
    // Text that is no number or date sorts first going up. In both decimal directions "1.5" stays
    // before "1.50", so a downward sort must not just reverse the upward one. "1,234.5" counts as
    // more than 999, and "12.5%" falls between ".5" and 999. Text ignores case, as "alpha" and
    // "ALPHA" keep their order before "Beta". A time without a date comes before the dated
    // entries, and the two ways of writing 2 January tie.
    const std::vector<SortCase> cases = {
        {"decimal up", xtSortDecimal, TRUE, {"1.5", "10", "-2", "", "1.50"}, {3, 2, 0, 4, 1}},
        {"decimal down", xtSortDecimal, FALSE, {"1.5", "10", "-2", "", "1.50"}, {1, 0, 4, 2, 3}},
        {"decimal as shown", xtSortDecimal, TRUE, {"1,234.5", "999", "12.5%", "1.23,4.56", "N/A", ".5"},
            {4, 5, 3, 2, 1, 0}},
        {"integer", xtSortInt, TRUE, {"10", "9", "-3", "abc", "9.8"}, {3, 2, 1, 4, 0}},
        {"text", xtSortString, TRUE, {"兆豐金", "台積電", "Beta", "alpha", "ALPHA"}, {3, 4, 2, 1, 0}},
        {"date", xtSortDateTime, TRUE, {"2026/12/19 09:00", "2026/01/02", "12:30", "soon", "2026-01-02"},
            {3, 2, 1, 4, 0}},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        Fill(c.texts);
        CXTSortClass(&m_list, 0).Sort(c.ascending, c.type);
        ASSERT_EQ(m_list.GetItemCount(), static_cast<int>(c.order.size()));
        // Cell text, second column and item data are checked separately, since a sort could move
        // one and leave another behind.
        for (int row = 0; row < m_list.GetItemCount(); ++row) {
            const int first = c.order[static_cast<size_t>(row)];
            EXPECT_EQ(std::string(m_list.GetItemText(row, 0)), c.texts[static_cast<size_t>(first)]) << "row " << row;
            EXPECT_EQ(std::string(m_list.GetItemText(row, 1)), "r" + std::to_string(first)) << "row " << row;
            EXPECT_EQ(m_list.GetItemData(row), static_cast<DWORD_PTR>(first)) << "row " << row;
        }
    }
}

TEST_F(XTSortClassTest, SortsByTheColumnItIsMadeFor)
{
    Fill({"b", "a", "c"});
    m_list.SetItemText(0, 1, "2");
    m_list.SetItemText(1, 1, "3");
    m_list.SetItemText(2, 1, "1");
    // Column 1 holds 2, 3, 1 for b, a, c, so downwards the rows become a, b, c. Sorting column 0
    // downwards would give c, b, a instead.
    CXTSortClass(&m_list, 1).Sort(FALSE, xtSortInt);
    EXPECT_EQ(std::string(m_list.GetItemText(0, 0)), "a");
    EXPECT_EQ(std::string(m_list.GetItemText(1, 0)), "b");
    EXPECT_EQ(std::string(m_list.GetItemText(2, 0)), "c");
}

} // namespace
