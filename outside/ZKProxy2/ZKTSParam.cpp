#include "outside/ZKProxy2/ZKTSParam.h"

BOOL CZKTSParam::SetCount(int nCount)
{
    if (nCount < 0)
        return FALSE;
    std::lock_guard<std::mutex> guard(m_lock);
    m_values.resize(nCount);
    return TRUE;
}

int CZKTSParam::GetCount()
{
    std::lock_guard<std::mutex> guard(m_lock);
    return static_cast<int>(m_values.size());
}

BOOL CZKTSParam::SetString(int nIndex, LPCTSTR lpszText)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (nIndex < 0 || nIndex >= static_cast<int>(m_values.size()))
        return FALSE;
    m_values[nIndex] = lpszText != NULL ? lpszText : "";
    return TRUE;
}

BOOL CZKTSParam::SetInt(int nIndex, int nValue)
{
    CString text;
    text.Format("%d", nValue);
    return SetString(nIndex, text);
}

CString CZKTSParam::GetString(int nIndex)
{
    std::lock_guard<std::mutex> guard(m_lock);
    if (nIndex < 0 || nIndex >= static_cast<int>(m_values.size()))
        return CString();
    return m_values[nIndex];
}
