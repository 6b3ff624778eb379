#include "platform/kit/XTPReportRows.h"

#include "platform/kit/XTPReportControl.h"
#include "platform/kit/XTPReportRecords.h"
#include "platform/kit/XTPReportRow.h"

#include <algorithm>

CXTPReportRows::CXTPReportRows(BOOL bOwnsRows) : m_bOwnsRows(bOwnsRows)
{
}

CXTPReportRows::~CXTPReportRows()
{
    RemoveAll();
}

int CXTPReportRows::GetCount() const
{
    return IsVirtualMode() ? m_nVirtualCount : static_cast<int>(m_rows.size());
}

CXTPReportRow* CXTPReportRows::GetAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    if (!IsVirtualMode())
        return m_rows[static_cast<size_t>(nIndex)];
    auto& made = m_virtualRows[nIndex];
    if (!made) {
        made.reset(m_pVirtualControl->CreateRow());
        made->InitRow(m_pVirtualControl, m_pVirtualControl->GetRecords()->GetAt(nIndex));
        made->m_nIndex = nIndex;
    }
    return made.get();
}

int CXTPReportRows::Add(CXTPReportRow* pRow)
{
    m_rows.push_back(pRow);
    return static_cast<int>(m_rows.size()) - 1;
}

void CXTPReportRows::InsertAt(int nIndex, CXTPReportRow* pRow)
{
    nIndex = std::clamp(nIndex, 0, static_cast<int>(m_rows.size()));
    m_rows.insert(m_rows.begin() + nIndex, pRow);
}

void CXTPReportRows::RemoveAll()
{
    if (m_bOwnsRows)
        for (CXTPReportRow* pRow : m_rows)
            delete pRow;
    m_rows.clear();
    m_virtualRows.clear();
    m_pVirtualControl = nullptr;
    m_nVirtualCount = 0;
}

CXTPReportRow* CXTPReportRows::Find(CXTPReportRecord* pRecord)
{
    if (pRecord == nullptr || IsVirtualMode())
        return nullptr;
    for (CXTPReportRow* pRow : m_rows)
        if (pRow->GetRecord() == pRecord)
            return pRow;
    return nullptr;
}

int CXTPReportRows::IndexOf(const CXTPReportRow* pRow) const
{
    auto it = std::find(m_rows.begin(), m_rows.end(), pRow);
    return it == m_rows.end() ? -1 : static_cast<int>(it - m_rows.begin());
}

void CXTPReportRows::SetVirtualMode(CXTPReportControl* pControl, int nCount)
{
    RemoveAll();
    m_pVirtualControl = pControl;
    m_nVirtualCount = std::max(nCount, 0);
}

void CXTPReportRows::KeepVirtualRows(int nFirst, int nLast)
{
    for (auto it = m_virtualRows.begin(); it != m_virtualRows.end();)
        it = it->first < nFirst || it->first > nLast ? m_virtualRows.erase(it) : std::next(it);
}
