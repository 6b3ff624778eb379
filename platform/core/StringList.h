// CStringList: a list of CString; Find compares by content.
#pragma once

#include "platform/core/List.h"
#include "platform/core/String.h"

class CStringList : public CList<CString, const CString&> {
public:
    using CList<CString, const CString&>::CList;
};
