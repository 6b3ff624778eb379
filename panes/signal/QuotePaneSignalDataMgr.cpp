#include "panes/signal/QuotePaneSignalDataMgr.h"

void CQuotePaneSignalDataMgr::SetSignalText(const CString& strSymbol, const CString& strText)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (strText.IsEmpty())
        m_mapSignals.erase(strSymbol);
    else
        m_mapSignals[strSymbol] = strText;
    m_changedSymbols.insert(strSymbol);
}

BOOL CQuotePaneSignalDataMgr::GetSignalText(const CString& strSymbol, CString& strText) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    auto it = m_mapSignals.find(strSymbol);
    if (it == m_mapSignals.end() || it->second.IsEmpty())
        return FALSE;
    strText = it->second;
    return TRUE;
}

void CQuotePaneSignalDataMgr::RemoveAll()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_mapSignals.clear();
    m_bAllChanged = TRUE;
}

void CQuotePaneSignalDataMgr::MarkAllChanged()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bAllChanged = TRUE;
}

BOOL CQuotePaneSignalDataMgr::IsAllChanged() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bAllChanged;
}

void CQuotePaneSignalDataMgr::ClearAllChanged()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bAllChanged = FALSE;
}

std::set<CString> CQuotePaneSignalDataMgr::TakeChangedSymbols()
{
    std::lock_guard<std::mutex> guard(m_lock);
    std::set<CString> changed;
    changed.swap(m_changedSymbols);
    return changed;
}
