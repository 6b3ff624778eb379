/*
 * Holds columns in display order and settles who deletes them through the column's own m_pColumns
 * pointer: the first collection to add a column claims it, later ones only list it. The sort and
 * group orders hold plain pointers into the same columns, so a column leaves both before it is
 * deleted. Where there is a control, it is told before an owned column goes.
 */
#include "platform/kit/XTPReportColumns.h"

#include "platform/kit/XTPReportColumn.h"
#include "platform/kit/XTPReportControl.h"

#include <algorithm>

CXTPReportColumns::CXTPReportColumns(CXTPReportControl* pControl)
    : m_pControl(pControl), m_sortOrder(this), m_groupsOrder(this)
{
}

CXTPReportColumns::~CXTPReportColumns()
{
    Clear();
}

CXTPReportColumn* CXTPReportColumns::GetAt(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return nullptr;
    return m_columns[static_cast<size_t>(nIndex)];
}

CXTPReportColumn* CXTPReportColumns::Add(CXTPReportColumn* pColumn)
{
    if (pColumn == nullptr)
        return nullptr;
    // A column already claimed by a collection keeps that owner, and listing it here leaves the
    // control's layout alone.
    BOOL bOwned = pColumn->m_pColumns == nullptr;
    if (bOwned)
        pColumn->m_pColumns = this;
    m_columns.push_back(pColumn);
    if (bOwned && m_pControl != nullptr)
        m_pControl->AdjustLayout();
    return pColumn;
}

void CXTPReportColumns::Remove(CXTPReportColumn* pColumn)
{
    int nIndex = IndexOf(pColumn);
    if (nIndex < 0)
        return;
    // The control hears of it while the column is still alive and listed, so it can end an edit in
    // that column.
    if (m_pControl != nullptr)
        m_pControl->OnColumnRemoving(pColumn);
    m_sortOrder.Remove(pColumn);
    m_groupsOrder.Remove(pColumn);
    m_columns.erase(m_columns.begin() + nIndex);
    if (pColumn->m_pColumns == this)
        delete pColumn;
}

void CXTPReportColumns::Clear()
{
    if (m_pControl != nullptr)
        for (CXTPReportColumn* pColumn : m_columns)
            if (pColumn->m_pColumns == this)
                m_pControl->OnColumnRemoving(pColumn);
    m_sortOrder.Clear();
    m_groupsOrder.Clear();
    // The owner test reads the column itself, so a collection that only lists columns has to be
    // cleared while their owner still holds them.
    for (CXTPReportColumn* pColumn : m_columns)
        if (pColumn->m_pColumns == this)
            delete pColumn;
    m_columns.clear();
}

int CXTPReportColumns::IndexOf(const CXTPReportColumn* pColumn) const
{
    auto it = std::find(m_columns.begin(), m_columns.end(), pColumn);
    return it == m_columns.end() ? -1 : static_cast<int>(it - m_columns.begin());
}

CXTPReportColumn* CXTPReportColumns::Find(int nItemIndex) const
{
    for (CXTPReportColumn* pColumn : m_columns)
        if (pColumn->GetItemIndex() == nItemIndex)
            return pColumn;
    return nullptr;
}

CXTPReportColumn* CXTPReportColumns::Find(LPCTSTR lpszCaption) const
{
    for (CXTPReportColumn* pColumn : m_columns)
        if (pColumn->GetCaption() == (lpszCaption != nullptr ? lpszCaption : ""))
            return pColumn;
    return nullptr;
}

void CXTPReportColumns::ChangeColumnOrder(int nNewOrder, int nItemIndex)
{
    CXTPReportColumn* pColumn = Find(nItemIndex);
    if (pColumn == nullptr)
        return;
    // The place counts without the moved column: in A, B, C, D, moving A to 2 gives B, C, A, D. A
    // place of 9 is clamped to 3, the end of the three left.
    m_columns.erase(m_columns.begin() + IndexOf(pColumn));
    nNewOrder = std::clamp(nNewOrder, 0, GetCount());
    m_columns.insert(m_columns.begin() + nNewOrder, pColumn);
    if (m_pControl != nullptr)
        m_pControl->AdjustLayout();
}

void CXTPReportColumns::GetVisibleColumns(CXTPReportColumns& arrVisible) const
{
    // Writing to the list directly, not through Add, leaves ownership untouched. Nothing is
    // cleared first, so a second call with the same arrVisible lists the columns twice.
    for (CXTPReportColumn* pColumn : m_columns)
        if (pColumn->IsVisible())
            arrVisible.m_columns.push_back(pColumn);
}

int CXTPReportColumns::GetVisibleColumnsCount() const
{
    return static_cast<int>(std::count_if(m_columns.begin(), m_columns.end(), [](auto* c) { return c->IsVisible(); }));
}

CXTPReportColumn* CXTPReportColumns::GetFirstVisibleColumn() const
{
    for (CXTPReportColumn* pColumn : m_columns)
        if (pColumn->IsVisible())
            return pColumn;
    return nullptr;
}

CXTPReportColumn* CXTPReportColumns::GetLastVisibleColumn() const
{
    for (auto it = m_columns.rbegin(); it != m_columns.rend(); ++it)
        if ((*it)->IsVisible())
            return *it;
    return nullptr;
}

void CXTPReportColumns::SetSortColumn(CXTPReportColumn* pColumn, BOOL bIncreasing)
{
    // A null column leaves the sort order empty, since Add ignores it. Rows already built keep
    // their order until the next Populate.
    m_sortOrder.Clear();
    m_sortOrder.Add(pColumn, bIncreasing);
}

CXTPReportHeader* CXTPReportColumns::GetReportHeader() const
{
    return m_pControl != nullptr ? m_pControl->GetReportHeader() : nullptr;
}
