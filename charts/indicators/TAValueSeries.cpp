#include "charts/indicators/TAValueSeries.h"

#include "charts/indicators/TABarSeries.h"

#include <memory>
#include <utility>

CTAValueSeries::CTAValueSeries() = default;

CTAValueSeries::~CTAValueSeries()
{
    RemoveAll();
}

int CTAValueSeries::Add(CTAValueRecord* pRecord)
{
    std::unique_ptr<CTAValueRecord> taken(pRecord);
    const int nIndex = GetSize();
    m_arRecord.SetSize(nIndex + 1);
    if (taken != NULL)
        m_arRecord.Emplace(nIndex, std::move(*taken));
    return nIndex;
}

void CTAValueSeries::RemoveAll()
{
    m_arRecord.SetSize(0);
}

void CTAValueSeries::SetDateTime(int nIndex, int nDate, int nTime)
{
    CTAValueRecord* pRecord = ElementAt(nIndex);
    pRecord->SetDate(nDate);
    pRecord->SetTime(nTime);
}

void CTAValueSeries::SetValues(int nIndex, const CArray<double, double>& arValues)
{
    CTAValueRecord* pRecord = ElementAt(nIndex);
    for (INT_PTR k = 0; k < arValues.GetSize(); ++k)
        pRecord->SetValue(arValues[k], static_cast<UINT>(k));
}

CTAValueRecord* CTAValueSeries::Append(int nDate, int nTime)
{
    const int nIndex = GetSize();
    m_arRecord.SetSize(nIndex + 1);
    return m_arRecord.Emplace(nIndex, nDate, nTime);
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
        const CTAValueRecord* pRecord = ElementAt(i);
        if (pBar != NULL && pRecord != NULL && pRecord->GetDate() != pBar->GetDate())
            return FALSE;
    }
    for (int i = nFirst; i < nEnd; ++i) {
        const CTABar* pBar = pBars->GetAt(i);
        if (i < GetSize()) {
            // A slot left empty by Add(NULL) gets its record here.
            if (ElementAt(i) == NULL)
                m_arRecord.Emplace(i, pBar != NULL ? pBar->GetDate() : 0, pBar != NULL ? pBar->GetTime() : 0);
            if (pBar == NULL)
                continue;
            SetDateTime(i, pBar->GetDate(), pBar->GetTime());
            SetValues(i, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE, TA_EMPTY_VALUE);
            continue;
        }
        // Record n must stay bar n's: a bar without a slot still gets an
        // undated record, which every reader skips.
        while (GetSize() < i)
            Append(0, 0);
        if (pBar != NULL)
            Append(pBar->GetDate(), pBar->GetTime());
        else
            Append(0, 0);
    }
    return TRUE;
}
