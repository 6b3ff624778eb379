// CStrategyLegList: the legs the analysis panel calculates, in the order they
// came, each with its calculator item and its curve, and what the last
// calculation left: the whole strategy's curve, the series' value ranges,
// the statistics and the break-even prices.
#pragma once

#include "outside/muTrade/OptionCalcEng.h"
#include "panes/option/strategy/StrategyCurve.h"
#include "panes/option/strategy/StrategyLeg.h"
#include "platform/core/Array.h"
#include "platform/core/PtrList.h"
#include "platform/core/String.h"

class COrder;

#define STRATEGY_STAT_COUNT 7
#define STRATEGY_LEG_FUTURES 1
#define STRATEGY_PRICE_MARKET 4

// The next leg's colour from the process's palette: unused colours first,
// then the least used.
COLORREF PickLegColour();
// A leg that goes gives its colour back to the palette.
void ReturnLegColour(COLORREF crColour);

class CStrategyLegList : public CPtrList {
public:
    CStrategyLegList();
    ~CStrategyLegList();
    CStrategyLegList(const CStrategyLegList&) = delete;
    CStrategyLegList& operator=(const CStrategyLegList&) = delete;

    // What a leg's order says of itself: futures (1) or option, and the
    // symbol's last price.
    static int LegKindOf(const COrder* pOrder);
    static double CurrentPriceOf(const COrder* pOrder);

    BOOL AddLeg(COrder* pOrder);
    // The hint is the leg's expected index; a hint that is no index fails.
    BOOL RemoveLeg(COrder* pOrder, int nHint);
    BOOL RefreshLeg(COrder* pOrder, int nHint);
    BOOL UpdateLegPrice(COrder* pOrder, int nHint);
    // Market-priced legs of the symbol take its current price.
    void UpdateMarketPrices(LPCTSTR lpszSymbol);
    BOOL FillItem(COrder* pOrder, int nIndex);
    void ClearCurves();

    CStrategyLeg* GetLeg(int i) const;
    int GetLegCount() const { return static_cast<int>(GetCount()); }
    int GetItemCount() const { return m_nItemCount; }
    COptionCalcEng::Item* GetItems() const { return m_pItems; }

    // INT_MAX without items.
    int GetMinRemainDays() const;
    void SetDays(int nDays) { m_nDays = nDays; }
    // The chosen days, else the smallest remaining.
    int GetDays() const;

    int m_nPriceStep = 1;
    BOOL m_bCalcFlag = TRUE;
    int m_nDays = 0;
    int m_nItemCount = 0;
    COptionCalcEng::Item* m_pItems = nullptr;
    CStrategyCurve m_curve;
    // Minimum and maximum of each series.
    double m_ranges[STRATEGY_SERIES_COUNT][2] = {};
    int m_nFirstPrice = 0;
    int m_nLastPrice = 0;
    double m_stats[STRATEGY_STAT_COUNT] = {};
    CArray<double, double> m_breakEvens;
    // 0 all curves, 1 the strategy's, k >= 2 leg k - 2's.
    int m_nLegFilter = 0;
    int m_nSeries = 0;
    CString m_strUnderlying = "TXO00.TF";

private:
    // The index of the order's leg, the hint checked first; -1 without.
    int FindLeg(const COrder* pOrder, int nHint) const;
    static void DeleteLeg(CStrategyLeg* pLeg);
};
