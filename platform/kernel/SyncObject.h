// CSyncObject: the base of the class library's synchronisation objects.
#pragma once

#include "platform/core/Object.h"
#include "platform/kernel/Sync.h"

class CSyncObject : public CObject {
    DECLARE_DYNAMIC(CSyncObject)

public:
    explicit CSyncObject(LPCTSTR pstrName);
    ~CSyncObject() override;

    operator HANDLE() const { return m_hObject; }

    // TRUE when the object was acquired, abandoned mutexes included.
    virtual BOOL Lock(DWORD dwTimeout = INFINITE);
    virtual BOOL Unlock() = 0;
    virtual BOOL Unlock(LONG lCount, LPLONG lpPrevCount = NULL) { return TRUE; }

    HANDLE m_hObject;
};
