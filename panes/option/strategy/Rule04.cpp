#include "panes/option/strategy/Rule04.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule04, CRuleBase, 0)

BOOL CRule04::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice))
        return FALSE;
    for (int i = pNear->GetCount() - 1; i >= 0; --i) {
        CSymbolInfoFutOpt* pCall = pNear->GetAt(i);
        if (!IsType(pCall, TRUE) || StrikeOf(pCall) > dPrice)
            continue;
        CSymbolInfoFutOpt* pPut = pNear->GetOptSymbolInfo(pCall->m_strStrike, pCall->m_nYear, pCall->m_nMonth, 0);
        if (pPut == NULL)
            continue;
        m_pack.AddLeg(pCall, 'B');
        m_pack.AddLeg(pPut, 'S');
        break;
    }
    MarkPack();
    return HasLegs(2);
}

BOOL CRule04::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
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
        pCandidate->AddLeg(pCall, 'B');
        pCandidate->AddLeg(pPut, 'S');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
