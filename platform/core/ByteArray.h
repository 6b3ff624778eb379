// CByteArray: an array of bytes.
#pragma once

#include "platform/core/Array.h"

class CByteArray : public CArray<BYTE, BYTE> {};
