// The main chart's overlays as the settings pages edit them: a record per
// frequency of six averages with their periods, calculation types and price
// bases, the Alligator, the MA channel, the Bollinger band, the SAR and the
// CDP lines; the controls show one frequency's record at a time, and the
// records are written into the settings' main-chart blocks at once.
#pragma once

#include "outside/muUI/MUSpinBox.h"
#include "platform/kit.h"

#include <array>
#include <map>

class CKChartModeData;

class CKChartOverlayEditor {
public:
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

    explicit CKChartOverlayEditor(CDialog* pPage) : m_pPage(pPage) {}

    // The controls and their values, the values checked for the shown rows.
    void Exchange(CDataExchange* pDX);
    // Every frequency's record from its main-chart block; a stored value out
    // of its limits becomes its default.
    void Load(const CKChartModeData& data);
    // Every frequency type but 1, which shows as 2.
    void FillFrequencies();
    void SelectFrequency(int nFreq);
    int GetSelectedFrequency() const;
    int GetShownFrequency() const { return m_nShownFreq; }
    // The selected frequency's record into the controls, which it then holds.
    void Show();
    void Store(int nFreq);
    // The newly selected frequency shown; values out of range keep the one
    // they were typed for selected.
    void OnFrequencyChange();
    // The shown frequency's record over every frequency type's.
    BOOL ApplyToAll();
    // The SAR start below its maximum as the spins show them, or the SAR off.
    BOOL CheckSAR() const;
    // Every record into its frequency's block, when the block exists.
    void Write(CKChartModeData& data) const;
    const Record& GetRecord(int nFreq) { return m_records[nFreq]; }

private:
    BOOL IsChecked(int nID) const;

    CDialog* m_pPage;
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
