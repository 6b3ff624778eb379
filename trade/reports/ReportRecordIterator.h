// CReportRecordIterator: the records of a report's top-level rows, in row
// order, each once: child rows and group rows yield nothing. Before the
// rows are built it walks the records in insertion order. Valid while the
// rows and records stay as they are.
#pragma once

#include "platform/kit.h"

class CReportRecordIterator {
public:
    CReportRecordIterator() = default;
    CReportRecordIterator(CXTPReportRows* pRows, CXTPReportRecords* pRecords);

    // TRUE while not exhausted; the other side is never looked at.
    bool operator!=(const CReportRecordIterator&) const { return m_pRow != NULL || m_pRecord != NULL; }
    CXTPReportRecord* operator*() const;
    CReportRecordIterator& operator++();

private:
    static CXTPReportRow* TopLevel(CXTPReportRow* pRow);

    CXTPReportRows* m_pRows = NULL;
    CXTPReportRow* m_pRow = NULL;
    CXTPReportRecords* m_pRecords = NULL;
    CXTPReportRecord* m_pRecord = NULL;
};
