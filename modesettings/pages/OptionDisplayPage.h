// The option chain's second wizard page: the layout type, which sides and
// how the strikes show, the price sort, the field set, the quote band and
// the arbitrage columns, the automatic cycling and the fonts. Showing both
// sides in one table (show type 4) leaves no other choice open.
#pragma once

#include "modesettings/pages/ModeFontControls.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muUI/MUSpinBox.h"

class COptionModeData;

namespace wizpages {

class COptionDisplayPage : public CWizardSettingsPage {
public:
    COptionDisplayPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override { return UpdateData(TRUE); }
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    COptionModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnTypeButton();
    afx_msg void OnShowTypeButton();
    afx_msg void OnPriceSortButton();
    afx_msg void OnFieldTypeButton();
    afx_msg void OnShowQuote();
    afx_msg void OnShowArbitrage();
    afx_msg void OnCycle();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateShowTypeRules();

    CMUSpinBox m_spinCycle;
    CModeFontControls m_fonts;
    int m_nType = 0;
    int m_nShowType = 0;
    int m_nPriceSortType = 0;
    int m_nFieldType = 0;
    int m_bShowQuote = 0;
    int m_bShowArbitrage = 0;
    int m_bCycle = 0;
    int m_nCycleSec = 3;
};

} // namespace wizpages
