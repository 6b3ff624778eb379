#include "servers/LoginDlg.h"

#include "base/AppRegConfig.h"
#include "base/ModuleMgr.h"
#include "base/TextUtil.h"
#include "base/LogText.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "html/AppSettings.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "quotedata/StockMgr.h"
#include "servers/ConnectionSettingsDlg.h"
#include "servers/LoginRefreshDlg.h"
#include "servers/MgrMus.h"
#include "servers/MgrZn.h"
#include "servers/MusServerList.h"
#include "servers/ServerModules.h"

#include <cstdio>
#include <cstring>

namespace {
const UINT kTemplate = 371;
const UINT kProgramIcon = 6688;
const UINT kLoginDoneToFrames = 0x5B1;
const DWORD kButtonStyle = 0x1010;
const int kTestPort = 443;
// WM_SETICON's wParam.
const WPARAM kIconSmall = 0;
const WPARAM kIconBig = 1;

enum {
    IDC_USERID = 6510,
    IDC_PASSWORD = 6511,
    IDC_HOSTLIST = 6514,
    IDC_AUTOLOGIN = 6515,
    IDC_LOG = 6516,
    IDC_DIRECTIP = 6517,
    IDC_RESERVED = 6518,
    IDC_SETTINGS = 6900,
    IDC_NOTE = 1121,
};

WORD RecordBackup(const BYTE* pRecord)
{
    WORD wBackup = 0;
    std::memcpy(&wBackup, pRecord + MUS_SERVER_BACKUP_OFFSET, sizeof wBackup);
    return wBackup;
}

// The installation's "EnableSelectHost" of the program's machine key.
BOOL IsHostSelectionKept()
{
    HKEY hKey = NULL;
    if (::RegOpenKeyEx(HKEY_LOCAL_MACHINE, CAppRegConfig::GetUserKeyPath() + "\\Mus", 0, KEY_READ, &hKey)
        != ERROR_SUCCESS)
        return FALSE;
    DWORD dwValue = 0;
    DWORD cbValue = sizeof dwValue;
    DWORD dwType = 0;
    LSTATUS nStatus = ::RegQueryValueEx(hKey, "EnableSelectHost", NULL, &dwType, reinterpret_cast<BYTE*>(&dwValue), &cbValue);
    ::RegCloseKey(hKey);
    return nStatus == ERROR_SUCCESS && dwType == REG_DWORD && dwValue != 0;
}

BOOL IsFourNumbers(const CString& strAddress)
{
    int a = 0;
    int b = 0;
    int c = 0;
    int d = 0;
    return std::sscanf(strAddress, "%d.%d.%d.%d", &a, &b, &c, &d) == 4;
}
}

IMPLEMENT_DYNAMIC(CLoginDlg, CXTResizeDialog)

BEGIN_MESSAGE_MAP(CLoginDlg, CXTResizeDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_SETTINGS, OnConnectionSettings)
    ON_CBN_SELCHANGE(IDC_HOSTLIST, OnHostSelChange)
    ON_MESSAGE(MUS_WM_NOTIFY, OnLoginNotify)
END_MESSAGE_MAP()

CLoginDlg::CLoginDlg(CWnd* pParent)
    : CXTResizeDialog(kTemplate, pParent), m_nLastCode(0), m_nHostCount(0), m_nBackupLeft(0), m_nRetry(1),
      m_bAborted(FALSE), m_bRepost(FALSE), m_hIcon(AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(kProgramIcon) : NULL)
{
}

void CLoginDlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HOSTLIST, m_cmbHost);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_SETTINGS, m_btnSettings);
    DDX_Control(pDX, IDC_LOG, m_edtLog);
    DDX_Text(pDX, IDC_USERID, m_strUserID);
    DDX_Text(pDX, IDC_PASSWORD, m_strPassword);
}

