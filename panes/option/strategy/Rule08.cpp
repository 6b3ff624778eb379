#include "panes/option/strategy/Rule08.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule08, CRuleBase, 0)

BOOL CRule08::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, &pFar) || !GetPrice(&dPrice))
        return FALSE;
    if (CSymbolInfoFutOpt* pLeg = CeilingStrike(pFar, TRUE, dPrice)) {
        m_pack.AddLeg(pLeg, 'B');
        m_pack.AddLeg(pLeg, 'B');
    }
    if (CSymbolInfoFutOpt* pLeg = FloorStrike(pNear, TRUE, dPrice)) {
        m_pack.AddLeg(pLeg, 'S');
    }
    MarkPack();
    return HasLegs(3);
}

BOOL CRule08::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    if (pDest == NULL || !GetMonthLists(nMonth, &pNear, &pFar))
        return FALSE;
    SelectStrikes(nMonth);
    BOOL bMarked = FALSE;
    const COptSymbolList* pAnchors = pNear;
    for (int i = 0; i < pAnchors->GetCount(); ++i) {
        CSymbolInfoFutOpt* pAnchor = pAnchors->GetAt(i);
        if (!IsType(pAnchor, TRUE))
            continue;
        CSymbolInfoFutOpt* pPartner = pFar->GetOptSymbolInfo(StrikeOf(pAnchor) + nStrikeGap, 1);
        if (pPartner == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pPartner, 'B');
        pCandidate->AddLeg(pPartner, 'B');
        pCandidate->AddLeg(pAnchor, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
