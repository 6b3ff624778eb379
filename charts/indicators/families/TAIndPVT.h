// The price-volume trend (id 2014): the close's relative change times the
// volume, summed from the first bar of the year.
#pragma once

#include "charts/indicators/families/CumulativeVolumeCalc.h"
#include "charts/indicators/families/TAIndYearStartSum.h"

class CTAIndPVT : public CTAIndYearStartSeeded<CalcPVT> {
public:
    CTAIndPVT(const CTAIndicatorInfo& info, CTAObj* pOwner);
};
