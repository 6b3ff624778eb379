// The settings of a quote pane: the tile matrix, the first row on screen,
// paging, the top bar, the list and the columns. What it does not read is
// kept and written back.
#pragma once

#include "outside/muSymbol/ListID.h"
#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"

#include <set>
#include <vector>

class CQuoteModeData : public CModeData {
    DECLARE_DYNCREATE(CQuoteModeData)
public:
    CQuoteModeData();

    void Validate() override;
    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    CListID* GetListID(int nWhich) override;
    void SetListID(const CListID& id) override;
    BOOL HasListID() override { return TRUE; }

    int m_nRow = 1;
    int m_nColumn = 1;
    int m_nScreenStart = 0;
    int m_bCycleMode = 0;
    int m_bShowTitle = 1;
    int m_nSortColumn = -1;
    int m_nAscending = 0;
    // The column field ids of the title in their order.
    std::vector<int> m_fields;

private:
    void ClampMatrix();

    CListID m_listID;
    // Names read from the page, written back even when they hold the default.
    std::set<CString> m_loaded;
    CKeptModeAttrs m_kept;
};
