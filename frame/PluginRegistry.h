// The plug-ins the frame manager has loaded, by library file name. No
// plug-in library ships with the program and the launcher takes none, so
// the registry stays empty: it resets nothing.
#pragma once

#include "platform/core/Types.h"

class CMainFrame;

class CPluginRegistry {
public:
    int GetCount() const { return 0; }
    void ResetPluginsOfFrame(CMainFrame* pFrame);
};
