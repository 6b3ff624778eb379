// CTradeBarStock: the securities order page of a trade bar, whose order-type
// choice follows the credit the account may trade on.
#pragma once

#include "outside/muTrade/TradeBarCtxBase.h"

#include <vector>

// Stock order types the page offers.
#define MUT_OT_CASH 0
#define MUT_OT_MARGIN 1
#define MUT_OT_SHORT 2

// Credit bits of an account.
#define MUT_CREDIT_MARGIN 0x01
#define MUT_CREDIT_SHORT 0x02

class CTradeBarStock : public CTradeBarCtxBase {
public:
    int GetCreditType() const { return m_nCreditType; }
    void SetCreditType(int nCreditType) { m_nCreditType = nCreditType; }

    // Cash always; margin and short where the credit bits allow them. The
    // selection falls back to the first choice when nSelect is not offered.
    void SetupOTSelection(int nCreditType, int nSelect);
    const std::vector<int>& GetOrderTypeChoices() const { return m_anOrderTypes; }
    int GetSelectedOrderType() const { return m_nSelected; }

private:
    int m_nCreditType = 0;
    std::vector<int> m_anOrderTypes { MUT_OT_CASH };
    int m_nSelected = MUT_OT_CASH;
};
