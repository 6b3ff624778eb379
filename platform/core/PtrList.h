// CPtrList: a list of untyped pointers; it owns none of them.
#pragma once

#include "platform/core/List.h"

class CPtrList : public CList<void*, void*> {
public:
    using CList<void*, void*>::CList;
};
