#include "panes/option/strategy/Rule10.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule10, CRuleBase, 0)

BOOL CRule10::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice) || dPrice == 0)
        return FALSE;
    if (CSymbolInfoFutOpt* pLeg = CeilingStrike(pNear, FALSE, dPrice)) {
        m_pack.AddLeg(pLeg, 'B');
        MarkPack();
    }
    return HasLegs(1);
}

BOOL CRule10::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    if (pDest == NULL || !GetMonthLists(nMonth, &pNear, NULL))
        return FALSE;
    SelectStrikes(nMonth);
    BOOL bMarked = FALSE;
    for (int i = 0; i < pNear->GetCount(); ++i) {
        CSymbolInfoFutOpt* pAnchor = pNear->GetAt(i);
        if (!IsType(pAnchor, FALSE))
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pAnchor, 'B');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
