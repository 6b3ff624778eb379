// CQTSettingDlg: the quick-trade settings sheet of the third quick-trade
// window: volume presets and clicks, the ladder's columns, its colours and
// the size of the window's parts. It edits the caller's copy of a settings
// record, which the caller applies only after IDOK; pages never opened keep
// the record's values.
#pragma once

#include "platform/mfc.h"
#include "platform/mfc/PropertySheet.h"
#include "trade/quicktrade/QTColorPage.h"
#include "trade/quicktrade/QTColumnPage.h"
#include "trade/quicktrade/QTOrderPage.h"
#include "trade/quicktrade/TradeBarSetting.h"

#define QTSETTING_CAPTION 59700

class CQTSettingDlg : public CPropertySheet {
    DECLARE_DYNAMIC(CQTSettingDlg)
public:
    CQTSettingDlg(LPCTSTR pszCaption, CWnd* pParent = NULL, UINT nSelectPage = 0);

    void SetSetting(CQTSettingNew* pSet) { m_pSetting = pSet; }
    CQTSettingNew* GetSetting() const { return m_pSetting; }
    CQTOrderPage* GetOrderPage() { return &m_pageOrder; }

    BOOL OnInitDialog() override;

private:
    CQTOrderPage m_pageOrder;
    CQTColumnPage m_pageColumns;
    CQTColorPage m_pageColors;
    CQTSettingNew* m_pSetting = NULL;
};
