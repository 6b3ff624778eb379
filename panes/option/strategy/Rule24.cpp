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
    CStrikeMonth* pProduct = CStockMgr2::arrOption.LookupFromTargetID(GetUnderlying());
    const COptSymbolList* pList = pProduct != NULL ? pProduct->GetStrikeListOnMonth(pCall->m_nYear, pCall->m_nMonth) : NULL;
    if (pList == NULL)
        return FALSE;
    const double dBody = StrikeOf(pCall);
    CSymbolInfoFutOpt* pLower = NULL;
    for (int i = pList->GetCount() - 1; i >= 0 && pLower == NULL; --i) {
        if (IsType(pList->GetAt(i), TRUE) && StrikeOf(pList->GetAt(i)) < dBody)
            pLower = pList->GetAt(i);
    }
    CSymbolInfoFutOpt* pUpper = NULL;
    for (int i = 0; i < pList->GetCount() && pUpper == NULL; ++i) {
        if (IsType(pList->GetAt(i), FALSE) && StrikeOf(pList->GetAt(i)) > dBody)
            pUpper = pList->GetAt(i);
    }
    if (pLower == NULL || pUpper == NULL)
        return FALSE;
    m_pack.AddLeg(pCall, 'S');
    m_pack.AddLeg(pLower, 'B');
    m_pack.AddLeg(pPut, 'S');
    m_pack.AddLeg(pUpper, 'B');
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
    for (int i = 0; i < pNear->GetCount(); pPrevious = pNear->GetAt(i), ++i) {
        CSymbolInfoFutOpt* pCurrent = pNear->GetAt(i);
        if (pPrevious == NULL || pCurrent == NULL || pPrevious->m_strStrike != pCurrent->m_strStrike)
            continue;
        CSymbolInfoFutOpt* pCall = pPrevious->m_nCallFlag != 0 ? pPrevious : pCurrent;
        CSymbolInfoFutOpt* pPut = pPrevious->m_nCallFlag != 0 ? pCurrent : pPrevious;
        const double dBody = StrikeOf(pCall);
        CSymbolInfoFutOpt* pLower = NULL;
        for (int j = pNear->GetCount() - 1; j >= 0 && pLower == NULL; --j) {
            if (IsType(pNear->GetAt(j), TRUE) && StrikeOf(pNear->GetAt(j)) <= dBody - nStrikeGap)
                pLower = pNear->GetAt(j);
        }
        CSymbolInfoFutOpt* pUpper = NULL;
        for (int j = 0; j < pNear->GetCount() && pUpper == NULL; ++j) {
            if (IsType(pNear->GetAt(j), FALSE) && StrikeOf(pNear->GetAt(j)) >= dBody + nStrikeGap)
                pUpper = pNear->GetAt(j);
        }
        if (pLower == NULL || pUpper == NULL)
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pCall, 'S');
        pCandidate->AddLeg(pLower, 'B');
        pCandidate->AddLeg(pPut, 'S');
        pCandidate->AddLeg(pUpper, 'B');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
