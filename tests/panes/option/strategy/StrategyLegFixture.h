// Strategy legs on the simulated market's index options: orders as the
// trading view makes them, their symbols held in the trade side's pool.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/Order.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "outside/simmarket/SimCalendar.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace zultest {

class CStrategyLegs {
public:
    // The product's price picks the strikes.
    BOOL Connect()
    {
        if (!ZNSimConnect(7, SimUtcMillis(20240614, 10 * 3600000LL)) || !StockMgr()->AddPoolStockKey("TXO00.TF", 0))
            return FALSE;
        m_held.push_back("TXO00.TF");
        return TRUE;
    }
    void Disconnect()
    {
        for (const CString& strSymbol : m_held)
            StockMgr()->DelPoolStockKey(strSymbol);
        m_held.clear();
        m_orders.clear();
        CStockMgr2::arrOption.Clean();
        CStockMgr2::arrFutures.Clean();
        ZNFini();
    }

    static double IndexPrice() { return StockMgr()->GetPriceNow("TXO00.TF", nullptr); }

    // The option of the month at the strike step nStep above the nearest
    // strike at or below the index (negative: below).
    static CSymbolInfoFutOpt* Option(int nStep, BOOL bCall, int nMonth = 0)
    {
        const COptSymbolList* pList = CStockMgr2::arrOption.LookupFromTargetID("TXO00.TF")->GetMonth(nMonth);
        const double dIndex = IndexPrice();
        int nFloor = 0;
        for (int i = 0; i < pList->GetCount(); i += 2) {
            if (CStockMgr2::Str2Dbl(pList->GetAt(i)->m_strStrike) <= dIndex)
                nFloor = i;
        }
        const int nEntry = nFloor + 2 * nStep + (bCall ? 0 : 1);
        return nEntry >= 0 && nEntry < pList->GetCount() ? pList->GetAt(nEntry) : nullptr;
    }

    static CSymbolInfoFutOpt* Futures(LPCTSTR lpszProduct = "FIMTX00.TF")
    {
        return CStockMgr2::arrFutures.LookupFromTargetID(lpszProduct)->GetFutures(0);
    }

    // A leg as the trading view keeps it: a limit price, else the market.
    COrder* Leg(const CSymbolInfoFutOpt* pInfo, char cSide, int nQty, double dPrice, int nPriceType = 0)
    {
        auto pOrder = std::make_unique<COrder>();
        pOrder->m_nDeal = pInfo->IsOption() ? 2 : 1;
        pOrder->SetSymbol(pInfo->GetSymbolID());
        pOrder->SetName(pInfo->GetName());
        pOrder->SetSide(cSide);
        pOrder->SetQuantity(nQty);
        pOrder->SetPriceType(nPriceType);
        pOrder->SetPrice(dPrice);
        if (StockMgr()->AddPoolStockKey(pInfo->GetSymbolID(), 0))
            m_held.push_back(pInfo->GetSymbolID());
        pOrder->m_dPrice2 = StockMgr()->GetPriceNow(pInfo->GetSymbolID(), nullptr);
        m_orders.push_back(std::move(pOrder));
        return m_orders.back().get();
    }

private:
    std::vector<CString> m_held;
    std::vector<std::unique_ptr<COrder>> m_orders;
};

} // namespace zultest
