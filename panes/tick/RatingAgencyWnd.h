// Kind 34 of the tick pane's sub-windows: the rating agency page, shown by the
// tick pane's HTML view as page 18.
#pragma once

#include "panes/tick/TickHtmlSinkBaseWnd.h"

#define TICK_KIND_RATINGAGENCYWND 34
#define TICK_PAGE_RATINGAGENCYWND 18

class CRatingAgencyWnd : public CTickHtmlSinkBaseWnd {
    DECLARE_DYNCREATE(CRatingAgencyWnd)
public:
    CRatingAgencyWnd() : CTickHtmlSinkBaseWnd(TICK_PAGE_RATINGAGENCYWND) {}
};
