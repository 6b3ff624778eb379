// CSourceKindHelper: the sources a symbol alert can come from: 0 the
// strategy store, 1 the quote server's screening alerts.
#pragma once

#include "platform/afx.h"

#include <vector>

class IKWApp;

class CSourceKindHelper {
public:
    static constexpr int KIND_COUNT = 2;

    virtual ~CSourceKindHelper() = default;

    // Empty for an unknown kind.
    CString GetKindName(int nKind) const;
    // Kind 1 always; kind 0 while the login server names no query server
    // and the strategy store's client is offered with both its address and
    // its value.
    BOOL IsKindAvailable(int nKind) const;
    // TRUE when some kind is available.
    BOOL FillKinds(std::vector<int>& kinds) const;
    IKWApp* GetApp() const { return m_pApp; }

private:
    friend CSourceKindHelper& GetSourceKindHelper(IKWApp* pApp);

    explicit CSourceKindHelper(IKWApp* pApp)
        : m_pApp(pApp)
    {
    }

    IKWApp* m_pApp;
};

// The program's one helper, bound to the first application handed to it.
CSourceKindHelper& GetSourceKindHelper(IKWApp* pApp);
