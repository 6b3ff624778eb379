// The force sum (id 2009): the volume times the close's change, summed
// from the first bar of the year.
#pragma once

#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TAIndYearStartSum.h"

class CTAIndForceSum : public CTAIndYearStartRun<CalcForceSum, CalcForceSumInstant> {
public:
    CTAIndForceSum(const CTAIndicatorInfo& info, CTAObj* pOwner);
};
