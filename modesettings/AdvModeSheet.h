// The advance/decline pane's settings sheet: one page over a working copy of
// the pane's settings, its chart ID, type and switches. The pane fills the
// copy before the run and applies it on OK.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "modesettings/ModePropertySheet.h"
#include "panes/AdvModeData.h"
#include "platform/mfc/ComboBox.h"

#define ADV_MODE_PAGE 8426

class CAdvModePage : public CModePropertyPage {
public:
    CAdvModePage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override { SaveData(); }

private:
    CAdvModeData* GetAdvModeData() const;

    CComboBox m_comboID;
};

class CAdvModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CAdvModeSheet)
public:
    explicit CAdvModeSheet(CWnd* pParent);

    CAdvModeData* GetAdvModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }

private:
    CAdvModeData m_data;
    CAdvModePage m_page;
};
