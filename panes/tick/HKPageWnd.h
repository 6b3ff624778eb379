// CHKPageWnd: the Hong Kong stock page, a tick pane with its own
// arrangement of sub-windows inside its module view. Of the tick pane's
// keys it takes only Backspace and Space.
#pragma once

#include "panes/tick/TickPaneWnd.h"

class CHKPageWnd : public CTickPaneWnd {
    DECLARE_DYNCREATE(CHKPageWnd)
public:
    CHKPageWnd() = default;
};
