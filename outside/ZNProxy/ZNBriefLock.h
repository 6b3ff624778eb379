// Taking a lock its holder keeps for microseconds (the server's step, the
// notify table's merge). A caller that slept on it would wait for the
// scheduler to run it again, on a loaded machine for milliseconds, so it
// spins for about as long as such a hold lasts before it sleeps.
#pragma once

#include <mutex>

std::unique_lock<std::mutex> ZNLockBriefly(std::mutex& lock);
