/*
 * Runs the print dialog against the default printer, once hidden and once on the orientation
 * template. A modal responder plays the person: the hidden run must never reach it, the shown run
 * is driven through it by checking radio buttons and sending their click notices. The dialog
 * object outlives its window, so the choices are read from it after DoModal.
 */
#include "pages/dialogs/MUPrintDialog.h"

#include "platform/mfc/CommonDialogIds.h"
#include "platform/user/ModalResponder.h"
#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

namespace {

class MUPrintDialogTest : public CLanguagePackDesktop {
protected:
    // The dialog on the orientation template, its printer's paper turned as given.
    void Prepare(CMUPrintDialog& dlg, short nPaper)
    {
        dlg.m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
        dlg.m_pd.hInstance = AfxGetResourceHandle();
        dlg.m_pd.lpPrintTemplateName = MAKEINTRESOURCE(MUPRINTDIALOG_IDD);
        // GetDefaults supplies the hDevMode locked below; the orientation written there is what
        // the dialog opens with.
        ASSERT_TRUE(dlg.GetDefaults());
        auto* pMode = static_cast<LPDEVMODE>(::GlobalLock(dlg.m_pd.hDevMode));
        ASSERT_NE(pMode, nullptr);
        pMode->dmOrientation = nPaper;
        ::GlobalUnlock(dlg.m_pd.hDevMode);
    }
    static BOOL IsEnabled(HWND hDlg, int nID) { return ::IsWindowEnabled(::GetDlgItem(hDlg, nID)); }
    static void Click(HWND hDlg, int nID)
    {
        ::SendMessage(hDlg, WM_COMMAND, MAKEWPARAM(nID, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(hDlg, nID)));
    }
};

} // namespace

TEST_F(MUPrintDialogTest, AHiddenDialogTakesTheDefaultPrinterWithoutAWindow)
{
    int nAsked = 0;
    // A window that did appear would be counted and cancelled, failing both checks below.
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* pResult) {
        ++nAsked;
        *pResult = IDCANCEL;
        return true;
    });
    CMUPrintDialog dlg(FALSE, FALSE, PD_ALLPAGES, NULL);
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nAsked, 0);
    ASSERT_NE(dlg.m_pd.hDC, nullptr);
    EXPECT_EQ(::GetDeviceCaps(dlg.m_pd.hDC, TECHNOLOGY), DT_RASPRINTER);
}

TEST_F(MUPrintDialogTest, LandscapePaperOpensLandscapeAndTheSelectionMayLockTheOrientation)
{
    CMUPrintDialog dlg(FALSE, TRUE, PD_ALLPAGES, NULL);
    Prepare(dlg, DMORIENT_LANDSCAPE);
    dlg.m_bEnableAll = FALSE;
    dlg.m_bOrientationForSelection = FALSE;
    int nShown = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* pResult) {
        if (request.kind != ZUL_MODAL_DIALOG) {
            ADD_FAILURE() << request.text.GetString();
            *pResult = IDOK;
            return true;
        }
        ++nShown;
        HWND hDlg = request.hwnd;
        CWnd* pDlg = CWnd::FromHandle(hDlg);
        EXPECT_EQ(pDlg->IsDlgButtonChecked(MUPRINTDIALOG_LANDSCAPE), static_cast<UINT>(BST_CHECKED));
        // The numbers are those of DEVMODE: 2 is landscape, 1 is portrait.
        EXPECT_EQ(dlg.m_nOrientation, 2);
        EXPECT_FALSE(IsEnabled(hDlg, rad1));
        // CheckRadioButton moves the mark without notifying the dialog, so the click notice is
        // sent separately.
        pDlg->CheckRadioButton(MUPRINTDIALOG_PORTRAIT, MUPRINTDIALOG_LANDSCAPE, MUPRINTDIALOG_PORTRAIT);
        Click(hDlg, MUPRINTDIALOG_PORTRAIT);
        pDlg->CheckRadioButton(rad1, rad3, rad2);
        Click(hDlg, rad2);
        // With m_bOrientationForSelection off, choosing rad2 locks both orientation buttons and
        // rad3 frees them again.
        EXPECT_FALSE(IsEnabled(hDlg, MUPRINTDIALOG_PORTRAIT));
        EXPECT_FALSE(IsEnabled(hDlg, MUPRINTDIALOG_LANDSCAPE));
        pDlg->CheckRadioButton(rad1, rad3, rad3);
        Click(hDlg, rad3);
        EXPECT_TRUE(IsEnabled(hDlg, MUPRINTDIALOG_PORTRAIT));
        pDlg->CheckRadioButton(rad1, rad3, rad2);
        // The default printer writes a file.
        pDlg->SetDlgItemText(edt4, "/tmp/zul-print.pdf");
        ::SendMessage(hDlg, WM_COMMAND, IDOK, 0);
        // If OK is refused the dialog is cancelled, so the test fails on the result instead of
        // staying in the modal loop.
        if (::IsWindow(hDlg))
            ::SendMessage(hDlg, WM_COMMAND, IDCANCEL, 0);
        return false;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(nShown, 1);
    EXPECT_TRUE(dlg.PrintSelection());
    // Portrait, picked in the dialog, has replaced the landscape it opened with.
    EXPECT_EQ(dlg.m_nOrientation, 1);
}
