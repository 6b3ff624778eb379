// The zone every local time of the terminal is told in: the market's, Taipei's
// (UTC+8, no daylight saving), whatever zone the machine keeps, as on the
// desktops the terminal is made for.
#pragma once

// Makes the process's local time the market's. Called at the start of a
// process, before any thread or library reads the zone.
void ZulUseMarketZone();
