#include "panes/option/strategy/Rule02.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule02, CRuleBase, 0)

BOOL CRule02::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice))
        return FALSE;
    if (CSymbolInfoFutOpt* pCeiling = CeilingStrike(pNear, TRUE, dPrice))
        m_pack.AddLeg(pCeiling, 'S');
    if (CSymbolInfoFutOpt* pFloor = FloorStrike(pNear, TRUE, dPrice))
        m_pack.AddLeg(pFloor, 'B');
    MarkPack();
    return HasLegs(2);
}

BOOL CRule02::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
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
        CSymbolInfoFutOpt* pUpper = pNear->GetOptSymbolInfo(StrikeOf(pCall) + nStrikeGap, pCall->m_nYear, pCall->m_nMonth, 1);
        if (pUpper == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pUpper, 'S');
        pCandidate->AddLeg(pCall, 'B');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
