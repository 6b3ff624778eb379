/*
 * Checks that a combo box's drop-down list is widened to fit its longest item, using a real combo
 * on a popup parent.
 */
#include "base/DialogDrawUtil.h"

#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class DialogDrawUtilTest : public CHeadlessDesktop {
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

}

TEST_F(DialogDrawUtilTest, ComboDropsAsWideAsItsWidestItem)
{
    CComboBox combo;
    ASSERT_TRUE(combo.Create(WS_CHILD | WS_VISIBLE | CBS_DROPDOWNLIST, CRect(10, 10, 60, 150), &m_parent, 6));
    int nBefore = combo.GetDroppedWidth();
    EXPECT_TRUE(FitComboDropWidth(&combo));
    // With no items there is nothing to measure, and the width stays as it was.
    EXPECT_EQ(combo.GetDroppedWidth(), nBefore);

    combo.AddString("short");
    combo.AddString("a much longer item than the box is wide");
    EXPECT_TRUE(FitComboDropWidth(&combo));
    CClientDC dc(&combo);
    // The text must be measured in the combo's own font, since a new DC starts with another one.
    // The old font goes back before the DC is destroyed.
    CFont* pOld = dc.SelectObject(combo.GetFont());
    int nText = dc.GetTextExtent("a much longer item than the box is wide").cx;
    dc.SelectObject(pOld);
    // Room for the vertical scroll bar is added to the text.
    EXPECT_GT(combo.GetDroppedWidth(), nText + ::GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_FALSE(FitComboDropWidth(nullptr));
    combo.DestroyWindow();
}
