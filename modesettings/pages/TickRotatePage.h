// The tick pane's last wizard page: the sub-window kinds the pane rotates
// through, in order, and which of them are switched on. Entries are known
// by their kind, so a caption that begins another's is still its own.
#pragma once

#include "modesettings/ChosenItemLists.h"
#include "modesettings/pages/TickWizardPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ToolTipCtrl.h"

namespace wizpages {

class CTickRotatePage : public CTickWizardPage {
public:
    CTickRotatePage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override { return TRUE; }
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CListBox m_lbAvailable;
    CCheckListBox m_lbRotation;
    CToolTipCtrl m_toolTip;
    CChosenItemLists m_lists;
};

} // namespace wizpages
