#include "pages/dialogs/SavePageDlg.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/muApp.h"
#include "outside/muCommon/muCommon.h"
#include "platform/core/FileSystem.h"
#include "platform/core/PathMap.h"

#include <filesystem>

namespace {
const UINT kMsgBadName = 35071;
const UINT kMsgFileExists = 35072;
const int kMaxName = 260;
const char kPageExtension[] = "mup";
const char kBadNameChars[] = "/\\<>:\"|.";

// Where a page was saved last, for the rest of the run.
CString s_strLastFolder;

BOOL IsUnder(const CString& strPath, const CString& strRoot)
{
    return !strRoot.IsEmpty() && strPath.GetLength() >= strRoot.GetLength()
        && strPath.Left(strRoot.GetLength()).CompareNoCase(strRoot) == 0;
}

BOOL FileExists(const CString& strPath)
{
    std::error_code error;
    return std::filesystem::is_regular_file(ZulNativePath(strPath).c_str(), error);
}

CString FileTitleOf(const CString& strPath)
{
    CString strName = ::PathFindFileName(strPath);
    return strName.Left(static_cast<int>(::PathFindExtension(strName) - strName.GetString()));
}
} // namespace

CSavePageDlg::CSavePageDlg(CWnd* pParent, const CString& strInitialName)
    : CSavePageDlg(SAVEPAGEDLG_IDD, pParent, strInitialName)
{
}

CSavePageDlg::CSavePageDlg(UINT nIDTemplate, CWnd* pParent, const CString& strInitialName)
    : CXTResizeDialog(nIDTemplate, pParent), m_strInitialName(strInitialName)
{
}

CString CSavePageDlg::GetExtension() const
{
    return kPageExtension;
}

void CSavePageDlg::OnNameTaken(const CString& strFolder)
{
    s_strLastFolder = strFolder;
}

BOOL CSavePageDlg::IsValidListName(const CString& strName)
{
    return !strName.IsEmpty() && strName.GetLength() < kMaxName && strName.FindOneOf(kBadNameChars) < 0;
}

CString CSavePageDlg::GetStartFolder()
{
    CString strRoot = GetAppPaths()->GetPageFolder();
    if (s_strLastFolder.IsEmpty() || !IsUnder(s_strLastFolder, strRoot))
        s_strLastFolder = strRoot;
    return s_strLastFolder;
}

BOOL CSavePageDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    CWnd* pName = GetDlgItem(SAVEPAGEDLG_NAME);
    if (pName != NULL) {
        pName->SendMessage(EM_LIMITTEXT, kMaxName);
        if (FileExists(m_strInitialName)) {
            pName->SetWindowText(FileTitleOf(m_strInitialName));
            pName->SendMessage(EM_SETSEL, 0, -1);
        }
        pName->SetFocus();
    }
    CmuApp* pApp = GetMuApp();
    CWnd* pSystem = GetDlgItem(SAVEPAGEDLG_SYSTEM);
    if (pSystem != NULL && (pApp == NULL || !pApp->IsEditSystemPage()))
        pSystem->DestroyWindow();
    else if (pSystem != NULL)
        CheckDlgButton(SAVEPAGEDLG_SYSTEM, m_bSystemPage ? BST_CHECKED : BST_UNCHECKED);
    return FALSE;
}

// Every failed check keeps the dialog open on the name.
void CSavePageDlg::OnOK()
{
    CString strName;
    GetDlgItemText(SAVEPAGEDLG_NAME, strName);
    strName.Trim();
    CWnd* pName = GetDlgItem(SAVEPAGEDLG_NAME);
    if (!IsValidListName(strName)) {
        muShowMessage(m_hWnd, kMsgBadName, MB_OK | MB_ICONEXCLAMATION);
        if (pName != NULL) {
            pName->SetFocus();
            pName->SendMessage(EM_SETSEL, 0, -1);
        }
        return;
    }
    CString strFolder = GetSaveFolder();
    CString strPath = strFolder + "\\" + strName + "." + GetExtension();
    if (FileExists(strPath)
        && muShowMessage(m_hWnd, kMsgFileExists, MB_YESNO | MB_ICONEXCLAMATION, (LPCTSTR)strName) != IDYES)
        return;
    OnNameTaken(strFolder);
    m_strPath = strPath;
    if (GetDlgItem(SAVEPAGEDLG_SYSTEM) != NULL)
        m_bSystemPage = IsDlgButtonChecked(SAVEPAGEDLG_SYSTEM) == BST_CHECKED;
    CXTResizeDialog::OnOK();
}
