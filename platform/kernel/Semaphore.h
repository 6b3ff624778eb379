// CSemaphore: a Win32 semaphore; Unlock releases one count or more.
#pragma once

#include "platform/kernel/SyncObject.h"

class CSemaphore : public CSyncObject {
    DECLARE_DYNAMIC(CSemaphore)

public:
    explicit CSemaphore(LONG lInitialCount = 1, LONG lMaxCount = 1, LPCTSTR pstrName = NULL,
        LPSECURITY_ATTRIBUTES lpsaAttributes = NULL);

    BOOL Unlock() override;
    BOOL Unlock(LONG lCount, LPLONG lprevCount = NULL) override;
};
