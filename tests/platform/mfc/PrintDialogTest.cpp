/*
 * Runs the print and print setup dialogs without a person and checks the choices, device handles
 * and error codes that come back. A modal responder is called while a dialog or message box waits:
 * it returns true to answer the request itself through the result, or false to let the window
 * carry on, often after setting controls and sending OK or Cancel. The responder must be in place
 * before PrintDlg or DoModal, which don't return until the dialog ends. The caller owns the device
 * context and the two global handles, so the tests release them.
 */
#include "platform/mfc/CommDlgError.h"
#include "platform/mfc/PrintDialog.h"

#include "platform/controls/ButtonControl.h"
#include "platform/controls/ComboBoxControl.h"
#include "platform/gdi/DeviceContext.h"
#include "platform/mfc/MessageMap.h"
#include "platform/mfc/ModuleState.h"
#include "platform/user/GlobalMemory.h"
#include "platform/user/ModalResponder.h"
#include "platform/user/Window.h"
#include "tests/platform/mfc/ResourcePackTest.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Sets the dialog's controls as a person would, then presses OK.
struct CPrintChoices {
    // The defaults make a complete choice: this printer, a file and all pages.
    const char* printer = ZUL_PDF_PRINTER;
    const char* file = "/tmp/out.pdf";
    int range = rad1;
    // Zero leaves the dialog's own value alone, so a typed 0 can't be expressed here.
    UINT from = 0;
    UINT to = 0;
    UINT copies = 0;
};

// Works on the live dialog from within the responder. The messages are sent, not posted, so OK has
// been handled, with any message box it raised, by the time this returns.
void Choose(HWND hwnd, const CPrintChoices& choices)
{
    CWnd* dlg = CWnd::FromHandle(hwnd);
    // Starting at -1 searches the list from the top.
    dlg->SendDlgItemMessage(cmb4, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>(choices.printer));
    // Selecting by message doesn't make a combo box notify its parent, so the change is reported
    // by hand. It comes before the file name, which is then entered for the printer now chosen.
    dlg->SendMessage(WM_COMMAND, MAKEWPARAM(cmb4, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(hwnd, cmb4)));
    if (choices.file != nullptr)
        dlg->SetDlgItemText(edt4, choices.file);
    dlg->CheckRadioButton(rad1, rad3, choices.range);
    if (choices.from != 0)
        dlg->SetDlgItemInt(edt1, choices.from, FALSE);
    if (choices.to != 0)
        dlg->SetDlgItemInt(edt2, choices.to, FALSE);
    if (choices.copies != 0)
        dlg->SetDlgItemInt(edt3, choices.copies, FALSE);
    dlg->SendMessage(WM_COMMAND, IDOK, 0);
}

CString DefaultPrinter()
{
    char name[256] = {};
    // In and out: the buffer's size goes in and the length of the name comes back.
    DWORD size = sizeof(name);
    GetDefaultPrinter(name, &size);
    return CString(name);
}

class PrintDialogTest : public CHeadlessDesktop {
protected:
    // Clears the responder before the desktop goes, so that none carries over into the next test.
    void TearDown() override
    {
        ZulSetModalResponder(nullptr);
        CHeadlessDesktop::TearDown();
    }
};

