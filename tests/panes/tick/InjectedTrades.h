// Trades injected into the simulated market for a key, from 10:00:01 of its
// test day, nSpacingMs apart; the key's trade count once it has read them.
#pragma once

#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"

inline int InjectTrades(CStockKey* pKey, const char* pszCode, int nCount, int nSpacingMs)
{
    const int nPrice = pKey->GetField(MU_FIELD_LAST);
    int nTotal = pKey->GetField(MU_FIELD_TOTALVOL);
    for (int i = 0; i < nCount; ++i) {
        CSimEvent event;
        event.m_nKind = SIM_EVENT_TICK;
        event.m_nSymbol = ZNSimFindSymbol(pszCode);
        event.m_nTime = SimUtcMillis(20240614, (10 * 3600 + 1) * 1000LL + i * static_cast<long long>(nSpacingMs));
        event.m_nPrice = nPrice + (i % 5) * 5 * pKey->GetPriceFactor();
        event.m_nVolume = 1 + i % 3;
        nTotal += event.m_nVolume;
        event.m_nTotalVolume = nTotal;
        ZNSimInjectEvent(event);
    }
    ZNSimSync();
    pKey->LoadSnapshot();
    return pKey->GetTickCurrentIndex(1);
}
