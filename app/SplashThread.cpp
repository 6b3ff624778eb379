#include "app/SplashThread.h"

namespace {
const char kSplashClass[] = "ZulSplashWnd";
const UINT_PTR kTimerTick = 1;
const int kTimeoutSeconds = 60;
const int kWidth = 400;
const int kHeight = 300;
}

CSplashThread::CSplashThread()
    : m_nBitmapID(0), m_crTransparent(RGB(255, 0, 255)), m_crText(RGB(255, 255, 255)), m_bShowProgress(FALSE),
      m_pfnTimeout(NULL), m_nMinimizeAfter(0), m_hSplash(NULL), m_dwShownAt(0), m_evCreated(FALSE, TRUE)
{
    m_bAutoDelete = FALSE;
}

CSplashThread::~CSplashThread() {}

BOOL CSplashThread::LoadBitmapResource(UINT nID, COLORREF crTransparent)
{
    m_nBitmapID = nID;
    m_crTransparent = crTransparent;
    return TRUE;
}

BOOL CSplashThread::InitInstance()
{
    WNDCLASS wc = {};
    wc.lpfnWndProc = SplashWndProc;
    wc.hInstance = AfxGetInstanceHandle();
    wc.lpszClassName = kSplashClass;
    wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    ::RegisterClass(&wc);
    int cx = ::GetSystemMetrics(SM_CXSCREEN);
    int cy = ::GetSystemMetrics(SM_CYSCREEN);
    m_hSplash = ::CreateWindowEx(WS_EX_TOPMOST | WS_EX_TOOLWINDOW, kSplashClass, "", WS_POPUP,
        (cx - kWidth) / 2, (cy - kHeight) / 2, kWidth, kHeight, NULL, NULL, wc.hInstance, this);
    m_evCreated.SetEvent();
    if (m_hSplash == NULL)
        return FALSE;
    m_dwShownAt = ::GetTickCount();
    ::ShowWindow(m_hSplash, SW_SHOWNOACTIVATE);
    ::SetTimer(m_hSplash, kTimerTick, 1000, NULL);
    return TRUE;
}

int CSplashThread::ExitInstance()
{
    if (m_hSplash != NULL && ::IsWindow(m_hSplash))
        ::DestroyWindow(m_hSplash);
    m_hSplash = NULL;
    return CWinThread::ExitInstance();
}

void CSplashThread::CloseSplash()
{
    ::WaitForSingleObject(m_evCreated, 10000);
    if (m_hSplash != NULL && ::IsWindow(m_hSplash))
        ::SendMessage(m_hSplash, WM_CLOSE, 0, 0);
    else
        PostThreadMessage(WM_QUIT, 0, 0);
}

void CSplashThread::Paint(HWND hWnd)
{
    PAINTSTRUCT ps;
    HDC hdc = ::BeginPaint(hWnd, &ps);
    RECT rcClient;
    ::GetClientRect(hWnd, &rcClient);
    HBRUSH hBack = ::CreateSolidBrush(RGB(16, 40, 80));
    ::FillRect(hdc, &rcClient, hBack);
    ::DeleteObject(hBack);
    ::SetBkMode(hdc, TRANSPARENT);
    ::SetTextColor(hdc, m_crText);
    RECT rcText = m_rcText;
    ::DrawText(hdc, m_strText, -1, &rcText, DT_LEFT | DT_WORDBREAK);
    if (m_bShowProgress) {
        DWORD dwElapsed = (::GetTickCount() - m_dwShownAt) / 1000;
        RECT rcBar = {rcText.left, rcText.bottom + 8, rcText.right, rcText.bottom + 18};
        ::FrameRect(hdc, &rcBar, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
        int nBlocks = static_cast<int>(dwElapsed % 10) + 1;
        rcBar.right = rcBar.left + (rcBar.right - rcBar.left) * nBlocks / 10;
        ::FillRect(hdc, &rcBar, static_cast<HBRUSH>(::GetStockObject(WHITE_BRUSH)));
    }
    ::EndPaint(hWnd, &ps);
}

LRESULT CALLBACK CSplashThread::SplashWndProc(HWND hWnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* pThis = reinterpret_cast<CSplashThread*>(::GetWindowLongPtr(hWnd, GWLP_USERDATA));
    switch (message) {
    case WM_NCCREATE: {
        auto* pCreate = reinterpret_cast<CREATESTRUCT*>(lParam);
        ::SetWindowLongPtr(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(pCreate->lpCreateParams));
        break;
    }
    case WM_PAINT:
        if (pThis != NULL) {
            pThis->Paint(hWnd);
            return 0;
        }
        break;
    case WM_TIMER:
        if (pThis != NULL && wParam == kTimerTick) {
            DWORD dwSeconds = (::GetTickCount() - pThis->m_dwShownAt) / 1000;
            if (pThis->m_nMinimizeAfter > 0 && dwSeconds >= static_cast<DWORD>(pThis->m_nMinimizeAfter))
                ::ShowWindow(hWnd, SW_MINIMIZE);
            if (pThis->m_bShowProgress)
                ::InvalidateRect(hWnd, NULL, FALSE);
            if (pThis->m_pfnTimeout != NULL && dwSeconds >= static_cast<DWORD>(kTimeoutSeconds)) {
                ::KillTimer(hWnd, kTimerTick);
                pThis->m_pfnTimeout(pThis);
            }
            return 0;
        }
        break;
    case WM_CLOSE:
        ::DestroyWindow(hWnd);
        return 0;
    case WM_DESTROY:
        ::KillTimer(hWnd, kTimerTick);
        if (pThis != NULL)
            pThis->m_hSplash = NULL;
        ::PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return ::DefWindowProc(hWnd, message, wParam, lParam);
}
