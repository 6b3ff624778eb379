// The bar settings dialog's add and remove buttons show their pictures of
// the shared list-button strip.
#include "panes/reports/MatchReportAccountEditor.h"
#include "panes/reports/MatchReportBarDlg.h"

#include "platform/test/desktop/DialogRun.h"
#include "platform/user/WindowTable.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

class MatchReportBarDlgTest : public CLanguagePackDesktop {
protected:
    // Compares the pixels of the client area exactly and stops at the first match; an empty area
    // gives false.
    static bool Shows(HWND hButton, COLORREF crPicture)
    {
        CRect rect;
        ::GetClientRect(hButton, &rect);
        for (int y = 0; y < rect.bottom; ++y)
            for (int x = 0; x < rect.right; ++x)
                if (ZulWindowPixel(hButton, x, y) == crPicture)
                    return true;
        return false;
    }

    zultest::CDialogRun m_run;
};

} // namespace

TEST_F(MatchReportBarDlgTest, TheAccountButtonsShowTheirPictures)
{
    CMatchReportBarDlg dlg(nullptr);
    // Results are carried out of the callback because the buttons exist only while the dialog
    // runs; the IDCANCEL at its end lets DoModal return.
    bool bAddShown = false;
    bool bRemoveIsPicture = false;
    m_run.Run([&] { return dlg.DoModal(); }, [&](HWND hDlg) {
        HWND hAdd = ::GetDlgItem(hDlg, MATCHREPORT_ADD_BUTTON);
        HWND hRemove = ::GetDlgItem(hDlg, MATCHREPORT_REMOVE_BUTTON);
        // FromHandlePermanent gives the object attached to the handle, or null, so the cast proves
        // that the dialog put its own button class on the control.
        EXPECT_NE(dynamic_cast<CMUIconButton*>(CWnd::FromHandlePermanent(hAdd)), nullptr);
        // The new-item picture's navy outline.
        bAddShown = Shows(hAdd, RGB(0, 0, 128));
        // The class alone is checked here, not a pixel.
        bRemoveIsPicture = dynamic_cast<CMUIconButton*>(CWnd::FromHandlePermanent(hRemove)) != nullptr;
        ::SendMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
    });
    EXPECT_TRUE(bAddShown);
    EXPECT_TRUE(bRemoveIsPicture);
}
