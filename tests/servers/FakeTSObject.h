// A trading-system object of the tests' own: its state, the SetState calls
// it saw, and the accounts and certificate records it was given.
#pragma once

#include "outside/ZKProxy2/TSObject.h"
#include "outside/ZKProxy2/ZKRecordText.h"

#include <map>
#include <vector>

// Keeps copies of the accounts and certificate records it is given and hands copies back. The data
// members are public, so a test can prepare a state directly and inspect it after the code under
// test has run.
class CFakeTSObject : public CTSRefCounted<ITSObject> {
public:
    CString GetTSID() override { return "TS"; }
    // The pointer is cleared as well as -1 returned, so a caller that ignores the result does not
    // use a stale one.
    int GetConfig(ITSConfig** ppConfig) override
    {
        *ppConfig = nullptr;
        return -1;
    }
    BOOL SetState(int nState) override
    {
        // Refused calls count too: with m_bAcceptState FALSE, two calls give m_nSetCalls 2 and
        // leave m_nState as it was.
        ++m_nSetCalls;
        if (!m_bAcceptState)
            return FALSE;
        m_nState = nState;
        return TRUE;
    }
    BOOL GetState(int* pnState) override
    {
        *pnState = m_nState;
        return TRUE;
    }
    // Accepts the login info without keeping it, so GetLoginInfo still fails afterwards.
    BOOL SetLoginInfo(const ZKP_TRADE_LOGININFO*) override { return TRUE; }
    BOOL GetLoginInfo(ZKP_TRADE_LOGININFO*) override { return FALSE; }
    BOOL GetUserText(char* pszText, int nSize) override
    {
        // A buffer of size 0 has no room even for the terminator and is left alone.
        if (nSize > 0)
            pszText[0] = '\0';
        return FALSE;
    }
    void ResetAccounts() override { m_accounts.clear(); }
    BOOL AddAccount(const ZKP_ACCOUNT_INFO* pAccount) override
    {
        // Duplicates are not looked for: the same account added twice counts as two.
        m_accounts.push_back(*pAccount);
        return TRUE;
    }
    BOOL UpdateAccount(const ZKP_ACCOUNT_INFO*) override { return FALSE; }
    int GetAccountCount() override { return static_cast<int>(m_accounts.size()); }
    BOOL GetAccount(int nIndex, ZKP_ACCOUNT_INFO* pAccount) override
    {
        if (nIndex < 0 || nIndex >= GetAccountCount())
            return FALSE;
        *pAccount = m_accounts[static_cast<size_t>(nIndex)];
        return TRUE;
    }
    BOOL SetCAInfo(const ZKP_CA_INFO* pInfo) override
    {
        // One record is kept per trade type; a later one of the same type replaces it.
        m_caInfos[pInfo->nTradeType] = *pInfo;
        return TRUE;
    }
    BOOL GetCAInfo(int nTradeType, ZKP_CA_INFO* pInfo) override
    {
        // Uses find, as indexing the map would add an empty record for a type that was only asked
        // about.
        auto it = m_caInfos.find(nTradeType);
        if (it == m_caInfos.end())
            return FALSE;
        *pInfo = it->second;
        return TRUE;
    }

    // An account with its message channel.
    void AddMsgAccount(int nKind, LPCTSTR pszTradeID, LPCTSTR pszUID, LPCTSTR pszMsgID, LPCTSTR pszMsgKey)
    {
        // Zeroed first, so fields not written below read as zero or empty text.
        ZKP_ACCOUNT_INFO account {};
        ZKPPutInt(account.data, ZKP_ACC_KIND_OFFSET, nKind);
        ZKPPutText(account.data, ZKP_ACC_TRADEID_OFFSET, ZKP_ACC_TRADEID_SIZE, pszTradeID);
        ZKPPutText(account.data, ZKP_ACC_UID_OFFSET, ZKP_ACC_UID_SIZE, pszUID);
        ZKPPutText(account.data, ZKP_ACC_MSGID_OFFSET, ZKP_ACC_MSGID_SIZE, pszMsgID);
        ZKPPutText(account.data, ZKP_ACC_MSGKEY_OFFSET, ZKP_ACC_MSGKEY_SIZE, pszMsgKey);
        m_accounts.push_back(account);
    }

    int m_nState = 0;
    int m_nSetCalls = 0;
    BOOL m_bAcceptState = TRUE;
    std::vector<ZKP_ACCOUNT_INFO> m_accounts;
    std::map<int, ZKP_CA_INFO> m_caInfos;
};
