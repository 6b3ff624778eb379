// The trade report pane's settings, kept by its main window in the
// window's registry store ("Setting"): the split ratios of the stacked and
// side-by-side layouts and the layout (0 orders, 1 stacked, 2 side by side).
#pragma once

#include "panes/ModeData.h"

class CAppRegConfig;

class CTradeReportModeData : public CModeData {
    DECLARE_DYNCREATE(CTradeReportModeData)
public:
    static constexpr int LAYOUT_COUNT = 3;

    void CopyFrom(const CModeData* pSrc) override;
    BOOL Save(CAppRegConfig* pConfig) const;
    BOOL Load(CAppRegConfig* pConfig);
    using CModeData::Load;
    using CModeData::Save;

    int GetLayout() const { return m_nLayout; }
    // A number outside 0 to 2 is ignored.
    void SetLayout(int nLayout);
    double GetPaneRatio1() const { return m_dPaneRatio1; }
    void SetPaneRatio1(double dRatio) { m_dPaneRatio1 = dRatio; }
    double GetPaneRatio2() const { return m_dPaneRatio2; }
    void SetPaneRatio2(double dRatio) { m_dPaneRatio2 = dRatio; }

private:
    double m_dPaneRatio1 = 0.0;
    double m_dPaneRatio2 = 0.0;
    int m_nLayout = 0;
};
