#include "servers/GuardedInt.h"

CGuardedInt::CGuardedInt(int nValue) : m_nValue(nValue), m_hMutex(::CreateMutex(NULL, FALSE, NULL)) {}

CGuardedInt::~CGuardedInt()
{
    if (m_hMutex != NULL)
        ::CloseHandle(m_hMutex);
}

int CGuardedInt::Get() const
{
    ::WaitForSingleObject(m_hMutex, INFINITE);
    const int nValue = m_nValue;
    ::ReleaseMutex(m_hMutex);
    return nValue;
}

void CGuardedInt::Set(int nValue)
{
    ::WaitForSingleObject(m_hMutex, INFINITE);
    m_nValue = nValue;
    ::ReleaseMutex(m_hMutex);
}
