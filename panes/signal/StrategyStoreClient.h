// The cloud strategy store's client that the alert library is handed: it
// logs the user in with an encrypted user token, keeps the login token in
// memory only and builds the store's page addresses from the URL templates
// ("Token:", "Home:", "My:", "strategy:", in this order). It holds no lock:
// the alert library calls it from one thread at a time.
#pragma once

#include "outside/KWSymbolAlertData/KWStrategyStoreHandle.h"

#include <atomic>
#include <functional>
#include <vector>

class CStrategyStoreClient final : public IKWStrategyStoreClient {
public:
    // The body of a GET; the error text is set when the request failed.
    using CFetch = std::function<CString(const CString& strURL, CString& strError)>;
    // Expands the program's macros ("[ZUL.ZNKEY]", "[MU.ZULAPPID]", ...).
    using CExpand = std::function<CString(const CString&)>;

    // The default fetch and expansion are the program's; the user token is
    // made here from the user id, encrypted with the key the store shares.
    CStrategyStoreClient(
        const CString& strUserID, const CString& strStoreKey, CFetch fetch = CFetch(), CExpand expand = CExpand());
    // The installation's client, with the quote hub's user and the file's addresses.
    static CStrategyStoreClient* CreateForUser();

    void AddRef() override { ++m_nRefs; }
    void Release() override;
    BOOL IsReady() override;
    void Refresh() override { Login(); }
    CString GetAddress() override { return m_strURLList; }
    CString GetValue() override { return m_strStoreURL; }

    void SetURLList(const CString& strList) { m_strURLList = strList; }
    void SetStoreURL(const CString& strURL) { m_strStoreURL = strURL; }
    void SetEnabled(int nEnabled) { m_nEnabled = nEnabled; }
    CString GetHomeURL() const;
    CString GetMyURL() const;
    CString GetLogoutURL() const { return m_strLogoutURL; }
    CString GetStrategyLinkPrefix() const;
    CString GetStoreURL() const { return m_strStoreURL; }
    int IsEnabled() const { return m_nEnabled; }
    // FALSE while the list or the store's address is missing.
    BOOL Init();
    // One request; the token and addresses change only on a complete reply.
    BOOL Login();
    CString GetUserToken() const { return m_strUserToken; }
    // Empty with fewer than four templates.
    CString GetTokenRequestURL() const;

private:
    ~CStrategyStoreClient() = default;
    // Template i with its marker removed; empty with fewer than four.
    CString GetTemplate(size_t nIndex, LPCTSTR lpszMarker) const;
    CString WithLoginToken(CString strURL) const;
    void ReadLoginReply(const CString& strBody);

    std::atomic<int> m_nRefs{0};
    CString m_strLoginToken;
    CString m_strLogoutURL;
    std::vector<CString> m_templates;
    CString m_strURLList;
    CString m_strStoreURL;
    int m_nEnabled = 0;
    CString m_strUserToken;
    CFetch m_fetch;
    CExpand m_expand;
};
