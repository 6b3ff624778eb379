// The splash screen on a thread of its own: the start-up form, and the
// closing form with its progress bar, time-out and minimise delay.
#pragma once

#include "platform/mfc.h"

typedef void (*SPLASHTIMEOUTPROC)(CWinThread* pThread);

class CSplashThread : public CWinThread {
public:
    CSplashThread();
    ~CSplashThread() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    BOOL LoadBitmapResource(UINT nID, COLORREF crTransparent);
    void SetTextColor(COLORREF crText) { m_crText = crText; }
    void ShowProgress(BOOL bShow) { m_bShowProgress = bShow; }
    void SetTimeoutCallback(SPLASHTIMEOUTPROC pfnTimeout) { m_pfnTimeout = pfnTimeout; }
    void SetMinimizeAfter(int nSeconds) { m_nMinimizeAfter = nSeconds; }
    void SetText(const CString& strText) { m_strText = strText; }
    void SetTextRect(const CRect& rect) { m_rcText = rect; }

    // Waits until the window exists, then closes it.
    void CloseSplash();
    HWND GetSplashWindow() const { return m_hSplash; }
    const CString& GetText() const { return m_strText; }
    BOOL IsProgressShown() const { return m_bShowProgress; }

private:
    static LRESULT CALLBACK SplashWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam);
    void Paint(HWND hWnd);

    UINT m_nBitmapID;
    COLORREF m_crTransparent;
    COLORREF m_crText;
    BOOL m_bShowProgress;
    SPLASHTIMEOUTPROC m_pfnTimeout;
    int m_nMinimizeAfter;
    CString m_strText;
    CRect m_rcText;
    HWND m_hSplash;
    DWORD m_dwShownAt;
    CEvent m_evCreated;
};
