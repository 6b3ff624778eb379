#include "panes/option/strategy/Rule00.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

IMPLEMENT_SERIAL(CRule00, CRuleBase, 0)

BOOL CRule00::SelectStrikes(int nMonth)
{
    ResetPack();
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!GetMonthLists(nMonth, &pNear, NULL) || !GetPrice(&dPrice) || dPrice == 0)
        return FALSE;
    if (CSymbolInfoFutOpt* pCall = FloorStrike(pNear, TRUE, dPrice)) {
        m_pack.AddLeg(pCall, 'B');
        MarkPack();
    }
    return HasLegs(1);
}

BOOL CRule00::BuildStrategyPack(int, CStrategyPackVector* pDest, int nMonth)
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
        auto pCandidate = std::make_unique<CStrategyPack>();
        pCandidate->AddLeg(pCall, 'B');
        AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
    return TRUE;
}
