// The time-and-sales pane's first wizard page: the layout kind, the symbol
// list, list or marquee display with its columns or speed, the show flags
// and the fonts. The layout kind, the sort field and the list reach the
// working copy the moment they change, so the field page follows them.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/ComboBox.h"

class RUVModeData;

namespace wizpages {

class RUVDisplayPage : public CWizardSettingsPage {
public:
    RUVDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    // NULL outside the wizard.
    RUVModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void ShowSettingsList();
    void ShowListName(int nType, const CString& strKey);
    void OnChooseList();
    void OnTypeButton();
    void OnUITypeChange();
    void ShowUITypeGroups(int nKind);
    void ShowTypeControls();
    void FillUITypeCombo();
    BOOL OnSelChange(int nID);
    BOOL OnClicked(int nID);

    CComboBox m_cbColumn;
    CComboBox m_cbMarquee;
    CComboBox m_cbUIType;
    CComboBox m_cbFontSize;
    CComboBox m_cbTextFace;
    CComboBox m_cbDigitFace;
    int m_nType = 1;
    int m_nMarqueeData = 0;
    int m_nColumn = 1;
    int m_nFontSize = 16;
    CString m_strTextFace;
    CString m_strDigitFace;
    int m_bShowHeader = TRUE;
    int m_bShowUpDown = TRUE;
    int m_bShowTitle = TRUE;
    int m_bLockSymbol = FALSE;
    int m_bFilterProd = FALSE;
};

} // namespace wizpages
