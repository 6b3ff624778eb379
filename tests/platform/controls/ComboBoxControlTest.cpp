/*
 * Drives combo boxes with Win32 messages and simulated mouse and key input, then checks their
 * selection, window geometry and the notifications they send. A test creates a combo as a child of
 * the fixture's parent window, whose procedure records what arrives. Codes(8) then picks out that
 * combo's codes in order. Simulated input takes effect once PumpUntilIdle has run, while
 * SendMessage calls act before they return. Clearing m_notices between steps lets a test compare a
 * whole sequence instead of searching a growing one.
 */
#include "ControlParent.h"

#include "platform/controls/ComboBoxControl.h"
#include "platform/controls/ListBoxControl.h"
#include "platform/test/desktop/WindowText.h"
#include "platform/user/Input.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class ComboBoxControlTest : public CControlParentTest {
protected:
    // Makes a combo with id 8 and three items, 150 wide and 190 high as requested. Notices from
    // creation and filling are dropped after the pump, so a test's first Codes(8) starts empty.
    HWND Combo(DWORD style)
    {
        HWND combo = Control("ComboBox", "", style | WS_VSCROLL, {10, 10, 160, 200}, 8);
        for (const char* item : {"2330 台積電", "2317 鴻海", "2454 聯發科"})
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item));
        PumpUntilIdle();
        m_notices.clear();
        return combo;
    }
    // Looks among the top-level windows by class name alone and ignores COMBO, so the result is
    // clear only while a single combo with a popup list exists.
    static HWND DroppedList(HWND combo) { return FindWindowEx(nullptr, nullptr, "ComboLBox", nullptr); }
    void ClickItem(HWND list, int index)
    {
        // The item's rectangle is in the list's client coordinates, so the click goes to its
        // vertical middle, 5 pixels in from the left.
        RECT rc = {};
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&rc));
        Click(list, 5, (rc.top + rc.bottom) / 2);
        PumpUntilIdle();
    }
};

TEST_F(ComboBoxControlTest, PickingFromTheDroppedListNotifiesInWin32Order)
{
    HWND combo = Combo(CBS_DROPDOWNLIST);
    RECT window;
    GetWindowRect(combo, &window);
    // The requested height of 190 includes the room for the dropped list. The closed window
    // shrinks to its field.
    EXPECT_LT(window.bottom - window.top, 40);
    Click(combo, 20, 5);
    PumpUntilIdle();
    EXPECT_TRUE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    HWND list = DroppedList(combo);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    ClickItem(list, 1);
    // The click on the field brings the focus first, then the drop. On the pick, the list is
    // accepted and closed before CBN_SELCHANGE goes out.
    EXPECT_EQ(Codes(8), (std::vector<UINT> {CBN_SETFOCUS, CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP, CBN_SELCHANGE}));
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
    EXPECT_FALSE(IsWindowVisible(list));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(zultest::WindowText(combo), "2317 鴻海");

    // Choosing the same item again changes nothing.
    m_notices.clear();
    // The combo already has the focus and item 1, so neither CBN_SETFOCUS nor CBN_SELCHANGE is
    // expected this time.
    Click(combo, 20, 5);
    PumpUntilIdle();
    ClickItem(list, 1);
    EXPECT_EQ(Codes(8), (std::vector<UINT> {CBN_DROPDOWN, CBN_SELENDOK, CBN_CLOSEUP}));
}

