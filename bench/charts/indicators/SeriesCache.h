// The series a benchmark runs over, made once per bar count and kept for
// every benchmark of the program.
#pragma once

#include <map>
#include <memory>

template <class Series>
Series& CachedSeries(int nBars)
{
    static std::map<int, std::unique_ptr<Series>> series;
    std::unique_ptr<Series>& pSeries = series[nBars];
    if (pSeries == nullptr)
        pSeries = std::make_unique<Series>(nBars);
    return *pSeries;
}
