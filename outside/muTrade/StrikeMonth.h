// CStrikeMonth: one futures or option product as the market lists it: its
// option months, nearest expiry first, each a strike-ordered COptSymbolList,
// and its futures contracts, nearest first. It owns the contract records.
#pragma once

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"

#include <memory>
#include <vector>

class CStrikeMonth {
public:
    // The product's id ("TXO00.TF"), its code ("TXO") and what one point
    // of its price is worth on one contract.
    CStrikeMonth(LPCTSTR lpszTargetID, LPCTSTR lpszProduct, int nUnit);

    const CString& GetTargetID() const { return m_strTargetID; }
    const CString& GetProduct() const { return m_strProduct; }
    // The product's own id, which its quotes are asked for by.
    const CString& GetUnderlying() const { return m_strTargetID; }
    int GetContractUnit() const { return m_nUnit; }
    // The listed symbol whose price is the product's ("TSE.TW").
    const CString& GetIndexID() const { return m_strIndexID; }
    void SetIndexID(LPCTSTR lpszIndexID) { m_strIndexID = lpszIndexID != nullptr ? lpszIndexID : ""; }

    int GetMonthCount() const { return static_cast<int>(m_months.size()); }
    // NULL past the last month.
    COptSymbolList* GetMonth(int i) const;
    COptSymbolList* GetStrikeListOnMonth(int nYear, int nMonth) const;

    int GetFuturesCount() const { return static_cast<int>(m_futures.size()); }
    // NULL past the last contract.
    CSymbolInfoFutOpt* GetFutures(int i) const;

    // Takes the record; an option joins its month, a futures contract the
    // contracts, both in their order.
    CSymbolInfoFutOpt* Add(std::unique_ptr<CSymbolInfoFutOpt> pInfo);
    CSymbolInfoFutOpt* Find(LPCTSTR lpszSymbolID) const;

private:
    CString m_strTargetID;
    CString m_strProduct;
    int m_nUnit;
    CString m_strIndexID;
    std::vector<std::unique_ptr<CSymbolInfoFutOpt>> m_records;
    std::vector<std::unique_ptr<COptSymbolList>> m_months;
    std::vector<CSymbolInfoFutOpt*> m_futures;
};
