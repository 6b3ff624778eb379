#include "platform/user/Screens.h"

#include "platform/core/RectFunctions.h"

#include <algorithm>

std::vector<CBackendMonitor> ZulScreens()
{
    std::vector<CBackendMonitor> screens;
    if (CBackend* backend = ZulBackend())
        screens = backend->Monitors();
    if (screens.empty())
        screens.push_back(CBackendMonitor{{0, 0, 1920, 1080}, {0, 0, 1920, 1080}, true});
    // The primary monitor is the first one user32 enumerates; a display
    // without one marked still has a primary.
    auto primary = std::find_if(screens.begin(), screens.end(), [](const CBackendMonitor& m) { return m.primary; });
    if (primary == screens.end())
        primary = screens.begin();
    std::rotate(screens.begin(), primary, primary + 1);
    screens.front().primary = true;
    for (size_t i = 1; i < screens.size(); ++i)
        screens[i].primary = false;
    return screens;
}

RECT ZulVirtualScreen()
{
    std::vector<CBackendMonitor> screens = ZulScreens();
    RECT all = screens.front().rcMonitor;
    for (const CBackendMonitor& screen : screens)
        UnionRect(&all, &all, &screen.rcMonitor);
    return all;
}
