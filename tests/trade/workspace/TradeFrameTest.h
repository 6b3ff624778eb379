// A main window over the one simulated trade service, whose trade pane each
// test gives its own layout (UsePaneLayout).
#pragma once

#include "tests/app/TestApp.h"
#include "base/SysParam.h"
#include "frame/MainFrame.h"
#include "outside/ZKProxy2/ZKProxy2.h"
#include "platform/kernel/AppPaths.h"
#include "tests/frame/LanguagePackDesktop.h"
#include "tests/frame/SimTradeService.h"
#include "tests/trade/workspace/PaneLayout.h"

#include <gtest/gtest.h>

class CTradeFrameTest : public CLanguagePackDesktop {
protected:
    void SetUpFrame(const char* pszRegistryKey)
    {
        CLanguagePackDesktop::SetUp();
        // Each test has a home of its own; the proxy's service list and the
        // panes' services must both come from this one.
        ZulResetAppPaths();
        zultest::InstallAppWindowCalls();
        m_app->SetRegistryKey(pszRegistryKey);
        GetSysParam()->SetUseLastPage(FALSE);
        UseSimTradeService();
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, NULL));
        m_hFrame = m_pFrame->GetSafeHwnd();
    }
    void TearDown() override
    {
        if (::IsWindow(m_hFrame))
            ::DestroyWindow(m_hFrame);
        PumpUntilIdle();
        GetMgrZK()->TermPre();
        ZKPFini();
        CLanguagePackDesktop::TearDown();
    }
    std::unique_ptr<CWinApp> m_app = zultest::MakeApp();
    CMainFrame* m_pFrame = nullptr;
    HWND m_hFrame = NULL;
};
