#include "trade/TradeLoginSettings.h"

#include "base/AppRegConfig.h"
#include "base/SecretStore.h"

namespace {

const char kSection[] = "Settings";
const char kTradePwd[] = "TradePWD";
const char kFutOptPwd[] = "TradeFutOptPass";

struct CIdField {
    int nKind;
    const char* pszName;
    CString CTradeLoginValues::*pValue;
};

const CIdField s_ids[] = {
    { 1, "TradePID", &CTradeLoginValues::strPID },
    { 2, "TradeIVACNO", &CTradeLoginValues::strIVACNO },
    { 4, "TradeFOID", &CTradeLoginValues::strFOID },
    { 8, "TradeGenID", &CTradeLoginValues::strGenID },
};

const CIdField* FindId(int nKind)
{
    for (const CIdField& field : s_ids) {
        if (field.nKind == nKind)
            return &field;
    }
    return NULL;
}

} // namespace

void CTradeLoginSettings::Load()
{
    CAppRegConfig* pReg = GetUserRegConfig();
    m_bRemAcc = pReg->LoadInt(kSection, "TradeRemAcc", 1) != 0;
    for (const CIdField& field : s_ids)
        m_values.*field.pValue = m_bRemAcc ? pReg->LoadString(kSection, field.pszName, "") : CString();
    m_values.strSerial = m_bRemAcc ? pReg->LoadString(kSection, "LoginSerial", "") : CString();
    m_values.strBranch = pReg->LoadString(kSection, "TradeBID", "");
    m_values.nMethod = pReg->LoadInt(kSection, "TradeMethod", 0);
    m_bFutOptContinue = pReg->LoadInt(kSection, "TradeFutOptContinue", 0) != 0;
    m_bKeepPass = pReg->LoadInt(kSection, "TradeKeepPass", 0) != 0;
    m_bKeepFutOptPass = pReg->LoadInt(kSection, "TradeKeepFutOptPass", 0) != 0;
    CSecretStore secrets;
    secrets.Load();
    if (m_bKeepPass)
        m_values.strPassword = secrets.Get(kTradePwd);
    if (m_bKeepFutOptPass)
        m_strFutOptPass = secrets.Get(kFutOptPwd);
}

void CTradeLoginSettings::Save() const
{
    CAppRegConfig* pReg = GetUserRegConfig();
    // The ids outlive the session only while the account is remembered.
    for (const CIdField& field : s_ids)
        pReg->SaveString(kSection, field.pszName, m_bRemAcc ? m_values.*field.pValue : CString());
    pReg->SaveString(kSection, "LoginSerial", m_bRemAcc ? m_values.strSerial : CString());
    pReg->SaveString(kSection, "TradeBID", m_values.strBranch);
    pReg->SaveInt(kSection, "TradeMethod", m_values.nMethod);
    pReg->SaveInt(kSection, "TradeRemAcc", m_bRemAcc ? 1 : 0);
    pReg->SaveInt(kSection, "TradeFutOptContinue", m_bFutOptContinue ? 1 : 0);
    pReg->SaveInt(kSection, "TradeKeepPass", m_bKeepPass ? 1 : 0);
    pReg->SaveInt(kSection, "TradeKeepFutOptPass", m_bKeepFutOptPass ? 1 : 0);
    CSecretStore secrets;
    secrets.Load();
    secrets.Set(kTradePwd, m_bKeepPass ? (LPCTSTR)m_values.strPassword : "");
    secrets.Set(kFutOptPwd, m_bKeepFutOptPass ? (LPCTSTR)m_strFutOptPass : "");
    secrets.Save();
}

CString CTradeLoginSettings::GetID(int nKind) const
{
    const CIdField* pField = FindId(nKind);
    return pField != NULL ? m_values.*pField->pValue : CString();
}

void CTradeLoginSettings::SetID(int nKind, const CString& strID)
{
    const CIdField* pField = FindId(nKind);
    if (pField != NULL)
        m_values.*pField->pValue = strID;
}

CString CTradeLoginSettings::GetSetTradePassword(const CString& strNew)
{
    if (!strNew.IsEmpty())
        m_values.strPassword = strNew;
    return m_values.strPassword;
}

CString CTradeLoginSettings::GetSetFutOptPassword(const CString& strNew)
{
    if (!strNew.IsEmpty())
        m_strFutOptPass = strNew;
    return m_strFutOptPass;
}

CString CTradeLoginSettings::GetSetTradeBranch(const CString& strNew)
{
    if (!strNew.IsEmpty())
        m_values.strBranch = strNew;
    return m_values.strBranch;
}

int CTradeLoginSettings::GetSetTradeMethod(int nNew)
{
    if (nNew != 0)
        m_values.nMethod = nNew;
    return m_values.nMethod;
}
