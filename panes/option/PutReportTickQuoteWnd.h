// The quote board of the quote band's put pane, the call board's twin.
#pragma once

#include "panes/option/CallReportTickQuoteWnd.h"

class CPutReportTickQuoteWnd : public CCallReportTickQuoteWnd {
    DECLARE_DYNCREATE(CPutReportTickQuoteWnd)
};
