// Opens an address in an outside browser window.
#pragma once

#include "platform/afx.h"

// The desktop's default browser takes the address alone: the extra headers,
// the window title and the target frame cannot reach it and are dropped.
// FALSE for an empty address.
BOOL NavigateInExplorer(CString strUrl, CString strHeaders, CString strTitle, CString strTarget);
