// CQuickTradeFutOptWnd: what the two futures and options quick-trade
// windows share: the account's orders and open positions of the symbol by
// two queries that refresh requests fold into one each, the trade server's
// notices looked up order by order, and the results shown on the ladder
// and handed to the window's side panel.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "trade/quicktrade/QTPendingRequest.h"
#include "trade/quicktrade/QuickTradeWndBase.h"

#include <memory>
#include <vector>

class COrder;
class ITSObject;
class ITSResult;
struct ZKP_TFX_QUERYORDER_RECORD;

#define QT_IDC_SIDEPANEL 1

class CQuickTradeFutOptWnd : public CQuickTradeWndBase {
public:
    CQuickTradeFutOptWnd();

    const CString& GetTSID() const { return m_strTSID; }
    BOOL IsLoggedIn() const { return m_bLoggedIn; }
    // Whether a trade service is logged in, for every quick-trade window.
    static void SetAnyLoggedIn(BOOL bLoggedIn) { s_bAnyLoggedIn = bLoggedIn; }
    static BOOL IsAnyLoggedIn() { return s_bAnyLoggedIn; }

    // A trade login (nState non-zero, pData the service id): the quick bar's
    // account and symbol, else the first contract while there is no symbol;
    // a logout: no symbol, orders or positions.
    void SetAccountState(void* pData, int nState);
    // nKind 1 futures, 2 options.
    virtual BOOL ChangeSymbol(const CString& strSymbol, int nKind) = 0;

    // What the panes call, beside placing and cancelling. 1 queries again.
    BOOL RequestRefresh(int nWhat);
    // The next order result hides the oldest run of finished orders.
    BOOL TrimFinished();
    BOOL ResetQuery();
    // Both queries.
    BOOL Refresh() override;

    const std::vector<std::unique_ptr<COrder>>& GetPositions() const { return m_positions; }
    const CQTPendingRequest& GetRequest(int nKind) const { return nKind == 0 ? m_orderRequest : m_positionRequest; }
    int GetQueryWord(int nKind) const { return nKind == 0 ? m_nOrderWord : m_nPositionWord; }
    // An order result's records, as the service's answer gives them.
    void ShowOrders(std::vector<std::unique_ptr<COrder>>& orders);
    BOOL UpdateOneFutopt(const ZKP_TFX_QUERYORDER_RECORD* pRecord);
    BOOL QueryMultiFutopt(const BYTE* pRecord);
    BOOL QueryOneFutopt(const BYTE* pRecord);

protected:
    // The side panel's order summary, positions and fill alert.
    virtual void ShowPanelOrders(CPtrArray& orders) = 0;
    virtual void ShowPanelPositions(CPtrArray& positions) = 0;
    virtual void ShowPanelMatchAlert() = 0;
    // The side panel's contract buttons from its defaults again.
    virtual void ReloadPanel() = 0;
    virtual CWnd* GetSidePanelWnd() const = 0;
    // A window without a symbol opens on its side panel's first contract, as
    // that button's click gives it; one with a symbol keeps it.
    void TakeFirstContract();
    virtual BOOL HasQuickBar() const = 0;
    // The quick bar's account; a logout also resets its bars.
    virtual void QuickBarAccountState(void* pData, int nState) = 0;
    // The timers and requests stopped, the orders and positions gone.
    void StopQueries();
    void ClearPositions();

    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg LRESULT OnRequestNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRequestDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTradeNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    void SendOrderQuery();
    void SendPositionQuery();
    // The request's account, notice and storing; FALSE leaves all as it was.
    BOOL StartQuery(ITSObject* pObject, CTSPtr<ITSRequest> request, int nKind);
    void OnOrderResult(ITSResult* pResult);
    void OnPositionResult(ITSResult* pResult);

    CString m_strTSID;
    BOOL m_bLoggedIn = FALSE;
    CQTPendingRequest m_orderRequest;
    CQTPendingRequest m_positionRequest;
    std::vector<std::unique_ptr<COrder>> m_positions;
    int m_nOrderWord = 1;
    int m_nPositionWord = 1;
    static BOOL s_bAnyLoggedIn;
};
