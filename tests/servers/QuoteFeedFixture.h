// What the quote-feed tests stand on: the application with its language
// pack and user settings, the simulated market's library started on a
// stopped clock, a parent window, and a sink that the trade side's stock
// manager sends every forwarded notification to.
#pragma once

#include "base/AppRegConfig.h"
#include "tests/app/TestApp.h"
#include "outside/MUSProxy/MUSObj.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/muTrade/StockMgr2.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "servers/MgrZn.h"
#include "servers/ServerModules.h"

#include <cstring>
#include <memory>

class CQuoteFeedTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_app = zultest::MakeApp();
        zultest::LoadAppLanguage(1);
        zultest::LoadAppVersionInfo();
        ASSERT_TRUE(GetUserRegConfig()->Init(-1, 0));
        ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 400, 300);
        m_hSink = zultest::CreatePlainWindow();
        ASSERT_TRUE(StockMgr()->Create(NULL, 0));
        StockMgr()->AddNotifyWnd(m_hSink);
    }
    void TearDown() override
    {
        ZNSimHoldRefresh(FALSE);
        if (m_bFeedModule)
            GetMgrZn()->TermPre();
        ZNFini();
        // A login a test made, or the logged-in state it told the login
        // library, ends with it.
        MUSFiniData();
        MUSFini();
        StockMgr()->Fini();
        ::DestroyWindow(m_hSink);
        ::DestroyWindow(m_hParent);
        GetUserRegConfig()->Close();
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }

    // The quote-feed module's window, with the address the login manager
    // would have filled in from the login result.
    void StartFeedModule()
    {
        ASSERT_TRUE(GetMgrZn()->InitPos(Parent()));
        std::strcpy(reinterpret_cast<char*>(GetMgrZn()->GetServerRecord()) + MUS_ZNS_RT_OFFSET, "sim:");
        m_bFeedModule = TRUE;
    }

    CWnd* Parent() { return CWnd::FromHandle(m_hParent); }

    std::unique_ptr<CWinApp> m_app;
    HWND m_hParent = nullptr;
    HWND m_hSink = nullptr;
    BOOL m_bFeedModule = FALSE;
};
