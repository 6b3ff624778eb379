// Page 3 of the K-line sheet: the overlays of the main chart, frequency by
// frequency: six averages with their periods, calculation types and price
// bases, the Alligator, the MA channel, the Bollinger band, the SAR and the
// CDP lines. The page keeps a record per frequency while it is open and
// writes every frequency's record on OK.
#pragma once

#include "modesettings/KChartSheetPage.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/kit.h"

#include <array>
#include <map>

class CKChartOverlayPage : public CKChartSheetPage {
public:
    CKChartOverlayPage();

    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    // The frequency whose record the controls hold.
    int GetShownFrequency() const { return m_nShownFreq; }
    // The SAR start below its maximum as the spins show them, or the SAR off.
    BOOL CheckSARLimits() const;
    // The shown frequency's record over every other frequency's.
    BOOL ApplyToAllFrequencies();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    struct Record {
        std::array<int, 6> nPeriod = {{-1, -1, -1, -1, -1, -1}};
        std::array<int, 6> bShown = {};
        std::array<int, 6> nCalc = {};
        std::array<int, 6> nBasis = {};
        // The channel's four values, the band's four and the SAR's three.
        std::array<int, 11> nValue = {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
        int bAlligator = 0;
        int bChannel = 0;
        int bBBand = 0;
        int bSAR = 0;
        int bCDP = 0;
    };

    void LoadRecords();
    void ShowRecord();
    void StoreControls(int nFreq);
    void SelectFrequency(int nFreq);
    int GetSelectedFrequency() const;
    void OnFrequencyChange();

    std::array<CMUSpinBox, 6> m_spinMA;
    std::array<int, 6> m_nMA = {{5, 10, 20, 30, 60, 240}};
    std::array<CMUSpinBox, 11> m_spinValue;
    std::array<int, 11> m_nValue = {};
    std::array<CComboBox, 6> m_comboCalc;
    std::array<CComboBox, 6> m_comboBasis;
    CComboBox m_comboFreq;
    int m_nShownFreq = 18;
    std::map<int, Record> m_records;
};
