// The simulated market's server at 10:00:30 Taipei on a session day, its
// notices posted to a plain window of the test.
#pragma once

#include "outside/ZNProxy/ZNProxy.h"
#include "outside/ZNProxy/ZNSim.h"
#include "outside/simmarket/SimCalendar.h"
#include "platform/test/desktop/HeadlessDesktop.h"
#include "platform/test/desktop/PlainWindow.h"
#include "platform/user/Window.h"

#include <gtest/gtest.h>

#include <functional>

class CZNSessionDesktop : public CHeadlessDesktop {
protected:
    static constexpr LONG kDay = 20240614;

    void SetUp() override
    {
        CHeadlessDesktop::SetUp();
        m_hWnd = zultest::CreatePlainWindow();
        ZNSimConfigure(7, SimUtcMillis(kDay, 10 * 3600 * 1000LL + 30000), 0);
        ASSERT_TRUE(ZNInit(nullptr, "", "ZN", "1"));
        ASSERT_TRUE(ZNSInit(m_hWnd, 1, "ZUL", "1", 3));
        ZNConnectionInfo info {"sim:", "sim:", 0, 0, 0, 30, "ZUL", 0, ""};
        ASSERT_TRUE(ZNRTConnect(&info));
        TakeNotices([](int, const BYTE*) {});
    }
    void TearDown() override
    {
        ZNSFini();
        ZNFini();
        DestroyWindow(m_hWnd);
        CHeadlessDesktop::TearDown();
    }
    // Each notice posted since the last call, by kind and record.
    void TakeNotices(const std::function<void(int, const BYTE*)>& take)
    {
        ZNSimSync();
        MSG msg;
        while (PeekMessage(&msg, m_hWnd, ZN_WM_NOTIFY, ZN_WM_NOTIFY, PM_REMOVE)) {
            BYTE record[ZN_NOTIFY_SIZE];
            int kind = -1;
            if (ZNGetNotify(msg.lParam, record, &kind))
                take(kind, record);
        }
    }

    HWND m_hWnd = nullptr;
};
