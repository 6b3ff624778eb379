#include "panes/option/strategy/Rule010.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule010, CRuleBase, 0)

BOOL CRule010::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    CSymbolInfoFutOpt* pFutures = GetMiniFutures(nMonth);
    if (pFutures == NULL || !GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice))
        return FALSE;
    m_pack.AddLeg(pFutures, 'B');
    if (CSymbolInfoFutOpt* pCall = CeilingStrike(pNear, TRUE, dPrice))
        m_pack.AddLeg(pCall, 'S');
    MarkPack();
    return HasLegs(2);
}

BOOL CRule010::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    CSymbolInfoFutOpt* pFutures = GetMiniFutures(nMonth);
    if (pDest == NULL || pFutures == NULL || !GetMonthLists(nMonth, &pNear, NULL))
        return FALSE;
    SelectStrikes(nMonth);
    BOOL bMarked = FALSE;
    for (int i = 0; i < pNear->GetCount(); ++i) {
        CSymbolInfoFutOpt* pCall = pNear->GetAt(i);
        if (!IsType(pCall, TRUE))
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pFutures, 'B');
        pCandidate->AddLeg(pCall, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
