// CMuAgent: the object through which a window works on its host window,
// without a raw pointer that could outlive the host. The host tells its agents
// when it goes; their holders drop them at the next look-up.
#pragma once

#include "platform/afx.h"

class CWnd;

class CMuAgent : public CObject {
    DECLARE_DYNCREATE(CMuAgent)

public:
    CMuAgent() = default;

    // 1 trade, 2 order, 3 symbol; the base is 0.
    virtual int GetKind();
    // Takes the agent off its host's list; the base has no host.
    virtual BOOL Unregister();
    // The base detaches whatever host is meant.
    virtual BOOL OnHostDestroyed(CWnd* pHost, BOOL bDestroyed);

    int IsDetached() const { return m_bDetached; }

protected:
    int m_bDetached = 0;
};
