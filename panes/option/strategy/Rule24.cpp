/*
 * Builds four-leg packs around one body strike: the selection takes the neighbouring strikes as
 * wings, while the candidates place their wings by nStrikeGap.
 */
#include "panes/option/strategy/Rule24.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule24, CRuleBase, 0)

BOOL CRule24::SelectStrikes(int nMonth)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice))
        return FALSE;
    CSymbolInfoFutOpt* pCall = NULL;
    CSymbolInfoFutOpt* pPut = NULL;
    if (!NearestPair(pNear, dPrice, &pCall, &pPut))
        return FALSE;
    // The wings come from the list for the body's own expiry, found by the call's year and month,
    // rather than from pNear.
    CStrikeMonth* pProduct = CStockMgr2::arrOption.LookupFromTargetID(GetUnderlying());
    const COptSymbolList* pList = pProduct != NULL ? pProduct->GetStrikeListOnMonth(pCall->m_nYear, pCall->m_nMonth) : NULL;
    if (pList == NULL)
        return FALSE;
    const double dBody = StrikeOf(pCall);
    CSymbolInfoFutOpt* pLower = BelowStrike(pList, TRUE, dBody);
    CSymbolInfoFutOpt* pUpper = CeilingStrike(pList, FALSE, dBody);
    if (pLower == NULL || pUpper == NULL)
        return FALSE;
    AddWings(&m_pack, pCall, pLower, pPut, pUpper);
    MarkPack();
    return HasLegs(4);
}

BOOL CRule24::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    BOOL bMarked = FALSE;
    CSymbolInfoFutOpt* pPrevious = NULL;
    // The increment saves the current entry in pPrevious before advancing, so this also happens on
    // continue. A body is recognised only where two neighbouring entries carry the same strike
    // text.
    for (int i = 0; i < pNear->GetCount(); pPrevious = pNear->GetAt(i), ++i) {
        CSymbolInfoFutOpt* pCurrent = pNear->GetAt(i);
        if (pPrevious == NULL || pCurrent == NULL || pPrevious->m_strStrike != pCurrent->m_strStrike)
            continue;
        CSymbolInfoFutOpt* pCall = pPrevious->m_nCallFlag != 0 ? pPrevious : pCurrent;
        CSymbolInfoFutOpt* pPut = pPrevious->m_nCallFlag != 0 ? pCurrent : pPrevious;
        const double dBody = StrikeOf(pCall);
        // With a body of 18000 and a gap of 100, the lower wing is the highest call at or below
        // 17900 and the upper the lowest put at or above 18100; an unlisted strike moves that wing
        // outward.
        CSymbolInfoFutOpt* pLower = FloorStrike(pNear, TRUE, dBody - nStrikeGap);
        CSymbolInfoFutOpt* pUpper = AtOrAboveStrike(pNear, FALSE, dBody + nStrikeGap);
        if (pLower == NULL || pUpper == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        AddWings(pCandidate.get(), pCall, pLower, pPut, pUpper);
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
