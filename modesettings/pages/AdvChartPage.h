// The advance/decline chart's first wizard page: the series drawn, its type,
// the overlap of the first series and the line width. Series 11 and 12,
// which the list does not offer, keep type 2 without overlap.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MuLineWidthComboBox.h"
#include "platform/mfc/Button.h"

namespace wizpages {

class CAdvChartPage : public CWizardSettingsPage {
public:
    CAdvChartPage();

    BOOL OnInitDialog() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnAdvIDChange();
    afx_msg void OnOverlapClick();
    afx_msg void OnTypeClick();
    afx_msg void OnLineWidthChange();
    DECLARE_MESSAGE_MAP()

private:
    CButton m_btnType1;
    CButton m_btnType2;
    CButton m_btnOverlap;
    CComboBox m_cbAdvID;
    int m_nAdvID = 0;
    int m_nType = 0;
    int m_nLineWidth = 0;
    int m_bOverlap = 0;
    CMuLineWidthComboBox m_cbLineWidth;
};

} // namespace wizpages
