#include "panes/reports/MatchReportAccountEditor.h"

#include "base/LoginEntitlements.h"
#include "base/AppContext.h"
#include "html/AppSettings.h"
#include "outside/MULog/MULog.h"
#include "outside/MUSProxy/MUSObj.h"
#include "quotedata/StockMgr.h"
#include "servers/ServerModules.h"

#include <cctype>
#include <cstdlib>
#include <cstring>

namespace {

const CMULog s_log;

const UINT kNotLoggedIn = 57602;
const UINT kNotAllowed = 57603;
const UINT kEmptyAccount = 57605;
const UINT kAlreadyListed = 50274;
const int kMatchReportFunction = 14;
const int kVerified = 6;
const int kAccountLimit = 7;
const int kPasswordLimit = 10;
// The buttons' pictures in the shared 16-pixel strip of list buttons.
const UINT kButtonBitmap = 55;
const int kButtonImage = 16;
const int kAddImage = 5;
const int kRemoveImage = 7;
const COLORREF kButtonMask = RGB(192, 192, 192);

void CopyField(char* pszField, size_t nSize, const CString& strValue)
{
    memset(pszField, 0, nSize);
    memcpy(pszField, strValue.GetString(), strnlen(strValue.GetString(), nSize - 1));
}

} // namespace

CMatchReportAccountEditor::CMatchReportAccountEditor()
{
    memset(&m_request, 0, sizeof(m_request));
}

CMatchReportAccountEditor::~CMatchReportAccountEditor()
{
    memset(m_request.szPassword, 0, sizeof(m_request.szPassword));
}

CWnd* CMatchReportAccountEditor::Item(UINT nID) const
{
    return m_pDlg != NULL ? m_pDlg->GetDlgItem(nID) : NULL;
}

CListCtrl* CMatchReportAccountEditor::List()
{
    return m_list.GetSafeHwnd() != NULL ? &m_list : NULL;
}

void CMatchReportAccountEditor::Init(CWnd* pDlg, const CStringArray& accounts)
{
    m_pDlg = pDlg;
    if (m_account.GetSafeHwnd() == NULL && m_account.SubclassDlgItem(MATCHREPORT_ACCOUNT_EDIT, pDlg))
        m_account.SetLimitText(kAccountLimit);
    if (m_password.GetSafeHwnd() == NULL && m_password.SubclassDlgItem(MATCHREPORT_PASSWORD_EDIT, pDlg))
        m_password.SetLimitText(kPasswordLimit);
    if (m_list.GetSafeHwnd() == NULL)
        m_list.SubclassDlgItem(MATCHREPORT_ACCOUNT_LIST, pDlg);
    if (m_add.GetSafeHwnd() == NULL && m_add.SubclassDlgItem(MATCHREPORT_ADD_BUTTON, pDlg))
        m_add.SetBitmap(kButtonBitmap, kButtonImage, kButtonImage, kAddImage, kButtonMask);
    if (m_remove.GetSafeHwnd() == NULL && m_remove.SubclassDlgItem(MATCHREPORT_REMOVE_BUTTON, pDlg))
        m_remove.SetBitmap(kButtonBitmap, kButtonImage, kButtonImage, kRemoveImage, kButtonMask);
    CListCtrl* pList = List();
    if (pList == NULL)
        return;
    pList->DeleteAllItems();
    while (pList->DeleteColumn(0)) {
    }
    CRect rc;
    pList->GetClientRect(&rc);
    pList->InsertColumn(0, "", LVCFMT_LEFT, rc.Width());
    for (INT_PTR i = 0; i < accounts.GetSize(); ++i) {
        if (accounts[i].IsEmpty()) {
            s_log(MULOG_LEVEL_TRACE).Write("CMatchReportBarDlg::InitListData()--IDEMPTY");
            continue;
        }
        if (g_pStockMgr == NULL || !g_pStockMgr->IsAuthorizedAccount(accounts[i])) {
            s_log(MULOG_LEVEL_TRACE).Write("CMatchReportBarDlg::InitListData()--NOInAID--%s", accounts[i].GetString());
            continue;
        }
        pList->InsertItem(pList->GetItemCount(), accounts[i]);
    }
    UpdateRemoveButton();
}

void CMatchReportAccountEditor::GetAccounts(CStringArray& accounts)
{
    accounts.RemoveAll();
    CListCtrl* pList = List();
    for (int i = 0; pList != NULL && i < pList->GetItemCount(); ++i) {
        const CString strText = pList->GetItemText(i, 0);
        if (!strText.IsEmpty())
            accounts.Add(strText);
    }
}

