/*
 * Owns a list of records and tells the control before a removal deletes one. Inserting stores the
 * pointer and points the record back at this list. While a virtual template is set, GetCount and
 * GetAt answer from it, but adding, removing and IndexOf still work on the stored records.
 */
#include "platform/kit/XTPReportRecords.h"

#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecord.h"

#include <algorithm>

CXTPReportRecords::CXTPReportRecords(CXTPReportRecord* pOwnerRecord) : m_pOwnerRecord(pOwnerRecord)
{
}

CXTPReportRecords::~CXTPReportRecords()
{
    // The control is not called here, unlike in RemoveAll. The template is freed by its
    // unique_ptr.
    for (CXTPReportRecord* pRecord : m_records)
        delete pRecord;
}

int CXTPReportRecords::GetCount() const
{
    return IsVirtualMode() ? m_nVirtualCount : static_cast<int>(m_records.size());
}

CXTPReportRecord* CXTPReportRecords::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    // Every index in range gives the same record, so the caller must carry the index to know which
    // data is meant.
    if (IsVirtualMode())
        return m_pVirtualRecord.get();
    return m_records[static_cast<size_t>(nIndex)];
}

CXTPReportRecord* CXTPReportRecords::Add(CXTPReportRecord* pRecord)
{
    return InsertAt(static_cast<int>(m_records.size()), pRecord);
}

CXTPReportRecord* CXTPReportRecords::InsertAt(int nIndex, CXTPReportRecord* pRecord)
{
    if (pRecord == nullptr)
        return nullptr;
    // A position out of range is moved to the nearer end: with 3 records, -1 inserts at 0 and 10
    // appends at 3.
    nIndex = std::clamp(nIndex, 0, static_cast<int>(m_records.size()));
    m_records.insert(m_records.begin() + nIndex, pRecord);
    Adopt(pRecord);
    return pRecord;
}

void CXTPReportRecords::RemoveAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= static_cast<int>(m_records.size()))
        return;
    CXTPReportRecord* pRecord = m_records[static_cast<size_t>(nIndex)];
    // The control must hear of the record while it still exists; after the delete it would get a
    // dangling pointer.
    Release(pRecord);
    m_records.erase(m_records.begin() + nIndex);
    delete pRecord;
}

BOOL CXTPReportRecords::RemoveRecord(CXTPReportRecord* pRecord)
{
    int nIndex = IndexOf(pRecord);
    if (nIndex < 0)
        return FALSE;
    RemoveAt(nIndex);
    return TRUE;
}

void CXTPReportRecords::RemoveAll()
{
    // Two passes, so that all the records are still alive while the control is told about each.
    for (CXTPReportRecord* pRecord : m_records)
        Release(pRecord);
    for (CXTPReportRecord* pRecord : m_records)
        delete pRecord;
    m_records.clear();
}

int CXTPReportRecords::IndexOf(const CXTPReportRecord* pRecord) const
{
    auto it = std::find(m_records.begin(), m_records.end(), pRecord);
    return it == m_records.end() ? -1 : static_cast<int>(it - m_records.begin());
}

void CXTPReportRecords::SetVirtualMode(CXTPReportRecord* pTemplate, int nCount)
{
    // The old template is announced like a removed record, before reset deletes it.
    if (m_pVirtualRecord)
        Release(m_pVirtualRecord.get());
    m_pVirtualRecord.reset(pTemplate);
    m_nVirtualCount = pTemplate != nullptr ? std::max(nCount, 0) : 0;
    if (pTemplate != nullptr)
        pTemplate->m_pRecords = this;
}

CXTPReportControl* CXTPReportRecords::GetControl() const
{
    // A control set on this list wins; a child list without one asks its owner record.
    if (m_pControl != nullptr)
        return m_pControl;
    return m_pOwnerRecord != nullptr ? m_pOwnerRecord->GetControl() : nullptr;
}

void CXTPReportRecords::Adopt(CXTPReportRecord* pRecord)
{
    pRecord->m_pRecords = this;
}

// Only announces the removal; deleting the record is left to the caller.
void CXTPReportRecords::Release(CXTPReportRecord* pRecord)
{
    // The control drops what it shows or edits of the record before it goes.
    if (CXTPReportControl* pControl = GetControl())
        pControl->OnRecordRemoving(pRecord);
}
