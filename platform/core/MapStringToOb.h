// CMapStringToOb: CObject pointers by CString key; it deletes none of them.
#pragma once

#include "platform/core/Map.h"

class CObject;

class CMapStringToOb : public CMap<CString, LPCTSTR, CObject*, CObject*> {
public:
    using CMap<CString, LPCTSTR, CObject*, CObject*>::CMap;
};
