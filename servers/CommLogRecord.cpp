#include "servers/CommLogRecord.h"

#include "base/TextUtil.h"
#include "platform/mfc.h"
#include "platform/kit/XTPReportRecordItemDateTime.h"
#include "platform/kit/XTPReportRecordItemText.h"
#include "servers/CommLogEntry.h"

namespace {
const UINT kRealTimeName = 37172;
const UINT kActivityName = 37173;
} // namespace

CCommLogRecord::CCommLogRecord(CCommLogEntry* pEntry) : m_pEntry(pEntry)
{
    AddItem(new CXTPReportRecordItemDateTime(m_pEntry->m_time));
    AddItem(new CXTPReportRecordItemText(LoadResString(m_pEntry->m_nCommLogType != 0 ? kActivityName : kRealTimeName)));
    AddItem(new CXTPReportRecordItemText(m_pEntry->m_strDesc));
}

CCommLogRecord::~CCommLogRecord() = default;
