// Second page of the system parameter sheet: keyboard, page saving, recent
// symbols, the home page, tabs and docking, warnings, grid lines, update
// highlighting and simulated quotes.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/ComboBox.h"
#include "platform/mfc/PropertyPage.h"

#define SYSPARMTAB2_IDD 220

class CSysparmTab2 : public CPropertyPage {
    DECLARE_DYNCREATE(CSysparmTab2)
public:
    CSysparmTab2();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    BOOL OnApply() override;

    afx_msg void OnSlotChange();
    afx_msg void OnHomeType(UINT nID);
    afx_msg void OnTakeActivePage();
    afx_msg void OnClearRecentSymbols();
    afx_msg void OnHelpButton();
    DECLARE_MESSAGE_MAP()

private:
    void ShowSlot(int nSlot);
    int SelectedSlot() const;

    CComboBox m_cmbSlot;
    CComboBox m_cmbWarning;
    CComboBox m_cmbGridLines;
    CComboBox m_cmbUpdateColor;
    // One home-page slot: its type and "title@address".
    CUIntArray m_arrHomeTypes;
    CStringArray m_arrHomeEntries;
};
