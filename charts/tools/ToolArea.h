// A sub-chart as a chart gives it to the drawing tools: its rectangle, the
// rectangle its data spans, its data frequency, and whether they are known.
#pragma once

#include "platform/afx.h"

#include <climits>

class CToolArea {
public:
    CRect m_rcArea;
    CRect m_rcData;
    int m_nFrequency = INT_MIN;
    BOOL m_bValid = FALSE;
};