TEST_F(ComboBoxControlTest, EscapeAndClicksOutsideCancelTheChoice)
{
    HWND combo = Combo(CBS_DROPDOWNLIST);
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    // A selection set by message is not reported to the parent.
    EXPECT_TRUE(Codes(8).empty());
    SetFocus(combo);
    // F4 drops the list and Down moves the choice from 0 to 1 at once, even before it is accepted.
    // Escape must then bring back 0, the choice held when the list opened.
    PressKey(combo, VK_F4);
    PressKey(combo, VK_DOWN);
    PumpUntilIdle();
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 1);
    PressKey(combo, VK_ESCAPE);
    PumpUntilIdle();
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    std::vector<UINT> codes = Codes(8);
    // Guards the end() - 2 below. Only the last two codes are compared, because focus, drop and
    // selection codes come before them.
    ASSERT_GE(codes.size(), 2u);
    EXPECT_EQ(std::vector<UINT>(codes.end() - 2, codes.end()), (std::vector<UINT> {CBN_SELENDCANCEL, CBN_CLOSEUP}));

    m_notices.clear();
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    // The point lies inside the 400 by 300 parent but outside the combo, which counts as
    // cancelling.
    Click(m_parent, 300, 250);
    PumpUntilIdle();
    EXPECT_EQ(Codes(8), (std::vector<UINT> {CBN_DROPDOWN, CBN_SELENDCANCEL, CBN_CLOSEUP}));
    EXPECT_FALSE(SendMessage(combo, CB_GETDROPPEDSTATE, 0, 0));
}

TEST_F(ComboBoxControlTest, TheTemplatesScrollBarIsTheListsNotTheFields)
{
    HWND combo = Combo(CBS_DROPDOWNLIST);
    EXPECT_EQ(GetWindowLongPtr(combo, GWL_STYLE) & WS_VSCROLL, 0);
    RECT window = {}, client = {};
    GetWindowRect(combo, &window);
    GetClientRect(combo, &client);
    // The window is 150 wide, so the client area must exceed 142. That leaves room for thin
    // borders and none for a scroll bar.
    EXPECT_GT(client.right, (window.right - window.left) - 8) << "no scroll bar takes the field's width";
    // The list is found without being dropped first: it exists, hidden, while the combo is closed.
    EXPECT_NE(GetWindowLongPtr(DroppedList(combo), GWL_STYLE) & WS_VSCROLL, 0);
}

// The dropped list shows the choice at its top, but never scrolls past its
// last row: a choice near the end leaves the list full.
TEST_F(ComboBoxControlTest, TheDroppedListStartsAtTheChoiceWithoutPassingItsEnd)
{
    HWND combo = Control("ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL, {10, 10, 160, 200}, 8);
    for (int i = 0; i < 30; ++i)
        SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(1000 + i).c_str()));
    // With 30 items, 3 has plenty of rows after it and can stand at the top. 28 has just one after
    // it, so the list must start earlier to stay full.
    for (int nChoice : {3, 28}) {
        SCOPED_TRACE(nChoice);
        SendMessage(combo, CB_SETCURSEL, static_cast<WPARAM>(nChoice), 0);
        SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
        PumpUntilIdle();
        HWND list = DroppedList(combo);
        RECT client = {}, last = {}, first = {};
        GetClientRect(list, &client);
        const int top = static_cast<int>(SendMessage(list, LB_GETTOPINDEX, 0, 0));
        SendMessage(list, LB_GETITEMRECT, 29, reinterpret_cast<LPARAM>(&last));
        SendMessage(list, LB_GETITEMRECT, static_cast<WPARAM>(nChoice), reinterpret_cast<LPARAM>(&first));
        // Item 29 is the last of the 30, and its rectangle serves as the measure of one row.
        const int row = last.bottom - last.top;
        EXPECT_GE(first.top, 0);
        // FIRST is the rectangle of the choice, not of the top row. The extra row allows for a
        // choice that is partly cut off at the bottom.
        EXPECT_LT(first.bottom, client.bottom + row);
        if (nChoice == 3) {
            EXPECT_EQ(top, 3);
        } else {
            EXPECT_LT(top, nChoice);
            // Together these two checks pin the last row to the bottom edge, with a gap smaller
            // than one row.
            EXPECT_LE(last.bottom, client.bottom);
            EXPECT_GT(last.bottom, client.bottom - row) << "no blank row below the last";
        }
        // Closes the list so that the next choice is shown by a fresh drop.
        SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
    }
}

