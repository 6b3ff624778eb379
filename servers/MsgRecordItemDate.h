// The inbox's time cell: it groups its message under "today", "earlier this
// month", "earlier this year" or "before this year".
#pragma once

#include "platform/kit/XTPReportRecordItemDateTime.h"

// The string naming the day group of a message of that time, seen at now.
int MsgGroupCaptionID(const COleDateTime& time, const COleDateTime& now);

class CMsgRecordItemDate : public CXTPReportRecordItemDateTime {
public:
    explicit CMsgRecordItemDate(const COleDateTime& time);

    int GetGroupCaptionID(CXTPReportColumn* pColumn) override;
    CString GetGroupCaption(CXTPReportColumn* pColumn) override;
    // Groups order as their days do.
    int CompareGroupCaption(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem) override;
};
