// CTradeBarCtxBase: a trade bar's order page: the service it trades for,
// whether that service is logged in, the account kinds it last took from the
// service and the order it was last filled with. Its window is a child
// dialog of the bar, made from the page's template.
#pragma once

#include "outside/muTrade/Order.h"
#include "platform/mfc.h"

// What a page sends the view that holds its bar (0x537): wParam
// MUT_TRADECMD_SEND or MUT_TRADECMD_ADD, lParam the page's COrder, which
// the page keeps.
#define MUT_WM_TRADECMD 0x537
#define MUT_TRADECMD_SEND (-1)
#define MUT_TRADECMD_ADD (-2)

class CTradeBarCtxBase : public CDialog {
    DECLARE_DYNAMIC(CTradeBarCtxBase)
public:
    explicit CTradeBarCtxBase(UINT nIDTemplate = 0) : m_nIDTemplate(nIDTemplate) {}

    void SetTSID(LPCTSTR lpszTSID) { m_strTSID = lpszTSID != NULL ? lpszTSID : ""; }
    const CString& GetTSID() const { return m_strTSID; }

    // The page's window as a child of pParent; TRUE when it has one (a
    // page without template has none).
    BOOL CreatePage(CWnd* pParent);
    UINT GetTemplateID() const { return m_nIDTemplate; }

    // The page takes its service's logged-in accounts again; FALSE without a
    // service.
    virtual BOOL SyncAccount();
    int GetAccountSupport() const { return m_nAccountSupport; }
    int GetSyncCount() const { return m_nSyncCount; }

    // nState 1: the service logged in, 0: out. Another service's state is
    // not the page's.
    virtual void OnServiceState(LPCTSTR lpszTSID, int nState, int nArg);
    BOOL IsLoggedIn() const { return m_bLoggedIn; }

    // Fills the page's fields from the order; nothing is sent.
    virtual BOOL LoadOrder(const COrder& order);
    // NULL before an order is loaded.
    const COrder* GetLoadedOrder() const { return m_bLoaded ? &m_order : NULL; }

    // The mode of the bar the page shows in (2 and 3 take market orders).
    virtual int GetWndMode() const { return m_nWndMode; }
    // Mode 1 is a basket's: the page's order goes into the basket.
    virtual void SetWndMode(int nMode) { m_nWndMode = nMode; }
    // The deal type (ZK_DEAL) of the orders the page makes.
    virtual int GetDealType() const { return 0; }

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    COrder m_order;
    BOOL m_bLoaded = FALSE;

private:
    UINT m_nIDTemplate;
    CString m_strTSID;
    int m_nAccountSupport = 0;
    int m_nSyncCount = 0;
    BOOL m_bLoggedIn = FALSE;
    int m_nWndMode = 0;
};
