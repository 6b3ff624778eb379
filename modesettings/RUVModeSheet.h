// The time-and-sales pane's settings sheet: a copy of the pane's settings
// that the display and field pages edit. The opener copies its settings in
// before the run and applies the copy on OK.
#pragma once

#include "modesettings/ModePropertySheet.h"
#include "modesettings/RUVDisplayPage.h"
#include "modesettings/RUVFieldPage.h"
#include "panes/tick/RUVModeData.h"


class RUVModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(RUVModeSheet)
public:
    explicit RUVModeSheet(CWnd* pParent);

    RUVModeData* GetRUVModeData() { return &m_ModeData; }
    CModeData* GetModeData() override { return &m_ModeData; }
    // The copy of the sheet that holds PPAGE; NULL outside one.
    static RUVModeData* GetModeData(const CModePropertyPage* pPage);

    BOOL OnInitDialog() override;
    void OnRestoreDefaults() override;
    BOOL OnSaveAsDefault() override;

private:
    static RUVModeData* GetDefaultSettings();

    RUVModeData m_ModeData;
    RUVDisplayPage m_pageDisplay;
    RUVFieldPage m_pageField;
};
