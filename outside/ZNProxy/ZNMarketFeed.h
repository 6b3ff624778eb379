// The simulated market behind the server and the feed pulled from it. The
// market opens at the first connection and stays until the library ends; the
// feed lives while connected.
#pragma once

#include "outside/simmarket/SimFeed.h"
#include "outside/simmarket/SimMarket.h"
#include "outside/simmarket/SimUniverse.h"

#include <memory>
#include <string>
#include <vector>

class CZNMarketFeed {
public:
    // The shipped universe, read once.
    BOOL LoadUniverse(std::string* pError);
    void SetSeed(ULONGLONG nSeed) { m_nSeed = nSeed; }
    const CSimUniverse& Universe() const { return m_universe; }

    // Opens the market for NOW's date unless it is open; the feed starts at NOW.
    void Connect(LONGLONG nNow);
    void Disconnect() { m_pFeed.reset(); }
    // Drops the feed and the market.
    void Close();
    BOOL IsOpen() const { return m_pMarket != nullptr; }
    BOOL IsConnected() const { return m_pFeed != nullptr; }
    CSimMarket& Market() const { return *m_pMarket; }
    // Shared with history calls that run without the server's lock.
    std::shared_ptr<CSimMarket> SharedMarket() const { return m_pMarket; }

    // The feed's events after what was handled up to NOW; FALSE when there is
    // nothing to pull. The caller marks them handled once it has.
    BOOL Pull(LONGLONG nNow, std::vector<CSimEvent>& events);
    void SetHandledUpTo(LONGLONG nTime) { m_nHandledUpTo = nTime; }
    LONGLONG GetHandledUpTo() const { return m_nHandledUpTo; }
    // Where a day's ticks stop being taken as already there: what the feed
    // will still bring is left to it; without a feed, everything up to NOW.
    LONGLONG FirstUnhandled(LONGLONG nNow) const { return m_pFeed ? m_nHandledUpTo + 1 : nNow; }

private:
    CSimUniverse m_universe;
    BOOL m_bUniverse = FALSE;
    ULONGLONG m_nSeed = 1;
    std::shared_ptr<CSimMarket> m_pMarket;
    std::unique_ptr<CSimFeed> m_pFeed;
    LONGLONG m_nHandledUpTo = 0;
};
