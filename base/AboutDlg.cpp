/*
 * Fills the about box from the application context and the string resources when the dialog opens.
 * OnInitDialog reads each template text, puts the values into it and writes it back, and
 * OnShowWindow then clears the selection in the notice.
 */
#include "base/AboutDlg.h"

#include "base/AppContext.h"
#include "base/TextUtil.h"

namespace {
const UINT kAppTitle = 57344;
const UINT kNotice = 43786;
const UINT kAppIcon = 2;
const int kIcon = 1144;
const int kNames = 1141;
const int kVersion = 1142;
const int kFurther = 1143;
const int kNoticeEdit = 1121;
} // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
    ON_WM_SHOWWINDOW()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg() : CDialog(ABOUTDLG_IDD, NULL) {}

// A control whose template text is empty keeps it.
void CAboutDlg::FillItem(int nID, std::initializer_list<CString> texts)
{
    // The pattern is read from the control itself and overwritten by the result, so this works
    // once per dialog: a second call would no longer find the marks.
    CString strPattern;
    GetDlgItemText(nID, strPattern);
    if (!strPattern.IsEmpty())
        SetDlgItemText(nID, FillPattern(strPattern, texts));
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    IAppContext* pApp = GetAppContext();
    const CString strTitle = LoadResString(kAppTitle);
    const CString strCompany = pApp != NULL ? pApp->GetRegCompanyName() : CString();
    CString strCaption;
    GetWindowText(strCaption);
    if (!strCaption.IsEmpty())
        SetWindowText(FillPattern(strCaption, {strTitle}));
    CWinApp* pWinApp = AfxGetApp();
    if (CWnd* pIcon = GetDlgItem(kIcon); pIcon != NULL && pWinApp != NULL)
        pIcon->SendMessage(STM_SETICON, reinterpret_cast<WPARAM>(pWinApp->LoadIcon(kAppIcon)), 0);
    FillItem(kNames, {strCompany, strTitle});
    // Without an application context these two controls keep their raw patterns, while the names
    // line is filled with an empty company.
    if (pApp != NULL) {
        FillItem(kVersion, {pApp->GetVersionText(), pApp->GetLangText()});
        FillItem(kFurther, {pApp->GetFullVersion(), strCompany});
    }
    SetDlgItemText(kNoticeEdit, LoadResString(kNotice));
    GotoDlgCtrl(GetDlgItem(IDOK));
    // FALSE tells the dialog manager that the focus has been set already; TRUE would move it to
    // the first control.
    return FALSE;
}

void CAboutDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
    CDialog::OnShowWindow(bShow, nStatus);
    // A start of -1 removes the selection, so the notice does not show up highlighted.
    if (CWnd* pNotice = GetDlgItem(kNoticeEdit))
        pNotice->SendMessage(EM_SETSEL, static_cast<WPARAM>(-1), 0);
}
