// The wizard's last K-line page: the chart's font size and its text and
// digit faces; Finish stands where Next was while it is shown.
#pragma once

#include "modesettings/pages/KChartWizardPage.h"

namespace wizpages {

class CKChartFontPage : public CKChartWizardPage {
public:
    CKChartFontPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    int m_nFontSize = 15;
    CString m_strTextFace;
    CString m_strDigitFace;
};

} // namespace wizpages
