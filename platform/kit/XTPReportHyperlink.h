// A link inside a cell's caption: where it starts and how many bytes it
// covers; the spot it was last drawn at is what a click hits.
#pragma once

#include "platform/core/Rect.h"

class CXTPReportHyperlink {
public:
    CXTPReportHyperlink(int nHyperTextBegin = 0, int nHyperTextLen = 0)
        : m_nHyperTextBegin(nHyperTextBegin), m_nHyperTextLen(nHyperTextLen)
    {
    }
    virtual ~CXTPReportHyperlink() = default;

    int m_nHyperTextBegin;
    int m_nHyperTextLen;
    CRect m_rcHyperSpot;
};
