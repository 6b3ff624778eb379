// Panes that draw their mode's name and nothing else: while one of these
// lives, every mode but 0 shows the base pane window in place of its own, so
// that a test of frames and tabs needs none of the modes' data or services.
#pragma once

#include "panes/ModeDataClassTable.h"
#include "panes/PaneWnd.h"

class CPlainPaneWnds {
public:
    CPlainPaneWnds()
    {
        for (int nMode = 1; nMode < PANE_MODE_COUNT; ++nMode)
            CPaneWnd::SetPaneWndClass(nMode, RUNTIME_CLASS(CPaneWnd));
    }
    ~CPlainPaneWnds()
    {
        for (int nMode = 1; nMode < PANE_MODE_COUNT; ++nMode)
            CPaneWnd::SetPaneWndClass(nMode, NULL);
    }
    CPlainPaneWnds(const CPlainPaneWnds&) = delete;
    CPlainPaneWnds& operator=(const CPlainPaneWnds&) = delete;
};
