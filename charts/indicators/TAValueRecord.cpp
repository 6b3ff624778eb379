/*
 * Fills and copies records through m_pColumns and m_nSlot alone, so the same code serves a record
 * with its own columns and a view of a series' slot.
 */
#include "charts/indicators/TAValueRecord.h"

CTAValueRecord::CTAValueRecord(int nDate, int nTime, const CArray<double, double>& arValues)
    : m_pColumns(NULL), m_nSlot(0), m_pOwn(std::make_unique<CTAValueColumns>(1))
{
    m_pColumns = m_pOwn.get();
    SetDate(nDate);
    SetTime(nTime);
    for (INT_PTR i = arValues.GetSize() - 1; i >= 0; --i)
        SetValue(arValues[i], static_cast<UINT>(i));
}

CTAValueRecord::CTAValueRecord(int nDate, int nTime) : CTAValueRecord(nDate, nTime, CArray<double, double>())
{
    m_pColumns->SetFirstLines(m_nSlot, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
}

// m_pOwn stays null: the columns must outlive the view.
CTAValueRecord::CTAValueRecord(CTAValueColumns* pColumns, size_t nSlot) : m_pColumns(pColumns), m_nSlot(nSlot) {}

void CTAValueRecord::CopyFrom(const CTAValueRecord& other)
{
    SetDate(other.GetDate());
    SetTime(other.GetTime());
    const UINT nCount = other.GetValueCount();
    m_pColumns->m_pCount[m_nSlot] = nCount;
    // An empty value is written only over an existing column, whose slot may hold an old number; a
    // missing column already reads empty.
    for (UINT k = 0; k < nCount; ++k)
        if (const double dValue = other.GetValue(k); dValue != TA_EMPTY_VALUE || m_pColumns->Line(k) != NULL)
            Line(k) = dValue;
}

double& CTAValueRecord::GrowTo(double dValue, UINT nLine)
{
    // A slot's columns may hold an earlier record's values past its count.
    for (UINT k = GetValueCount(); k < nLine; ++k)
        Line(k) = 0.0;
    m_pColumns->m_pCount[m_nSlot] = nLine + 1;
    double& value = Line(nLine);
    value = dValue;
    return value;
}
