#include "panes/signal/QuotePaneSignalDataMgr.h"

#include "panes/quote/QuoteModeData.h"
#include "panes/quote/QuotePaneSignalSink.h"

#include <utility>

CQuotePaneSignalDataMgr::CQuotePaneSignalDataMgr() = default;

CQuotePaneSignalDataMgr::CQuotePaneSignalDataMgr(std::shared_ptr<CQuotePaneSignalSink> pSink,
    const CQuoteModeData* pSettings, CMembershipTest isListed)
    : m_pSink(std::move(pSink)), m_isListed(std::move(isListed))
{
    ApplyModeData(pSettings);
}

CQuotePaneSignalDataMgr::~CQuotePaneSignalDataMgr() = default;

BOOL CQuotePaneSignalDataMgr::ApplyModeData(const CQuoteModeData* pSettings)
{
    if (pSettings == NULL)
        return FALSE;
    auto pCopy = std::make_unique<CQuoteModeData>();
    pCopy->CopyFrom(pSettings);
    std::lock_guard<std::mutex> guard(m_lock);
    m_pSettings = std::move(pCopy);
    return TRUE;
}

BOOL CQuotePaneSignalDataMgr::GetModeData(CQuoteModeData* pOut) const
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (m_pSettings == NULL || pOut == NULL)
        return FALSE;
    pOut->CopyFrom(m_pSettings.get());
    return TRUE;
}

void CQuotePaneSignalDataMgr::Start()
{
    {
        std::lock_guard<std::mutex> guard(m_lock);
        m_bRunning = TRUE;
    }
    if (m_pSink != NULL)
        m_pSink->RegisterMsgData(0);
}

void CQuotePaneSignalDataMgr::Stop()
{
    std::lock_guard<std::mutex> guard(m_lock);
    m_bRunning = FALSE;
}

BOOL CQuotePaneSignalDataMgr::IsRunning() const
{
    std::lock_guard<std::mutex> guard(m_lock);
    return m_bRunning;
}

void CQuotePaneSignalDataMgr::Reload()
{
    MarkAllChanged();
    NotifyChanged();
}

void CQuotePaneSignalDataMgr::Refresh()
{
    BOOL bChanged = FALSE;
    {
        std::lock_guard<std::mutex> guard(m_lock);
        if (!m_bRunning || !m_isListed)
            return;
        for (auto it = m_mapSignals.begin(); it != m_mapSignals.end();) {
            if (m_isListed(it->first)) {
                ++it;
                continue;
            }
            m_changedSymbols.insert(it->first);
            it = m_mapSignals.erase(it);
            bChanged = TRUE;
        }
    }
    if (bChanged)
        NotifyChanged();
}

BOOL CQuotePaneSignalDataMgr::HasSignal(const CString& strSymbol) const
{
    CString strText;
    return GetSignalText(strSymbol, strText);
}

void CQuotePaneSignalDataMgr::NotifyChanged()
{
    if (m_pSink != NULL)
        m_pSink->SignalDataChanged();
}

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
