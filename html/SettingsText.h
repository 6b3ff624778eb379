// The settings store's registry texts: Base64 of the value in section
// "Settings" of the user's key.
#pragma once

#include "platform/afx.h"

// The decoded value; empty when it is missing or does not decode. A stored
// text that does not decode is logged, once a run, and never taken for an
// empty value that would replace the field.
CString LoadSettingsText(LPCTSTR lpszName);
