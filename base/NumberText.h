// Number texts as printf's "%.Nf" and "%d" write them, without its format
// parsing, and read back as atof reads them: quote cells format thousands of
// values a paint.
#pragma once

#include "platform/mfc.h"

// dValue with nDecimals digits after the point, then pszSuffix.
void FormatFixed(CString* pText, double dValue, int nDecimals, const char* pszSuffix = "");
void FormatInteger(CString* pText, int nValue);
// The number a text starts with; 0 for a text without one.
double ReadNumber(const CString& strText);
