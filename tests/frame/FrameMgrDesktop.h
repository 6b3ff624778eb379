// The language pack's desktop with a started frame manager, for the tests of
// what the manager does once it runs.
#pragma once

#include "frame/FrameMgr.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "tests/frame/LanguagePackDesktop.h"

class CFrameMgrDesktop : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_backend = dynamic_cast<CHeadlessBackend*>(ZulBackend());
        ASSERT_NE(m_backend, nullptr);
        m_pMgr = new CFrameMgr;
        ASSERT_TRUE(m_pMgr->Init(0));
        m_hWndMgr = m_pMgr->GetSafeHwnd();
    }
    void TearDown() override
    {
        // The manager deletes itself with its window.
        if (::IsWindow(m_hWndMgr))
            m_pMgr->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }

    CHeadlessBackend* m_backend = nullptr;
    CFrameMgr* m_pMgr = nullptr;
    HWND m_hWndMgr = nullptr;
};
