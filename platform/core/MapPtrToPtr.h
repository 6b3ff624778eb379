// CMapPtrToPtr: untyped pointers by pointer key.
#pragma once

#include "platform/core/Map.h"

class CMapPtrToPtr : public CMap<void*, void*, void*, void*> {
public:
    using CMap<void*, void*, void*, void*>::CMap;
};
