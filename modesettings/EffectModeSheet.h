// The performance pane's settings sheet: one page over a working copy of the
// pane's settings, its symbols, list, frequency, range, fonts and switches.
// The pane fills the copy before the run and takes it back on OK; the
// defaults are restored and saved from the tab row.
#pragma once

#include "charts/compare/EffectModeData.h"
#include "modesettings/EffectComparePage.h"
#include "modesettings/ModePropertySheet.h"

class CEffectModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CEffectModeSheet)
public:
    explicit CEffectModeSheet(CWnd* pParent);

    CEffectModeData* GetEffectModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static CEffectModeData* GetDefaultSettings();

    CEffectModeData m_data;
    CEffectComparePage m_page;
};
