#include "html/AppSettings.h"

#include "app/AppRegConfig.h"
#include "app/GlobalServices.h"
#include "app/util/Base64Text.h"
#include "app/util/SecretStore.h"
#include "outside/MUSProxy/MUSObj.h"
#include "servers/MgrZn.h"

#include <cstdlib>

namespace {
const char kSection[] = "Settings";
const char kPassword[] = "Password";
const char kKey[] = "Key";
// The login values of the report notices.
const int kLoginActReportAuto = 19;
const int kLoginActReportWarn = 20;

CString GetSet(CString& strField, const CString& strNew)
{
    if (!strNew.IsEmpty())
        strField = strNew;
    return strField;
}

// A registry text: Base64 of the value.
void LoadText(LPCTSTR lpszName, CString& strField)
{
    CString strText;
    if (DecodeBase64Text(GetUserRegConfig()->LoadString(kSection, lpszName, ""), strText) && !strText.IsEmpty())
        strField = strText;
}

void SaveText(LPCTSTR lpszName, const CString& strField)
{
    if (!strField.IsEmpty())
        GetUserRegConfig()->SaveString(kSection, lpszName, EncodeBase64Text(strField));
}
}

CAppSettings::CAppSettings()
    : m_nSysMsgSeq(0), m_nAutoPro(0), m_nAppInitSent(0), m_nSysMsgSeq2(0), m_nRTDataMode(0),
      m_nActReportStyle(2), m_bShowPopup(TRUE), m_bLoginRefreshed(FALSE), m_bTestAccount(FALSE), m_extraLoginValues(10)
{
}

CAppSettings::~CAppSettings() {}

CString CAppSettings::GetSetName(CString strNew) { return GetSet(m_strName, strNew); }
CString CAppSettings::GetSetPassword(CString strNew) { return GetSet(m_strPassword, strNew); }
CString CAppSettings::GetSetKey(CString strNew) { return GetSet(m_strKey, strNew); }
CString CAppSettings::GetSetAppID(CString strNew) { return GetSet(m_strAppID, strNew); }
CString CAppSettings::GetSetExchID(CString strNew) { return GetSet(m_strExchID, strNew); }
CString CAppSettings::GetSetNewsID(CString strNew) { return GetSet(m_strNewsID, strNew); }
CString CAppSettings::GetSetLastAuthTime(CString strNew) { return GetSet(m_strLastAuthTime, strNew); }
CString CAppSettings::GetSetDefExch(CString strNew)
{
    GetSet(m_strDefExch, strNew);
    if (m_strDefExch.IsEmpty())
        GetMgrZn()->GetDefExchList(m_strDefExch);
    return m_strDefExch;
}
CString CAppSettings::GetSetDefExchPush(CString strNew) { return GetSet(m_strDefExchPush, strNew); }
CString CAppSettings::GetSetUserIDFull(CString strNew) { return GetSet(m_strUserIDFull, strNew); }
CString CAppSettings::GetSetServerTime(CString strNew) { return GetSet(m_strServerTime, strNew); }
CString CAppSettings::GetSetAutoLogoutTime(CString strNew) { return GetSet(m_strAutoLogoutTime, strNew); }
CString CAppSettings::GetSetRTConnectParam(CString strNew) { return GetSet(m_strRTConnectParam, strNew); }

int CAppSettings::GetSetSysMsgSeq(int nNew)
{
    if (nNew != -1)
        m_nSysMsgSeq = nNew;
    return m_nSysMsgSeq;
}

int CAppSettings::GetSetSysMsgSeq2(int nNew)
{
    if (nNew != -1)
        m_nSysMsgSeq2 = nNew;
    return m_nSysMsgSeq2;
}

void CAppSettings::UpdateRTDataMode()
{
    m_nRTDataMode = m_connection.m_nAutoRT != 0 ? 0 : 1;
}

void CAppSettings::SetConnectionSettings(CConnectionSettings cs)
{
    m_connection = cs;
    UpdateRTDataMode();
}

void CAppSettings::SetExtraLoginValues(const CMapStringToString* pMap)
{
    m_extraLoginValues.RemoveAll();
    if (pMap == NULL)
        return;
    CString strName;
    CString strValue;
    for (POSITION pos = pMap->GetStartPosition(); pos != NULL;) {
        pMap->GetNextAssoc(pos, strName, strValue);
        if (!strName.IsEmpty() && !strValue.IsEmpty())
            m_extraLoginValues.SetAt(strName, strValue);
    }
}

void CAppSettings::GetExtraLoginValues(CMapStringToString* pMap) const
{
    if (pMap == NULL)
        return;
    pMap->RemoveAll();
    CString strName;
    CString strValue;
    for (POSITION pos = m_extraLoginValues.GetStartPosition(); pos != NULL;) {
        m_extraLoginValues.GetNextAssoc(pos, strName, strValue);
        if (!strName.IsEmpty() && !strValue.IsEmpty())
            pMap->SetAt(strName, strValue);
    }
}

