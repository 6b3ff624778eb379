// The quote values each derived field of a symbol was last computed with, so
// that a computation whose inputs did not change can be left out. No lock:
// callers on different threads serialise their calls.
#pragma once

#include "platform/core/String.h"

#include <map>
#include <utility>

// The symbol's identifier and the number of the derived field; ordered by the
// identifier (case-sensitive) first.
using CalcInputKey = std::pair<CString, int>;

struct CalcInputSet {
    bool bValid = false;
    std::map<int, double> inputs;
};

class CCalcInputCache {
public:
    void Clear() { m_sets.clear(); }
    void Set(const CalcInputKey& key, const CalcInputSet& set) { m_sets[key] = set; }
    // TRUE when a valid set is stored under the key and current holds every
    // one of its inputs with exactly the same value; inputs the stored set
    // lacks do not matter.
    BOOL Matches(const CalcInputKey& key, const CalcInputSet& current) const;
    void Remove(const CalcInputKey& key) { m_sets.erase(key); }
    BOOL Contains(const CalcInputKey& key) const { return m_sets.count(key) != 0; }

private:
    std::map<CalcInputKey, CalcInputSet> m_sets;
};
