// CQuickTradeDlg: the dialog of the futures and options quick-trade window
// (template 240).
#pragma once

#include "trade/quicktrade/QuickTradeBodyDlg.h"
#include "trade/quicktrade/QuickTradeWnd.h"

class CQuickTradeDlg : public CQuickTradeBodyDlg<CQuickTradeDlg, CQuickTradeWnd, CTradeBarSetting> {
public:
    CQuickTradeDlg();
};
