/*
 * Checks that the combo box selects an entry only by its whole text and that it reports the text
 * area of its closed box, without the drop-down button.
 */
#include "outside/muUI/MUCustomizeComboBox.h"

#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/SystemMetrics.h"

#include <gtest/gtest.h>

namespace {

class MUCustomizeComboBoxTest : public CHeadlessDesktop {};

} // namespace

TEST_F(MUCustomizeComboBoxTest, SelectsByWholeTextAndGivesItsTextArea)
{
    HWND hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 200, 200);
    CMUCustomizeComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | WS_VSCROLL | CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS,
        CRect(0, 0, 150, 120), CWnd::FromHandle(hParent), 1243));
    // "Watch list" comes before "Watch" on purpose: a search by prefix would stop at index 0,
    // while a match of the whole text gives 1. Without CBS_SORT the indexes follow the order of
    // adding.
    for (const char* name : {"Watch list", "Watch", "Electronics"})
        combo.AddString(name);
    EXPECT_EQ(combo.SetCurSelString("Watch"), 1);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.SetCurSelString("watch lis"), CB_ERR);
    EXPECT_EQ(combo.GetCurSel(), 1) << "no match changes nothing";
    EXPECT_EQ(combo.SetCurSelString("Electronics"), 2);

    CRect client;
    combo.GetClientRect(&client);
    // The area is inset by 2 on each side and ends before the button, which is as wide as a
    // vertical scroll bar.
    CRect text = combo.GetComboRect();
    EXPECT_EQ(text.left, client.left + 2);
    EXPECT_EQ(text.right, client.right - ::GetSystemMetrics(SM_CXVSCROLL) - 2);
    EXPECT_LT(text.bottom, 120) << "the closed box, not the list";
    combo.DestroyWindow();
    DestroyWindow(hParent);
}
