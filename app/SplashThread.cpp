/*
 * Runs the splash window on its own thread and lets another thread set it up and close it. The
 * setters write straight into the CSplashWnd object that GetSplashWnd makes on first use, and
 * InitInstance later gives that object its window. The window handle is then published through the
 * atomic m_hSplash, which CloseSplash polls and the text setters use for repainting. The event
 * m_evClose runs the other way and ends a start that is still in its delay.
 */
#include "app/SplashThread.h"

#include "base/ProgressCtrlEx.h"

IMPLEMENT_DYNCREATE(CSplashThread, CWinThread)

namespace {
// A splash that cannot be made is not waited for past this.
const DWORD kCreateWaitMs = 10000;
}

CSplashThread::CSplashThread() {}

CSplashThread::~CSplashThread()
{
    delete m_pSplashWnd;
}

CSplashWnd* CSplashThread::CreateSplashWnd()
{
    return new CSplashWnd;
}

CSplashWnd* CSplashThread::GetSplashWnd()
{
    // Test and assignment take no lock, so the first call belongs before the thread is resumed;
    // any setter called while it is suspended sees to that.
    if (m_pSplashWnd == NULL)
        m_pSplashWnd = CreateSplashWnd();
    return m_pSplashWnd;
}

BOOL CSplashThread::InitInstance()
{
    // The event is manual-reset, so a close signalled before this wait begins still counts.
    // Returning FALSE makes MFC go straight to ExitInstance.
    if (m_dwShowDelay != 0 && ::WaitForSingleObject(m_evClose, m_dwShowDelay) == WAIT_OBJECT_0)
        return FALSE;
    CSplashWnd* pWnd = GetSplashWnd();
    if (!pWnd->Create()) {
        // Lets the loop in CloseSplash stop instead of waiting out its limit.
        m_bCreateFailed.store(true);
        return FALSE;
    }
    // MFC posts the quit message when a thread's main window is destroyed, so closing the splash
    // also ends this thread.
    m_pMainWnd = pWnd;
    m_hSplash.store(pWnd->GetSafeHwnd());
    return TRUE;
}

int CSplashThread::ExitInstance()
{
    m_hSplash.store(NULL);
    if (m_pSplashWnd != NULL && m_pSplashWnd->GetSafeHwnd() != NULL)
        m_pSplashWnd->DestroyWindow();
    return CWinThread::ExitInstance();
}

void CSplashThread::CloseSplash()
{
    m_evClose.SetEvent();
    const DWORD dwStart = ::GetTickCount();
    // Polls every 10 ms until a window exists, creation failed, the thread ended or the limit
    // passed. The unsigned tick difference survives a wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
    while (m_hSplash.load() == NULL && !m_bCreateFailed.load()) {
        if (::WaitForSingleObject(m_hThread, 10) == WAIT_OBJECT_0 || ::GetTickCount() - dwStart > kCreateWaitMs)
            return;
    }
    HWND hSplash = m_hSplash.load();
    if (hSplash == NULL || !::IsWindow(hSplash))
        return;
    // Must come before WM_CLOSE, since CSplashWnd::OnClose refuses to close without it.
    // SendMessage returns only after the splash thread has handled the message.
    m_pSplashWnd->m_bCloseAllowed = TRUE;
    ::SendMessage(hSplash, WM_CLOSE, 0, 0);
    m_hSplash.store(NULL);
}

void CSplashThread::SetBitmapFile(const CString& strPath, COLORREF crKey)
{
    CSplashWnd* pWnd = GetSplashWnd();
    pWnd->m_bFromFile = TRUE;
    pWnd->m_strFile = strPath;
    pWnd->m_crKey = crKey;
}

void CSplashThread::SetBitmapResource(UINT nID, COLORREF crKey)
{
    CSplashWnd* pWnd = GetSplashWnd();
    pWnd->m_bFromFile = FALSE;
    pWnd->m_nResourceID = nID;
    pWnd->m_crKey = crKey;
}

BOOL CSplashThread::LoadBitmapResource(UINT nID, COLORREF crKey)
{
    CSplashWnd* pWnd = GetSplashWnd();
    pWnd->m_hBitmap = ::LoadBitmap(AfxGetResourceHandle(), MAKEINTRESOURCE(nID));
    pWnd->m_crKey = crKey;
    return pWnd->m_hBitmap != NULL;
}

void CSplashThread::SetIcon(UINT nIconID)
{
    GetSplashWnd()->m_hIcon = AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(nIconID) : NULL;
}

void CSplashThread::SetIcon(LPCTSTR lpszIconName)
{
    GetSplashWnd()->m_hIcon = ::LoadIcon(AfxGetResourceHandle(), lpszIconName);
}

void CSplashThread::SetIcon(HICON hIcon)
{
    GetSplashWnd()->m_hIcon = hIcon;
}

void CSplashThread::InvalidateText(const CRect& rect)
{
    HWND hSplash = m_hSplash.load();
    if (hSplash != NULL)
        ::InvalidateRect(hSplash, &rect, TRUE);
}

void CSplashThread::SetText(const CString& strText)
{
    CSplashWnd* pWnd = GetSplashWnd();
    pWnd->m_strText = strText;
    InvalidateText(pWnd->m_rcText);
}

void CSplashThread::SetTextRect(int nLeft, int nTop, int nRight, int nBottom)
{
    CSplashWnd* pWnd = GetSplashWnd();
    // The old rectangle is repainted as well as the new one, or the text would stay visible at its
    // former place.
    InvalidateText(pWnd->m_rcText);
    pWnd->m_rcText.SetRect(nLeft, nTop, nRight, nBottom);
    InvalidateText(pWnd->m_rcText);
}

void CSplashThread::SetTextColor(COLORREF crText)
{
    CSplashWnd* pWnd = GetSplashWnd();
    pWnd->m_crText = crText;
    InvalidateText(pWnd->m_rcText);
}

void CSplashThread::ShowProgress(BOOL bShow)
{
    // Read in CSplashWnd::OnCreate, so it has an effect only before the window is made.
    GetSplashWnd()->m_bProgress = bShow;
}

void CSplashThread::SetTimeoutCallback(SPLASHTIMEOUTPROC pfnTimeout)
{
    GetSplashWnd()->m_pfnTimeout = pfnTimeout;
}

void CSplashThread::SetMinimizeAfter(int nSeconds)
{
    GetSplashWnd()->m_nMinimizeAfter = nSeconds;
}
