// The "SysMonthCal32" window class: one month of days under a title with
// arrows to the months before and after; a day picked by mouse or keys is
// told to the parent as MCN_SELCHANGE and, when chosen outright, MCN_SELECT.
#pragma once

#include "platform/controls/NotifyHeader.h"
#include "platform/core/Types.h"

#define MONTHCAL_CLASS "SysMonthCal32"

#define MCS_DAYSTATE 0x0001
#define MCS_MULTISELECT 0x0002
#define MCS_WEEKNUMBERS 0x0004
#define MCS_NOTODAYCIRCLE 0x0008
#define MCS_NOTODAY 0x0010

#define GDTR_MIN 0x0001
#define GDTR_MAX 0x0002

#define MCM_FIRST 0x1000
#define MCM_GETCURSEL (MCM_FIRST + 1)
#define MCM_SETCURSEL (MCM_FIRST + 2)
#define MCM_GETMINREQRECT (MCM_FIRST + 9)
#define MCM_SETTODAY (MCM_FIRST + 12)
#define MCM_GETTODAY (MCM_FIRST + 13)
#define MCM_SETFIRSTDAYOFWEEK (MCM_FIRST + 15)
#define MCM_GETFIRSTDAYOFWEEK (MCM_FIRST + 16)
#define MCM_GETRANGE (MCM_FIRST + 17)
#define MCM_SETRANGE (MCM_FIRST + 18)

#define MCN_FIRST (0U - 746U)
#define MCN_SELECT (MCN_FIRST)
#define MCN_GETDAYSTATE (MCN_FIRST - 1)
#define MCN_SELCHANGE (MCN_FIRST - 3)

typedef struct tagNMSELCHANGE {
    NMHDR nmhdr;
    SYSTEMTIME stSelStart;
    SYSTEMTIME stSelEnd;
} NMSELCHANGE, *LPNMSELCHANGE;

typedef NMSELCHANGE NMSELECT;
typedef NMSELCHANGE* LPNMSELECT;

LRESULT CALLBACK MonthCalWindowProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
