// CDateTimeCtrl: the date-time picker.
#pragma once

#include "platform/controls/DateTimePickControl.h"
#include "platform/mfc/MonthCalCtrl.h"
#include "platform/mfc/Wnd.h"

class CFont;
class COleDateTime;
class CTime;

class CDateTimeCtrl : public CWnd {
    DECLARE_DYNAMIC(CDateTimeCtrl)
public:
    CDateTimeCtrl() = default;

    virtual BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID);

    // A null time clears the control (with DTS_SHOWNONE); FALSE for a time that does not exist.
    BOOL SetTime(const COleDateTime& timeNew);
    BOOL SetTime(const CTime* pTimeNew);
    BOOL SetTime(LPSYSTEMTIME pTimeNew = nullptr);
    BOOL GetTime(COleDateTime& timeDest) const;
    DWORD GetTime(CTime& timeDest) const;
    DWORD GetTime(LPSYSTEMTIME pTimeDest) const;
    // A null format goes back to the one the style gives.
    BOOL SetFormat(LPCTSTR pstrFormat);
    BOOL SetRange(const COleDateTime* pMinRange, const COleDateTime* pMaxRange);
    BOOL SetRange(const CTime* pMinRange, const CTime* pMaxRange);
    DWORD GetRange(COleDateTime* pMinRange, COleDateTime* pMaxRange) const;
    DWORD GetRange(CTime* pMinRange, CTime* pMaxRange) const;
    CMonthCalCtrl* GetMonthCalCtrl() const;
    void SetMonthCalFont(HFONT hFont, BOOL bRedraw = TRUE);
    CFont* GetMonthCalFont() const;
    void CloseMonthCal();

private:
    BOOL SetRange(const SYSTEMTIME* pMinRange, const SYSTEMTIME* pMaxRange);

    mutable CMonthCalCtrl m_monthCalWrapper;
};
