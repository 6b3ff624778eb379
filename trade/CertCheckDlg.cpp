#include "trade/CertCheckDlg.h"

#include "base/ProgressCtrlEx.h"
#include "outside/ZKProxy2/ZKRecordText.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/MgrZK2.h"

#include <vector>

namespace {
const int IDC_CERT_MESSAGE = 1141;
const int IDC_CERT_ANIMATION = 1142;
const UINT_PTR kCheckTimer = 1;
const UINT IDS_CLOSE = 37073;
const UINT IDI_APPLICATION_ICON = 2;
}

BEGIN_MESSAGE_MAP(CCertCheckDlg, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

CCertCheckDlg::CCertCheckDlg(CMgrZK2* pMgr, CWnd* pParent)
    : CDialog(IDD_CERT_CHECK, pParent), m_pMgr(pMgr), m_hIcon(NULL), m_pAnimation(NULL), m_nMessages(0)
{
}

CCertCheckDlg::~CCertCheckDlg()
{
    delete m_pAnimation;
}

void CCertCheckDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CERT_MESSAGE, m_wndMessage);
}

BOOL CCertCheckDlg::OnInitDialog()
{
    try {
        CDialog::OnInitDialog();
        m_hIcon = AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(IDI_APPLICATION_ICON) : NULL;
        SendMessage(WM_SETICON, 1, reinterpret_cast<LPARAM>(m_hIcon));
        SendMessage(WM_SETICON, 0, reinterpret_cast<LPARAM>(m_hIcon));
        m_pAnimation = new CProgressCtrlEx(16, 0);
        m_pAnimation->SetInterval(120);
        m_pAnimation->SubclassDlgItem(IDC_CERT_ANIMATION, this);
        m_pAnimation->SendMessage(PCEM_SETBKCOLOR, 0xC4C4C4);
        m_pAnimation->SetBlockFillColor(0xFFFFFF);
        m_pAnimation->SetBlockBorderColor(0x808080);
        m_pAnimation->UseSystemBackground(FALSE);
        m_pAnimation->SetMode(1);
        m_pAnimation->SetAnimationStyle(1);
        m_pAnimation->SetFillStyle(1);
        m_pAnimation->StartAnimation();
        m_wndMessage.SetColors(0xFF0000, 0);
        SetTimer(kCheckTimer, 1, NULL);
    } catch (...) {
        EndDialog(6);
    }
    return TRUE;
}

void CCertCheckDlg::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != kCheckTimer) {
        CDialog::OnTimer(nIDEvent);
        return;
    }
    KillTimer(kCheckTimer);
    RunChecks();
    if (m_nMessages == 0) {
        EndDialog(IDOK);
        return;
    }
    ShowMessages();
}

void CCertCheckDlg::RunChecks()
{
    if (m_pMgr == NULL)
        return;
    CTSPtr<ITSObject> pObject = m_pMgr->GetServiceTSObject(m_strTSID);
    if (!pObject)
        return;
    std::vector<CString> checked;
    for (int nKind = 1; nKind <= 3; ++nKind) {
        ZKP_CA_INFO ca {};
        if (!pObject->GetCAInfo(nKind, &ca) || ca.nRequire == 0 || ca.nTradeType == 0 || ca.szSigner[0] == '\0'
            || ca.szInitSignString[0] == '\0') {
            SecretWipe(&ca, sizeof ca);
            continue;
        }
        const CString strKey = ZKPGetText(ca.szSigner, sizeof ca.szSigner) + ZKPGetText(ca.szCLSID, sizeof ca.szCLSID);
        BOOL bSeen = FALSE;
        for (const CString& strSeen : checked)
            bSeen = bSeen || strSeen.CompareNoCase(strKey) == 0;
        if (!bSeen) {
            m_pMgr->SignCheck(pObject.Get(), &ca);
            const CString strError = m_pMgr->GetLastError();
            if (!strError.IsEmpty()) {
                m_strMessages += strError + "\r\n";
                ++m_nMessages;
            }
            checked.push_back(strKey);
        }
        SecretWipe(&ca, sizeof ca);
    }
}

void CCertCheckDlg::ShowMessages()
{
    if (m_pAnimation != NULL)
        m_pAnimation->StopAnimation();
    if (m_nMessages > 1) {
        CRect rcMessage;
        m_wndMessage.GetWindowRect(&rcMessage);
        ScreenToClient(&rcMessage);
        const int nGrow = (m_nMessages - 1) * rcMessage.Height();
        CRect rcDialog;
        GetWindowRect(&rcDialog);
        MoveWindow(rcDialog.left, rcDialog.top - nGrow / 2, rcDialog.Width(), rcDialog.Height() + nGrow);
        m_wndMessage.MoveWindow(rcMessage.left, rcMessage.top, rcMessage.Width(), rcMessage.Height() * m_nMessages);
        // The button stays below the grown messages.
        if (CWnd* pClose = GetDlgItem(IDCANCEL)) {
            CRect rcClose;
            pClose->GetWindowRect(&rcClose);
            ScreenToClient(&rcClose);
            rcClose.OffsetRect(0, nGrow);
            pClose->MoveWindow(&rcClose);
        }
    }
    SetWindowTextRepaint(&m_wndMessage, m_strMessages);
    CString strClose;
    strClose.LoadString(IDS_CLOSE);
    SetDlgItemText(IDCANCEL, strClose);
}

BOOL CCertCheckDlg::DestroyWindow()
{
    if (m_pMgr != NULL && m_pMgr->GetTracker().IsPending())
        m_pMgr->GetTracker().Abort(REQUESTTRACKER_ABANDONED);
    if (m_pAnimation != NULL) {
        m_pAnimation->StopAnimation();
        if (m_pAnimation->GetSafeHwnd() != NULL)
            m_pAnimation->DestroyWindow();
        delete m_pAnimation;
        m_pAnimation = NULL;
    }
    return CDialog::DestroyWindow();
}
