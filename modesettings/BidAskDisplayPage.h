// Page 1 of the bid/ask sheet: the market, chart and table shown, the chart
// type and frequency, rotation, line width, fonts, the table's twelve
// columns, the data mode and limit, and the statistics flags. The market,
// the show boxes, the chart type, frequency and font size are stored as
// they change; the rest when the page is applied.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/mfc/ComboBox.h"

#include <array>
#include <vector>

class CBidAskModeData;

class CBidAskDisplayPage : public CModePropertyPage {
public:
    CBidAskDisplayPage();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    CBidAskModeData* GetBidAskModeData() const;
    void FillMarkets(const CString& strID);
    void OnShowChartOrTable();
    void EnableTable(BOOL bEnable);
    // The market's own flag boxes: 1285 for TSE.TW, 1286 for OTC.TW.
    void ShowMarketFlags();
    void TakeFlagsFromBoxes();
    BOOL IsFlagModeOn() const;

    CComboBox m_comboMarket;
    CComboBox m_comboType;
    CComboBox m_comboLineWidth;
    CComboBox m_comboSize;
    CComboBox m_comboText;
    CComboBox m_comboDigit;
    CMUSpinBox m_spinCycle;
    // The symbols of each market entry, joined with commas.
    std::vector<CString> m_marketSymbols;
    int m_nCycleTime = 5;
    std::array<int, 12> m_columns = {};
    int m_nDataMode = 1;
    int m_nUpDownLimit = 1;
    int m_nDataType = 0;
    std::array<int, 6> m_flags = {};
};
