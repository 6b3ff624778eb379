/*
 * Supplies the shared machinery by which strategy rules choose a default set of legs and list the
 * alternatives. The Select helpers clear m_pack, read the month lists and the price, then add
 * legs. The Build helpers rerun the virtual SelectStrikes, try each list entry of the wanted type
 * as an anchor and hand completed packs to the caller's vector. m_pack links the two halves,
 * because the first candidate equal to it is flagged as the default. The strike scans stop at the
 * first hit, so they depend on lists in ascending strike order.
 */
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
    // Gives back the pool key that SetUnderlying registered; an empty name means there is no key
    // to give back.
    if (!m_strUnderlying.IsEmpty())
        StockMgr()->DelPoolStockKey(m_strUnderlying);
    m_pack.RemoveAllLegs();
}

BOOL CRuleBase::SetUnderlying(LPCTSTR lpszSymbol)
{
    // The old key has to be released before the name is overwritten, since the name is the only
    // handle to it.
    if (!m_strUnderlying.IsEmpty())
        StockMgr()->DelPoolStockKey(m_strUnderlying);
    m_strUnderlying = lpszSymbol != NULL ? lpszSymbol : "";
    return StockMgr()->AddPoolStockKey(m_strUnderlying, 0);
}

BOOL CRuleBase::UsesStrikeGap()
{
    return FALSE;
}

// The base versions of the selection and candidate methods just report failure; a derived rule
// overrides them, usually by forwarding to the helpers below.
BOOL CRuleBase::SelectStrikes(int)
{
    return FALSE;
}

BOOL CRuleBase::BuildStrategyPack(int, CStrategyPackVector*, int)
{
    return FALSE;
}

// Month index 0 or 1 is the near list and nMonth + 1 the far one, so index 1 reads months 1 and 2.
// Passing NULL for ppFar skips the far month. The outputs are written only when every requested
// list exists and has entries.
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

// Does not check pInfo, so callers test the entry first, normally through IsType.
double CRuleBase::StrikeOf(const CSymbolInfoFutOpt* pInfo)
{
    return CStockMgr2::Str2Dbl(pInfo->m_strStrike);
}

BOOL CRuleBase::IsType(const CSymbolInfoFutOpt* pInfo, BOOL bCall)
{
    // Both sides are reduced to true or false before comparing, because any nonzero flag counts as
    // a call. A NULL entry matches neither type, which lets the scans skip gaps in a list.
    return pInfo != NULL && (pInfo->m_nCallFlag != 0) == (bCall != FALSE);
}

// Scans from the high end, so the first match is the highest strike at or below dPrice. A strike
// equal to the price belongs here and not to CeilingStrike, so the two never return the same
// strike for one price.
CSymbolInfoFutOpt* CRuleBase::FloorStrike(const COptSymbolList* pList, BOOL bCall, double dPrice)
{
    for (int i = pList->GetCount() - 1; i >= 0; --i) {
        CSymbolInfoFutOpt* pInfo = pList->GetAt(i);
        if (IsType(pInfo, bCall) && StrikeOf(pInfo) <= dPrice)
            return pInfo;
    }
    return NULL;
}

// Scans from the low end for the lowest strike strictly above dPrice: with strikes 18000 and
// 18100, a price of 18000 gives 18100.
CSymbolInfoFutOpt* CRuleBase::CeilingStrike(const COptSymbolList* pList, BOOL bCall, double dPrice)
{
    for (int i = 0; i < pList->GetCount(); ++i) {
        CSymbolInfoFutOpt* pInfo = pList->GetAt(i);
        if (IsType(pInfo, bCall) && StrikeOf(pInfo) > dPrice)
            return pInfo;
    }
    return NULL;
}

// Unlike FloorStrike it excludes dStrike itself, so a wing taken from it cannot fall on the body
// strike.
CSymbolInfoFutOpt* CRuleBase::BelowStrike(const COptSymbolList* pList, BOOL bCall, double dStrike)
{
    for (int i = pList->GetCount() - 1; i >= 0; --i) {
        CSymbolInfoFutOpt* pInfo = pList->GetAt(i);
        if (IsType(pInfo, bCall) && StrikeOf(pInfo) < dStrike)
            return pInfo;
    }
    return NULL;
}

