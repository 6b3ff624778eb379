// What a cell is drawn with: its font, colours (XTP_REPORT_COLOR_DEFAULT
// keeps the row's) and text. The record and the parent may change each field.
#pragma once

#include "platform/core/String.h"
#include "platform/kit/XTDefines.h"

class CFont;

struct XTP_REPORTRECORDITEM_METRICS {
    CFont* pFont = nullptr;
    COLORREF clrForeground = XTP_REPORT_COLOR_DEFAULT;
    COLORREF clrBackground = XTP_REPORT_COLOR_DEFAULT;
    CString strText;
    int nColumnAlignment = -1;
};