// A combo made no higher than its field still drops eight rows, or all it has.
TEST_F(ComboBoxControlTest, ALowComboDropsEightRowsOrAll)
{
    // A minimum of 0 means CB_SETMINVISIBLE is not sent and the default of 8 applies. So 3 items
    // show 3 rows, 20 show 8, and 20 with a minimum of 12 show 12.
    struct {
        int nItems;
        int nMinVisible;
        int nRowsShown;
    } const cases[] = {{3, 0, 3}, {20, 0, 8}, {20, 12, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.nItems);
        // Only 14 pixels high, so the number of rows cannot come from the requested height.
        HWND combo = Control("ComboBox", "", CBS_DROPDOWNLIST | WS_VSCROLL, {10, 10, 160, 24}, 8);
        for (int i = 0; i < c.nItems; ++i)
            SendMessage(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(std::to_string(1000 + i).c_str()));
        if (c.nMinVisible != 0) {
            EXPECT_TRUE(SendMessage(combo, CB_SETMINVISIBLE, static_cast<WPARAM>(c.nMinVisible), 0));
        }
        EXPECT_EQ(SendMessage(combo, CB_GETMINVISIBLE, 0, 0), c.nMinVisible != 0 ? c.nMinVisible : 8);
        SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
        PumpUntilIdle();
        HWND list = DroppedList(combo);
        RECT client = {};
        GetClientRect(list, &client);
        const int row = static_cast<int>(SendMessage(list, LB_GETITEMHEIGHT, 0, 0));
        ASSERT_GT(row, 0);
        // Integer division drops any part row: a client area of 8 rows and a few pixels still
        // counts as 8.
        EXPECT_EQ(client.bottom / row, c.nRowsShown);
        SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
        // The next case looks its list up by class name, so this combo's list must be gone by
        // then.
        DestroyWindow(combo);
    }
}

TEST_F(ComboBoxControlTest, ArrowsOnAClosedListChangeTheSelection)
{
    HWND combo = Combo(CBS_DROPDOWNLIST);
    SetFocus(combo);
    m_notices.clear();
    // Nothing is selected at first, so Down gives 0, Down gives 1 and Up returns to 0: three
    // changes, with no drop in between.
    PressKey(combo, VK_DOWN);
    PressKey(combo, VK_DOWN);
    PressKey(combo, VK_UP);
    PumpUntilIdle();
    EXPECT_EQ(Codes(8), (std::vector<UINT> {CBN_SELCHANGE, CBN_SELCHANGE, CBN_SELCHANGE}));
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(zultest::WindowText(combo), "2330 台積電");
}

TEST_F(ComboBoxControlTest, DropDownEditTypesAndSelectsText)
{
    HWND combo = Combo(CBS_DROPDOWN);
    HWND edit = GetDlgItem(combo, ZUL_COMBO_EDIT_ID);
    ASSERT_NE(edit, nullptr);
    SetFocus(combo);
    // The combo hands the focus on to its edit child.
    EXPECT_EQ(GetFocus(), edit);
    m_notices.clear();
    TypeText(edit, "23");
    PumpUntilIdle();
    EXPECT_EQ(zultest::WindowText(combo), "23");
    // Each typed character sends its own update and change pair.
    EXPECT_EQ(Codes(8), (std::vector<UINT> {CBN_EDITUPDATE, CBN_EDITCHANGE, CBN_EDITUPDATE, CBN_EDITCHANGE}));
    m_notices.clear();
    SendMessage(combo, CB_SETCURSEL, 2, 0);
    EXPECT_EQ(zultest::WindowText(combo), "2454 聯發科");
    // Choosing an item by message rewrites the edit text without telling the parent.
    EXPECT_TRUE(Codes(8).empty());
    // The limit counts characters, not bytes: of the three typed, two stay.
    SendMessage(combo, CB_LIMITTEXT, 2, 0);
    SetWindowText(combo, "");
    TypeText(edit, "台積電");
    PumpUntilIdle();
    EXPECT_EQ(zultest::WindowText(combo), "台積");
}

