// A decimal spin button writes its value into its buddy without trailing
// zeros, keeps it in its range, steps by its delta and reads what the buddy
// holds, typed values included.
#include "outside/muTrade/NumSpinCtrl.h"

#include "platform/mfc.h"
#include "platform/mfc/Edit.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

namespace {

class NumSpinCtrlTest : public CHeadlessDesktop {};

TEST_F(NumSpinCtrlTest, TheBuddyShowsTheValueInTheRangeAndTheArrowsStepIt)
{
    // A window of the class library's, which reflects its children's notices.
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 200, 100), nullptr, 0));
    CWnd* pParent = &parent;
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 60, 30), pParent, 1121));
    CNumSpinCtrl spin;
    ASSERT_TRUE(spin.Create(WS_CHILD | WS_VISIBLE, CRect(60, 10, 75, 30), pParent, 1222));
    spin.SetBuddy(&edit);
    spin.SetRangeAndDelta(0.5, 20, 0.5);
    struct Case {
        double dSet;
        const char* pszShown;
    };
    for (const Case& c : {Case {2, "2"}, Case {2.5, "2.5"}, Case {25, "20"}, Case {0, "0.5"}}) {
        spin.SetPos(c.dSet);
        CString strText;
        edit.GetWindowText(strText);
        EXPECT_EQ(strText, c.pszShown) << c.dSet;
    }
    edit.SetWindowText("3.2");
    EXPECT_DOUBLE_EQ(spin.GetPos(), 3.2);
    // The arrows go to the next step either way.
    NMUPDOWN change = {};
    change.hdr.hwndFrom = spin.GetSafeHwnd();
    change.hdr.idFrom = 1222;
    change.hdr.code = UDN_DELTAPOS;
    change.iDelta = 1;
    parent.SendMessage(WM_NOTIFY, 1222, reinterpret_cast<LPARAM>(&change));
    EXPECT_DOUBLE_EQ(spin.GetPos(), 3.5);
    change.iDelta = -1;
    parent.SendMessage(WM_NOTIFY, 1222, reinterpret_cast<LPARAM>(&change));
    parent.SendMessage(WM_NOTIFY, 1222, reinterpret_cast<LPARAM>(&change));
    EXPECT_DOUBLE_EQ(spin.GetPos(), 2.5);
    EXPECT_EQ(CNumSpinCtrl::FormatValue(-0.0), "0");
    parent.DestroyWindow();
}

} // namespace
