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

CAppSettings::CAppSettings() : m_nRTDataMode(0), m_nNonAutoRTOption(0), m_nAutoRT(1), m_nAppInitSent(0), m_nSysMsgSeq(0) {}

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

void CAppSettings::ExchangeReadRTMessages(CStringList& list, BOOL bLoad)
{
    if (!bLoad) {
        CString strText;
        for (POSITION pos = list.GetHeadPosition(); pos != NULL;) {
            if (!strText.IsEmpty())
                strText += ";";
            strText += list.GetNext(pos);
        }
        GetUserRegConfig()->SaveString("Settings", "RTMsgReaded", strText);
        return;
    }
    list.RemoveAll();
    CString strText = GetUserRegConfig()->LoadString("Settings", "RTMsgReaded", "");
    int nPos = 0;
    for (CString strPiece = strText.Tokenize(";", nPos); nPos >= 0; strPiece = strText.Tokenize(";", nPos))
        if (!strPiece.IsEmpty())
            list.AddTail(strPiece);
}

int CAppSettings::GetSetSysMsgSeq(int nNew)
{
    if (nNew != -1)
        m_nSysMsgSeq = nNew;
    return m_nSysMsgSeq;
}

int CAppSettings::GetSetRTMsgSeq(LPCTSTR lpszSource, int nNew)
{
    CString strName;
    strName.Format("RTMsg-%s", lpszSource != NULL ? lpszSource : "");
    if (nNew == -1)
        return GetUserRegConfig()->LoadInt("Settings", strName, 0);
    GetUserRegConfig()->SaveInt("Settings", strName, nNew);
    return nNew;
}

CString CAppSettings::GetSetForceLogout(LPCTSTR lpszNew)
{
    if (lpszNew == NULL || *lpszNew == '\0')
        return GetUserRegConfig()->LoadString("Settings", "ForceLogout", "");
    GetUserRegConfig()->SaveString("Settings", "ForceLogout", lpszNew);
    return lpszNew;
}
