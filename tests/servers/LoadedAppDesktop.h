// What the servers' dialog tests stand on: the headless desktop, the loaded
// application and a parent window.
#pragma once

#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "tests/app/TestApp.h"

#include <memory>

class CLoadedAppDesktop : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_app = zultest::MakeLoadedApp();
        m_hParent = zultest::CreatePlainWindow(WS_POPUP | WS_VISIBLE, 0, 0, 640, 480);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hParent);
        m_app.reset();
        CHeadlessDesktop::TearDown();
    }
    CWnd* Parent() { return CWnd::FromHandle(m_hParent); }

    std::unique_ptr<CWinApp> m_app;
    HWND m_hParent = nullptr;
};
