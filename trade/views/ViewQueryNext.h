// CViewQueryNext: the order query view's variant with its own titles,
// without the filter, and with fewer columns.
#pragma once

#include "trade/views/ViewQuery.h"

class CViewQueryNext : public CViewQuery {
    DECLARE_DYNCREATE(CViewQueryNext)
public:
    CViewQueryNext();
    ~CViewQueryNext() override;

    void SetTradeType(int nTradeType) override;
    int QueryStock() override;
    int QueryFutOpt() override;
    int ApplyTradeTypeLayout(int nTradeType) override;
};
