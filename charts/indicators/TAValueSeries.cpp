#include "charts/indicators/TAValueSeries.h"

#include "charts/indicators/TABarSeries.h"

CTAValueSeries::CTAValueSeries() = default;

CTAValueSeries::~CTAValueSeries()
{
    RemoveAll();
}

int CTAValueSeries::Add(CTAValueRecord* pRecord)
{
    m_arRecord.emplace_back(pRecord);
    return GetSize() - 1;
}

CTAValueRecord* CTAValueSeries::GetAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetSize())
        return NULL;
    return m_arRecord[static_cast<size_t>(nIndex)].get();
}

const CTAValueRecord* CTAValueSeries::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetSize())
        return NULL;
    return m_arRecord[static_cast<size_t>(nIndex)].get();
}

void CTAValueSeries::RemoveAll()
{
    m_arRecord.clear();
}

void CTAValueSeries::SetDateTime(int nIndex, int nDate, int nTime)
{
    CTAValueRecord* pRecord = ElementAt(nIndex);
    pRecord->SetDate(nDate);
    pRecord->SetTime(nTime);
}

void CTAValueSeries::SetValues(int nIndex, double d0, double d1, double d2, double d3)
{
    CTAValueRecord* pRecord = ElementAt(nIndex);
    pRecord->SetValue(d0, 0);
    pRecord->SetValue(d1, 1);
    pRecord->SetValue(d2, 2);
    pRecord->SetValue(d3, 3);
}

void CTAValueSeries::SetValues(int nIndex, const CArray<double, double>& arValues)
{
    CTAValueRecord* pRecord = ElementAt(nIndex);
    for (INT_PTR k = 0; k < arValues.GetSize(); ++k)
        pRecord->SetValue(arValues[k], static_cast<UINT>(k));
}

BOOL CTAValueSeries::Prepare(CTABarSeries* pBars, int nFirst, int nEnd)
{
    if (pBars == NULL)
        return FALSE;
    int nBars = pBars->GetSize();
    if (nBars == 0 || nBars < nEnd || nFirst < 0 || nEnd < 0 || nEnd < nFirst)
        return FALSE;
    int nKept = GetSize();
    for (int i = nFirst; i < nEnd && i < nKept; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (pBar != NULL && ElementAt(i)->GetDate() != pBar->GetDate())
            return FALSE;
    }
    if (nEnd > nKept)
        m_arRecord.reserve(static_cast<size_t>(nEnd));
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (i < GetSize()) {
            if (pBar == NULL)
                continue;
            SetDateTime(i, pBar->GetDate(), pBar->GetTime());
            SetValues(i, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
            continue;
        }
        // Record n must stay bar n's: a bar without a slot still gets an
        // undated record, which every reader skips.
        while (GetSize() < i)
            Add(new CTAValueRecord(0, 0));
        Add(pBar != NULL ? new CTAValueRecord(pBar->GetDate(), pBar->GetTime()) : new CTAValueRecord(0, 0));
    }
    return TRUE;
}
