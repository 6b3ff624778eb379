// CMapWordToOb: CObject pointers by WORD key; it deletes none of them.
#pragma once

#include "platform/core/Map.h"

class CObject;

class CMapWordToOb : public CMap<WORD, WORD, CObject*, CObject*> {
public:
    using CMap<WORD, WORD, CObject*, CObject*>::CMap;
};
