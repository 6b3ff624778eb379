// A drawing tool's anchor in chart units: the data position, the value
// there (a price or a pixel row), the trading date and the data index, and
// four more fields a chart may fill. All zero when new.
#pragma once

#include "platform/core/Types.h"

class CToolPoint {
public:
    bool operator==(const CToolPoint& other) const = default;

    int m_nPos = 0;
    double m_dValue = 0;
    int m_nDate = 0;
    int m_nIndex = 0;
    int m_nOpen = 0;
    int m_nHigh = 0;
    int m_nLow = 0;
    int m_nClose = 0;
};
