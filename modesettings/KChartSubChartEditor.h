// The six sub-chart slots of every frequency as the K-line settings pages
// edit them, the sheet's and the wizard's alike. The first five each show a
// chosen indicator (a group, then an entry of the catalogue) with its
// parameters, symbol or list entry, or the choice of indicator 1030; the
// sixth only whether it is shown. A record per frequency is kept while the
// page is open, the one chosen in the frequency combo is shown, and every
// frequency's record is written back on save.
#pragma once

#include "modesettings/IndicatorParamRows.h"
#include "outside/muUI/MUIconButton.h"
#include "outside/muUI/MUSpinBox.h"
#include "platform/kit.h"

#include <array>
#include <map>

class CKChartModeData;

// What the page holding the slots gives them.
class IKChartSubChartHost {
public:
    // The settings copy the page edits; NULL outside its sheet.
    virtual CKChartModeData* GetSubChartData() const = 0;
    // A frequency's record has just been put into the controls.
    virtual void OnSubChartShown() = 0;

protected:
    ~IKChartSubChartHost() = default;
};

class CKChartSubChartEditor {
public:
    // One frequency's slots as the page holds them.
    struct Record {
        std::array<int, 6> shown = {};
        std::array<int, 5> group = {{-1, -1, -1, -1, -1}};
        std::array<int, 5> entry = {{-1, -1, -1, -1, -1}};
        std::array<int, 5> labelType = {{-1, -1, -1, -1, -1}};
        std::array<int, 15> values = {{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}};
        std::array<int, 5> choice = {{1, 1, 1, 1, 1}};
        std::array<CString, 5> text;
    };

    CKChartSubChartEditor(CDialog* pPage, IKChartSubChartHost* pHost) : m_pPage(pPage), m_pHost(pHost) {}

    // Group types 0 to 4 are catalogue groups 1000, 2000, 0, 100 and 200.
    static int GetGroupBase(int nGroupType);
    static int GetIndicatorID(int nGroupType, int nIndex);
    static int GetIndicatorGroupType(int nID);
    static int GetIndicatorIndex(int nID);

    // The controls, their values, and the limits of the shown slots.
    void Exchange(CDataExchange* pDX);
    // The choice pairs hidden, the rows and the pick buttons' tips; FALSE
    // when the rows could not be made.
    BOOL Init();
    // Every frequency's record from the settings, the frequency combo
    // without type 1 (shown as 2), and the selected record shown.
    void Load();
    // The settings' frequency selected and its record shown.
    void Activate();
    // The selected frequency's record from the controls, then every record
    // into the settings; FALSE, the page kept, when a value or a symbol is
    // refused or no sub-chart is left without a main chart.
    BOOL Leave();
    BOOL Save();
    // The page's commands and Enter in a symbol edit; TRUE when handled.
    BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    BOOL PreTranslateMessage(MSG* pMsg);
    // While set, a symbol edit losing the focus starts no check.
    void SetBusy(BOOL bBusy) { m_bBusy = bBusy; }

    // What the parameter rows change; parameter p is spin 1121 + p of slot p / 3.
    CKChartModeData* GetKChartModeData() const { return m_pHost->GetSubChartData(); }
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

    // The slot's symbol from the input (empty: the search), shown as its title.
    BOOL ResolveSymbol(int s, const CString& strInput);
    // A shown slot's symbol edit resolved; an empty edit passes with bAllowEmpty.
    BOOL ValidateSymbol(int s, BOOL bAllowEmpty);
    // The list entry or symbol of the slot picked by the indicator's search.
    void OnPickSymbol(int s);

    int GetShownFrequency() const { return m_nShownFreq; }
    int GetSelectedFrequency() const;
    Record& GetRecord(int nFreq) { return m_records[nFreq]; }
    const CIndicatorParamRows& GetParamRows() const { return m_rows; }
    CMUSpinBox& GetParamSpin(int p) { return m_spins[static_cast<size_t>(p)]; }
    const CString& GetSlotCode(int s) const { return m_strSlotCode[static_cast<size_t>(s)]; }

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
    void LinkSecondMinimum(int s);
    int GetChoice(int s) const;
    void OnSelChangeFrequency();
    void OnApplyToAll();
    void OnKillFocusSymbol(int s);
    BOOL IsChecked(int nID) const;
    void SetCheck(int nID, BOOL bOn);
    void ShowItem(int nID, BOOL bShow);

    CDialog* m_pPage;
    IKChartSubChartHost* m_pHost;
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
    std::map<int, Record> m_records;
    // Spin values the exchange moves when no record is shown.
    std::array<int, 15> m_nUnbound = {};
};
