#include "panes/option/strategy/Rule110.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule110, CRuleBase, 0)

BOOL CRule110::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    CSymbolInfoFutOpt* pFutures = GetMiniFutures(nMonth);
    if (pFutures == NULL || !GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice))
        return FALSE;
    m_pack.AddLeg(pFutures, 'S');
    if (CSymbolInfoFutOpt* pPut = FloorStrike(pNear, FALSE, dPrice))
        m_pack.AddLeg(pPut, 'S');
    MarkPack();
    return HasLegs(2);
}

BOOL CRule110::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    CSymbolInfoFutOpt* pFutures = GetMiniFutures(nMonth);
    if (pDest == NULL || pFutures == NULL || !GetMonthLists(nMonth, &pNear, NULL))
        return FALSE;
    SelectStrikes(nMonth);
    BOOL bMarked = FALSE;
    for (int i = 0; i < pNear->GetCount(); ++i) {
        CSymbolInfoFutOpt* pPut = pNear->GetAt(i);
        if (!IsType(pPut, FALSE))
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pFutures, 'S');
        pCandidate->AddLeg(pPut, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
