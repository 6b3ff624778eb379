#include "trade/TradeAccountMgrDlg.h"

#include "base/TextUtil.h"
#include "base/AppContext.h"
#include "base/FrameServices.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/RUVUidList.h"
#include "trade/TradeAccountLoginDlg.h"

namespace {
const UINT kBitmap = 55;
const int kPicture = 16;
const COLORREF kMask = RGB(192, 192, 192);
const UINT kAccepted = 1108;
const UINT IDS_NO_UID = 59387;
const UINT IDS_NO_PASSWORD = 59388;
const UINT IDS_ALREADY_IN = 59384;
const UINT IDS_DELETE_LOGGED_IN = 59386;
const UINT IDS_DELETE = 59385;
const UINT IDS_LOGOUT_FIRST = 59389;
const UINT IDS_LOGOUT_SECOND = 59391;
const UINT IDS_LOGOUT_FAILED = 59345;
}

BEGIN_MESSAGE_MAP(CTradeAccountMgrDlg, CDialog)
    ON_BN_CLICKED(IDC_ACCOUNT_MGR_ADD, OnAdd)
    ON_BN_CLICKED(IDC_ACCOUNT_MGR_CLOSE, OnClose)
    ON_BN_CLICKED(IDC_ACCOUNT_MGR_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_ACCOUNT_MGR_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_ACCOUNT_MGR_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_ACCOUNT_MGR_LOGIN, OnLogin)
    ON_BN_CLICKED(IDC_ACCOUNT_MGR_LOGOUT, OnLogout)
    ON_BN_CLICKED(kAccepted, OnNoAction)
    ON_LBN_SELCHANGE(IDC_ACCOUNT_MGR_LIST, UpdateButtons)
END_MESSAGE_MAP()

CTradeAccountMgrDlg::CTradeAccountMgrDlg(CWnd* pParent) : CDialog(IDD_TRADE_ACCOUNT_MGR, pParent) {}

CTradeAccountMgrDlg::~CTradeAccountMgrDlg() = default;

void CTradeAccountMgrDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ACCOUNT_MGR_UP, m_btnUp);
    DDX_Control(pDX, IDC_ACCOUNT_MGR_DOWN, m_btnDown);
    DDX_Control(pDX, IDC_ACCOUNT_MGR_DELETE, m_btnDelete);
    DDX_Control(pDX, IDC_ACCOUNT_MGR_LOGIN, m_btnLogin);
    DDX_Control(pDX, IDC_ACCOUNT_MGR_LOGOUT, m_btnLogout);
    DDX_Control(pDX, IDC_ACCOUNT_MGR_LIST, m_list);
}

BOOL CTradeAccountMgrDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnUp.SetBitmap(kBitmap, kPicture, kPicture, 3, kMask);
    m_btnDown.SetBitmap(kBitmap, kPicture, kPicture, 4, kMask);
    m_btnDelete.SetBitmap(kBitmap, kPicture, kPicture, 7, kMask);
    for (CMUIconButton* pButton : {&m_btnUp, &m_btnDown, &m_btnDelete})
        pButton->SetXButtonStyle(BS_XT_SEMIFLAT, TRUE);
    // Without a picture the flat look would show nothing: their captions.
    for (CMUIconButton* pButton : {&m_btnLogin, &m_btnLogout}) {
        pButton->SetFont(GetFont());
        pButton->SetStyle(MUUI_ICONBUTTON_TEXT, TRUE);
    }
    RefreshCurrent();
    RefreshList();
    return TRUE;
}

void CTradeAccountMgrDlg::RefreshCurrent()
{
    if (m_pInfo == NULL)
        return;
    const CString strUID = m_pInfo->GetUID();
    const RUVUidAssoc* pEntry = m_pInfo->FindAssoc(strUID);
    SetDlgItemText(IDC_ACCOUNT_MGR_CURRENT,
        pEntry != NULL && !pEntry->GetDispUID().IsEmpty() ? pEntry->GetDispUID() : strUID);
}

void CTradeAccountMgrDlg::RefreshList()
{
    m_list.ResetContent();
    m_rows.RemoveAll();
    if (m_pInfo == NULL)
        return;
    const CString strMain = m_pInfo->GetSetMainUID("");
    for (int i = 0; i < m_pInfo->GetAssocCount(); ++i) {
        const RUVUidAssoc* pEntry = m_pInfo->GetAssocAt(i);
        if (pEntry == NULL || pEntry->GetUID() == strMain || pEntry->GetUID().IsEmpty())
            continue;
        CAccountRow row;
        row.strUID = pEntry->GetUID();
        row.strDisplay = pEntry->GetDispUID().IsEmpty() ? pEntry->GetUID() : pEntry->GetDispUID();
        row.nState = pEntry->GetLoginState();
        const int nRow = m_rows.Add(row);
        if (nRow >= 0)
            m_list.AddString(m_rows.GetLineText(nRow));
    }
    m_list.SetCurSel(m_list.GetCount() > 0 ? 0 : -1);
    UpdateButtons();
}

