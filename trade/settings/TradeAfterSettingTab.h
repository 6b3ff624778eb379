// CTradeAfterSettingTab: what the order entry does after a send, per
// product kind, as bits of its clear type. The default-values page runs it
// as a dialog of its own over the values it hands in; inside the sheet it
// shows them all unchecked and writes nothing. Closing the dialog by Cancel
// or Esc keeps the edits.
#pragma once

#include "trade/settings/TradeSettingTabBase.h"

#include <map>

class CTradeAfterSettingTab : public CTradeSettingTabBase {
    DECLARE_DYNCREATE(CTradeAfterSettingTab)
public:
    CTradeAfterSettingTab();
    void LoadSetting() override;

    void SetClearType(int nProduct, int nValue, BOOL bClearFirst);
    // -1 for a kind never set; a value from here always has bit 0x0002.
    int GetClearType(int nProduct) const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnProductChange();
    afx_msg void OnAllActions();
    afx_msg void OnDetail(UINT nID);
    afx_msg void OnPreset();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsStandalone() const;
    void ShowChecks();
    void UpdateEnabling();
    void UpdateCaption();
    void StoreClearType();

    CComboBox m_cmbProduct;
    std::map<int, int> m_clearTypes;
};
