#include "panes/option/strategy/Rule09.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule09, CRuleBase, 0)

BOOL CRule09::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, &pFar) || !GetPrice(&dPrice))
        return FALSE;
    for (int i = 0; i < pFar->GetCount(); ++i) {
        CSymbolInfoFutOpt* pFarLeg = pFar->GetAt(i);
        if (!IsType(pFarLeg, TRUE) || StrikeOf(pFarLeg) <= dPrice)
            continue;
        CSymbolInfoFutOpt* pNearLeg = pNear->GetOptSymbolInfo(pFarLeg->m_strStrike, 1);
        if (pNearLeg == NULL)
            continue;
        m_pack.AddLeg(pFarLeg, 'B');
        m_pack.AddLeg(pNearLeg, 'S');
        break;
    }
    MarkPack();
    return HasLegs(2);
}

BOOL CRule09::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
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
        if (!IsType(pAnchor, TRUE))
            continue;
        CSymbolInfoFutOpt* pPartner = pNear->GetOptSymbolInfo(pAnchor->m_strStrike, 1);
        if (pPartner == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pAnchor, 'B');
        pCandidate->AddLeg(pPartner, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
