// The news pane's first wizard page: the layout (headlines, headlines over
// the article, or the ticker with its speed), the caption line and the font.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/ComboBox.h"

namespace wizpages {

class CNewsDisplayPage : public CWizardSettingsPage {
public:
    CNewsDisplayPage();

    BOOL OnInitDialog() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTypeChange();
    afx_msg void OnSpeedChange();
    afx_msg void OnShowTitleClick();
    afx_msg void OnFontSizeChange();
    afx_msg void OnTextFaceChange();
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    void ShowTypeRadios();
    void FillSpeedCombo();

    CComboBox m_cbSpeed;
    CComboBox m_cbFontSize;
    CComboBox m_cbTextFace;
    int m_nFontSize = 0;
    int m_nSpeed = 2;
    int m_nType = 1;
    int m_bShowDetailWnd = 0;
    int m_bShowTitle = 1;
    CString m_strTextFace;
};

} // namespace wizpages
