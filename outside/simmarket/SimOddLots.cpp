#include "outside/simmarket/SimOddLots.h"

#include "outside/simmarket/SimRandom.h"

#include <algorithm>

namespace {

const int kCallSeconds = 180;

} // namespace

LONGLONG SimOddLotShares(std::string_view symbol, LONG date, int side, int level, LONGLONG boardLots)
{
    const ULONGLONG mixed = SimMix64(SimSeed(0, symbol, date, SIM_PURPOSE_ODDLOTS) ^ SimMix64(static_cast<ULONGLONG>(side) << 8
        | static_cast<ULONGLONG>(level)) ^ static_cast<ULONGLONG>(boardLots));
    return 1 + static_cast<LONGLONG>(mixed % 999);
}

SimOddTrading SimOddLotTrading(std::string_view symbol, LONG date, const std::vector<std::pair<int, int>>& sessions,
    const std::vector<SimOddMinute>& minutes, int now)
{
    SimOddTrading day;
    SimOddLotTradingUpdate(symbol, date, sessions, minutes, now, day);
    return day;
}

void SimOddLotTradingUpdate(std::string_view symbol, LONG date, const std::vector<std::pair<int, int>>& sessions,
    const std::vector<SimOddMinute>& minutes, int now, SimOddTrading& day)
{
    if (day.symbol != symbol || day.date != date || day.sessions != sessions)
        day = SimOddTrading();
    std::vector<int> calls;
    for (const auto& session : sessions)
        for (int c = session.first; c <= session.second; c += kCallSeconds)
            calls.push_back(c);
    std::sort(calls.begin(), calls.end());
    const auto inSession = [&sessions](int t) {
        return std::any_of(sessions.begin(), sessions.end(),
            [t](const std::pair<int, int>& s) { return t >= s.first && t <= s.second; });
    };
    const auto isCall = [&calls](int t) { return std::binary_search(calls.begin(), calls.end(), t); };
    const size_t nFixed = static_cast<size_t>(
        std::mismatch(minutes.begin(), minutes.end(), day.minutes.begin(), day.minutes.end()).first - minutes.begin());
    // A call takes the minutes before the first one at or after it: up to the
    // first differing minute's time (in both lists) only the same minutes.
    int nCut = std::min(now, day.nNow);
    if (nFixed < minutes.size())
        nCut = std::min(nCut, minutes[nFixed].nTime);
    if (nFixed < day.minutes.size())
        nCut = std::min(nCut, day.minutes[nFixed].nTime);
    while (!day.simulatedMinutes.empty() && day.simulatedMinutes.back() >= nFixed) {
        day.simulatedMinutes.pop_back();
        day.simulated.pop_back();
    }
    for (size_t m = nFixed; m < minutes.size(); ++m) {
        const SimOddMinute& minute = minutes[m];
        if (minute.nLots <= 0 || !inSession(minute.nTime) || isCall(minute.nTime))
            continue;
        SimOddMatch trial;
        trial.nTime = minute.nTime;
        trial.nPrice = trial.nOpen = trial.nHigh = trial.nLow = minute.nPrice;
        trial.nShares = SimOddLotShares(symbol, date, 3, static_cast<int>(m), minute.nLots);
        trial.nBoardClose = minute.nBoardClose;
        day.simulated.push_back(trial);
        day.simulatedMinutes.push_back(m);
    }
    while (!day.matches.empty() && day.matches.back().nTime > nCut)
        day.matches.pop_back();
    size_t m = 0;
    const SimOddMinute* pLast = nullptr;
    size_t k = 0;
    // The kept calls' minutes, taken again without their shares.
    for (; k < calls.size() && calls[k] <= nCut; ++k) {
        for (; m < minutes.size() && minutes[m].nTime < calls[k]; ++m)
            pLast = minutes[m].nLots > 0 ? &minutes[m] : pLast;
    }
    LONGLONG nDay = day.matches.empty() ? 0 : day.matches.back().nDayShares;
    for (; k < calls.size() && calls[k] <= now; ++k) {
        const int c = calls[k];
        SimOddMatch bar;
        LONGLONG nLots = 0;
        BOOL bOpened = FALSE;
        for (; m < minutes.size() && minutes[m].nTime < c; ++m) {
            const SimOddMinute& minute = minutes[m];
            if (minute.nLots <= 0)
                continue;
            pLast = &minute;
            nLots += minute.nLots;
            bar.nOpen = bOpened ? bar.nOpen : minute.nPrice;
            bar.nHigh = bOpened ? std::max(bar.nHigh, minute.nPrice) : minute.nPrice;
            bar.nLow = bOpened ? std::min(bar.nLow, minute.nPrice) : minute.nPrice;
            bOpened = TRUE;
        }
        if (pLast == nullptr)
            continue;
        bar.nTime = c;
        bar.nPrice = pLast->nPrice;
        if (!bOpened)
            bar.nOpen = bar.nHigh = bar.nLow = bar.nPrice;
        bar.nShares = SimOddLotShares(symbol, date, 2, static_cast<int>(k), nLots);
        nDay += bar.nShares;
        bar.nDayShares = nDay;
        bar.nBoardClose = pLast->nBoardClose;
        day.matches.push_back(bar);
    }
    day.symbol = symbol;
    day.date = date;
    day.sessions = sessions;
    day.minutes = minutes;
    day.nNow = now;
}
