// The window of mode 0, a pane with no mode yet: it names the mode and holds
// no data, so it does not listen to the quote hub.
#pragma once

#include "panes/PaneWnd.h"

class CUnassignedPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CUnassignedPaneWnd)

protected:
    BOOL WantsQuoteNotifications() override { return FALSE; }
};
