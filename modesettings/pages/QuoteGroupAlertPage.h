// The wizard's last quote-table page: the pane's group tabs in order, each
// ticked or not, the alerts it signals with the alert picker, the volume
// condition of market 1, and whether it shows its message field.
#pragma once

#include "modesettings/ConditionControls.h"
#include "modesettings/pages/AlertPicker.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muSymbol/MUSymbolListMgr.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <array>
#include <memory>
#include <vector>

class CQuoteModeData;

namespace wizpages {

class CQuoteGroupAlertPage : public CWizardSettingsPage {
public:
    CQuoteGroupAlertPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    // An available entry: a list type and, for a group, its id.
    struct GroupListItem {
        int nListType = 0;
        CString strID;
    };

    void FreeGroupItems();
    void LoadGroupTable(int nGroupType);
    void FillGroupList();
    void AddGroupEntry(const CString& strText, int nListType, const CString& strID);
    void FillTabList();
    void RemoveTabsFromGroupList();
    void RebuildGroupList();
    void OnGroupSelChange();
    void OnAddGroup();
    void OnRemoveGroup();
    void MoveTab(int nStep);
    void UpdateGroupButtons();
    void UpdateTabButtons(int nSel);
    BOOL HasSelection(const CListBox& list);
    void UpdateAllOwnedSpins();
    void CollectConditions();
    void WriteGroupsAndAlerts(CQuoteModeData* pData);

    CToolTipCtrl m_ToolTip;
    CMUIconButton m_btnTabUp;
    CMUIconButton m_btnTabDown;
    CButton m_btnAddGroup;
    CButton m_btnRemoveGroup;
    CListBox m_lbGroups;
    CCheckListBox m_clbTabs;
    std::array<std::vector<GroupInfo>, 2> m_aGroupTable;
    std::vector<std::unique_ptr<GroupListItem>> m_aGroupItems;
    CStringArray m_astrGroupText;
    std::vector<CString> m_astrGroupID;
    std::vector<UINT> m_anGroupType;
    std::vector<UINT> m_anSelectedGroup;
    CAlertPicker m_picker;
    CStringArray m_astrChosenID;
    CStringArray m_astrCheckedID;
    std::array<CButton, 3> m_aCondBtn;
    std::array<CDeltaSpinBox, 3> m_aCondSpin;
    CConditionControls m_conditions;
    std::vector<AlertCondItem> m_aCondition;
    CButton m_btnShowMessage;
};

} // namespace wizpages
