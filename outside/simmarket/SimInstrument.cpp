#include "outside/simmarket/SimInstrument.h"

#include <algorithm>
#include <climits>
#include <cmath>

BOOL CSimInstrument::IsDerived() const
{
    return !m_members.empty() || m_nUnderlying >= 0;
}

namespace {

// The band a price is in; the size of the table past the last.
size_t BandOf(const std::vector<CSimTickBand>& ticks, LONGLONG price)
{
    size_t band = 0;
    while (band < ticks.size() && ticks[band].m_nUpper != 0 && price >= ticks[band].m_nUpper)
        ++band;
    return band;
}

// The grid point of a tick at or below a price.
LONGLONG FloorToTick(LONGLONG price, LONGLONG tick)
{
    const LONGLONG rest = price % tick;
    return price - (rest < 0 ? rest + tick : rest);
}

LONGLONG Nearer(double price, LONGLONG down, LONGLONG up)
{
    return price - static_cast<double>(down) < static_cast<double>(up) - price ? down : up;
}

} // namespace

LONGLONG CSimInstrument::TickAt(LONGLONG price) const
{
    const size_t band = BandOf(m_ticks, price);
    if (band < m_ticks.size())
        return m_ticks[band].m_nTick;
    return m_ticks.empty() ? 1 : m_ticks.back().m_nTick;
}

LONGLONG CSimInstrument::TickBetween(LONGLONG low, LONGLONG high) const
{
    return BandOf(m_ticks, FloorToGrid(low)) == BandOf(m_ticks, high) ? TickAt(high) : 0;
}

LONGLONG CSimInstrument::RoundToTick(double price, LONGLONG tick)
{
    const LONGLONG whole = static_cast<LONGLONG>(std::floor(price));
    const LONGLONG down = FloorToTick(whole, tick);
    return Nearer(price, down, down + tick);
}

BOOL CSimInstrument::IsOnGrid(LONGLONG price) const
{
    return price % TickAt(price) == 0;
}

LONGLONG CSimInstrument::FloorToGrid(LONGLONG price) const
{
    // Band bounds are multiples of every smaller tick, so the band of the
    // price itself gives the grid point below it.
    return FloorToTick(price, TickAt(price));
}

LONGLONG CSimInstrument::CeilToGrid(LONGLONG price) const
{
    const LONGLONG down = FloorToGrid(price);
    return down == price ? price : StepTicks(down, 1);
}

LONGLONG CSimInstrument::RoundToGrid(double price) const
{
    const LONGLONG whole = static_cast<LONGLONG>(std::floor(price));
    const LONGLONG down = FloorToGrid(whole);
    return Nearer(price, down, StepTicks(down, 1));
}

LONGLONG CSimInstrument::StepTicks(LONGLONG price, int count) const
{
    for (; count > 0; --count)
        price += TickAt(price);
    for (; count < 0; ++count)
        price -= TickAt(price - 1);
    return price;
}

LONGLONG CSimInstrument::LimitUp(LONGLONG ref) const
{
    if (m_nLimitPercent == 0)
        return LLONG_MAX;
    return FloorToGrid(ref + ref * m_nLimitPercent / 100);
}

LONGLONG CSimInstrument::LimitDown(LONGLONG ref) const
{
    if (m_nLimitPercent == 0)
        return 0;
    const LONGLONG low = CeilToGrid(ref - ref * m_nLimitPercent / 100);
    return low > 0 ? low : TickAt(0);
}

int SimStateAt(int state, int until, int minuteOfDay)
{
    if (until == 0)
        return state;
    return minuteOfDay >= 0 && minuteOfDay < until ? state : 0;
}

BOOL CSimInstrument::InSession(int minuteOfDay) const
{
    for (const CSimSession& session : m_sessions) {
        if (minuteOfDay >= session.m_nStart && minuteOfDay < session.m_nEnd)
            return TRUE;
    }
    return FALSE;
}

int CSimInstrument::SessionMinutes() const
{
    int total = 0;
    for (const CSimSession& session : m_sessions)
        total += session.m_nEnd - session.m_nStart;
    return total;
}

int CSimInstrument::MinuteAt(int index) const
{
    for (const CSimSession& session : m_sessions) {
        const int length = session.m_nEnd - session.m_nStart;
        if (index < length)
            return session.m_nStart + index;
        index -= length;
    }
    return -1;
}

LONGLONG CSimInstrument::BookDepth() const
{
    return std::max<LONGLONG>(2, m_nDailyVolume / std::max(1, SessionMinutes()) / 4);
}

LONG CSimInstrument::SharesPerVolumeUnit() const
{
    const BOOL bTaiwan = m_strExchange == "TWSE" || m_strExchange == "TPEx";
    return bTaiwan ? std::max<LONG>(1, m_nLotSize) : 1;
}
