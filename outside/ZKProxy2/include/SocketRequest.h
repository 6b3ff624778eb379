// A trade request the proxy sends over its own socket. The connector fills
// the texts, headers and data when it prepares; for the reply the proxy
// supplies the data, its headers and the duration. The proxy frees the data.
#pragma once

#include "platform/core/String.h"
#include "platform/core/StringArray.h"

struct SocketRequest {
    CString m_strApiName;
    CString m_strBody;
    CString m_strDecodedBody;
    CStringArray m_headers; // name, value, name, value, ...
    DWORD m_dwDataLength = 0;
    BYTE* m_pData = NULL;
    int m_nTimeout = 0;   // seconds
    DWORD m_dwDuration = 0; // milliseconds
};
