#include "platform/mfc.h"
#include "platform/test/desktop/HeadlessDesktop.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

UINT AFX_CDECL Worker(LPVOID pParam)
{
    // Workers hand results to the creator's main window by posting.
    CWnd* pMain = AfxGetMainWnd();
    if (pMain != nullptr)
        pMain->PostMessage(WM_APP + 2, *static_cast<UINT*>(pParam));
    return *static_cast<UINT*>(pParam) * 2;
}

class CThreadWnd : public CWnd {
protected:
    afx_msg LRESULT OnWhichThread(WPARAM, LPARAM) { return static_cast<LRESULT>(::GetCurrentThreadId()); }
    void PostNcDestroy() override { delete this; }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CThreadWnd, CWnd)
    ON_MESSAGE(WM_USER, OnWhichThread)
END_MESSAGE_MAP()

std::atomic<HWND> g_uiWindow{nullptr};
std::atomic<int> g_threadMessages{0};
CEvent* g_ready = nullptr;

class CUiThread : public CWinThread {
    DECLARE_DYNCREATE(CUiThread)
public:
    BOOL InitInstance() override
    {
        auto* wnd = new CThreadWnd;
        if (!wnd->CreateEx(0, nullptr, "ui thread", WS_OVERLAPPED, 0, 0, 100, 100, nullptr, nullptr))
            return FALSE;
        m_pMainWnd = wnd;
        g_uiWindow = wnd->m_hWnd;
        g_ready->SetEvent();
        return TRUE;
    }
    int ExitInstance() override { return 17; }

protected:
    afx_msg void OnCount(WPARAM wParam, LPARAM) { g_threadMessages += static_cast<int>(wParam); }
    DECLARE_MESSAGE_MAP()
};

IMPLEMENT_DYNCREATE(CUiThread, CWinThread)

BEGIN_MESSAGE_MAP(CUiThread, CWinThread)
    ON_THREAD_MESSAGE(WM_APP + 1, OnCount)
END_MESSAGE_MAP()

class WinThreadTest : public CHeadlessDesktop {};

TEST_F(WinThreadTest, WorkerThreadReturnsItsFunctionsResultAndPostsToTheMainWindow)
{
    CWinThread mainThread;
    AfxSetThread(&mainThread);
    CWnd main;
    ASSERT_TRUE(main.CreateEx(0, nullptr, "main", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr));
    mainThread.m_pMainWnd = &main;
    UINT value = 21;
    CWinThread* pThread = AfxBeginThread(Worker, &value, THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    ASSERT_TRUE(::GetExitCodeThread(pThread->m_hThread, &code));
    EXPECT_EQ(code, 42u);
    delete pThread;
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, main.m_hWnd, WM_APP + 2, WM_APP + 2, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 21u);
    mainThread.m_pMainWnd = nullptr;
    main.DestroyWindow();
    AfxSetThread(nullptr);
    EXPECT_EQ(AfxBeginThread(static_cast<AFX_THREADPROC>(nullptr), nullptr), nullptr);
    EXPECT_EQ(AfxBeginThread(RUNTIME_CLASS(CWnd)), nullptr);
}

TEST_F(WinThreadTest, UserInterfaceThreadRunsItsOwnLoopAndWindowsWhileTheMainThreadWaits)
{
    CEvent ready(FALSE, TRUE);
    g_ready = &ready;
    g_threadMessages = 0;
    CWinThread* pThread = AfxBeginThread(RUNTIME_CLASS(CUiThread), THREAD_PRIORITY_NORMAL, 0, CREATE_SUSPENDED);
    ASSERT_NE(pThread, nullptr);
    pThread->m_bAutoDelete = FALSE;
    pThread->ResumeThread();
    ASSERT_EQ(::WaitForSingleObject(ready, 5000), WAIT_OBJECT_0);

    HWND hwnd = g_uiWindow;
    EXPECT_EQ(static_cast<DWORD>(::SendMessage(hwnd, WM_USER, 0, 0)), pThread->m_nThreadID);
    EXPECT_NE(pThread->m_nThreadID, ::GetCurrentThreadId());
    // Window objects belong to their own thread's map.
    EXPECT_EQ(CWnd::FromHandlePermanent(hwnd), nullptr);

    EXPECT_TRUE(pThread->PostThreadMessage(WM_APP + 1, 2, 0));
    EXPECT_TRUE(pThread->PostThreadMessage(WM_APP + 1, 3, 0));
    ::PostMessage(hwnd, WM_CLOSE, 0, 0);
    ASSERT_EQ(::WaitForSingleObject(pThread->m_hThread, 5000), WAIT_OBJECT_0);
    DWORD code = 0;
    ::GetExitCodeThread(pThread->m_hThread, &code);
    EXPECT_EQ(code, 17u);
    EXPECT_EQ(g_threadMessages, 5);
    EXPECT_FALSE(::IsWindow(hwnd));
    delete pThread;
    g_ready = nullptr;
}

} // namespace
