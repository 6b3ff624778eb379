// CStrategyPack: one option strategy, its legs in order (a leg of two units
// stands twice), each with its side ('B' or 'S'), and the mark a rule sets
// on the candidate that equals its own strategy. The legs are not owned:
// they belong to the trade side's symbol tables.
#pragma once

#include "platform/core/PtrArray.h"
#include "platform/core/String.h"
#include "platform/core/Types.h"

#include <vector>

class CSymbolInfoFutOpt;

class CStrategyPack : public CPtrArray {
public:
    CStrategyPack() = default;
    CStrategyPack(const CStrategyPack& other) { *this = other; }
    CStrategyPack& operator=(const CStrategyPack& other);

    // The same legs with the same sides, in any order; the mark aside.
    bool operator==(const CStrategyPack& other) const;

    void AddLeg(CSymbolInfoFutOpt* pLeg, int nSide);
    CSymbolInfoFutOpt* GetLeg(int i) const;
    // 'B' or 'S'; 0 past the last leg.
    int GetSide(int i) const;
    int GetLegCount() const { return static_cast<int>(GetSize()); }
    // Legs and sides both.
    void RemoveAllLegs();
    // The first leg of the symbol; -1 without one.
    int FindSymbol(LPCTSTR lpszSymbolID) const;

    int m_nDefault = 0;

private:
    std::vector<int> m_sides;
};

// The packs a rule or a dialog hands on; whoever holds the vector owns the
// packs in it, and they go with it.
class CStrategyPackVector : public CArray<CStrategyPack*, CStrategyPack*> {
public:
    CStrategyPackVector() = default;
    CStrategyPackVector(const CStrategyPackVector&) = delete;
    CStrategyPackVector& operator=(const CStrategyPackVector&) = delete;
    ~CStrategyPackVector();

    void DeleteAll();
};
