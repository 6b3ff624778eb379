/*
 * Drives a list box through window messages and checks its replies, its selection, the notices its
 * parent records and the rows it asks that parent to draw. Most tests build a four-item list with
 * a helper that also empties the shared notice record, so what is recorded afterwards comes from
 * the test's own steps. Clicks are aimed at rows by asking the control for their rectangles, and
 * queued input is pumped before results are read.
 */
#include "ControlParent.h"

#include "platform/controls/ListBoxControl.h"
#include "platform/user/Input.h"
#include "platform/user/ScrollBars.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ListBoxControlTest : public CControlParentTest {
protected:
    // The items go in unsorted and in mixed case, so a sorted and an unsorted list differ.
    // Clearing m_notices last also wipes what an earlier list in the same test recorded, so check
    // that list's codes before calling this again.
    HWND List(DWORD style, int id = 4)
    {
        HWND list = Control("ListBox", "", style, {10, 10, 160, 110}, id);
        for (const char* item : {"Gamma", "alpha", "Beta", "delta"})
            SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        PumpUntilIdle();
        m_notices.clear();
        return list;
    }
    static std::string Item(HWND list, int index)
    {
        // LB_GETTEXT is given no buffer size, so item texts must stay under 64 characters. The
        // zero fill makes a failed read come back as an empty string.
        char buffer[64] = {};
        SendMessage(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(buffer));
        return buffer;
    }
    int ItemY(HWND list, int index)
    {
        // Gives the row's middle in client coordinates, so a click there doesn't depend on the
        // font height.
        RECT rc = {};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rc));
        return (rc.top + rc.bottom) / 2;
    }
};

TEST_F(ListBoxControlTest, SortedListKeepsCaseBlindOrderAndFinds)
{
    HWND list = List(LBS_SORT | LBS_NOTIFY);
    EXPECT_EQ(SendMessage(list, LB_GETCOUNT, 0, 0), 4);
    // A plain byte order would put Beta and Gamma before alpha; ignoring case gives alpha, Beta,
    // delta, Gamma.
    EXPECT_EQ(Item(list, 0), "alpha");
    EXPECT_EQ(Item(list, 1), "Beta");
    EXPECT_EQ(Item(list, 3), "Gamma");
    // Starting at -1 searches from the first item. The prefix search finds Gamma at 3 in spite of
    // case, while the exact search below needs the whole text, so "Ga" matches nothing.
    EXPECT_EQ(SendMessage(list, LB_FINDSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("GA")), 3);
    EXPECT_EQ(SendMessage(list, LB_FINDSTRINGEXACT, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Ga")), LB_ERR);
    // Index 9 is past the four items, so the call has to fail without writing through the null
    // buffer.
    EXPECT_EQ(SendMessage(list, LB_GETTEXT, 9, 0), LB_ERR);
    // The reply is the number of items left, 4 - 1 = 3.
    EXPECT_EQ(SendMessage(list, LB_DELETESTRING, 0, 0), 3);
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), LB_ERR);
}

