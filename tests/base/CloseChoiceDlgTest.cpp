/*
 * Drives the close choice dialog through four rounds of pressing a radio button and ending with OK
 * or Cancel, and compares the result of DoModal and GetChoice with a table.
 */
#include "base/CloseChoiceDlg.h"

#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {
class CloseChoiceDlgTest : public CLanguagePackDesktop {};
} // namespace

// This window only is checked first; the radio pressed is the choice, and
// Cancel ends without one.
TEST_F(CloseChoiceDlgTest, TheCheckedRadioIsTheChoice)
{
    // An nPress of 0 presses nothing and the choice is 0. In the last row GetChoice still gives 1
    // after a cancel, so only the result of DoModal tells that the dialog was cancelled.
    struct {
        int nPress;
        UINT nEnd;
        int nChoice;
    } const cases[] = {{0, IDOK, 0}, {IDC_CLOSE_ALL, IDOK, 1}, {IDC_CLOSE_THIS_ONLY, IDOK, 0}, {IDC_CLOSE_ALL, IDCANCEL, 1}};
    for (const auto& c : cases) {
        CCloseChoiceDlg dlg(nullptr);
        BOOL bFirstChecked = FALSE;
        CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
            // Read before any press, so it shows the state the dialog opens with.
            bFirstChecked = ::SendMessage(::GetDlgItem(request.hwnd, IDC_CLOSE_THIS_ONLY), BM_GETCHECK, 0, 0) == BST_CHECKED;
            if (c.nPress != 0)
                ::SendMessage(::GetDlgItem(request.hwnd, c.nPress), BM_CLICK, 0, 0);
            ::SendMessage(request.hwnd, WM_COMMAND, c.nEnd, 0);
            return false;
        });
        EXPECT_EQ(dlg.DoModal(), static_cast<INT_PTR>(c.nEnd));
        EXPECT_TRUE(bFirstChecked);
        EXPECT_EQ(dlg.GetChoice(), c.nChoice) << c.nPress;
    }
}
