// Columns in display order with the sort and group orders. It owns the
// columns first added to it; a second collection (the visible ones, say)
// only lists them.
#pragma once

#include "platform/kit/XTPReportColumnOrder.h"

#include <vector>

class CXTPReportColumn;
class CXTPReportControl;
class CXTPReportHeader;

class CXTPReportColumns {
public:
    explicit CXTPReportColumns(CXTPReportControl* pControl);
    virtual ~CXTPReportColumns();
    CXTPReportColumns(const CXTPReportColumns&) = delete;
    CXTPReportColumns& operator=(const CXTPReportColumns&) = delete;

    int GetCount() const { return static_cast<int>(m_columns.size()); }
    CXTPReportColumn* GetAt(int nIndex) const;
    // Takes ownership of a column that belongs to no collection yet.
    CXTPReportColumn* Add(CXTPReportColumn* pColumn);
    void Remove(CXTPReportColumn* pColumn);
    void Clear();
    int IndexOf(const CXTPReportColumn* pColumn) const;
    // The column showing that item, or NULL.
    CXTPReportColumn* Find(int nItemIndex) const;
    CXTPReportColumn* Find(LPCTSTR lpszCaption) const;
    // Moves the column showing nItemIndex to display place nNewOrder.
    void ChangeColumnOrder(int nNewOrder, int nItemIndex);

    // Appends the visible columns to arrVisible, which lists them without owning.
    void GetVisibleColumns(CXTPReportColumns& arrVisible) const;
    int GetVisibleColumnsCount() const;
    CXTPReportColumn* GetFirstVisibleColumn() const;
    CXTPReportColumn* GetLastVisibleColumn() const;

    CXTPReportColumnOrder* GetSortOrder() { return &m_sortOrder; }
    CXTPReportColumnOrder* GetGroupsOrder() { return &m_groupsOrder; }
    const CXTPReportColumnOrder* GetSortOrder() const { return &m_sortOrder; }
    const CXTPReportColumnOrder* GetGroupsOrder() const { return &m_groupsOrder; }
    // The column alone in the sort order, in that direction.
    void SetSortColumn(CXTPReportColumn* pColumn, BOOL bIncreasing);
    void ResetSortOrder() { m_sortOrder.Clear(); }

    CXTPReportControl* GetControl() const { return m_pControl; }
    CXTPReportHeader* GetReportHeader() const;

private:
    CXTPReportControl* m_pControl;
    std::vector<CXTPReportColumn*> m_columns;
    CXTPReportColumnOrder m_sortOrder;
    CXTPReportColumnOrder m_groupsOrder;
};
