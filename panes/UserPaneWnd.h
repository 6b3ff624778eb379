// The window of mode 13, the user's own pane; until its content is built it
// names its mode as the base does.
#pragma once

#include "panes/PaneWnd.h"

class CUserPaneWnd : public CPaneWnd {
    DECLARE_DYNCREATE(CUserPaneWnd)
};