BOOL CLoginDlg::OnInitDialog()
{
    CXTResizeDialog::OnInitDialog();
    SendMessage(WM_SETICON, kIconBig, reinterpret_cast<LPARAM>(m_hIcon));
    SendMessage(WM_SETICON, kIconSmall, reinterpret_cast<LPARAM>(m_hIcon));
    SetResize(IDC_SETTINGS, XT_ANCHOR_BOTTOMLEFT, XT_ANCHOR_BOTTOMLEFT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    for (UINT nID : {IDC_USERID, IDC_PASSWORD, IDC_HOSTLIST, IDC_DIRECTIP, IDC_LOG})
        SetResize(nID, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT);
    SetResize(IDC_NOTE, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);
    if (!ResetControls()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    m_nRetry = 1;
    CMgrMus* pMgr = GetMgrMus();
    CAppSettings* pSettings = GetAppSettings();
    if (pMgr->GetPendingError() != 0) {
        AddLog(LoadResString(CMgrMus::GetLoginMsgID(pMgr->GetPendingError(), NULL)));
        pMgr->SetPendingError(0);
    } else if (pSettings->GetAutoPro() != 0 && !m_strPassword.IsEmpty()) {
        PostMessage(WM_COMMAND, IDOK);
    }
    SetDlgItemText(IDC_NOTE, LoadResString(43785));
    return FALSE;
}

BOOL CLoginDlg::ResetControls()
{
    FillHostList(TRUE);
    m_btnOK.SetXButtonStyle(kButtonStyle);
    m_btnCancel.SetXButtonStyle(kButtonStyle);
    m_btnSettings.SetXButtonStyle(kButtonStyle);
    EnableLoginControls(TRUE);
    m_btnCancel.SetWindowText(LoadResString(37073));
    m_edtLog.SetWindowText("");
    if (CWnd* pReserved = GetDlgItem(IDC_RESERVED)) {
        pReserved->ShowWindow(SW_HIDE);
        pReserved->EnableWindow(FALSE);
    }
    if (CWnd* pEdit = GetDlgItem(m_strUserID.IsEmpty() ? IDC_USERID : IDC_PASSWORD)) {
        pEdit->SetFocus();
        pEdit->SendMessage(EM_SETSEL, 0, -1);
    }
    return TRUE;
}

void CLoginDlg::FillHostList(BOOL bSelect)
{
    CMgrMus* pMgr = GetMgrMus();
    m_cmbHost.ResetContent();
    m_nHostCount = m_nBackupLeft = 0;
    int nActivePos = -1;
    for (int i = 0; i < pMgr->GetServerCount(); ++i) {
        const BYTE* pRecord = pMgr->GetServerRecord(i);
        if (RecordBackup(pRecord) != 0)
            continue;
        const char* pszName = reinterpret_cast<const char*>(pRecord + MUS_SERVER_NAME_OFFSET);
        const char* pszAddress = reinterpret_cast<const char*>(pRecord + MUS_SERVER_ADDRESS_OFFSET);
        int nPos = m_cmbHost.AddString(*pszName != '\0' ? pszName : pszAddress);
        m_cmbHost.SetItemData(nPos, static_cast<DWORD_PTR>(i));
        if (i == pMgr->GetActiveServerIndex())
            nActivePos = nPos;
    }
    m_nHostCount = m_cmbHost.GetCount();
    m_nBackupLeft = pMgr->GetServerCount() - m_nHostCount;
    CWnd* pDirect = GetDlgItem(IDC_DIRECTIP);
    if (m_nHostCount == 0) {
        if (pDirect != NULL && !pMgr->GetDirectIP().IsEmpty())
            pDirect->SetWindowText(pMgr->GetDirectIP());
        m_cmbHost.ShowWindow(SW_HIDE);
        m_cmbHost.EnableWindow(FALSE);
    } else {
        if (pDirect != NULL) {
            pDirect->ShowWindow(SW_HIDE);
            pDirect->EnableWindow(FALSE);
        }
        if (bSelect)
            m_cmbHost.SetCurSel(nActivePos >= 0 ? nActivePos : 0);
    }
    CMusServerList* pList = GetModuleMgr()->GetServerConfig();
    m_cmbHost.EnableWindow(m_nHostCount > 0 && pList != NULL && pList->GetEnableHostSel() != 0);
    int nAutoPro = GetAppSettings()->GetAutoPro();
    CheckDlgButton(IDC_AUTOLOGIN, nAutoPro != 0 ? BST_CHECKED : BST_UNCHECKED);
    if (nAutoPro == 2) {
        GetDlgItem(IDC_AUTOLOGIN)->EnableWindow(FALSE);
        if (!m_strPassword.IsEmpty())
            GetDlgItem(IDC_PASSWORD)->EnableWindow(FALSE);
    }
}

void CLoginDlg::EnableLoginControls(BOOL bEnable)
{
    m_btnOK.EnableWindow(TRUE);
    m_btnOK.SetWindowText(LoadResString(bEnable ? 37074 : 37075));
    m_btnCancel.EnableWindow(bEnable);
    m_btnSettings.EnableWindow(bEnable);
    GetMgrMus()->SetConnState(bEnable ? 0 : 1);
}

void CLoginDlg::AddLog(const CString& strText)
{
    AppendLogLine(&m_edtLog, strText);
}

void CLoginDlg::OnOK()
{
    UpdateData(TRUE);
    m_bAborted = FALSE;
    CMgrMus* pMgr = GetMgrMus();
    if (MUSIsLogin()) {
        pMgr->SetAppInitState(AIS_FAILED);
        m_bAborted = TRUE;
        m_nRetry = 1;
        if (pMgr->GetActiveServerIndex() != -1) {
            m_nHostCount = m_cmbHost.GetCount();
            m_nBackupLeft = pMgr->GetServerCount() - m_nHostCount;
        }
        pMgr->Connect(FALSE, 1);
        EnableLoginControls(TRUE);
        return;
    }
    if (!ValidateHost())
        return;
    m_strUserID.Trim();
    m_strPassword.Trim();
    if (m_strUserID.IsEmpty() || m_strPassword.IsEmpty()) {
        ShowTopMessageStr(LoadResString(37069), this, MB_OK | MB_ICONINFORMATION);
        GetDlgItem(m_strUserID.IsEmpty() ? IDC_USERID : IDC_PASSWORD)->SetFocus();
        return;
    }
    EnableLoginControls(FALSE);
    CString strIP;
    CString strPath;
    pMgr->GetActiveServer(strIP, strPath);
    CString strText;
    strText.Format(LoadResString(37079), (LPCTSTR)strIP);
    AddLog(strText);
    if (pMgr->HandleConn(m_strUserID, m_strPassword, this, "")) {
        AddLog(LoadResString(37080));
    } else {
        EnableLoginControls(TRUE);
        ShowTopMessageStr(LoadResString(37077), this, MB_OK | MB_ICONINFORMATION);
    }
}

BOOL CLoginDlg::ValidateHost()
{
    CMgrMus* pMgr = GetMgrMus();
    if (m_bRepost) {
        OnHostSelChange();
        m_bRepost = FALSE;
    }
    if (m_cmbHost.GetCount() == 0) {
        CWnd* pDirect = GetDlgItem(IDC_DIRECTIP);
        if (pDirect == NULL) {
            ShowTopMessageStr(LoadResString(37077), this, MB_OK | MB_ICONINFORMATION);
            return FALSE;
        }
        CString strAddress;
        pDirect->GetWindowText(strAddress);
        strAddress.Trim();
        if (strAddress.IsEmpty() || !IsFourNumbers(strAddress)) {
            ShowTopMessageStr(LoadResString(37078), this, MB_OK | MB_ICONINFORMATION);
            pDirect->SetFocus();
            pDirect->SendMessage(EM_SETSEL, 0, -1);
            return FALSE;
        }
        pMgr->SetActiveServerIndex(-1);
        pMgr->SetDirectIP(strAddress);
        return TRUE;
    }
    if (m_cmbHost.GetCurSel() < 0) {
        CString strIP;
        CString strPath;
        pMgr->GetActiveServer(strIP, strPath);
        CString strText;
        strText.Format("%s(%s-%s)", (LPCTSTR)LoadResString(37076), (LPCTSTR)strIP, (LPCTSTR)strPath);
        m_cmbHost.SetWindowText(strText);
        return TRUE;
    }
    GetUserRegConfig()->SaveInt("Setting", "LastHostIdx", pMgr->GetActiveServerIndex());
    return TRUE;
}

void CLoginDlg::OnHostSelChange()
{
    CMgrMus* pMgr = GetMgrMus();
    int nSel = m_cmbHost.GetCurSel();
    if (nSel >= 0) {
        int nIndex = static_cast<int>(m_cmbHost.GetItemData(nSel));
        if (nIndex != -1)
            pMgr->SetActiveServerIndex(nIndex);
    } else {
        pMgr->SelectBackupServer(m_nBackupLeft + 1);
    }
}

LRESULT CLoginDlg::OnLoginNotify(WPARAM wParam, LPARAM lParam)
{
    if (wParam != MUS_NOTIFY_LOGIN)
        return 0;
    if (m_bAborted)
        return 1;
    m_nLastCode = static_cast<int>(lParam);
    CStockMgr* pStockMgr = g_pStockMgr;
    if (pStockMgr != NULL && ::IsWindow(pStockMgr->GetSafeHwnd())) {
        int nRecord = m_nLastCode;
        pStockMgr->SendMessage(MUS_WM_NOTIFY, MUS_NOTIFY_LOGIN, reinterpret_cast<LPARAM>(&nRecord));
    }
    CMgrMus* pMgr = GetMgrMus();
    CAppSettings* pSettings = GetAppSettings();
    if (m_nLastCode == MUS_LOGIN_OK) {
        int nResult = pMgr->HandleLoginResult(this, 0);
        if (nResult == 0) {
            AddLog(LoadResString(37026));
            EnableLoginControls(TRUE);
            pMgr->Abort();
        } else if (nResult == 2) {
            AddLog(LoadResString(59347));
            EnableLoginControls(TRUE);
            pMgr->Abort();
            m_strUserID = pSettings->GetSetName(m_strUserID);
            m_strPassword = pSettings->GetSetPassword(m_strPassword);
        } else {
            pSettings->GetSetName(m_strUserID);
            pSettings->GetSetPassword(m_strPassword);
            AddLog(LoadResString(37081));
            RefreshAndConnect(this);
            FinishLogin();
        }
        return 0;
    }
    if (m_nLastCode == MUS_LOGIN_NEWVERSION) {
        EndDialog(IDCANCEL);
        return 0;
    }
    OnLoginFailed(m_nLastCode);
    return 0;
}

void CLoginDlg::OnLoginFailed(int nCode)
{
    CMgrMus* pMgr = GetMgrMus();
    EnableLoginControls(TRUE);
    pMgr->Connect(FALSE, 1);
    int bRetry = 1;
    if (nCode == MUS_LOGIN_LASTERROR) {
        CString strText;
        pMgr->GetLastErrorText(strText);
        AddLog(strText.IsEmpty() ? LoadResString(37224) : strText);
        return;
    }
    AddLog(LoadResString(CMgrMus::GetLoginMsgID(nCode, &bRetry)));
    if (!bRetry || pMgr->GetActiveServerIndex() == -1)
        return;
    if (--m_nRetry > 0) {
        PostMessage(WM_COMMAND, IDOK);
        return;
    }
    --m_nHostCount;
    if (m_nBackupLeft == 0)
        return;
    if (ShowTopMessageStr(LoadResString(37090), this, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    --m_nBackupLeft;
    m_bRepost = TRUE;
    if (!IsHostSelectionKept())
        m_cmbHost.SetCurSel(-1);
    PostMessage(WM_COMMAND, IDOK);
    m_nRetry = 1;
}

void CLoginDlg::RefreshAndConnect(CWnd* pParent)
{
    CAppSettings* pSettings = GetAppSettings();
    if (!pSettings->GetLoginRefreshed()) {
        CLoginRefreshDlg dlg(pParent);
        dlg.DoModal();
        return;
    }
    pSettings->UpdateRTDataMode();
    GetMgrZn()->SetRTConnected(FALSE);
    GetMgrZn()->Connect(TRUE, 3);
}

void CLoginDlg::FinishLogin()
{
    m_btnOK.EnableWindow(FALSE);
    EndDialog(IDOK);
    GetMgrMus()->SetConnState(2);
    MUSVersionCheck();
    CWnd* pTop = GetParent() != NULL ? GetParent() : static_cast<CWnd*>(GetMainFrameWndOf(NULL));
    if (pTop != NULL) {
        pTop->SetForegroundWindow();
        pTop->BringWindowToTop();
    }
    if (IFrameServices* pFrame = GetFrameServices())
        for (int i = 0; i < pFrame->GetMainFrameCount(); ++i)
            GetFrameWndOf(GetMainWindowAt(pFrame, i))->SendMessage(kLoginDoneToFrames, 3, 0);
}

void CLoginDlg::OnDestroy()
{
    CAppSettings* pSettings = GetAppSettings();
    int nAutoPro = IsDlgButtonChecked(IDC_AUTOLOGIN) == BST_CHECKED ? 1 : 0;
    GetUserRegConfig()->SaveInt("Settings", "AutoPro", nAutoPro);
    if (pSettings->GetAutoPro() != 2)
        pSettings->SetAutoPro(nAutoPro);
    pSettings->ExchangeRegistry(FALSE);
    CXTResizeDialog::OnDestroy();
}

void CLoginDlg::OnConnectionSettings()
{
    RunConnectionSettings(this);
}

void CLoginDlg::RunConnectionSettings(CWnd* pParent)
{
    CAppSettings* pSettings = GetAppSettings();
    CConnectionSettingsDlg dlg(pParent);
    CConnectionSettings settings;
    pSettings->GetConnectionSettings(settings);
    dlg.SetSettings(settings);
    if (const BYTE* pFirst = GetMgrMus()->GetServerRecord(0))
        dlg.SetTestServer(reinterpret_cast<const char*>(pFirst + MUS_SERVER_ADDRESS_OFFSET), kTestPort);
    if (dlg.DoModal() != IDOK)
        return;
    dlg.GetSettings(settings);
    pSettings->SetConnectionSettings(settings);
    settings.ExchangeRegistry(FALSE);
}

void CLoginDlg::OnCancel()
{
    CXTResizeDialog::OnCancel();
}
