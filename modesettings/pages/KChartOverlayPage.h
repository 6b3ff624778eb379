// The wizard's third K-line page: the overlays of the main chart, one
// working record per frequency, shown a frequency at a time, copied to every
// frequency on request and written into every main-chart block on Finish.
#pragma once

#include "modesettings/KChartOverlayEditor.h"
#include "modesettings/pages/KChartWizardPage.h"


namespace wizpages {

class CKChartOverlayPage : public CKChartWizardPage {
public:
    CKChartOverlayPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL SaveData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

    int GetShownFrequency() const { return m_editor.GetShownFrequency(); }
    const CKChartOverlayEditor::Record& GetRecord(int nFreq) { return m_editor.GetRecord(nFreq); }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    CKChartOverlayEditor m_editor;
};

} // namespace wizpages
