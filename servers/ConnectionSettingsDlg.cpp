#include "servers/ConnectionSettingsDlg.h"

#include "html/AppSettings.h"
#include "servers/HttpOptionDlg.h"
#include "servers/ServerModules.h"

namespace {
const UINT kTemplate = 354;
const int kRadioAutoRT = 1163;
const int kRadioHttpRT = 1164;
const int kButtonHttpOption = 740;
}

BEGIN_MESSAGE_MAP(CConnectionSettingsDlg, CDialog)
    ON_CONTROL_RANGE(BN_CLICKED, kRadioAutoRT, kRadioHttpRT, OnRTMode)
    ON_BN_CLICKED(kButtonHttpOption, OnHttpOption)
END_MESSAGE_MAP()

CConnectionSettingsDlg::CConnectionSettingsDlg(CWnd* pParent)
    : CDialog(kTemplate, pParent), m_nProxyMode(0), m_nProxyPort(8080), m_bAuthProxy(0), m_nRTMode(0),
      m_nHttpOption(0), m_nTestPort(463)
{
}

void CConnectionSettingsDlg::SetSettings(const CConnectionSettings& settings)
{
    m_nProxyMode = settings.m_nAutoProxy != 0 ? 0 : 1;
    m_strProxyIP = settings.m_strProxyIP;
    m_nProxyPort = settings.m_nProxyPort;
    m_bAuthProxy = settings.m_nAuthProxy;
    m_strAuthID = settings.m_strAuthID;
    m_strAuthPwd = settings.m_strAuthPwd;
    m_nRTMode = settings.m_nAutoRT != 0 ? 0 : 1;
    m_nHttpOption = settings.m_nNonAutoRTOption;
}

void CConnectionSettingsDlg::SetTestServer(CString strAddress, int nPort)
{
    m_strTestServer = strAddress;
    m_nTestPort = nPort;
}

void CConnectionSettingsDlg::GetSettings(CConnectionSettings& settings) const
{
    settings.m_nAutoProxy = m_nProxyMode != 1 ? 1 : 0;
    settings.m_strProxyIP = m_strProxyIP;
    settings.m_nProxyPort = m_nProxyPort;
    settings.m_nAuthProxy = m_bAuthProxy;
    settings.m_strAuthID = m_strAuthID;
    settings.m_strAuthPwd = m_strAuthPwd;
    settings.m_nAutoRT = m_nRTMode != 1 ? 1 : 0;
    settings.m_nNonAutoRTOption = m_nHttpOption;
    GetAppSettings()->SetRTDataMode(m_nRTMode == 1 ? 1 : 0);
}

void CConnectionSettingsDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kRadioAutoRT, m_btnAutoRT);
    DDX_Control(pDX, kRadioHttpRT, m_btnHttpRT);
}

BOOL CConnectionSettingsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    (m_nRTMode == 1 ? m_btnHttpRT : m_btnAutoRT).SetCheck(BST_CHECKED);
    return TRUE;
}

void CConnectionSettingsDlg::OnRTMode(UINT nID)
{
    m_nRTMode = nID == kRadioHttpRT ? 1 : 0;
}

void CConnectionSettingsDlg::OnHttpOption()
{
    CHttpOptionDlg dlg(this);
    dlg.m_nOption = m_nHttpOption;
    if (dlg.DoModal() == IDOK)
        m_nHttpOption = dlg.m_nOption;
}
