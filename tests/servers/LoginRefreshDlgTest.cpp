#include "base/Refresher.h"
#include "platform/user/ModalResponder.h"
#include "html/AppSettings.h"
#include "servers/LoginRefreshDlg.h"
#include "tests/servers/QuoteFeedFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

namespace {

std::vector<int> s_statuses;

// Sees the connection statuses the quote-feed module fetched, as the hub would.
LRESULT CALLBACK StatusSink(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ZN_WM_NOTIFY && wParam == ZNS_SystemStatus) {
        int nStatus = 0;
        std::memcpy(&nStatus, reinterpret_cast<const void*>(lParam), sizeof(nStatus));
        s_statuses.push_back(nStatus);
    }
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}

class LoginRefreshDlgTest : public CQuoteFeedTest {
protected:
    void SetUp() override
    {
        CQuoteFeedTest::SetUp();
        s_statuses.clear();
        ::SetWindowLongPtr(m_hSink, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(StatusSink));
        StartFeedModule();
        GetMgrZn()->SetRTConnected(TRUE);
    }

    static bool WaitForPost(HWND hWnd)
    {
        MSG msg;
        for (int i = 0; i < 5000; ++i) {
            if (::PeekMessage(&msg, hWnd, WM_REFRESH_PROGRESS, WM_REFRESH_PROGRESS, PM_NOREMOVE))
                return true;
            ::Sleep(1);
        }
        return false;
    }

};

TEST_F(LoginRefreshDlgTest, ARefreshThatEndsConnectsTheFeedWhichReports101Then100)
{
    CLoginRefreshDlg dlg(Parent());
    BOOL bParentHidden = FALSE;
    BOOL bStarted = FALSE;
    CScopedModalResponder responder([&](const CModalRequest&, INT_PTR* result) {
        if (!bStarted) {
            bStarted = TRUE;
            bParentHidden = !::IsWindowVisible(m_hParent) && !::IsWindowEnabled(m_hParent);
            SaveWindowPng(dlg.GetSafeHwnd(), "login-refresh");
            AdvanceClock(USER_TIMER_MINIMUM);
            return false;
        }
        // The refresher's reports.
        if (WaitForPost(dlg.GetSafeHwnd()))
            return false;
        *result = 0;
        return true;
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(bParentHidden);
    EXPECT_TRUE(::IsWindowVisible(m_hParent) && ::IsWindowEnabled(m_hParent));
    EXPECT_EQ(dlg.GetReportedState(), 2);
    EXPECT_EQ(GetAppSettings()->GetAppInitSent(), 1);
    EXPECT_FALSE(GetMgrZn()->IsRTConnected()) << "cleared before connecting";
    EXPECT_EQ(GetMgrZn()->GetConnState(), 4);
    ZNSimSync();
    PumpUntilIdle();
    EXPECT_EQ(s_statuses, (std::vector<int> {101, 100}));
    EXPECT_EQ(GetMgrZn()->GetConnState(), 3);
    EXPECT_TRUE(GetMgrZn()->IsRTConnected());
}

TEST_F(LoginRefreshDlgTest, TheStopButtonShowsAfter15SecondsAndAStoppedRefreshStillConnects)
{
    ZNSimHoldRefresh(TRUE);
    CLoginRefreshDlg dlg(Parent());
    auto stopShown = [&] {
        HWND hStop = ::GetDlgItem(dlg.GetSafeHwnd(), IDC_LOGIN_REFRESH_STOP);
        return ::IsWindowVisible(hStop) && ::IsWindowEnabled(hStop);
    };
    std::vector<BOOL> shown;
    DuringModalLoops({
        [&] { AdvanceClock(USER_TIMER_MINIMUM); },
        [&] {
            const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
            while (ZNSimGetHeldRefreshCount() == 0 && std::chrono::steady_clock::now() < deadline)
                std::this_thread::yield();
            EXPECT_NE(ZNSimGetHeldRefreshCount(), 0) << "the refresh was never held";
            dlg.SendMessage(WM_COMMAND, IDC_LOGIN_REFRESH_STOP, 0);
            shown.push_back(stopShown());
            AdvanceClock(14999 - USER_TIMER_MINIMUM);
            dlg.PostMessage(WM_NULL, 0, 0);
        },
        [&] {
            shown.push_back(stopShown());
            AdvanceClock(1);
        },
        [&] {
            shown.push_back(stopShown());
            dlg.PostMessage(WM_COMMAND, IDC_LOGIN_REFRESH_STOP, 0);
        },
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(shown, (std::vector<BOOL> {FALSE, FALSE, TRUE}));
    EXPECT_EQ(dlg.GetReportedState(), 3);
    ZNSimSync();
    PumpUntilIdle();
    EXPECT_EQ(GetMgrZn()->GetConnState(), 3);
}

} // namespace
