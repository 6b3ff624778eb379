// CAlertTSEventHub: the program's one registration of the quote library's
// alert time-and-sales callback, fanned out to the views that want the
// alerts. The callback is registered exactly while a sink is.
#pragma once

#include "platform/mfc.h"

#include <mutex>
#include <set>

class IAlertTSSink {
public:
    // On the library's thread, under the hub's lock: queue and return.
    virtual void OnAlertTSEvent(const void* pRecord) = 0;

protected:
    ~IAlertTSSink() = default;
};

class CAlertTSEventHub {
public:
    static CAlertTSEventHub& GetInstance();

    void AddSink(IAlertTSSink* pSink);
    // Returns once no call to the sink is running.
    void RemoveSink(IAlertTSSink* pSink);
    void Dispatch(const void* pRecord);
    BOOL IsRegistered() const;

private:
    CAlertTSEventHub() = default;

    // Taken before m_lock and never on the callback's path, so that the
    // library's registration follows the set in the order the set changed.
    mutable std::mutex m_registration;
    std::mutex m_lock;
    std::set<IAlertTSSink*> m_sinks;
    BOOL m_bRegistered = FALSE;
};

void AlertTSEventCallback(const void* pRecord);

class CStockListHolder;

// The index in the holder's list of an alert record's symbol ("code.TW" by
// the record's exchange, "TW" for one the symbol tables do not list); FALSE
// for a symbol outside the list. The symbol text is read within its field.
BOOL FindAlertTSSymbol(const void* pRecord, CStockListHolder* pHolder, int* pIndex);
