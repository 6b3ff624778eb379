// A tick chart whose minutes, trades and quote fields can be tables
// instead of its key's, with colours of its own.
#pragma once

#include "base/ColorSet.h"
#include "outside/muStock/StockKey.h"
#include "panes/tick/TickChartWnd.h"

#include <algorithm>
#include <map>
#include <vector>

struct CTestMinute {
    int nTime;
    int nOpen;
    int nHigh;
    int nLow;
    int nClose;
    int nVolume;
};

// The shipped sets draw the chart's four line colours alike: these tell
// them apart.
class CChartColorSet : public CColorSet {
public:
    COLORREF GetColor(int nIndex) override
    {
        switch (nIndex) {
        case 75: return RGB(90, 90, 200);
        case 76: return RGB(230, 40, 40);
        case 77: return RGB(40, 200, 40);
        case 78: return RGB(240, 240, 240);
        // The deal marks by side and kind.
        case 423: return RGB(250, 60, 60);
        case 424: return RGB(60, 250, 60);
        case 425: return RGB(250, 160, 60);
        case 426: return RGB(60, 160, 250);
        default: return CColorSet::GetColor(nIndex);
        }
    }
};

class CTableTickChart : public CTickChartWnd {
    DECLARE_DYNCREATE(CTableTickChart)
public:
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        if (!m_bOwnData)
            return CTickChartWnd::GetTickCurrentIndex(pKey, nTickKind);
        if (pKey == NULL)
            return 0;
        const std::vector<std::pair<int, int>>* pList = ValueList(nTickKind);
        const std::vector<CTestMinute>* pBuckets = Buckets(nTickKind);
        return pBuckets != nullptr ? static_cast<int>(pBuckets->size())
            : nTickKind == 1   ? static_cast<int>(m_trades.size())
            : pList != nullptr ? static_cast<int>(pList->size())
                               : 0;
    }
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override
    {
        if (!m_bOwnData)
            return CTickChartWnd::GetTickField(pKey, nTickKind, nIndex, nFieldID);
        if (nTickKind == 1 && nIndex >= 0 && nIndex < static_cast<int>(m_trades.size())) {
            const CTestMinute& t = m_trades[static_cast<size_t>(nIndex)];
            return nFieldID == 47 ? t.nTime : nFieldID == 48 ? t.nClose : nFieldID == 51 ? t.nVolume : MU_NOVALUE;
        }
        const std::vector<std::pair<int, int>>* pList = ValueList(nTickKind);
        if (nTickKind == 60 && !m_oddMinutes.empty())
            pList = nullptr;
        if (pList != nullptr && nIndex >= 0 && nIndex < static_cast<int>(pList->size()))
            return nFieldID == 47         ? (*pList)[static_cast<size_t>(nIndex)].first
                : nFieldID == ValueField(nTickKind) ? (*pList)[static_cast<size_t>(nIndex)].second
                                          : MU_NOVALUE;
        const std::vector<CTestMinute>* pBuckets = Buckets(nTickKind);
        if (pBuckets == nullptr || nIndex < 0 || nIndex >= static_cast<int>(pBuckets->size()))
            return MU_NOVALUE;
        const CTestMinute& m = (*pBuckets)[static_cast<size_t>(nIndex)];
        if (nFieldID == 517)
            return nTickKind == 50 ? DayVolume(nIndex) : MU_NOVALUE;
        switch (nFieldID) {
        case 47: return m.nTime;
        case 48:
        case 514: return m.nClose;
        case 511: return m.nOpen;
        case 512: return m.nHigh;
        case 513: return m.nLow;
        case 515: return m.nVolume;
        default: return MU_NOVALUE;
        }
    }
    int GetTickFieldString(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID, CString* pText,
        int nFlag) override
    {
        if (!m_bOwnData)
            return CTickChartWnd::GetTickFieldString(pKey, nTickKind, nIndex, nFieldID, pText, nFlag);
        const int nValue = GetTickField(pKey, nTickKind, nIndex, nFieldID);
        if (nValue == MU_NOVALUE)
            *pText = "--";
        else if (nFieldID == MU_FIELD_LAST && pKey != NULL)
            pKey->GetPriceString(nValue, *pText, nFlag);
        else
            pText->Format("%d", nValue);
        return nValue;
    }
    int GetQuoteField(CStockKey* pKey, int nFieldID) override
    {
        auto it = m_quote.find(nFieldID);
        return it != m_quote.end() ? it->second : CTickChartWnd::GetQuoteField(pKey, nFieldID);
    }
    int GetMaxMonitorWidth() override { return 1920; }
    void DrawContent(CDC* pDC) override
    {
        ++m_nPaints;
        CTickChartWnd::DrawContent(pDC);
    }

    // The lists of one value a minute: the server's average (55), the odd-lot closes (60) and differences (62).
    std::vector<std::pair<int, int>>* ValueList(int nTickKind)
    {
        return nTickKind == 55 ? &m_average : nTickKind == 60 ? &m_oddPrices : nTickKind == 62 ? &m_oddDifs : nullptr;
    }
    // The minute buckets: the board lots' (50), and the odd lots' (60) when given as buckets.
    std::vector<CTestMinute>* Buckets(int nTickKind)
    {
        return nTickKind == 50                          ? &m_minutes
            : nTickKind == 60 && !m_oddMinutes.empty() ? &m_oddMinutes
                                                        : nullptr;
    }
    static int ValueField(int nTickKind) { return nTickKind == 55 ? 77 : nTickKind == 60 ? 514 : 66; }
    // The day's volume up to the end of minute i, as the key's running total gives it.
    int DayVolume(int nIndex) const
    {
        int nTotal = 0;
        for (int i = 0; i <= nIndex; ++i)
            nTotal += std::max(m_minutes[static_cast<size_t>(i)].nVolume, 0);
        return nTotal;
    }
    void SetMinutes(std::vector<CTestMinute> minutes)
    {
        m_minutes = std::move(minutes);
        m_bOwnData = TRUE;
    }
    void SetTrades(std::vector<CTestMinute> trades)
    {
        m_trades = std::move(trades);
        m_bOwnData = TRUE;
    }
    // A trade at the end of the tables, folded into its minute.
    void AddTrade(int t, int nPrice, int nVolume)
    {
        m_bOwnData = TRUE;
        m_trades.push_back({t, nPrice, nPrice, nPrice, nPrice, nVolume});
        const int nMinute = t - t % 60;
        if (m_minutes.empty() || m_minutes.back().nTime != nMinute) {
            m_minutes.push_back({nMinute, nPrice, nPrice, nPrice, nPrice, nVolume});
            return;
        }
        CTestMinute& m = m_minutes.back();
        m.nHigh = std::max(m.nHigh, nPrice);
        m.nLow = std::min(m.nLow, nPrice);
        m.nClose = nPrice;
        m.nVolume += nVolume;
    }
    // The colours of a main window, which a pane outside a frame has not.
    void UseOwnColors()
    {
        m_colors.SelectStyle(0);
        m_pColorSet = &m_colors;
    }
    void SetTickStep(BOOL bTickStep) { m_bTickStep = bTickStep; }
    void SetUpdateStart(int nStart) { m_nUpdateStart = nStart; }
    CRect MarkLabel(int i) const { return m_rcMarkLabel[i]; }
    CStringArray& AlertPrices() { return m_arrAlertPrices; }
    UINT SessionStart(int i) const { return m_arrTradeStart[i]; }
    UINT SessionEnd(int i) const { return m_arrTradeEnd[i]; }
    int AvgComputedTo() const { return m_avgSums.nComputedTo; }

    std::vector<CTestMinute> m_minutes;
    std::vector<CTestMinute> m_trades;
    // The server's average list: time and average.
    std::vector<std::pair<int, int>> m_average;
    // The odd-lot lists: time and close, time and difference.
    std::vector<std::pair<int, int>> m_oddPrices;
    std::vector<std::pair<int, int>> m_oddDifs;
    // The odd-lot buckets with their four prices, in place of m_oddPrices.
    std::vector<CTestMinute> m_oddMinutes;
    std::map<int, int> m_quote;
    BOOL m_bOwnData = FALSE;
    int m_nPaints = 0;
    CChartColorSet m_colors;
};

IMPLEMENT_DYNCREATE(CTableTickChart, CTickChartWnd)
