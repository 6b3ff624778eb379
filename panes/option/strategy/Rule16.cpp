#include "panes/option/strategy/Rule16.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule16, CRuleBase, 0)

BOOL CRule16::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, &pFar) || !GetPrice(&dPrice))
        return FALSE;
    if (CSymbolInfoFutOpt* pLeg = CeilingStrike(pFar, FALSE, dPrice)) {
        m_pack.AddLeg(pLeg, 'B');
    }
    if (CSymbolInfoFutOpt* pLeg = FloorStrike(pNear, FALSE, dPrice)) {
        m_pack.AddLeg(pLeg, 'S');
    }
    MarkPack();
    return HasLegs(2);
}

BOOL CRule16::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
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
        if (!IsType(pAnchor, FALSE))
            continue;
        CSymbolInfoFutOpt* pPartner = pFar->GetOptSymbolInfo(StrikeOf(pAnchor) + nStrikeGap, 0);
        if (pPartner == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pPartner, 'B');
        pCandidate->AddLeg(pAnchor, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
