// Page 2 of the bid/ask sheet: the charts the pane offers as its tabs, in
// order, and which of them are ticked. Written only when applied.
#pragma once

#include "modesettings/ChosenItemLists.h"
#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc/ToolTipCtrl.h"

class CBidAskModeData;

class CBidAskChartPage : public CModePropertyPage {
public:
    CBidAskChartPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    CBidAskModeData* GetBidAskModeData() const;
    void FillAvailable();

    CButton m_btnAdd;
    CButton m_btnRemove;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CListBox m_lbAvailable;
    CCheckListBox m_clbChosen;
    CToolTipCtrl m_toolTip;
    CChosenItemLists m_lists;
};
