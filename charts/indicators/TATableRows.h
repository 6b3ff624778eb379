// Readers of an indicator's data table: rows of 8-byte slots, the first
// holding the row's date as a 32-bit integer, the others doubles.
#pragma once

#include "platform/core/Types.h"

// 0 for a row outside the table, so that its bar becomes an empty slot.
LONG GetTableDate(const void* pRows, int nRow, int nRows, int nWidth);
// Value nValue (0 to 3) of a row; 0.0 for a value the row width does not hold.
double GetTableValue(const void* pRows, int nRow, int nRows, int nWidth, int nValue);
