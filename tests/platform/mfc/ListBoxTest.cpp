#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/Edit.h"
#include "platform/mfc/ListBox.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Owner-drawn controls as the Parts write them: the control class draws and
// measures itself from what its parent reflects back to it.
class CTallListBox : public CListBox {
public:
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override
    {
        lpMeasureItemStruct->itemHeight = 21;
        ++m_measured;
    }
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { m_drawn.push_back(lpDrawItemStruct->itemID); }

    int m_measured = 0;
    std::vector<UINT> m_drawn;
};

class CFlatButton : public CButton {
public:
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override { m_states.push_back(lpDrawItemStruct->itemState); }
    std::vector<UINT> m_states;
};

class ListBoxTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "parent", WS_POPUP | WS_VISIBLE, 0, 0, 300, 200, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        CHeadlessDesktop::TearDown();
    }
    CWnd m_parent;
};

TEST_F(ListBoxTest, OwnerDrawListMeasuresAndDrawsThroughReflection)
{
    CTallListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_OWNERDRAWFIXED, CRect(10, 10, 150, 150), &m_parent, 5));
    EXPECT_EQ(list.m_measured, 1);
    EXPECT_EQ(list.AddString(reinterpret_cast<LPCTSTR>(7)), 0);
    EXPECT_EQ(list.AddString(reinterpret_cast<LPCTSTR>(8)), 1);
    EXPECT_EQ(list.GetItemHeight(0), 21);
    PumpUntilIdle();
    EXPECT_EQ(list.m_drawn, (std::vector<UINT> {0, 1}));
    list.DeleteString(0);
    EXPECT_EQ(list.GetItemData(0), 8u);
    list.DestroyWindow();
}

TEST_F(ListBoxTest, WrappersReadTheirControls)
{
    CListBox list;
    ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | LBS_SORT, CRect(10, 10, 150, 100), &m_parent, 5));
    list.AddString("鴻海");
    list.AddString("Acer");
    CString text;
    list.GetText(1, text);
    EXPECT_STREQ(text, "鴻海");
    list.GetText(9, text);
    EXPECT_TRUE(text.IsEmpty());

    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 110, 150, 250), &m_parent, 6));
    combo.AddString("台積電");
    combo.SetCurSel(0);
    combo.GetLBText(combo.GetCurSel(), text);
    EXPECT_STREQ(text, "台積電");

    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL, CRect(160, 10, 290, 34), &m_parent, 7));
    edit.SetWindowText("聯發科");
    edit.SetSel(1, 3);
    int start = 0;
    int end = 0;
    edit.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 3);
    edit.ReplaceSel("電");
    edit.GetWindowText(text);
    EXPECT_STREQ(text, "聯電");
}

TEST_F(ListBoxTest, OwnerDrawButtonDrawsItselfAndSubclassedCheckBoxAnswers)
{
    CFlatButton flat;
    ASSERT_TRUE(flat.Create("", WS_CHILD | WS_VISIBLE | BS_OWNERDRAW, CRect(10, 10, 90, 40), &m_parent, 8));
    PumpUntilIdle();
    ASSERT_FALSE(flat.m_states.empty());

    HWND raw = CreateWindowEx(0, "Button", "check", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 10, 50, 100, 20,
        m_parent.m_hWnd, reinterpret_cast<HMENU>(9), nullptr, nullptr);
    ASSERT_NE(raw, nullptr);
    CButton check;
    ASSERT_TRUE(check.SubclassDlgItem(9, &m_parent));
    check.SetCheck(BST_CHECKED);
    EXPECT_EQ(check.GetCheck(), BST_CHECKED);
    EXPECT_EQ(check.GetButtonStyle() & BS_TYPEMASK, static_cast<UINT>(BS_AUTOCHECKBOX));
    check.SendMessage(BM_CLICK);
    EXPECT_EQ(check.GetCheck(), BST_UNCHECKED);
    check.DestroyWindow();
    flat.DestroyWindow();
}

} // namespace
