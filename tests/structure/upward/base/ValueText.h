#pragma once

#include "base/NumberText.h"
#include "panes/PaneWnd.h"
