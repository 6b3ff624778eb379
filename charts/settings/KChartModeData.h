// The K-line chart pane's settings: per bar frequency one main-chart block
// and six sub-chart blocks, and the parameter memory that lets a sub-chart
// switched to another indicator and back keep what the user chose.
#pragma once

#include "charts/indicators/IndicatorInfoMap.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"
#include "panes/KeptModeAttrs.h"
#include "panes/ModeData.h"

#include <array>
#include <map>

class CKChartModeData : public CModeData {
    DECLARE_DYNCREATE(CKChartModeData)
public:
    static constexpr int SUB_CHART_COUNT = 6;
    static constexpr int MODE = 10;

    CKChartModeData();

    void CopyFrom(const CModeData* pSrc) override;
    // The common block with the trade-bar switch, "UserDualSymbol" and
    // "LockSymbol"; the attributes not read yet are written back as read.
    BOOL Save(IAttrSet* pSet, int nVersion) override;
    BOOL Load(IAttrSet* pSet, int nVersion) override;
    BOOL IsSymbolLocked() override { return m_bLockSymbol; }

    int GetUserDualSymbol() const { return m_bUserDualSymbol; }
    void SetUserDualSymbol(int b) { m_bUserDualSymbol = b; }

    // NULL for a frequency not in use; a missing block is made with the
    // record's defaults.
    MainChartParam* LookupMainChartParam(int nFreq);
    MainChartParam* GetMainChartParam(int nFreq) { return LookupMainChartParam(nFreq); }
    // NULL for a frequency not in use or a slot outside 0 to 5.
    SubChartParam* LookupSubChartParam(int nFreq, int nSlot);
    SubChartParam* GetSubChartParam(int nFreq, int nSlot) { return LookupSubChartParam(nFreq, nSlot); }

    CIndicatorInfoMap& GetIndicatorInfoMap() { return m_mapIndicatorInfo; }
    const CIndicatorInfoMap& GetIndicatorInfoMap() const { return m_mapIndicatorInfo; }

    // Remembers the overlays switched on and every sub-chart's indicator of
    // nFreq; a shown sub-chart wins over a hidden one of the same indicator.
    void SyncIndicatorInfo(int nFreq);
    // The block's indicator gets the remembered parameters, else the shared
    // defaults, else those of SetDefaultIndicatorParams.
    void ApplyIndicatorDefaults(int nFreq, SubChartParam* pBlock) const;
    // The defaults of the indicators the shared table does not serve, some by
    // frequency; the text becomes empty.
    static void SetDefaultIndicatorParams(int nFreq, SubChartParam* pBlock);

private:
    std::map<int, MainChartParam> m_mapMain;
    std::array<std::map<int, SubChartParam>, SUB_CHART_COUNT> m_arMapSub;
    CIndicatorInfoMap m_mapIndicatorInfo;
    int m_bUserDualSymbol = 0;
    int m_bLockSymbol = 0;
    CKeptModeAttrs m_kept;
};
