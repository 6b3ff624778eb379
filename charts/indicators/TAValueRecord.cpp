#include "charts/indicators/TAValueRecord.h"

#include <algorithm>
#include <utility>

CTAValueRecord::CTAValueRecord(int nDate, int nTime, const CArray<double, double>& arValues)
    : m_nDate(nDate), m_nTime(nTime), m_nCount(0), m_arInline{}
{
    for (INT_PTR i = arValues.GetSize() - 1; i >= 0; --i)
        SetValue(arValues[i], static_cast<UINT>(i));
}

CTAValueRecord::CTAValueRecord(int nDate, int nTime)
    : m_nDate(nDate), m_nTime(nTime), m_nCount(INLINE_LINES),
      m_arInline{TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE}
{
}

CTAValueRecord::CTAValueRecord(CTAValueRecord&& other) noexcept
    : m_nDate(other.m_nDate), m_nTime(other.m_nTime), m_nCount(other.m_nCount), m_arMore(std::move(other.m_arMore))
{
    std::copy(other.m_arInline, other.m_arInline + INLINE_LINES, m_arInline);
}

double CTAValueRecord::GetOuterValue(UINT nLine) const
{
    if (nLine >= m_nCount)
        return TA_EMPTY_VALUE;
    return m_arMore[nLine - INLINE_LINES];
}

double& CTAValueRecord::SetOuterValue(double dValue, UINT nLine)
{
    if (nLine >= m_nCount) {
        for (UINT i = m_nCount; i < INLINE_LINES && i <= nLine; ++i)
            m_arInline[i] = 0.0;
        if (nLine >= INLINE_LINES)
            m_arMore.resize(nLine - INLINE_LINES + 1, 0.0);
        m_nCount = nLine + 1;
    }
    double& value = nLine < INLINE_LINES ? m_arInline[nLine] : m_arMore[nLine - INLINE_LINES];
    value = dValue;
    return value;
}
