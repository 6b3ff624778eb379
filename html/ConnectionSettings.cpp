#include "html/ConnectionSettings.h"

#include "base/AppRegConfig.h"
#include "base/Base64Text.h"
#include "base/SecretStore.h"
#include "html/SettingsText.h"

#include <cstdlib>

namespace {
const char kSection[] = "Settings";
const char kAuthPwd[] = "AuthPwd";

CString LoadText(LPCTSTR lpszName)
{
    return LoadSettingsText(lpszName);
}

void SaveText(LPCTSTR lpszName, const CString& strText)
{
    GetUserRegConfig()->SaveString(kSection, lpszName, EncodeBase64Text(strText));
}

void LoadInt(LPCTSTR lpszName, int& nValue)
{
    CString strText = LoadText(lpszName);
    if (!strText.IsEmpty())
        nValue = std::atoi(strText);
}

void SaveInt(LPCTSTR lpszName, int nValue)
{
    CString strText;
    strText.Format("%d", nValue);
    SaveText(lpszName, strText);
}

void LoadString(LPCTSTR lpszName, CString& strValue)
{
    CString strText = LoadText(lpszName);
    if (!strText.IsEmpty())
        strValue = strText;
}
}

CConnectionSettings::CConnectionSettings()
    : m_nAutoProxy(1), m_nProxyPort(0), m_nAuthProxy(0), m_nAutoRT(1), m_nNonAutoRTOption(0)
{
}

CConnectionSettings::~CConnectionSettings() {}

void CConnectionSettings::ExchangeRegistry(BOOL bLoad)
{
    if (bLoad) {
        LoadInt("AutoProxy", m_nAutoProxy);
        LoadString("ProxyIP", m_strProxyIP);
        LoadInt("ProxyPort", m_nProxyPort);
        LoadInt("AuthProxy", m_nAuthProxy);
        LoadString("AuthID", m_strAuthID);
        CString strPwd = CSecretStore::Fetch(kAuthPwd);
        if (!strPwd.IsEmpty())
            m_strAuthPwd = strPwd;
        CString strAutoRT = LoadText("AutoRT");
        m_nAutoRT = strAutoRT.IsEmpty() ? 1 : std::atoi(strAutoRT);
        if (m_nAutoRT == 0 && strAutoRT != "0")
            m_nAutoRT = 1;
        m_nNonAutoRTOption = 0;
        return;
    }
    SaveInt("AutoProxy", m_nAutoProxy);
    SaveText("ProxyIP", m_strProxyIP);
    SaveInt("ProxyPort", m_nProxyPort);
    SaveInt("AuthProxy", m_nAuthProxy);
    SaveText("AuthID", m_strAuthID);
    if (CSecretStore::Fetch(kAuthPwd) != m_strAuthPwd)
        CSecretStore::Store(kAuthPwd, m_strAuthPwd);
    SaveInt("AutoRT", m_nAutoRT);
    SaveInt("NonAutoRTOption", m_nNonAutoRTOption);
}
