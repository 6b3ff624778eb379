#include "panes/option/strategy/RuleBase.h"

#include "outside/muTrade/OptSymbolList.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/muTrade/SymbolInfoFutOpt.h"
#include "platform/core/Archive.h"

#include <cfloat>
#include <cmath>

IMPLEMENT_SERIAL(CRuleBase, CCmdTarget, 0)

BEGIN_MESSAGE_MAP(CRuleBase, CCmdTarget)
END_MESSAGE_MAP()

CRuleBase::~CRuleBase()
{
    if (!m_strUnderlying.IsEmpty())
        StockMgr()->DelPoolStockKey(m_strUnderlying);
    m_pack.RemoveAllLegs();
}

BOOL CRuleBase::SetUnderlying(LPCTSTR lpszSymbol)
{
    if (!m_strUnderlying.IsEmpty())
        StockMgr()->DelPoolStockKey(m_strUnderlying);
    m_strUnderlying = lpszSymbol != NULL ? lpszSymbol : "";
    return StockMgr()->AddPoolStockKey(m_strUnderlying, 0);
}

BOOL CRuleBase::UsesStrikeGap()
{
    return FALSE;
}

BOOL CRuleBase::SelectStrikes(int)
{
    return FALSE;
}

BOOL CRuleBase::BuildStrategyPack(int, CStrategyPackVector*, int)
{
    return FALSE;
}

BOOL CRuleBase::GetMonthLists(int nMonth, COptSymbolList** ppNear, COptSymbolList** ppFar)
{
    if ((nMonth != 0 && nMonth != 1) || ppNear == NULL)
        return FALSE;
    CStrikeMonth* pProduct = CStockMgr2::arrOption.LookupFromTargetID(m_strUnderlying);
    if (pProduct == NULL)
        return FALSE;
    COptSymbolList* pNear = pProduct->GetMonth(nMonth);
    if (pNear == NULL || pNear->IsEmpty())
        return FALSE;
    if (ppFar != NULL) {
        COptSymbolList* pFar = pProduct->GetMonth(nMonth + 1);
        if (pFar == NULL || pFar->IsEmpty())
            return FALSE;
        *ppFar = pFar;
    }
    *ppNear = pNear;
    return TRUE;
}

BOOL CRuleBase::GetPrice(double* pdPrice) const
{
    CStockKey* pKey = StockMgr()->GetPoolStockKey(m_strUnderlying);
    if (pKey == NULL)
        return FALSE;
    *pdPrice = CStockMgr2::GetPriceNow(pKey, NULL, "");
    return TRUE;
}

double CRuleBase::StrikeOf(const CSymbolInfoFutOpt* pInfo)
{
    return CStockMgr2::Str2Dbl(pInfo->m_strStrike);
}

BOOL CRuleBase::IsType(const CSymbolInfoFutOpt* pInfo, BOOL bCall)
{
    return pInfo != NULL && (pInfo->m_nCallFlag != 0) == (bCall != FALSE);
}

CSymbolInfoFutOpt* CRuleBase::FloorStrike(const COptSymbolList* pList, BOOL bCall, double dPrice)
{
    for (int i = pList->GetCount() - 1; i >= 0; --i) {
        CSymbolInfoFutOpt* pInfo = pList->GetAt(i);
        if (IsType(pInfo, bCall) && StrikeOf(pInfo) <= dPrice)
            return pInfo;
    }
    return NULL;
}

CSymbolInfoFutOpt* CRuleBase::CeilingStrike(const COptSymbolList* pList, BOOL bCall, double dPrice)
{
    for (int i = 0; i < pList->GetCount(); ++i) {
        CSymbolInfoFutOpt* pInfo = pList->GetAt(i);
        if (IsType(pInfo, bCall) && StrikeOf(pInfo) > dPrice)
            return pInfo;
    }
    return NULL;
}

BOOL CRuleBase::NearestPair(const COptSymbolList* pList, double dPrice, CSymbolInfoFutOpt** ppCall,
    CSymbolInfoFutOpt** ppPut)
{
    double dBest = DBL_MAX;
    int nBest = -1;
    for (int i = 0; i < pList->GetCount(); ++i) {
        const CSymbolInfoFutOpt* pInfo = pList->GetAt(i);
        if (pInfo == NULL)
            continue;
        const double dDistance = std::trunc(std::fabs(dPrice - StrikeOf(pInfo)));
        if (dDistance < dBest) {
            dBest = dDistance;
            nBest = i;
        }
    }
    if (nBest < 0 || nBest + 1 >= pList->GetCount())
        return FALSE;
    CSymbolInfoFutOpt* pBest = pList->GetAt(nBest);
    CSymbolInfoFutOpt* pNext = pList->GetAt(nBest + 1);
    *ppCall = pBest->m_nCallFlag != 0 ? pBest : pNext;
    *ppPut = pBest->m_nCallFlag != 0 ? pNext : pBest;
    return TRUE;
}

CSymbolInfoFutOpt* CRuleBase::GetMiniFutures(int nMonth)
{
    CStrikeMonth* pProduct = CStockMgr2::arrFutures.LookupFromTargetID("FIMTX00.TF");
    return pProduct != NULL ? pProduct->GetFutures(nMonth) : NULL;
}

void CRuleBase::ResetPack()
{
    m_pack.RemoveAllLegs();
}

void CRuleBase::AddCandidate(std::unique_ptr<CStrategyPack> pCandidate, CStrategyPackVector* pDest, BOOL* pbMarked) const
{
    if (!*pbMarked && *pCandidate == m_pack) {
        pCandidate->m_nDefault = 1;
        *pbMarked = TRUE;
    }
    pDest->Add(pCandidate.release());
}
