// The trade-service status dialog of the broker edition's start-up.
#pragma once

#include "platform/mfc.h"

#define IDD_TRADE_SERVICE_STATUS 231

class CTradeServiceStatusDlg : public CDialog {
public:
    explicit CTradeServiceStatusDlg(CWnd* pParent = NULL);
};
