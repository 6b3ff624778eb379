// CCriticalSection: a CRITICAL_SECTION; it has no handle, so CMultiLock
// cannot wait for it.
#pragma once

#include "platform/kernel/SyncObject.h"

class CCriticalSection : public CSyncObject {
    DECLARE_DYNAMIC(CCriticalSection)

public:
    CCriticalSection();
    ~CCriticalSection() override;

    operator CRITICAL_SECTION*() { return &m_sect; }

    BOOL Lock();
    // Waits without a time limit, as the class library does.
    BOOL Lock(DWORD dwTimeout) override;
    using CSyncObject::Unlock;
    BOOL Unlock() override;

    CRITICAL_SECTION m_sect;
};
