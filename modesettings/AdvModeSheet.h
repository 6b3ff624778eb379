// The advance/decline pane's settings sheet: one page over a working copy of
// the pane's settings, its index, type, overlap, title, line width and
// fonts. The pane fills the copy before the run and applies it on OK; the
// defaults are restored and saved from the tab row.
#pragma once

#include "modesettings/AdvDisplayPage.h"
#include "modesettings/ModePropertySheet.h"
#include "panes/AdvModeData.h"

class CAdvModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CAdvModeSheet)
public:
    explicit CAdvModeSheet(CWnd* pParent);

    CAdvModeData* GetAdvModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static CAdvModeData* GetDefaultSettings();

    CAdvModeData m_data;
    CAdvDisplayPage m_page;
};
