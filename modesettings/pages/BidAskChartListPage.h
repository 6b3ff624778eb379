// The bid/ask pane's third wizard page: which of the ten charts the pane
// offers, in order, and which of them are ticked. Entries are known by their
// chart numbers; a stored number of no chart is dropped.
#pragma once

#include "modesettings/ChosenItemLists.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ToolTipCtrl.h"

class CBidAskModeData;

namespace wizpages {

class CBidAskChartListPage : public CWizardSettingsPage {
public:
    CBidAskChartListPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override { return UpdateData(TRUE); }
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CBidAskModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void StoreChartID(CBidAskModeData* pData);
    void StoreSelectChartID(CBidAskModeData* pData);
    void FillAvailable();
    void FillChosen();

    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CListBox m_lbAvailable;
    CCheckListBox m_lbChosen;
    CToolTipCtrl m_ToolTip;
    CUIntArray m_aChartID;
    CUIntArray m_aSelectChartID;
    CChosenItemLists m_lists;
};

} // namespace wizpages
