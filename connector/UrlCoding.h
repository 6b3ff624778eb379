// URL coding of form values by the brokerage service's rules. Each byte is
// taken alone, also inside a Big5 character.
#pragma once

#include "platform/core/String.h"

// Letters and digits pass, a blank becomes "+", every other byte "%XX".
CString UrlEncode(LPCTSTR lpszText);
CString UrlEncodeCopy(const CString& text);
// "+" is a blank and "%XX" (upper-case digits) a byte; a bad escape or one
// giving the byte 0 ends the text there.
CString UrlDecode(LPCTSTR lpszText);
