// The indicators' shared default parameters, searched linearly by id.
#pragma once

#include "platform/core/Types.h"

// One parameter of an indicator: its default and the bounds a settings
// dialog allows.
struct IndicatorParamDef {
    int nDefault;
    int nMin;
    int nMax;
};

// A row: the id, up to four numeric defaults, and for the reference-symbol
// rows the symbol text.
struct TA_INDICATOR_DEFAULT {
    UINT nID;
    int nParam[4];
    const char* pszText;
    int nOption;
};

constexpr int TA_INDICATOR_DEFAULT_COUNT = 52;

extern const TA_INDICATOR_DEFAULT TAIndicatorDefaults[TA_INDICATOR_DEFAULT_COUNT];

// Parameter nParam (from 1) of indicator nID; NULL when it has none.
const IndicatorParamDef* FindIndicatorParamDef(UINT nID, int nParam);
