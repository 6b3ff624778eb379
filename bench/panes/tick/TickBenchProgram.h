// What the tick sub-window benchmarks start once per run: a scratch program
// folder, the language pack, a main window and the quote hub over the
// simulated market a minute into its session.
#pragma once

#include "base/FontMgr2.h"
#include "frame/MainFrame.h"
#include "tests/panes/tick/BoardTestPane.h"

#include "bench/PumpPending.h"
#include "bench/SimMarketHub.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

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

    // A sub-window of one symbol in a pane of the main window, cx by cy.
    template <class TWnd>
    TWnd* OpenSubWindow(const char* pszSymbol, int cx, int cy)
    {
        auto* pPane = new CBoardTestPane;
        pPane->m_data.SetFontSize(14);
        if (!pPane->Create(NULL, NULL, WS_CHILD | WS_VISIBLE, CRect(0, 0, cx, cy), m_pFrame, 0x7F00)
            || !pPane->Open(pszSymbol))
            return nullptr;
        auto pNew = std::make_unique<TWnd>();
        TWnd* pWnd = pNew.get();
        m_subWindows.push_back(std::move(pNew));
        pWnd->SetOwnerPane(pPane);
        if (!pWnd->CreateSubWnd(pPane, 1))
            return nullptr;
        pWnd->MoveWindow(0, 0, cx, cy, TRUE);
        pWnd->OnSymbolChange();
        PumpPending();
        return pWnd;
    }

    bool m_bReady = false;
    CMainFrame* m_pFrame = nullptr;
    CWnd m_hubParent;
    CStockMgr m_hub;
    std::vector<std::unique_ptr<CTickChildWnd>> m_subWindows;
};
