// CTradeBar: the trade view's bar of trade kinds: which kind's order page
// is shown, and for which trade service.
#pragma once

#include "outside/muTrade/TradeBarCtxBase.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

// Trade kinds of the bar (TRADE_TYPE).
#define MUT_TRADE_TYPE_MAX 7

class CTradeBar {
public:
    // FALSE, changing nothing, for a kind outside 0 to MUT_TRADE_TYPE_MAX;
    // NULL keeps the service.
    BOOL ChangeTrade(int nTradeType, LPCTSTR lpszTSID = NULL);
    int GetTradeType() const { return m_nTradeType; }
    const CString& GetTSID() const { return m_strTSID; }
    // The order page of the bar's trade type, for the bar's service.
    CTradeBarCtxBase* GetActiveTradeDlg() { return &m_dlg; }

private:
    int m_nTradeType = 0;
    CString m_strTSID;
    CTradeBarCtxBase m_dlg;
};
