#include "trade/LoginTrade2Dlg.h"

#include "base/DialogDrawUtil.h"
#include "base/TextUtil.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "base/AppContext.h"
#include "base/LogText.h"
#include "base/NavigateInExplorer.h"
#include "base/SysInfo.h"
#include "base/FrameServices.h"
#include "base/MainWindow.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "outside/muTrade/DealMgr.h"
#include "outside/muUtil/LayoutUtil.h"
#include "quotedata/StockMgr.h"
#include "servers/LoginDlg.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/TradeLoginSettings.h"
#include "trade/WebLink.h"

#include <pugixml.hpp>

#include <iterator>
#include <vector>

namespace {

const UINT kTemplate = 372;
const UINT_PTR kFocusTimer = 2;
const UINT kFocusDelay = 100;
const DWORD kButtonStyle = 0x1010;
const UINT kLoginServerMsg = 0x46E;
const UINT kDataRefreshMsg = 0x5A7;
const UINT kLoginDoneMsg = 0x5B1;
const UINT kFutOptLoginCommand = 11069;
const int kLoginNoticeKind = 10002;
const int kButtonsToBottom = 12;
const int kSeparatorMargin = 7;

enum {
    IDC_RADIO_KIND1 = 6519,
    IDC_EDIT_KIND1 = 6523,
    IDC_LABEL_KIND1 = 6527,
    IDC_BRANCH_LABEL = 6531,
    IDC_BRANCH = 6532,
    IDC_PASSWORD = 6534,
    IDC_STATUS = 6535,
    IDC_STRETCH_ROW = 6536,
    IDC_LOGO = 6537,
    IDC_NOTICE_PLACE = 1122,
    IDC_NOTICE = 236,
    IDC_KIND_LABEL = 1141,
    IDC_SEPARATOR = 1142,
    IDC_VERSION0 = 1162,
    IDC_VERSION1 = 1163,
    IDC_REMEMBER = 1181,
    IDC_FUTOPT_CONTINUE = 1182,
    IDC_KEEP_PASSWORD = 1183,
    IDC_SIMULATION = 1185,
    IDC_SETTINGS = 6900,
};

enum {
    IDS_NO_SERVICE = 37059,
    IDS_ABORTED = 37062,
    IDS_LOGIN_FAILED = 37047,
    IDS_FILL_FIELDS = 37069,
    IDS_EXIT = 37073,
    IDS_LOGIN = 37074,
    IDS_STOP = 37075,
    IDS_CANNOT_START = 37077,
    IDS_SENT = 37080,
    IDS_LOGIN_DONE = 37081,
    IDS_REFRESH = 37088,
    IDS_REFRESH_DONE = 37085,
    IDS_REFRESH_FAILED = 37087,
    IDS_NO_BRANCH = 37091,
    IDS_BAD_BRANCH = 37092,
    IDS_BROKER_TITLE = 38966,
    IDS_BALLOON_TITLE = 38981,
    IDS_BALLOON_TEXT = 38982,
    IDS_NO_ID = 59387,
    IDS_NO_PASSWORD = 59388,
    IDS_APP_TITLE = 0xE000,
};

// The kinds in their order, with their radio, edit and label offsets.
const int s_kinds[] = { 1, 2, 4, 8 };

// The rows under the version row, closed up when it is hidden.
const LayoutField s_lowerRows[] = { { IDC_REMEMBER, 1, 1, 0 }, { IDC_KEEP_PASSWORD, 1, 1, 1 }, { IDC_SEPARATOR, 1, 1, 1 },
    { IDC_STATUS, 1, 0, 1 }, { IDC_NOTICE_PLACE, 1, 0, 1 }, { IDC_SETTINGS, 1, 1, 0 }, { IDOK, 1, 1, 0 },
    { IDCANCEL, 1, 1, 1 } };

int KindIndex(int nKind)
{
    for (int i = 0; i < 4; ++i) {
        if (s_kinds[i] == nKind)
            return i;
    }
    return -1;
}

} // namespace

