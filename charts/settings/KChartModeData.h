// The K-line chart pane's settings: per bar frequency one main-chart block
// and six sub-chart blocks, and the parameter memory that lets a sub-chart
// switched to another indicator and back keep what the user chose.
#pragma once

#include "charts/indicators/IndicatorInfoMap.h"
#include "charts/settings/MainChartParam.h"
#include "charts/settings/SubChartParam.h"

#include <array>
#include <map>

class CKChartModeData {
public:
    static constexpr int SUB_CHART_COUNT = 6;

    CKChartModeData();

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
};
