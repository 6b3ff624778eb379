// The indicators' shared default parameters, searched linearly by id.
#pragma once

#include "platform/core/Types.h"

struct TA_INDICATOR_DEFAULT {
    UINT nID;
    int nParam[4];
    const char* pszText;
    int nOption;
};

constexpr int TA_INDICATOR_DEFAULT_COUNT = 52;

extern const TA_INDICATOR_DEFAULT TAIndicatorDefaults[TA_INDICATOR_DEFAULT_COUNT];
