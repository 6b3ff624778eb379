// CZKTSResultLogin: the trading server's answer to a login.
#pragma once

#include "outside/ZKProxy2/TSResultLogin.h"

#include <map>
#include <memory>
#include <vector>

class CZKTSResultLogin : public CTSRefCounted<ITSResultLogin> {
public:
    CZKTSResultLogin() = default;
    // The certificate records hold signer keys.
    ~CZKTSResultLogin() override;

    void SetRefused(int nCode, LPCTSTR lpszErrorCode, LPCTSTR lpszErrorDesc);
    void SetIdentity(LPCTSTR lpszTradeID, LPCTSTR lpszAuthKey, long long nServerTime);
    void AddAccount(const ZKP_ACCOUNT_INFO& account) { m_accounts.push_back(account); }
    // One record per trade type; a later one of the same type replaces it.
    void SetCAInfo(const ZKP_CA_INFO& ca) { m_caInfos[ca.nTradeType] = ca; }
    void SetExtraText(int nKind, LPCTSTR lpszText) { m_extras[nKind] = lpszText; }
    void SetQuoteAccount(const ZKP_QUOTE_ACCOUNT& account);
    void AddTDate(const ZKP_TDATE_RECORD& record) { m_tdates.push_back(record); }
    void AddAccTDate(const ZKP_ACCTDATE_RECORD& record) { m_accTDates.push_back(record); }

    int GetLoginCode() override { return m_nLoginCode; }
    CString GetErrorCode() override { return m_strErrorCode; }
    CString GetErrorDesc() override { return m_strErrorDesc; }
    long long GetServerTime() override { return m_nServerTime; }
    CString GetTradeID() override { return m_strTradeID; }
    int GetAccountCount() override { return static_cast<int>(m_accounts.size()); }
    BOOL GetAccount(int nIndex, ZKP_ACCOUNT_INFO* pAccount) override;
    BOOL IsTestAccount() override { return FALSE; }
    CString GetAuthKey() override { return m_strAuthKey; }
    BOOL GetCAInfo(int nTradeType, ZKP_CA_INFO* pInfo) override;
    CString GetExtraText(int nKind) override;
    BOOL GetQuoteAccount(void* pRecord, int nSize) override;
    int GetTDateCount() override { return static_cast<int>(m_tdates.size()); }
    BOOL GetTDate(int nIndex, ZKP_TDATE_RECORD* pRecord) override;
    int GetAccTDateCount() override { return static_cast<int>(m_accTDates.size()); }
    BOOL GetAccTDate(int nIndex, ZKP_ACCTDATE_RECORD* pRecord) override;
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
    std::map<int, ZKP_CA_INFO> m_caInfos;
    std::map<int, CString> m_extras;
    std::unique_ptr<ZKP_QUOTE_ACCOUNT> m_quoteAccount;
    std::vector<ZKP_TDATE_RECORD> m_tdates;
    std::vector<ZKP_ACCTDATE_RECORD> m_accTDates;
};
