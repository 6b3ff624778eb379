// CViewCustomHome: the brokerage's home page over the whole view, at the
// address the trade layout names or the one the active service supplies,
// loaded at the first initial update with the identification headers
// (MUC-USER, MUC-TIME, MUC-CODE) by which the brokerage's site knows the
// logged-in user without a second login.
#pragma once

#include "html/WebBrowser.h"
#include "trade/viewbase/ViewBase.h"

#define VIEWCUSTOMHOME_BROWSER_ID 6944

class CViewCustomHome : public CViewBase {
    DECLARE_DYNCREATE(CViewCustomHome)
public:
    CViewCustomHome();
    ~CViewCustomHome() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    void ExchangeLayout(CXTPPropExchange* pPX) override;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    LRESULT PaintBuffered() override;

    const CString& GetPageAddress() const { return m_strUrl; }
    DWORD GetServiceType() const { return m_dwServiceType; }
    // NULL while there is no browser.
    CWebBrowser* GetBrowser() { return m_wndBrowser.GetSafeHwnd() != NULL ? &m_wndBrowser : NULL; }

    // The address the service supplies for its home page: the service
    // entry's "Home" value, URL-decoded, while the service's trade identity
    // holds the entry of the UID it uses; empty otherwise.
    static CString ServiceHomeAddress(LPCTSTR pszTSID);
    // The identification code: the user text sealed under the seed of the
    // time text and the service's 36-character constant, URL-encoded.
    static CString MakeCode(const CString& strUser, const CString& strTime, const CString& strConstant);
    static CString FormatHeaders(const CString& strUser, const CString& strTime, const CString& strCode);
    // The header block of the active service's logged-in user.
    static CString BuildHeaders();

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void DestroyBrowser();
    void Navigate(const CString& strUrl, const CString& strHeaders);

    CString m_strUrl;
    DWORD m_dwServiceType = 0;
    CWebBrowser m_wndBrowser;
};
