// ITSObject: the trading-system object of one trade service: its connection
// state, the identity and accounts of its login, its certificate records, its
// configuration, and the connector that carries its requests.
#pragma once

#include "outside/ZKProxy2/TSConfig.h"
#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/core/String.h"

#define ZKP_USERTEXT_SIZE 512

class ITSObject : public ITSUnknown {
public:
    virtual CString GetTSID() = 0;
    // Negative when the service has no configuration.
    virtual int GetConfig(ITSConfig** ppConfig) = 0;
    virtual BOOL SetState(int nState) = 0;
    virtual BOOL GetState(int* pnState) = 0;
    virtual BOOL SetLoginInfo(const ZKP_TRADE_LOGININFO* pInfo) = 0;
    virtual BOOL GetLoginInfo(ZKP_TRADE_LOGININFO* pInfo) = 0;
    // The trade user's text (the login's trade id) into a buffer of
    // ZKP_USERTEXT_SIZE characters, cut to fit and NUL-terminated; an empty
    // text and FALSE before a login.
    virtual BOOL GetUserText(char* pszText, int nSize) = 0;
    // Forgets the accounts and certificate records.
    virtual void ResetAccounts() = 0;
    virtual BOOL AddAccount(const ZKP_ACCOUNT_INFO* pAccount) = 0;
    // Replaces the account of the same number; FALSE when there is none.
    virtual BOOL UpdateAccount(const ZKP_ACCOUNT_INFO* pAccount) = 0;
    virtual int GetAccountCount() = 0;
    virtual BOOL GetAccount(int nIndex, ZKP_ACCOUNT_INFO* pAccount) = 0;
    virtual BOOL SetCAInfo(const ZKP_CA_INFO* pInfo) = 0;
    // FALSE when the trade type has no certificate record.
    virtual BOOL GetCAInfo(int nTradeType, ZKP_CA_INFO* pInfo) = 0;

protected:
    ~ITSObject() = default;
};
