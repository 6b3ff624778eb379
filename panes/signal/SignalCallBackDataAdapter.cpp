/*
 * Shares one proxy connection among several listeners and counts how many requests each alert id
 * has. Messages enter through OnCallBackData, m_store turns them into items, and DoSignalCallBack
 * hands those to every listener. The proxy hears of an id only when its count leaves or returns to
 * zero. ResubscribeAll takes the listener lock inside the proxy lock, so listeners, which are
 * called under the listener lock, should pass work on to another thread instead of changing
 * subscriptions in the callback.
 */
#include "panes/signal/SignalCallBackDataAdapter.h"

#include "outside/MULog/MULog.h"
#include "outside/ZNProxy/ZNProxy.h"

#include <new>

// The proxy's functions are held as replaceable calls, so an adapter can be built over a different
// set.
CSignalProxyCalls CSignalProxyCalls::ZNProxy()
{
    CSignalProxyCalls calls;
    calls.addEvent = [](int nClass, CCallBack pfn) { ZNAddCallBackDataEvent(nClass, pfn); };
    calls.removeEvent = [](int nClass, CCallBack pfn) { ZNRemoveCallBackDataEvent(nClass, pfn); };
    calls.addData = [](int nClass, const CString& ids) { ZNAddCallBackData(nClass, ids); };
    calls.removeData = [](int nClass, const CString& ids) { ZNRemoveCallBackData(nClass, ids); };
    calls.updateData = [](const CString& ids, int nMode, const CString& extra) { ZNUpdateData(ids, nMode, extra); };
    return calls;
}

CSignalCallBackDataAdapter::CSignalCallBackDataAdapter(CSignalProxyCalls proxy)
    : m_proxy(std::move(proxy))
{
}

CSignalCallBackDataAdapter& CSignalCallBackDataAdapter::Instance()
{
    static CSignalCallBackDataAdapter s_adapter;
    return s_adapter;
}

// The proxy takes a plain function without an object, so messages are passed to the shared
// instance; classes other than 1 are ignored.
void CSignalCallBackDataAdapter::OnCallBackData(short nClass, const void* pMsg)
{
    if (nClass == 1)
        Instance().DoSignalCallBack(static_cast<const SignalCallBackData*>(pMsg));
}

void CSignalCallBackDataAdapter::AddListener(ISignalDataListener* pListener)
{
    if (!pListener)
        return;
    // Held across both steps, so that a first listener arriving and a last one leaving reach the
    // proxy in the same order as they changed the set.
    std::lock_guard<std::mutex> event(m_eventLock);
    bool bWasEmpty = false;
    {
        std::lock_guard<std::mutex> lock(m_listenerLock);
        bWasEmpty = m_listeners.empty();
        m_listeners.insert(pListener);
    }
    // Only the step from no listeners to one registers the callback, and it does so after the
    // listener lock is released.
    if (bWasEmpty)
        m_proxy.addEvent(1, &CSignalCallBackDataAdapter::OnCallBackData);
}

void CSignalCallBackDataAdapter::RemoveListener(ISignalDataListener* pListener)
{
    if (!pListener)
        return;
    // The proxy's removal waits for its delivering thread, which may be
    // waiting for the listeners: they are not held meanwhile.
    std::lock_guard<std::mutex> event(m_eventLock);
    bool bEmpty = false;
    {
        std::lock_guard<std::mutex> lock(m_listenerLock);
        m_listeners.erase(pListener);
        bEmpty = m_listeners.empty();
    }
    if (bEmpty)
        m_proxy.removeEvent(1, &CSignalCallBackDataAdapter::OnCallBackData);
}

void CSignalCallBackDataAdapter::AddAlertIDs(const std::vector<CString>& ids, const CString& strActiveID)
{
    std::vector<CString> added;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionLock);
        for (const CString& id : ids) {
            // A missing id starts at 0, so its first request makes 1 and is sent on. A second pane
            // asking for the same id raises it to 2 and sends nothing.
            int& nCount = m_subscriptions[id];
            if (++nCount == 1)
                added.push_back(id);
        }
    }
    // The store gets its entries before the proxy is asked for data, so they exist when the first
    // message arrives.
    for (const CString& id : added)
        m_store.Ensure(id, id == strActiveID);
    const CString text = JoinSignalAlertIDs(added);
    if (text.IsEmpty())
        return;
    std::lock_guard<std::recursive_mutex> lock(m_proxyLock);
    m_proxy.addData(1, text);
}

