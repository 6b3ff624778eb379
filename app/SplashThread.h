// CSplashThread: the splash screen on a user-interface thread of its own, so
// that it paints and animates while the main thread starts or shuts down.
// The caller creates it suspended, sets it up, then resumes it.
#pragma once

#include "app/SplashWnd.h"
#include "platform/mfc.h"

#include <atomic>

class CSplashThread : public CWinThread {
    DECLARE_DYNCREATE(CSplashThread)

public:
    CSplashThread();
    ~CSplashThread() override;

    BOOL InitInstance() override;
    // A splash ended by its timeout still has its window: it goes with the thread.
    int ExitInstance() override;
    virtual CSplashWnd* CreateSplashWnd();

    // Waits until the splash window exists, then closes it; a splash still
    // waiting out its delay ends without a window.
    void CloseSplash();
    // The window comes only after this long: a start that ends sooner shows none.
    void SetShowDelay(DWORD dwMilliseconds) { m_dwShowDelay = dwMilliseconds; }

    void SetBitmapFile(const CString& strPath, COLORREF crKey);
    void SetBitmapResource(UINT nID, COLORREF crKey);
    // Loads the bitmap at once from the current resource module.
    BOOL LoadBitmapResource(UINT nID, COLORREF crKey);
    void SetIcon(UINT nIconID);
    void SetIcon(LPCTSTR lpszIconName);
    void SetIcon(HICON hIcon);
    // Once the window exists, the text rectangle is repainted.
    void SetText(const CString& strText);
    void SetTextRect(int nLeft, int nTop, int nRight, int nBottom);
    void SetTextColor(COLORREF crText);
    void ShowProgress(BOOL bShow);
    void SetTimeoutCallback(SPLASHTIMEOUTPROC pfnTimeout);
    void SetMinimizeAfter(int nSeconds);

    CSplashWnd* GetSplashWnd();
    // NULL until the splash thread made the window, and after it went.
    HWND GetSplashWindow() const { return m_hSplash.load(); }

private:
    void InvalidateText(const CRect& rect);

    CSplashWnd* m_pSplashWnd = NULL;
    std::atomic<HWND> m_hSplash {NULL};
    std::atomic<bool> m_bCreateFailed {false};
    DWORD m_dwShowDelay = 0;
    CEvent m_evClose {FALSE, TRUE};
};
