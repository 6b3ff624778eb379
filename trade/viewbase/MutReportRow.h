// CMutReportRow: a grid row 6 pixels taller than the kit's, whose tooltips
// come from the cell under the point (a strip's button for button cells).
#pragma once

#include "platform/kit.h"

class CMutReportRow : public CXTPReportRow {
public:
    CMutReportRow() = default;

    int GetHeight(CDC* pDC, int nWidth) override;
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) override;
};
