// The CPU time the calling thread has used, for the share of a core a road
// run keeps the main thread busy.
#pragma once

#include <time.h>

inline double ThreadCpuSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
