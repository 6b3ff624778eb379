// The simulated market behind the quote library, at a fixed trading hour
// with its clock stopped, for tests of what reads quotes and symbols.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"

namespace zultest {

inline BOOL StartSimulatedMarket()
{
    ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    return ZNInit(nullptr, "", "ZN", "1") && ZNRTConnect(&info);
}

} // namespace zultest
