/*
 * Looks up a key's stored inputs and compares them exactly; a stored NaN never matches, and a
 * valid set without inputs always does.
 */
#include "quotedata/CalcInputCache.h"

BOOL CCalcInputCache::Matches(const CalcInputKey& key, const CalcInputSet& current) const
{
    auto it = m_sets.find(key);
    if (it == m_sets.end() || !it->second.bValid)
        return FALSE;
    for (const auto& [nField, dValue] : it->second.inputs) {
        auto found = current.inputs.find(nField);
        if (found == current.inputs.end() || found->second != dValue)
            return FALSE;
    }
    return TRUE;
}
