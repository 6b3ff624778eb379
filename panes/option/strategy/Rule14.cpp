#include "panes/option/strategy/Rule14.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule14, CRuleBase, 0)

BOOL CRule14::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice))
        return FALSE;
    for (int i = 0; i < pNear->GetCount(); ++i) {
        CSymbolInfoFutOpt* pPut = pNear->GetAt(i);
        if (!IsType(pPut, FALSE) || StrikeOf(pPut) <= dPrice)
            continue;
        CSymbolInfoFutOpt* pCall = pNear->GetOptSymbolInfo(pPut->m_strStrike, pPut->m_nYear, pPut->m_nMonth, 1);
        if (pCall == NULL)
            continue;
        m_pack.AddLeg(pCall, 'S');
        m_pack.AddLeg(pPut, 'B');
        break;
    }
    MarkPack();
    return HasLegs(2);
}

BOOL CRule14::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    if (pDest == NULL || !GetMonthLists(nMonth, &pNear, NULL))
        return FALSE;
    SelectStrikes(nMonth);
    BOOL bMarked = FALSE;
    for (int i = 0; i < pNear->GetCount(); ++i) {
        CSymbolInfoFutOpt* pPut = pNear->GetAt(i);
        if (!IsType(pPut, FALSE))
            continue;
        CSymbolInfoFutOpt* pCall = pNear->GetOptSymbolInfo(pPut->m_strStrike, pPut->m_nYear, pPut->m_nMonth, 1);
        if (pCall == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pCall, 'S');
        pCandidate->AddLeg(pPut, 'B');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
