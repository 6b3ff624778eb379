/*
 * Ties the market's lifetime to the feed's: Connect reuses an open market but always starts a new
 * feed, which Pull then reads.
 */
#include "outside/ZNProxy/ZNMarketFeed.h"

#include "outside/simmarket/SimCalendar.h"

BOOL CZNMarketFeed::LoadUniverse(std::string* pError)
{
    if (!m_bUniverse)
        m_bUniverse = m_universe.LoadDefault(pError);
    return m_bUniverse;
}

void CZNMarketFeed::Connect(LONGLONG nNow)
{
    if (!m_pMarket)
        m_pMarket = std::make_shared<CSimMarket>(m_universe, m_nSeed, SimLocalDate(nNow));
    m_pFeed = std::make_unique<CSimFeed>(*m_pMarket, nNow);
    // Pull refuses times already handled; one less lets it accept nNow itself.
    m_nHandledUpTo = nNow - 1;
}

void CZNMarketFeed::Close()
{
    // The feed was built on the market, so it goes first.
    m_pFeed.reset();
    m_pMarket.reset();
}

BOOL CZNMarketFeed::Pull(LONGLONG nNow, std::vector<CSimEvent>& events)
{
    if (!m_pFeed || nNow <= m_nHandledUpTo)
        return FALSE;
    m_pFeed->Pull(nNow, events);
    return TRUE;
}
