#include "pages/windows/PageRule.h"

#include "outside/ZNProxy/ZNProxy.h"

#include <cstdlib>

int CPageRule::GetGroupSize(int nType)
{
    static const int s_sizes[35] = {0, 5, 3, 2, 3, 2, 2, 2, 2, 2, 3, 3, 3, 2, 2, 2, 3, 4, 3, 2, 2, 2, 4, 2, 4, 2, 3,
        3, 2, 2, 2, 3, 2, 3, 2};
    return nType >= 0 && nType < 35 ? s_sizes[nType] : -1;
}

CString CPageRule::ParseGroups()
{
    int nDash = m_strValue.Find('-');
    if (nDash <= 0)
        return CString();
    CString strType = m_strValue.Left(nDash);
    m_nType = std::atoi(strType);
    int nSize = GetGroupSize(m_nType);
    if (nSize <= 0)
        return CString();
    CStringArray numbers;
    int nCount = ZNUtil_gfnSplit(m_strValue.Mid(nDash + 1), ',', numbers, 0);
    if (nCount < 2 || nCount < nSize)
        return CString();
    for (int i = 0; i < nCount; i += nSize) {
        if (i + nSize - 1 >= nCount)
            return CString();
        CString strKey;
        strKey.Format("%s|%s", (LPCTSTR)numbers[i], (LPCTSTR)numbers[i + 1]);
        CStringArray& group = m_groups[static_cast<LPCTSTR>(strKey)];
        group.RemoveAll();
        for (int j = i; j < i + nSize; j++)
            group.Add(numbers[j]);
    }
    return strType;
}

BOOL CPageRule::FindGroup(int nFirst, int nSecond, CStringArray& group) const
{
    CString strKey;
    strKey.Format("%d|%d", nFirst, nSecond);
    auto it = m_groups.find(static_cast<LPCTSTR>(strKey));
    if (it == m_groups.end())
        return FALSE;
    group.Copy(it->second);
    return TRUE;
}
