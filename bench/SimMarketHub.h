// The quote hub started over the simulated market on its trading day, with a
// hidden parent window; false when any step fails.
#pragma once

#include "base/AppPaths.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "quotedata/StockMgr.h"

#include <cstdlib>

inline bool StartSimMarketHub(CWnd& parent, CStockMgr& hub)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
    ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
    return ZNInit(nullptr, "", "ZN", "1") && ZNRTConnect(&info)
        && parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL)
        && hub.Create(&parent, ZUL_IDW_STOCKMGR) && hub.Init();
}

// The same hub over the program folder pszFolder, set as the program's hub.
inline bool StartSimMarketHubAtHome(const char* pszFolder, CWnd& parent, CStockMgr& hub)
{
    setenv("ZUL_HOME", pszFolder, 1);
    GetAppPaths()->Init(NULL);
    if (!StartSimMarketHub(parent, hub))
        return false;
    g_pStockMgr = &hub;
    return true;
}

// The same over a program folder of its own, made from the mkdtemp template
// pszFolder.
inline bool StartSimMarketHubAtNewHome(char* pszFolder, CWnd& parent, CStockMgr& hub)
{
    return mkdtemp(pszFolder) != nullptr && StartSimMarketHubAtHome(pszFolder, parent, hub);
}
