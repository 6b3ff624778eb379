#include "trade/TradeServiceStatusDlg.h"

CTradeServiceStatusDlg::CTradeServiceStatusDlg(CWnd* pParent) : CDialog(IDD_TRADE_SERVICE_STATUS, pParent) {}