// Unlike CeilingStrike it accepts dStrike itself, so a wing placed by gap can land exactly on its
// target.
CSymbolInfoFutOpt* CRuleBase::AtOrAboveStrike(const COptSymbolList* pList, BOOL bCall, double dStrike)
{
    for (int i = 0; i < pList->GetCount(); ++i) {
        CSymbolInfoFutOpt* pInfo = pList->GetAt(i);
        if (IsType(pInfo, bCall) && StrikeOf(pInfo) >= dStrike)
            return pInfo;
    }
    return NULL;
}

void CRuleBase::AddWings(CStrategyPack* pPack, CSymbolInfoFutOpt* pCall, CSymbolInfoFutOpt* pLower,
    CSymbolInfoFutOpt* pPut, CSymbolInfoFutOpt* pUpper)
{
    pPack->AddLeg(pCall, 'S');
    pPack->AddLeg(pLower, 'B');
    pPack->AddLeg(pPut, 'S');
    pPack->AddLeg(pUpper, 'B');
}

// Finds the entry nearest the price and takes the entry after it as the other half of the pair.
// This relies on the call and put of a strike being neighbours in the list, in either order.
BOOL CRuleBase::NearestPair(const COptSymbolList* pList, double dPrice, CSymbolInfoFutOpt** ppCall,
    CSymbolInfoFutOpt** ppPut)
{
    double dBest = DBL_MAX;
    int nBest = -1;
    for (int i = 0; i < pList->GetCount(); ++i) {
        const CSymbolInfoFutOpt* pInfo = pList->GetAt(i);
        if (pInfo == NULL)
            continue;
        // Distances are compared in whole points, and the strict test keeps the earlier entry on a
        // tie. At a price of 18050, strikes 18000 and 18100 are both 50 away and 18000 wins; it
        // also makes nBest the first entry of its strike, so its partner is at nBest + 1.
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

// The product is fixed and does not follow m_strUnderlying; the result is NULL when that product
// is not loaded.
CSymbolInfoFutOpt* CRuleBase::GetMiniFutures(int nMonth)
{
    CStrikeMonth* pProduct = CStockMgr2::arrFutures.LookupFromTargetID("FIMTX00.TF");
    return pProduct != NULL ? pProduct->GetFutures(nMonth) : NULL;
}

void CRuleBase::ResetPack()
{
    m_pack.RemoveAllLegs();
}

// Offers each entry of the wanted type to fnFill, which adds the legs and returns FALSE to reject
// the anchor. A rejected pack is freed when its unique_ptr goes out of scope. bMarked lives across
// the whole loop so that at most one candidate becomes the default.
void CRuleBase::AddCandidates(const COptSymbolList* pList, BOOL bCall, CStrategyPackVector* pDest,
    const std::function<BOOL(CSymbolInfoFutOpt*, CStrategyPack*)>& fnFill) const
{
    BOOL bMarked = FALSE;
    for (int i = 0; i < pList->GetCount(); ++i) {
        CSymbolInfoFutOpt* pAnchor = pList->GetAt(i);
        if (!IsType(pAnchor, bCall))
            continue;
        auto pCandidate = std::make_unique<CStrategyPack>();
        if (fnFill(pAnchor, pCandidate.get()))
            AddCandidate(std::move(pCandidate), pDest, &bMarked);
    }
}

// Needs a listing at exactly the lower strike plus the gap, in the same expiry and of the given
// type; it does not fall back to a neighbouring strike.
CSymbolInfoFutOpt* CRuleBase::UpperStrike(const COptSymbolList* pList, const CSymbolInfoFutOpt* pLower, int nStrikeGap,
    BOOL bCall)
{
    return pList->GetOptSymbolInfo(StrikeOf(pLower) + nStrikeGap, pLower->m_nYear, pLower->m_nMonth, bCall ? 1 : 0);
}

BOOL CRuleBase::StartSelection(int nMonth, COptSymbolList** ppNear, COptSymbolList** ppFar, double* pdPrice)
{
    // Clearing comes first, so a failed lookup leaves an empty pack instead of the legs of an
    // earlier selection.
    ResetPack();
    return GetMonthLists(nMonth, ppNear, ppFar) && GetPrice(pdPrice);
}

BOOL CRuleBase::StartCandidates(int nMonth, CStrategyPackVector* pDest, COptSymbolList** ppNear, COptSymbolList** ppFar)
{
    if (pDest == NULL || !GetMonthLists(nMonth, ppNear, ppFar))
        return FALSE;
    // Refreshes m_pack through the derived rule so that AddCandidate has something to compare
    // with. The result is ignored on purpose of the flow: candidates are still listed when no
    // default can be selected.
    SelectStrikes(nMonth);
    return TRUE;
}

void CRuleBase::AddCandidate(std::unique_ptr<CStrategyPack> pCandidate, CStrategyPackVector* pDest, BOOL* pbMarked) const
{
    // Only the first match is flagged; later packs equal to m_pack stay unmarked.
    if (!*pbMarked && *pCandidate == m_pack) {
        pCandidate->m_nDefault = 1;
        *pbMarked = TRUE;
    }
    // From here the vector holds the raw pointer, and the unique_ptr no longer frees the pack.
    pDest->Add(pCandidate.release());
}

// Walks the far list away from the price, upward or downward by bAbove, until the near list has
// the same strike and type. If the closest far strike is missing from the near month, the next one
// out is tried. The outputs are left untouched when nothing matches.
BOOL CRuleBase::FindCalendar(const COptSymbolList* pNear, const COptSymbolList* pFar, BOOL bCall, BOOL bAbove,
    double dPrice, CSymbolInfoFutOpt** ppFar, CSymbolInfoFutOpt** ppNear)
{
    const int nCount = pFar->GetCount();
    for (int n = 0; n < nCount; ++n) {
        CSymbolInfoFutOpt* pFarLeg = pFar->GetAt(bAbove ? n : nCount - 1 - n);
        // Both conditions are compared as booleans, so a strike equal to the price counts as not
        // above: at 18000, an 18000 strike passes only when bAbove is FALSE.
        if (!IsType(pFarLeg, bCall) || (StrikeOf(pFarLeg) > dPrice) != (bAbove != FALSE))
            continue;
        CSymbolInfoFutOpt* pNearLeg = pNear->GetOptSymbolInfo(pFarLeg->m_strStrike, bCall ? 1 : 0);
        if (pNearLeg == NULL)
            continue;
        *ppFar = pFarLeg;
        *ppNear = pNearLeg;
        return TRUE;
    }
    return FALSE;
}

// The far leg is always bought and the near one sold; bFarFirst changes only the order in which
// they are added.
void CRuleBase::AddCalendar(CStrategyPack* pPack, CSymbolInfoFutOpt* pFar, CSymbolInfoFutOpt* pNear, BOOL bFarFirst)
{
    if (bFarFirst) {
        pPack->AddLeg(pFar, 'B');
        pPack->AddLeg(pNear, 'S');
    } else {
        pPack->AddLeg(pNear, 'S');
        pPack->AddLeg(pFar, 'B');
    }
}

BOOL CRuleBase::SelectCalendar(int nMonth, BOOL bCall, BOOL bAbove, BOOL bFarFirst)
{
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, &pFar, &dPrice))
        return FALSE;
    CSymbolInfoFutOpt* pFarLeg = NULL;
    CSymbolInfoFutOpt* pNearLeg = NULL;
    if (FindCalendar(pNear, pFar, bCall, bAbove, dPrice, &pFarLeg, &pNearLeg))
        AddCalendar(&m_pack, pFarLeg, pNearLeg, bFarFirst);
    MarkPack();
    return HasLegs(2);
}

