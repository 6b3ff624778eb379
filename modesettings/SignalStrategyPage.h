// Page 2 of the signal sheet: the strategy catalogue by group and sub-group,
// the strategies the pane lists in their order, and which of them are
// active. Nothing reaches the working copy before the page is applied.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "modesettings/pages/AlertPicker.h"
#include "platform/mfc/ToolTipCtrl.h"

class CSignalModeData;

class CSignalStrategyPage : public CModePropertyPage {
public:
    CSignalStrategyPage();

    CSignalModeData* GetSheetData() const;

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    wizpages::CAlertPicker m_picker;
    CToolTipCtrl m_toolTip;
};