CString CMatchReportAccountEditor::NormalizeAccount(const CString& strAccount)
{
    if (strAccount.IsEmpty())
        return strAccount;
    for (int i = 0; i < strAccount.GetLength(); ++i)
        if (!isdigit(static_cast<unsigned char>(strAccount[i])))
            return strAccount;
    const long nValue = strtol(strAccount, NULL, 10);
    if (nValue == 0)
        return strAccount;
    CString strText;
    strText.Format("%.7ld", nValue);
    return strText;
}

UINT CMatchReportAccountEditor::GetReplyMessage(BOOL bStatus, long nCode)
{
    if (bStatus) {
        switch (nCode) {
        case 1:
            return 50276;
        case 2:
        case 9:
            return 50308;
        case 3:
            return 57607;
        case 4:
            return 57606;
        case 5:
            return 50304;
        default:
            return 0;
        }
    }
    switch (nCode) {
    case 7:
        return 50300;
    case 8:
        return 50301;
    case 9:
        return 50302;
    case 10:
        return 57604;
    case 12:
        return 50303;
    default:
        return 0;
    }
}

CString CMatchReportAccountEditor::ShowNormalizedAccount()
{
    CString strAccount;
    if (CWnd* pEdit = Item(MATCHREPORT_ACCOUNT_EDIT)) {
        pEdit->GetWindowText(strAccount);
        strAccount = NormalizeAccount(strAccount);
        pEdit->SetWindowText(strAccount);
    }
    return strAccount;
}

void CMatchReportAccountEditor::Add()
{
    if (m_bWaiting || m_pDlg == NULL)
        return;
    if (!MUSIsLogin()) {
        ShowMessageID(m_pDlg, kNotLoggedIn, MB_OK);
        return;
    }
    if (!IsFunctionAllowed(kMatchReportFunction)) {
        ShowMessageID(m_pDlg, kNotAllowed, MB_OK);
        return;
    }
    const CString strAccount = ShowNormalizedAccount();
    CString strPassword;
    if (CWnd* pEdit = Item(MATCHREPORT_PASSWORD_EDIT))
        pEdit->GetWindowText(strPassword);
    if (strAccount.IsEmpty()) {
        ShowMessageID(m_pDlg, kEmptyAccount, MB_OK);
        return;
    }
    CString strID;
    CString strName;
    if (g_pStockMgr != NULL)
        g_pStockMgr->GetVexInfo(strID, strName, 0, TRUE);
    CopyField(m_request.szName, sizeof(m_request.szName), strName);
    CopyField(m_request.szEntry, sizeof(m_request.szEntry), strID);
    CopyField(m_request.szAccount, sizeof(m_request.szAccount), strAccount);
    CAppSettings* pSettings = GetAppSettings();
    CopyField(m_request.szUser, sizeof(m_request.szUser), pSettings != NULL ? pSettings->GetSetName() : CString());
    CopyField(m_request.szPassword, sizeof(m_request.szPassword), strPassword);
    s_log(MULOG_LEVEL_SUMMARY).Write("Send Add account Message to Server\n");
    VEXVerify(&m_request, &m_hRequest);
    // The request has gone: no copy of the password stays, here or in its edit.
    memset(m_request.szPassword, 0, sizeof(m_request.szPassword));
    if (CWnd* pEdit = Item(MATCHREPORT_PASSWORD_EDIT))
        pEdit->SetWindowText("");
    s_log(MULOG_LEVEL_SUMMARY).Write("LockButton\n");
    if (CWnd* pAdd = Item(MATCHREPORT_ADD_BUTTON))
        pAdd->EnableWindow(FALSE);
    if (CWnd* pRemove = Item(MATCHREPORT_REMOVE_BUTTON))
        pRemove->EnableWindow(FALSE);
    m_bWaiting = TRUE;
}

void CMatchReportAccountEditor::AddToList(const CString& strAccount)
{
    CListCtrl* pList = List();
    if (pList == NULL || strAccount.IsEmpty())
        return;
    for (int i = 0; i < pList->GetItemCount(); ++i)
        if (pList->GetItemText(i, 0) == strAccount) {
            ShowMessageID(m_pDlg, kAlreadyListed, MB_OK);
            return;
        }
    pList->InsertItem(pList->GetItemCount(), strAccount);
    if (CWnd* pEdit = Item(MATCHREPORT_ACCOUNT_EDIT))
        pEdit->SetWindowText("");
    if (CWnd* pEdit = Item(MATCHREPORT_PASSWORD_EDIT))
        pEdit->SetWindowText("");
}

