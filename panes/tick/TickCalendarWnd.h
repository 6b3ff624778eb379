// Kind 17 of the tick pane's sub-windows: the calendar page, shown by the
// tick pane's HTML view as page 8.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_TICKCALENDARWND 17
#define TICK_PAGE_TICKCALENDARWND 8

class CTickCalendarWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CTickCalendarWnd)
public:
    CTickCalendarWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_TICKCALENDARWND) {}
};
