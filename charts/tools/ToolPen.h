// The pen of a placed record, selected into a DC for one drawing.
#pragma once

#include "charts/tools/ToolRecord.h"
#include "platform/mfc.h"

class CToolPen {
public:
    CToolPen(CDC* pDC, const CToolLineStyle& style);
    ~CToolPen();
    CToolPen(const CToolPen&) = delete;
    CToolPen& operator=(const CToolPen&) = delete;

private:
    CDC* m_pDC;
    CPen m_pen;
    CPen* m_pOld = NULL;
};
