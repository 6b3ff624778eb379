// What the tick chart's tests share: a chart whose trades can be a small
// table instead of its key's, whose widest monitor and worker start can be
// set, inside a tick pane over the simulated market. One test program each.
#pragma once

#include "panes/tick/TickChartWnd.h"
#include "tests/panes/tick/TickPaneDesktop.h"

#include <chrono>
#include <thread>
#include <vector>

struct CTestTick {
    int nTime;
    int nPrice;
    int nVolume;
    int nTotal;
};

class CTestTickChart : public CTickChartWnd {
    DECLARE_DYNCREATE(CTestTickChart)
public:
    int GetTickCurrentIndex(CStockKey* pKey, int nTickKind) override
    {
        if (!m_bOwnTicks)
            return CTickChartWnd::GetTickCurrentIndex(pKey, nTickKind);
        return pKey != NULL && (nTickKind == 1 || nTickKind == 50) ? static_cast<int>(m_ticks.size()) : 0;
    }
    int GetTickField(CStockKey* pKey, int nTickKind, int nIndex, int nFieldID) override
    {
        if (!m_bOwnTicks)
            return CTickChartWnd::GetTickField(pKey, nTickKind, nIndex, nFieldID);
        if (pKey == NULL || nIndex < 0 || nIndex >= static_cast<int>(m_ticks.size()))
            return MU_NOVALUE;
        const CTestTick& tick = m_ticks[static_cast<size_t>(nIndex)];
        switch (nFieldID) {
        case 47: return tick.nTime;
        case 48:
        case 512:
        case 513: return tick.nPrice;
        case 51: return tick.nVolume;
        case 52: return tick.nTotal;
        case 515: return tick.nVolume;
        case 517: return tick.nTotal;
        default: return MU_NOVALUE;
        }
    }
    int GetMaxMonitorWidth() override
    {
        return m_nMonitorWidth >= 0 ? m_nMonitorWidth : CTickChartWnd::GetMaxMonitorWidth();
    }
    CWinThread* BeginDrawSecsThread(CDrawSecsThreadData* pData) override
    {
        ++m_nStarts;
        return m_bFailStart ? NULL : CTickChartWnd::BeginDrawSecsThread(pData);
    }
    void SetTicks(std::vector<CTestTick> ticks)
    {
        m_ticks = std::move(ticks);
        m_bOwnTicks = TRUE;
    }
    void AddTrialTick(int nIndex) { m_setTrialTicks.insert(nIndex); }
    // The window owns the key from here on.
    void AdoptBenchKey(int nList, CStockKey* pKey) { m_arrBenchKeys[nList].Add(pKey); }
    int GetPending() const { return m_nThreadPending; }

    std::vector<CTestTick> m_ticks;
    BOOL m_bOwnTicks = FALSE;
    int m_nMonitorWidth = 1920;
    BOOL m_bFailStart = FALSE;
    int m_nStarts = 0;
};

IMPLEMENT_DYNCREATE(CTestTickChart, CTickChartWnd)

class CTestChartPane : public CTestTickPane {
public:
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        return nIndex == TICK_KIND_TICKCHARTWND ? RUNTIME_CLASS(CTestTickChart) : CTestTickPane::GetChildClass(nIndex);
    }
};

class CTickChartDesktop : public CTickPaneDesktop {
protected:
    // The chart of a pane showing 2330.TW, its sessions 09:00 to 13:30.
    CTestTickChart* OpenChart(CRect rc = CRect(0, 0, 600, 400), const char* pszSymbol = "2330.TW")
    {
        CTestChartPane* pPane = Open<CTestChartPane>(pszSymbol, 4, rc);
        if (pPane == nullptr)
            return nullptr;
        m_pChartPane = pPane;
        auto* pChart = dynamic_cast<CTestTickChart*>(pPane->GetChild(0));
        if (pChart != nullptr) {
            pChart->SetSessions({{9 * 3600, 13 * 3600 + 1800}});
            // The window scaled the key's day when it was shown: the engine starts afresh.
            pChart->ResetChartState(TRUE);
        }
        return pChart;
    }
    // Pumps until the chart's worker has handed its run over.
    void WaitForWorker(CTestTickChart* pChart)
    {
        for (int i = 0; i < 2000 && pChart->IsDrawSecsThreadRunning(); ++i) {
            PumpUntilIdle();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    CTestChartPane* m_pChartPane = nullptr;
};
