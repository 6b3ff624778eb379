#include "html/AppSettings.h"

#include "base/AppRegConfig.h"
#include "base/Base64Text.h"
#include "base/SecretStore.h"
#include "base/AppContext.h"
#include "html/SettingsText.h"
#include "outside/MUSProxy/MUSLoginResult.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/MUSProxy/MUSProxyConstants.h"
#include "servers/MgrZK2.h"
#include "servers/MgrZn.h"
#include "servers/ServerModules.h"
#include "trade/TradeLoginSettings.h"

#include <cstdlib>
#include <cstring>

namespace {
const char kSection[] = "Settings";
const char kPassword[] = "Password";
const char kKey[] = "Key";

// The options the login server library keeps, with the registry value each
// is mirrored to and its default there.
const struct {
    int nFlag;
    const char* pszName;
    int nDefault;
} kReportOptions[] = {
    {LIF_ACTREPORTAUTO, "ActReportAuto", 14},
    {LIF_ACTREPORTWARN, "ActReportWarn", 3},
    {LIF_ACTREPORTLIGHT, "ActReportLight", 1},
    {LIF_ACTREPORTSOUND, "ActReportSound", 1},
};

CString GetSet(CString& strField, const CString& strNew)
{
    if (!strNew.IsEmpty())
        strField = strNew;
    return strField;
}

// A registry text: Base64 of the value; what does not decode changes nothing.
void LoadText(LPCTSTR lpszName, CString& strField)
{
    CString strText = LoadSettingsText(lpszName);
    if (!strText.IsEmpty())
        strField = strText;
}

// A text of a login-result field, never read past the field.
CString RecordText(const char* pField, size_t nSize)
{
    return CString(pField, static_cast<int>(strnlen(pField, nSize)));
}

CTradeLoginSettings* TradeLogin()
{
    CMgrZK2* pMgr = GetMgrZK();
    return pMgr != NULL ? &pMgr->GetLoginSettings() : NULL;
}

// The default password of the installation's automatic users.
CString AutoUserPassword()
{
    char szValue[64] = {};
    ::GetPrivateProfileString("Mus", "UserAutoPassword", "", szValue, sizeof(szValue), GetMuIniPath());
    return szValue;
}

void SaveText(LPCTSTR lpszName, const CString& strField)
{
    if (!strField.IsEmpty())
        GetUserRegConfig()->SaveString(kSection, lpszName, EncodeBase64Text(strField));
}
}

CAppSettings::CAppSettings()
    : m_nSysMsgSeq(0), m_nPostLoginDone(0), m_nAutoPro(0), m_nAppInitSent(0), m_nSysMsgSeq2(0), m_nRTDataMode(0),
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
CString CAppSettings::GetSetLaunchValue(CString strNew) { return GetSet(m_strLaunchValue, strNew); }
CString CAppSettings::LaunchUser(CString strNew) { return GetSet(m_strLaunchUser, strNew); }
CString CAppSettings::LoginSecret(CString strNew) { return GetSet(m_strLoginSecret, strNew); }
CString CAppSettings::LoginCode(CString strNew) { return GetSet(m_strLoginCode, strNew); }
CString CAppSettings::LaunchKey(CString strNew) { return GetSet(m_strLaunchKey, strNew); }
CString CAppSettings::LaunchToken(CString strNew) { return GetSet(m_strLaunchToken, strNew); }

CString CAppSettings::GetSetTradePID(CString strNew)
{
    CTradeLoginSettings* pTrade = TradeLogin();
    return pTrade != NULL ? GetSet(pTrade->m_values.strPID, strNew) : CString();
}

CString CAppSettings::GetSetTradeFutOptPass(CString strNew)
{
    CTradeLoginSettings* pTrade = TradeLogin();
    return pTrade != NULL ? GetSet(pTrade->m_strFutOptPass, strNew) : CString();
}

int CAppSettings::SetTradeMethod(int nNew)
{
    CTradeLoginSettings* pTrade = TradeLogin();
    if (pTrade == NULL)
        return 0;
    if (nNew != 0)
        pTrade->m_values.nMethod = nNew;
    return pTrade->m_values.nMethod;
}

void CAppSettings::SetFromLoginResult(const MUS_LOGIN_RESULT* pRecord)
{
    if (pRecord == NULL)
        return;
    const MUS_LOGIN_RESULT_TEXTS& t = pRecord->texts;
    GetSetExchID(RecordText(t.szExch, sizeof(t.szExch)));
    GetSetNewsID(RecordText(t.szNews, sizeof(t.szNews)));
    GetSetAppID(RecordText(t.szApp, sizeof(t.szApp)));
    GetSetLastAuthTime(RecordText(t.szLastAuthTime, sizeof(t.szLastAuthTime)));
    GetSetKey(RecordText(t.szKey, sizeof(t.szKey)));
    GetSet(m_strDefExch, RecordText(t.szDefExch, sizeof(t.szDefExch)));
    GetSetDefExchPush(RecordText(t.szDefExchPush, sizeof(t.szDefExchPush)));
    const int nSeq = static_cast<int>(std::strtoul(RecordText(t.szSysMsgSeq, sizeof(t.szSysMsgSeq)), NULL, 10));
    GetSetSysMsgSeq(nSeq);
    GetSetSysMsgSeq2(nSeq);
    GetSetUserIDFull(RecordText(t.szUserIDFull, sizeof(t.szUserIDFull)));
    GetSetServerTime(RecordText(t.szServerTime, sizeof(t.szServerTime)));
    GetSetAutoLogoutTime(RecordText(t.szAutoLogoutTime, sizeof(t.szAutoLogoutTime)));
    GetSetRTConnectParam(RecordText(t.szRTConnectParam, sizeof(t.szRTConnectParam)));
    SetExtraLoginValues(&pRecord->extra);
}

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

