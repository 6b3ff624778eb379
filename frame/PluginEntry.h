// One loaded plug-in library: the module stays loaded until the frame
// manager goes; the plug-in is NULL once it asked to be finished.
#pragma once

#include "platform/core/Types.h"

class CMainFrame;
class IKWPlugin;

struct CPluginEntry {
    HMODULE m_hModule = NULL;
    IKWPlugin* m_pPlugin = NULL;
    // The main window that started it last.
    CMainFrame* m_pOwner = NULL;
};
