/*
 * Note raises a flag when a tick belongs to an option product's underlying, and Post turns the
 * flag into one notice for each of the two tables.
 */
#include "outside/ZNProxy/ZNOptionInfoNotice.h"

#include "outside/ZNProxy/ZNNotifier.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/simmarket/SimMarket.h"

void CZNOptionInfoNotice::Note(const std::vector<CSimEvent>& events, const CSimMarket& market)
{
    const std::vector<CSimProduct>& products = market.GetUniverse().m_products;
    for (const CSimEvent& event : events) {
        // Once the flag is up the other events are skipped; the index is checked before
        // GetInstrument uses it.
        if (m_bMoved || event.m_nKind != SIM_EVENT_TICK || event.m_nSymbol < 0 || event.m_nSymbol >= market.GetCount())
            continue;
        const CString& strCode = market.GetInstrument(event.m_nSymbol).m_strCode;
        for (const CSimProduct& product : products)
            m_bMoved = m_bMoved || (product.m_bOption && product.m_strUnderlying == strCode);
    }
}

void CZNOptionInfoNotice::Post(int nMinute, CZNNotifier& notifier)
{
    // A trade after the notices of minute 600 keeps the flag up, and Post sends it in minute 601.
    if (!m_bMoved || nMinute == m_nMinute)
        return;
    m_bMoved = false;
    m_nMinute = nMinute;
    for (short nTable : {ZN_INFO_OPTION_FIGURES, ZN_INFO_OPTION_VOLATILITY})
        notifier.Post(ZNS_InfoDataChange, &nTable, sizeof(nTable));
}
