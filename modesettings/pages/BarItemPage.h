// The index bar's first wizard page: the items the bar shows, in order, and
// which of them are ticked, picked category by category. Entries are known
// by their item ids, so a name that begins another's is an item of its own.
#pragma once

#include "modesettings/ChosenItemLists.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

class CBarModeData;

namespace wizpages {

class CBarItemPage : public CWizardSettingsPage {
public:
    CBarItemPage();

    BOOL OnInitDialog() override;
    // Refused with a message for an empty bar or one with nothing ticked.
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // The chosen list's ids in order, and those ticked.
    void StoreBarIDs(CBarModeData* pData);
    void StoreSelect(CBarModeData* pData);
    void OnCategoryChange();
    // An item of the shown category is offered again once removed.
    void OnItemRemoved(const CString& strRemoved);

    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CComboBox m_cbCategory;
    CListBox m_lbAvailable;
    CCheckListBox m_lbSelected;
    CToolTipCtrl m_ToolTip;
    CUIntArray m_arBarID;
    CUIntArray m_arSelect;
    CChosenItemLists m_lists;
};

} // namespace wizpages