void CTradeAccountMgrDlg::UpdateButtons()
{
    const int nLines = m_list.GetCount();
    const int nSel = m_list.GetCurSel();
    // A single line stands for itself, selected or not.
    const int nRow = nLines == 1 ? 0 : nSel;
    const BOOL bRow = nRow >= 0 && nRow < nLines;
    const BOOL bIn = bRow && m_rows.GetState(nRow) != 0;
    m_list.EnableWindow(nLines > 0);
    m_btnLogin.EnableWindow(bRow && !bIn);
    m_btnLogout.EnableWindow(bIn);
    m_btnDelete.EnableWindow(bRow);
    m_btnUp.EnableWindow(nLines > 1 && bRow && nSel > 0);
    m_btnDown.EnableWindow(nLines > 1 && bRow && nSel < nLines - 1);
}

void CTradeAccountMgrDlg::FocusItem(int nID)
{
    if (CWnd* pItem = GetDlgItem(nID))
        GotoDlgCtrl(pItem);
}

void CTradeAccountMgrDlg::SelectLine(int nIndex)
{
    m_list.SetCurSel(nIndex);
    FocusItem(IDC_ACCOUNT_MGR_LIST);
    UpdateButtons();
}

void CTradeAccountMgrDlg::RewriteLine(int nIndex)
{
    m_list.DeleteString(static_cast<UINT>(nIndex));
    m_list.InsertString(nIndex, m_rows.GetLineText(nIndex));
    SelectLine(nIndex);
}

void CTradeAccountMgrDlg::SwitchTo(LPCTSTR pszUID)
{
    // The dialog serves one identity: its service is the parent's.
    if (IFrameServices* pFrame = GetFrameServices())
        pFrame->SwitchTradeAccount(m_pInfo->GetSetTSID(""), pszUID, this);
}

void CTradeAccountMgrDlg::OnOK()
{
    OnAdd();
}

void CTradeAccountMgrDlg::OnNoAction() {}

void CTradeAccountMgrDlg::OnClose()
{
    EndDialog(0);
}

void CTradeAccountMgrDlg::OnAdd()
{
    if (m_pInfo == NULL)
        return;
    CString strUID;
    CString strPassword;
    GetDlgItemText(IDC_ACCOUNT_MGR_UID, strUID);
    GetDlgItemText(IDC_ACCOUNT_MGR_PASSWORD, strPassword);
    strUID.Trim();
    strPassword.Trim();
    auto refuse = [&](UINT nTextID, int nFocusID) {
        FocusItem(nFocusID);
        ShowMessageStr(this, LoadResString(nTextID), MB_OK);
        FocusItem(nFocusID);
        SecretWipe(strPassword);
    };
    if (strUID.IsEmpty())
        return refuse(IDS_NO_UID, IDC_ACCOUNT_MGR_UID);
    strUID.MakeUpper();
    if (strPassword.IsEmpty())
        return refuse(IDS_NO_PASSWORD, IDC_ACCOUNT_MGR_PASSWORD);
    if (m_pInfo->FindAssoc(strUID) != NULL && m_pInfo->GetAssocLoginState(strUID) == 1) {
        ShowMessageStr(this, LoadResString(IDS_ALREADY_IN), MB_OK);
        SecretWipe(strPassword);
        return;
    }
    CTradeAccountLoginDlg dlg(strUID, strPassword, this);
    SecretWipe(strPassword);
    dlg.SetUidInfo(m_pInfo);
    dlg.SetAutoSubmit(TRUE);
    if (dlg.DoModal() == IDCANCEL)
        return;
    if (!dlg.IsLoggedIn()) {
        FocusItem(IDC_ACCOUNT_MGR_UID);
        return;
    }
    SetDlgItemText(IDC_ACCOUNT_MGR_UID, "");
    SetDlgItemText(IDC_ACCOUNT_MGR_PASSWORD, "");
    const CString strLoggedIn = dlg.GetUID();
    if (!strLoggedIn.IsEmpty() && strLoggedIn != m_pInfo->GetUID())
        SwitchTo(strLoggedIn);
    RefreshList();
    SelectLine(m_list.GetCount() - 1);
    RefreshCurrent();
}

void CTradeAccountMgrDlg::OnMoveUp()
{
    const int nSel = m_list.GetCurSel();
    if (m_pInfo == NULL || m_list.GetCount() == 0 || nSel <= 0)
        return;
    if (!m_pInfo->SwapAssoc(m_rows.GetUID(nSel), m_rows.GetUID(nSel - 1)))
        return;
    m_rows.Swap(nSel - 1, nSel);
    m_list.DeleteString(static_cast<UINT>(nSel));
    m_list.DeleteString(static_cast<UINT>(nSel - 1));
    m_list.InsertString(nSel - 1, m_rows.GetLineText(nSel - 1));
    m_list.InsertString(nSel, m_rows.GetLineText(nSel));
    SelectLine(nSel - 1);
}

