// Page 1 of the option sheet: the product whose chain the pane shows, chosen
// by exchange, group and product; the chain's type, display type, price
// sort and field type, the quote and futures arbitrage rows, cycling and
// the fonts. The choices are stored as they change; the product, cycle
// seconds and faces when the page is applied.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc/ComboBox.h"

class COptionModeData;

class COptionDisplayPage : public CModePropertyPage {
public:
    COptionDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    // FALSE without a product of the table chosen.
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    COptionModeData* GetOptionModeData() const;
    void FillExchanges();
    void FillGroups();
    void FillProducts();
    void UpdateSymbolGroupInfo();
    // Display type 4 has no type, sort, field or row choice; the arbitrage
    // rows need type 1.
    void EnableByShowType();
    void CheckOneOf(std::initializer_list<int> ids, int nChecked);

    CComboBox m_comboExchange;
    CComboBox m_comboGroup;
    CComboBox m_comboProduct;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CMUSpinBox m_spinCycle;
    // The chosen product's row of the option table, empty when none.
    CStringArray m_record;
    CStringArray m_exchangeIDs;
    CStringArray m_groups;
    CStringArray m_productSymbols;
    int m_nCycleSec = 3;
};
