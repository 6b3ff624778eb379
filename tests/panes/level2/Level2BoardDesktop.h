// A board of the level-2 windows in a tick pane over the simulated market,
// with a login for the level-2 entitlement of exchanges 8 and 9.
#pragma once

#include "outside/MUSProxy/MUSObj.h"
#include "tests/panes/tick/TickQuoteBoardDesktop.h"

// The mainland future of the simulated market, on exchange 8.
inline const char kLevel2Future[] = "IF202406.SH";

class CLevel2BoardDesktop : public CTickQuoteBoardDesktop {
protected:
    void SetUp() override
    {
        CTickQuoteBoardDesktop::SetUp();
        m_hLoginSink = zultest::CreatePlainWindow();
    }
    void TearDown() override
    {
        MUSLogout(m_hLoginSink);
        ::DestroyWindow(m_hLoginSink);
        CTickQuoteBoardDesktop::TearDown();
    }
    void LogIn() { ASSERT_TRUE(MUSLogin(m_hLoginSink, "level2user", "secret", "127.0.0.1", "mussvr", "", "")); }
    void Close()
    {
        m_hub.RemoveNotifyWnd(m_pPane->GetSafeHwnd());
        m_pPane->DestroyWindow();
        m_pPane = NULL;
        m_pBoard.reset();
    }
    HWND m_hLoginSink = NULL;
};
