#include "panes/option/strategy/ViewStrategyDeal.h"

#include "outside/muTrade/StrategyPack.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"

IMPLEMENT_DYNCREATE(CViewStrategyDeal, CViewBase)

void CViewStrategyDeal::AddStrategyPacks(const CStrategyPackVector* pPacks, BOOL bClear, BOOL bUncheck)
{
    if (bClear)
        m_legs.clear();
    m_bUncheck = bUncheck;
    if (pPacks == nullptr)
        return;
    for (INT_PTR i = 0; i < pPacks->GetSize(); ++i) {
        const CStrategyPack* pPack = pPacks->GetAt(i);
        for (int nLeg = 0; pPack != nullptr && nLeg < pPack->GetLegCount(); ++nLeg) {
            const CSymbolInfoFutOpt* pInfo = pPack->GetLeg(nLeg);
            if (pInfo == nullptr)
                continue;
            COrder leg;
            leg.SetSymbol(pInfo->GetSymbolID());
            leg.SetSide(static_cast<char>(pPack->GetSide(nLeg)));
            leg.SetQuantity(1);
            m_legs.push_back(leg);
        }
    }
}
