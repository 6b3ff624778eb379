// The terminal's one link to the data server's signal streams: counts which
// alert identifiers the windows need, subscribes them at the proxy, keeps
// their history and hands every listener the items it has not seen.
#pragma once

#include "panes/signal/SignalDataStore.h"

#include <set>

#include <functional>

class ISignalDataListener {
public:
    virtual ~ISignalDataListener() = default;
    // Items of one identifier not published before; shared, read-only.
    virtual void OnSignalData(const CString& strAlertID, SignalItemVectorPtr pItems) = 0;
    // The identifier's trading day started; its history was cleared.
    virtual void DoSunrise(const CString& strAlertID) = 0;
    // Everything is about to be requested again from the start.
    virtual void Reset() = 0;
};

// The proxy's signal calls; tests record them instead.
struct CSignalProxyCalls {
    using CCallBack = void (*)(short nClass, const void* pMsg);
    std::function<void(int, CCallBack)> addEvent;
    std::function<void(int, CCallBack)> removeEvent;
    std::function<void(int, const CString&)> addData;
    std::function<void(int, const CString&)> removeData;
    std::function<void(const CString&, int, const CString&)> updateData;

    static CSignalProxyCalls ZNProxy();
};

class CSignalCallBackDataAdapter {
public:
    explicit CSignalCallBackDataAdapter(CSignalProxyCalls proxy = CSignalProxyCalls::ZNProxy());

    static CSignalCallBackDataAdapter& Instance();
    static void OnCallBackData(short nClass, const void* pMsg);

    void AddListener(ISignalDataListener* pListener);
    void RemoveListener(ISignalDataListener* pListener);
    void AddAlertIDs(const std::vector<CString>& ids, const CString& strActiveID);
    void RemoveAlertIDs(const std::vector<CString>& ids);
    void SetAlertIDActive(const CString& strAlertID, bool bActive);
    void ResubscribeAll();
    BOOL GetItems(const CString& strAlertID, int16_t nKind, SignalItemVector& out) const;
    void DoSignalCallBack(const SignalCallBackData* pMsg);

    CSignalDataStore& GetStore() { return m_store; }

private:
    // Orders the proxy's event calls as the listeners come and go.
    std::mutex m_eventLock;
    std::mutex m_listenerLock;
    std::set<ISignalDataListener*> m_listeners;
    CSignalDataStore m_store;
    std::mutex m_subscriptionLock;
    std::map<CString, int> m_subscriptions;
    std::mutex m_activeLock;
    std::map<CString, int> m_active;
    std::recursive_mutex m_proxyLock;
    CSignalProxyCalls m_proxy;
};
