// A window's news filter from its settings: the hub's entitled providers and
// categories, the two switches, the chosen codes selected, and the sorted
// codes of the chosen categories when that switch is on.
#pragma once

#include "platform/afx.h"

class CNewsProviderList;

BOOL BuildNewsFilter(CNewsProviderList& filter, int bFilterProvider, int bFilterCat, const CStringArray& providers,
    const CStringArray& categories, CStringArray& categoryCodes);
