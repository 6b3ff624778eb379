// Base64 of a text's bytes (standard alphabet, "=" fill, no line breaks), as
// the settings store writes its registry values and the secrets file its lines.
#pragma once

#include "platform/afx.h"

CString EncodeBase64Text(const CString& strText);
// FALSE, leaving strOut empty, when the length is not a multiple of four or a
// character is outside the alphabet.
BOOL DecodeBase64Text(LPCTSTR lpszBase64, CString& strOut);
