// A headless desktop with the TW language pack as the resource handle and one
// shown main window, made for each test.
#pragma once

#include "frame/MainFrame.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "tests/frame/LanguagePackDesktop.h"

class CMainFrameFixture : public CLanguagePackDesktop {
protected:
    void SetUp() override
    {
        CLanguagePackDesktop::SetUp();
        m_pFrame = new CMainFrame;
        ASSERT_TRUE(m_pFrame->CreateMain(0, "Main"));
        m_hWndFrame = m_pFrame->GetSafeHwnd();
        m_pFrame->ShowWindow(SW_SHOW);
        PumpUntilIdle();
    }
    void TearDown() override
    {
        // The frame deletes itself with its window.
        if (::IsWindow(m_hWndFrame))
            m_pFrame->DestroyWindow();
        CLanguagePackDesktop::TearDown();
    }
    CMainFrame* m_pFrame = nullptr;
    HWND m_hWndFrame = nullptr;
};
