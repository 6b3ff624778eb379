// CViewKORStockAskBuy: the trade workspace's 證券 → 申購 of the KOR service
// (form 503): the share subscriptions the service offers or holds, a row
// each (CKORStockAskBuyRec) in the grid whose cells stack two values, from
// the typed subscription query of today. A row's action applies for the
// subscription, or withdraws the application, after its confirmation
// (CAskBuyConfirmDlg); once done the list asks again. 公告 shows the
// service's subscription notice. Choosing another account asks nothing:
// the list is the same for every account.
#pragma once

#include "outside/ZKProxy2/ZKPTypedKinds.h"
#include "trade/othereditions/KORStockAskBuyRec.h"
#include "trade/queryviews/StockHistoryListView.h"

#define KORASKBUY_TEMPLATE_ID 503
#define KORASKBUY_NOTICE_ID 744

class CViewKORStockAskBuy : public CStockHistoryListView {
    DECLARE_DYNCREATE(CViewKORStockAskBuy)
public:
    CViewKORStockAskBuy();
    ~CViewKORStockAskBuy() override;

    BOOL MakeRequest() override;
    BOOL HandleResult(ITSResult* pResult) override;
    BOOL RebuildRows() override;
    BOOL GetRowOrder(int nRow, COrder& order) const override;
    BOOL IsQuantityColumn(int nColumn) const override;
    void EnableControls(BOOL bEnable) override;
    BOOL RefitView() override;

    // The request's span: today, yyyymmdd both.
    static void FillQueryParam(ZKP_PURCHASEQUERY_PARAM& param);
    // The confirmation of the row's action nCommand; its end, or -1 when
    // the row offers no such action.
    INT_PTR RunAction(CXTPReportRow* pRow, UINT nCommand);
    // The service's subscription notice in the message dialog; FALSE when
    // the service has none.
    BOOL ShowNotice();

protected:
    void DropAnswer() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CTSPtr<ITSResultPurchaseQuery> m_answer;
};
