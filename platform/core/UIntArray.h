// CUIntArray: an array of UINT values.
#pragma once

#include "platform/core/Array.h"

class CUIntArray : public CArray<UINT, UINT> {};
