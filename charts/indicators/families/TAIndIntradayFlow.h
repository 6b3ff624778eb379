// The intraday flow (id 2015): the volume times the bar's body over its
// range, summed from the first bar of the year.
#pragma once

#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TAIndYearStartSum.h"

class CTAIndIntradayFlow : public CTAIndYearStartRun<CalcIntradayFlow, CalcIntradayFlowInstant> {
public:
    CTAIndIntradayFlow(const CTAIndicatorInfo& info, CTAObj* pOwner);
};