TEST_F(PrintDialogTest, ReturnDefaultGivesTheDefaultPrinterWithoutAWindow)
{
    int asked = 0;
    // A window that did open would be counted and answered at once rather than leave the test
    // waiting.
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR*) { return ++asked > 0; });
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_RETURNDEFAULT | PD_RETURNDC;
    ASSERT_TRUE(PrintDlg(&pd));
    EXPECT_EQ(asked, 0);
    ASSERT_NE(pd.hDevNames, nullptr);
    ASSERT_NE(pd.hDC, nullptr);
    auto* names = static_cast<const DEVNAMES*>(GlobalLock(pd.hDevNames));
    // DEVNAMES stores its strings behind the record and gives their places as offsets from its
    // start.
    EXPECT_STREQ(reinterpret_cast<const char*>(names) + names->wDeviceOffset, DefaultPrinter().GetString());
    EXPECT_EQ(names->wDefault, DN_DEFAULTPRN);
    GlobalUnlock(pd.hDevNames);
    EXPECT_EQ(GetDeviceCaps(pd.hDC, TECHNOLOGY), DT_RASPRINTER);
    // PrintDlg hands these three over to the caller.
    DeleteDC(pd.hDC);
    GlobalFree(pd.hDevNames);
    GlobalFree(pd.hDevMode);

    // Defaults are only given into empty handles, as Windows does.
    CPrintDialog dlg(FALSE);
    EXPECT_TRUE(dlg.GetDefaults());
    EXPECT_EQ(dlg.GetDeviceName(), DefaultPrinter());
    EXPECT_EQ(dlg.GetDriverName(), CString("winspool"));
    ASSERT_NE(dlg.GetDevMode(), nullptr);
    EXPECT_EQ(dlg.GetDevMode()->dmOrientation, DMORIENT_PORTRAIT);
    // The first call filled hDevNames and hDevMode, so a second request for defaults is refused.
    EXPECT_FALSE(dlg.GetDefaults());
    EXPECT_EQ(CommDlgExtendedError(), DWORD(PDERR_RETDEFFAILURE));
    DeleteDC(dlg.m_pd.hDC);
    GlobalFree(dlg.m_pd.hDevNames);
    GlobalFree(dlg.m_pd.hDevMode);
}

TEST_F(PrintDialogTest, ChoicesOfTheDialogComeBackInThePrintDlgRecord)
{
    bool sawInitialState = false;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        // Returning false here leaves other requests to their normal course.
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        CWnd* dlg = CWnd::FromHandle(request.hwnd);
        // Read before Choose changes anything. The flags and page numbers given below must already
        // show: rad1 checked for PD_ALLPAGES, rad2 disabled by PD_NOSELECTION, 1 and 9 as the
        // range, and chx1 hidden by PD_HIDEPRINTTOFILE.
        sawInitialState = dlg->IsDlgButtonChecked(rad1) == BST_CHECKED && !::IsWindowEnabled(::GetDlgItem(request.hwnd, rad2))
            && dlg->GetDlgItemInt(edt1, nullptr, FALSE) == 1 && dlg->GetDlgItemInt(edt2, nullptr, FALSE) == 9
            && !::IsWindowVisible(::GetDlgItem(request.hwnd, chx1));
        CPrintChoices choices;
        choices.file = "/tmp/range.pdf";
        choices.range = rad3;
        choices.from = 2;
        choices.to = 3;
        choices.copies = 2;
        Choose(request.hwnd, choices);
        // OK has already been sent, so the responder has no result of its own to give.
        return false;
    });
    CPrintDialog dlg(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOSELECTION | PD_HIDEPRINTTOFILE);
    dlg.m_pd.nFromPage = 1;
    dlg.m_pd.nToPage = 9;
    dlg.m_pd.nMinPage = 1;
    dlg.m_pd.nMaxPage = 9;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(sawInitialState);
    EXPECT_TRUE(dlg.PrintRange());
    EXPECT_FALSE(dlg.PrintAll());
    EXPECT_EQ(dlg.GetFromPage(), 2);
    EXPECT_EQ(dlg.GetToPage(), 3);
    // With PD_USEDEVMODECOPIES the count travels in the DEVMODE, which is where GetCopies looks
    // for it.
    EXPECT_EQ(dlg.GetCopies(), 2);
    EXPECT_EQ(dlg.GetDeviceName(), CString(ZUL_PDF_PRINTER));
    // For the PDF printer, the file typed into edt4 comes back as the port.
    EXPECT_EQ(dlg.GetPortName(), CString("/tmp/range.pdf"));
    // No PD_RETURNDC is passed above; CPrintDialog adds it itself when its first argument is
    // FALSE.
    ASSERT_NE(dlg.GetPrinterDC(), nullptr);
    EXPECT_EQ(GetDeviceCaps(dlg.GetPrinterDC(), LOGPIXELSX), 300);
    DeleteDC(dlg.m_pd.hDC);
    GlobalFree(dlg.m_pd.hDevNames);
    GlobalFree(dlg.m_pd.hDevMode);
}

