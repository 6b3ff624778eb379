// The tick pane's settings sheet: a copy of the pane's settings that its
// layout, chart and rotation pages edit. The opener copies its settings in
// before the run and applies the copy on OK.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/TickChartPage.h"
#include "modesettings/TickLayoutPage.h"
#include "modesettings/TickRotatePage.h"
#include "panes/tick/TickModeData.h"

#include <array>

class CTickModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CTickModeSheet)
public:
    explicit CTickModeSheet(CWnd* pParent);

    // Runs the sheet on the whole settings, grids' sort states included;
    // the copy changes on OK only.
    static BOOL EditSettings(CWnd* pParent, CTickModeData& copy);

    CTickModeData* GetTickModeData() { return &m_ModeData; }
    CModeData* GetModeData() override { return &m_ModeData; }

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

protected:
    // Alt and D, P or T show the layout, chart or rotation page.
    afx_msg void OnPageMnemonic(UINT nID);
    DECLARE_MESSAGE_MAP()

private:
    // The mode's default settings in the default pane item; NULL without.
    static CTickModeData* GetDefaultSettings();

    CTickModeData m_ModeData;
    CTickLayoutPage m_pageLayout;
    CTickChartPage m_pageChart;
    CTickRotatePage m_pageRotate;
    std::array<CButton, 3> m_btnMnemonic;
};
