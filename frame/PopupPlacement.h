// Where the frame manager's popups appear: the bottom right of the work area.
#pragma once

#include "platform/kit.h"

BOOL ShowPopupInCorner(CXTPPopupControl& popup, CSize size, CWnd* pParent);