BOOL CAppSettings::SetLoginInfoInt(int nFlag, int nValue)
{
    CString strValue;
    strValue.Format("%d", nValue);
    return MUSSetLoginInfo(nFlag, strValue);
}

int CAppSettings::GetAutoTrade() { return GetLoginInfoInt(LIF_AUTOTRADE); }
BOOL CAppSettings::SetAutoTrade(int nValue) { return SetLoginInfoInt(LIF_AUTOTRADE, nValue); }
int CAppSettings::GetActReportAuto() { return GetLoginInfoInt(LIF_ACTREPORTAUTO); }
BOOL CAppSettings::SetActReportAuto(int nValue) { return SetLoginInfoInt(LIF_ACTREPORTAUTO, nValue); }
int CAppSettings::GetActReportWarn() { return GetLoginInfoInt(LIF_ACTREPORTWARN); }
BOOL CAppSettings::SetActReportWarn(int nValue) { return SetLoginInfoInt(LIF_ACTREPORTWARN, nValue); }
int CAppSettings::GetActReportLight() { return GetLoginInfoInt(LIF_ACTREPORTLIGHT); }
BOOL CAppSettings::SetActReportLight(int nValue) { return SetLoginInfoInt(LIF_ACTREPORTLIGHT, nValue); }
int CAppSettings::GetActReportSound() { return GetLoginInfoInt(LIF_ACTREPORTSOUND); }
BOOL CAppSettings::SetActReportSound(int nValue) { return SetLoginInfoInt(LIF_ACTREPORTSOUND, nValue); }

void CAppSettings::ExchangeAutoTrade(BOOL bLoad)
{
    CAppRegConfig* pReg = GetUserRegConfig();
    if (!bLoad) {
        pReg->SaveInt(kSection, "AutoTrade", GetAutoTrade());
        return;
    }
    const int nValue = pReg->LoadInt(kSection, "AutoTrade", -1);
    if (nValue != -1)
        SetAutoTrade(nValue);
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
        m_strPageUserID = m_strUserIDFull;
        int nSeq = pReg->LoadInt(kSection, "SysMsgSeq", -1);
        if (nSeq != -1)
            m_nSysMsgSeq = m_nSysMsgSeq2 = nSeq;
        m_nAutoPro = pReg->LoadInt(kSection, "AutoPro", 0) == 1 ? 1 : 0;
        CString strAutoUser = pReg->LoadString("Mus", "UserAuto", "");
        strAutoUser.Trim();
        if (!strAutoUser.IsEmpty()) {
            m_strName = strAutoUser;
            if (m_strPassword.IsEmpty())
                m_strPassword = AutoUserPassword();
            m_nAutoPro = 2;
        }
        m_bShowPopup = pReg->LoadInt(kSection, "ShowPopup", 1) != 0;
        for (const auto& option : kReportOptions)
            SetLoginInfoInt(option.nFlag, pReg->LoadInt(kSection, option.pszName, option.nDefault));
        m_nActReportStyle = pReg->LoadInt(kSection, "ActReportStyle", 2);
        UpdateRTDataMode();
        ExchangeAutoTrade(TRUE);
        return;
    }
    m_connection.ExchangeRegistry(FALSE);
    // The file is written only when a secret changed: a save runs at every
    // connection and at closing.
    CSecretStore secrets;
    secrets.Load();
    const CString strPassword = m_nAutoPro == 1 || m_nAutoPro == 2 ? m_strPassword : CString();
    const BOOL bKeyChanged = !m_strKey.IsEmpty() && secrets.Get(kKey) != m_strKey;
    if (secrets.Get(kPassword) != strPassword || bKeyChanged) {
        secrets.Set(kPassword, strPassword);
        if (!m_strKey.IsEmpty())
            secrets.Set(kKey, m_strKey);
        secrets.Save();
    }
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
    pReg->SaveInt(kSection, "ShowPopup", m_bShowPopup ? 1 : 0);
    for (const auto& option : kReportOptions)
        pReg->SaveInt(kSection, option.pszName, GetLoginInfoInt(option.nFlag));
    pReg->SaveInt(kSection, "ActReportStyle", m_nActReportStyle);
    ExchangeAutoTrade(FALSE);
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
