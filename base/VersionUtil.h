// Comparing the version texts of the maker's programs and packages.
#pragma once

#include "platform/afx.h"

// Dots count as "0" and the texts compare as texts; pbEqual, when given,
// tells whether they are the same.
BOOL CompareVersion(CString strA, CString strB, BOOL* pbEqual);
