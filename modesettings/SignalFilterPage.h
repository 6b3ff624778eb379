// Page 4 of the signal sheet: which alerts the pane lets through, by price
// and average volume a market (each set in its dialog), by exchange, and by
// membership of a symbol list.
#pragma once

#include "modesettings/ModePropertyPage.h"
#include "modesettings/SignalExchList.h"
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
    // On OK the dialog's rows go into the copy, and the page's check box and
    // its filter-set flag tell whether any row filters.
    void RunFilterDlg(CSignalFilterDlg& dlg, int nCheckID, int& bSet, int (CSignalModeData::*pGetFlag)(int) const);
    // The name of a symbol list by its type and id; type 0 is the default
    // list, empty when a look-up fails.
    static CString GetListName(int nType, const CString& strID);
    void UpdateExchCheck();

    CButton m_btnPrice;
    CButton m_btnVolume;
    CButton m_btnByExch;
    CButton m_btnSymbolList;
    CCheckListBox m_listExch;
    CEdit m_editListName;
    CButton m_btnPriceDlg;
    CButton m_btnVolumeDlg;
    CButton m_btnChooseList;
    CSignalExchList m_exchanges;
    CListID m_listID;
    int m_bPriceSet = 0;
    int m_bAvgVolSet = 0;
    BYTE m_byMarkets = 0;
};
