// Which signals a pane shows: by exchange and board, watch list, minimum
// price and average volume per exchange, and the built-in alerts' thresholds.
// Runs on the manager's worker; the symbol facts come through a look-up the
// tests replace.
#pragma once

#include "panes/signal/SignalItem.h"
#include "panes/signal/SignalModeData.h"

#include <functional>
#include <mutex>
#include <set>
#include <unordered_map>

struct CSignalSymbolLookup {
    // Each FALSE when the symbol has no such value.
    std::function<BOOL(const CString&, int&)> exchange;
    std::function<BOOL(const CString&, CString&)> board;
    std::function<BOOL(const CString&, long&)> securityType;
    std::function<BOOL(const CString&, long&)> unit;
    std::function<BOOL(const CString&, long&)> averageVolume;

    // The quote hub's symbol table (fields 112, 109, 111, 186 and 178).
    static CSignalSymbolLookup SymbolTable();
};

class CSignalFilter {
public:
    explicit CSignalFilter(CSignalSymbolLookup lookup = CSignalSymbolLookup::SymbolTable());

    // An empty input leaves the output as it is.
    void FilterItems(const CSignalModeData& settings, const SignalItemVector& in, SignalItemVector& out);
    BOOL GetThreshold(const CSignalModeData& settings, int nMarket, int nKind, double& dThreshold) const;
    void SetSymbolFilter(const std::vector<CString>& symbols);
    // The symbols of the settings' watch list, as the quote hub lists it; kept as it was when the list cannot be made.
    void BuildSymbolFilter(CSignalModeData& settings);
    // Fills the built-in alerts' message placeholders from their condition.
    static void FormatMessage(const CSignalModeData& settings, const CSignalItem* pItem, CString& strText);

private:
    BOOL PassesExchange(const CSignalModeData& settings, const CSignalItem& item) const;
    int SlotOf(const CSignalItem& item) const;
    BOOL PassesThreshold(const CSignalModeData& settings, const CSignalItem& item, int nKind);

    CSignalSymbolLookup m_lookup;
    std::unordered_map<std::string, long> m_units;
    mutable std::mutex m_symbolLock;
    std::set<CString> m_symbols;
};
