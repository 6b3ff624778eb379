// CUrlEncoder: the percent-encoding of a text for a query value, and back.
#pragma once

#include "platform/afx.h"

class CUrlEncoder {
public:
    // Every byte but letters, digits and "-._~" becomes "%XX".
    static CString Encode(const CString& strText);
    // Every "%XX" becomes its byte; "+" stays, since launch tokens carry it.
    // The text ends at a decoded zero byte.
    static CString Decode(const CString& strText);
};
