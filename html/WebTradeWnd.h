// The trade pane's web trade window: the active brokerage service's page
// for the user, and its trade page for one order, signed with the user's
// launch values. It shows the trade page again when the account data
// changes (0x563) while the server connection is up.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "platform/mfc.h"

class COrder;

#define WEBTRADE_PAGE_ID 11050
#define WEBTRADE_WM_ACCOUNT_CHANGED 0x563

class CWebTradeWnd : public CWnd {
public:
    CWebTradeWnd();
    ~CWebTradeWnd() override;

    // The service's "Logout" page, or string 47431 without one.
    void ShowHome();
    void Refresh() { ShowHome(); }
    void ShowTradePage();
    void ShowOrder(COrder* pOrder);

    // The service's "TradeBar" address; FALSE without one.
    static BOOL GetTradeBaseUrl(CString& strUrl);
    // "?a=..&b=..&c=..&d=..&e=..": the login name, launch value b and the
    // signed request over them and the securities account in view (c seals
    // the account and the launch token), each URL-encoded.
    static void AppendUserParams(CString& strUrl);
    // "&f=<code>&g=B|S&h=0&i=<price, 2 decimals>".
    static void AppendOrderParams(CString& strUrl, const COrder& order);

    CHtmlMessageWnd& GetPageWnd() { return m_wndPage; }

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnAccountChanged(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    CHtmlMessageWnd m_wndPage;
};
