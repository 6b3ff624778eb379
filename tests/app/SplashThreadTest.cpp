#include "base/ProgressCtrlEx.h"
#include "app/SplashThread.h"

#include "tests/frame/LanguagePackDesktop.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

std::atomic<int> s_nTimeouts {0};

int CountTimeout()
{
    ++s_nTimeouts;
    return 0;
}

class SplashThreadTest : public CLanguagePackDesktop {
protected:
    CSplashThread* Start(BOOL bClosing, DWORD dwShowDelay = 0)
    {
        auto* pThread = static_cast<CSplashThread*>(
            AfxBeginThread(RUNTIME_CLASS(CSplashThread), THREAD_PRIORITY_ABOVE_NORMAL, 0, CREATE_SUSPENDED));
        EXPECT_NE(pThread, nullptr);
        pThread->SetBitmapResource(bClosing ? 99 : 98, RGB(255, 0, 255));
        pThread->SetTextColor(bClosing ? RGB(157, 10, 14) : RGB(255, 255, 255));
        pThread->ShowProgress(bClosing);
        pThread->SetTimeoutCallback(bClosing ? CountTimeout : NULL);
        pThread->SetText(bClosing ? "System closing, please wait..." : "Loading");
        pThread->SetTextRect(40, 188, 260, 208);
        pThread->SetShowDelay(dwShowDelay);
        pThread->m_bAutoDelete = FALSE;
        pThread->ResumeThread();
        return pThread;
    }
    void Finish(CSplashThread* pThread)
    {
        pThread->CloseSplash();
        EXPECT_EQ(::WaitForSingleObject(pThread->m_hThread, 10000), WAIT_OBJECT_0);
        delete pThread;
    }
    // The splash thread answers a sent message once it handled what came before.
    static void Sync(CSplashThread* pThread) { ::SendMessage(pThread->GetSplashWindow(), WM_NULL, 0, 0); }
};

HBITMAP MakeBitmap(int cx, int cy, const std::function<COLORREF(int, int)>& colour)
{
    HDC hScreen = ::GetDC(NULL);
    HBITMAP hBitmap = ::CreateCompatibleBitmap(hScreen, cx, cy);
    HDC hMem = ::CreateCompatibleDC(hScreen);
    HGDIOBJ hOld = ::SelectObject(hMem, hBitmap);
    for (int y = 0; y < cy; ++y)
        for (int x = 0; x < cx; ++x)
            ::SetPixel(hMem, x, y, colour(x, y));
    ::SelectObject(hMem, hOld);
    ::DeleteDC(hMem);
    ::ReleaseDC(NULL, hScreen);
    return hBitmap;
}

}

TEST_F(SplashThreadTest, TheRegionCutsTheKeyColourAndKeepsARowsLastPixel)
{
    const COLORREF kKey = RGB(255, 0, 255);
    // Row 0: key but the last pixel; row 1: all picture; row 2: picture, key, picture.
    HBITMAP hBitmap = MakeBitmap(6, 3, [&](int x, int y) {
        if (y == 0)
            return x == 5 ? RGB(1, 2, 3) : kKey;
        if (y == 2)
            return x == 2 ? kKey : RGB(9, 9, 9);
        return RGB(4, 5, 6);
    });
    HRGN hRegion = CSplashWnd::BuildWindowRegion(hBitmap, kKey);
    ASSERT_NE(hRegion, nullptr);
    const struct {
        int x, y;
        BOOL in;
    } cases[] = {{0, 0, FALSE}, {4, 0, FALSE}, {5, 0, TRUE}, {0, 1, TRUE}, {5, 1, TRUE}, {1, 2, TRUE}, {2, 2, FALSE},
        {3, 2, TRUE}, {6, 1, FALSE}};
    for (const auto& c : cases)
        EXPECT_EQ(::PtInRegion(hRegion, c.x, c.y), c.in) << c.x << "," << c.y;
    ::DeleteObject(hRegion);
    // The key white cuts nothing: no region at all.
    EXPECT_EQ(CSplashWnd::BuildWindowRegion(NULL, kKey), nullptr);
    ::DeleteObject(hBitmap);
}

TEST_F(SplashThreadTest, CloseRightAfterTheResumeWaitsForTheWindow)
{
    CSplashThread* pThread = Start(FALSE);
    pThread->CloseSplash();
    EXPECT_EQ(::WaitForSingleObject(pThread->m_hThread, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(pThread->GetSplashWindow(), nullptr);
    delete pThread;
}

// A start that is over before the splash's delay shows no splash and does
// not wait for one; a longer start shows it.
TEST_F(SplashThreadTest, ADelayedSplashComesOnlyWhenTheStartOutlastsItsDelay)
{
    CSplashThread* pThread = Start(FALSE, 60000);
    pThread->CloseSplash();
    // Well inside the delay: the thread ended without waiting it out.
    EXPECT_EQ(::WaitForSingleObject(pThread->m_hThread, 10000), WAIT_OBJECT_0);
    EXPECT_EQ(pThread->GetSplashWindow(), nullptr);
    EXPECT_EQ(pThread->GetSplashWnd()->GetSafeHwnd(), nullptr);
    delete pThread;

    pThread = Start(FALSE, 20);
    for (int i = 0; i < 2000 && pThread->GetSplashWindow() == NULL; ++i)
        ::Sleep(5);
    EXPECT_NE(pThread->GetSplashWindow(), nullptr);
    Finish(pThread);
}

TEST_F(SplashThreadTest, TheClosingSplashTimesOutOnceAndStays)
{
    s_nTimeouts = 0;
    CSplashThread* pThread = Start(TRUE);
    for (int i = 0; i < 10000 && pThread->GetSplashWindow() == NULL; ++i)
        ::Sleep(1);
    ASSERT_NE(pThread->GetSplashWindow(), nullptr);
    HWND hSplash = pThread->GetSplashWindow();
    Sync(pThread);
    CSplashWnd* pWnd = pThread->GetSplashWnd();
    ASSERT_NE(pWnd->GetProgress(), nullptr);
    EXPECT_EQ(pWnd->GetProgress()->GetBlockCount(), 20);
    EXPECT_EQ(pWnd->GetProgress()->GetInterval(), 120);
    RECT rc;
    ::GetWindowRect(hSplash, &rc);
    EXPECT_EQ(rc.right - rc.left, 300);
    // The picture's corners are cut out.
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    EXPECT_NE(::GetWindowRgn(hSplash, hRegion), ERROR);
    EXPECT_FALSE(::PtInRegion(hRegion, 0, 0));
    EXPECT_TRUE(::PtInRegion(hRegion, 150, 120));
    ::DeleteObject(hRegion);
    ::Sleep(300);
    Sync(pThread);
    SaveWindowPng(hSplash, "app/splash-closing");
    AdvanceClock(59000);
    Sync(pThread);
    EXPECT_EQ(s_nTimeouts.load(), 0);
    AdvanceClock(2000);
    for (int i = 0; i < 200 && s_nTimeouts.load() == 0; ++i) {
        ::Sleep(5);
        Sync(pThread);
    }
    EXPECT_EQ(s_nTimeouts.load(), 1);
    AdvanceClock(61000);
    Sync(pThread);
    EXPECT_EQ(s_nTimeouts.load(), 1);
    EXPECT_TRUE(::IsWindow(hSplash));
    EXPECT_EQ(pWnd->GetProgress(), nullptr);
    // Alt+F4 and the system close leave it up.
    ::SendMessage(hSplash, WM_CLOSE, 0, 0);
    ::SendMessage(hSplash, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_TRUE(::IsWindow(hSplash));
    Finish(pThread);
}
