#include "trade/PasswordChangeDlg.h"

#include "base/TextUtil.h"
#include "base/FrameServices.h"
#include "outside/MULog/MULog.h"
#include "outside/muUtil/SecretWipe.h"
#include "servers/MgrMus.h"
#include "servers/MgrZK2.h"
#include "servers/ServerModules.h"

#include <cctype>

namespace {
const CMULog s_log;
const int kLogConnect = 64;
const UINT kTemplate = 370;
const DWORD kButtonStyle = 0x1010;

enum {
    IDC_NOTICE = 6964,
    IDC_CURRENT = 6511,
    IDC_NEW = 6512,
    IDC_CONFIRM = 6513,
    IDC_LENGTHHINT = 6527,
    IDC_HIDDEN = 6510,
    IDC_HTMLPLACE = 1121,
};

BOOL HasDigitAndOther(const CString& str)
{
    BOOL bDigit = FALSE;
    BOOL bOther = FALSE;
    for (int i = 0; i < str.GetLength(); ++i) {
        if (str[i] >= '0' && str[i] <= '9')
            bDigit = TRUE;
        else
            bOther = TRUE;
    }
    return bDigit && bOther;
}

BOOL IsAsciiAlnum(const CString& str)
{
    for (int i = 0; i < str.GetLength(); ++i) {
        unsigned char ch = static_cast<unsigned char>(str[i]);
        if (ch >= 0x80 || !std::isalnum(ch))
            return FALSE;
    }
    return TRUE;
}
}

BEGIN_MESSAGE_MAP(CPasswordChangeDlg, CDialog)
END_MESSAGE_MAP()

CPasswordChangeDlg::CPasswordChangeDlg(CWnd* pParent)
    : CDialog(kTemplate, pParent), m_bForced(FALSE), m_nServiceIndex(-1)
{
}

CPasswordChangeDlg::~CPasswordChangeDlg()
{
    for (CString* pstr : {&m_strCurrent, &m_strTypedCurrent, &m_strNew, &m_strConfirm})
        SecretWipe(*pstr);
}

void CPasswordChangeDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDOK, m_btnOK);
    DDX_Control(pDX, IDCANCEL, m_btnCancel);
    DDX_Text(pDX, IDC_CURRENT, m_strTypedCurrent);
    DDX_Text(pDX, IDC_NEW, m_strNew);
    DDX_Text(pDX, IDC_CONFIRM, m_strConfirm);
}

BOOL CPasswordChangeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_btnOK.SetXButtonStyle(kButtonStyle);
    m_btnCancel.SetXButtonStyle(kButtonStyle);
    SendDlgItemMessage(IDC_CURRENT, EM_LIMITTEXT, 16, 0);
    SendDlgItemMessage(IDC_NEW, EM_LIMITTEXT, 12, 0);
    SendDlgItemMessage(IDC_CONFIRM, EM_LIMITTEXT, 12, 0);
    for (int nID : {IDC_LENGTHHINT, IDC_HIDDEN, IDC_HTMLPLACE}) {
        if (CWnd* pItem = GetDlgItem(nID)) {
            pItem->ShowWindow(SW_HIDE);
            pItem->EnableWindow(FALSE);
        }
    }
    if (CWnd* pNotice = GetDlgItem(IDC_NOTICE)) {
        pNotice->SetWindowText(m_bForced ? LoadResString(37064) : CString());
        pNotice->ShowWindow(m_bForced ? SW_SHOW : SW_HIDE);
    }
    GetDlgItem(IDC_CURRENT)->SetFocus();
    return FALSE;
}

UINT CPasswordChangeDlg::CheckEntries(int* pnFocusID)
{
    *pnFocusID = 0;
    if (m_strTypedCurrent.IsEmpty() || m_strNew.IsEmpty() || m_strConfirm.IsEmpty())
        return 37220;
    if (!IsServerConnected())
        return 57602;
    const struct {
        CString* pstr;
        int nID;
        UINT nMessage;
    } kFields[] = {
        {&m_strTypedCurrent, IDC_CURRENT, 37069}, {&m_strNew, IDC_NEW, 37070}, {&m_strConfirm, IDC_CONFIRM, 37071}};
    for (const auto& field : kFields)
        field.pstr->Trim();
    for (const auto& field : kFields) {
        if (field.pstr->IsEmpty()) {
            *pnFocusID = field.nID;
            return field.nMessage;
        }
    }
    if (m_strTypedCurrent != m_strCurrent) {
        *pnFocusID = IDC_CURRENT;
        return 60109;
    }
    if (m_strNew != m_strConfirm)
        return 37072;
    if (!HasDigitAndOther(m_strNew))
        return 61274;
    if (!IsAsciiAlnum(m_strNew))
        return 61275;
    return 0;
}

void CPasswordChangeDlg::Refuse(UINT nID, int nFocusID)
{
    if (nFocusID != 0)
        GetDlgItem(nFocusID)->SetFocus();
    ShowTopMessageStr(LoadResString(nID), this, MB_OK);
}

BOOL CPasswordChangeDlg::SendChange(CString& strError)
{
    if (m_nServiceIndex != -1) {
        CMgrZK2* pTrade = GetMgrZK();
        if (pTrade->ChangePwd(m_nServiceIndex, m_strNew, NULL, FALSE, NULL))
            return TRUE;
        strError = pTrade->GetLastError();
        return FALSE;
    }
    CMgrMus* pMus = GetMgrMus();
    if (pMus->ChangePwd(m_strNew))
        return TRUE;
    pMus->GetLastErrorText(strError);
    return FALSE;
}

void CPasswordChangeDlg::OnOK()
{
    UpdateData(TRUE);
    int nFocusID = 0;
    if (UINT nRefused = CheckEntries(&nFocusID)) {
        Refuse(nRefused, nFocusID);
        return;
    }
    m_btnOK.EnableWindow(FALSE);
    CString strError;
    BOOL bChanged = SendChange(strError);
    m_btnOK.EnableWindow(TRUE);
    if (!bChanged) {
        ShowTopMessageStr(strError.IsEmpty() ? LoadResString(37196) : strError, this, MB_OK);
        return;
    }
    UINT nDone = m_bForced ? 38255 : 37197;
    CString strDone = LoadResString(nDone);
    ShowTopMessageStr(strDone, this, MB_OK);
    s_log(kLogConnect).Write("ERRID = %d, strErr = %s", static_cast<int>(nDone), (LPCTSTR)strDone);
    EndDialog(IDOK);
}
