// CTradeBarCtxBase: a trade bar's order page: the service it trades for,
// whether that service is logged in, the account kinds it last took from the
// service and the order it was last filled with.
#pragma once

#include "outside/muTrade/Order.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

class CTradeBarCtxBase {
public:
    virtual ~CTradeBarCtxBase() = default;

    void SetTSID(LPCTSTR lpszTSID) { m_strTSID = lpszTSID != NULL ? lpszTSID : ""; }
    const CString& GetTSID() const { return m_strTSID; }

    // The page takes its service's logged-in accounts again; FALSE without a
    // service.
    BOOL SyncAccount();
    int GetAccountSupport() const { return m_nAccountSupport; }
    int GetSyncCount() const { return m_nSyncCount; }

    // nState 1: the service logged in, 0: out. Another service's state is
    // not the page's.
    void OnServiceState(LPCTSTR lpszTSID, int nState, int nArg);
    BOOL IsLoggedIn() const { return m_bLoggedIn; }

    // Fills the page's fields from the order; nothing is sent.
    BOOL LoadOrder(const COrder& order);
    // NULL before an order is loaded.
    const COrder* GetLoadedOrder() const { return m_bLoaded ? &m_order : NULL; }

    // The mode of the bar the page shows in (2 and 3 take market orders).
    virtual int GetWndMode() const { return m_nWndMode; }
    void SetWndMode(int nMode) { m_nWndMode = nMode; }

private:
    CString m_strTSID;
    int m_nAccountSupport = 0;
    int m_nSyncCount = 0;
    BOOL m_bLoggedIn = FALSE;
    COrder m_order;
    BOOL m_bLoaded = FALSE;
    int m_nWndMode = 0;
};
