// CViewTodayDeal: the day's deals of the chosen account turned into orders
// to close them: from each holding a sell of what was bought on margin and
// not yet sold short, and a buy of what was sold short and not yet bought on
// margin, whole lots at the price of the moment; sells first. The person
// edits, checks and sends them, or sends one row with its button.
#pragma once

#include "trade/views/ViewHolding.h"

#define VIEWTODAYDEAL_TEMPLATE_ID 409
#define VIEWTODAYDEAL_CHECKSELLS_ID 752
#define VIEWTODAYDEAL_CHECKBUYS_ID 753

class CViewTodayDeal : public CViewHolding {
    DECLARE_DYNCREATE(CViewTodayDeal)
public:
    CViewTodayDeal();
    explicit CViewTodayDeal(UINT nIDTemplate);
    ~CViewTodayDeal() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    // The holding's sell and buy rows queued; the holding itself goes.
    BOOL AddOrderRow(COrder* pOrder) override;

    // Whole lots of a difference of shares; 0 below one lot.
    static int WholeLots(int nShares);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()
};
