#pragma once

#include "panes/ModeData.h"
#include "panes/tick/TickPaneWnd.h"
