// The match report's first wizard page: still list or ticker with its
// speed, the font, the title row and which report kinds the pane shows.
// Each control writes its value at once.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/ComboBox.h"

namespace wizpages {

class CMatchReportDisplayPage : public CWizardSettingsPage {
public:
    CMatchReportDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnShowType0Click();
    afx_msg void OnShowType1Click();
    afx_msg void OnSpeedChange();
    afx_msg void OnFontSizeChange();
    afx_msg void OnTextFaceChange();
    afx_msg void OnDigitFaceChange();
    afx_msg void OnShowTitleClick();
    afx_msg void OnDisTypeClick();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void ShowShowType();
    void FillSpeedCombo();
    void ShowDisTypes();

    int m_nShowType = 0;
    CComboBox m_cbSpeed;
    int m_nSpeed = 1;
    CComboBox m_cbFontSize;
    int m_nFontSize = 0;
    CComboBox m_cbTextFace;
    CString m_strTextFace;
    CComboBox m_cbDigitFace;
    CString m_strDigitFace;
    int m_bShowTitle = 1;
    CUIntArray m_arDisType;
};

} // namespace wizpages
