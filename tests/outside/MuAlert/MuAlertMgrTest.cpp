/*
 * Drives the alert manager through its life: Init makes a hidden window, orders posted from
 * another thread travel through that window's queue to the virtual hook, and Fini destroys the
 * window along with what is still queued. A recording subclass keeps what the hook receives. The
 * tests also cover the registered application service and history hosts, and the manager's write
 * lock.
 */
#include "outside/MuAlert/MuAlertConstants.h"
#include "outside/MuAlert/MuAlertMgr.h"
#include "platform/kernel/Thread.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

namespace {

// The terminal's side: the manager's order hook, as the alert module overrides it.
class CRecordingAlertMgr : public CMuAlertMgr {
public:
    CRecordingAlertMgr()
        : CMuAlertMgr(TRUE)
    {
    }

    // Runs on the thread that pumps the manager's window, not the one that posted; the thread id
    // is kept to prove it. The list has no lock, as just the test's own thread touches it.
    void OrderFromAlert(CString strSymbol, char cPriceFlag, double dPrice, int nSide) override
    {
        m_orders.push_back({ strSymbol, cPriceFlag, dPrice, nSide, GetCurrentThreadId() });
    }

    struct COrderCall {
        CString strSymbol;
        char cPriceFlag;
        double dPrice;
        int nSide;
        DWORD dwThread;
    };
    std::vector<COrderCall> m_orders;
};

class MuAlertMgrTest : public CHeadlessDesktop {};

} // namespace

TEST_F(MuAlertMgrTest, InitNeedsItsFoldersAndMakesAHiddenWindow)
{
    CRecordingAlertMgr mgr;
    // Before Init the setter refuses; after it, the same call succeeds below.
    EXPECT_FALSE(mgr.SetKWAlertConditionInfo("x"));
    // The empty data folder is what fails here: a later test passes an empty last argument and
    // Init succeeds.
    EXPECT_FALSE(mgr.Init("", "zulKOR", NULL, ""));
    EXPECT_EQ(mgr.GetSafeHwnd(), nullptr);
    ASSERT_TRUE(mgr.Init("\\user\\data\\", "zulKOR", NULL, "\\User\\Sound\\"));
    ASSERT_TRUE(IsWindow(mgr.GetSafeHwnd()));
    EXPECT_FALSE(IsWindowVisible(mgr.GetSafeHwnd()));
    EXPECT_EQ(CWnd::FromHandlePermanent(mgr.GetSafeHwnd()), &mgr);
    EXPECT_EQ(mgr.getAlertMgr(), &mgr);
    EXPECT_TRUE(mgr.OwnsKeys());
    EXPECT_EQ(mgr.GetDataFolder(), "\\user\\data\\");
    EXPECT_TRUE(mgr.SetKWAlertConditionInfo("cond"));
    EXPECT_EQ(mgr.GetKWAlertConditionInfo(), "cond");
    EXPECT_EQ(mgr.OnZNSDataNotify(5, 0), 0);
    EXPECT_EQ(mgr.GetNewStockKey(), nullptr);

    // Kept in a local, since the handle is needed after Fini to show that the window itself is
    // gone.
    HWND hWnd = mgr.GetSafeHwnd();
    mgr.Fini();
    EXPECT_FALSE(mgr.IsInit());
    EXPECT_FALSE(IsWindow(hWnd));
}

