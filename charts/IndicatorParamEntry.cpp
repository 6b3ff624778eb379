#include "charts/IndicatorParamEntry.h"

#include <utility>

IndicatorParamEntry::IndicatorParamEntry() : m_nID(0), m_nOption(0) {}

IndicatorParamEntry::IndicatorParamEntry(int nID, const CString& strText, int nOption, const CArray<int, int>& arParam)
    : m_nID(nID), m_strText(strText), m_nOption(nOption)
{
    m_arParam.Copy(arParam);
}

IndicatorParamEntry::IndicatorParamEntry(const IndicatorParamEntry& other)
    : IndicatorParamEntry(other.m_nID, other.m_strText, other.m_nOption, other.m_arParam)
{
}

IndicatorParamEntry& IndicatorParamEntry::operator=(const IndicatorParamEntry& other)
{
    IndicatorParamEntry copy(other);
    Swap(copy);
    return *this;
}

void IndicatorParamEntry::Swap(IndicatorParamEntry& other)
{
    std::swap(m_nID, other.m_nID);
    std::swap(m_strText, other.m_strText);
    std::swap(m_nOption, other.m_nOption);
    CArray<int, int> params;
    params.Copy(m_arParam);
    m_arParam.Copy(other.m_arParam);
    other.m_arParam.Copy(params);
}

int IndicatorParamEntry::GetParam(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetParamCount())
        return 0;
    return m_arParam[nIndex];
}
