// Page 4 of the K-line sheet: the six sub-chart slots of each frequency.
// The first five each show a chosen indicator (a group, then an entry of
// the catalogue) with its parameters, symbol or choice; the sixth only
// whether it is shown. The page keeps a record per frequency while it is
// open, shows the one chosen in its frequency combo and writes every
// frequency's record back on save.
#pragma once

#include "modesettings/IndicatorParamRows.h"
#include "modesettings/KChartSheetPage.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/kit.h"

#include <array>
#include <map>

class CKChartIndicatorPage : public CKChartSheetPage {
public:
    // One frequency's slots as the page holds them.
    struct SubChartRecord {
        std::array<int, 6> shown = {};
        std::array<int, 5> group = {{-1, -1, -1, -1, -1}};
        std::array<int, 5> entry = {{-1, -1, -1, -1, -1}};
        std::array<int, 5> labelType = {{-1, -1, -1, -1, -1}};
        std::array<int, 15> values = {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
        std::array<int, 5> choice = {{1, 1, 1, 1, 1}};
        std::array<CString, 5> text;
    };

    CKChartIndicatorPage();

    // Group types 0 to 4 are catalogue groups 1000, 2000, 0, 100 and 200.
    static int GetGroupBase(int nGroupType);
    static int GetIndicatorID(int nGroupType, int nIndex);
    static int GetIndicatorGroupType(int nID);
    static int GetIndicatorIndex(int nID);

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    void OnOK() override {}
    void OnCancel() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

    // What the parameter rows change; parameter p is spin 1121 + p of slot p / 3.
    void SetParamLabel(int p, BOOL bShow, const CString& strText);
    void SetParamRange(int p, int nMin, int nMax);
    void SetParamValue(int p, int s, int nMin, int nMax, int nFallback);
    void ClearParamValue(int p);
    void ClearParamRows(int s, int nFirst);
    void ShowSymbolRow(int s, int nCmdShow);
    void HideSymbolRow(int s) { ShowSymbolRow(s, SW_HIDE); }
    void SetSymbolReadOnly(int s, BOOL bReadOnly);
    void FillSymbolEdit(int s, const CString& strText, int nIndicator);
    void ShowChoicePair(int s, BOOL bShow);
    void ShowChoice(int s);

    int GetShownFrequency() const { return m_nShownFreq; }
    int GetSelectedFrequency() const;
    SubChartRecord& GetRecord(int nFreq) { return m_records[nFreq]; }
    const CIndicatorParamRows& GetParamRows() const { return m_rows; }
    CMUSpinBox& GetParamSpin(int p) { return m_spins[static_cast<size_t>(p)]; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    void ResetRecords();
    void InitFrequencyCombo();
    void LoadRecords();
    void ShowRecord();
    void SelectFrequency(int nFreq);
    void FillGroupCombo(int s);
    void FillIndicatorCombo(int s, int nGroupType);
    void ShowIndicatorParams(int s);
    int GetSelectedIndicator(int s) const;
    void RunRow(int s, int nGroup, int nEntry);
    BOOL StoreControls(int nFreq);
    BOOL CheckSymbolSlots();
    BOOL ValidateSymbol(int s, BOOL bAllowEmpty);
    BOOL ResolveSymbol(int s, const CString& strInput);
    void LinkSecondMinimum(int s);
    int GetChoice(int s) const;
    void OnSelChangeFrequency();
    void OnApplyToAll();
    void OnPickSymbol(int s);
    void OnKillFocusSymbol(int s);

    std::array<CComboBox, 5> m_comboGroup;
    std::array<CComboBox, 5> m_comboIndicator;
    std::array<CMUSpinBox, 15> m_spins;
    std::array<int, 5> m_nGroupSize = {};
    CIndicatorParamRows m_rows;
    std::array<CMUIconButton, 5> m_btnPick;
    CToolTipCtrl m_toolTip;
    BOOL m_bBusy = FALSE;
    std::array<CString, 5> m_strSlotCode;
    std::array<int, 5> m_nSlotLabelType = {};
    CComboBox m_comboFreq;
    int m_nShownFreq = 18;
    std::map<int, SubChartRecord> m_records;
    // Spin values the exchange moves when no record is shown.
    std::array<int, 15> m_nUnbound = {};
};