TEST_F(MuAlertMgrTest, AlertOrdersReachTheOrderHookOnTheWindowsThread)
{
    CRecordingAlertMgr mgr;
    ASSERT_TRUE(mgr.Init("\\user\\data\\", "zulKOR", NULL, "\\User\\Sound\\"));
    std::thread worker([&mgr] {
        EXPECT_TRUE(mgr.PostAlertOrder("2330", '0', 551.0, 0));
        EXPECT_TRUE(mgr.PostAlertOrder("TXFA7", '1', 999999999.0, 1));
    });
    worker.join();
    // Posted, not called: nothing arrives before the window's thread pumps.
    EXPECT_TRUE(mgr.m_orders.empty());
    PumpUntilIdle();

    ASSERT_EQ(mgr.m_orders.size(), 2u);
    EXPECT_EQ(mgr.m_orders[0].strSymbol, "2330");
    EXPECT_EQ(mgr.m_orders[0].cPriceFlag, '0');
    EXPECT_EQ(mgr.m_orders[0].dPrice, 551.0);
    EXPECT_EQ(mgr.m_orders[0].nSide, 0);
    EXPECT_EQ(mgr.m_orders[1].strSymbol, "TXFA7");
    EXPECT_EQ(mgr.m_orders[1].nSide, 1);
    EXPECT_EQ(mgr.m_orders[1].dwThread, GetCurrentThreadId());

    // A symbol that is empty or does not fit the posted record is refused, not cut short.
    EXPECT_FALSE(mgr.PostAlertOrder("", '0', 1.0, 0));
    EXPECT_FALSE(mgr.PostAlertOrder("A-SYMBOL-FAR-TOO-LONG-FOR-THE-RECORD", '0', 1.0, 0));
}

TEST_F(MuAlertMgrTest, AlertsQueuedAtFiniAreDropped)
{
    CRecordingAlertMgr mgr;
    ASSERT_TRUE(mgr.Init("\\user\\data\\", "zulKOR", NULL, ""));
    ASSERT_TRUE(mgr.PostAlertOrder("2330", '0', 551.0, 0));
    // The order is still in the queue here; pumping afterwards must not bring it to the hook.
    mgr.Fini();
    PumpUntilIdle();
    EXPECT_TRUE(mgr.m_orders.empty());
    EXPECT_FALSE(mgr.PostAlertOrder("2330", '0', 551.0, 0));
}

TEST_F(MuAlertMgrTest, KeepsTheApplicationServiceAndTheHistoryHosts)
{
    CRecordingAlertMgr mgr;
    int first = 0;
    int second = 0;
    // Two distinct addresses serve as identities to store and compare; nothing may be called
    // through them.
    IKWApp* pFirst = reinterpret_cast<IKWApp*>(&first);
    IKWApp* pSecond = reinterpret_cast<IKWApp*>(&second);
    EXPECT_EQ(mgr.GetIKWApp(), nullptr);
    mgr.SetIKWApp(pFirst);
    EXPECT_EQ(mgr.GetIKWApp(), pFirst);

    EXPECT_FALSE(mgr.AddAlertHistDlg(NULL));
    EXPECT_TRUE(mgr.AddAlertHistDlg(pFirst));
    // A host is held once: adding it again fails and the count stays at 2.
    EXPECT_FALSE(mgr.AddAlertHistDlg(pFirst));
    EXPECT_TRUE(mgr.AddAlertHistDlg(pSecond));
    EXPECT_EQ(mgr.GetAlertHistHostCount(), 2);
    EXPECT_TRUE(mgr.RemoveAlertHistDlg(pFirst));
    EXPECT_FALSE(mgr.RemoveAlertHistDlg(pFirst));
    EXPECT_EQ(mgr.GetAlertHistHostCount(), 1);
}

TEST_F(MuAlertMgrTest, WriteLockIsReentrantOnItsThreadAndExcludesOthers)
{
    CRecordingAlertMgr mgr;
    std::atomic<int> taken{0};
    std::thread other;
    {
        CMuAlertMgr::AlertWLock outer(&mgr);
        {
            // A window called under the lock takes it again.
            CMuAlertMgr::AlertWLock inner(&mgr);
        }
        other = std::thread([&] {
            CMuAlertMgr::AlertWLock lock(&mgr);
            taken = 1;
        });
        // Gives the other thread time to try the lock. A slow start could hide a failure but never
        // cause one.
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_EQ(taken.load(), 0);
    }
    // Joined after the outer lock's scope has closed; joining inside it would wait forever.
    other.join();
    EXPECT_EQ(taken.load(), 1);
}
