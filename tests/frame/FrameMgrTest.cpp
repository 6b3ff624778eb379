#include "frame/FrameMgr.h"
#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/backend/HeadlessBackend.h"
#include "platform/user/WindowSystem.h"

#include <gtest/gtest.h>

namespace {

class FrameMgrTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hPack = ::LoadLibrary("muVersion");
        ASSERT_NE(m_hPack, nullptr);
        AfxSetResourceHandle(m_hPack);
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
        AfxSetResourceHandle(NULL);
        ::FreeLibrary(m_hPack);
        CHeadlessDesktop::TearDown();
    }

    HMODULE m_hPack = nullptr;
    CHeadlessBackend* m_backend = nullptr;
    CFrameMgr* m_pMgr = nullptr;
    HWND m_hWndMgr = nullptr;
};

TEST_F(FrameMgrTest, TrayIconShowsTheProgramIconWithTheTitleUntilTheManagerCloses)
{
    ASSERT_TRUE(m_pMgr->CreateTrayIcon());
    // A second call keeps the one icon.
    ASSERT_TRUE(m_pMgr->CreateTrayIcon());

    std::vector<CBackendTrayIcon> icons = m_backend->TrayIcons();
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_NE(icons[0].icon, nullptr);
    CString strTitle;
    ASSERT_TRUE(strTitle.LoadString(0xE000));
    EXPECT_EQ(icons[0].tip, std::string(strTitle.GetString()));
    EXPECT_EQ(m_pMgr->GetTrayIcon().GetTrayIconID(), 6688u);

    m_pMgr->CloseAll();
    PumpUntilIdle();
    EXPECT_FALSE(::IsWindow(m_hWndMgr));
    EXPECT_TRUE(m_backend->TrayIcons().empty());
}

} // namespace
