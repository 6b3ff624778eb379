#include "trade/TradeSvcConnectDlg.h"

#include "base/TextUtil.h"
#include "outside/ZKProxy2/include/TSGateway.h"
#include "base/ProgressCtrlEx.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"
#include "trade/TradeSvcMuc2.h"

namespace {
const int IDC_SVC_MESSAGE = 1141;
const int IDC_SVC_ANIMATION = 1142;
const int IDC_SVC_RETRY = 4;
const UINT kPassTimer = 1;
const UINT IDS_APP_TITLE = 57344;
const UINT kAppIcon = 2;
// The failure texts by the last error's type: no connector, refused
// settings, another cause, no service.
const UINT IDS_NO_CONNECTOR = 37365;
const UINT IDS_SETTINGS_REFUSED = 37366;
const UINT IDS_NO_OBJECT = 37367;
const UINT IDS_OTHER_FAILURE = 37368;
const COLORREF kMessageColor = RGB(0, 0, 255);

UINT FailureText(int nType)
{
    switch (nType) {
    case 1:
        return IDS_NO_CONNECTOR;
    case 2:
        return IDS_SETTINGS_REFUSED;
    case 3:
        return IDS_OTHER_FAILURE;
    case 4:
        return IDS_NO_OBJECT;
    default:
        return 0;
    }
}
} // namespace

BEGIN_MESSAGE_MAP(CTradeSvcConnectDlg, CDialog)
    ON_WM_TIMER()
    ON_COMMAND(IDC_SVC_RETRY, OnRetry)
END_MESSAGE_MAP()

CTradeSvcConnectDlg::CTradeSvcConnectDlg(CWnd* pParent)
    : CDialog(IDD_TRADE_SVC_CONNECT, pParent), m_hIcon(AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(kAppIcon) : NULL),
      m_pAnimation(NULL), m_nAvailable(0)
{
}

CTradeSvcConnectDlg::~CTradeSvcConnectDlg() { delete m_pAnimation; }

void CTradeSvcConnectDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SVC_MESSAGE, m_stcMessage);
}

BOOL CTradeSvcConnectDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(LoadResString(IDS_APP_TITLE));
    for (int nID : {IDC_SVC_RETRY, static_cast<int>(IDOK)}) {
        if (CWnd* pButton = GetDlgItem(nID)) {
            pButton->EnableWindow(FALSE);
            pButton->ShowWindow(SW_HIDE);
        }
    }
    if (m_hIcon != NULL) {
        SendMessage(WM_SETICON, 1, reinterpret_cast<LPARAM>(m_hIcon));
        SendMessage(WM_SETICON, 0, reinterpret_cast<LPARAM>(m_hIcon));
    }
    m_pAnimation = new CProgressCtrlEx(16, 0);
    m_pAnimation->SetInterval(80);
    if (!m_pAnimation->SubclassDlgItem(IDC_SVC_ANIMATION, this)) {
        EndDialog(IDYES);
        return TRUE;
    }
    m_pAnimation->SendMessage(PCEM_SETBKCOLOR, 0xC4C4C4);
    m_pAnimation->SetBlockFillColor(0xFFFFFF);
    m_pAnimation->SetBlockBorderColor(0x808080);
    m_pAnimation->UseSystemBackground(FALSE);
    m_pAnimation->SetMode(1);
    m_pAnimation->SetAnimationStyle(2);
    m_pAnimation->SetFillStyle(1);
    m_pAnimation->StartAnimation();
    m_stcMessage.SetColors(kMessageColor, 0);
    SetTimer(kPassTimer, 1, NULL);
    return TRUE;
}

void CTradeSvcConnectDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kPassTimer)
        return;
    KillTimer(kPassTimer);
    RunPass();
}

