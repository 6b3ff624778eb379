// CMapPtrToWord: WORD values by pointer key.
#pragma once

#include "platform/core/Map.h"

class CMapPtrToWord : public CMap<void*, void*, WORD, WORD> {
public:
    using CMap<void*, void*, WORD, WORD>::CMap;
};
