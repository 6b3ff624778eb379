/*
 * Holds a strategy's leg pointers in the base pointer array and their sides in m_sides, matched by
 * index. AddLeg and RemoveAllLegs change both together; adding or removing through the base array
 * alone would put them out of step. A pack only points to its legs, whereas CStrategyPackVector
 * deletes the packs it holds.
 */
#include "outside/muTrade/StrategyPack.h"

#include "outside/muTrade/SymbolInfoFutOpt.h"

#include <algorithm>
#include <utility>

CStrategyPack& CStrategyPack::operator=(const CStrategyPack& other)
{
    if (this == &other)
        return *this;
    Copy(other);
    m_sides = other.m_sides;
    m_nDefault = other.m_nDefault;
    return *this;
}

bool CStrategyPack::operator==(const CStrategyPack& other) const
{
    if (GetLegCount() != other.GetLegCount())
        return false;
    // Sorting the (leg, side) pairs makes order irrelevant but still counts repeats: A, A, B
    // differs from A, B, B. Legs are compared by address, not by symbol id.
    auto legs = [](const CStrategyPack& pack) {
        std::vector<std::pair<const void*, int>> v;
        for (int i = 0; i < pack.GetLegCount(); ++i)
            v.emplace_back(pack.GetAt(i), pack.GetSide(i));
        std::sort(v.begin(), v.end());
        return v;
    };
    return legs(*this) == legs(other);
}

void CStrategyPack::AddLeg(CSymbolInfoFutOpt* pLeg, int nSide)
{
    Add(pLeg);
    m_sides.push_back(nSide);
}

CSymbolInfoFutOpt* CStrategyPack::GetLeg(int i) const
{
    return i >= 0 && i < GetLegCount() ? static_cast<CSymbolInfoFutOpt*>(GetAt(i)) : nullptr;
}

int CStrategyPack::GetSide(int i) const
{
    return i >= 0 && i < static_cast<int>(m_sides.size()) ? m_sides[static_cast<size_t>(i)] : 0;
}

void CStrategyPack::RemoveAllLegs()
{
    RemoveAll();
    m_sides.clear();
}

int CStrategyPack::FindSymbol(LPCTSTR lpszSymbolID) const
{
    const CString strID = lpszSymbolID != nullptr ? lpszSymbolID : "";
    for (int i = 0; i < GetLegCount(); ++i) {
        const CSymbolInfoFutOpt* pLeg = GetLeg(i);
        if (pLeg != nullptr && pLeg->GetSymbolID() == strID)
            return i;
    }
    return -1;
}

CStrategyPackVector::~CStrategyPackVector()
{
    DeleteAll();
}

void CStrategyPackVector::DeleteAll()
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        delete GetAt(i);
    // Dropping the pointers lets DeleteAll run again, as the destructor does, without deleting a
    // pack twice.
    RemoveAll();
}
