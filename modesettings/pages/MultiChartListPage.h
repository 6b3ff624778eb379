// The multi-chart's first wizard page: the symbol list its charts page
// through, whether the pane keeps that list, and whether the charts show
// the symbols' codes.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"

namespace wizpages {

class CMultiChartListPage : public CWizardSettingsPage {
public:
    CMultiChartListPage();

    BOOL OnInitDialog() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;

protected:
    afx_msg void OnChooseList();
    afx_msg void OnLockClick();
    afx_msg void OnShowSymbolIDClick();
    DECLARE_MESSAGE_MAP()

private:
    void ShowListName(int nType, const CString& strID);

    int m_nListType = -1;
    CString m_strListID;
    int m_bLockSymbol = 0;
    int m_bShowSymbolID = 1;
};

} // namespace wizpages
