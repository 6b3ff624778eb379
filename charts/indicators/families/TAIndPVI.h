// The positive volume index (id 2013): 1.0 at the first bar of the year,
// moved by the close's change on bars of rising volume.
#pragma once

#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TAIndYearStartSum.h"

class CTAIndPVI : public CTAIndYearStartSeeded<CalcPVI> {
public:
    CTAIndPVI(const CTAIndicatorInfo& info, CTAObj* pOwner);
};
