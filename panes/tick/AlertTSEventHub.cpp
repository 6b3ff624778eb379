/*
 * Passes each alert record from the quote library on to a set of sinks through a single library
 * callback. Adding a sink registers the callback if it is not registered yet, and removing the
 * last one takes it back. One mutex keeps those changes in order, and another guards the set while
 * Dispatch walks it. FindAlertTSSymbol stands apart from that path and turns a raw record into an
 * index in a stock list.
 */
#include "panes/tick/AlertTSEventHub.h"

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/muSymbol/SymbolTableMgr.h"
#include "quotedata/StockListHolder.h"
#include "quotedata/StockMgr.h"

#include <cstring>

CAlertTSEventHub& CAlertTSEventHub::GetInstance()
{
    static CAlertTSEventHub s_hub;
    return s_hub;
}

void CAlertTSEventHub::AddSink(IAlertTSSink* pSink)
{
    if (pSink == NULL)
        return;
    std::lock_guard<std::mutex> registration(m_registration);
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sinks.insert(pSink);
    }
    // m_lock is already released, so this call does not hold up Dispatch. After a FALSE result the
    // next sink added tries again.
    if (!m_bRegistered)
        m_bRegistered = ZNAddAlertTSEvent(AlertTSEventCallback);
}

void CAlertTSEventHub::RemoveSink(IAlertTSSink* pSink)
{
    if (pSink == NULL)
        return;
    std::lock_guard<std::mutex> registration(m_registration);
    BOOL bEmpty = FALSE;
    {
        std::lock_guard<std::mutex> lock(m_lock);
        m_sinks.erase(pSink);
        bEmpty = m_sinks.empty();
    }
    if (bEmpty && m_bRegistered) {
        ZNRemoveAlertTSEvent(AlertTSEventCallback);
        m_bRegistered = FALSE;
    }
}

void CAlertTSEventHub::Dispatch(const void* pRecord)
{
    if (pRecord == NULL)
        return;
    // Held for the whole walk, so a sink must not call AddSink or RemoveSink from OnAlertTSEvent:
    // both take this lock.
    std::lock_guard<std::mutex> lock(m_lock);
    for (IAlertTSSink* pSink : m_sinks)
        pSink->OnAlertTSEvent(pRecord);
}

BOOL CAlertTSEventHub::IsRegistered() const
{
    std::lock_guard<std::mutex> registration(m_registration);
    return m_bRegistered;
}

void AlertTSEventCallback(const void* pRecord)
{
    CAlertTSEventHub::GetInstance().Dispatch(pRecord);
}

BOOL FindAlertTSSymbol(const void* pRecord, CStockListHolder* pHolder, int* pIndex)
{
    if (pRecord == NULL || pHolder == NULL)
        return FALSE;
    const auto* pAlert = static_cast<const ZNAlertTSRecord*>(pRecord);
    CSymbolTableMgr* pTable = g_pStockMgr != NULL ? g_pStockMgr->GetSymbolTableMgr() : NULL;
    CString strExch = pTable != NULL ? pTable->FindExchID(pAlert->m_nExchID) : CString();
    if (strExch.IsEmpty())
        strExch = "TW";
    CString strSymbol(pAlert->m_szSymbol, static_cast<int>(strnlen(pAlert->m_szSymbol, sizeof(pAlert->m_szSymbol))));
    strSymbol.TrimRight();
    CString strKey = strSymbol;
    if (!strSymbol.IsEmpty())
        strKey.Format("%s.%s", strSymbol.GetString(), strExch.GetString());
    return pHolder->FindSymbol(strKey, pIndex);
}
