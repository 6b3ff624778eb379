// What the tick sub-window benchmarks start once per run: a scratch program
// folder, the language pack, a main window and the quote hub over the
// simulated market a minute into its session.
#pragma once

#include "app/util/FontMgr2.h"
#include "frame/MainFrame.h"

#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"

#include <cstdlib>
#include <filesystem>

struct CTickBenchProgram {
    CTickBenchProgram()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        static char s_szHome[] = "/tmp/zul-tick-bench-XXXXXX";
        if (mkdtemp(s_szHome) != nullptr) {
            setenv("ZUL_HOME", s_szHome, 1);
            std::atexit([] { std::filesystem::remove_all(s_szHome); });
        }
        AfxSetResourceHandle(::LoadLibrary("muVersion"));
        GetFontMgr2()->Init();
        m_pFrame = new CMainFrame;
        if (!m_pFrame->CreateMain(0, "Bench") || !StartSimMarketHub(m_hubParent, m_hub))
            return;
        g_pStockMgr = &m_hub;
        ZNSimAdvance(60000);
        PumpPending();
        m_bReady = true;
    }

    bool m_bReady = false;
    CMainFrame* m_pFrame = nullptr;
    CWnd m_hubParent;
    CStockMgr m_hub;
};
