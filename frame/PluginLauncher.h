// Starts the plug-in that a "command://" address names in its query.
#pragma once

#include "platform/afx.h"

class CPluginLauncher {
public:
    // TRUE when a plug-in took the query ("?" and the plug-in id); no
    // plug-in library is known yet, so none is taken.
    static BOOL LaunchPlugin(const CString& strQuery, BOOL bShow);
};
