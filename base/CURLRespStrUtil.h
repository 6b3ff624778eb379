// A GET whose answer is wanted as text: http and https only, the certificate
// checked, 10 seconds to connect and 10 without a byte at most.
#pragma once

#include "platform/afx.h"

class CURLRespStrUtil {
public:
    // The reply's body, empty when no answer came; strError is given the
    // reason of a failure. A non-empty key goes along as the "ZNKEY" header.
    static CString GetRespStr(LPCTSTR lpszUrl, CString& strError, LPCTSTR lpszKey);
};