TEST_F(ComboBoxControlTest, SimpleComboKeepsItsListShown)
{
    HWND combo = Combo(CBS_SIMPLE);
    // In a simple combo the list is a child with its own id, not a top-level popup, so DroppedList
    // is not used here.
    HWND list = GetDlgItem(combo, ZUL_COMBO_LIST_ID);
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(IsWindowVisible(list));
    RECT rc = {};
    SendMessage(list, LB_GETITEMRECT, 2, reinterpret_cast<LPARAM>(&rc));
    Click(list, 5, (rc.top + rc.bottom) / 2);
    PumpUntilIdle();
    EXPECT_EQ(SendMessage(combo, CB_GETCURSEL, 0, 0), 2);
    std::vector<UINT> codes = Codes(8);
    // The click may bring focus codes too, so the test looks for single codes instead of a full
    // sequence.
    EXPECT_NE(std::find(codes.begin(), codes.end(), static_cast<UINT>(CBN_SELCHANGE)), codes.end());
    EXPECT_EQ(std::find(codes.begin(), codes.end(), static_cast<UINT>(CBN_DROPDOWN)), codes.end());
    EXPECT_EQ(zultest::WindowText(combo), "2454 聯發科");
}

TEST_F(ComboBoxControlTest, OwnerDrawHeightsAndDroppedWidth)
{
    // Must be set before the combo exists, because the field's WM_MEASUREITEM arrives during
    // creation.
    m_measureHeight = 16;
    HWND combo = Control("ComboBox", "", CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE, {10, 10, 110, 200}, 8);
    ASSERT_FALSE(m_measured.empty());
    EXPECT_EQ(m_measured[0].CtlType, static_cast<UINT>(ODT_COMBOBOX));
    // An itemID of -1 stands for the selection field, not for a list item.
    EXPECT_EQ(m_measured[0].itemID, static_cast<UINT>(-1));
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, static_cast<WPARAM>(-1), 0), 16);
    // Without CBS_HASSTRINGS the 4 is the item's data, not a string pointer. The parent adds it to
    // its base height, so the item measures 16 + 4 = 20.
    SendMessage(combo, CB_ADDSTRING, 0, 4);
    EXPECT_EQ(SendMessage(combo, CB_GETITEMHEIGHT, 0, 0), 20);
    EXPECT_EQ(SendMessage(combo, CB_SETITEMHEIGHT, static_cast<WPARAM>(-1), 24), CB_OKAY);
    RECT window;
    GetWindowRect(combo, &window);
    // The 24 pixel field plus 6 pixels of frame.
    EXPECT_EQ(window.bottom - window.top, 30);

    // Until it is set, the dropped width is the combo's own: 110 - 10 = 100.
    EXPECT_EQ(SendMessage(combo, CB_GETDROPPEDWIDTH, 0, 0), 100);
    EXPECT_EQ(SendMessage(combo, CB_SETDROPPEDWIDTH, 250, 0), 250);
    m_drawn.clear();
    SendMessage(combo, CB_SETCURSEL, 0, 0);
    SendMessage(combo, CB_SHOWDROPDOWN, TRUE, 0);
    PumpUntilIdle();
    RECT list;
    GetWindowRect(DroppedList(combo), &list);
    EXPECT_EQ(list.right - list.left, 250);
    // The selection field and the list item are both the parent's to draw.
    bool field = false;
    bool item = false;
    for (const DRAWITEMSTRUCT& dis : m_drawn) {
        // The parent sees the combo as the sender even for rows drawn in the list.
        // ODS_COMBOBOXEDIT is what tells the field apart.
        EXPECT_EQ(dis.hwndItem, combo);
        field = field || (dis.itemState & ODS_COMBOBOXEDIT) != 0;
        item = item || (dis.itemState & ODS_COMBOBOXEDIT) == 0;
    }
    EXPECT_TRUE(field);
    EXPECT_TRUE(item);
    SendMessage(combo, CB_SHOWDROPDOWN, FALSE, 0);
}

} // namespace