// Every far-month strike of the type is an anchor, and those the near month does not list are
// dropped.
BOOL CRuleBase::BuildCalendars(int nMonth, CStrategyPackVector* pDest, BOOL bCall, BOOL bFarFirst)
{
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, &pFar))
        return FALSE;
    AddCandidates(pFar, bCall, pDest, [&](CSymbolInfoFutOpt* pFarLeg, CStrategyPack* pCandidate) {
        CSymbolInfoFutOpt* pNearLeg = pNear->GetOptSymbolInfo(pFarLeg->m_strStrike, bCall ? 1 : 0);
        if (pNearLeg == NULL)
            return FALSE;
        AddCalendar(pCandidate, pFarLeg, pNearLeg, bFarFirst);
        return TRUE;
    });
    return TRUE;
}

BOOL CRuleBase::SelectDiagonal(int nMonth, BOOL bCall, BOOL bFarAbove, int nFarLegs)
{
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, &pFar, &dPrice))
        return FALSE;
    // With strikes 18000 and 18100 in both months and a price of 18050, bFarAbove buys the far
    // 18100 and sells the near 18000; FALSE swaps the strikes. A side with no strike is left out,
    // and the leg count then fails.
    if (CSymbolInfoFutOpt* pLeg = bFarAbove ? CeilingStrike(pFar, bCall, dPrice) : FloorStrike(pFar, bCall, dPrice)) {
        for (int n = 0; n < nFarLegs; ++n)
            m_pack.AddLeg(pLeg, 'B');
    }
    if (CSymbolInfoFutOpt* pLeg = bFarAbove ? FloorStrike(pNear, bCall, dPrice) : CeilingStrike(pNear, bCall, dPrice))
        m_pack.AddLeg(pLeg, 'S');
    MarkPack();
    return HasLegs(nFarLegs + 1);
}