void CTradeSvcConnectDlg::RunPass()
{
    m_strFailures.Empty();
    m_nAvailable = 0;
    CMgrZK2* pTrade = GetMgrZK();
    const int nCount = pTrade != NULL ? pTrade->GetServiceCount() : 0;
    for (int i = 0; i < nCount; ++i) {
        CTradeSvcMuc2* pService = pTrade->FindService(pTrade->GetServiceID(i));
        if (pService == NULL)
            continue;
        CString strLine;
        if (pService->InitTSObject(pTrade, 1)) {
            if (pService->GetTSObject() != NULL) {
                ++m_nAvailable;
                continue;
            }
            strLine.Format("%s %s\n", pService->GetName().GetString(), LoadResString(IDS_NO_OBJECT).GetString());
        } else {
            int nType = 0;
            CString strFirst;
            CString strSecond;
            if (!ZKGetLastError(&nType, &strFirst, &strSecond)) {
                strLine.Format("%s %s\n", pService->GetName().GetString(), LoadResString(IDS_NO_OBJECT).GetString());
            } else if (const UINT nTextID = FailureText(nType); nTextID != 0) {
                CString strDetail;
                if (!strFirst.IsEmpty() || !strSecond.IsEmpty())
                    strDetail.Format("[%s] - %s\n", strFirst.GetString(), strSecond.GetString());
                strLine.Format("%s %s\n%s", pService->GetName().GetString(), LoadResString(nTextID).GetString(),
                    strDetail.GetString());
            }
        }
        m_strFailures += strLine;
    }
    if (m_nAvailable == nCount) {
        EndDialog(IDYES);
        return;
    }
    if (m_pAnimation != NULL)
        m_pAnimation->StopAnimation();
    // A failure takes its detail's line too: the label grows by every line
    // beyond the first, and the buttons move down with it.
    int nLines = 0;
    for (int nAt = 0; nAt < m_strFailures.GetLength(); ++nAt)
        nLines += m_strFailures[nAt] == '\n' ? 1 : 0;
    const int nExtra = nLines - 1;
    CRect rcLabel;
    m_stcMessage.GetWindowRect(&rcLabel);
    ScreenToClient(&rcLabel);
    if (nExtra > 0) {
        const int nGrow = nExtra * rcLabel.Height();
        CRect rcDialog;
        GetWindowRect(&rcDialog);
        SetWindowPos(NULL, rcDialog.left, rcDialog.top - nGrow / 2, rcDialog.Width(), rcDialog.Height() + nGrow,
            SWP_NOZORDER);
        m_stcMessage.SetWindowPos(NULL, 0, 0, rcLabel.Width(), rcLabel.Height() * (nExtra + 1),
            SWP_NOMOVE | SWP_NOZORDER);
        rcLabel.bottom += nGrow;
        for (int nID : {IDC_SVC_RETRY, static_cast<int>(IDOK)}) {
            if (CWnd* pButton = GetDlgItem(nID)) {
                CRect rcButton;
                pButton->GetWindowRect(&rcButton);
                ScreenToClient(&rcButton);
                pButton->SetWindowPos(NULL, rcButton.left, rcButton.top + nGrow, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
            }
        }
    }
    m_stcMessage.SetWindowText(m_strFailures);
    InvalidateRect(&rcLabel);
    UpdateWindow();
    for (int nID : {IDC_SVC_RETRY, static_cast<int>(IDOK)}) {
        if (CWnd* pButton = GetDlgItem(nID)) {
            pButton->ShowWindow(SW_SHOW);
            pButton->EnableWindow(TRUE);
        }
    }
    if (CWnd* pOK = GetDlgItem(IDOK))
        GotoDlgCtrl(pOK);
}

void CTradeSvcConnectDlg::OnRetry()
{
    for (int nID : {IDC_SVC_RETRY, static_cast<int>(IDOK)}) {
        if (CWnd* pButton = GetDlgItem(nID)) {
            pButton->EnableWindow(FALSE);
            pButton->ShowWindow(SW_HIDE);
        }
    }
    if (m_pAnimation != NULL)
        m_pAnimation->StartAnimation();
    SetTimer(kPassTimer, 1, NULL);
}

void CTradeSvcConnectDlg::OnOK()
{
    if (m_nAvailable == 0)
        CDialog::OnOK();
    else
        EndDialog(IDYES);
}

void CTradeSvcConnectDlg::OnCancel()
{
    if (m_nAvailable == 0)
        CDialog::OnCancel();
    else
        EndDialog(IDYES);
}

BOOL CTradeSvcConnectDlg::DestroyWindow()
{
    if (m_pAnimation != NULL) {
        m_pAnimation->StopAnimation();
        if (m_pAnimation->GetSafeHwnd() != NULL)
            m_pAnimation->DestroyWindow();
        delete m_pAnimation;
        m_pAnimation = NULL;
    }
    return CDialog::DestroyWindow();
}