IMPLEMENT_DYNAMIC(CLoginTrade2Dlg, CXTResizeDialog)

BEGIN_MESSAGE_MAP(CLoginTrade2Dlg, CXTResizeDialog)
    ON_WM_TIMER()
    ON_WM_PAINT()
    ON_WM_SETCURSOR()
    ON_WM_MOVE()
    ON_WM_DESTROY()
    ON_COMMAND_RANGE(IDC_RADIO_KIND1, IDC_RADIO_KIND1 + 3, OnKindRadio)
    ON_BN_CLICKED(IDC_LOGO, OnLogoClicked)
    ON_BN_CLICKED(IDC_SETTINGS, OnSettings)
    ON_MESSAGE(kLoginServerMsg, OnLoginServerMsg)
    ON_MESSAGE(kDataRefreshMsg, OnDataRefresh)
END_MESSAGE_MAP()

CLoginTrade2Dlg::CLoginTrade2Dlg(CWnd* pParent)
    : CXTResizeDialog(kTemplate, pParent)
    , m_nSimulationMode(0)
    , m_nServiceIndex(-1)
    , m_hLogo(NULL)
    , m_bStopRequested(FALSE)
    , m_bSingleKind(FALSE)
{
}

CLoginTrade2Dlg::~CLoginTrade2Dlg()
{
    if (m_hLogo != NULL)
        ::DeleteObject(m_hLogo);
}

void CLoginTrade2Dlg::SetTradeInfo(int nServiceIndex, ITSConfig* pConfig)
{
    m_nServiceIndex = nServiceIndex;
    m_pConfig = CTSPtr<ITSConfig>(pConfig);
}

void CLoginTrade2Dlg::DoDataExchange(CDataExchange* pDX)
{
    CXTResizeDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_STATUS, m_edtStatus);
    DDX_Control(pDX, IDC_PASSWORD, m_edtPassword);
    DDX_Control(pDX, IDC_EDIT_KIND1 + 1, m_edtKind2);
    DDX_Control(pDX, IDC_EDIT_KIND1, m_edtKind1);
    DDX_Control(pDX, IDC_EDIT_KIND1 + 3, m_edtKind8);
    DDX_Control(pDX, IDC_EDIT_KIND1 + 2, m_edtKind4);
    DDX_Control(pDX, IDC_BRANCH, m_cmbBranch);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Control(pDX, IDC_SETTINGS, m_btnSettings);
    DDX_Control(pDX, IDC_SIMULATION, m_chkSimulation);
}

CTradeLoginSettings& CLoginTrade2Dlg::Settings() const
{
    return GetMgrZK()->GetLoginSettings();
}

CString CLoginTrade2Dlg::GetServiceID() const
{
    return GetMgrZK()->GetServiceID(m_nServiceIndex);
}

