// CObList: a list of CObject pointers; it deletes none of them.
#pragma once

#include "platform/core/List.h"

class CObject;

class CObList : public CList<CObject*, CObject*> {
public:
    using CList<CObject*, CObject*>::CList;
};
