// First page of the system parameter sheet: typed symbols, the two symbol
// pages, fonts and per-account settings.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/PropertyPage.h"

#define SYSPARMTAB1_IDD 219

class CSysparmTab1 : public CPropertyPage {
    DECLARE_DYNCREATE(CSysparmTab1)
public:
    CSysparmTab1();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;

    afx_msg void OnPageChoice(UINT nID);
    afx_msg void OnBrowsePage0();
    afx_msg void OnBrowsePage1();
    DECLARE_MESSAGE_MAP()

private:
    void InitCustomPage(int nBuiltIn, int nEdit, const CString& strPage);
    // The page file the radios and edit give, or FALSE after telling the
    // person which file is missing.
    BOOL ReadCustomPage(int nBuiltIn, int nEdit, UINT nMessage, CString& strPage);
    void BrowsePage(int nEdit);

    CComboBox m_cmbSize;
    CComboBox m_cmbTextFace;
    CComboBox m_cmbDigitFace;
};
