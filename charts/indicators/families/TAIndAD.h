// Accumulation/distribution (id 2004): the volume weighted by where the
// close lies in the range, summed from the first bar of the year.
#pragma once

#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TAIndYearStartSum.h"

class CTAIndAD : public CTAIndYearStartSeeded<CalcAD> {
public:
    CTAIndAD(const CTAIndicatorInfo& info, CTAObj* pOwner);
};
