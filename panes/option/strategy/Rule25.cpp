/*
 * Builds four-leg packs with two separate body strikes: the selection brackets the price, the
 * candidates space the bodies by nStrikeGap, and both take the next listed strikes outside as
 * wings.
 */
#include "panes/option/strategy/Rule25.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule25, CRuleBase, 0)

BOOL CRule25::SelectStrikes(int nMonth)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice))
        return FALSE;
    CSymbolInfoFutOpt* pCall = FloorStrike(pNear, TRUE, dPrice);
    CSymbolInfoFutOpt* pPut = CeilingStrike(pNear, FALSE, dPrice);
    if (pCall == NULL || pPut == NULL)
        return FALSE;
    CSymbolInfoFutOpt* pLower = BelowStrike(pNear, TRUE, StrikeOf(pCall));
    CSymbolInfoFutOpt* pUpper = CeilingStrike(pNear, FALSE, StrikeOf(pPut));
    if (pLower == NULL || pUpper == NULL)
        return FALSE;
    AddWings(&m_pack, pCall, pLower, pPut, pUpper);
    MarkPack();
    return HasLegs(4);
}

BOOL CRule25::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    AddCandidates(pNear, TRUE, pDest, [&](CSymbolInfoFutOpt* pCall, CStrategyPack* pCandidate) {
        const double dUpperBody = StrikeOf(pCall) + nStrikeGap;
        // The upper body must be listed at exactly this strike in the call's own expiry; otherwise
        // the candidate is dropped.
        CSymbolInfoFutOpt* pPut = pNear->GetOptSymbolInfo(dUpperBody, pCall->m_nYear, pCall->m_nMonth, 0);
        if (pPut == NULL)
            return FALSE;
        // The gap sets only the distance between bodies. With strikes every 100 and a gap of 200,
        // a call at 18000 pairs with a put at 18200, and the wings are 17900 and 18300.
        CSymbolInfoFutOpt* pLower = BelowStrike(pNear, TRUE, StrikeOf(pCall));
        CSymbolInfoFutOpt* pUpper = CeilingStrike(pNear, FALSE, dUpperBody);
        if (pLower == NULL || pUpper == NULL)
            return FALSE;
        AddWings(pCandidate, pCall, pLower, pPut, pUpper);
        return TRUE;
    });
    return TRUE;
}
