// The signal pane's filter wizard page: the exchanges it lets through, a
// lowest price and a lowest average volume a market, each row offered only
// for the markets of the user's groups, and the symbol list to follow.
#pragma once

#include "modesettings/SignalExchList.h"
#include "modesettings/wizard/WizardSettingsPage.h"
#include "outside/muSymbol/ListID.h"
#include "outside/muUI/MUSpinBox.h"
#include "panes/signal/SignalModeData.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Static.h"

#include <array>

namespace wizpages {

class CSignalFilterPage : public CWizardSettingsPage {
public:
    CSignalFilterPage();

    BOOL OnInitDialog() override;
    BOOL SaveData() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    CSignalModeData* GetSheetModeData() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    static constexpr int ROWS = CSignalModeData::SLOT_COUNT;
    // One kind of row: the boxes, spins and labels from their first ids,
    // the range, and each row's flag and value.
    struct CFilterRows {
        CFilterRows(int nCheck, int nSpin, int nLabel, int nLow, int nHigh, int nDP)
            : nFirstCheck(nCheck), nFirstSpin(nSpin), nFirstLabel(nLabel), nMin(nLow), nMax(nHigh), nDecimals(nDP)
        {
        }
        int nFirstCheck;
        int nFirstSpin;
        int nFirstLabel;
        int nMin;
        int nMax;
        int nDecimals;
        std::array<CButton, ROWS> checks;
        std::array<CMUSpinBox, ROWS> spins;
        std::array<CStatic, ROWS> labels;
        std::array<int, ROWS> on = {};
        std::array<int, ROWS> values = {};
    };

    void ExchangeRows(CDataExchange* pDX, CFilterRows& rows);
    void RefreshRows(CFilterRows& rows);
    BOOL OnRowCheck(CFilterRows& rows, int nID);
    void ShowSymbolList();
    void ShowListName();
    void OnChooseList();
    void StoreFilters(CSignalModeData* pData);

    CCheckListBox m_lbExch;
    CSignalExchList m_exchanges;
    CListID m_ListID;
    CFilterRows m_price;
    CFilterRows m_volume;
    int m_bFilterByExch = 0;
    int m_bUseList = 0;
    BYTE m_nMarkets = 0;
};

} // namespace wizpages
