// Charts of 2330.TW over the simulated market on a stopped clock, loaded and
// computed in the order the chart windows use.
#pragma once

#include "charts/TAObj.h"
#include "charts/indicators/TAIndicator.h"
#include "charts/indicators/TAValueRecord.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muStock/StockKey.h"
#include "outside/simmarket/SimCalendar.h"
#include "panes/tick/TADataSeries.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/charts/ChartFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

// The counts of a window at the right end of the bars.
struct ChartWindow {
    int nScreen = 0;
    int nShown = 0;
    int nLookBack = 0;
};

class CChartMarketTest : public CHeadlessDesktop {
protected:
    void TearDown() override
    {
        if (m_bConnected)
            ZNFini();
        CHeadlessDesktop::TearDown();
    }

    void Connect(LONG nDate, int nHour, int nMinute)
    {
        ASSERT_TRUE(ZNSimConnect(7, SimUtcMillis(nDate, (nHour * 60LL + nMinute) * 60000LL)));
        m_bConnected = true;
        ASSERT_TRUE(m_key.Setup("2330.TW", 0, nullptr, "ZUL", 1, FALSE));
        ASSERT_TRUE(m_key.LoadSnapshot());
        ASSERT_TRUE(m_key.IsQuoteValid());
    }

    // The clock moves on and the key reads the quote and trades again, as a
    // notification would have it do.
    void Advance(int nSeconds)
    {
        ZNSimAdvance(nSeconds * 1000LL);
        ZNSimSync();
        ASSERT_TRUE(m_key.LoadSnapshot());
    }

    // The window at the right end: all slots shown while the bars fill them,
    // and as much look-back as the indicators want and the bars have.
    static ChartWindow RightEnd(const CTAObj& chart, int nScreen)
    {
        ChartWindow window;
        window.nScreen = nScreen;
        window.nShown = std::min(nScreen, chart.GetBarCount());
        const int nFirst = chart.GetBarCount() - window.nShown;
        window.nLookBack = std::min(std::max(chart.GetMaxIndicatorParam() - 1, 0), nFirst);
        if (nFirst > 0 && window.nLookBack < 1)
            window.nLookBack = 1;
        return window;
    }

    // Init, indicators, the window and the full passes; a window without
    // slots is the one at the right end with nScreen of them.
    static void Load(CTAObj& chart, CStockKey& key, ChartWindow& window, int nScreen = 0)
    {
        ASSERT_TRUE(chart.InitBarData(nullptr, &key, 1, FALSE, FALSE));
        ASSERT_TRUE(chart.BuildIndicators(&key));
        if (window.nScreen == 0)
            window = RightEnd(chart, nScreen);
        ASSERT_TRUE(chart.LoadBarData(&key, window.nScreen, window.nShown, window.nLookBack, 0, TRUE));
        Calc(chart, key, window);
    }

    static ChartWindow WindowOf(const CTAObj& chart)
    {
        const std::shared_ptr<CTADataSeries> pMain = chart.GetMainDataSet();
        return pMain ? ChartWindow{pMain->GetStart(), pMain->GetExtra(), pMain->GetCount()} : ChartWindow{};
    }

    static void Calc(CTAObj& chart, CStockKey& key, const ChartWindow& window)
    {
        chart.ResetIndicatorValues();
        const int nEnd = window.nLookBack + std::max(window.nShown, 1) - 1;
        ASSERT_TRUE(chart.CalcMainChartTA(&key, window.nLookBack, nEnd));
        ASSERT_TRUE(chart.CalcSubChartTA(&key, window.nLookBack, nEnd));
    }

    static void ExpectSameRows(CTAIndicator* pLive, CTAIndicator* pFresh, int nRows)
    {
        ASSERT_NE(pLive, nullptr);
        ASSERT_NE(pFresh, nullptr);
        ASSERT_GE(pLive->GetRecordCount(), nRows);
        ASSERT_GE(pFresh->GetRecordCount(), nRows);
        for (int i = 0; i < nRows; ++i) {
            const CTAValueRecordRef pA = pLive->GetRecord(i);
            const CTAValueRecordRef pB = pFresh->GetRecord(i);
            ASSERT_EQ(pA == nullptr, pB == nullptr) << pLive->GetID() << " row " << i;
            if (pA == nullptr)
                continue;
            for (UINT nLine = 0; nLine < 4; ++nLine)
                ASSERT_DOUBLE_EQ(pA->GetValue(nLine), pB->GetValue(nLine))
                    << pLive->GetID() << " row " << i << " line " << nLine;
        }
    }

    // Same records, same counts and the same indicator rows.
    static void ExpectSameChart(CTAObj& live, CTAObj& fresh)
    {
        const std::shared_ptr<CTADataSeries> pLive = live.GetMainDataSet();
        const std::shared_ptr<CTADataSeries> pFresh = fresh.GetMainDataSet();
        ASSERT_TRUE(pLive && pFresh);
        ASSERT_EQ(pLive->GetStart(), pFresh->GetStart());
        ASSERT_EQ(pLive->GetExtra(), pFresh->GetExtra());
        ASSERT_EQ(pLive->GetCount(), pFresh->GetCount());
        for (int i = 0; i < pLive->GetCapacity(); ++i) {
            const MUHistData& a = pLive->GetBars()[i];
            const MUHistData& b = pFresh->GetBars()[i];
            ASSERT_EQ(std::memcmp(&a, &b, sizeof(a)), 0)
                << "record " << i << ": " << a.lDate << " " << a.lTime << " " << a.lSeq << " " << a.lClose << " "
                << a.dVolume << " / " << b.lDate << " " << b.lTime << " " << b.lSeq << " " << b.lClose << " "
                << b.dVolume;
        }
        ASSERT_EQ(live.GetIndicatorBars().size(), fresh.GetIndicatorBars().size());
        ASSERT_EQ(live.GetMainChartIndicatorCount(), fresh.GetMainChartIndicatorCount());
        ASSERT_EQ(live.GetSubChartIndicatorCount(), fresh.GetSubChartIndicatorCount());
        const int nRows = pLive->GetLength();
        for (int k = 0; k < live.GetMainChartIndicatorCount(); ++k)
            ExpectSameRows(live.GetMainChartIndicator(k), fresh.GetMainChartIndicator(k), nRows);
        for (int k = 0; k < live.GetSubChartIndicatorCount(); ++k)
            ExpectSameRows(live.GetSubChartIndicator(k), fresh.GetSubChartIndicator(k), nRows);
    }

    // The key's newest history bars at a frequency, oldest first.
    std::vector<MUHistData> NewestHistory(int nFreq, int nCount)
    {
        int n = 0;
        MUHistData* pBars = m_key.GetNewKData(nFreq, -1, 0, 0, nCount, TRUE, TRUE, n);
        std::vector<MUHistData> bars(pBars, pBars + n);
        ::operator delete(pBars);
        return bars;
    }

    CStockKey m_key;
    bool m_bConnected = false;
};
