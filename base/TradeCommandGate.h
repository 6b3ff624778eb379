// Whether a trade or pane command may run in the edition and the window the
// user is in. Editions other than version type 0 keep the order commands and
// the pane clipboard closed.
#pragma once

#include "platform/afx.h"

class IFrameServices;
class IMainWindow;

// TRUE without a main window or its status bar. A new or opened page (6001,
// 6002) not while a trade tab (kind 2 or 3) is active; with a frame
// manager, 6001 to 6003, 6113, 6114 and 6132 only while its version type
// is 0.
BOOL IsTradeCommandEnabled(UINT nID, IMainWindow* pMain, IFrameServices* pMgr);
