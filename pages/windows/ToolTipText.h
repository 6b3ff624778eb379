// The text a tool tip asks for by callback, in the narrow or the wide form
// the request names, cut to the request's 80 characters.
#pragma once

#include "platform/mfc.h"

void FillToolTipText(NMHDR* pNMHDR, const CString& strTip);
