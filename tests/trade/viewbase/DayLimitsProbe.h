// The day's limits of a symbol as the trade manager's pooled key gets them
// from the market, read by a test that then lets the key go, so that the
// window it drives pools the key anew.
#pragma once

#include "outside/muStock/StockKey.h"
#include "outside/muStock/muStockConstants.h"
#include "outside/muTrade/StockMgr2.h"
#include "trade/viewbase/ViewOrderUtil.h"

#include <functional>

namespace zultest {

struct CDayLimits {
    double dDown = 0;
    double dUp = 0;
    // One unit of the symbol's last decimal.
    double dUnit = 0;
};

// FALSE when the limits never come; pump runs the message loop between looks.
inline bool ProbeDayLimits(const char* pszSymbol, const std::function<void()>& pump, CDayLimits* pLimits)
{
    if (!StockMgr()->AddPoolStockKey(pszSymbol, 0))
        return false;
    CStockKey* pKey = StockMgr()->GetPoolStockKey(pszSymbol);
    for (int i = 0; i < 300 && !HasDayLimits(pKey); ++i) {
        pump();
        ::Sleep(10);
    }
    const bool bKnown = HasDayLimits(pKey) != FALSE;
    if (bKnown) {
        const double dBase = CStockMgr2::GetDecimalBase(pKey, 0);
        pLimits->dDown = pKey->GetField(MU_FIELD_LIMITDOWN) / dBase;
        pLimits->dUp = pKey->GetField(MU_FIELD_LIMITUP) / dBase;
        pLimits->dUnit = 1 / dBase;
    }
    StockMgr()->DelPoolStockKey(pszSymbol);
    return bKnown;
}

} // namespace zultest