// The anchor is always the lower strike and its partner sits one gap higher in the other month.
// bAnchorFar therefore decides which month holds the lower strike: with a gap of 100 and an anchor
// at 18000, TRUE buys far 18000 and sells near 18100.
BOOL CRuleBase::BuildDiagonals(int nStrikeGap, int nMonth, CStrategyPackVector* pDest, BOOL bCall, BOOL bAnchorFar,
    int nFarLegs, BOOL bFarFirst)
{
    COptSymbolList* pNear = NULL;
    COptSymbolList* pFar = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, &pFar))
        return FALSE;
    const COptSymbolList* pOthers = bAnchorFar ? pNear : pFar;
    AddCandidates(bAnchorFar ? pFar : pNear, bCall, pDest, [&](CSymbolInfoFutOpt* pAnchor, CStrategyPack* pCandidate) {
        CSymbolInfoFutOpt* pPartner = pOthers->GetOptSymbolInfo(StrikeOf(pAnchor) + nStrikeGap, bCall ? 1 : 0);
        if (pPartner == NULL)
            return FALSE;
        CSymbolInfoFutOpt* pFarLeg = bAnchorFar ? pAnchor : pPartner;
        CSymbolInfoFutOpt* pNearLeg = bAnchorFar ? pPartner : pAnchor;
        if (!bFarFirst)
            pCandidate->AddLeg(pNearLeg, 'S');
        for (int n = 0; n < nFarLegs; ++n)
            pCandidate->AddLeg(pFarLeg, 'B');
        if (bFarFirst)
            pCandidate->AddLeg(pNearLeg, 'S');
        return TRUE;
    });
    return TRUE;
}

// bNeedPrice rejects a price of 0, at which a ceiling search would simply return the lowest
// positive strike.
BOOL CRuleBase::SelectSingle(int nMonth, BOOL bCall, BOOL bAbove, char chSide, BOOL bNeedPrice)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice) || (bNeedPrice && dPrice == 0))
        return FALSE;
    if (CSymbolInfoFutOpt* pLeg = bAbove ? CeilingStrike(pNear, bCall, dPrice) : FloorStrike(pNear, bCall, dPrice)) {
        m_pack.AddLeg(pLeg, chSide);
        MarkPack();
    }
    return HasLegs(1);
}

BOOL CRuleBase::BuildSingles(int nMonth, CStrategyPackVector* pDest, BOOL bCall, char chSide)
{
    COptSymbolList* pNear = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    AddCandidates(pNear, bCall, pDest, [&](CSymbolInfoFutOpt* pLeg, CStrategyPack* pCandidate) {
        pCandidate->AddLeg(pLeg, chSide);
        return TRUE;
    });
    return TRUE;
}

BOOL CRuleBase::SelectStraddle(int nMonth, char chSide)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice))
        return FALSE;
    CSymbolInfoFutOpt* pCall = NULL;
    CSymbolInfoFutOpt* pPut = NULL;
    if (!NearestPair(pNear, dPrice, &pCall, &pPut))
        return FALSE;
    m_pack.AddLeg(pCall, chSide);
    m_pack.AddLeg(pPut, chSide);
    MarkPack();
    return HasLegs(2);
}

// Walks outward from the price on the anchor's type until a strike also has the opposite type in
// the same expiry. The call leg is added first whichever type is the anchor.
BOOL CRuleBase::SelectSynthetic(int nMonth, BOOL bAnchorCall, BOOL bAbove, char chCallSide, char chPutSide)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice))
        return FALSE;
    const int nCount = pNear->GetCount();
    for (int n = 0; n < nCount; ++n) {
        CSymbolInfoFutOpt* pAnchor = pNear->GetAt(bAbove ? n : nCount - 1 - n);
        if (!IsType(pAnchor, bAnchorCall) || (StrikeOf(pAnchor) > dPrice) != (bAbove != FALSE))
            continue;
        CSymbolInfoFutOpt* pOther =
            pNear->GetOptSymbolInfo(pAnchor->m_strStrike, pAnchor->m_nYear, pAnchor->m_nMonth, bAnchorCall ? 0 : 1);
        if (pOther == NULL)
            continue;
        m_pack.AddLeg(bAnchorCall ? pAnchor : pOther, chCallSide);
        m_pack.AddLeg(bAnchorCall ? pOther : pAnchor, chPutSide);
        break;
    }
    MarkPack();
    return HasLegs(2);
}

