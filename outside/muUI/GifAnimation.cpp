#include "outside/muUI/GifAnimation.h"

#include "platform/gdi/Bitmaps.h"
#include "platform/gdi/Drawing.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/gdi/SysColors.h"
#include "platform/mfc/DC.h"
#include "platform/res/Resources.h"

#include <algorithm>

namespace {

const UINT_PTR s_nFrameTimer = 1;

}

BEGIN_MESSAGE_MAP(CGifAnimation, CStatic)
    ON_WM_PAINT()
    ON_WM_TIMER()
    ON_WM_DESTROY()
END_MESSAGE_MAP()

CGifAnimation::~CGifAnimation()
{
    for (const ZUL_IMAGE_FRAME& frame : m_frames)
        DeleteObject(frame.hBitmap);
}

void CGifAnimation::RemoveAll()
{
    Stop();
    for (const ZUL_IMAGE_FRAME& frame : m_frames)
        DeleteObject(frame.hBitmap);
    m_frames.clear();
    m_nFrame = 0;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

void CGifAnimation::SetBKColor(COLORREF clrBack)
{
    m_clrBack = clrBack;
    if (GetSafeHwnd() != NULL)
        Invalidate();
}

BOOL CGifAnimation::LoadAnimatedGif(const void* pData, size_t nSize)
{
    RemoveAll();
    if (!ZulDecodeImageFrames(pData, nSize, m_frames))
        return FALSE;
    if (GetSafeHwnd() != NULL)
        Invalidate();
    return TRUE;
}

BOOL CGifAnimation::Load(HINSTANCE hInstance, LPCTSTR lpszName, LPCTSTR lpszType)
{
    HRSRC hResource = FindResource(hInstance, lpszName, lpszType);
    HGLOBAL hData = hResource != NULL ? LoadResource(hInstance, hResource) : NULL;
    const void* pData = hData != NULL ? LockResource(hData) : NULL;
    if (pData == NULL) {
        RemoveAll();
        return FALSE;
    }
    return LoadAnimatedGif(pData, SizeofResource(hInstance, hResource));
}

CSize CGifAnimation::GetSize() const
{
    BITMAP bitmap {};
    if (m_frames.empty() || GetObject(m_frames.front().hBitmap, sizeof bitmap, &bitmap) == 0)
        return CSize(0, 0);
    return CSize(bitmap.bmWidth, bitmap.bmHeight);
}

int CGifAnimation::GetFrameDelay(int nFrame) const
{
    if (nFrame < 0 || nFrame >= GetFrameCount())
        return 0;
    int nDelay = m_frames[nFrame].nDelayMs;
    return nDelay > 0 ? std::max(nDelay, MUUI_GIF_MIN_DELAY) : MUUI_GIF_DEFAULT_DELAY;
}

BOOL CGifAnimation::Play()
{
    if (GetSafeHwnd() == NULL || m_frames.empty())
        return FALSE;
    m_bPlaying = TRUE;
    if (m_frames.size() > 1)
        SetTimer(s_nFrameTimer, GetFrameDelay(m_nFrame), NULL);
    Invalidate();
    return TRUE;
}

void CGifAnimation::Stop()
{
    if (m_bPlaying && GetSafeHwnd() != NULL)
        KillTimer(s_nFrameTimer);
    m_bPlaying = FALSE;
}

void CGifAnimation::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent != s_nFrameTimer || !m_bPlaying || m_frames.empty()) {
        CStatic::OnTimer(nIDEvent);
        return;
    }
    m_nFrame = (m_nFrame + 1) % GetFrameCount();
    // Each frame has its own delay: the timer restarts with the next one's.
    SetTimer(s_nFrameTimer, GetFrameDelay(m_nFrame), NULL);
    Invalidate(FALSE);
}

void CGifAnimation::OnPaint()
{
    CPaintDC dc(this);
    // Transparent pixels show the chosen background, else the dialog's face
    // the frames were drawn for.
    CRect client;
    GetClientRect(&client);
    if (m_clrBack != CLR_NONE)
        dc.FillSolidRect(&client, m_clrBack);
    else
        dc.FillRect(&client, GetSysColorBrush(COLOR_BTNFACE));
    if (m_frames.empty())
        return;
    CDC memory;
    if (!memory.CreateCompatibleDC(&dc))
        return;
    HGDIOBJ hOld = SelectObject(memory.GetSafeHdc(), m_frames[m_nFrame].hBitmap);
    CSize size = GetSize();
    BLENDFUNCTION blend { AC_SRC_OVER, 0, 255, AC_SRC_ALPHA };
    AlphaBlend(dc.GetSafeHdc(), 0, 0, size.cx, size.cy, memory.GetSafeHdc(), 0, 0, size.cx, size.cy, blend);
    SelectObject(memory.GetSafeHdc(), hOld);
}

void CGifAnimation::OnDestroy()
{
    Stop();
    CStatic::OnDestroy();
}
