// The index bar pane's settings sheet: one page over a working copy of the
// pane's settings, its title switch. The pane fills the copy before the run
// and applies it on OK.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "modesettings/ModePropertySheet.h"
#include "panes/BarModeData.h"

#define BAR_MODE_PAGE 8302

class CBarModePage : public CModePropertyPage {
public:
    CBarModePage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override { SaveData(); }

private:
    CBarModeData* GetBarModeData() const;
};

class CBarModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CBarModeSheet)
public:
    explicit CBarModeSheet(CWnd* pParent);

    CBarModeData* GetBarModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }

private:
    CBarModeData m_data;
    CBarModePage m_page;
};
