// The symbol queries over the market's listing: codes to symbols, the symbol
// and attribute records, spread rules, search and relations.
#pragma once

#include "outside/ZNProxy/ZNMarketFeed.h"
#include "outside/ZNProxy/ZNQuoteBook.h"

#include <vector>

class CZNSymbols {
public:
    CZNSymbols(const CZNMarketFeed& feed, CZNQuoteBook& book);

    // -1 when not listed or the market is not open.
    int FindSymbol(LPCSTR pszCode) const;
    // The first symbol whose code without its exchange suffix is pszCode; -1
    // without one.
    int FindByTradeCode(LPCSTR pszCode) const;
    // Symbols of a comma-separated text, in order; -1 for an unknown code.
    std::vector<int> ParseCodes(LPCSTR pszCodes) const;
    BOOL GetSymbolInfo(int nSymbol, ZNSymbolInfo& info) const;
    BOOL GetBaseAttr(int nSymbol, ZNBaseAttr& attr);
    void GetSpreadRules(std::vector<ZNSpreadRule>& rules) const;
    // Codes beginning with the text (without case), then names holding it, in
    // the market's order; nExch 0 for every exchange, nLimit 0 or less for no limit.
    void Find(LPCSTR pszText, int nExch, int nLimit, std::vector<ZNSymbolInfo>& found) const;
    // The symbols of the exchanges whose suffix the text is, else those whose
    // code begins with it; nExch -1 for every exchange.
    void FindBySuffix(int nExch, LPCSTR pszText, std::vector<ZNSymbolInfo>& found) const;
    // The value text of an extended attribute kind; empty for none.
    CString GetExtendAttr(int nSymbol, int nKind) const;
    // Every kind with a value text, in ascending kind order.
    void GetExtendAttrs(int nSymbol, std::vector<ZNExtendAttr>& attrs) const;
    // 0 the benchmark, 1 the members, 2 the contracts on the symbol, 3 the
    // symbols to compare it with, 4 the derivatives a table lists for it.
    void GetRelated(int nSymbol, int nRelation, std::vector<int>& related) const;

    // A futures exchange contract's matching simulation periods before the
    // open, local minutes: the first from *pnFirst to *pnSplit, the second on
    // to *pnOpen. FALSE for any other symbol.
    static BOOL GetSimPeriods(const CSimInstrument& instrument, int* pnFirst, int* pnSplit, int* pnOpen);

private:
    // An option series' attribute of that kind; empty for another kind.
    static CString SeriesAttr(const CSimInstrument& series, int nKind);
    static CString SimPeriodsAttr(const CSimInstrument& instrument);
    int SpreadRuleOf(const CSimInstrument& instrument) const;
    // A stock: the stocks sharing its first tag; an index: its exchange's other indices.
    void GetComparison(int nSymbol, std::vector<int>& related) const;
    // An index: its futures and the nearest month's options nearest the money.
    void GetDerivatives(int nSymbol, std::vector<int>& related) const;
    // The text trimmed; FALSE when it is empty or the market is not open.
    BOOL SearchText(LPCSTR pszText, CString& text) const;
    void Add(int nSymbol, std::vector<ZNSymbolInfo>& found) const;

    const CZNMarketFeed& m_feed;
    CZNQuoteBook& m_book;
};
