// The page calls a link can make: "zulext:<Operation>?<arg1>&<arg2>..." with
// URL-encoded arguments reaches the CHtmlExternal operation of that name.
// Only operations that take texts and give nothing back are offered.
#pragma once

#include "platform/core/String.h"

class CHtmlExternal;

BOOL IsHtmlExternalLink(const CString& strUrl);
// FALSE for an address that is no such link or names another operation.
BOOL CallHtmlExternalLink(CHtmlExternal* pExternal, const CString& strUrl);
