// CQTOrderLevel: the user's orders of one side summed at one price of the
// ladder. Its owners delete it through this base.
#pragma once

#include "platform/afx.h"

class CQTOrderLevel {
public:
    CQTOrderLevel() = default;
    virtual ~CQTOrderLevel();

    double m_dPrice = 0;
    BOOL m_bBuy = TRUE;
    // Ordered and filled volume at the price; the level works while the
    // filled volume is the smaller.
    int m_nQty = 0;
    int m_nMatchQty = 0;
};
