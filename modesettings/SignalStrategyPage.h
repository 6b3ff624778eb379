// Page 2 of the signal sheet: the strategy catalogue by group and sub-group,
// the strategies the pane lists in their order, and which of them are
// active. Nothing reaches the working copy before the page is applied.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "modesettings/SignalAlertListBox.h"
#include "outside/ZNProxy/ZNProxyConstants.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/core/StringArray.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

#include <cstdlib>
#include <memory>
#include <vector>

class CSignalModeData;

class CSignalStrategyPage : public CModePropertyPage {
public:
    CSignalStrategyPage();

    // The market of a catalogue group's name: 1 Taiwan (string 47343),
    // 7 Hong Kong (47344), 8 the mainland (47345), -1 none.
    static int GetGroupMarket(const CString& strName);
    // A chosen strategy's text: its name and the mark of its market.
    static CString AppendMarketSuffix(const CString& strName, int nMarket);

    CSignalModeData* GetSheetData() const;

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

    void OnAdd();
    void OnRemove();
    void OnMoveUp() { OnMove(-1); }
    void OnMoveDown() { OnMove(1); }
    void OnGroupChanged();
    void OnSubGroupChanged();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct CFreeRecords {
        void operator()(ZNBaseAttr* pAttrs) const { free(pAttrs); }
    };
    // One top-level group of the catalogue: its name, records and sub-groups.
    struct CGroupCache {
        CString strID;
        CString strName;
        std::unique_ptr<ZNBaseAttr, CFreeRecords> pRecords;
        int nRecords = 0;
        std::vector<std::vector<CString>> subGroups;
    };

    void FillSubGroups();
    void RebuildCache();
    void CollectSubGroup(int nGroup, int nSubGroup);
    void FillAvailable(int nSubGroup);
    void FillChosen();
    void RemoveChosenFromAvailable();
    void UpdateChosenButtons(int nSel);
    void UpdateAddRemoveButtons();
    void OnMove(int nStep);
    void FreeCache();
    int FindChosen(const CString& strID) const;

    CSignalAlertListBox m_listAvailable;
    CSignalAlertCheckListBox m_listChosen;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CButton m_btnAdd;
    CButton m_btnRemove;
    CComboBox m_comboGroup;
    CComboBox m_comboSubGroup;
    CToolTipCtrl m_toolTip;
    CStringArray m_chosenIDs;
    CStringArray m_activeIDs;
    std::vector<CGroupCache> m_groups;
    // The records of the selected group in each sub-group of the combo.
    std::vector<std::vector<const ZNBaseAttr*>> m_subGroupRecords;
};
