// The factory table of the chart object: which indicator class an id names.
#pragma once

#include "charts/indicators/TAIndicatorInfo.h"

class CTAIndicator;
class CTAObj;

// A new indicator of the class that info's id names, owned by the caller;
// NULL (and one log line) for an id without a class.
CTAIndicator* CreateTAIndicator(const CTAIndicatorInfo& info, CTAObj* pOwner);
