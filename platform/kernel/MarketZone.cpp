#include "platform/kernel/MarketZone.h"

#include <cstdlib>
#include <ctime>

void ZulUseMarketZone()
{
    // A POSIX rule, so that no zone database need be installed.
    setenv("TZ", "CST-8", 1);
    tzset();
}
