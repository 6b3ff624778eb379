#include "quotedata/ReadWriteLock.h"

CReadWriteLock::CReadWriteLock() : m_nReaders(0), m_evNoReaders(FALSE, FALSE), m_bWriterWaiting(FALSE) {}

void CReadWriteLock::LockRead()
{
    // Passing through the write section makes a reader queue behind a writer.
    m_csWrite.Lock();
    m_csCount.Lock();
    // Only the count section's holder changes the count: no locked add needed.
    m_nReaders.store(m_nReaders.load(std::memory_order_relaxed) + 1, std::memory_order_relaxed);
    m_csCount.Unlock();
    m_csWrite.Unlock();
}

void CReadWriteLock::UnlockRead()
{
    m_csCount.Lock();
    const int nReaders = m_nReaders.load(std::memory_order_relaxed);
    m_nReaders.store(nReaders - 1, std::memory_order_relaxed);
    if (nReaders == 1 && m_bWriterWaiting) {
        m_bWriterWaiting = FALSE;
        m_evNoReaders.SetEvent();
    }
    m_csCount.Unlock();
}

void CReadWriteLock::LockWrite()
{
    m_csWrite.Lock();
    // Every reader inside came in before this writer took the write section,
    // so the sections order its count before this read: relaxed is enough.
    if (m_nReaders.load(std::memory_order_relaxed) <= 0)
        return;
    m_csCount.Lock();
    if (m_nReaders.load(std::memory_order_relaxed) > 0) {
        m_bWriterWaiting = TRUE;
        m_csCount.Unlock();
        m_evNoReaders.Lock(INFINITE);
        return;
    }
    m_csCount.Unlock();
}

void CReadWriteLock::UnlockWrite()
{
    m_csWrite.Unlock();
}

CReadWriteLockGuard::CReadWriteLockGuard(CReadWriteLock* pLock, BOOL bRead) : m_pLock(pLock), m_bRead(bRead)
{
    if (m_bRead)
        m_pLock->LockRead();
    else
        m_pLock->LockWrite();
}

CReadWriteLockGuard::~CReadWriteLockGuard()
{
    if (m_bRead)
        m_pLock->UnlockRead();
    else
        m_pLock->UnlockWrite();
}
