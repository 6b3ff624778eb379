// CFutOptPageView: the futures account views that show a page the service
// writes (an HTML window below the title) in place of rows: the page of
// the account it was asked for only, laid out from the form's placeholder
// to the footer. While the view is the trade view's shown tab it asks
// again at the interval the service sets for the view, once something
// changed: a quote of a symbol of the service's futures lists, a trade
// notice of its accounts, a new login-server list, another futures view's
// query. Without an interval it never asks by itself.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "trade/viewbase/ViewTitleBase.h"

#define FUTOPTPAGE_TOP_ID 669
#define FUTOPTPAGE_WND_ID 6934
#define FUTOPTPAGE_TIMER 9238

class CFutOptPageView : public CViewTitleBase {
    DECLARE_DYNAMIC(CFutOptPageView)
public:
    ~CFutOptPageView() override;

    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL RestoreLastAccount() override { return FALSE; }
    void EnableControls(BOOL bEnable) override;
    BOOL UpdateLayout() override;
    LRESULT PaintBuffered() override;

    // The held page, for the account it was asked for only.
    virtual BOOL ShowAnswer() = 0;
    // The query of the chosen account, when the query button may run.
    void QueryIfReady();
    // The page as HTML: a text without markup shown as it was written.
    static CString PageHtml(const CString& strText);

    CHtmlMessageWnd& GetPageWnd() { return m_wndPage; }
    BOOL IsChanged() const { return m_bChanged; }
    const CString& GetShownPage() const { return m_strShown; }

protected:
    explicit CFutOptPageView(UINT nIDTemplate);

    virtual void ReleaseAnswer() = 0;
    // The service's futures lists read again.
    void LoadSymbolLists();
    // The account the held page was asked for is the one chosen.
    BOOL IsRequestedAccountShown() const;
    // The page's text shown as HTML.
    void ShowPage(const CString& strText);
    void EmptyPage();

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

    CString m_strRequestedAccount;

private:
    BOOL IsShownTab() const;

    CHtmlMessageWnd m_wndPage;
    CString m_strShown;
    BOOL m_bChanged = FALSE;
    // The codes of the service's futures lists, each between commas.
    CString m_strSymbolLists;
};
