// CViewHoldingBuy: the short positions of the chosen account offered for
// buying back (order type 6), whole lots not yet ordered back.
#pragma once

#include "trade/views/ViewHolding.h"

#define VIEWHOLDINGBUY_TEMPLATE_ID 408

class CViewHoldingBuy : public CViewHolding {
    DECLARE_DYNCREATE(CViewHoldingBuy)
public:
    CViewHoldingBuy();
    explicit CViewHoldingBuy(UINT nIDTemplate);
    ~CViewHoldingBuy() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    BOOL AddOrderRow(COrder* pOrder) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()
};
