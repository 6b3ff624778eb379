// The negative volume index (id 2012): 1.0 at the first bar of the year,
// moved by the close's change on bars of falling volume.
#pragma once

#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TAIndYearStartSum.h"

class CTAIndNVI : public CTAIndYearStartRun<CalcNVI, CalcNVIInstant> {
public:
    CTAIndNVI(const CTAIndicatorInfo& info, CTAObj* pOwner);
};
