// A list of rows: the tree a Populate builds (owning), or the flat list of
// rows shown (not owning). In virtual mode the shown list makes a row for an
// index only when it is asked for and keeps only those of the last view.
#pragma once

#include "platform/core/Types.h"

#include <map>
#include <memory>
#include <vector>

class CXTPReportControl;
class CXTPReportRecord;
class CXTPReportRow;

class CXTPReportRows {
public:
    explicit CXTPReportRows(BOOL bOwnsRows = TRUE);
    virtual ~CXTPReportRows();
    CXTPReportRows(const CXTPReportRows&) = delete;
    CXTPReportRows& operator=(const CXTPReportRows&) = delete;

    int GetCount() const;
    CXTPReportRow* GetAt(int nIndex);
    int Add(CXTPReportRow* pRow);
    void InsertAt(int nIndex, CXTPReportRow* pRow);
    void RemoveAll();
    // The first row showing the record, or NULL.
    CXTPReportRow* Find(CXTPReportRecord* pRecord);
    int IndexOf(const CXTPReportRow* pRow) const;

    // Virtual rows: nCount rows of the control's template.
    void SetVirtualMode(CXTPReportControl* pControl, int nCount);
    BOOL IsVirtualMode() const { return m_pVirtualControl != nullptr; }
    // Forgets the virtual rows made outside [nFirst, nLast].
    void KeepVirtualRows(int nFirst, int nLast);
    int GetMadeVirtualRows() const { return static_cast<int>(m_virtualRows.size()); }

    std::vector<CXTPReportRow*>::iterator begin() { return m_rows.begin(); }
    std::vector<CXTPReportRow*>::iterator end() { return m_rows.end(); }

private:
    BOOL m_bOwnsRows;
    std::vector<CXTPReportRow*> m_rows;
    CXTPReportControl* m_pVirtualControl = nullptr;
    int m_nVirtualCount = 0;
    std::map<int, std::unique_ptr<CXTPReportRow>> m_virtualRows;
};
