// CMapWordToPtr: untyped pointers by WORD key.
#pragma once

#include "platform/core/Map.h"

class CMapWordToPtr : public CMap<WORD, WORD, void*, void*> {
public:
    using CMap<WORD, WORD, void*, void*>::CMap;
};
