// CWordArray: an array of WORD values.
#pragma once

#include "platform/core/Array.h"

class CWordArray : public CArray<WORD, WORD> {};
