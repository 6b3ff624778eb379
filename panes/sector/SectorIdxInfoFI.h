// The second index-information window of the sector pane, kept off with
// the first.
#pragma once

#include "panes/sector/SectorIdxInfo.h"

class CStockKey;

#define SECTOR_IDXINFO_FI_ID 8029

class CSectorIdxInfoFI : public CSectorIdxInfo {
public:
    CSectorIdxInfoFI() = default;
    ~CSectorIdxInfoFI() override = default;

    // The stock it shows; none while it is off.
    CStockKey* GetCurrentStockKey() const { return NULL; }
};
