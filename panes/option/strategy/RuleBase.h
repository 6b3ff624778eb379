// CRuleBase: a ready-made option strategy that turns an option product's
// current price and months into the legs to trade now (its own pack) and
// into every candidate instance over a month's strikes. Rules are made by
// class name, as the strategy view's layout names them; the base answers
// FALSE to everything.
#pragma once

#include "outside/muTrade/StrategyPack.h"
#include "platform/mfc.h"

#include <functional>
#include <memory>

class COptSymbolList;
class CSymbolInfoFutOpt;

class CRuleBase : public CCmdTarget {
    DECLARE_SERIAL(CRuleBase)
public:
    CRuleBase() = default;
    ~CRuleBase() override;

    // Holds the product's quote in the trade side's key pool, letting go of
    // the one held before.
    BOOL SetUnderlying(LPCTSTR lpszSymbol);
    const CString& GetUnderlying() const { return m_strUnderlying; }
    const CStrategyPack& GetPack() const { return m_pack; }

    virtual BOOL UsesStrikeGap();
    // The default legs for month index 0 or 1 into the rule's own pack;
    // TRUE when all of them were found.
    virtual BOOL SelectStrikes(int nMonth);
    // One new pack per candidate appended to pDest, the first that equals
    // the rule's own marked; TRUE whenever the month data exists.
    virtual BOOL BuildStrategyPack(int nStrikeGap, CStrategyPackVector* pDest, int nMonth);

    // The month at the index and, when asked for, the one after it.
    BOOL GetMonthLists(int nMonth, COptSymbolList** ppNear, COptSymbolList** ppFar);

protected:
    // The product's current price; FALSE without its key.
    BOOL GetPrice(double* pdPrice) const;

    static double StrikeOf(const CSymbolInfoFutOpt* pInfo);
    static BOOL IsType(const CSymbolInfoFutOpt* pInfo, BOOL bCall);
    // The highest strike at or below the price, walking from the end.
    static CSymbolInfoFutOpt* FloorStrike(const COptSymbolList* pList, BOOL bCall, double dPrice);
    // The lowest strike above the price, walking from the start.
    static CSymbolInfoFutOpt* CeilingStrike(const COptSymbolList* pList, BOOL bCall, double dPrice);
    // The highest strike strictly below, and the lowest at or above, a strike.
    static CSymbolInfoFutOpt* BelowStrike(const COptSymbolList* pList, BOOL bCall, double dStrike);
    static CSymbolInfoFutOpt* AtOrAboveStrike(const COptSymbolList* pList, BOOL bCall, double dStrike);
    // A winged spread's legs: the call and the put sold, each with its wing bought after it.
    static void AddWings(CStrategyPack* pPack, CSymbolInfoFutOpt* pCall, CSymbolInfoFutOpt* pLower,
        CSymbolInfoFutOpt* pPut, CSymbolInfoFutOpt* pUpper);
    // The strike nearest the price, the first of equals, as its call and put.
    static BOOL NearestPair(const COptSymbolList* pList, double dPrice, CSymbolInfoFutOpt** ppCall,
        CSymbolInfoFutOpt** ppPut);

    // The mini index future ("FIMTX00.TF") at the month index, nearest
    // first; NULL without one.
    static CSymbolInfoFutOpt* GetMiniFutures(int nMonth);

    // Starts a selection: the pack emptied.
    void ResetPack();
    // The pack emptied, then the month lists and the price; FALSE without either.
    BOOL StartSelection(int nMonth, COptSymbolList** ppNear, COptSymbolList** ppFar, double* pdPrice);
    // The month lists for candidates, and the rule's own selection made
    // first so that its equal can be marked.
    BOOL StartCandidates(int nMonth, CStrategyPackVector* pDest, COptSymbolList** ppNear, COptSymbolList** ppFar);
    // The mark goes on the rule's pack once any selection has set it.
    void MarkPack() { m_pack.m_nDefault = 1; }
    BOOL HasLegs(int nCount) const { return m_pack.GetLegCount() == nCount; }

    // Appends a candidate, marked when it is the first equal to the pack.
    void AddCandidate(std::unique_ptr<CStrategyPack> pCandidate, CStrategyPackVector* pDest, BOOL* pbMarked) const;
    // One candidate for each option of the type in the list, in its order,
    // with the legs fnFill gives it; fnFill answers FALSE to leave one out.
    void AddCandidates(const COptSymbolList* pList, BOOL bCall, CStrategyPackVector* pDest,
        const std::function<BOOL(CSymbolInfoFutOpt*, CStrategyPack*)>& fnFill) const;
    // The option of the type in pLower's month at its strike plus the gap.
    static CSymbolInfoFutOpt* UpperStrike(const COptSymbolList* pList, const CSymbolInfoFutOpt* pLower, int nStrikeGap,
        BOOL bCall);

