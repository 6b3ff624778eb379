// The option pane's settings sheet over a copy of the pane's settings: the
// display page names the product and sets the display, the field page
// orders the tables' quote fields; Alt+D and Alt+Q switch the pages.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/OptionDisplayPage.h"
#include "modesettings/OptionFieldPage.h"
#include "panes/option/OptionModeData.h"


class COptionModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(COptionModeSheet)
public:
    explicit COptionModeSheet(CWnd* pParent);

    CModeData* GetModeData() override { return &m_data; }
    COptionModeData* GetOptionModeData() { return &m_data; }

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    // The saved defaults keep no column widths nor scroll place of the copy.
    BOOL OnSaveAsDefault() override;

private:
    static COptionModeData* GetDefaultSettings();

    COptionModeData m_data;
    COptionDisplayPage m_pageDisplay;
    COptionFieldPage m_pageField;
};