void CTradeAccountMgrDlg::OnMoveDown()
{
    const int nSel = m_list.GetCurSel();
    if (m_pInfo == NULL || m_list.GetCount() == 0 || nSel < 0 || nSel >= m_list.GetCount() - 1)
        return;
    if (!m_pInfo->SwapAssoc(m_rows.GetUID(nSel), m_rows.GetUID(nSel + 1)))
        return;
    m_rows.Swap(nSel, nSel + 1);
    m_list.DeleteString(static_cast<UINT>(nSel + 1));
    m_list.InsertString(nSel, m_rows.GetLineText(nSel));
    SelectLine(nSel + 1);
}

BOOL CTradeAccountMgrDlg::LogOut(const CString& strUID)
{
    CMgrZK2* pTrade = GetMgrZK();
    if (pTrade != NULL && pTrade->ConnectUID(m_pInfo->GetSetTSID(""), strUID, "", FALSE, this))
        return TRUE;
    CString strError = pTrade != NULL ? pTrade->GetLastError() : CString();
    if (strError.IsEmpty())
        strError = LoadResString(IDS_LOGOUT_FAILED);
    ShowMessageStr(this, strError, MB_OK);
    return FALSE;
}

void CTradeAccountMgrDlg::OnDelete()
{
    int nSel = m_list.GetCurSel();
    if (m_pInfo == NULL || m_list.GetCount() == 0 || nSel < 0)
        return;
    CString strUID = m_rows.GetUID(nSel);
    if (m_pInfo->GetAssocLoginState(strUID) != 0) {
        if (ShowMessageStr(this, LoadResString(IDS_DELETE_LOGGED_IN), MB_YESNO) != IDYES)
            return;
        nSel = m_list.GetCurSel();
        if (nSel < 0)
            return;
        strUID = m_rows.GetUID(nSel);
        if (!LogOut(strUID) || m_pInfo->FindAssoc(strUID) == NULL || !m_pInfo->RemoveAssoc(strUID, TRUE))
            return;
        if (m_rows.GetCount() > 0) {
            m_rows.RemoveAt(nSel);
            m_list.DeleteString(static_cast<UINT>(nSel));
        }
        if (strUID == m_pInfo->GetUID())
            SwitchTo(m_pInfo->GetSetMainUID(""));
    } else {
        if (ShowMessageStr(this, LoadResString(IDS_DELETE), MB_YESNO) != IDYES)
            return;
        if (!m_pInfo->RemoveAssoc(strUID, TRUE))
            return;
        if (m_rows.GetCount() > 0) {
            m_rows.RemoveAt(nSel);
            m_list.DeleteString(static_cast<UINT>(nSel));
        }
    }
    m_list.SetCurSel(nSel > 0 ? nSel - 1 : 0);
    FocusItem(IDC_ACCOUNT_MGR_LIST);
    RefreshCurrent();
    UpdateButtons();
}

void CTradeAccountMgrDlg::OnLogin()
{
    const int nSel = m_list.GetCurSel();
    if (nSel < 0)
        return;
    CTradeAccountLoginDlg dlg(m_rows.GetUID(nSel), this);
    dlg.SetUidInfo(m_pInfo);
    if (dlg.DoModal() == IDCANCEL)
        return;
    const CString strUID = dlg.GetUID();
    if (strUID.IsEmpty() || m_pInfo == NULL)
        return;
    if (strUID != m_pInfo->GetUID())
        SwitchTo(strUID);
    if (const RUVUidAssoc* pEntry = m_pInfo->FindAssoc(strUID)) {
        m_rows.SetState(nSel, pEntry->GetLoginState());
        RewriteLine(nSel);
        RefreshCurrent();
    }
}

void CTradeAccountMgrDlg::OnLogout()
{
    if (m_pInfo == NULL)
        return;
    const CString strAsk
        = LoadResString(IDS_LOGOUT_FIRST) + m_pInfo->GetSetMainUID("") + "\n" + LoadResString(IDS_LOGOUT_SECOND);
    if (ShowMessageStr(this, strAsk, MB_YESNO) != IDYES)
        return;
    const int nSel = m_list.GetCurSel();
    if (nSel < 0)
        return;
    const CString strUID = m_rows.GetUID(nSel);
    if (!LogOut(strUID))
        return;
    if (m_pInfo->FindAssoc(strUID) != NULL) {
        m_rows.SetState(m_rows.FindByUID(strUID), 0);
        RewriteLine(nSel);
        if (strUID == m_pInfo->GetUID())
            SwitchTo(m_pInfo->GetSetMainUID(""));
    }
    RefreshCurrent();
}
