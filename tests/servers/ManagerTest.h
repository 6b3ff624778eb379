// The desktop of the service managers' tests: the application object with
// the TW language pack, the log in a folder of its own at every level these
// managers write, and a window to be the managers' parent.
#pragma once

#include "tests/app/TestApp.h"
#include "outside/MULog/MULog.h"
#include "platform/test/TempFolder.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <memory>
#include <string>

class CManagerTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeApp();
        zultest::LoadAppLanguage(1);
        ASSERT_TRUE(MULogInit(m_logs.Path().c_str(), 0, MULOG_LEVEL_ERROR | MULOG_LEVEL_TRACE | MULOG_LEVEL_SUMMARY,
            FALSE, FALSE, 0));
        ASSERT_TRUE(m_parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    }
    void TearDown() override
    {
        m_parent.DestroyWindow();
        MULogFini();
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    static std::string Log() { return zultest::ReadAll(CMULog::GetFilePath(MULOG_CHANNEL_MU).GetString()); }

    std::unique_ptr<CWinApp> m_app;
    zultest::CTempFolder m_logs;
    CWnd m_parent;
};