void CSignalCallBackDataAdapter::RemoveAlertIDs(const std::vector<CString>& ids)
{
    std::vector<CString> removed;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionLock);
        for (const CString& id : ids) {
            auto found = m_subscriptions.find(id);
            if (found == m_subscriptions.end())
                continue;
            // With a count of 2 the first removal leaves 1 and the id stays subscribed; the second
            // erases it and tells the proxy.
            if (--found->second < 1) {
                m_subscriptions.erase(found);
                removed.push_back(id);
            }
        }
    }
    const CString text = JoinSignalAlertIDs(removed);
    if (!text.IsEmpty()) {
        std::lock_guard<std::recursive_mutex> lock(m_proxyLock);
        m_proxy.removeData(1, text);
    }
    m_store.Drop(removed);
}

// Activation has its own count, apart from m_subscriptions, and only a change between inactive and
// active has an effect. After two activations one release leaves 1 and sends nothing; a release
// without an activation is ignored.
void CSignalCallBackDataAdapter::SetAlertIDActive(const CString& strAlertID, bool bActive)
{
    if (strAlertID.IsEmpty())
        return;
    bool bChanged = false;
    {
        std::lock_guard<std::mutex> lock(m_activeLock);
        auto found = m_active.find(strAlertID);
        if (bActive) {
            bChanged = found == m_active.end();
            ++m_active[strAlertID];
        } else if (found != m_active.end() && found->second > 0 && --found->second == 0) {
            m_active.erase(found);
            bChanged = true;
        }
    }
    if (!bChanged)
        return;
    m_store.SetKeepAll(strAlertID, bActive);
    std::lock_guard<std::recursive_mutex> lock(m_proxyLock);
    if (bActive)
        m_proxy.addData(1, strAlertID);
    else
        m_proxy.removeData(1, strAlertID);
}

void CSignalCallBackDataAdapter::ResubscribeAll()
{
    std::vector<CString> ids;
    {
        std::lock_guard<std::mutex> lock(m_subscriptionLock);
        for (const auto& [id, nCount] : m_subscriptions)
            ids.push_back(id);
    }
    const CString text = JoinSignalAlertIDs(ids);
    // Held to the end so that no other subscription change reaches the proxy between the removal
    // and the new request. Listeners and store are reset in between, which keeps old items from
    // mixing with the data sent afresh.
    std::lock_guard<std::recursive_mutex> proxy(m_proxyLock);
    if (!text.IsEmpty())
        m_proxy.removeData(1, text);
    {
        std::lock_guard<std::mutex> lock(m_listenerLock);
        for (ISignalDataListener* listener : m_listeners)
            if (listener)
                listener->Reset();
    }
    m_store.ResetAll();
    m_proxy.updateData(text, 1, CString());
    if (!text.IsEmpty())
        m_proxy.addData(1, text);
}

BOOL CSignalCallBackDataAdapter::GetItems(const CString& strAlertID, int16_t nKind, SignalItemVector& out) const
{
    return m_store.GetItems(strAlertID, nKind, out);
}

void CSignalCallBackDataAdapter::DoSignalCallBack(const SignalCallBackData* pMsg)
{
    if (!pMsg)
        return;
    if (pMsg->nNotifyType == SIGNAL_NOTIFY_SUNRISE) {
        if (pMsg->nTradeDate == 0)
            return;
        const CString id = MakeSignalAlertID(*pMsg);
        CMULog()(64).Write("CSignalCallBackDataAdapter::DoSignalCallBack NotifyType_Sunrise strALID:%s, Msg TradeDate:%lu",
            (LPCTSTR)id, static_cast<unsigned long>(pMsg->nTradeDate));
        // The store is reset before the listeners are told, so one that reads it in DoSunrise
        // finds the state after the reset.
        m_store.ResetID(id);
        std::lock_guard<std::mutex> lock(m_listenerLock);
        for (ISignalDataListener* listener : m_listeners)
            if (listener)
                listener->DoSunrise(id);
        return;
    }
    if (pMsg->nNotifyType != SIGNAL_NOTIFY_DATA || pMsg->nDataID != SIGNAL_DATA_ID)
        return;
    const CString id = MakeSignalAlertID(*pMsg);
    // One vector is shared by all listeners, and a listener may keep the pointer after the call,
    // so its items should be treated as read-only.
    SignalItemVectorPtr items(new (std::nothrow) SignalItemVector);
    if (!items)
        return;
    // Running out of memory gives up this one batch; the exception must not travel out through the
    // proxy's callback.
    try {
        if (!m_store.Process(*pMsg, *items) || items->empty())
            return;
    } catch (const std::bad_alloc&) {
        return;
    }
    // The lock is held during delivery, so once RemoveListener has returned, that listener is no
    // longer being called and can be destroyed.
    std::lock_guard<std::mutex> lock(m_listenerLock);
    for (ISignalDataListener* listener : m_listeners)
        if (listener)
            listener->OnSignalData(id, items);
}
