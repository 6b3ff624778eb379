// A sub-chart as a chart gives it to the drawing tools: its rectangle, the
// rectangle its data spans, and whether the two are known.
#pragma once

#include "platform/afx.h"

class CToolArea {
public:
    CRect m_rcArea;
    CRect m_rcData;
    BOOL m_bValid = FALSE;
};
