// The settings of the strategy K-line chart: its line width and bar
// frequency. They live only as long as the chart and are never saved.
#pragma once

#include "panes/ModeData.h"

class CStrategyKChartModeData : public CModeData {
    DECLARE_DYNCREATE(CStrategyKChartModeData)
public:
    CStrategyKChartModeData();
    CStrategyKChartModeData(const CStrategyKChartModeData& other) = default;
    CStrategyKChartModeData& operator=(const CStrategyKChartModeData& other) = default;
    ~CStrategyKChartModeData() override = default;

    void CopyFrom(const CModeData* pSrc) override;
    void ResetActiveSymbol() override {}
    int GetFreq() override { return m_nFreq; }
    BOOL IsSymbolLocked() override { return FALSE; }

    void SetFreq(int nFreq) { m_nFreq = nFreq; }
    int GetLineWidth() const { return m_nLineWidth; }

private:
    int m_nLineWidth = 1;
    int m_nFreq = 8;
};
