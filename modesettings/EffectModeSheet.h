// The performance pane's settings sheet: one page over a working copy of the
// pane's settings, its frequency, period and switches. The pane fills the
// copy before the run and takes it back on OK.
#pragma once

#include "charts/compare/EffectModeData.h"
#include "modesettings/ModePropertyPage.h"
#include "modesettings/ModePropertySheet.h"
#include "platform/mfc/ComboBox.h"

#define EFFECT_MODE_PAGE 9655

class CEffectModePage : public CModePropertyPage {
public:
    CEffectModePage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override { SaveData(); }

private:
    CEffectModeData* GetEffectModeData() const;

    CComboBox m_comboFreq;
    CComboBox m_comboRange;
};

class CEffectModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CEffectModeSheet)
public:
    explicit CEffectModeSheet(CWnd* pParent);

    CEffectModeData* GetEffectModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }

private:
    CEffectModeData m_data;
    CEffectModePage m_page;
};
