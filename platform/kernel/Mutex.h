// CMutex: a Win32 mutex; Unlock releases it.
#pragma once

#include "platform/kernel/SyncObject.h"

class CMutex : public CSyncObject {
    DECLARE_DYNAMIC(CMutex)

public:
    explicit CMutex(BOOL bInitiallyOwn = FALSE, LPCTSTR lpszName = NULL, LPSECURITY_ATTRIBUTES lpsaAttribute = NULL);

    using CSyncObject::Unlock;
    BOOL Unlock() override;
};
