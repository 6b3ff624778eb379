#pragma once

#include "charts/TAChartWnd.h"
#include "panes/PaneWnd.h"