TEST_F(ListBoxControlTest, OnlyTheUsersChoiceNotifiesAndDoubleClickFollowsSelChange)
{
    HWND list = List(LBS_NOTIFY);
    // A selection set by message changes the list silently; only user input is reported.
    SendMessage(list, LB_SETCURSEL, 1, 0);
    EXPECT_TRUE(Codes(4).empty());
    Click(list, 20, ItemY(list, 2));
    // The second press arrives as a double click on the row already selected, so it adds
    // LBN_DBLCLK but no second LBN_SELCHANGE. LBN_SETFOCUS comes first because the first click
    // brings the focus.
    Click(list, 20, ItemY(list, 2), WM_LBUTTONDBLCLK);
    PumpUntilIdle();
    EXPECT_EQ(Codes(4), (std::vector<UINT> {LBN_SETFOCUS, LBN_SELCHANGE, LBN_DBLCLK}));
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 2);
    m_notices.clear();
    PressKey(list, VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(Codes(4), std::vector<UINT> {LBN_SELCHANGE});
    EXPECT_EQ(SendMessage(list, LB_GETCURSEL, 0, 0), 3);

    // Without LBS_NOTIFY the click still selects row 1 but reports nothing. The separate id 5
    // keeps this list's codes apart from the first one's.
    HWND quiet = List(0, 5);
    // Both lists cover the same rectangle, so this one is raised above the first before it is
    // clicked.
    SetWindowPos(quiet, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    Click(quiet, 20, ItemY(quiet, 1));
    PumpUntilIdle();
    EXPECT_EQ(SendMessage(quiet, LB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(Codes(5).empty());
}

TEST_F(ListBoxControlTest, MultipleAndExtendedSelection)
{
    HWND multiple = List(LBS_MULTIPLESEL | LBS_NOTIFY);
    // Each plain click toggles its row: 0 on, 2 on, 0 off, which leaves only row 2 selected.
    Click(multiple, 20, ItemY(multiple, 0));
    Click(multiple, 20, ItemY(multiple, 2));
    Click(multiple, 20, ItemY(multiple, 0));
    PumpUntilIdle();
    EXPECT_EQ(SendMessage(multiple, LB_GETSELCOUNT, 0, 0), 1);
    EXPECT_EQ(SendMessage(multiple, LB_GETSEL, 2, 0), 1);
    // LB_SETCURSEL belongs to single-selection lists, so a multiple-selection list refuses it.
    EXPECT_EQ(SendMessage(multiple, LB_SETCURSEL, 0, 0), LB_ERR);
    // The next list takes the same place and id, so this one has to go first.
    DestroyWindow(multiple);

    HWND extended = List(LBS_EXTENDEDSEL | LBS_NOTIFY);
    // The messages are sent directly because the Shift and Ctrl state travels in wParam. The plain
    // press on row 1 sets the anchor, and the Shift press on row 3 extends from it to rows 1, 2
    // and 3.
    SendMessage(extended, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(20, ItemY(extended, 1)));
    SendMessage(extended, WM_LBUTTONUP, 0, MAKELPARAM(20, ItemY(extended, 1)));
    SendMessage(extended, WM_LBUTTONDOWN, MK_LBUTTON | MK_SHIFT, MAKELPARAM(20, ItemY(extended, 3)));
    SendMessage(extended, WM_LBUTTONUP, 0, MAKELPARAM(20, ItemY(extended, 3)));
    int selected[4] = {};
    ASSERT_EQ(SendMessage(extended, LB_GETSELITEMS, 4, reinterpret_cast<LPARAM>(selected)), 3);
    EXPECT_EQ(selected[0], 1);
    EXPECT_EQ(selected[2], 3);
    // Ctrl toggles one row and keeps the others, so rows 1 and 3 remain.
    SendMessage(extended, WM_LBUTTONDOWN, MK_LBUTTON | MK_CONTROL, MAKELPARAM(20, ItemY(extended, 2)));
    SendMessage(extended, WM_LBUTTONUP, 0, MAKELPARAM(20, ItemY(extended, 2)));
    EXPECT_EQ(SendMessage(extended, LB_GETSEL, 2, 0), 0);
    EXPECT_EQ(SendMessage(extended, LB_GETSELCOUNT, 0, 0), 2);
}

TEST_F(ListBoxControlTest, OwnerDrawFixedMeasuresOnceAndDrawsWithItemData)
{
    // The height is set before the list exists, since a fixed owner-drawn list asks for it while
    // it is being created.
    m_measureHeight = 18;
    HWND list = Control("ListBox", "", LBS_OWNERDRAWFIXED | LBS_NOTIFY, {10, 10, 160, 110}, 4);
    ASSERT_EQ(m_measured.size(), 1u);
    EXPECT_EQ(m_measured[0].CtlType, static_cast<UINT>(ODT_LISTBOX));
    // Without LBS_HASSTRINGS the value in lParam is not a string pointer but the item's data,
    // which later comes back in the draw request.
    SendMessage(list, LB_ADDSTRING, 0, 111);
    SendMessage(list, LB_ADDSTRING, 0, 222);
    EXPECT_EQ(m_measured.size(), 1u);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 18);
    EXPECT_EQ(SendMessage(list, LB_GETITEMDATA, 1, 0), 222);
    m_drawn.clear();
    PumpUntilIdle();
    ASSERT_EQ(m_drawn.size(), 2u);
    EXPECT_EQ(m_drawn[1].itemData, 222u);
    // One row of 18 pixels lies above the second, so it starts at 18.
    EXPECT_EQ(m_drawn[1].rcItem.top, 18);
    // Emptying the list reports WM_DELETEITEM once for each of the two items.
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    EXPECT_EQ(std::count(m_notices.begin(), m_notices.end(), CNotice {WM_DELETEITEM, 4, 0}), 2);
}

TEST_F(ListBoxControlTest, OwnerDrawVariableMeasuresEachItem)
{
    m_measureHeight = 10;
    HWND list = Control("ListBox", "", LBS_OWNERDRAWVARIABLE | LBS_HASSTRINGS, {10, 10, 160, 110}, 4);
    m_measured.clear();
    // The parent adds the item data to the height, so each item has its own.
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("a"));
    // Row 0 is made 25 high before the second item arrives; adding that item measures only row 1
    // and must leave the 25 alone.
    SendMessage(list, LB_SETITEMHEIGHT, 0, MAKELPARAM(25, 0));
    SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>("b"));
    ASSERT_EQ(m_measured.size(), 2u);
    EXPECT_EQ(m_measured[1].itemID, 1u);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 0, 0), 25);
    EXPECT_EQ(SendMessage(list, LB_GETITEMHEIGHT, 1, 0), 10);
    RECT second = {};
    SendMessage(list, LB_GETITEMRECT, 1, reinterpret_cast<LPARAM>(&second));
    EXPECT_EQ(second.top, 25);
    // Row 0 covers 0 to 24 and row 1 covers 25 to 34, so y = 30 falls in row 1. The zero high word
    // says the point is inside the client area.
    EXPECT_EQ(SendMessage(list, LB_ITEMFROMPOINT, 0, MAKELPARAM(5, 30)), MAKELRESULT(1, 0));
}

} // namespace