// bAnchorCall decides which type is walked, and thus which list order the candidates follow; a
// strike lacking the other type gives none.
BOOL CRuleBase::BuildPairs(int nMonth, CStrategyPackVector* pDest, BOOL bAnchorCall, char chCallSide, char chPutSide)
{
    COptSymbolList* pNear = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    AddCandidates(pNear, bAnchorCall, pDest, [&](CSymbolInfoFutOpt* pAnchor, CStrategyPack* pCandidate) {
        CSymbolInfoFutOpt* pOther =
            pNear->GetOptSymbolInfo(pAnchor->m_strStrike, pAnchor->m_nYear, pAnchor->m_nMonth, bAnchorCall ? 0 : 1);
        if (pOther == NULL)
            return FALSE;
        pCandidate->AddLeg(bAnchorCall ? pAnchor : pOther, chCallSide);
        pCandidate->AddLeg(bAnchorCall ? pOther : pAnchor, chPutSide);
        return TRUE;
    });
    return TRUE;
}

BOOL CRuleBase::SelectStrangle(int nMonth, char chSide)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice))
        return FALSE;
    if (CSymbolInfoFutOpt* pCall = CeilingStrike(pNear, TRUE, dPrice))
        m_pack.AddLeg(pCall, chSide);
    if (CSymbolInfoFutOpt* pPut = FloorStrike(pNear, FALSE, dPrice))
        m_pack.AddLeg(pPut, chSide);
    MarkPack();
    return HasLegs(2);
}

BOOL CRuleBase::BuildStrangles(int nStrikeGap, int nMonth, CStrategyPackVector* pDest, char chSide)
{
    COptSymbolList* pNear = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    // The put is the lower strike, so the call is looked up at K + gap in the put's own expiry and
    // still added first, as in SelectStrangle.
    AddCandidates(pNear, FALSE, pDest, [&](CSymbolInfoFutOpt* pPut, CStrategyPack* pCandidate) {
        CSymbolInfoFutOpt* pCall = pNear->GetOptSymbolInfo(StrikeOf(pPut) + nStrikeGap, pPut->m_nYear, pPut->m_nMonth, 1);
        if (pCall == NULL)
            return FALSE;
        pCandidate->AddLeg(pCall, chSide);
        pCandidate->AddLeg(pPut, chSide);
        return TRUE;
    });
    return TRUE;
}

// chFirstSide belongs to whichever leg is added first, so its meaning depends on bCeilingFirst;
// the second leg takes OtherSide of it.
BOOL CRuleBase::SelectVertical(int nMonth, BOOL bCall, BOOL bCeilingFirst, char chFirstSide)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice))
        return FALSE;
    CSymbolInfoFutOpt* pCeiling = CeilingStrike(pNear, bCall, dPrice);
    CSymbolInfoFutOpt* pFloor = FloorStrike(pNear, bCall, dPrice);
    if (CSymbolInfoFutOpt* pLeg = bCeilingFirst ? pCeiling : pFloor)
        m_pack.AddLeg(pLeg, chFirstSide);
    if (CSymbolInfoFutOpt* pLeg = bCeilingFirst ? pFloor : pCeiling)
        m_pack.AddLeg(pLeg, OtherSide(chFirstSide));
    MarkPack();
    return HasLegs(2);
}

// Here the side belongs to the upper strike whatever the leg order, unlike the first-leg side of
// SelectVertical. A rule that adds the lower leg first must pass its two calls different sides to
// describe the same spread.
BOOL CRuleBase::BuildVerticals(int nStrikeGap, int nMonth, CStrategyPackVector* pDest, BOOL bCall, BOOL bUpperFirst,
    char chUpperSide)
{
    COptSymbolList* pNear = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    AddCandidates(pNear, bCall, pDest, [&](CSymbolInfoFutOpt* pLower, CStrategyPack* pCandidate) {
        CSymbolInfoFutOpt* pUpper = UpperStrike(pNear, pLower, nStrikeGap, bCall);
        if (pUpper == NULL)
            return FALSE;
        if (bUpperFirst) {
            pCandidate->AddLeg(pUpper, chUpperSide);
            pCandidate->AddLeg(pLower, OtherSide(chUpperSide));
        } else {
            pCandidate->AddLeg(pLower, OtherSide(chUpperSide));
            pCandidate->AddLeg(pUpper, chUpperSide);
        }
        return TRUE;
    });
    return TRUE;
}

