// A CStringArray with the text form of CUIntArray2: the count, then the
// items, joined by ","; items are taken as they stand, so they must not hold
// a ",".
#pragma once

#include "platform/afx.h"

class CStringArray2 : public CStringArray {
public:
    CString ToString() const;
    // Replaces the content; FALSE, leaving the array empty, when the count is
    // no number or fewer items than the count follow.
    BOOL FromString(LPCTSTR lpszText);
};
