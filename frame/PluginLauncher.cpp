/*
 * Turns down each launch: LaunchPlugin answers FALSE whatever it is given.
 */
#include "frame/PluginLauncher.h"

BOOL CPluginLauncher::LaunchPlugin(const CString&, BOOL) { return FALSE; }
