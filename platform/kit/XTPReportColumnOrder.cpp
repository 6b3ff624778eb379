/*
 * Keeps sort or group keys as a list of column pointers it does not own. Every insertion first
 * takes the column out, so adding one again moves it.
 */
#include "platform/kit/XTPReportColumnOrder.h"

#include "platform/kit/XTPReportColumn.h"

#include <algorithm>

CXTPReportColumn* CXTPReportColumnOrder::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_columns[static_cast<size_t>(nIndex)];
}

int CXTPReportColumnOrder::Add(CXTPReportColumn* pColumn)
{
    return InsertAt(GetCount(), pColumn);
}

int CXTPReportColumnOrder::Add(CXTPReportColumn* pColumn, BOOL bSortIncreasing)
{
    // The direction is stored in the column, so it also applies in another order that lists the
    // same column.
    if (pColumn != nullptr)
        pColumn->SetSortIncreasing(bSortIncreasing);
    return Add(pColumn);
}

int CXTPReportColumnOrder::InsertAt(int nIndex, CXTPReportColumn* pColumn)
{
    if (pColumn == nullptr)
        return -1;
    Remove(pColumn);
    // The clamp must follow the removal: with three columns, adding the first again asks for place
    // 3, but two are left, so it goes to 2.
    nIndex = std::clamp(nIndex, 0, GetCount());
    m_columns.insert(m_columns.begin() + nIndex, pColumn);
    return nIndex;
}

void CXTPReportColumnOrder::RemoveAt(int nIndex)
{
    if (nIndex >= 0 && nIndex < GetCount())
        m_columns.erase(m_columns.begin() + nIndex);
}

void CXTPReportColumnOrder::Remove(CXTPReportColumn* pColumn)
{
    RemoveAt(IndexOf(pColumn));
}

int CXTPReportColumnOrder::IndexOf(const CXTPReportColumn* pColumn) const
{
    auto it = std::find(m_columns.begin(), m_columns.end(), pColumn);
    return it == m_columns.end() ? -1 : static_cast<int>(it - m_columns.begin());
}
