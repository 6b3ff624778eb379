// CTradeSettingDlg: the trade settings sheet. It edits the settings object
// it is given in place; its owner keeps or drops that object by OK or
// Cancel. Page flags choose the pages; Alt and a page's letter selects it.
#pragma once

#include "outside/muTrade/TradePriceSetting.h"
#include "platform/mfc.h"
#include "platform/mfc/Button.h"
#include "platform/mfc/PropertySheet.h"
#include "trade/settings/TradeAftDefSettingTab.h"
#include "trade/settings/TradeAfterSettingTab.h"
#include "trade/settings/TradeBarSettingTab.h"
#include "trade/settings/TradeBarSyncSettingTab.h"
#include "trade/settings/TradeSettingTab.h"
#include "trade/settings/TradeToBarSettingTab.h"
#include "trade/settings/TradeToBarSettingTab2.h"

#define TRADESETTING_CAPTION 62650
// The page the main window opens with: the default values and the stock bar.
#define TRADESETTING_MAIN_PAGES 0x60

class CTradeSettingDlg : public CPropertySheet {
    DECLARE_DYNAMIC(CTradeSettingDlg)
public:
    // Flags 0: the first five pages.
    CTradeSettingDlg(LPCTSTR lpszCaption, CWnd* pParent, int nPageFlags, UINT iSelectPage);

    void SetTradePriceSetting(CTradePriceSetting* pSetting) { m_pSetting = pSetting; }
    CTradePriceSetting* GetTradePriceSetting() const { return m_pSetting; }
    BOOL IsPagePresent(int nIndex) const;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnSelectPage(UINT nID);
    afx_msg void OnRestoreDefaults();
    DECLARE_MESSAGE_MAP()

private:
    static const int kPageCount = 7;
    CTradeSettingTabBase* PageAt(int nIndex);
    // Init puts every trade setting back; the safety limits and the safety
    // switch of the clear types survive it.
    void ResetTradeSetting();

    CTradeSettingTab m_settingTab;
    CTradeBarSettingTab m_barTab;
    CTradeToBarSettingTab m_toBarTab;
    CTradeAfterSettingTab m_afterTab;
    CTradeBarSyncSettingTab m_barSyncTab;
    CTradeAftDefSettingTab m_aftDefTab;
    CTradeToBarSettingTab2 m_toBarTab2;
    CButton m_selectButtons[6];
    int m_pagePresent[kPageCount] = {};
    CTradePriceSetting* m_pSetting = NULL;
};
