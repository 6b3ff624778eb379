#include "panes/signal/QuotePaneSignalDataMgr.h"

void CQuotePaneSignalDataMgr::SetSignalText(const CString& strSymbol, const CString& strText)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (strText.IsEmpty())
        m_mapSignals.erase(strSymbol);
    else
        m_mapSignals[strSymbol] = strText;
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
}
