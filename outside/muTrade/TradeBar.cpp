#include "outside/muTrade/TradeBar.h"

BOOL CTradeBar::ChangeTrade(int nTradeType, LPCTSTR lpszTSID)
{
    if (nTradeType < 0 || nTradeType > MUT_TRADE_TYPE_MAX)
        return FALSE;
    m_nTradeType = nTradeType;
    if (lpszTSID != NULL) {
        m_strTSID = lpszTSID;
        m_dlg.SetTSID(lpszTSID);
    }
    return TRUE;
}
