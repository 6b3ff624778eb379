// CEvent: a Win32 event; Lock waits for it, Unlock does nothing.
#pragma once

#include "platform/kernel/SyncObject.h"

class CEvent : public CSyncObject {
    DECLARE_DYNAMIC(CEvent)

public:
    explicit CEvent(BOOL bInitiallyOwn = FALSE, BOOL bManualReset = FALSE, LPCTSTR lpszName = NULL,
        LPSECURITY_ATTRIBUTES lpsaAttribute = NULL);

    BOOL SetEvent();
    BOOL PulseEvent();
    BOOL ResetEvent();

    using CSyncObject::Unlock;
    BOOL Unlock() override;
};