// Each lot is a separate leg, with buys before sells. For calls with nBuy 1, nSell 2 and
// bBuyCeiling FALSE, a price of 18050 between 18000 and 18100 buys one 18000, sells two 18100 and
// needs three legs.
BOOL CRuleBase::SelectRatio(int nMonth, BOOL bCall, BOOL bBuyCeiling, int nBuy, int nSell)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice))
        return FALSE;
    CSymbolInfoFutOpt* pCeiling = CeilingStrike(pNear, bCall, dPrice);
    CSymbolInfoFutOpt* pFloor = FloorStrike(pNear, bCall, dPrice);
    if (CSymbolInfoFutOpt* pLeg = bBuyCeiling ? pCeiling : pFloor) {
        for (int n = 0; n < nBuy; ++n)
            m_pack.AddLeg(pLeg, 'B');
    }
    if (CSymbolInfoFutOpt* pLeg = bBuyCeiling ? pFloor : pCeiling) {
        for (int n = 0; n < nSell; ++n)
            m_pack.AddLeg(pLeg, 'S');
    }
    MarkPack();
    return HasLegs(nBuy + nSell);
}

// The anchor is the lower strike and bBuyUpper picks which end is bought; the buys-first order
// matches SelectRatio.
BOOL CRuleBase::BuildRatios(int nStrikeGap, int nMonth, CStrategyPackVector* pDest, BOOL bCall, BOOL bBuyUpper,
    int nBuy, int nSell)
{
    COptSymbolList* pNear = NULL;
    if (!StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    AddCandidates(pNear, bCall, pDest, [&](CSymbolInfoFutOpt* pLower, CStrategyPack* pCandidate) {
        CSymbolInfoFutOpt* pUpper = UpperStrike(pNear, pLower, nStrikeGap, bCall);
        if (pUpper == NULL)
            return FALSE;
        for (int n = 0; n < nBuy; ++n)
            pCandidate->AddLeg(bBuyUpper ? pUpper : pLower, 'B');
        for (int n = 0; n < nSell; ++n)
            pCandidate->AddLeg(bBuyUpper ? pLower : pUpper, 'S');
        return TRUE;
    });
    return TRUE;
}

BOOL CRuleBase::SelectWithFutures(int nMonth, char chFuturesSide, BOOL bCall, BOOL bAbove, char chOptionSide)
{
    COptSymbolList* pNear = NULL;
    double dPrice = 0;
    CSymbolInfoFutOpt* pFutures = GetMiniFutures(nMonth);
    // StartSelection is tested before pFutures, so the old pack is cleared even when the futures
    // contract is missing.
    if (!StartSelection(nMonth, &pNear, NULL, &dPrice) || pFutures == NULL)
        return FALSE;
    m_pack.AddLeg(pFutures, chFuturesSide);
    if (CSymbolInfoFutOpt* pLeg = bAbove ? CeilingStrike(pNear, bCall, dPrice) : FloorStrike(pNear, bCall, dPrice))
        m_pack.AddLeg(pLeg, chOptionSide);
    MarkPack();
    return HasLegs(2);
}

BOOL CRuleBase::BuildWithFutures(int nMonth, CStrategyPackVector* pDest, char chFuturesSide, BOOL bCall,
    char chOptionSide)
{
    COptSymbolList* pNear = NULL;
    CSymbolInfoFutOpt* pFutures = GetMiniFutures(nMonth);
    // The futures contract is checked first, so when it is missing the selection is not rerun and
    // m_pack keeps its legs.
    if (pFutures == NULL || !StartCandidates(nMonth, pDest, &pNear, NULL))
        return FALSE;
    // One futures contract is shared by all candidates; only the option leg varies.
    AddCandidates(pNear, bCall, pDest, [&](CSymbolInfoFutOpt* pLeg, CStrategyPack* pCandidate) {
        pCandidate->AddLeg(pFutures, chFuturesSide);
        pCandidate->AddLeg(pLeg, chOptionSide);
        return TRUE;
    });
    return TRUE;
}