BOOL CLoginTrade2Dlg::OnInitDialog()
{
    // Without the program object the ini's default holds: no choice of version.
    IAppContext* pApp = GetAppContext();
    if (pApp == NULL || pApp->GetVersionSel() == 0)
        HideVersionRow();
    FitHeightToButtons();
    CXTResizeDialog::OnInitDialog();
    m_edtPassword.SetTitle(LoadResString(IDS_BALLOON_TITLE));
    m_edtPassword.SetContent(LoadResString(IDS_BALLOON_TEXT));
    m_edtPassword.SetTimeout(10000);
    m_btnOK.SetXButtonStyle(kButtonStyle);
    m_btnCancel.SetXButtonStyle(kButtonStyle);
    m_btnSettings.SetXButtonStyle(kButtonStyle);
    SetResize(IDC_SETTINGS, XT_ANCHOR_BOTTOMLEFT, XT_ANCHOR_BOTTOMLEFT);
    SetResize(IDOK, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    SetResize(IDCANCEL, XT_ANCHOR_BOTTOMRIGHT, XT_ANCHOR_BOTTOMRIGHT);
    const UINT stretched[] = { IDC_LOGO, IDC_EDIT_KIND1, IDC_BRANCH, IDC_EDIT_KIND1 + 1, IDC_EDIT_KIND1 + 2,
        IDC_EDIT_KIND1 + 3, IDC_PASSWORD, IDC_STRETCH_ROW };
    for (UINT nID : stretched)
        SetResize(nID, XT_ANCHOR_TOPLEFT, XT_ANCHOR_TOPRIGHT);
    SetResize(IDC_STATUS, XT_ANCHOR_TOPLEFT, XT_ANCHOR_BOTTOMRIGHT);

    if (m_nServiceIndex < 0) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (!ShowService()) {
        ShowTopMessageStr(LoadResString(IDS_NO_SERVICE), this, MB_OK | MB_ICONERROR);
        EndDialog(IDCANCEL);
        return TRUE;
    }
    if (!InitLoginKinds()) {
        EndDialog(IDCANCEL);
        return TRUE;
    }
    LoadFields();

    SetLoginIdle(TRUE);
    m_btnCancel.SetWindowText(LoadResString(IDS_EXIT));
    m_edtStatus.SetWindowText("");
    CMgrMus* pMus = GetMgrMus();
    if (pMus->GetPendingError() != 0) {
        AppendStatus(LoadResString(CMgrMus::GetLoginMsgID(pMus->GetPendingError(), NULL)));
        pMus->SetPendingError(0);
    }
    if (!ShowLoginNotice())
        return FALSE;

    IFrameServices* pFrame = GetFrameServices();
    int nVerType = pFrame != NULL ? pFrame->GetVerType() : -1;
    CheckDlgButton(IDC_VERSION0, nVerType == 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_VERSION1, nVerType == 1 ? BST_CHECKED : BST_UNCHECKED);
    ForceForegroundWindow(m_hWnd);
    if (m_bSingleKind) {
        for (int i = 0; i < 4; ++i)
            GetDlgItem(IDC_RADIO_KIND1 + i)->ShowWindow(SW_HIDE);
        GetDlgItem(IDC_KIND_LABEL)->ShowWindow(SW_HIDE);
    }
    SetTimer(kFocusTimer, kFocusDelay, NULL);
    GetDlgItem(IDC_SEPARATOR)->ShowWindow(SW_HIDE);

    ReadSimulationMode();
    BOOL bShown = m_nSimulationMode == 16;
    m_chkSimulation.ShowWindow(bShown ? SW_SHOW : SW_HIDE);
    m_chkSimulation.EnableWindow(bShown);
    m_chkSimulation.SetCheck(m_nSimulationMode == 8 ? BST_CHECKED : BST_UNCHECKED);
    return FALSE;
}

CRect CLoginTrade2Dlg::ItemRect(UINT nID) const
{
    CRect rc;
    GetDlgItem(static_cast<int>(nID))->GetWindowRect(&rc);
    ScreenToClient(&rc);
    return rc;
}

void CLoginTrade2Dlg::HideVersionRow()
{
    for (UINT nID : { IDC_VERSION0, IDC_VERSION1, IDC_SEPARATOR })
        GetDlgItem(static_cast<int>(nID))->ShowWindow(SW_HIDE);
    CRect rcRemember = ItemRect(IDC_REMEMBER);
    GetDlgItem(IDC_REMEMBER)->SetWindowPos(NULL, rcRemember.left, ItemRect(IDC_VERSION0).top, 0, 0,
        SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    const CRect rcNotice = ItemRect(IDC_NOTICE_PLACE);
    const CRect rcArea(ItemRect(IDC_SEPARATOR).left, ItemRect(IDC_REMEMBER).top, rcNotice.right, rcNotice.bottom);
    LayoutUtil(rcArea, std::vector<LayoutField>(std::begin(s_lowerRows), std::end(s_lowerRows)), this, 6, FALSE, 14);
    GetDlgItem(IDC_FUTOPT_CONTINUE)->ShowWindow(SW_HIDE);
}

void CLoginTrade2Dlg::FitHeightToButtons()
{
    CRect rcOK;
    GetDlgItem(IDOK)->GetWindowRect(&rcOK);
    CRect rcDlg;
    GetWindowRect(&rcDlg);
    SetWindowPos(NULL, 0, 0, rcDlg.Width(), rcOK.bottom + kButtonsToBottom - rcDlg.top,
        SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

BOOL CLoginTrade2Dlg::ShowLoginNotice()
{
    if (!m_wndNotice.Create(NULL, NULL, WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, CRect(0, 0, 0, 0), this, IDC_NOTICE))
        return FALSE;
    CWnd* pPlace = GetDlgItem(IDC_NOTICE_PLACE);
    if (pPlace == NULL)
        return TRUE;
    CRect rcPlace;
    pPlace->GetWindowRect(&rcPlace);
    ScreenToClient(&rcPlace);
    pPlace->ShowWindow(SW_HIDE);
    CString strUrl;
    CString strHtml;
    int nWidth = 0;
    int nHeight = 0;
    DealMgr()->GetHtmlTextMessage(GetServiceID(), kLoginNoticeKind, "LoginDBMessage", strUrl, strHtml, nWidth, nHeight);
    m_wndNotice.MoveWindow(&rcPlace);
    if (!strUrl.IsEmpty())
        m_wndNotice.Navigate(strUrl, CString());
    else if (!strHtml.IsEmpty())
        m_wndNotice.SetHTML(strHtml);
    return TRUE;
}

BOOL CLoginTrade2Dlg::ShowService()
{
    if (!m_pConfig)
        return FALSE;
    if (IsBrokerEdition()) {
        SetWindowText(LoadResString(IDS_BROKER_TITLE) + LoadResString(IDS_APP_TITLE));
    } else {
        ZKP_BRANCH_RECORD broker {};
        if (!m_pConfig->GetBrokerInfo(&broker) || broker.szCode[0] == '\0')
            return FALSE;
        CString strFormat;
        GetWindowText(strFormat);
        CString strTitle;
        strTitle.Format(strFormat, broker.szName);
        SetWindowText(strTitle);
    }
    m_hLogo = ZKLoadBitmap(GetServiceID());
    if (m_hLogo != NULL && GetDlgItem(IDC_LOGO) != NULL)
        SendDlgItemMessage(IDC_LOGO, STM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(m_hLogo));
    m_cmbBranch.ResetContent();
    for (int i = 0; i < m_pConfig->GetBranchCount(); ++i) {
        ZKP_BRANCH_RECORD branch {};
        if (!m_pConfig->GetBranch(i, &branch) || branch.szCode[0] == '\0')
            continue;
        CString strItem;
        strItem.Format("%s-%s", branch.szName, branch.szCode);
        m_cmbBranch.AddString(strItem);
    }
    m_cmbBranch.SetCurSel(0);
    return TRUE;
}

BOOL CLoginTrade2Dlg::InitLoginKinds()
{
    int nMask = m_pConfig->GetLoginKinds();
    int nEnabled = 0;
    int nFirst = 0;
    for (int i = 0; i < 4; ++i) {
        CWnd* pRadio = GetDlgItem(IDC_RADIO_KIND1 + i);
        if (pRadio == NULL)
            continue;
        BOOL bOn = (nMask & s_kinds[i]) != 0;
        pRadio->EnableWindow(bOn);
        if (bOn && nEnabled++ == 0)
            nFirst = s_kinds[i];
    }
    if (nEnabled == 0)
        return FALSE;
    CheckRadioButton(IDC_RADIO_KIND1, IDC_RADIO_KIND1 + 3, IDC_RADIO_KIND1 + KindIndex(nFirst));
    ApplyKind(nFirst);
    m_bSingleKind = nEnabled == 1;
    return TRUE;
}

void CLoginTrade2Dlg::ApplyKind(int nKind)
{
    for (int i = 0; i < 4; ++i) {
        BOOL bOn = s_kinds[i] == nKind;
        for (UINT nID : { static_cast<UINT>(IDC_EDIT_KIND1 + i), static_cast<UINT>(IDC_LABEL_KIND1 + i) }) {
            if (CWnd* pWnd = GetDlgItem(nID)) {
                pWnd->EnableWindow(bOn);
                pWnd->ShowWindow(bOn ? SW_SHOW : SW_HIDE);
            }
        }
    }
    BOOL bBranch = nKind == 2;
    for (UINT nID : { static_cast<UINT>(IDC_BRANCH), static_cast<UINT>(IDC_BRANCH_LABEL) }) {
        GetDlgItem(nID)->EnableWindow(bBranch);
        GetDlgItem(nID)->ShowWindow(bBranch ? SW_SHOW : SW_HIDE);
    }
}

int CLoginTrade2Dlg::GetCheckedKind() const
{
    int nChecked = GetCheckedRadioButton(IDC_RADIO_KIND1, IDC_RADIO_KIND1 + 3);
    int nIndex = nChecked - IDC_RADIO_KIND1;
    return nIndex >= 0 && nIndex < 4 ? s_kinds[nIndex] : 0;
}

void CLoginTrade2Dlg::OnKindRadio(UINT nID)
{
    ApplyKind(s_kinds[nID - IDC_RADIO_KIND1]);
}

void CLoginTrade2Dlg::LoadFields()
{
    CTradeLoginSettings& settings = Settings();
    for (int i = 0; i < 4; ++i) {
        CString strID = settings.GetID(s_kinds[i]);
        if (!strID.IsEmpty())
            strID += settings.m_values.strSerial;
        SetDlgItemText(IDC_EDIT_KIND1 + i, strID);
    }
    CheckDlgButton(IDC_REMEMBER, settings.m_bRemAcc ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_FUTOPT_CONTINUE, settings.m_bFutOptContinue ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_KEEP_PASSWORD, settings.m_bKeepPass ? BST_CHECKED : BST_UNCHECKED);
    // The kept trade password; the login server's own stays untouched.
    if (settings.m_bKeepPass)
        m_edtPassword.SetWindowText(settings.GetSetTradePassword(CString()));
    for (int i = 0; i < m_cmbBranch.GetCount(); ++i) {
        ZKP_BRANCH_RECORD branch {};
        if (m_pConfig->GetBranch(i, &branch) && settings.GetSetTradeBranch(CString()) == branch.szCode) {
            m_cmbBranch.SetCurSel(i);
            break;
        }
    }
    int nKind = settings.GetSetTradeMethod(0);
    int nIndex = KindIndex(nKind);
    CWnd* pRadio = nIndex >= 0 ? GetDlgItem(IDC_RADIO_KIND1 + nIndex) : NULL;
    if (pRadio != NULL && pRadio->IsWindowEnabled()) {
        CheckRadioButton(IDC_RADIO_KIND1, IDC_RADIO_KIND1 + 3, IDC_RADIO_KIND1 + nIndex);
        ApplyKind(nKind);
    }
}

void CLoginTrade2Dlg::ReadSimulationMode()
{
    m_nSimulationMode = 0;
    CString strXml;
    if (!m_pConfig || !m_pConfig->GetValue("TradeDefault", strXml))
        return;
    pugi::xml_document doc;
    if (!doc.load_string(strXml))
        return;
    pugi::xml_node node = doc.child("TradeDefault");
    pugi::xml_attribute attr = node.attribute("EnableSim");
    m_nSimulationMode = attr ? attr.as_int(0) : node.child("EnableSim").text().as_int(0);
}

void CLoginTrade2Dlg::AppendStatus(const CString& strText)
{
    AppendLogLine(&m_edtStatus, strText);
}

void CLoginTrade2Dlg::SetLoginIdle(BOOL bIdle)
{
    m_btnOK.EnableWindow(TRUE);
    m_btnOK.SetWindowText(LoadResString(bIdle ? IDS_LOGIN : IDS_STOP));
    m_btnCancel.EnableWindow(bIdle);
    m_btnSettings.EnableWindow(bIdle);
    GetMgrZK()->TradeConnState(m_nServiceIndex, bIdle ? 0 : 1, FALSE);
}

void CLoginTrade2Dlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kFocusTimer) {
        CXTResizeDialog::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kFocusTimer);
    int nIndex = KindIndex(GetCheckedKind());
    CString strID;
    if (nIndex >= 0)
        GetDlgItemText(IDC_EDIT_KIND1 + nIndex, strID);
    if (nIndex >= 0 && strID.Trim().IsEmpty())
        GetDlgItem(IDC_EDIT_KIND1 + nIndex)->SetFocus();
    else
        m_edtPassword.SetFocus();
}

void CLoginTrade2Dlg::OnOK()
{
    m_bStopRequested = FALSE;
    int nIndex = KindIndex(GetCheckedKind());
    UINT nIDEdit = IDC_EDIT_KIND1 + (nIndex >= 0 ? nIndex : 0);
    CString strID;
    CString strPassword;
    GetDlgItemText(nIDEdit, strID);
    m_edtPassword.GetWindowText(strPassword);
    if (strID.IsEmpty()) {
        GetDlgItem(nIDEdit)->SetFocus();
        ShowMessageID(this, IDS_NO_ID, MB_OK | MB_ICONWARNING);
        GetDlgItem(nIDEdit)->SetFocus();
        return;
    }
    if (strPassword.IsEmpty()) {
        m_edtPassword.SetFocus();
        ShowMessageID(this, IDS_NO_PASSWORD, MB_OK | MB_ICONWARNING);
        m_edtPassword.SetFocus();
        return;
    }
    BOOL bSimChecked = m_chkSimulation.GetCheck() == BST_CHECKED;
    int nSimType = 0;
    if (m_nSimulationMode == 4)
        nSimType = 1;
    else if (m_nSimulationMode == 8 || (m_nSimulationMode == 16 && bSimChecked))
        nSimType = 2;
    DealMgr()->SetTradeSimType(nSimType);

    CMgrZK2* pMgr = GetMgrZK();
    if (pMgr->TradeConnState(m_nServiceIndex) != 0) {
        StopLogin();
        return;
    }
    pMgr->ClearLastErrorText();
    int nResult = -1;
    if (SaveFields()) {
        SetLoginIdle(FALSE);
        AppendStatus(LoadResString(IDS_SENT));
        nResult = RunTradeLogin() ? 1 : 0;
    }
    if (nResult != 1) {
        CString strMessage = pMgr->GetLastError();
        if (strMessage.IsEmpty())
            strMessage = LoadResString(IDS_LOGIN_FAILED);
        AppendStatus(strMessage);
        if (nResult == 0 && pMgr->GetLastErrorCode() != -1002 && pMgr->GetLastErrorCode() != -1) {
            ShowMessageStr(this, strMessage, MB_OK | MB_ICONERROR);
            m_edtPassword.SetWindowText("");
            m_edtPassword.SetFocus();
        }
        SetLoginIdle(TRUE);
        if (pMgr->GetLoginCode() == ZKP_LOGIN_FORCEUPDATE)
            EndDialog(IDCANCEL);
        return;
    }
    if (!IsBrokerEdition()) {
        // Outside the broker edition no login-server reply follows.
        FinishLogin(2);
        return;
    }
    CTradeLoginSettings& settings = Settings();
    CMgrMus* pMus = GetMgrMus();
    CString strLoginData;
    pMus->SerializeLoginData(strLoginData);
    MUSDefaultLogin(strLoginData);
    if (!pMus->HandleConn(pMgr->GetSetTradeUID(m_nServiceIndex, CString()), settings.GetSetTradePassword(CString()),
            this, GetServiceID())) {
        SetLoginIdle(TRUE);
        ShowTopMessageStr(LoadResString(IDS_CANNOT_START), this, MB_OK | MB_ICONERROR | MB_TOPMOST);
    }
}

BOOL CLoginTrade2Dlg::RunTradeLogin()
{
    return GetMgrZK()->HandleConn(m_nServiceIndex, this, TRUE, -1, -1);
}

void CLoginTrade2Dlg::StopLogin()
{
    CMgrZK2* pMgr = GetMgrZK();
    GetMgrMus()->SetAppInitState(3);
    m_bStopRequested = TRUE;
    if (pMgr->GetTracker().IsPending()) {
        pMgr->GetTracker().Abort(1);
    } else {
        pMgr->ConnectService(m_nServiceIndex, FALSE, TRUE);
        AppendStatus(LoadResString(IDS_ABORTED));
    }
    SetLoginIdle(TRUE);
}

BOOL CLoginTrade2Dlg::SaveFields()
{
    int nKind = GetCheckedKind();
    int nIndex = KindIndex(nKind);
    if (nIndex < 0)
        return FALSE;
    CTradeLoginSettings& settings = Settings();
    settings.GetSetTradeMethod(nKind);
    CString strText;
    GetDlgItemText(IDC_EDIT_KIND1 + nIndex, strText);
    CString strSuffix;
    int nDash = strText.Find('-');
    if (nDash >= 0) {
        strSuffix = strText.Mid(nDash);
        strText = strText.Left(nDash);
    }
    strText.Trim();
    if (strText.IsEmpty()) {
        ShowMessageID(this, IDS_FILL_FIELDS, MB_OK | MB_ICONWARNING);
        GetDlgItem(IDC_EDIT_KIND1 + nIndex)->SetFocus();
        return FALSE;
    }
    settings.SetID(nKind, strText);
    settings.m_bRemAcc = IsDlgButtonChecked(IDC_REMEMBER) == BST_CHECKED;
    settings.m_bFutOptContinue = IsDlgButtonChecked(IDC_FUTOPT_CONTINUE) == BST_CHECKED;
    settings.m_bKeepPass = IsDlgButtonChecked(IDC_KEEP_PASSWORD) == BST_CHECKED;
    settings.m_values.strSerial = strSuffix;
    CString strPassword;
    m_edtPassword.GetWindowText(strPassword);
    strPassword.Trim();
    if (strPassword.IsEmpty()) {
        ShowMessageID(this, IDS_FILL_FIELDS, MB_OK | MB_ICONWARNING);
        m_edtPassword.SetFocus();
        return FALSE;
    }
    settings.GetSetTradePassword(strPassword);
    if (nKind == 2) {
        int nSel = m_cmbBranch.GetCurSel();
        if (nSel < 0) {
            ShowMessageID(this, IDS_NO_BRANCH, MB_OK | MB_ICONWARNING);
            m_cmbBranch.SetFocus();
            return FALSE;
        }
        ZKP_BRANCH_RECORD branch {};
        if (!m_pConfig->GetBranch(nSel, &branch)) {
            ShowMessageID(this, IDS_BAD_BRANCH, MB_OK | MB_ICONWARNING);
            return FALSE;
        }
        settings.GetSetTradeBranch(branch.szCode);
    }
    settings.Save();
    return TRUE;
}

LRESULT CLoginTrade2Dlg::OnLoginServerMsg(WPARAM wParam, LPARAM lParam)
{
    if (wParam != 0)
        return 0;
    if (m_bStopRequested)
        return 1;
    int nCode = lParam != 0 ? *reinterpret_cast<const int*>(lParam) : -1;
    if (g_pStockMgr != NULL)
        g_pStockMgr->SendMessage(kLoginServerMsg, 0, reinterpret_cast<LPARAM>(&nCode));
    if (nCode != 0) {
        SetLoginIdle(TRUE);
        GetMgrZK()->ConnectService(m_nServiceIndex, FALSE, TRUE);
        IFrameServices* pFrame = GetFrameServices();
        AppendStatus(nCode == MUS_LOGIN_LASTERROR && pFrame != NULL
                ? pFrame->GetLoginMessage()
                : LoadResString(CMgrMus::GetLoginMsgID(nCode, NULL)));
        return 0;
    }
    CMgrMus* pMus = GetMgrMus();
    pMus->SelectServerGroup(TRUE, "");
    pMus->ReadLoginInfo();
    AppendStatus(LoadResString(IDS_LOGIN_DONE));
    CLoginDlg::RefreshAndConnect(this);
    FinishLogin(2);
    return 0;
}

LRESULT CLoginTrade2Dlg::OnDataRefresh(WPARAM wParam, LPARAM)
{
    if (wParam == 2)
        return 1;
    BOOL bDone = wParam == 1;
    GetMgrMus()->SetAppInitState(bDone ? 2 : 3);
    AppendStatus(LoadResString(IDS_REFRESH) + LoadResString(bDone ? IDS_REFRESH_DONE : IDS_REFRESH_FAILED));
    m_btnOK.SetWindowText(LoadResString(IDS_STOP));
    FinishLogin(2);
    return 0;
}

void CLoginTrade2Dlg::FinishLogin(int nStep)
{
    if (nStep != 2) {
        SetLoginIdle(nStep == 0);
        return;
    }
    m_btnOK.EnableWindow(FALSE);
    EndDialog(IDOK);
    GetMgrZK()->TradeConnState(m_nServiceIndex, 2, FALSE);
    IFrameServices* pFrame = GetFrameServices();
    if (pFrame == NULL)
        return;
    IMainWindow* pFirst = GetMainWindowAt(pFrame, 0);
    if (pFirst != NULL)
        pFirst->GetFrameWnd()->PostMessage(kLoginDoneMsg, 0, 0);
    if (IsDlgButtonChecked(IDC_VERSION0) == BST_CHECKED)
        pFrame->SetVerType(0);
    else if (IsDlgButtonChecked(IDC_VERSION1) == BST_CHECKED)
        pFrame->SetVerType(1);
    for (int i = 0; i < pFrame->GetMainFrameCount(); ++i) {
        if (IMainWindow* pMain = GetMainWindowAt(pFrame, i))
            pMain->GetFrameWnd()->SendMessage(kLoginDoneMsg, 3, 0);
    }
    if (Settings().m_bFutOptContinue && pFirst != NULL)
        pFirst->GetFrameWnd()->PostMessage(WM_COMMAND, kFutOptLoginCommand, 0);
}

void CLoginTrade2Dlg::OnLogoClicked()
{
    if (!m_pConfig)
        return;
    ZKP_TEXT_RECORD record {};
    record.nKind = ZKP_TEXT_WEBLINK;
    if (!m_pConfig->QueryText(&record))
        return;
    CString strLink(record.szText);
    strLink.Trim();
    if (IsWebLink(strLink))
        NavigateInExplorer(strLink, CString(), LoadResString(IDS_APP_TITLE), CString());
}

void CLoginTrade2Dlg::OnSettings()
{
    CLoginDlg::RunConnectionSettings(this);
}

void CLoginTrade2Dlg::OnPaint()
{
    CPaintDC dc(this);
    DrawEtchedLine(&dc, this, IDC_SEPARATOR, kSeparatorMargin);
}

BOOL CLoginTrade2Dlg::OnSetCursor(CWnd* pWnd, UINT nHitTest, UINT message)
{
    if (pWnd != NULL && pWnd->GetDlgCtrlID() == IDC_LOGO) {
        ::SetCursor(::LoadCursor(NULL, IDC_HAND));
        return TRUE;
    }
    return CXTResizeDialog::OnSetCursor(pWnd, nHitTest, message);
}

void CLoginTrade2Dlg::OnMove(int x, int y)
{
    CXTResizeDialog::OnMove(x, y);
    if (m_edtPassword.GetSafeHwnd() != NULL)
        m_edtPassword.HideBalloon();
}

void CLoginTrade2Dlg::OnDestroy()
{
    CXTResizeDialog::OnDestroy();
    KillTimer(kFocusTimer);
    if (m_wndNotice.GetSafeHwnd() != NULL)
        m_wndNotice.DestroyWindow();
}
