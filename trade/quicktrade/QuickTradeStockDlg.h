// CQuickTradeStockDlg: the dialog of the stock quick-trade window (template
// 243).
#pragma once

#include "trade/quicktrade/QuickTradeBodyDlg.h"
#include "trade/quicktrade/QuickTradeStockWnd.h"

class CQuickTradeStockDlg : public CQuickTradeBodyDlg<CQuickTradeStockDlg, CQuickTradeStockWnd, CTradeBarSetting2> {
public:
    CQuickTradeStockDlg();
};
