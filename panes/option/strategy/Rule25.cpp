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
    CSymbolInfoFutOpt* pLower = NULL;
    for (int i = pNear->GetCount() - 1; pCall != NULL && i >= 0 && pLower == NULL; --i) {
        if (IsType(pNear->GetAt(i), TRUE) && StrikeOf(pNear->GetAt(i)) < StrikeOf(pCall))
            pLower = pNear->GetAt(i);
    }
    CSymbolInfoFutOpt* pUpper = NULL;
    for (int i = 0; pPut != NULL && i < pNear->GetCount() && pUpper == NULL; ++i) {
        if (IsType(pNear->GetAt(i), FALSE) && StrikeOf(pNear->GetAt(i)) > StrikeOf(pPut))
            pUpper = pNear->GetAt(i);
    }
    if (pCall == NULL || pPut == NULL || pLower == NULL || pUpper == NULL)
        return FALSE;
    m_pack.AddLeg(pCall, 'S');
    m_pack.AddLeg(pLower, 'B');
    m_pack.AddLeg(pPut, 'S');
    m_pack.AddLeg(pUpper, 'B');
    MarkPack();
    return HasLegs(4);
}

BOOL CRule25::BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth)
{
    COptSymbolList* pNear = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    BOOL bMarked = FALSE;
    for (int i = 0; i < pNear->GetCount(); ++i) {
        CSymbolInfoFutOpt* pCall = pNear->GetAt(i);
        if (!IsType(pCall, TRUE))
            continue;
        const double dUpperBody = StrikeOf(pCall) + nStrikeGap;
        CSymbolInfoFutOpt* pPut = pNear->GetOptSymbolInfo(dUpperBody, pCall->m_nYear, pCall->m_nMonth, 0);
        if (pPut == NULL)
            continue;
        CSymbolInfoFutOpt* pLower = NULL;
        for (int j = pNear->GetCount() - 1; j >= 0 && pLower == NULL; --j) {
            if (IsType(pNear->GetAt(j), TRUE) && StrikeOf(pNear->GetAt(j)) < StrikeOf(pCall))
                pLower = pNear->GetAt(j);
        }
        CSymbolInfoFutOpt* pUpper = NULL;
        for (int j = 0; j < pNear->GetCount() && pUpper == NULL; ++j) {
            if (IsType(pNear->GetAt(j), FALSE) && StrikeOf(pNear->GetAt(j)) > dUpperBody)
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
