#include "pages/dialogs/SavePageDlg.h"

#include "base/AppPaths.h"
#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/ModalGuard.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "outside/muCommon/muCommon.h"
#include "outside/muUtil/CheckFileName.h"
#include "pages/PageNumberTable.h"
#include "platform/core/FileSystem.h"
#include "platform/core/PathMap.h"

#include <filesystem>

namespace {
const UINT kMsgBadName = 35071;
const UINT kMsgFileExists = 35072;
const UINT kMsgNumberTaken = 43507;
const UINT kEnterFolder = 43700;
const UINT kSavePage = 43701;
const int kFirstUserNumber = 500;
const int kLastUserNumber = 999;
// The login server hears that the user's page numbers changed.
const int kNumbersChanged = 13;
const int kMaxName = 260;
const char kPageExtension[] = "mup";
const char kBadNameChars[] = "/\\<>:\"|.";
const UINT kAllOps = 0xFF;

// Where a page was saved last, for the rest of the run.
CString s_strLastFolder;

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

BEGIN_MESSAGE_MAP(CSavePageDlg, CPageFileDlg)
    ON_BN_CLICKED(SAVEPAGEDLG_NUMBERED, OnNumberedClicked)
    ON_EN_CHANGE(SAVEPAGEDLG_NAME, OnNameChanged)
END_MESSAGE_MAP()

CSavePageDlg::CSavePageDlg(CWnd* pParent, const CString& strInitialName)
    : CSavePageDlg(SAVEPAGEDLG_IDD, pParent, strInitialName, SAVEPAGEDLG_DISPLAY)
{
}

CSavePageDlg::CSavePageDlg(UINT nIDTemplate, CWnd* pParent, const CString& strInitialName, UINT nDisplayButton)
    : CPageFileDlg(nIDTemplate, pParent, nDisplayButton), m_strInitialName(strInitialName)
{
}

CSize& CSavePageDlg::RememberedSize()
{
    static CSize s_size;
    return s_size;
}

CString CSavePageDlg::GetPageExtension()
{
    return kPageExtension;
}

CString CSavePageDlg::GetListRoot() const
{
    return GetAppPaths()->GetPageFolder();
}

UINT CSavePageDlg::GetSaveCaption() const
{
    return kSavePage;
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
    return KeptFolderUnder(s_strLastFolder, GetAppPaths()->GetPageFolder());
}

BOOL CSavePageDlg::AskPageFileName(CWnd* pParent, CString& strName, int* pbSystem)
{
    CModalGuard guard;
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

void CSavePageDlg::SetResizeRules()
{
    CPageFileDlg::SetResizeRules();
    for (UINT nID : {SAVEPAGEDLG_NAME, SAVEPAGEDLG_SYSTEM, SAVEPAGEDLG_NUMBERED, SAVEPAGEDLG_NUMBER})
        if (GetDlgItem(static_cast<int>(nID)) != NULL)
            SetResize(nID, XT_ANCHOR_BOTTOMLEFT, nID == SAVEPAGEDLG_NAME ? XT_ANCHOR_BOTTOMRIGHT : XT_ANCHOR_BOTTOMLEFT);
}

void CSavePageDlg::FillList()
{
    List().SetOp(kAllOps);
    List().SetSortStyle(MUFOLDER_SORT_NAME);
    List().Show(GetListRoot(), GetListStart(), GetExtension(), TRUE, FileTitleOf(m_strInitialName));
}

void CSavePageDlg::InitName()
{
    CWnd* pName = GetDlgItem(SAVEPAGEDLG_NAME);
    if (pName == NULL)
        return;
    pName->SendMessage(EM_LIMITTEXT, kMaxName);
    if (FileExists(m_strInitialName)) {
        pName->SetWindowText(FileTitleOf(m_strInitialName));
        pName->SendMessage(EM_SETSEL, 0, -1);
    }
    pName->SetFocus();
}

BOOL CSavePageDlg::OnInitDialog()
{
    CPageFileDlg::OnInitDialog();
    if (m_number.SubclassDlgItem(SAVEPAGEDLG_NUMBER, this)) {
        m_number.SetRange(kFirstUserNumber, kLastUserNumber);
        const int nFree = GetPageNumberTable()->FindFreeUserNumber();
        m_number.SetValue(nFree >= 0 ? nFree : kLastUserNumber);
        CheckDlgButton(SAVEPAGEDLG_NUMBERED, BST_UNCHECKED);
        OnNumberedClicked();
    }
    IAppContext* pApp = GetAppContext();
    CWnd* pSystem = GetDlgItem(SAVEPAGEDLG_SYSTEM);
    if (pSystem != NULL && (pApp == NULL || !pApp->IsEditSystemPage()))
        pSystem->DestroyWindow();
    else if (pSystem != NULL)
        CheckDlgButton(SAVEPAGEDLG_SYSTEM, m_bSystemPage ? BST_CHECKED : BST_UNCHECKED);
    InitName();
    UpdateButtons();
    return FALSE;
}

BOOL CSavePageDlg::PreTranslateMessage(MSG* pMsg)
{
    if (IsEnterOK() && pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_RETURN) {
        OnOK();
        return TRUE;
    }
    return CPageFileDlg::PreTranslateMessage(pMsg);
}

void CSavePageDlg::UpdateButtons()
{
    const BOOL bSelected = HasSelection();
    const BOOL bFolder = IsFolderSelected();
    EnableItem(PAGEFILEDLG_UP, List().CanMoveUp());
    EnableItem(PAGEFILEDLG_NEWFOLDER, TRUE);
    EnableItem(PAGEFILEDLG_DELETE, bSelected);
    EnableItem(PAGEFILEDLG_RENAME, bSelected);
    if (const UINT nCaption = bFolder ? kEnterFolder : GetSaveCaption())
        SetDlgItemText(IDOK, LoadResString(nCaption));
    CString strName;
    GetDlgItemText(SAVEPAGEDLG_NAME, strName);
    EnableItem(IDOK, bFolder || !strName.IsEmpty());
}

LRESULT CSavePageDlg::OnListNotify(int nCode, LPARAM lData)
{
    MUFOLDER_ITEMINFO info;
    if (nCode == MUFOLDER_NOTIFY_SELECT && List().GetCurSelInfo(info) && !info.bFolder)
        SetDlgItemText(SAVEPAGEDLG_NAME, info.strName);
    return CPageFileDlg::OnListNotify(nCode, lData);
}

void CSavePageDlg::OnNameChanged()
{
    UpdateButtons();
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

void CSavePageDlg::FocusName()
{
    if (CWnd* pName = GetDlgItem(SAVEPAGEDLG_NAME)) {
        pName->SetFocus();
        pName->SendMessage(EM_SETSEL, 0, -1);
    }
}

// Every failed check keeps the dialog open on the name.
void CSavePageDlg::OnOK()
{
    if (EnterSelectedFolder())
        return;
    CString strName;
    GetDlgItemText(SAVEPAGEDLG_NAME, strName);
    strName.Trim();
    if (!CCheckFileName::IsValidName(strName, m_hWnd)) {
        FocusName();
        return;
    }
    if (!IsValidListName(strName)) {
        muShowMessage(m_hWnd, kMsgBadName, MB_OK | MB_ICONEXCLAMATION);
        FocusName();
        return;
    }
    const CString strFolder = List().GetCurrentFolderName();
    const CString strPath = strFolder + "\\" + strName + "." + GetExtension();
    OnNameTaken(strFolder);
    if (FileExists(strPath)
        && muShowMessage(m_hWnd, kMsgFileExists, MB_YESNO | MB_ICONEXCLAMATION, (LPCTSTR)strName) != IDYES)
        return;
    if (!AssignPageNumber(strPath))
        return;
    m_strPath = strPath;
    if (GetDlgItem(SAVEPAGEDLG_SYSTEM) != NULL)
        m_bSystemPage = IsDlgButtonChecked(SAVEPAGEDLG_SYSTEM) == BST_CHECKED;
    CPageFileDlg::OnOK();
}
