// CMonthCalCtrl: the month calendar.
#pragma once

#include "platform/controls/MonthCalControl.h"
#include "platform/mfc/Wnd.h"

class COleDateTime;
class CTime;

class CMonthCalCtrl : public CWnd {
    DECLARE_DYNAMIC(CMonthCalCtrl)
public:
    CMonthCalCtrl() = default;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // No notifications; FALSE for a date outside the range.
    BOOL SetCurSel(const SYSTEMTIME* pDateTime);
    BOOL SetCurSel(const COleDateTime& refDateTime);
    BOOL SetCurSel(const CTime& refDateTime);
    BOOL GetCurSel(SYSTEMTIME* pDateTime) const;
    BOOL GetCurSel(COleDateTime& refDateTime) const;
    BOOL GetCurSel(CTime& refDateTime) const;
    void SetToday(const SYSTEMTIME* pDateTime);
    BOOL GetToday(SYSTEMTIME* pDateTime) const;
    BOOL SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange);
    DWORD GetRange(SYSTEMTIME* pMinRange, SYSTEMTIME* pMaxRange) const;
    BOOL GetMinReqRect(RECT* pRect) const;
    // 0 for Monday through 6 for Sunday; the previous one.
    int SetFirstDayOfWeek(int iDay);
    int GetFirstDayOfWeek() const;
};
