// The signal pane's last wizard page: the marquee with its speed, or the
// table with its tabs, their rotation and the order and choice of columns
// 2 to 6; and the font size and faces.
#pragma once

#include "modesettings/pages/ModeFontControls.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/core/UIntArray.h"
#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/ToolTipCtrl.h"

class CSignalModeData;

namespace wizpages {

class CSignalDisplayPage : public CWizardSettingsPage {
public:
    CSignalDisplayPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CSignalModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ApplyType(int nType);
    void UpdateMoveButtons();
    void StoreDisplay(CSignalModeData* pData);

    CModeFontControls m_fonts;
    CComboBox m_cbSpeed;
    CMUSpinBox m_spinCycle;
    CCheckListBox m_lbColumn;
    CMUIconButton m_btnUp;
    CMUIconButton m_btnDown;
    CToolTipCtrl m_ToolTip;
    CUIntArray m_aFieldSort;
    CUIntArray m_aSelectField;
    int m_nType = 1;
    int m_nSpeed = 1;
    int m_bShowTab = 0;
    int m_bRotate = 0;
    int m_nCycleTime = 5;
};

} // namespace wizpages
