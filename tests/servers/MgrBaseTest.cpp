#include "servers/MgrBase.h"
#include "servers/MgrZn.h"
#include "tests/app/TestApp.h"
#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNServer.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A module in the registration order; those that have no window of their
// own make none.
class CFakeModule : public CMgrBase {
public:
    CFakeModule(LPCTSTR lpszName, BOOL bWindow) : CMgrBase(lpszName), m_bWindow(bWindow) {}
    BOOL InitPos(CWnd* pParent) override { return m_bWindow ? CMgrBase::InitPos(pParent) : TRUE; }

private:
    BOOL m_bWindow;
};

class MgrBaseTest : public CHeadlessDesktop {
protected:
    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        zultest::InstallAppWindowCalls();
        m_hParent = zultest::CreatePlainWindow();
        ASSERT_NE(m_hParent, nullptr);
    }
    void TearDown() override
    {
        ::DestroyWindow(m_hParent);
        CHeadlessDesktop::TearDown();
    }
    CWnd* Parent() { return CWnd::FromHandle(m_hParent); }

    HWND m_hParent = nullptr;
};

TEST_F(MgrBaseTest, AParentThatIsGoneFailsAndNoParentWithoutMainWindowFails)
{
    CFakeModule module("MgrZN", TRUE);
    HWND hGone = zultest::CreatePlainWindow();
    CWnd* pGone = CWnd::FromHandle(hGone);
    ::DestroyWindow(hGone);
    EXPECT_FALSE(module.InitPos(pGone));
    EXPECT_FALSE(module.InitPos(NULL));
    EXPECT_EQ(module.GetSafeHwnd(), nullptr);
}

// The quote-feed module over the simulated market: a notification still
// queued when the module has terminated is neither fetched nor forwarded;
// one after the module has started again is.
TEST_F(MgrBaseTest, ALateNotificationAfterTermPosIsIgnored)
{
    std::unique_ptr<CWinApp> app = zultest::MakeApp();
    zultest::LoadAppLanguage(1);
    ZNSimConfigure(7, SimUtcMillis(20240614, 10 * 3600000LL), 0);
    ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
    CMgrZn mgr;
    ASSERT_TRUE(mgr.InitPos(Parent()));
    {
        ZNSystemStatus status {ZNS_STATUS_CONNECTING};
        auto lock = CZNServer::Get().Lock();
        CZNServer::Get().Notifier().Post(ZNS_SystemStatus, &status, sizeof(status));
    }
    EXPECT_TRUE(mgr.CMgrBase::TermPos());
    PumpUntilIdle();
    EXPECT_EQ(mgr.GetConnState(), 5) << "status 101 was not acted on";
    EXPECT_EQ(ZNSimGetPendingCount(), 1) << "the record was not fetched";

    // The modules live as long as the process: started again, it listens again.
    ASSERT_TRUE(mgr.InitPos(Parent()));
    EXPECT_FALSE(mgr.IsTerminated());
    {
        ZNSystemStatus status {ZNS_STATUS_CONNECTING};
        auto lock = CZNServer::Get().Lock();
        CZNServer::Get().Notifier().Post(ZNS_SystemStatus, &status, sizeof(status));
    }
    PumpUntilIdle();
    EXPECT_NE(mgr.GetConnState(), 5) << "status 101 was acted on";
    ZNSFini();
    ZNFini();
}

} // namespace
