// The second index-information window of the sector pane: the members of the
// pane's selected sector, whose selection chooses what the first window
// lists. It keeps the first window's data, layout and behaviour and differs
// in its index, its two column sets and its settings slot.
#pragma once

#include "panes/sector/SectorIdxInfo.h"

#define SECTOR_IDXINFO_FI_ID 8029

class CSectorIdxInfoFI : public CSectorIdxInfo {
public:
    CSectorIdxInfoFI() = default;
    ~CSectorIdxInfoFI() override = default;

    CStockKey* GetIndexStockKey() override;

protected:
    int GetSlot() const override { return 1; }
    int GetMemberItem() const override { return 37; }
    BOOL GetColumnSetTable(int nSet, std::vector<int>* pFields, std::vector<UINT>* pTitles) const override;
    BOOL HasThreeTabs() const override { return FALSE; }
    int TabOfSet(int nSet) const override { return nSet; }
    int SetOfTab(int nTab) const override { return nTab; }
    void StoreTabType(CSectorModeData* pData, int nTab) override;
    BOOL ActiveSymbolReloads() const override { return TRUE; }
    void AfterDataNotify(int nKind, void* pData) override;
};
