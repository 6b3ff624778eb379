// CHoldingHanlder: tells the login server which symbols one account holds,
// from the brokerage's holding query, on its service's worker thread.
#pragma once

#include "outside/MUSProxy/MUSProxyConstants.h"
#include "outside/ZKProxy2/TSRequest.h"
#include "outside/ZKProxy2/TSResult.h"
#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "outside/ZKProxy2/ZKProxy2Constants.h"
#include "platform/afx.h"

#include <atomic>
#include <set>

class CTradeSvcMuc2;

class CHoldingHanlder {
public:
    virtual ~CHoldingHanlder();
    CHoldingHanlder(const CHoldingHanlder&) = delete;
    CHoldingHanlder& operator=(const CHoldingHanlder&) = delete;

    void SetOwner(CTradeSvcMuc2* pOwner) { m_pOwner = pOwner; }
    void SetAccountData(const ZKP_ACCOUNT_INFO& account) { m_account = account; }
    MusAccType GetAccountType() const { return m_nAccountType; }
    CString GetTradeID() const;

    // One holding cycle; TRUE when the login server took the list. A stop
    // seen while waiting clears *pContinue.
    virtual BOOL Update(HANDLE hStop, BOOL* pContinue) = 0;
    // Set on the main thread, cleared by the run on the worker.
    void MarkPending() { m_bPending = TRUE; }
    BOOL RunIfPending(HANDLE hStop, BOOL* pContinue);

protected:
    explicit CHoldingHanlder(MusAccType nAccountType) : m_nAccountType(nAccountType) {}

    // The trade type's last trade date of the owner; today without one.
    int QueryDate(int nTradeType) const;
    // Hands the account to the request, calls it and waits for its result.
    CTSPtr<ITSResult> Send(ITSRequest& request, HANDLE hStop, BOOL* pContinue, LPCSTR pszWho, BOOL bLogSetup);
    BOOL TellHoldings(const CString& strList, LPCSTR pszWho) const;
    // The symbols of the stock-style holding rows, each as it stands.
    BOOL TellHoldings(ITSResultMyHolding& rows, LPCSTR pszWho) const;
    // Adds the row's text at nOffset, trailing blanks trimmed; with pSeen, the
    // texts listed so far, a text already listed is left out.
    static void Append(CString& strList, const BYTE* pRow, int nOffset, int nSize, std::set<CString>* pSeen);

    CTradeSvcMuc2* m_pOwner = NULL;

private:
    ZKP_ACCOUNT_INFO m_account {};
    MusAccType m_nAccountType;
    std::atomic<BOOL> m_bPending { FALSE };
};
