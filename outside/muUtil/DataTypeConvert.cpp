#include "outside/muUtil/DataTypeConvert.h"

#include <cmath>

BOOL CDataTypeConvert::DoubleToLong(double dValue, int nFlag, LONG* pOut)
{
    const double dWhole = nFlag == 1 ? std::trunc(dValue) : std::round(dValue);
    if (pOut == NULL || !std::isfinite(dWhole) || dWhole < -2147483648.0 || dWhole > 2147483647.0)
        return FALSE;
    *pOut = static_cast<LONG>(dWhole);
    return TRUE;
}
