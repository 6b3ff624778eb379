// COptSymbolList: the options of one expiry, lowest strike first, each
// strike's call and then its put. The records belong to the product's
// CStrikeMonth.
#pragma once

#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CSymbolInfoFutOpt;

class COptSymbolList {
public:
    COptSymbolList(int nYear, int nMonth) : m_nYear(nYear), m_nMonth(nMonth) {}

    int GetYear() const { return m_nYear; }
    int GetMonth() const { return m_nMonth; }
    int GetCount() const { return static_cast<int>(m_entries.size()); }
    BOOL IsEmpty() const { return m_entries.empty(); }
    CSymbolInfoFutOpt* GetAt(int i) const;

    // Keeps the order: by strike, the call before the put.
    void Insert(CSymbolInfoFutOpt* pInfo);

    // The option of the type at the strike, in this contract month or in
    // any the list holds; by the strike's value or by its text.
    CSymbolInfoFutOpt* GetOptSymbolInfo(double dStrike, int nYear, int nMonth, int nCallFlag) const;
    CSymbolInfoFutOpt* GetOptSymbolInfo(double dStrike, int nCallFlag) const;
    CSymbolInfoFutOpt* GetOptSymbolInfo(LPCTSTR lpszStrike, int nYear, int nMonth, int nCallFlag) const;
    CSymbolInfoFutOpt* GetOptSymbolInfo(LPCTSTR lpszStrike, int nCallFlag) const;

private:
    template <typename Match>
    CSymbolInfoFutOpt* Find(int nCallFlag, Match match) const;

    int m_nYear;
    int m_nMonth;
    std::vector<CSymbolInfoFutOpt*> m_entries;
};
