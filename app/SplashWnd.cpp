/*
 * Shows a borderless, topmost picture with text over it, optionally cut to shape by a key colour.
 * Create loads the picture, makes the window at the picture's size and applies the region, while
 * OnCreate centres it and starts the progress bar and timers that the public fields ask for. Those
 * fields therefore have to be set before Create. The window ends through OnClose once
 * m_bCloseAllowed is set, or through the timeout in OnTimer.
 */
#include "app/SplashWnd.h"

#include "base/ProgressCtrlEx.h"
#include "outside/muUtil/BkMode.h"
#include "outside/muUtil/ColorText.h"

#include <vector>

namespace {
const UINT_PTR kTimerTimeout = 1;
const UINT_PTR kTimerMinimize = 2;
const UINT kTimeoutMs = 60000;
const UINT kProgressID = 6700;
}

BEGIN_MESSAGE_MAP(CSplashWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_SYSCOMMAND()
    ON_WM_CLOSE()
END_MESSAGE_MAP()

CSplashWnd::CSplashWnd() : m_hIcon(AfxGetApp() != NULL ? AfxGetApp()->LoadIcon(2) : NULL), m_rcText(10, 280, 160, 310)
{
    LOGFONT lf = {};
    ::GetObject(::GetStockObject(DEFAULT_GUI_FONT), sizeof(lf), &lf);
    // Face and height stay those of the stock GUI font; only weight and smoothing change.
    lf.lfWeight = 500;
    lf.lfQuality = ANTIALIASED_QUALITY;
    m_font.CreateFontIndirect(&lf);
    m_strText = "Loading...";
}

CSplashWnd::~CSplashWnd()
{
    DestroyProgress();
    if (m_wndOwner.GetSafeHwnd() != NULL)
        m_wndOwner.DestroyWindow();
}

BOOL CSplashWnd::LoadPicture()
{
    HBITMAP hPicture = m_hBitmap;
    if (hPicture == NULL && m_bFromFile)
        hPicture = static_cast<HBITMAP>(::LoadImage(NULL, m_strFile, IMAGE_BITMAP, 0, 0,
            LR_LOADFROMFILE | LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
    else if (hPicture == NULL)
        hPicture = static_cast<HBITMAP>(::LoadImage(AfxGetResourceHandle(), MAKEINTRESOURCE(m_nResourceID),
            IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION | LR_DEFAULTSIZE));
    if (hPicture == NULL)
        return FALSE;
    // From here m_bitmap owns the handle and deletes it, so m_hBitmap is cleared to leave a single
    // owner.
    m_bitmap.Attach(hPicture);
    m_hBitmap = NULL;
    BITMAP bm = {};
    m_bitmap.GetBitmap(&bm);
    m_nWidth = bm.bmWidth;
    m_nHeight = bm.bmHeight;
    return TRUE;
}

BOOL CSplashWnd::Create()
{
    // Comes first because CreateEx takes the picture's size and OnCreate centres the window by it.
    LoadPicture();
    CWnd* pOwner = NULL;
    // A popup owned by a hidden window gets no task-bar button. A splash that will minimise needs
    // the button, so it is made without an owner.
    if (m_nMinimizeAfter <= 0) {
        LPCTSTR lpszOwnerClass = AfxRegisterWndClass(0, NULL, NULL, m_hIcon);
        if (m_wndOwner.CreateEx(0, lpszOwnerClass, "", WS_POPUP, CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT,
                CW_USEDEFAULT, NULL, NULL))
            pOwner = &m_wndOwner;
    }
    LPCTSTR lpszClass = AfxRegisterWndClass(0, ::LoadCursor(NULL, IDC_ARROW));
    if (!CreateEx(WS_EX_TOPMOST, lpszClass, "", WS_POPUP | WS_VISIBLE, 0, 0, m_nWidth, m_nHeight,
            pOwner != NULL ? pOwner->GetSafeHwnd() : NULL, NULL))
        return FALSE;
    // The display has no palette: the picture's colours show as they are.
    if (m_crKey != RGB(255, 255, 255) && m_bitmap.GetSafeHandle() != NULL)
        ::SetWindowRgn(GetSafeHwnd(), BuildWindowRegion(static_cast<HBITMAP>(m_bitmap.GetSafeHandle()), m_crKey), TRUE);
    ShowWindow(SW_SHOW);
    // Paints at once, before the thread reaches its message loop.
    UpdateWindow();
    return TRUE;
}

HRGN CSplashWnd::BuildWindowRegion(HBITMAP hBitmap, COLORREF crKey)
{
    BITMAP bm = {};
    if (hBitmap == NULL || ::GetObject(hBitmap, sizeof(bm), &bm) == 0)
        return NULL;
    // The bits in one read: a pixel at a time takes the GDI lock the
    // starting main thread draws under.
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = bm.bmWidth;
    // A negative height asks for rows from the top down, so pixel (x, y) is at y * width + x.
    // Pixels of 32 bits need no padding at the row ends.
    info.bmiHeader.biHeight = -bm.bmHeight;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    std::vector<DWORD> bits(static_cast<size_t>(bm.bmWidth) * static_cast<size_t>(bm.bmHeight));
    HDC hScreen = ::GetDC(NULL);
    const int lines = ::GetDIBits(hScreen, hBitmap, 0, static_cast<UINT>(bm.bmHeight), bits.data(), &info, DIB_RGB_COLORS);
    ::ReleaseDC(NULL, hScreen);
    if (lines != bm.bmHeight)
        return NULL;
    // COLORREF keeps red in the low byte, a 32-bit DIB pixel keeps blue there, so the two are
    // swapped. RGB(255, 0, 128) is 0x8000FF as a COLORREF and becomes the key 0xFF0080.
    const DWORD key = (static_cast<DWORD>(GetRValue(crKey)) << 16) | (static_cast<DWORD>(GetGValue(crKey)) << 8) | GetBValue(crKey);
    auto isKey = [&](int x, int y) { return (bits[static_cast<size_t>(y) * bm.bmWidth + x] & 0xFFFFFF) == key; };
    std::vector<CRect> runs;
    runs.reserve(40);
    for (int y = bm.bmHeight - 1; y >= 0; --y) {
        int x = 0;
        while (x < bm.bmWidth) {
            // Skips key pixels, then takes the run up to the next key pixel; the right edge is
            // exclusive. In a row of 6 pixels with the key at 0, 1 and 4, the runs are 2 to 4 and
            // 5 to 6.
            while (x < bm.bmWidth && isKey(x, y))
                ++x;
            const int nStart = x;
            while (x < bm.bmWidth && !isKey(x, y))
                ++x;
            // A row that ends in key pixels leaves x equal to nStart, which would be an empty run.
            if (x > nStart)
                runs.emplace_back(nStart, y, x, y + 1);
        }
    }
    HRGN hRegion = ::CreateRectRgn(0, 0, 0, 0);
    for (const CRect& run : runs) {
        HRGN hRun = ::CreateRectRgnIndirect(&run);
        ::CombineRgn(hRegion, hRegion, hRun, RGN_OR);
        ::DeleteObject(hRun);
    }
    // The region belongs to the caller. Create passes it to SetWindowRgn, after which the system
    // owns it and it must not be deleted.
    return hRegion;
}

int CSplashWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    // The middle of the screen: the owner is hidden.
    const int x = (::GetSystemMetrics(SM_CXSCREEN) - m_nWidth) / 2;
    const int y = (::GetSystemMetrics(SM_CYSCREEN) - m_nHeight) / 2;
    // SWP_NOSIZE makes the two zeros ignored. On a screen 1920 wide, a picture 400 wide gets x =
    // 760.
    SetWindowPos(NULL, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    // The timeout belongs to the progress bar: a splash without the bar never starts this timer.
    if (m_bProgress) {
        CreateProgress();
        SetTimer(kTimerTimeout, kTimeoutMs, NULL);
    }
    if (m_nMinimizeAfter > 0) {
        // The window has no caption, but this text labels its task-bar button.
        SetWindowText(m_strText);
        SetTimer(kTimerMinimize, static_cast<UINT>(m_nMinimizeAfter) * 1000, NULL);
    }
    return 0;
}

void CSplashWnd::CreateProgress()
{
    CRect rc;
    GetClientRect(&rc);
    // The top is taken before the bottom moves, which leaves a bar 10 pixels high and 10 above the
    // lower edge. With a client height of 300 it runs from 280 to 290.
    rc.top = rc.bottom - 20;
    rc.bottom -= 10;
    rc.left += 36;
    rc.right -= 36;
    m_pProgress = new CProgressCtrlEx(10, 0);
    if (!m_pProgress->Create(WS_CHILD | WS_VISIBLE, rc, this, kProgressID)) {
        delete m_pProgress;
        m_pProgress = NULL;
        return;
    }
    m_pProgress->ShowWindow(SW_SHOW);
    m_pProgress->SendMessage(PCEM_SETBLOCKS, 20);
    m_pProgress->SetInterval(120);
    m_pProgress->SetRange(-100, 100);
    m_pProgress->StartAnimation();
}

void CSplashWnd::DestroyProgress()
{
    // The timeout, OnClose and the destructor all come here; the pointer set to NULL below turns
    // later calls into a return.
    if (!m_bProgress || m_pProgress == NULL)
        return;
    m_pProgress->StopAnimation();
    m_pProgress->DestroyWindow();
    delete m_pProgress;
    m_pProgress = NULL;
}

void CSplashWnd::OnPaint()
{
    CPaintDC dc(this);
    if (IsIconic()) {
        SendMessage(WM_ICONERASEBKGND, reinterpret_cast<WPARAM>(dc.GetSafeHdc()));
        CRect rc;
        GetClientRect(&rc);
        const int cx = ::GetSystemMetrics(SM_CXICON);
        const int cy = ::GetSystemMetrics(SM_CYICON);
        ::DrawIcon(dc.GetSafeHdc(), (rc.Width() - cx + 1) / 2, (rc.Height() - cy + 1) / 2, m_hIcon);
        return;
    }
    if (m_bitmap.GetSafeHandle() != NULL) {
        CDC dcMem;
        dcMem.CreateCompatibleDC(&dc);
        CBitmap* pOld = dcMem.SelectObject(&m_bitmap);
        dc.BitBlt(0, 0, m_nWidth, m_nHeight, &dcMem, 0, 0, SRCCOPY);
        // A bitmap can be selected into only one memory DC at a time and should not be selected
        // when its DC goes, so the old one is put back.
        dcMem.SelectObject(pOld);
    }
    CFont* pOldFont = dc.SelectObject(&m_font);
    CColorText color(&dc, m_crText);
    CBkMode mode(&dc, TRANSPARENT);
    CRect rcText = m_rcText;
    dc.DrawText(m_strText, &rcText, m_nTextFormat);
    dc.SelectObject(pOldFont);
}

void CSplashWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kTimerTimeout) {
        // Windows timers repeat, so each is killed on its first tick to act only once.
        KillTimer(kTimerTimeout);
        DestroyProgress();
        if (m_pfnTimeout != NULL) {
            // With a callback the window stays up without its bar, and what follows is the
            // callback's decision. Without one the process is ended at once with exit code -1, and
            // no destructors run.
            m_pfnTimeout();
            return;
        }
        DestroyWindow();
        ::TerminateProcess(::GetCurrentProcess(), static_cast<UINT>(-1));
    }
    if (nIDEvent == kTimerMinimize) {
        KillTimer(kTimerMinimize);
        if (GetSafeHwnd() != NULL)
            ShowWindow(SW_SHOWMINIMIZED);
        return;
    }
    CWnd::OnTimer(nIDEvent);
}

void CSplashWnd::OnSysCommand(UINT nID, LPARAM lParam)
{
    // The system uses the low four bits of the command itself, so they are masked off before
    // comparing: 0xF063 counts as SC_CLOSE, 0xF060.
    const UINT nCommand = nID & 0xFFF0;
    // Keeps the user from closing the splash with Alt+F4 or restoring it once minimised.
    // CloseSplash sends WM_CLOSE directly and does not pass through here.
    if (nCommand == SC_RESTORE || nCommand == SC_CLOSE)
        return;
    CWnd::OnSysCommand(nID, lParam);
}

void CSplashWnd::OnClose()
{
    // Timers and bar stop even when the close is refused below, so a refused WM_CLOSE also cancels
    // the timeout.
    KillTimer(kTimerMinimize);
    KillTimer(kTimerTimeout);
    DestroyProgress();
    if (m_bCloseAllowed)
        CWnd::OnClose();
}
