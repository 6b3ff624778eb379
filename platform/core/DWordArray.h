// CDWordArray: an array of DWORD values.
#pragma once

#include "platform/core/Array.h"

class CDWordArray : public CArray<DWORD, DWORD> {};
