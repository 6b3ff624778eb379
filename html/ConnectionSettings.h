// The proxy and real-time connection choices of the user, kept in registry
// section "Settings" as Base64 texts; the proxy password lives in the secrets
// file instead.
#pragma once

#include "platform/afx.h"

class CConnectionSettings {
public:
    CConnectionSettings();
    virtual ~CConnectionSettings();
    CConnectionSettings(const CConnectionSettings&) = default;
    CConnectionSettings& operator=(const CConnectionSettings&) = default;

    // Load: what is stored replaces the fields, NonAutoRTOption becomes 0.
    // Save: all eight values, empty ones too.
    void ExchangeRegistry(BOOL bLoad);

    int m_nAutoProxy;
    CString m_strProxyIP;
    int m_nProxyPort;
    int m_nAuthProxy;
    CString m_strAuthID;
    CString m_strAuthPwd;
    int m_nAutoRT;
    int m_nNonAutoRTOption;
};
