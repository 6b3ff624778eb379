// KWSymbolAlertData: the symbol-alert data library: the alerts the quote
// server sends for the user's symbols, kept for the day and told to the
// registered sinks from the library's own thread, and the strategy store's
// client. Names are empty; the quote server's alert texts are counted.
#pragma once

#include "outside/KWSymbolAlertData/ISymbolAlertSink.h"
#include "outside/KWSymbolAlertData/KWStrategyStoreHandle.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <functional>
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
    // 3: the daily reset of the alert data (07:30 to 07:40 server time): the
    // day's alerts go and every sink is told.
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
    // The operations below answer as a data object without alerts unless
    // the data keep them.
    // A sink hears of every alert taken after it, until it is removed; no
    // call reaches it once RemoveSink returns.
    virtual BOOL AddSink(ISymbolAlertSink*) { return FALSE; }
    virtual BOOL RemoveSink(ISymbolAlertSink*) { return FALSE; }
    // The day's alerts so far that the sink has not heard live since it was
    // last added reach its OnHistory with the handle answered here; 0 for no
    // sink.
    virtual int RequestHistory(ISymbolAlertSink*) { return 0; }
    virtual BOOL CancelRequest(int) { return FALSE; }
    // The sinks are told to ask for the day's alerts again.
    virtual void Refresh(int) {}
    // A sink's pending work: every sink hears OnServiceState (nState).
    virtual void AnnouncePending(int) {}
    // Tab 0 counts every alert of the symbol today, 1 the rising, 2 the falling ones.
    virtual int GetSymbolAlertCount(LPCTSTR, int) { return 0; }
    // The day's alerts of the symbol so far, oldest first; their count.
    virtual int GetSymbolAlerts(LPCTSTR, SymbolAlertRecordList& records)
    {
        records.clear();
        return 0;
    }

protected:
    ~IKWSymbolAlertData() = default;
};

// Turns a quote server record into the library's record; the host sets it,
// since the quote server's record type is not the library's.
using KWSymbolAlertConverter = std::function<SymbolAlertRecordPtr(const CStrategyAlertRec&)>;

// FALSE without an alert manager; a second call only changes the manager.
BOOL InitKWSymbolAlertData(CMuAlertMgr* pAlertMgr);
void FinitKWSymbolAlertData();
// The user logged out: what was counted for the user goes.
void LogoutKWSymbolAlertData();
// NULL before InitKWSymbolAlertData and after FinitKWSymbolAlertData.
IKWSymbolAlertData* GetIKWSymbolAlertData();
IKWSymbolAlertDataHandle* GetIKWSymbolAlertDataHandle();
// Without it the quote server's records are counted but reach no sink.
void SetKWSymbolAlertConverter(KWSymbolAlertConverter converter);
// Waits until the library's thread has done the work queued so far; never
// from a sink.
void FlushKWSymbolAlertData();
// Offers the strategy store's client (or withdraws it with NULL); the data
// keep a reference of their own.
void OfferKWStrategyStoreClient(IKWStrategyStoreClient* pClient);
