// The wizard's fourth K-line page: the six sub-chart slots of every
// frequency, read from the wizard's copy of the chart settings when the
// page is made, shown a frequency at a time, copied to every frequency on
// request and written into every sub-chart block whenever it is committed.
#pragma once

#include "modesettings/KChartSubChartEditor.h"
#include "modesettings/pages/KChartWizardPage.h"

namespace wizpages {

class CKChartSubChartPage : public CKChartWizardPage, private IKChartSubChartHost {
public:
    CKChartSubChartPage();

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void LoadData() override;
    BOOL SaveData() override;
    // The page reads the copy itself; a commit writes all its records.
    BOOL ReadModeData(CModeData*) override { return TRUE; }
    void WriteModeData(CModeData* pModeData) override;

    CKChartSubChartEditor& GetEditor() { return m_editor; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CKChartModeData* GetSubChartData() const override { return GetData(); }
    void OnSubChartShown() override { BuildStepTab(); }

    CKChartSubChartEditor m_editor;
};

} // namespace wizpages
