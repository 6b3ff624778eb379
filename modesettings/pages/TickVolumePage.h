// The tick pane's fourth wizard page: whether the tick chart shows volume,
// in which scale and style, and whether it shows its indicator.
#pragma once

#include "modesettings/TickVolumeControls.h"
#include "modesettings/pages/TickWizardPage.h"

namespace wizpages {

class CTickVolumePage : public CTickWizardPage {
public:
    CTickVolumePage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CTickVolumeControls m_volume;
    int m_bShowInd = 0;
    int m_nVolume = 0;
};

} // namespace wizpages