void CAppSettings::ExchangeReadRTMessages(CStringList& list, BOOL bLoad)
{
    if (bLoad) {
        list.RemoveAll();
        CString strText = GetUserRegConfig()->LoadString(kSection, "RTMsgReaded", "");
        int nStart = 0;
        while (nStart <= strText.GetLength()) {
            int nEnd = strText.Find(';', nStart);
            if (nEnd < 0)
                nEnd = strText.GetLength();
            if (nEnd > nStart)
                list.AddTail(strText.Mid(nStart, nEnd - nStart));
            nStart = nEnd + 1;
        }
        return;
    }
    CString strText;
    for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
        if (!strText.IsEmpty())
            strText += ";";
        strText += list.GetNext(pos);
    }
    GetUserRegConfig()->SaveString(kSection, "RTMsgReaded", strText);
}

CString CAppSettings::GetSetForceLogout(LPCTSTR pszNew)
{
    if (pszNew == NULL || *pszNew == '\0')
        return GetUserRegConfig()->LoadString(kSection, "ForceLogout", "");
    GetUserRegConfig()->SaveString(kSection, "ForceLogout", pszNew);
    return pszNew;
}

int CAppSettings::GetLoginInfoInt(int nFlag)
{
    char szValue[32] = {};
    if (!MUSGetLoginInfo(nFlag, szValue, 31))
        return 0;
    return std::atoi(szValue);
}

int CAppSettings::GetActReportAuto()
{
    return GetLoginInfoInt(kLoginActReportAuto);
}

int CAppSettings::GetActReportWarn()
{
    return GetLoginInfoInt(kLoginActReportWarn);
}

// The password is kept on disk only for an automatic login; a save without
// one removes it there, while this object still holds it for a relogin.
void CAppSettings::ExchangeRegistry(BOOL bLoad)
{
    CAppRegConfig* pReg = GetUserRegConfig();
    if (bLoad) {
        m_connection.ExchangeRegistry(TRUE);
        CSecretStore secrets;
        secrets.Load();
        LoadText("Name", m_strName);
        GetSet(m_strPassword, secrets.Get(kPassword));
        GetSet(m_strKey, secrets.Get(kKey));
        LoadText("AppID", m_strAppID);
        LoadText("ExchID", m_strExchID);
        LoadText("NewsID", m_strNewsID);
        LoadText("LastAuthTime", m_strLastAuthTime);
        LoadText("DefExch", m_strDefExch);
        LoadText("DefExchPush", m_strDefExchPush);
        LoadText("UserIDFull", m_strUserIDFull);
        int nSeq = pReg->LoadInt(kSection, "SysMsgSeq", -1);
        if (nSeq != -1)
            m_nSysMsgSeq = m_nSysMsgSeq2 = nSeq;
        m_nAutoPro = pReg->LoadInt(kSection, "AutoPro", 0) == 1 ? 1 : 0;
        m_nActReportStyle = pReg->LoadInt(kSection, "ActReportStyle", 2);
        m_bShowPopup = pReg->LoadInt(kSection, "ShowPopup", 1) != 0;
        UpdateRTDataMode();
        return;
    }
    m_connection.ExchangeRegistry(FALSE);
    CSecretStore secrets;
    secrets.Load();
    secrets.Set(kPassword, m_nAutoPro == 1 || m_nAutoPro == 2 ? (LPCTSTR)m_strPassword : "");
    if (!m_strKey.IsEmpty())
        secrets.Set(kKey, m_strKey);
    secrets.Save();
    SaveText("Name", m_strName);
    SaveText("AppID", m_strAppID);
    SaveText("ExchID", m_strExchID);
    SaveText("NewsID", m_strNewsID);
    SaveText("LastAuthTime", m_strLastAuthTime);
    SaveText("DefExch", m_strDefExch);
    SaveText("DefExchPush", m_strDefExchPush);
    SaveText("UserIDFull", m_strUserIDFull);
    pReg->SaveInt(kSection, "SysMsgSeq", m_nSysMsgSeq);
    pReg->SaveInt(kSection, "AutoPro", m_nAutoPro == 1 ? 1 : 0);
}

int CAppSettings::GetSetRTMsgSeq(LPCTSTR lpszSource, int nNew)
{
    CString strName;
    strName.Format("RTMsg-%s", lpszSource != NULL ? lpszSource : "");
    if (nNew == -1)
        return GetUserRegConfig()->LoadInt(kSection, strName, 0);
    GetUserRegConfig()->SaveInt(kSection, strName, nNew);
    return nNew;
}
