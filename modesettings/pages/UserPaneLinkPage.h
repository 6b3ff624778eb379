// The user page's only wizard page: the address the pane shows and whether
// it has scroll bars. The address is taken as typed when the page saves.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"

namespace wizpages {

class CUserPaneLinkPage : public CWizardSettingsPage {
public:
    CUserPaneLinkPage();

    BOOL OnInitDialog() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    afx_msg void OnShowScroll();
    DECLARE_MESSAGE_MAP()

private:
    CString m_strLinkAddr;
    BOOL m_bShowScroll = TRUE;
};

} // namespace wizpages
