// A main window over the quote hub of the simulated market, with the worker
// pool running and the application's recent symbols, for the symbol box and
// the entry of what is typed into it.
#pragma once

#include "base/AppPaths.h"
#include "base/SymbolHistory.h"
#include "base/AppContext.h"
#include "tests/app/TestApp.h"
#include "base/ThreadPool.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSProxy.h"
#include "platform/kernel/AppPaths.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <initializer_list>
#include <memory>

class CSymbolSearchFixture : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ZulResetAppPaths();
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        // The application's own start: its paths, quote hub, recent symbols,
        // parameters and worker pool.
        m_pApp = zultest::MakeApp();
        ASSERT_TRUE(zultest::DoInitApp());
        zultest::InstallAppWindowCalls();
        ASSERT_NE(g_pStockMgr, nullptr);
        ASSERT_TRUE(g_pStockMgr->Init());
        // Connected: the window offers its commands and the symbol box.
        MUSSetConnState(1);
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        m_pFrame->ShowWindow(SW_SHOW);
        ASSERT_TRUE(m_pFrame->OpenPageInChild(0, "page://", 0));
        PumpUntilIdle();
    }
    void TearDown() override
    {
        if (::IsWindow(m_hWndFrame))
            m_pFrame->DestroyWindow();
        PumpUntilIdle();
        MUSSetConnState(0);
        g_pThreadPool->Uninit();
        delete g_pStockMgr;
        g_pStockMgr = NULL;
        m_pApp.reset();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }

    // Most recent last in the call, so first in the list.
    void SetRecent(std::initializer_list<const char*> symbols)
    {
        CSymbolHistory* pHistory = GetAppContext()->GetSymbolHistory();
        pHistory->Clear();
        for (const char* pszSymbol : symbols)
            pHistory->Add(pszSymbol);
    }

    // The box was left: the focus is the window's (or its page's), not the edit's.
    bool FocusLeftFor(HWND hEdit) const
    {
        HWND hFocus = ::GetFocus();
        return hFocus != hEdit && (hFocus == m_hWndFrame || ::IsChild(m_hWndFrame, hFocus));
    }

    std::unique_ptr<CWinApp> m_pApp;
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
};
