// CMiniWebDlg (template 11052): the quote pane's page of one of the active
// service's web pages, the order query page (kind 3) or the fill page (kind
// 4), signed in with the user's name and launch values; the service's
// "Logout" page while logged out. It loads again on each connection notice
// and each account-data notice.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "platform/kit/XTResizeDialog.h"
#include "trade/workspace/ParentKeyForwarder.h"

#define MINIWEB_TEMPLATE_ID 11052
#define MINIWEB_HTML_ID 6938
#define MINIWEB_KIND_QUERY 3
#define MINIWEB_KIND_MATCH 4
#define MINIWEB_WM_CONN_NOTICE 0x46E
#define MINIWEB_WM_ACCOUNT_CHANGED 0x563

class CMiniWebDlg : public CXTResizeDialog {
public:
    explicit CMiniWebDlg(int nPageKind, CWnd* pParent = nullptr);

    BOOL Create(CWnd* pParent);
    // Logged in, the page of the dialog's kind with the signed parameters;
    // out, the "Logout" page as it is; string 47431 for a service without
    // information. A service without the page leaves the current one.
    void ShowServicePage(CString strTSID, BOOL bLoggedIn);
    // The signed address of the page: "?a=..&b=..&c=..&d=..&e=.." then
    // "&item=1" (orders) or "&item=2" (fills).
    static CString BuildPageAddress(const CString& strPage, int nPageKind);

    int GetPageKind() const { return m_nPageKind; }
    CHtmlMessageWnd& GetHtmlWnd() { return m_wndHtml; }
    // The address navigated last; empty before any.
    const CString& GetShownAddress() const { return m_strShown; }

protected:
    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void OnOK() override {}
    void OnCancel() override {}
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    LRESULT OnConnectionNotice(LPARAM lParam);
    void Navigate(const CString& strAddress);

    CHtmlMessageWnd m_wndHtml;
    int m_nPageKind;
    CParentKeyForwarder m_forwarder;
    CString m_strShown;
};

// The quote pane's name for its web page of layouts 6 and 7.
using CModeViewHtmlDlg = CMiniWebDlg;
