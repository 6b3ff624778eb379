// CObArray: an array of CObject pointers; it deletes none of them.
#pragma once

#include "platform/core/Array.h"

class CObject;

class CObArray : public CArray<CObject*, CObject*> {};
