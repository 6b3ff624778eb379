/*
 * Each get or set holds the mutex for one access. Lock and Unlock work on that same non-recursive
 * mutex, so a thread between them must not call GetValue or SetValue.
 */
#include "base/LockedValue.h"

CLockedValue::CLockedValue() : m_nValue(0) {}

CLockedValue::~CLockedValue() = default;

void CLockedValue::Lock()
{
    m_mutex.lock();
}

void CLockedValue::Unlock()
{
    m_mutex.unlock();
}

void CLockedValue::SetValue(int nValue)
{
    std::lock_guard<std::mutex> guard(m_mutex);
    m_nValue = nValue;
}

int CLockedValue::GetValue()
{
    std::lock_guard<std::mutex> guard(m_mutex);
    return m_nValue;
}