// The scroll bar follows the rows the keys, the wheel and the bar itself
// bring into view, and moves them.
TEST_F(ListBoxControlTest, TheScrollBarFollowsAndMovesTheShownRows)
{
    HWND list = Control("ListBox", "", LBS_NOTIFY | WS_VSCROLL, {10, 10, 160, 70}, 5);
    for (int i = 0; i < 30; ++i)
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(i).c_str()));
    auto bar = [list] {
        SCROLLINFO info = {sizeof(SCROLLINFO), SIF_ALL, 0, 0, 0, 0, 0};
        GetScrollInfo(list, SB_VERT, &info);
        return info;
    };
    const auto top = [list] { return static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0)); };
    const int page = static_cast<int>(bar().nPage);
    // The page depends on the row height, so it is read from the bar. These bounds make sure that
    // there is something to scroll and that a single step is less than a page.
    ASSERT_GT(page, 1);
    ASSERT_LT(page, 30);
    EXPECT_EQ(bar().nMax, 29);
    SendMessage(list, LB_SETCURSEL, 20, 0);
    EXPECT_GT(top(), 0);
    EXPECT_EQ(bar().nPos, top());
    SendMessage(list, WM_VSCROLL, SB_TOP, 0);
    EXPECT_EQ(top(), 0);
    SendMessage(list, WM_VSCROLL, SB_LINEDOWN, 0);
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(bar().nPos, 1);
    SendMessage(list, WM_VSCROLL, SB_BOTTOM, 0);
    // The last page starts at 30 - page; with a page of 4, say, that would be row 26.
    EXPECT_EQ(top(), 30 - page);
    SendMessage(list, WM_MOUSEWHEEL, MAKEWPARAM(0, -WHEEL_DELTA), 0);
    EXPECT_EQ(top(), 30 - page) << "the last row stays at the bottom";
    SendMessage(list, WM_MOUSEWHEEL, MAKEWPARAM(0, WHEEL_DELTA), 0);
    // One wheel notch moves three rows, so the top goes from 30 - page to 27 - page.
    EXPECT_EQ(top(), 27 - page);
    EXPECT_EQ(bar().nPos, top());
}
