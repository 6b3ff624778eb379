// An ordered list of columns that sort or group the rows, first key first;
// each column keeps its own direction.
#pragma once

#include "platform/core/Types.h"

#include <vector>

class CXTPReportColumn;
class CXTPReportColumns;

class CXTPReportColumnOrder {
public:
    explicit CXTPReportColumnOrder(CXTPReportColumns* pColumns) : m_pColumns(pColumns) {}

    int GetCount() const { return static_cast<int>(m_columns.size()); }
    CXTPReportColumn* GetAt(int nIndex) const;
    // Appends, or moves to nIndex; a column is there once.
    int Add(CXTPReportColumn* pColumn);
    int InsertAt(int nIndex, CXTPReportColumn* pColumn);
    int Add(CXTPReportColumn* pColumn, BOOL bSortIncreasing);
    void RemoveAt(int nIndex);
    void Remove(CXTPReportColumn* pColumn);
    void Clear() { m_columns.clear(); }
    int IndexOf(const CXTPReportColumn* pColumn) const;

private:
    CXTPReportColumns* m_pColumns;
    std::vector<CXTPReportColumn*> m_columns;
};
