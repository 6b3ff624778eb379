// The multi-chart pane's settings sheet: one page over a copy of the pane's
// settings. The pane copies its settings in before the run and applies the
// copy on OK.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/MultiChartGeneralPage.h"
#include "panes/multichart/MultiChartModeData.h"

class CMultiChartModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CMultiChartModeSheet)
public:
    explicit CMultiChartModeSheet(CWnd* pParent);

    CMultiChartModeData* GetMultiChartModeData() { return &m_data; }

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    // The mode's settings in the default pane item; NULL without.
    static CMultiChartModeData* GetDefaultSettings();

    CMultiChartModeData m_data;
    CMultiChartGeneralPage m_page;
};
