// CMultiLock: waits for several synchronisation objects (not critical
// sections) at once and lets go of those it holds when destroyed.
#pragma once

#include "platform/kernel/SyncObject.h"

#include <vector>

class CMultiLock {
public:
    CMultiLock(CSyncObject* ppObjects[], DWORD dwCount, BOOL bInitialLock = FALSE);
    ~CMultiLock();
    CMultiLock(const CMultiLock&) = delete;
    CMultiLock& operator=(const CMultiLock&) = delete;

    // The wait's result: WAIT_OBJECT_0 + i, WAIT_ABANDONED_0 + i, WAIT_TIMEOUT
    // or WAIT_FAILED. A wake mask needs the window system's message wait and
    // is not honoured here.
    DWORD Lock(DWORD dwTimeOut = INFINITE, BOOL bWaitForAll = TRUE, DWORD dwWakeMask = 0);
    BOOL Unlock();
    // Releases the semaphores held.
    BOOL Unlock(LONG lCount, LPLONG lPrevCount = NULL);
    BOOL IsLocked(DWORD dwItem);

protected:
    std::vector<CSyncObject*> m_ppObjectArray;
    std::vector<HANDLE> m_pHandleArray;
    std::vector<BOOL> m_bLockedArray;
    DWORD m_dwCount;
};
