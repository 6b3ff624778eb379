#include "quotedata/ReadWriteLock.h"

CReadWriteLock::CReadWriteLock() : m_nReaders(0), m_evNoReaders(FALSE, FALSE), m_bWriterWaiting(FALSE) {}

void CReadWriteLock::LockRead()
{
    // Passing through the write section makes a reader queue behind a writer.
    m_csWrite.Lock();
    m_csCount.Lock();
    m_nReaders.fetch_add(1);
    m_csCount.Unlock();
    m_csWrite.Unlock();
}

void CReadWriteLock::UnlockRead()
{
    m_csCount.Lock();
    if (m_nReaders.fetch_sub(1) == 1 && m_bWriterWaiting) {
        m_bWriterWaiting = FALSE;
        m_evNoReaders.SetEvent();
    }
    m_csCount.Unlock();
}

void CReadWriteLock::LockWrite()
{
    m_csWrite.Lock();
    if (m_nReaders.load() <= 0)
        return;
    m_csCount.Lock();
    if (m_nReaders.load() > 0) {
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