LRESULT CMatchReportAccountEditor::OnReply(WPARAM wParam, LPARAM lParam)
{
    s_log(MULOG_LEVEL_SUMMARY).Write("Get Server Notify\n");
    if (!m_bWaiting || static_cast<unsigned long>(lParam) != m_hRequest)
        return 0;
    const long nStatus = static_cast<long>(wParam);
    UINT nMessage = 0;
    if (nStatus != 0) {
        nMessage = GetReplyMessage(TRUE, nStatus);
    } else {
        IVEXVerify* pVerify = NULL;
        const BYTE* pResult = VEXGetInterfaceVerify(m_hRequest, &pVerify) && pVerify != NULL ? pVerify->GetResult() : NULL;
        if (pResult != NULL) {
            int32_t nCode = 0;
            memcpy(&nCode, pResult + VEX_VERIFY_STATE_OFFSET, sizeof(nCode));
            if (nCode == kVerified) {
                CString strAccount;
                if (CWnd* pEdit = Item(MATCHREPORT_ACCOUNT_EDIT))
                    pEdit->GetWindowText(strAccount);
                AddToList(strAccount);
            } else {
                nMessage = GetReplyMessage(FALSE, nCode);
            }
        }
    }
    if (nMessage != 0)
        ShowMessageID(m_pDlg, nMessage, MB_OK);
    if (m_account.GetSafeHwnd() != NULL) {
        m_account.SetFocus();
        m_account.SetSel(0, -1);
    }
    Release();
    s_log(MULOG_LEVEL_SUMMARY).Write("Enable Button\n");
    return 1;
}

void CMatchReportAccountEditor::Cancel()
{
    if (m_bWaiting)
        Release();
}

void CMatchReportAccountEditor::Release()
{
    VEXRelease(m_hRequest);
    m_hRequest = 0;
    m_bWaiting = FALSE;
    Unlock();
}

void CMatchReportAccountEditor::Unlock()
{
    if (CWnd* pAdd = Item(MATCHREPORT_ADD_BUTTON))
        pAdd->EnableWindow(TRUE);
    UpdateRemoveButton();
}

void CMatchReportAccountEditor::UpdateRemoveButton()
{
    CListCtrl* pList = List();
    if (CWnd* pRemove = Item(MATCHREPORT_REMOVE_BUTTON))
        pRemove->EnableWindow(!m_bWaiting && pList != NULL && pList->GetItemCount() > 0
            && pList->GetSelectedCount() > 0);
}

void CMatchReportAccountEditor::Remove()
{
    CListCtrl* pList = List();
    if (pList == NULL || m_bWaiting)
        return;
    const int nItem = pList->GetNextItem(-1, LVNI_SELECTED);
    if (nItem < 0)
        return;
    pList->DeleteItem(nItem);
    for (int i = pList->GetItemCount() - 1; i >= 0; --i)
        if (pList->GetItemText(i, 0).IsEmpty())
            pList->DeleteItem(i);
    pList->SetFocus();
    const int nCount = pList->GetItemCount();
    const int nNext = nItem < nCount ? nItem : nCount - 1;
    if (nNext >= 0)
        pList->SetItemState(nNext, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    UpdateRemoveButton();
}

BOOL CMatchReportAccountEditor::PreTranslateMessage(MSG* pMsg)
{
    if (m_pDlg == NULL || pMsg == NULL)
        return FALSE;
    const BOOL bKey = pMsg->message == WM_KEYDOWN || pMsg->message == WM_SYSKEYDOWN;
    if (!bKey)
        return FALSE;
    const BOOL bAlt = pMsg->message == WM_SYSKEYDOWN || (::GetKeyState(VK_MENU) & 0x8000) != 0;
    if (pMsg->wParam == VK_ESCAPE && m_bWaiting) {
        Release();
        return TRUE;
    }
    if (bAlt && pMsg->wParam == 'D') {
        Remove();
        return TRUE;
    }
    if (pMsg->wParam != VK_RETURN && !(bAlt && pMsg->wParam == 'A'))
        return FALSE;
    const CString strAccount = ShowNormalizedAccount();
    CWnd* pFocus = CWnd::GetFocus();
    CWnd* pAccount = Item(MATCHREPORT_ACCOUNT_EDIT);
    CWnd* pPassword = Item(MATCHREPORT_PASSWORD_EDIT);
    if (pFocus != NULL && pFocus == pAccount && !strAccount.IsEmpty()) {
        CString strPassword;
        if (pPassword != NULL)
            pPassword->GetWindowText(strPassword);
        if (strPassword.IsEmpty() && pPassword != NULL) {
            pPassword->SetFocus();
        } else {
            Add();
            pAccount->SetFocus();
        }
        return TRUE;
    }
    if (pFocus != NULL && pFocus == pPassword) {
        Add();
        if (pAccount != NULL)
            pAccount->SetFocus();
        return TRUE;
    }
    return FALSE;
}
