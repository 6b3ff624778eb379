// ITSResultLogin: what a login answer gives: the outcome, the identity and
// its accounts, certificate records and the texts for the login server.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/core/String.h"

#define ZKP_EXTRA_GENERAL 0
#define ZKP_EXTRA_USER 1
#define ZKP_EXTRA_TRADE 2

class ITSResultLogin : public ITSUnknown {
public:
    // ZKP_LOGIN_OK, ZKP_LOGIN_FORCEUPDATE, or another failure.
    virtual int GetLoginCode() = 0;
    virtual CString GetErrorCode() = 0;
    virtual CString GetErrorDesc() = 0;
    // Seconds since 1970; 0 when absent.
    virtual long long GetServerTime() = 0;
    virtual CString GetTradeID() = 0;
    virtual int GetAccountCount() = 0;
    virtual BOOL GetAccount(int nIndex, ZKP_ACCOUNT_INFO* pAccount) = 0;
    virtual BOOL IsTestAccount() = 0;
    virtual CString GetAuthKey() = 0;
    virtual BOOL GetCAInfo(int nTradeType, ZKP_CA_INFO* pInfo) = 0;
    virtual CString GetExtraText(int nKind) = 0;
    // The quote account (ZKP_QUOTE_ACCOUNT) of a broker-edition login;
    // FALSE when the answer has none or nSize cannot hold it.
    virtual BOOL GetQuoteAccount(void* pRecord, int nSize) = 0;
    // The trade dates the login brings: one record per trade type and one
    // per account type.
    virtual int GetTDateCount() = 0;
    virtual BOOL GetTDate(int nIndex, ZKP_TDATE_RECORD* pRecord) = 0;
    virtual int GetAccTDateCount() = 0;
    virtual BOOL GetAccTDate(int nIndex, ZKP_ACCTDATE_RECORD* pRecord) = 0;
    virtual BOOL GetAuthBlock(int nKind, const BYTE** ppBlock, int* pnLength) = 0;
    virtual CString GetForceUpdateInfo() = 0;

protected:
    ~ITSResultLogin() = default;
};
