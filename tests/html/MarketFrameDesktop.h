// A logged-in main window over the simulated market, with the shipped
// configuration under the name the test program reads.
#pragma once

#include "base/AppPaths.h"
#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/MUSProxy/MUSObj.h"
#include "platform/kernel/AppPaths.h"
#include "platform/test/desktop/PlainWindow.h"
#include "quotedata/StockMgr.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/frame/ShippedConfig.h"
#include "tests/quotedata/SimulatedMarket.h"

#include <gtest/gtest.h>

// SetUp builds from the bottom up: market, hub, main frame, login. TearDown goes the other way, so
// that each layer is gone before the one it stands on.
class CMarketFrameDesktop : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        ZulResetAppPaths();
        GetAppPaths()->Init(NULL);
        zultest::InstallShippedConfig();
        ASSERT_TRUE(zultest::StartSimulatedMarket());
        ASSERT_TRUE(m_hubParent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, NULL, NULL));
        ASSERT_TRUE(m_hub.Create(&m_hubParent, ZUL_IDW_STOCKMGR));
        ASSERT_TRUE(m_hub.Init());
        // The global borrows the member and owns nothing, so TearDown clears it before the hub
        // ends.
        g_pStockMgr = &m_hub;
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey("ZulMarketFrameTest");
        GetSysParam()->SetUseLastPage(FALSE);
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        // An MFC frame window deletes its object when it is destroyed. The handle is kept beside
        // the pointer because it can still be asked about afterwards.
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        m_pFrame->ShowWindow(SW_SHOW);
        m_pFrame->MoveWindow(0, 0, 1000, 700);
        PumpUntilIdle();
        ASSERT_TRUE(m_pFrame->ActivateChild(0, FALSE, FALSE));
        m_hLoginSink = zultest::CreatePlainWindow();
        ASSERT_TRUE(MUSLogin(m_hLoginSink, "marketuser", "secret", "127.0.0.1", "mussvr", "", ""));
    }
    void TearDown() override
    {
        // TearDown also runs when an ASSERT stopped SetUp half way, so the login and the frame are
        // tested before they are undone. The sink is destroyed after the logout that names it.
        if (MUSIsLogin())
            MUSLogout(m_hLoginSink);
        ::DestroyWindow(m_hLoginSink);
        if (::IsWindow(m_hWndFrame))
            ::DestroyWindow(m_hWndFrame);
        // Messages left over from the frame's end run while the hub still exists.
        PumpUntilIdle();
        g_pStockMgr = NULL;
        m_hub.Term();
        m_hubParent.DestroyWindow();
        ZNFini();
        CLanguagePackDesktop::TearDown();
    }

    CWnd m_hubParent;
    CStockMgr m_hub;
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
    HWND m_hLoginSink = nullptr;
};
