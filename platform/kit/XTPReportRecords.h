// An owned list of records: the control's, or a record's children. In
// virtual mode the list answers a count and hands out its one template.
#pragma once

#include "platform/core/Types.h"

#include <memory>
#include <vector>

class CXTPReportRecord;
class CXTPReportControl;

class CXTPReportRecords {
public:
    explicit CXTPReportRecords(CXTPReportRecord* pOwnerRecord = nullptr);
    virtual ~CXTPReportRecords();
    CXTPReportRecords(const CXTPReportRecords&) = delete;
    CXTPReportRecords& operator=(const CXTPReportRecords&) = delete;

    int GetCount() const;
    CXTPReportRecord* GetAt(int nIndex) const;
    // Each takes ownership and returns the record.
    CXTPReportRecord* Add(CXTPReportRecord* pRecord);
    CXTPReportRecord* InsertAt(int nIndex, CXTPReportRecord* pRecord);
    // Removing a record ends an edit of it first, without commit.
    void RemoveAt(int nIndex);
    BOOL RemoveRecord(CXTPReportRecord* pRecord);
    void RemoveAll();
    int IndexOf(const CXTPReportRecord* pRecord) const;

    // Owns pTemplate (NULL leaves virtual mode).
    void SetVirtualMode(CXTPReportRecord* pTemplate, int nCount);
    BOOL IsVirtualMode() const { return m_pVirtualRecord != nullptr; }

    CXTPReportRecord* GetOwnerRecord() const { return m_pOwnerRecord; }
    CXTPReportControl* GetControl() const;
    void SetControl(CXTPReportControl* pControl) { m_pControl = pControl; }

private:
    void Adopt(CXTPReportRecord* pRecord);
    void Release(CXTPReportRecord* pRecord);

    std::vector<CXTPReportRecord*> m_records;
    std::unique_ptr<CXTPReportRecord> m_pVirtualRecord;
    int m_nVirtualCount = 0;
    CXTPReportRecord* m_pOwnerRecord;
    CXTPReportControl* m_pControl = nullptr;
};
