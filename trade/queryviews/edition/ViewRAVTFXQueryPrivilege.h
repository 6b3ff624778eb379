// CViewRAVTFXQueryPrivilege: 期貨選擇權 → 帳戶權益: the equity page the
// service writes for one futures account in one currency (form 474), shown
// in an HTML window below the title. While it is the trade view's shown
// tab it asks again at the interval the service sets for the view, once
// something changed: a quote of a symbol of the service's futures lists,
// a trade notice of its accounts, a new login-server list, another view's
// query. Without an interval it never asks by itself.
#pragma once

#include "html/HtmlMessageWnd.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/viewbase/ViewTitleBase.h"

#include <utility>
#include <vector>

#define TFXPRIVILEGE_TEMPLATE_ID 474
#define TFXPRIVILEGE_CURRENCY_ID 671
#define TFXPRIVILEGE_PAGE_TOP_ID 669
#define TFXPRIVILEGE_PAGE_ID 6934
#define TFXPRIVILEGE_TIMER 9238

class CViewRAVTFXQueryPrivilege : public CViewTitleBase {
    DECLARE_DYNCREATE(CViewRAVTFXQueryPrivilege)
public:
    CViewRAVTFXQueryPrivilege();
    ~CViewRAVTFXQueryPrivilege() override;

    void OnInitialUpdate() override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void SetTradeType(int nTradeType) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    BOOL RestoreLastAccount() override { return FALSE; }
    void EnableControls(BOOL bEnable) override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL UpdateLayout() override;
    LRESULT PaintBuffered() override;

    // The currencies of the view's setting text 4 ("NTD,UST"), a code with
    // no name left out; FALSE for none.
    BOOL FillCurrencyCombo();
    // The held page, for the account it was asked for only.
    BOOL ShowAnswer();
    // The query of the chosen account, when the query button may run.
    void QueryIfReady();
    // The request's currency field: the code's first five bytes, cut where
    // a character starts, NUL-padded.
    static void PutCurrency(char (&szField)[5], const CString& strCode);
    // The page as HTML: a text without markup shown as it was written.
    static CString PageHtml(const CString& strText);

    const std::vector<std::pair<CString, CString>>& GetCurrencies() const { return m_currencies; }
    CComboBox& GetCurrencyCombo() { return m_cbCurrency; }
    CHtmlMessageWnd& GetPageWnd() { return m_wndPage; }
    BOOL IsChanged() const { return m_bChanged; }
    const CString& GetShownPage() const { return m_strShown; }

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    DECLARE_MESSAGE_MAP()

private:
    void LoadSymbolLists();
    BOOL IsShownTab() const;

    CHtmlMessageWnd m_wndPage;
    CComboBox m_cbCurrency;
    CTSPtr<ITSResultTFXQueryPrivilege> m_answer;
    std::vector<std::pair<CString, CString>> m_currencies;
    CString m_strRequestedAccount;
    CString m_strShown;
    BOOL m_bChanged = FALSE;
    // The codes of the service's futures lists, each between commas.
    CString m_strSymbolLists;
};
