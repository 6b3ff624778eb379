/*
 * Sorts message times into four caption groups relative to the current moment. The caption, its
 * text and the group order all derive from MsgGroupCaptionID, so they agree with one another.
 */
#include "servers/MsgRecordItemDate.h"

#include "base/TextUtil.h"
#include "platform/mfc.h"

namespace {
const int kBeforeThisYear = 38996;
const int kBeforeThisMonth = 38997;
const int kBeforeToday = 38998;
const int kToday = 38999;
} // namespace

int MsgGroupCaptionID(const COleDateTime& time, const COleDateTime& now)
{
    // The tests run from year to day, so a later one relies on the earlier ones having failed.
    // Seen on 5 March 2024, 28 February 2024 passes the year test and stops at the month, 2 < 3.
    if (time.GetYear() < now.GetYear())
        return kBeforeThisYear;
    if (time.GetMonth() < now.GetMonth())
        return kBeforeThisMonth;
    if (time.GetDay() < now.GetDay())
        return kBeforeToday;
    return kToday;
}

CMsgRecordItemDate::CMsgRecordItemDate(const COleDateTime& time) : CXTPReportRecordItemDateTime(time) {}

int CMsgRecordItemDate::GetGroupCaptionID(CXTPReportColumn*)
{
    return MsgGroupCaptionID(m_odtValue, COleDateTime::GetCurrentTime());
}

CString CMsgRecordItemDate::GetGroupCaption(CXTPReportColumn* pColumn)
{
    return LoadResString(static_cast<UINT>(GetGroupCaptionID(pColumn)));
}

int CMsgRecordItemDate::CompareGroupCaption(CXTPReportColumn* pColumn, CXTPReportRecordItem* pItem)
{
    if (pItem == nullptr)
        return 1;
    // The string numbers rise from the oldest group to today, so comparing them orders the groups
    // by age.
    int nMine = GetGroupCaptionID(pColumn);
    int nOther = pItem->GetGroupCaptionID(pColumn);
    return nMine < nOther ? -1 : nMine > nOther ? 1 : 0;
}
