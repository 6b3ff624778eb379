#include "panes/option/strategy/Rule03.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule03, CRuleBase, 0)

BOOL CRule03::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice))
        return FALSE;
    if (CSymbolInfoFutOpt* pLeg = FloorStrike(pNear, FALSE, dPrice)) {
        m_pack.AddLeg(pLeg, 'B');
    }
    if (CSymbolInfoFutOpt* pLeg = CeilingStrike(pNear, FALSE, dPrice)) {
        m_pack.AddLeg(pLeg, 'S');
    }
    MarkPack();
    return HasLegs(2);
}

BOOL CRule03::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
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
        CSymbolInfoFutOpt* pPartner = pNear->GetOptSymbolInfo(StrikeOf(pAnchor) + nStrikeGap, pAnchor->m_nYear, pAnchor->m_nMonth, 0);
        if (pPartner == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pAnchor, 'B');
        pCandidate->AddLeg(pPartner, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
