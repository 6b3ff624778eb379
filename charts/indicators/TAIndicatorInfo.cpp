/*
 * Keeps each creation record independent of the one it came from, by copying the parameter array
 * element by element. Assignment makes a full copy first and swaps it in, so assigning a record to
 * itself leaves it as it was.
 */
#include "charts/indicators/TAIndicatorInfo.h"

#include <utility>

CTAIndicatorInfo::CTAIndicatorInfo() : m_nID(0), m_nSymbolType(0) {}

CTAIndicatorInfo::CTAIndicatorInfo(UINT nID, int nSymbolType, const CString& strName,
                                   const CArray<int, int>& arParam)
    : m_nID(nID), m_nSymbolType(nSymbolType), m_strName(strName)
{
    m_arParam.Copy(arParam);
}

CTAIndicatorInfo::CTAIndicatorInfo(const CTAIndicatorInfo& other)
    : m_nID(other.m_nID), m_nSymbolType(other.m_nSymbolType), m_strName(other.m_strName)
{
    m_arParam.Copy(other.m_arParam);
}

CTAIndicatorInfo& CTAIndicatorInfo::operator=(const CTAIndicatorInfo& other)
{
    CTAIndicatorInfo copy(other);
    Swap(copy);
    return *this;
}

CTAIndicatorInfo::~CTAIndicatorInfo() = default;

void CTAIndicatorInfo::Swap(CTAIndicatorInfo& other)
{
    std::swap(m_nID, other.m_nID);
    std::swap(m_nSymbolType, other.m_nSymbolType);
    std::swap(m_strName, other.m_strName);
    // The next Copy overwrites m_arParam, so its old content waits in a third array.
    CArray<int, int> arMine;
    arMine.Copy(m_arParam);
    m_arParam.Copy(other.m_arParam);
    other.m_arParam.Copy(arMine);
}
