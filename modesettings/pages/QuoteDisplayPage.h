// The wizard's third quote-table page: the table's font (size, text and
// digit faces), the pane's title, the cue behind updated cells and paging
// by itself every 3 to 180 seconds.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUSpinBox.h"

namespace wizpages {

class CQuoteDisplayPage : public CWizardSettingsPage {
public:
    CQuoteDisplayPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCycleClick();
    afx_msg void OnBkCueClick();
    afx_msg void OnShowTitleClick();
    afx_msg void OnTextFaceChange();
    afx_msg void OnDigitFaceChange();
    afx_msg void OnFontSizeChange();
    DECLARE_MESSAGE_MAP()

private:
    void StoreCycleTime(CModeData* pModeData);

    CComboBox m_cbFontSize;
    CButton m_btnShowTitle;
    CButton m_btnCycle;
    CButton m_btnBkCue;
    CMUSpinBox m_spinCycleTime;
    int m_nCycleTime = 3;
    CComboBox m_cbTextFace;
    CComboBox m_cbDigitFace;
    int m_bShowTitle = 1;
    int m_bCycleMode = 0;
    int m_nFontSize = 0;
    CString m_strTextFace;
    CString m_strDigitFace;
    int m_bBkCue = 0;
};

} // namespace wizpages
