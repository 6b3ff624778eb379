#include "frame/PluginRegistry.h"

void CPluginRegistry::ResetPluginsOfFrame(CMainFrame*) {}
