// CQuickTradeStockWnd: the stock quick-trade window: the quick bar (6633,
// symbol tabs over the stock, futures and options bars) on top and the price
// ladder (6632) below. Both reach it through its IQuickTradeOwner2. It asks
// the trade service for the day's orders of the quick bar's account
// (securities or futures and options, by the account's kind) for its
// symbol, follows the trade server's notices with single-order look-ups,
// and places and cancels through the trade manager.
#pragma once

#include "outside/ZKProxy2/TSUnknown.h"
#include "trade/quicktrade/QTPendingRequest.h"
#include "trade/quicktrade/QuickTradeOwner2.h"
#include "trade/quicktrade/QuickTradeWndBase.h"
#include "trade/quicktrade/TradeBarSetting.h"

#include <memory>
#include <vector>

class COrder;
class CQTLadderHost;
class CQTLadderWnd2;
class CQuickBarWnd2;
class ITSObject;
class ITSResult;
struct AccInfo;
struct ZKP_ACCOUNT_INFO;
struct ZKP_QUERYORDER_RECORD;
struct ZKP_TFX_QUERYORDER_RECORD;

class CQuickTradeStockWnd : public CQuickTradeWndBase, public IQuickTradeOwner2 {
public:
    CQuickTradeStockWnd();
    ~CQuickTradeStockWnd() override;

    // The dialog host's set-up: the settings, then the quick bar's tab.
    void InitSettings(CTradeBarSetting2* pSetting);
    // A trade login (nState non-zero, pData the service id) or logout.
    void SetAccountState(void* pData, int nState);

    BOOL CancelOrders(int nSide) override { return CQuickTradeWndBase::CancelOrders(nSide); }
    BOOL CancelOrdersAt(double dPrice, int nSide) override { return CQuickTradeWndBase::CancelOrdersAt(dPrice, nSide); }
    // More than ten prices are refused.
    BOOL SendOrders(int nSide, int nPriceType, const CArray<double, double>& prices) override;
    BOOL SendOrder(int nSide, int nPriceType, double dPrice) override;
    BOOL RequestRefresh(int nWhat) override;
    CTradeBarSetting2* GetSettings() override { return &m_setting; }
    BOOL ApplySettings(CTradeBarSetting2* pSetting, BOOL bNotify) override;
    BOOL ChangeSymbol(const CString& strSymbol, int nKind) override;
    BOOL TrimFinished() override;
    BOOL ResetQuery() override;

    BOOL Refresh() override;

    CQTLadderWnd2* GetLadder() const { return m_pLadder.get(); }
    CQuickBarWnd2* GetQuickBar() const { return m_pQuickBar.get(); }
    const CQTPendingRequest& GetRequest() const { return m_request; }
    int GetQueryWord() const { return m_nQueryWord; }

    // The orders of the window's symbol in a securities or a futures and
    // options order result; FALSE when the result could not be read.
    BOOL OnStockOrderResult(ITSResult* pResult);
    BOOL OnFutOptOrderResult(ITSResult* pResult);
    // An order result of kind 0 (securities) or 1 (futures and options).
    void ShowOrders(int nKind, std::vector<std::unique_ptr<COrder>>& orders);
    BOOL UpdateOneStock(const ZKP_QUERYORDER_RECORD* pRecord);
    BOOL UpdateOneFutopt(const ZKP_TFX_QUERYORDER_RECORD* pRecord);
    BOOL QueryMultiStock(const BYTE* pRecord);
    BOOL QueryOneStock(const BYTE* pRecord);
    BOOL QueryMultiFutopt(const BYTE* pRecord);
    BOOL QueryOneFutopt(const BYTE* pRecord);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnDestroy();
    afx_msg LRESULT OnRequestNotify(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnRequestDone(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnTradeNotify(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

    BOOL ShowOrderResult(ITSResult* pResult, int nKind);

    BOOL FillOrder(COrder* pOrder) override;
    BOOL GetAccount(AccInfo* pAccount) override;
    CQTLadderHost* GetLadderHost() const override;
    int GetSendFlag() const override { return m_setting.GetSendFlag(); }

private:
    void SendOrderQuery();
    BOOL SendStockOrderQuery();
    BOOL SendFutOptOrderQuery();
    BOOL StartQuery(ITSObject* pObject, CTSPtr<ITSRequest> request, int nKind);

    std::unique_ptr<CQTLadderWnd2> m_pLadder;
    std::unique_ptr<CQuickBarWnd2> m_pQuickBar;
    CTradeBarSetting2 m_setting;
    CQTPendingRequest m_request;
    int m_nQueryWord = 1;
};
