#include "panes/option/strategy/Rule18.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule18, CRuleBase, 0)

BOOL CRule18::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, &pFar) || !GetPrice(&dPrice))
        return FALSE;
    if (CSymbolInfoFutOpt* pLeg = FloorStrike(pFar, FALSE, dPrice)) {
        m_pack.AddLeg(pLeg, 'B');
        m_pack.AddLeg(pLeg, 'B');
    }
    if (CSymbolInfoFutOpt* pLeg = CeilingStrike(pNear, FALSE, dPrice)) {
        m_pack.AddLeg(pLeg, 'S');
    }
    MarkPack();
    return HasLegs(3);
}

BOOL CRule18::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    if (pDest == NULL || !GetMonthLists(nMonth, &pNear, &pFar))
        return FALSE;
    SelectStrikes(nMonth);
    BOOL bMarked = FALSE;
    const COptSymbolList* pAnchors = pFar;
    for (int i = 0; i < pAnchors->GetCount(); ++i) {
        CSymbolInfoFutOpt* pAnchor = pAnchors->GetAt(i);
        if (!IsType(pAnchor, FALSE))
            continue;
        CSymbolInfoFutOpt* pPartner = pNear->GetOptSymbolInfo(StrikeOf(pAnchor) + nStrikeGap, 0);
        if (pPartner == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pAnchor, 'B');
        pCandidate->AddLeg(pAnchor, 'B');
        pCandidate->AddLeg(pPartner, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
