// The display's monitors, primary first, for the metrics and monitor calls.
// Internal to platform_ui.
#pragma once

#include "platform/user/Backend.h"

#include <vector>

// The backend's screens; one 1920 x 1080 screen before the window system starts.
std::vector<CBackendMonitor> ZulScreens();
// The bounding rectangle of every screen.
RECT ZulVirtualScreen();
