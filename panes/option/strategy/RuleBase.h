// CRuleBase: a ready-made option strategy that turns an option product's
// current price and months into the legs to trade now (its own pack) and
// into every candidate instance over a month's strikes. Rules are made by
// class name, as the strategy view's layout names them; the base answers
// FALSE to everything.
#pragma once

#include "outside/muTrade/StrategyPack.h"
#include "platform/mfc.h"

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
    // The strike nearest the price, the first of equals, as its call and put.
    static BOOL NearestPair(const COptSymbolList* pList, double dPrice, CSymbolInfoFutOpt** ppCall,
        CSymbolInfoFutOpt** ppPut);

    // The mini index future ("FIMTX00.TF") at the month index, nearest
    // first; NULL without one.
    static CSymbolInfoFutOpt* GetMiniFutures(int nMonth);

    // Starts a selection: the pack emptied.
    void ResetPack();
    // The mark goes on the rule's pack once any selection has set it.
    void MarkPack() { m_pack.m_nDefault = 1; }
    BOOL HasLegs(int nCount) const { return m_pack.GetLegCount() == nCount; }

    // Appends a candidate, marked when it is the first equal to the pack.
    void AddCandidate(std::unique_ptr<CStrategyPack> pCandidate, CStrategyPackVector* pDest, BOOL* pbMarked) const;

    CStrategyPack m_pack;

    DECLARE_MESSAGE_MAP()

private:
    CString m_strUnderlying;
};
