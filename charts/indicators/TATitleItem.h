// One entry of an indicator's title or of the data window: a line's or the
// indicator's name, a value text, a colour, and the mark of the value's
// move against the bar before ("U", "D", "N", or empty).
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

struct TA_TITLE_ITEM {
    CString strText;
    CString strValue;
    COLORREF crColor = 0;
    CString strMark;
};
