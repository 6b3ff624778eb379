// The index bar pane's settings sheet: one page over a working copy of the
// pane's settings, the bar's items, their order and ticks, the title switch
// and the fonts. The pane fills the copy before the run and applies it on
// OK.
#pragma once

#include "modesettings/BarItemPage.h"
#include "modesettings/ModePropertySheet.h"
#include "panes/BarModeData.h"

class CBarModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CBarModeSheet)
public:
    explicit CBarModeSheet(CWnd* pParent);

    CBarModeData* GetBarModeData() { return &m_data; }

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    // The mode's settings in the default pane item; NULL without.
    static CBarModeData* GetDefaultSettings();

    CBarModeData m_data;
    CBarItemPage m_page;
};
