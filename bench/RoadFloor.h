// A road benchmark's floor: its runs with the records stopping short of the
// hub (bToHub cleared for the while), each at the argument's rate.
#pragma once

#include "platform/core/Types.h"

#include <benchmark/benchmark.h>

template <class Road>
void RunRoadFloor(benchmark::State& state, Road* pRoad, BOOL& bToHub)
{
    if (pRoad == nullptr)
        return;
    bToHub = FALSE;
    for (auto _ : state)
        pRoad->Run(state, static_cast<double>(state.range(0)));
    bToHub = TRUE;
}
