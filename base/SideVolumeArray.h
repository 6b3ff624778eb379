// The side volumes a table of buyers and sellers shows beside its rows.
#pragma once

#include "platform/afx.h"

#include <vector>

class CStockKey;

// The day's two side volumes, then those of the last 15 minutes; FALSE,
// arr empty, without a key or for a type with no side volumes.
BOOL FillSideVolumeArray(CStockKey* pKey, std::vector<int>& arr);
