// The put series of the option pane's quote band: the call pane's twin with
// the put side's quote board.
#pragma once

#include "panes/option/CallQuotePaneWnd.h"

class CPutQuotePaneWnd : public CCallQuotePaneWnd {
    DECLARE_DYNCREATE(CPutQuotePaneWnd)

protected:
    CRuntimeClass* GetBoardClass() override;
};
