// CPtrArray: an array of untyped pointers; it owns none of them.
#pragma once

#include "platform/core/Array.h"

class CPtrArray : public CArray<void*, void*> {};
