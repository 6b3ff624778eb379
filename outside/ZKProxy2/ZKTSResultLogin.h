// CZKTSResultLogin: the trading server's answer to a login.
#pragma once

#include "outside/ZKProxy2/TSResultLogin.h"

#include <map>
#include <vector>

class CZKTSResultLogin : public CTSRefCounted<ITSResultLogin> {
public:
    CZKTSResultLogin() = default;

    void SetRefused(int nCode, LPCTSTR lpszErrorCode, LPCTSTR lpszErrorDesc);
    void SetIdentity(LPCTSTR lpszTradeID, LPCTSTR lpszAuthKey, long long nServerTime);
    void AddAccount(const ZKP_ACCOUNT_INFO& account) { m_accounts.push_back(account); }
    void SetExtraText(int nKind, LPCTSTR lpszText) { m_extras[nKind] = lpszText; }

    int GetLoginCode() override { return m_nLoginCode; }
    CString GetErrorCode() override { return m_strErrorCode; }
    CString GetErrorDesc() override { return m_strErrorDesc; }
    long long GetServerTime() override { return m_nServerTime; }
    CString GetTradeID() override { return m_strTradeID; }
    int GetAccountCount() override { return static_cast<int>(m_accounts.size()); }
    BOOL GetAccount(int nIndex, ZKP_ACCOUNT_INFO* pAccount) override;
    BOOL IsTestAccount() override { return FALSE; }
    CString GetAuthKey() override { return m_strAuthKey; }
    // The simulated brokerage asks for no certificates.
    BOOL GetCAInfo(int, ZKP_CA_INFO*) override { return FALSE; }
    CString GetExtraText(int nKind) override;
    // The quote account comes from the login server in this edition.
    BOOL GetQuoteAccount(void*, int) override { return FALSE; }
    BOOL GetAuthBlock(int, const BYTE** ppBlock, int* pnLength) override;
    CString GetForceUpdateInfo() override { return CString(); }

private:
    int m_nLoginCode = 0;
    CString m_strErrorCode;
    CString m_strErrorDesc;
    long long m_nServerTime = 0;
    CString m_strTradeID;
    CString m_strAuthKey;
    std::vector<ZKP_ACCOUNT_INFO> m_accounts;
    std::map<int, CString> m_extras;
};
