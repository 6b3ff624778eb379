#include "platform/kernel/MultiLock.h"

#include "platform/kernel/Semaphore.h"

CMultiLock::CMultiLock(CSyncObject* ppObjects[], DWORD dwCount, BOOL bInitialLock)
    : m_ppObjectArray(ppObjects, ppObjects + dwCount), m_bLockedArray(dwCount, FALSE), m_dwCount(dwCount)
{
    for (CSyncObject* object : m_ppObjectArray)
        m_pHandleArray.push_back(object->m_hObject);
    if (bInitialLock)
        Lock();
}

CMultiLock::~CMultiLock()
{
    Unlock();
}

DWORD CMultiLock::Lock(DWORD dwTimeOut, BOOL bWaitForAll, DWORD dwWakeMask)
{
    DWORD result = ::WaitForMultipleObjects(m_dwCount, m_pHandleArray.data(), bWaitForAll, dwTimeOut);
    DWORD index = m_dwCount;
    if (result < WAIT_OBJECT_0 + m_dwCount)
        index = result - WAIT_OBJECT_0;
    else if (result >= WAIT_ABANDONED_0 && result < WAIT_ABANDONED_0 + m_dwCount)
        index = result - WAIT_ABANDONED_0;
    if (index < m_dwCount) {
        if (bWaitForAll) {
            for (DWORD i = 0; i < m_dwCount; ++i)
                m_bLockedArray[i] = TRUE;
        } else {
            m_bLockedArray[index] = TRUE;
        }
    }
    return result;
}

BOOL CMultiLock::Unlock()
{
    for (DWORD i = 0; i < m_dwCount; ++i) {
        if (m_bLockedArray[i])
            m_bLockedArray[i] = !m_ppObjectArray[i]->Unlock();
    }
    return TRUE;
}

BOOL CMultiLock::Unlock(LONG lCount, LPLONG lPrevCount)
{
    BOOL released = FALSE;
    for (DWORD i = 0; i < m_dwCount; ++i) {
        if (m_bLockedArray[i] && DYNAMIC_DOWNCAST(CSemaphore, m_ppObjectArray[i])) {
            m_bLockedArray[i] = !m_ppObjectArray[i]->Unlock(lCount, lPrevCount);
            released = TRUE;
        }
    }
    return released;
}

BOOL CMultiLock::IsLocked(DWORD dwItem)
{
    return dwItem < m_dwCount && m_bLockedArray[dwItem];
}