    // A calendar spread's far leg of the type, with the near month's at the
    // same strike: the lowest such strike above the price, or with bAbove
    // FALSE the highest at or below it.
    static BOOL FindCalendar(const COptSymbolList* pNear, const COptSymbolList* pFar, BOOL bCall, BOOL bAbove,
        double dPrice, CSymbolInfoFutOpt** ppFar, CSymbolInfoFutOpt** ppNear);
    // The far leg bought and the near sold, listed in the order the rule shows them.
    static void AddCalendar(CStrategyPack* pPack, CSymbolInfoFutOpt* pFar, CSymbolInfoFutOpt* pNear, BOOL bFarFirst);
    // The whole of a one-calendar rule: its default legs, and a candidate at
    // every far-month strike of the type the near month also lists.
    BOOL SelectCalendar(int nMonth, BOOL bCall, BOOL bAbove, BOOL bFarFirst);
    BOOL BuildCalendars(int nMonth, CStrategyPackVector* pDest, BOOL bCall, BOOL bFarFirst);

    // A one-leg rule: the near month's floor or ceiling strike of the type,
    // on the side given; bNeedPrice refuses a price of zero.
    BOOL SelectSingle(int nMonth, BOOL bCall, BOOL bAbove, char chSide, BOOL bNeedPrice);
    BOOL BuildSingles(int nMonth, CStrategyPackVector* pDest, BOOL bCall, char chSide);
    // A vertical spread in the near month: the ceiling or floor strike first,
    // on the side given, and the other of the two on the other side.
    BOOL SelectVertical(int nMonth, BOOL bCall, BOOL bCeilingFirst, char chFirstSide);
    // A candidate at every strike K of the type whose K + gap is listed, the
    // upper leg on the side given and the lower on the other.
    BOOL BuildVerticals(int nStrikeGap, int nMonth, CStrategyPackVector* pDest, BOOL bCall, BOOL bUpperFirst,
        char chUpperSide);
    // A ratio spread in the near month: the ceiling or floor strike bought
    // nBuy times, then the other of the two sold nSell times; as candidates
    // the upper or lower of every K and K + gap bought.
    BOOL SelectRatio(int nMonth, BOOL bCall, BOOL bBuyCeiling, int nBuy, int nSell);
    BOOL BuildRatios(int nStrikeGap, int nMonth, CStrategyPackVector* pDest, BOOL bCall, BOOL bBuyUpper, int nBuy,
        int nSell);
    // The mini future at the month index with one near-month option: the
    // ceiling or floor strike of the type, or as candidates every strike.
    BOOL SelectWithFutures(int nMonth, char chFuturesSide, BOOL bCall, BOOL bAbove, char chOptionSide);
    BOOL BuildWithFutures(int nMonth, CStrategyPackVector* pDest, char chFuturesSide, BOOL bCall, char chOptionSide);
    static char OtherSide(char chSide) { return chSide == 'B' ? 'S' : 'B'; }

    // A straddle: the call and put nearest the price, on one side.
    BOOL SelectStraddle(int nMonth, char chSide);
    // A synthetic: the call and put at the highest strike at or below the
    // price, or with bAbove the lowest above it, found from the anchor's type.
    BOOL SelectSynthetic(int nMonth, BOOL bAnchorCall, BOOL bAbove, char chCallSide, char chPutSide);
    // The call and put at every strike the anchor's type lists, call first.
    BOOL BuildPairs(int nMonth, CStrategyPackVector* pDest, BOOL bAnchorCall, char chCallSide, char chPutSide);
    // A strangle on one side: the ceiling call and the floor put, and as
    // candidates every put K with the call at K + gap.
    BOOL SelectStrangle(int nMonth, char chSide);
    BOOL BuildStrangles(int nStrikeGap, int nMonth, CStrategyPackVector* pDest, char chSide);

    // A diagonal spread's default legs: the far month's strike of the type on
    // one side of the price, bought nFarLegs times, and the near month's on
    // the other side, sold.
    BOOL SelectDiagonal(int nMonth, BOOL bCall, BOOL bFarAbove, int nFarLegs);
    // A candidate at every strike K of the type in the anchor month whose
    // other month lists K + gap, in the order the rule shows its legs.
    BOOL BuildDiagonals(int nStrikeGap, int nMonth, CStrategyPackVector* pDest, BOOL bCall, BOOL bAnchorFar,
        int nFarLegs, BOOL bFarFirst);

    CStrategyPack m_pack;

    DECLARE_MESSAGE_MAP()

private:
    CString m_strUnderlying;
};
