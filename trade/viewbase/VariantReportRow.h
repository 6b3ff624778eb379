// CVariantReportRow: a grid row tall enough for its tallest cell of
// stacked lines.
#pragma once

#include "platform/kit.h"

class CVariantReportRow : public CXTPReportRow {
public:
    CVariantReportRow() = default;

    // Each stacked cell needs its lines' text heights, 4 pixels each more;
    // never less than the kit's height.
    int GetHeight(CDC* pDC, int nWidth) override;
};
