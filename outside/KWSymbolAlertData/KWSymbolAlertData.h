// KWSymbolAlertData: the symbol-alert data library: the alerts the quote
// server sends for the user's symbols, and the strategy store's client. The
// records received are kept; names are empty; the daily reset and the quote server's alert texts are counted.
#pragma once

#include "outside/KWSymbolAlertData/KWStrategyStoreHandle.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <memory>

class CMuAlertMgr;
// A strategy alert of the quote server, shared with the signal machinery.
class CStrategyAlertRec;

// The data handle, in slot order as the callers reach it.
class IKWSymbolAlertDataHandle {
public:
    // 0: an alert record from the quote server; TRUE when kept.
    virtual BOOL AddAlertRecord(std::shared_ptr<CStrategyAlertRec> pRecord) = 0;
    // 1
    virtual int GetAlertCount() = 0;
    // 2
    virtual void RemoveAllAlerts() = 0;
    // 3: the daily reset of the alert data (07:30 to 07:40 server time).
    virtual void ResetDaily() = 0;
    // 4: the name of the alert an identifier names; empty when none.
    virtual CString GetAlertName(LPCTSTR lpszID) = 0;
    // 5
    virtual int GetResetCount() = 0;
    // 6: the quote server says the user's alert list changed.
    virtual void OnAlertListChanged() = 0;

protected:
    ~IKWSymbolAlertDataHandle() = default;
};

// The data object (the host's service 18).
class IKWSymbolAlertData {
public:
    // The strategy store's client; empty while the store is not offered.
    virtual BOOL GetStrategyStoreClient(CKWStrategyStoreHandle& handle) = 0;
    // The exchange whose quote notifications (kind 49) carry alert data.
    virtual void SetNotifyExchange(int nExchangeID) = 0;
    virtual int GetNotifyExchange() = 0;
    // An alert message text of the quote server.
    virtual BOOL OnAlertMessage(const CString& text) = 0;
    virtual int GetAlertMessageCount() = 0;
    // The symbol has an alert of the user's.
    virtual BOOL HasSymbolAlert(LPCTSTR lpszSymbol) = 0;

protected:
    ~IKWSymbolAlertData() = default;
};

// FALSE without an alert manager; a second call only changes the manager.
BOOL InitKWSymbolAlertData(CMuAlertMgr* pAlertMgr);
void FinitKWSymbolAlertData();
// The user logged out: what was counted for the user goes.
void LogoutKWSymbolAlertData();
// NULL before InitKWSymbolAlertData and after FinitKWSymbolAlertData.
IKWSymbolAlertData* GetIKWSymbolAlertData();
IKWSymbolAlertDataHandle* GetIKWSymbolAlertDataHandle();
