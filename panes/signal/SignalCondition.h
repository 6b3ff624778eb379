// One condition of a built-in volume alert: its market, kind, switch and
// thresholds. The alert index is worked out from the alert ids, never stored.
#pragma once

#include "platform/core/String.h"

#include <utility>
#include <vector>

struct CSignalCondition {
    int nMarket = 0;
    int nKind = 2;
    int bEnabled = 0;
    std::vector<int> values;
    int nAlertIndex = -1;

    void SetCondID(int nID) { nMarket = nID; }
    int GetCondType() const { return nKind; }
    void SetCondType(int nType) { nKind = nType; }
    void SetEnable(int bEnable) { bEnabled = bEnable; }
    void SetValues(std::vector<int> newValues) { values = std::move(newValues); }

    bool operator==(const CSignalCondition& other) const
    {
        return nMarket == other.nMarket && nKind == other.nKind && bEnabled == other.bEnabled && values == other.values;
    }
};

// Every "%n" of the text, n read with all its digits, becomes values[n - 1],
// in one pass, so "%1" never eats the start of "%10" and a value put in is
// never read again; a number without its value stays as it is.
void FillSignalPlaceholders(const std::vector<int>& values, CString& strText);
