// The user pane's settings sheet: one page over a working copy of the
// pane's settings, the address it shows and whether it has scroll bars.
// The pane fills the copy before the run and takes it back on OK; the
// copy can be reset to, or kept as, the default user pane's settings.
#pragma once

#include "html/user/UserPaneModeData.h"
#include "modesettings/ModePropertyPage.h"
#include "modesettings/ModePropertySheet.h"

#define USER_LINK_PAGE 325

class CUserLinkPage : public CModePropertyPage {
public:
    CUserLinkPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override { SaveData(); }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CUserPaneModeData* GetUserModeData() const;

    CString m_strLink;
};

class CUserModeSheet : public CModePropertySheet {
    DECLARE_DYNAMIC(CUserModeSheet)
public:
    explicit CUserModeSheet(CWnd* pParent);

    CUserPaneModeData* GetUserModeData() { return &m_data; }
    CModeData* GetModeData() override { return &m_data; }
    // The default pane item's user pane settings into the copy, when asked.
    void OnRestoreDefaults() override;
    // The copy, its address as typed, as the default pane item's settings.
    BOOL OnSaveAsDefault() override;

private:
    static CUserPaneModeData* GetDefaultSettings();

    CUserPaneModeData m_data;
    CUserLinkPage m_page;
};