TEST_F(PrintDialogTest, ARangeOutsideThePagesIsRefusedAndTheDialogStays)
{
    int boxes = 0;
    int dialogs = 0;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR* result) {
        // This request arrives nested, while Choose is still sending OK to the dialog: page 12
        // lies beyond the limit of 9. Answering it lets that OK return with the dialog still open.
        if (request.kind == ZUL_MODAL_MESSAGEBOX) {
            ++boxes;
            *result = IDOK;
            return true;
        }
        // The dialog that stayed open asks again, so the second count is the same window, and
        // Cancel ends it.
        if (++dialogs == 1) {
            CPrintChoices choices;
            choices.range = rad3;
            choices.from = 4;
            choices.to = 12;
            Choose(request.hwnd, choices);
            return false;
        }
        CWnd::FromHandle(request.hwnd)->SendMessage(WM_COMMAND, IDCANCEL, 0);
        return false;
    });
    CPrintDialog dlg(FALSE, PD_ALLPAGES);
    dlg.m_pd.nMaxPage = 9;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(boxes, 1);
    EXPECT_EQ(dialogs, 2);
    // Zero tells a cancelled dialog from one that failed.
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(dlg.m_pd.hDC, nullptr);
    // The 4 typed before the refusal isn't written back.
    EXPECT_EQ(dlg.m_pd.nFromPage, 1);
    GlobalFree(dlg.m_pd.hDevNames);
    GlobalFree(dlg.m_pd.hDevMode);
}

TEST_F(PrintDialogTest, SetUpDialogTurnsThePaper)
{
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        CWnd* dlg = CWnd::FromHandle(request.hwnd);
        dlg->SendDlgItemMessage(cmb2, CB_SELECTSTRING, static_cast<WPARAM>(-1), reinterpret_cast<LPARAM>("Letter"));
        // In the setup dialog these radios choose the orientation, with rad2 as landscape; in the
        // print dialog rad1 to rad3 choose the range. That is why Choose isn't used here.
        dlg->CheckRadioButton(rad1, rad2, rad2);
        dlg->SendMessage(WM_COMMAND, IDOK, 0);
        return false;
    });
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_PRINTSETUP;
    ASSERT_TRUE(PrintDlg(&pd));
    // PD_RETURNDC wasn't asked for, so there is no device context to delete.
    EXPECT_EQ(pd.hDC, nullptr);
    auto* devMode = static_cast<const DEVMODE*>(GlobalLock(pd.hDevMode));
    ASSERT_NE(devMode, nullptr);
    EXPECT_EQ(devMode->dmOrientation, DMORIENT_LANDSCAPE);
    EXPECT_EQ(devMode->dmPaperSize, DMPAPER_LETTER);
    GlobalUnlock(pd.hDevMode);
    GlobalFree(pd.hDevNames);
    GlobalFree(pd.hDevMode);
}

