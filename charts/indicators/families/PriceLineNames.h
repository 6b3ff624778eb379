// Line names the price indicators share beyond the base's name and number.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

// "%d-%d%s": two periods, then the text of string nTextID.
CString NumbersWithName(int nFirst, int nSecond, UINT nTextID);
// Every digit '0' to '9' of str spelled by the text of string 57001 + its
// value; the other characters as they are.
CString SpellDigits(const CString& str);
