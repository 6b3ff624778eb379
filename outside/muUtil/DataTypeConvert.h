// Conversions between the value types of quote and chart data.
#pragma once

#include "platform/afx.h"

class CDataTypeConvert {
public:
    // A real made integral, rounded half away from zero (nFlag 0) or cut
    // toward zero (nFlag 1); FALSE, leaving *pOut, for a value that is not
    // a number or does not fit 32 bits.
    static BOOL DoubleToLong(double dValue, int nFlag, LONG* pOut);
};
