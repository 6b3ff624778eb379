// A CUIntArray with a text form: the count, then the values, joined by ","
// ("3,255,0,65280"). The count first lets a caller that cut the text at ","
// and dropped leading items rebuild it with CStringArray2::ToString.
#pragma once

#include "platform/afx.h"

class CUIntArray2 : public CUIntArray {
public:
    CString ToString() const;
    // Replaces the content. An empty text gives an empty array; values past
    // the count are ignored. FALSE, leaving the array empty, when a field is
    // no number or fewer values than the count follow.
    BOOL FromString(LPCTSTR lpszText);
};
