/*
 * Decides whether a signal is large enough to cue: FindKind maps the alert to a kind, GetThreshold
 * turns the matching condition into a limit, and Passes tests the item against it for that same
 * kind.
 */
#include "panes/signal/CueThresholdTable.h"

#include "outside/muStock/muStockConstants.h"

CCueThresholdTable::CCueThresholdTable(std::function<BOOL(const CString&, long&)> lotSize)
    : m_kinds{{"AL000134.TW", 0}, {"AL000057.HK", 0}, {"AL000064.SH", 0}}, m_lotSize(std::move(lotSize))
{
}

BOOL CCueThresholdTable::FindKind(const CString& strAlertID, int& nKind) const
{
    auto it = m_kinds.find(strAlertID);
    if (it == m_kinds.end())
        return FALSE;
    nKind = it->second;
    return TRUE;
}

void CCueThresholdTable::GetThreshold(const std::vector<CSignalCondition>& conditions, int nMarket, int nKind,
    double& dThreshold)
{
    dThreshold = 0.0;
    const double dMultiplier = nMarket == 7 ? 10000.0 : 1.0;
    for (const CSignalCondition& condition : conditions) {
        if (condition.bEnabled == 0 || condition.nMarket != nMarket || condition.nKind != nKind)
            continue;
        // Kind 0 yields an amount, so 5 in market 7 becomes 50000; other kinds read a percentage,
        // so 150 becomes a factor of 1.5.
        if (!condition.values.empty())
            dThreshold = nKind == 0 ? condition.values[0] * dMultiplier : condition.values[0] / 100.0;
        // The first match ends the search even when its values are empty, which leaves 0.0.
        return;
    }
}

BOOL CCueThresholdTable::Passes(int nKind, double dThreshold, const CSignalItem* pItem)
{
    if (pItem == nullptr)
        return FALSE;
    if (nKind == 1)
        return pItem->m_nVolume > pItem->m_nBaseVolume * dThreshold;
    const std::string key(pItem->m_strSymbol.GetString());
    auto it = m_lotSizes.find(key);
    if (it == m_lotSizes.end()) {
        long nLot = 0;
        // A failed lookup is not cached, so the symbol's next signal asks again.
        if (!m_lotSize || !m_lotSize(pItem->m_strSymbol, nLot) || nLot == MU_NOVALUE)
            return FALSE;
        it = m_lotSizes.emplace(key, nLot).first;
    }
    return static_cast<double>(pItem->m_nVolume) * static_cast<double>(it->second) > dThreshold;
}
