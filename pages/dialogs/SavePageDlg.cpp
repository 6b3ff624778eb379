#include "pages/dialogs/SavePageDlg.h"

#include "app/AppPaths.h"
#include "app/GlobalServices.h"
#include "app/muApp.h"
#include "app/util/ModalGuard.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muCommon/muCommon.h"
#include "pages/PageNumberTable.h"
#include "platform/core/FileSystem.h"
#include "platform/core/PathMap.h"

#include <filesystem>

namespace {
const UINT kMsgBadName = 35071;
const UINT kMsgFileExists = 35072;
const UINT kMsgNumberTaken = 43507;
const int kLastUserNumber = 999;
// The login server hears that the user's page numbers changed.
const int kNumbersChanged = 13;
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

BEGIN_MESSAGE_MAP(CSavePageDlg, CXTResizeDialog)
    ON_BN_CLICKED(SAVEPAGEDLG_NUMBERED, OnNumberedClicked)
END_MESSAGE_MAP()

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

BOOL CSavePageDlg::AskPageFileName(CWnd* pParent, CString& strName, int* pbSystem)
{
    if (!CModalGuard::CanShowModal(pParent))
        return FALSE;
    CSavePageDlg dlg(pParent, strName);
    if (pbSystem != NULL)
        dlg.SetSystemPage(*pbSystem);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    strName = dlg.GetPath();
    if (pbSystem != NULL)
        *pbSystem = dlg.IsSystemPage();
    return TRUE;
}

void CSavePageDlg::OnNumberedClicked()
{
    if (CWnd* pNumber = GetDlgItem(SAVEPAGEDLG_NUMBER))
        pNumber->EnableWindow(IsDlgButtonChecked(SAVEPAGEDLG_NUMBERED) == BST_CHECKED);
}

BOOL CSavePageDlg::AssignPageNumber(const CString& strPath)
{
    if (GetDlgItem(SAVEPAGEDLG_NUMBERED) == NULL || IsDlgButtonChecked(SAVEPAGEDLG_NUMBERED) != BST_CHECKED)
        return TRUE;
    CWnd* pNumber = GetDlgItem(SAVEPAGEDLG_NUMBER);
    BOOL bNumber = FALSE;
    const int n = static_cast<int>(GetDlgItemInt(SAVEPAGEDLG_NUMBER, &bNumber, FALSE));
    if (!bNumber || !CPageNumberTable::IsUserNumber(n)) {
        if (pNumber != NULL)
            pNumber->SetFocus();
        return FALSE;
    }
    CPageNumberTable* pTable = GetPageNumberTable();
    if (pTable->HasEntry(n)) {
        switch (ShowMessageID(this, kMsgNumberTaken, MB_YESNOCANCEL | MB_ICONQUESTION)) {
        case IDYES:
            break;
        case IDNO:
            if (pNumber != NULL)
                pNumber->SetFocus();
            return FALSE;
        default:
            return TRUE;
        }
    }
    pTable->SetEntry(n, strPath);
    if (pTable->Save())
        MUSCall("", -1, kNumbersChanged, "");
    return TRUE;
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
    if (GetDlgItem(SAVEPAGEDLG_NUMBER) != NULL) {
        const int nFree = GetPageNumberTable()->FindFreeUserNumber();
        SetDlgItemInt(SAVEPAGEDLG_NUMBER, static_cast<UINT>(nFree >= 0 ? nFree : kLastUserNumber), FALSE);
        CheckDlgButton(SAVEPAGEDLG_NUMBERED, BST_UNCHECKED);
        OnNumberedClicked();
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
    if (!AssignPageNumber(strPath))
        return;
    OnNameTaken(strFolder);
    m_strPath = strPath;
    if (GetDlgItem(SAVEPAGEDLG_SYSTEM) != NULL)
        m_bSystemPage = IsDlgButtonChecked(SAVEPAGEDLG_SYSTEM) == BST_CHECKED;
    CXTResizeDialog::OnOK();
}
