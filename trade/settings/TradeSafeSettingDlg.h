// CTradeSafeSettingDlg: the trade safety limits sheet. It edits the
// settings object it is given in place; its owner keeps or drops that
// object by OK or Cancel. A restore button at the tab strip's right puts the
// safety limits back to none.
#pragma once

#include "outside/muTrade/TradePriceSetting.h"
#include "outside/muUI/MUIconButton.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/PropertySheet.h"
#include "trade/settings/TradeSafeHKTab.h"
#include "trade/settings/TradeSafeShareTab.h"
#include "trade/settings/TradeSafeStockOrderTab.h"
#include "trade/settings/TradeSafeStockTab.h"
#include "trade/settings/TradeSafeTFXTab.h"

// The sheet's own title: the trade settings sheet has the other.
#define TRADESAFESETTING_CAPTION 62659

class CTradeSafeSettingDlg : public CPropertySheet {
    DECLARE_DYNAMIC(CTradeSafeSettingDlg)
public:
    // Flags 0: all five pages.
    CTradeSafeSettingDlg(LPCTSTR lpszCaption, CWnd* pParent, int nPageFlags, UINT iSelectPage);

    void SetTradePriceSetting(CTradePriceSetting* pSetting) { m_pSetting = pSetting; }
    CTradePriceSetting* GetTradePriceSetting() const { return m_pSetting; }

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSelectPage(UINT nID);
    afx_msg void OnRestoreDefaults();
    DECLARE_MESSAGE_MAP()

private:
    void PlaceRestoreButton();
    void ResetSafeSetting();

    CTradeSafeStockTab m_stockTab;
    CTradeSafeTFXTab m_tfxTab;
    CTradeSafeHKTab m_hkTab;
    CTradeSafeShareTab m_shareTab;
    CTradeSafeStockOrderTab m_stockOrderTab;
    CButton m_selectButtons[2];
    CString m_strRestore;
    CMUIconButton m_btnRestore;
    CTradePriceSetting* m_pSetting = NULL;
};
