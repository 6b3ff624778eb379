// CViewRAVHoldingBase: what the holding views share: the account choice of
// stock and credit accounts, the holdings query and its re-queries, the
// trade side's quote and trade notices, and rows cleared whenever the
// connection changes.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/viewbase/ViewTitleReport.h"

class CViewRAVHoldingBase : public CViewTitleReport {
    DECLARE_DYNAMIC(CViewRAVHoldingBase)
public:
    ~CViewRAVHoldingBase() override;

    // The rows of a result; FALSE for NULL.
    virtual BOOL FillRows(ITSResultHolding* pHoldings) = 0;
    void OnTradeConnChanged(LPCTSTR pszTSID, BOOL bConnected) override;
    void EnableControls(BOOL bEnable) override;
    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL AcceptAccount(const TSAccountRecord* pAccount) override;
    // Re-queries on a zero notice, or on another view's broadcast while this
    // is its workspace's active tab.
    void OnAccountDataChanged(WPARAM wParam, LPARAM lParam);

protected:
    explicit CViewRAVHoldingBase(UINT nIDTemplate);

    // A new price of a symbol the rows show.
    virtual void OnQuoteNotify(LPCTSTR lpszSymbol) = 0;

    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnDestroy();
    afx_msg void OnAccountSelected();
    DECLARE_MESSAGE_MAP()
};
