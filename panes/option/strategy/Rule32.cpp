/*
 * Combines a call calendar and a put calendar into four legs, using the price to place them in the
 * selection and nStrikeGap in the candidates.
 */
#include "panes/option/strategy/Rule32.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule32, CRuleBase, 0)

BOOL CRule32::SelectStrikes(int nMonth)
{
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, &pFar, &dPrice))
        return FALSE;
    CSymbolInfoFutOpt* pFarLeg = NULL;
    CSymbolInfoFutOpt* pNearLeg = NULL;
    // Each calendar is searched on its own, so one may be added without the other; the four-leg
    // check at the end then makes the selection fail.
    if (FindCalendar(pNear, pFar, TRUE, TRUE, dPrice, &pFarLeg, &pNearLeg))
        AddCalendar(&m_pack, pFarLeg, pNearLeg, TRUE);
    if (FindCalendar(pNear, pFar, FALSE, FALSE, dPrice, &pFarLeg, &pNearLeg))
        AddCalendar(&m_pack, pFarLeg, pNearLeg, TRUE);
    MarkPack();
    return HasLegs(4);
}

BOOL CRule32::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, &pFar))
        return FALSE;
    AddCandidates(pFar, FALSE, pDest, [&](CSymbolInfoFutOpt* pFarPut, CStrategyPack* pCandidate) {
        CSymbolInfoFutOpt* pNearPut = pNear->GetOptSymbolInfo(pFarPut->m_strStrike, 0);
        CSymbolInfoFutOpt* pFarCall = pFar->GetOptSymbolInfo(StrikeOf(pFarPut) + nStrikeGap, 1);
        // A missing far call forces pNearCall to NULL, so the test below covers all three lookups.
        // For a far put at 18000 and a gap of 100, both months must list the 18100 call.
        CSymbolInfoFutOpt* pNearCall = pFarCall != NULL ? pNear->GetOptSymbolInfo(pFarCall->m_strStrike, 1) : NULL;
        if (pNearPut == NULL || pNearCall == NULL)
            return FALSE;
        AddCalendar(pCandidate, pFarCall, pNearCall, TRUE);
        AddCalendar(pCandidate, pFarPut, pNearPut, TRUE);
        return TRUE;
    });
    return TRUE;
}
