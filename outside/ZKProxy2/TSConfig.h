// ITSConfig: the configuration of one trade service, as its entry in the
// trade-service list gives it.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/core/String.h"

class ITSConfig : public ITSUnknown {
public:
    // Bits 1, 2, 4 and 8 of the login-id kinds the service accepts.
    virtual int GetLoginKinds() = 0;
    // FALSE, with strValue empty, for a value the service does not set.
    virtual BOOL GetValue(LPCTSTR lpszName, CString& strValue) = 0;
    virtual BOOL GetLastServer(ZKP_LAST_SERVER* pRecord) = 0;
    // The broker: code and name; FALSE, the record zeroed, when none.
    virtual BOOL GetBrokerInfo(ZKP_BRANCH_RECORD* pRecord) = 0;
    virtual int GetBranchCount() = 0;
    // FALSE, the record zeroed, for a bad index.
    virtual BOOL GetBranch(int nIndex, ZKP_BRANCH_RECORD* pRecord) = 0;
    // Fills the text of the kind in pRecord->nKind; FALSE for an unknown kind.
    virtual BOOL QueryText(ZKP_TEXT_RECORD* pRecord) = 0;

    // The credit and price settings; FALSE, the record zeroed, when the
    // service sets none.
    virtual BOOL GetCreditSetting(ZKP_CREDIT_SETTING* pRecord)
    {
        if (pRecord != NULL)
            *pRecord = ZKP_CREDIT_SETTING {};
        return FALSE;
    }
    virtual BOOL GetPriceSetting(ZKP_PRICE_SETTING* pRecord)
    {
        if (pRecord != NULL)
            *pRecord = ZKP_PRICE_SETTING {};
        return FALSE;
    }

protected:
    ~ITSConfig() = default;
};
