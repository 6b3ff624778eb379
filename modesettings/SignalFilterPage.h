// Page 4 of the signal sheet: which alerts the pane lets through, by price
// and average volume a market (each set in its dialog), by exchange, and by
// membership of a symbol list.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "outside/muSymbol/ListID.h"
#include "platform/core/UIntArray.h"
#include "platform/mfc/CheckListBox.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/Edit.h"

#include <array>

class CSignalFilterDlg;
class CSignalModeData;

class CSignalFilterPage : public CModePropertyPage {
public:
    CSignalFilterPage();

    CSignalModeData* GetSheetData() const;
    // The markets of the catalogue's group names (SIGNAL_MARKET_ flags).
    static BYTE GetCatalogueMarkets();

    BOOL OnInitDialog() override;
    void LoadData() override;
    BOOL SaveData() override;
    BOOL OnApply() override { return SaveData(); }
    void OnOK() override {}

    void OnPriceFilter();
    void OnVolumeFilter();
    void OnChooseList();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

private:
    // The six flags of the working copy named by exchange entries.
    enum { ENTRY_TSE, ENTRY_OTC, ENTRY_HKSTOCK, ENTRY_HKFUTOPT, ENTRY_SHSHANGHAI, ENTRY_SHSHENZHEN, ENTRY_COUNT };

    // On OK the dialog's rows go into the copy, and the page's check box and
    // its filter-set flag tell whether any row filters.
    void RunFilterDlg(CSignalFilterDlg& dlg, int nCheckID, int& bSet, int (CSignalModeData::*pGetFlag)(int) const);
    void FillExchanges(CSignalModeData* pData);
    void ShowListName(int nType, const CString& strID);
    void UpdateExchCheck();
    BOOL IsEntryTicked(int nEntry);

    CButton m_btnPrice;
    CButton m_btnVolume;
    CButton m_btnByExch;
    CButton m_btnSymbolList;
    CCheckListBox m_listExch;
    CEdit m_editListName;
    CButton m_btnPriceDlg;
    CButton m_btnVolumeDlg;
    CButton m_btnChooseList;
    CListID m_listID;
    CUIntArray m_exchIDs;
    std::array<int, ENTRY_COUNT> m_entries;
    int m_bPriceSet = 0;
    int m_bAvgVolSet = 0;
    BYTE m_byMarkets = 0;
};
