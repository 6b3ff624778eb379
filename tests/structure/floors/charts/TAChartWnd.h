#pragma once

#include "panes/PaneWnd.h"
#include "panes/tick/TADataSeries.h"
