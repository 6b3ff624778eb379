#include "servers/AppSettings.h"

#include "app/AppRegConfig.h"
#include "app/GlobalServices.h"

namespace {
CString GetSet(CString& strValue, const CString& strNew)
{
    if (!strNew.IsEmpty())
        strValue = strNew;
    return strValue;
}
}

CAppSettings::CAppSettings() : m_nRTDataMode(0), m_nNonAutoRTOption(0), m_nAutoRT(1), m_nAppInitSent(0) {}

CAppSettings::~CAppSettings() {}

void CAppSettings::SetAutoPro(int nAutoPro)
{
    GetUserRegConfig()->SaveInt("Settings", "AutoPro", nAutoPro);
}

int CAppSettings::GetAutoPro() const
{
    return GetUserRegConfig()->LoadInt("Settings", "AutoPro", 0);
}

CString CAppSettings::QuoteServerKey(LPCTSTR lpszKey)
{
    if (lpszKey != NULL && *lpszKey != '\0')
        m_strZNKey = lpszKey;
    return m_strZNKey;
}

CString CAppSettings::GetSetKey(const CString& strNew)
{
    return GetSet(m_strKey, strNew);
}

CString CAppSettings::GetSetAppID(const CString& strNew)
{
    return GetSet(m_strAppID, strNew);
}

CString CAppSettings::GetSetExchID(const CString& strNew)
{
    return GetSet(m_strExchID, strNew);
}

CString CAppSettings::GetSetNewsID(const CString& strNew)
{
    return GetSet(m_strNewsID, strNew);
}

CString CAppSettings::GetSetDefExchPush(const CString& strNew)
{
    return GetSet(m_strDefExchPush, strNew);
}

CString CAppSettings::GetSetUserIDFull(const CString& strNew)
{
    return GetSet(m_strUserIDFull, strNew);
}

CString CAppSettings::GetSetRTConnectParam(const CString& strNew)
{
    return GetSet(m_strRTConnectParam, strNew);
}

void CAppSettings::UpdateRTDataMode()
{
    m_nRTDataMode = m_nAutoRT != 0 ? 0 : 1;
}

CString CAppSettings::GetSetForceLogout(LPCTSTR lpszNew)
{
    if (lpszNew == NULL || *lpszNew == '\0')
        return GetUserRegConfig()->LoadString("Settings", "ForceLogout", "");
    GetUserRegConfig()->SaveString("Settings", "ForceLogout", lpszNew);
    return lpszNew;
}
