// CUrlEncoder: the percent-encoding of a text for a query value.
#pragma once

#include "platform/afx.h"

class CUrlEncoder {
public:
    // Every byte but letters, digits and "-._~" becomes "%XX".
    static CString Encode(const CString& strText);
};
