// CStringArray: an array of CString. Add takes a character pointer as well,
// so Add(NULL) adds an empty string as in MFC.
#pragma once

#include "platform/core/Array.h"
#include "platform/core/String.h"

class CStringArray : public CArray<CString, const CString&> {
public:
    using CArray<CString, const CString&>::Add;
    INT_PTR Add(LPCTSTR newElement) { return Add(newElement != NULL ? CString(newElement) : CString()); }
};
