// What the tick chart benchmarks share: the simulated market in a home folder
// of their own, and a tick pane (on 2330.TW unless told) whose chart is the
// benchmark's kind and whose key may be a table.
#pragma once

#include "base/AppPaths.h"
#include "base/ColorSet.h"
#include "panes/tick/TickChartWnd.h"
#include "panes/tick/TickModeData.h"
#include "panes/tick/TickPaneWnd.h"

#include "bench/SimMarketHub.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <functional>
#include <string>

class CChartBenchPane : public CTickPaneWnd {
public:
    explicit CChartBenchPane(CRuntimeClass* pChartClass) : m_pChartClass(pChartClass) {}
    CTickModeData* GetModeData(int nMode) override { return nMode == 1 ? &m_data : NULL; }
    CRuntimeClass* GetChildClass(int nIndex) override
    {
        if (nIndex == TICK_KIND_TICKCHARTWND)
            return m_pChartClass;
        CRuntimeClass* pClass = CTickPaneWnd::GetChildClass(nIndex);
        return pClass == NULL ? RUNTIME_CLASS(CTickChildWnd) : pClass;
    }
    // The pane shows pKey in place of its own until it is given back (NULL).
    void ShowKey(CStockKey* pKey)
    {
        if (pKey != NULL && m_pKept == NULL)
            m_pKept = m_pStockKey;
        m_pStockKey = pKey != NULL ? pKey : m_pKept;
        if (pKey == NULL)
            m_pKept = NULL;
    }
    CTickModeData m_data;

private:
    CRuntimeClass* m_pChartClass;
    CStockKey* m_pKept = NULL;
};

struct CChartBenchHost {
    // FALSE when any step fails. PREPARE, when given, writes what the
    // market is to read from the home folder before it opens.
    BOOL StartMarket(const char* pszHome, const std::function<BOOL()>& prepare = nullptr)
    {
        std::string folder = std::string("/tmp/") + pszHome + "-XXXXXX";
        if (mkdtemp(folder.data()) == nullptr)
            return FALSE;
        setenv("ZUL_HOME", folder.c_str(), 1);
        GetAppPaths()->Init(NULL);
        if ((prepare && !prepare()) || !StartSimMarketHub(m_hubParent, m_hub))
            return FALSE;
        g_pStockMgr = &m_hub;
        return TRUE;
    }
    // The market, then the language pack and its colour sets, which the
    // charts draw with; FALSE when any step fails.
    BOOL StartMarketWithPack(const char* pszHome, const std::function<BOOL()>& prepare = nullptr)
    {
        if (!StartMarket(pszHome, prepare))
            return FALSE;
        m_hPack = ::LoadLibrary("muVersion");
        AfxSetResourceHandle(m_hPack);
        return m_hPack != NULL && CColorSet::LoadConfig(COLORSET_RESOURCE_ID);
    }
    // The pane's chart, NULL when the pane or its key is missing.
    template <class TChart>
    TChart* OpenPane(CRuntimeClass* pChartClass, int cx, int cy, const char* pszSymbol = "2330.TW")
    {
        m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, cx, cy, NULL, NULL);
        m_pPane = new CChartBenchPane(pChartClass);
        m_pPane->m_data.SetFontSize(12);
        m_pPane->m_data.CheckSymbol(pszSymbol, TRUE, FALSE);
        if (!m_pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), &m_parent, 1))
            return NULL;
        m_pPane->InitialUpdate();
        auto* pChart = dynamic_cast<TChart*>(m_pPane->GetChild(0));
        return pChart != NULL && m_pPane->GetStockKey() != NULL ? pChart : NULL;
    }

    HMODULE m_hPack = NULL;
    CWnd m_hubParent;
    CStockMgr m_hub;
    CWnd m_parent;
    CChartBenchPane* m_pPane = nullptr;
};

// A memory DC of a size to draw a chart into.
struct CBenchCanvas {
    CBenchCanvas(int cx, int cy)
    {
        CClientDC screen(NULL);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, cx, cy);
        pOld = dc.SelectObject(&bitmap);
    }
    ~CBenchCanvas() { dc.SelectObject(pOld); }
    CBenchCanvas(const CBenchCanvas&) = delete;
    CBenchCanvas& operator=(const CBenchCanvas&) = delete;
    CDC dc;
    CBitmap bitmap;
    CBitmap* pOld = nullptr;
};

// The benchmark's one fixture, kept to the end of the process: the window
// system is gone before static destructors would run. NULL, with the run
// marked, when it did not start.
template <class TFixture>
TFixture* GetChartFixture(benchmark::State& state)
{
    static TFixture* pFixture = new TFixture;
    if (pFixture->m_bReady)
        return pFixture;
    state.SkipWithError("the chart did not start");
    return nullptr;
}
