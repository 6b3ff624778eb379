// A reader-writer lock that lets a waiting writer in before readers that
// arrive after it. Not re-entrant: a reader must not ask to write.
#pragma once

#include "platform/afx.h"
#include "platform/kernel/CriticalSection.h"
#include "platform/kernel/Event.h"

#include <atomic>

class CReadWriteLock {
public:
    CReadWriteLock();
    CReadWriteLock(const CReadWriteLock&) = delete;
    CReadWriteLock& operator=(const CReadWriteLock&) = delete;

    void LockRead();
    void UnlockRead();
    void LockWrite();
    void UnlockWrite();

private:
    CCriticalSection m_csWrite;
    CCriticalSection m_csCount;
    // Read by an arriving writer before it takes the count section.
    std::atomic<int> m_nReaders;
    CEvent m_evNoReaders;
    BOOL m_bWriterWaiting;
};

class CReadWriteLockGuard {
public:
    CReadWriteLockGuard(CReadWriteLock* pLock, BOOL bRead);
    ~CReadWriteLockGuard();
    CReadWriteLockGuard(const CReadWriteLockGuard&) = delete;
    CReadWriteLockGuard& operator=(const CReadWriteLockGuard&) = delete;

private:
    CReadWriteLock* m_pLock;
    BOOL m_bRead;
};
