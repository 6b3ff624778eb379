// CViewHoldingSell: the holdings of the chosen account offered for sale: a
// sell of what is held on margin (order type 5) and one of what is held as
// cash shares (order type 0), whole lots, or only the odd shares in an odd
// lot session; margin lines first.
#pragma once

#include "trade/views/ViewHolding.h"

#define VIEWHOLDINGSELL_TEMPLATE_ID 407
#define VIEWHOLDINGSELL_CHECKMARGIN_ID 752
#define VIEWHOLDINGSELL_CHECKCASH_ID 753

class CViewHoldingSell : public CViewHolding {
    DECLARE_DYNCREATE(CViewHoldingSell)
public:
    CViewHoldingSell();
    explicit CViewHoldingSell(UINT nIDTemplate);
    ~CViewHoldingSell() override;

    void OnInitialUpdate() override;
    void SetTradeType(int nTradeType) override;
    BOOL AddOrderRow(COrder* pOrder) override;

    // What a session sells of a holding's shares: whole lots, or under the
    // odd lot trade type only the odd shares.
    static int SellableShares(int nShares, int nTradeType);

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    void ApplyTradeTypeLayout();
    BOOL m_bLaidOut = FALSE;
};
