#include "panes/option/strategy/Rule20.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule20, CRuleBase, 0)

BOOL CRule20::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice))
        return FALSE;
    CSymbolInfoFutOpt* pCall = NULL;
    CSymbolInfoFutOpt* pPut = NULL;
    if (!NearestPair(pNear, dPrice, &pCall, &pPut))
        return FALSE;
    m_pack.AddLeg(pCall, 'S');
    m_pack.AddLeg(pPut, 'S');
    MarkPack();
    return HasLegs(2);
}

BOOL CRule20::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    if (pDest == NULL || !GetMonthLists(nMonth, &pNear, NULL))
        return FALSE;
    SelectStrikes(nMonth);
    BOOL bMarked = FALSE;
    for (int i = 0; i < pNear->GetCount(); ++i) {
        CSymbolInfoFutOpt* pCall = pNear->GetAt(i);
        if (!IsType(pCall, TRUE))
            continue;
        CSymbolInfoFutOpt* pPut = pNear->GetOptSymbolInfo(pCall->m_strStrike, pCall->m_nYear, pCall->m_nMonth, 0);
        if (pPut == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pCall, 'S');
        pCandidate->AddLeg(pPut, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