TEST_F(PrintDialogTest, BadRequestsFailWithTheirCodes)
{
    // Cancels whatever opens. The "cancel" case depends on this, and a bad request that got as far
    // as a dialog would end with error 0 instead of its own code.
    CScopedModalResponder responder([](const CModalRequest&, INT_PTR* result) {
        *result = IDCANCEL;
        return true;
    });
    struct Case {
        const char* name;
        // Breaks one thing in a record that is otherwise valid.
        std::function<void(PRINTDLG&)> spoil;
        DWORD error;
    } cases[] = {
        {"size", [](PRINTDLG& pd) { pd.lStructSize = 12; }, CDERR_STRUCTSIZE},
        {"no instance", [](PRINTDLG& pd) { pd.Flags |= PD_ENABLEPRINTTEMPLATE; pd.lpPrintTemplateName = "X"; },
            CDERR_NOHINSTANCE},
        {"no template",
            [](PRINTDLG& pd) {
                pd.Flags |= PD_ENABLEPRINTTEMPLATE;
                // A real module is needed: with a null instance the case would end in
                // CDERR_NOHINSTANCE before any search for template 4242. The loop below frees the
                // module.
                pd.hInstance = reinterpret_cast<HINSTANCE>(LoadLibrary("muVersion"));
                pd.lpPrintTemplateName = MAKEINTRESOURCE(4242);
            },
            CDERR_FINDRESFAILURE},
        {"no hook", [](PRINTDLG& pd) { pd.Flags |= PD_ENABLEPRINTHOOK; }, CDERR_NOHOOK},
        {"cancel", [](PRINTDLG&) {}, 0},
    };
    for (const Case& c : cases) {
        PRINTDLG pd = {};
        pd.lStructSize = sizeof(pd);
        c.spoil(pd);
        // A leftover value that no case expects, so a match shows that PrintDlg set the code
        // itself, including the 0 after a cancel.
        ZulSetCommDlgError(0xBAD);
        EXPECT_FALSE(PrintDlg(&pd)) << c.name;
        EXPECT_EQ(CommDlgExtendedError(), c.error) << c.name;
        EXPECT_EQ(pd.hDC, nullptr) << c.name;
        if (pd.hInstance != nullptr)
            FreeLibrary(reinterpret_cast<HMODULE>(pd.hInstance));
        GlobalFree(pd.hDevNames);
        GlobalFree(pd.hDevMode);
    }
}

// A print template of the caller's own: the standard controls plus two orientation radios.
const char kTemplate[] = R"rc(8433 DIALOGEX 0, 0, 264, 160
STYLE DS_SETFONT | DS_MODALFRAME | WS_POPUP | WS_CAPTION
CAPTION "Print pages"
FONT 9, "Sans"
BEGIN
    COMBOBOX 1139, 60, 16, 188, 100, CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP
    EDITTEXT 1155, 60, 32, 188, 12, ES_AUTOHSCROLL
    AUTORADIOBUTTON "All", 1056, 16, 70, 100, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Selection", 1057, 16, 84, 100, 10
    AUTORADIOBUTTON "Pages", 1058, 16, 98, 100, 10
    EDITTEXT 1152, 44, 110, 28, 12, ES_NUMBER | WS_GROUP
    EDITTEXT 1153, 98, 110, 28, 12, ES_NUMBER
    AUTORADIOBUTTON "Portrait", 8431, 164, 70, 84, 10, WS_GROUP | WS_TABSTOP
    AUTORADIOBUTTON "Landscape", 8432, 164, 84, 84, 10
    DEFPUSHBUTTON "OK", IDOK, 148, 140, 50, 14
    PUSHBUTTON "Cancel", IDCANCEL, 206, 140, 50, 14
END
)rc";

// Adds an orientation choice to the print dialog by way of the two extra radios in kTemplate, 8431
// and 8432. The choice is kept in m_nOrientation and isn't written to the DEVMODE here.
class COrientationPrintDialog : public CPrintDialog {
public:
    COrientationPrintDialog() : CPrintDialog(FALSE, PD_ALLPAGES | PD_NOSELECTION) {}
    // Starts as portrait, so a 2 after DoModal shows that OnOK ran and found 8432 checked.
    int m_nOrientation = 1;
    bool m_bInitSawRange = false;

    BOOL OnInitDialog() override
    {
        // The base class sets up the standard controls, so rad1 can be checked for its state after
        // this call.
        CPrintDialog::OnInitDialog();
        m_bInitSawRange = IsDlgButtonChecked(rad1) == BST_CHECKED;
        CheckRadioButton(8431, 8432, 8432);
        return TRUE;
    }

protected:
    void OnOK() override
    {
        // Read before the base call, which ends the dialog; once DoModal has returned, the
        // controls are gone.
        m_nOrientation = IsDlgButtonChecked(8432) == BST_CHECKED ? 2 : 1;
        CPrintDialog::OnOK();
    }
};

