// The option chain's first wizard page: the option market, its underlying
// and the series, in three combos over the quote hub's option table. Only
// the markets of exchanges the login is entitled to are offered.
#pragma once

#include "modesettings/wizard/WizardSettingsPage.h"
#include "platform/mfc/ComboBox.h"

class COptionModeData;

namespace wizpages {

class COptionSymbolPage : public CWizardSettingsPage {
public:
    COptionSymbolPage();

    BOOL OnInitDialog() override;
    void StoreData() override;
    void LoadData() override;
    BOOL ReadModeData(CModeData* pModeData) override;
    void WriteModeData(CModeData* pModeData) override;
    // The wizard's option settings; NULL outside the wizard.
    COptionModeData* GetSheetModeData() const;
    // Drops, from the last, each market whose name is no entitled exchange's;
    // all of them when the login's rights cannot be read.
    static void FilterEntitledMarkets(CStringArray& names, CStringArray& codes);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnMarketChange();
    afx_msg void OnUnderlyingChange();
    afx_msg void OnSeriesChange();
    DECLARE_MESSAGE_MAP()

private:
    // Each fills its combo and gives the entry that matches the record the
    // page started from, else 0.
    int FillMarketCombo();
    int FillUnderlyingCombo();
    int FillSeriesCombo();
    void SetSymbolFromSeries(int nIndex);
    void StoreSymbolGroup();
    // The started-from record's field N; empty when it has none.
    CString CurInfo(int n) const;

    CComboBox m_cbMarket;
    CComboBox m_cbUnderlying;
    CComboBox m_cbSeries;
    CStringArray m_arCurInfo;
    CStringArray m_arMarketCodes;
    CStringArray m_arUnderlyings;
    CStringArray m_arSeriesIDs;
    CString m_strSymbolID;
};

} // namespace wizpages
