// A page of one performance pane over the simulated market's trading day:
// 2330.TW against six symbols, three years of daily bars, its chart about
// 1280 by 600; kept to the end of the process, as its windows outlive the
// thread's state.
#pragma once

#include "charts/compare/EffectCompareWnd.h"
#include "charts/compare/EffectModeData.h"
#include "pages/layout/PageLayout.h"
#include "pages/layout/PageSet.h"
#include "pages/windows/PageViewWnd.h"
#include "panes/EffectPaneWnd.h"
#include "panes/PaneFrame.h"
#include "panes/PaneItem.h"

#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

// Starts a simulated market, fills a page set with one performance pane, opens a view over it and
// digs out the pane and chart windows for the benchmarks. The order matters: the hub runs and the
// pane's settings are complete before the view is created and updated from the set. A step that
// fails ends the constructor early and leaves the ready flag FALSE, which Get turns into a skipped
// benchmark. The other methods use the pane and chart pointers unchecked, so they are for a page
// that Get returned.
const char* const kEffectMain = "2330.TW";
const char* const kEffectOthers[] = {"2317.TW", "2454.TW", "0050.TW", "1301.TW", "2303.TW", "2412.TW"};

struct CEffectBenchPage {
    static constexpr int kWidth = 1282;
    static constexpr int kHeight = 660;

    CEffectBenchPage()
    {
        char folder[] = "/tmp/zul-effect-bench-XXXXXX";
        if (!StartSimMarketHubAtNewHome(folder, m_hubParent, m_hub))
            return;
        auto* pPage = new CPageLayout;
        pPage->SetSize(CSize(kWidth, kHeight));
        auto* pItem = new CPaneItem;
        // One unit in from each edge leaves 1280 of the 1282 width and 658 of the 660 height.
        pItem->SetRect(CRect(1, 1, kWidth - 1, kHeight - 1));
        pItem->SetMode(CEffectModeData::MODE);
        // The cast gives NULL for mode data of another type as well as for none.
        auto* pData = dynamic_cast<CEffectModeData*>(pItem->CreateModeData(CEffectModeData::MODE));
        if (pData == nullptr)
            return;
        pData->SetInitFlag(1);
        pData->CheckSymbol(kEffectMain, TRUE, TRUE);
        pData->SetFreqType(0);
        pData->SetRangeMode(2);
        // Three years to the day, at roughly 250 trading days a year, so about 750 daily bars.
        pData->SetStartDate(CTime(2021, 6, 14, 0, 0, 0));
        pData->SetEndDate(CTime(2024, 6, 14, 0, 0, 0));
        CStringArray others;
        for (const char* p : kEffectOthers)
            others.Add(p);
        pData->SetOthersID(others);
        pPage->InsertPane(-1, pItem);
        m_pageSet.InsertPage(-1, pPage);
        m_frame.Create(nullptr, "bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, kWidth + 40, kHeight + 60));
        m_pView = new CPageViewWnd;
        // The view gets the address of a member, so this object has to outlive the window.
        m_pView->SetPageSet(&m_pageSet);
        if (!m_pView->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &m_frame, 1))
            return;
        m_pView->InitialUpdate();
        PumpPending();
        CPaneFrame* pFrame = m_pView->GetPaneFrame(0);
        m_pPane = pFrame != nullptr ? dynamic_cast<CEffectPaneWnd*>(pFrame->GetPaneWnd(0)) : nullptr;
        m_pChart = m_pPane != nullptr ? m_pPane->GetChart() : nullptr;
        // The chart object can exist without a window, so both are tested.
        if (m_pChart == nullptr || m_pChart->GetSafeHwnd() == NULL)
            return;
        m_pChart->ReloadAll();
        // Invalidates and paints all the children now, so the first full paint does not land in a
        // benchmark's timed loop.
        m_pView->RedrawWindow(NULL, NULL, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpPending();
        // The limit sits below the 750 or so bars expected and well above the 500 of two years, so
        // a partly loaded history is refused.
        m_bReady = m_pChart->BuildDateAxis() > 700;
    }
    static CEffectBenchPage* Get(benchmark::State& state)
    {
        // Constructed once; a page that failed to open is not tried again, and later callers are
        // skipped as well.
        static CEffectBenchPage* pPage = new CEffectBenchPage;
        if (pPage->m_bReady)
            return pPage;
        state.SkipWithError("the performance pane did not open with three years of bars");
        return nullptr;
    }
    // The main symbol and the six compared ones, as the pane holds them.
    std::vector<CStockKey*> Keys() const
    {
        std::vector<CStockKey*> keys {m_pPane->GetMainStockKey()};
        // The bound matches the six entries of kEffectOthers. Missing keys are left out, so the
        // list holds one to seven entries and the symbols counter shows how many were found.
        for (int i = 0; i < 6; ++i)
            if (CStockKey* pKey = m_pPane->GetCompareKey(i))
                keys.push_back(pKey);
        return keys;
    }
    void CountChart(benchmark::State& state) const
    {
        CRect rc;
        m_pChart->GetClientRect(&rc);
        state.counters["width"] = rc.Width();
        state.counters["height"] = rc.Height();
        state.counters["dates"] = static_cast<double>(m_pChart->GetDates().size());
        state.counters["symbols"] = static_cast<double>(Keys().size());
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    CPageSet m_pageSet;
    CFrameWnd m_frame;
    CPageViewWnd* m_pView = nullptr;
    CEffectPaneWnd* m_pPane = nullptr;
    CEffectCompareWnd* m_pChart = nullptr;
    BOOL m_bReady = FALSE;
};
