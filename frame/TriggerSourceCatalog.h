// CTriggerSourceCatalog: the sources a symbol alert can come from: 0 the
// strategy store, 1 the quote server's screening alerts.
#pragma once

#include "platform/afx.h"

#include <vector>

class IKWApp;

class CTriggerSourceCatalog {
public:
    static constexpr int SOURCE_COUNT = 2;

    // Bound to the first application handed to it.
    static CTriggerSourceCatalog& GetInstance(IKWApp* pApp);

    // Empty for an unknown index.
    CString GetTitle(int nIndex) const;
    // Source 1 always; source 0 while the login server names no query server
    // and the strategy store's client is offered with both its address and
    // its value.
    BOOL IsAvailable(int nIndex) const;
    // TRUE when no source is available.
    BOOL GetAvailable(std::vector<int>& available) const;
    IKWApp* GetApp() const { return m_pApp; }

private:
    explicit CTriggerSourceCatalog(IKWApp* pApp)
        : m_pApp(pApp)
    {
    }

    IKWApp* m_pApp;
};
