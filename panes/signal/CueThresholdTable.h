// The built-in amount alerts whose signals a quote pane cues only above the
// amount its alert condition of the signal's market sets.
#pragma once

#include "panes/signal/SignalCondition.h"
#include "panes/signal/SignalFilter.h"
#include "panes/signal/SignalItem.h"

#include <map>
#include <unordered_map>

class CCueThresholdTable {
public:
    explicit CCueThresholdTable(std::function<BOOL(const CString&, long&)> lotSize);

    // FALSE when the alert has no threshold.
    BOOL FindKind(const CString& strAlertID, int& nKind) const;
    // From the first enabled condition of the market with the kind; 0.0 without one.
    static void GetThreshold(const std::vector<CSignalCondition>& conditions, int nMarket, int nKind, double& dThreshold);
    // Kind 0 weighs the volume by the symbol's lot size (one worker asks).
    BOOL Passes(int nKind, double dThreshold, const CSignalItem* pItem);

private:
    std::map<CString, int> m_kinds;
    std::function<BOOL(const CString&, long&)> m_lotSize;
    std::unordered_map<std::string, long> m_lotSizes;
};
