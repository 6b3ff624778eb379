// A row of the communication log: one entry (owned), its time, list name and text.
#pragma once

#include "platform/kit/XTPReportRecord.h"

#include <memory>

class CCommLogEntry;

class CCommLogRecord : public CXTPReportRecord {
public:
    explicit CCommLogRecord(CCommLogEntry* pEntry);
    ~CCommLogRecord() override;

    const CCommLogEntry& GetEntry() const { return *m_pEntry; }

private:
    std::unique_ptr<CCommLogEntry> m_pEntry;
};