class PrintTemplateTest : public CResourcePackTest {
protected:
    // The base fixture turns the template text into the module that the tests pass as hInstance.
    PrintTemplateTest() : CResourcePackTest(kTemplate) {}
    void TearDown() override
    {
        ZulSetModalResponder(nullptr);
        CResourcePackTest::TearDown();
    }
};

TEST_F(PrintTemplateTest, ACustomTemplateReplacesTheStandardOneAndItsControlsWork)
{
    CString caption;
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind != ZUL_MODAL_DIALOG)
            return false;
        caption = request.caption;
        // The default choices leave copies at 0, so edt3, which this template doesn't have, is
        // never written.
        Choose(request.hwnd, CPrintChoices());
        return false;
    });
    COrientationPrintDialog dlg;
    // Added after construction, because the constructor of COrientationPrintDialog passes fixed
    // flags.
    dlg.m_pd.Flags |= PD_ENABLEPRINTTEMPLATE;
    dlg.m_pd.hInstance = reinterpret_cast<HINSTANCE>(m_module);
    dlg.m_pd.lpPrintTemplateName = MAKEINTRESOURCE(8433);
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(caption, CString("Print pages"));
    EXPECT_TRUE(dlg.m_bInitSawRange);
    EXPECT_EQ(dlg.m_nOrientation, 2);
    EXPECT_TRUE(dlg.PrintAll());
    EXPECT_NE(dlg.GetPrinterDC(), nullptr);
    // The resource handle was only lent to the template.
    EXPECT_EQ(AfxGetResourceHandle(), reinterpret_cast<HINSTANCE>(m_module));
    DeleteDC(dlg.m_pd.hDC);
    GlobalFree(dlg.m_pd.hDevNames);
    GlobalFree(dlg.m_pd.hDevMode);
}

UINT_PTR CALLBACK CountingHook(HWND hwnd, UINT message, WPARAM, LPARAM lParam)
{
    if (message == WM_INITDIALOG) {
        auto* pd = reinterpret_cast<PRINTDLG*>(lParam);
        // lCustData comes through untouched from the caller's record and here holds the address of
        // its counter.
        ++*reinterpret_cast<int*>(pd->lCustData);
        // The dialog has set its controls up before the hook sees it.
        EXPECT_EQ(CWnd::FromHandle(hwnd)->GetDlgItemInt(edt1, nullptr, FALSE), 3u);
        return TRUE;
    }
    // Zero lets the dialog handle the message itself, so the Cancel sent by the responder still
    // takes effect.
    return 0;
}

TEST_F(PrintTemplateTest, TheHookSeesInitDialogWithTheRecord)
{
    CScopedModalResponder responder([&](const CModalRequest& request, INT_PTR*) {
        if (request.kind == ZUL_MODAL_DIALOG)
            CWnd::FromHandle(request.hwnd)->SendMessage(WM_COMMAND, IDCANCEL, 0);
        return false;
    });
    // A local is enough for the hook to write to, since PrintDlg returns after the dialog has
    // closed.
    int inits = 0;
    PRINTDLG pd = {};
    pd.lStructSize = sizeof(pd);
    pd.Flags = PD_ENABLEPRINTTEMPLATE | PD_ENABLEPRINTHOOK | PD_PAGENUMS;
    pd.hInstance = reinterpret_cast<HINSTANCE>(m_module);
    pd.lpPrintTemplateName = MAKEINTRESOURCE(8433);
    pd.lpfnPrintHook = CountingHook;
    pd.lCustData = reinterpret_cast<LPARAM>(&inits);
    // The hook expects this 3 in edt1. The range 3 to 4 lies within the limits 1 to 5.
    pd.nFromPage = 3;
    pd.nToPage = 4;
    pd.nMinPage = 1;
    pd.nMaxPage = 5;
    // False with error 0 means cancelled: the template was found and the hook accepted.
    EXPECT_FALSE(PrintDlg(&pd));
    EXPECT_EQ(CommDlgExtendedError(), 0u);
    EXPECT_EQ(inits, 1);
    GlobalFree(pd.hDevNames);
    GlobalFree(pd.hDevMode);
}

} // namespace
