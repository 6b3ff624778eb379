// The option chain's last wizard page: its table's columns, picked from a
// fixed set of quote fields named by the field-title manager, in order.
// The chosen list ends with an entry of its own, never saved: Add puts a
// field before the selected entry, so that entry appends. Entries are known
// by their field ids, so a name that begins another's is still its own.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/ListBox.h"
#include "platform/mfc/ToolTipCtrl.h"
#include "platform/core/UIntArray.h"

class COptionModeData;

namespace wizpages {

class COptionColumnPage : public CWizardSettingsPage {
public:
    // The end entry's item data.
    static constexpr DWORD_PTR END_ENTRY = static_cast<DWORD_PTR>(-1);

    COptionColumnPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    COptionModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnAdd();
    afx_msg void OnRemove();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnSelectedSelChange();
    afx_msg void OnAvailableSelChange();
    afx_msg void OnAvailableDblClk();
    DECLARE_MESSAGE_MAP()

private:
    void FillAvailableList();
    void FillSelectedList();
    void RemoveSelectedFromAvailable();
    // The chosen entry of field NID; -1 for none.
    int FindSelected(DWORD_PTR nID) const;
    int FindAvailable(DWORD_PTR nID) const;
    BOOL IsEndEntry(int nIndex) const;
    void MoveEntry(int nIndex, BOOL bUp);
    void UpdateMoveButtons(int nIndex);
    void UpdateAddRemove();
    // Focus to NTOID, then NID off.
    void Disable(int nID, int nToID);

    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CListBox m_lbAvailable;
    CListBox m_lbSelected;
    CToolTipCtrl m_ToolTip;
    CUIntArray m_arTitleID;
};

} // namespace wizpages
