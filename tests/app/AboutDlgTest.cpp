/*
 * Opens the about dialog modally and inspects its texts from inside the modal loop. The responder
 * does the checks while the window exists and then ends the dialog with IDOK, which DoModal must
 * return.
 */
#include "base/AboutDlg.h"

#include "app/MucMgr.h"
#include "app/muApp.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

class AboutDlgTest : public CLanguagePackDesktop {};

} // namespace

// The template's patterns take the application's texts; the notice is the
// resource text and shows unselected.
TEST_F(AboutDlgTest, ThePatternsTakeTheApplicationsTexts)
{
    CmuApp app;
    CAboutDlg dlg;
    // The responder has to be in place before DoModal, which does not return until the dialog is
    // ended.
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        CString strText;
        dlg.GetWindowText(strText);
        // A "%s" still in the text would mean that a pattern was shown without being filled in.
        EXPECT_EQ(strText.Find("%s"), -1);
        EXPECT_NE(strText.Find(LoadResString(57344)), -1);
        dlg.GetDlgItemText(1141, strText);
        EXPECT_EQ(strText.Find("%s"), -1);
        EXPECT_NE(strText.Find(LoadResString(57344)), -1);
        dlg.GetDlgItemText(1142, strText);
        EXPECT_EQ(strText.Find("%s"), -1);
        dlg.GetDlgItemText(1121, strText);
        EXPECT_EQ(strText, LoadResString(43786));
        // EM_GETSEL writes both ends of the selection; equal ends mean that nothing is selected.
        DWORD dwStart = 0;
        DWORD dwEnd = 0;
        dlg.SendDlgItemMessage(1121, EM_GETSEL, reinterpret_cast<WPARAM>(&dwStart), reinterpret_cast<LPARAM>(&dwEnd));
        EXPECT_EQ(dwStart, dwEnd);
        SaveWindowPng(request.hwnd, "util/about");
        ::SendMessage(request.hwnd, WM_COMMAND, IDOK, 0);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
}
