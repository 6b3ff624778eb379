// A one-lot trade of a simulated-market symbol whose total volume numbers the
// symbol's ticks, at a price that moves with it.
#pragma once

#include "outside/simmarket/SimTypes.h"

inline CSimEvent SimTradeTick(int nSymbol, LONGLONG nTime, LONGLONG nTotalVolume)
{
    CSimEvent tick;
    tick.m_nKind = SIM_EVENT_TICK;
    tick.m_nSymbol = nSymbol;
    tick.m_nTime = nTime;
    tick.m_nTotalVolume = nTotalVolume;
    tick.m_nPrice = 10000 + (nTotalVolume % 20) * 5;
    tick.m_nVolume = 1;
    return tick;
}
