/*
 * A plain value record whose parameter list grows on write and reads as 0 outside its bounds.
 */
#include "charts/indicators/IndicatorInfo.h"

#include <utility>

CIndicatorInfo::CIndicatorInfo(int nID, const CString& strName, int nCount, const std::vector<int>& arParams)
    : m_nID(nID), m_strName(strName), m_nCount(nCount), m_arParams(arParams)
{
}

CIndicatorInfo& CIndicatorInfo::operator=(const CIndicatorInfo& other)
{
    // The copy is made before this object changes, so a failed allocation leaves it as it was, and
    // self-assignment works.
    CIndicatorInfo copy(other);
    Swap(copy);
    return *this;
}

void CIndicatorInfo::Swap(CIndicatorInfo& other)
{
    std::swap(m_nID, other.m_nID);
    std::swap(m_strName, other.m_strName);
    std::swap(m_nCount, other.m_nCount);
    m_arParams.swap(other.m_arParams);
}

int CIndicatorInfo::GetParam(int i) const
{
    return i >= 0 && i < GetParamCount() ? m_arParams[static_cast<size_t>(i)] : 0;
}

void CIndicatorInfo::SetParam(int i, int nValue)
{
    if (i < 0)
        return;
    // With two parameters, SetParam(4, 9) makes five: the old two, 0, 0 and 9.
    if (i >= GetParamCount())
        m_arParams.resize(static_cast<size_t>(i) + 1, 0);
    m_arParams[static_cast<size_t>(i)] = nValue;
}
