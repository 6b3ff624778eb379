/*
 * Steps through a report's records by its top-level rows, or by the record list while there are no
 * rows. The constructor picks the mode by setting either m_pRow or m_pRecord; with both lists
 * empty neither is set and a loop ends at once.
 */
#include "trade/reports/ReportRecordIterator.h"

CReportRecordIterator::CReportRecordIterator(CXTPReportRows* pRows, CXTPReportRecords* pRecords) :
    m_pRows(pRows), m_pRecords(pRecords)
{
    if (m_pRows != NULL && m_pRows->GetCount() > 0)
        m_pRow = TopLevel(m_pRows->GetAt(0));
    else if (m_pRecords != NULL && m_pRecords->GetCount() > 0)
        m_pRecord = m_pRecords->GetAt(0);
}

CXTPReportRow* CReportRecordIterator::TopLevel(CXTPReportRow* pRow)
{
    while (pRow != NULL && pRow->GetParentRow() != NULL)
        pRow = pRow->GetParentRow();
    return pRow;
}

CXTPReportRecord* CReportRecordIterator::operator*() const
{
    if (m_pRow != NULL)
        return m_pRow->GetRecord();
    return m_pRecord;
}

CReportRecordIterator& CReportRecordIterator::operator++()
{
    if (m_pRow != NULL) {
        const int nIndex = m_pRow->GetIndex();
        CXTPReportRow* pNext = NULL;
        int nAt = 0;
        const int nCount = m_pRows->GetCount();
        while (nAt < nCount && m_pRows->GetAt(nAt)->GetIndex() != nIndex)
            ++nAt;
        // Child rows climb to their top-level row and are skipped while that is the current one.
        // With row 0, its children 1 and 2, and row 3, the step from 0 lands on 3.
        for (++nAt; nAt < nCount && pNext == NULL; ++nAt) {
            CXTPReportRow* pRow = TopLevel(m_pRows->GetAt(nAt));
            if (pRow != NULL && pRow->GetIndex() != nIndex)
                pNext = pRow;
        }
        m_pRow = pNext;
        return *this;
    }
    if (m_pRecord != NULL) {
        const int nNext = m_pRecord->GetIndex() + 1;
        m_pRecord = nNext < m_pRecords->GetCount() ? m_pRecords->GetAt(nNext) : NULL;
    }
    return *this;
}
