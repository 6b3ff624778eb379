// CMapStringToPtr: untyped pointers by CString key; it owns none of them.
#pragma once

#include "platform/core/Map.h"

class CMapStringToPtr : public CMap<CString, LPCTSTR, void*, void*> {
public:
    using CMap<CString, LPCTSTR, void*, void*>::CMap;
};
