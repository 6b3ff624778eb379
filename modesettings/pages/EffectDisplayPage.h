// The performance pane's display wizard page: the line width, the grid,
// the title and hidden prices, and the font size and faces.
#pragma once

#include "modesettings/pages/ModeFontControls.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/ComboBox.h"

class CEffectModeData;

namespace wizpages {

class CEffectDisplayPage : public CWizardSettingsPage {
public:
    CEffectDisplayPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override { return UpdateData(TRUE); }
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CEffectModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnLineWidthChange();
    afx_msg void OnDrawGrid();
    DECLARE_MESSAGE_MAP()

private:
    CModeFontControls m_fonts;
    CComboBox m_cbLineWidth;
    int m_nLineWidth = 2;
    int m_bDrawGrid = 1;
    int m_bDrawTitle = 1;
    int m_bHidePrice = 0;
};

} // namespace wizpages
