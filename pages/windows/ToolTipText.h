// The text a tool tip asks for by callback, in the narrow or the wide form
// the request names, cut to the request's 80 characters.
#pragma once

#include "platform/mfc.h"

#include <memory>

void FillToolTipText(NMHDR* pNMHDR, const CString& strTip);
// The whole text, of any length, in a buffer of the caller's kept until the
// next request.
void FillLongToolTipText(NMHDR* pNMHDR, const CString& strTip, std::unique_ptr<char[]>& pText,
    std::unique_ptr<WCHAR[]>& pTextW);
